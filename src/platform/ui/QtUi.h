/*
 * Declares the Qt implementation of Ui; its only state is the lazily made help viewer and whether
 * SetBusy has pushed the wait cursor, which the dialog methods read to lift that cursor.
 */
#pragma once

#include "Ui.h"

#include <QPointer>

class HelpViewer;

// The Ui the program runs with: real dialogs, the help window and the busy pointer.
class QtUi final : public Ui {
public:
    ~QtUi() override;

    Answer MsgBox(const QString& text, Buttons buttons = Buttons::Ok) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<QString> PasswordBox(const QString& prompt, const QString& title) override;
    std::optional<FileChoice> OpenFile(const QString& filter, const QString& defaultExt,
                                       const QString& initialDir = {}) override;
    std::optional<FileChoice> SaveFile(const QString& filter, const QString& defaultExt,
                                       const QString& suggestedName = {}) override;
    std::optional<QString> ChooseFolder(const QString& initialDir) override;
    bool PrinterSetup() override;
    void Preview(const Printable& report, const QList<PreviewCommand>& commands) override;
    std::unique_ptr<Progress> StartProgress(const QString& label, int total) override;
    void ShowHelp(const QString& helpFile, HelpCommand command, int context) override;
    void ShowModal(Form& form) override;
    void SetBusy(bool busy) override;

private:
    class PointerLifted;
    // A QPointer, made on the first ShowHelp and read as null once the viewer is destroyed.
    QPointer<HelpViewer> m_help;
    // True while SetBusy holds one wait cursor on Qt's override stack.
    bool m_busy = false;
};
