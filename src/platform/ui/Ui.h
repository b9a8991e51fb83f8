#pragma once

#include "Printable.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class Form;

// Everything a window asks of the person at the screen goes through here: message boxes, the
// input box, the file and printer dialogs, help, modal windows and the busy pointer. The program
// uses the Qt implementation; tests use a scripted one that records and answers.
class Ui {
public:
    // KeepUndo: a question whose buttons say "Keep" (answered Yes) and "Undo" (answered No).
    enum class Buttons { Ok, YesNo, OkCancel, YesNoCancel, KeepUndo };
    enum class Answer { Ok, Yes, No, Cancel };

    struct FileChoice {
        QString path;       // full path of the chosen file
        QString fileTitle;  // its name without the folder
    };

    // Help requests: a topic by context number, or the keyword index.
    enum class HelpCommand { Context, PartialKey };

    virtual ~Ui() = default;

    virtual Answer MsgBox(const QString& text, Buttons buttons = Buttons::Ok) = 0;
    // nullopt when cancelled.
    virtual std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
    // The same for a password: what is typed is shown as dots. nullopt when cancelled.
    virtual std::optional<QString> PasswordBox(const QString& prompt, const QString& title) = 0;
    // filter in the "Description|*.EXT" form; nullopt when cancelled.
    virtual std::optional<FileChoice> OpenFile(const QString& filter, const QString& defaultExt,
                                               const QString& initialDir = {}) = 0;
    // A file to write, the dialog offering suggestedName (a name without a folder) when one is
    // given; nullopt when cancelled.
    virtual std::optional<FileChoice> SaveFile(const QString& filter, const QString& defaultExt,
                                               const QString& suggestedName = {}) = 0;
    // An existing folder, starting in `initialDir`; nullopt when cancelled.
    virtual std::optional<QString> ChooseFolder(const QString& initialDir) = 0;
    // false when cancelled.
    virtual bool PrinterSetup() = 0;
    // The preview of a laid-out report, from which it can be printed or saved.
    void ShowReport(const Printable& report) { Preview(report, {}); }
    // The same, with commands of the caller's beside Print and Export, a button each.
    struct PreviewCommand {
        QString caption;  // with its & key
        std::function<void()> run;
    };
    virtual void Preview(const Printable& report, const QList<PreviewCommand>& commands) = 0;
    // A long task's progress: a bar, and a way for the teacher to stop it.
    class Progress {
    public:
        virtual ~Progress() = default;
        // Shows how many of the whole are done; false once the teacher has asked to stop.
        virtual bool Step(int done) = 0;
    };
    virtual std::unique_ptr<Progress> StartProgress(const QString& label, int total) = 0;
    virtual void ShowHelp(const QString& helpFile, HelpCommand command, int context) = 0;
    // Shows the form modally and returns when it has hidden itself (or been unloaded).
    virtual void ShowModal(Form& form) = 0;
    virtual void SetBusy(bool busy) = 0;
};

// Keeps the busy pointer for the life of a scope.
class BusyPointer {
public:
    explicit BusyPointer(Ui& ui) : m_ui(ui) { m_ui.SetBusy(true); }
    ~BusyPointer() { m_ui.SetBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    Ui& m_ui;
};
