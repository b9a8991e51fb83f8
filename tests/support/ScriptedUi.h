#pragma once

#include "platform/ui/Ui.h"
#include "reportengine/PageModel.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

// A Ui for tests: records every message and request, answers from queues the test fills, and lets
// the test act on a window shown modally. A request with nothing queued for it fails the test.
class ScriptedUi final : public Ui {
public:
    using ModalAction = std::function<void(Form&)>;

    // What the program said, in order.
    QStringList messages;
    QStringList inputPrompts;
    QStringList inputDefaults;  // the text each input box offered
    QStringList saveSuggestions;  // the file name each save dialog offered
    QList<int> helpTopics;  // context numbers; -1 for the keyword index
    QStringList helpFiles;
    int fileDialogs = 0;
    int printerDialogs = 0;
    QList<report::Document> reports;  // every report shown in the preview
    QStringList otherPreviews;        // the titles of the other pages shown in it (a plot)
    bool busy = false;
    QList<bool> busyChanges;

    void answerMsgBox(Answer a) { m_msgAnswers.push_back(a); }
    void answerInput(std::optional<QString> text) { m_inputs.push_back(std::move(text)); }
    void answerFile(std::optional<QString> path) { m_files.push_back(std::move(path)); }
    void answerSaveFile(std::optional<QString> path) { m_saves.push_back(std::move(path)); }
    void answerFolder(std::optional<QString> path) { m_folders.push_back(std::move(path)); }
    void answerPrinterSetup(bool ok) { m_printer.push_back(ok); }
    void onModal(ModalAction action) { m_modals.push_back(std::move(action)); }
    // While the next preview is shown, clicks its command with this caption (without the &).
    void inPreviewClick(const QString& caption) { m_previewClicks.push_back(caption); }
    // The progress of long tasks: how far each got, and a step at which the teacher stops one.
    QList<int> progressSteps;
    int stopProgressAt = -1;
    QStringList previewCommands;  // the captions the last preview offered beside Print and Export

    bool allAnswersUsed() const {
        return m_msgAnswers.empty() && m_inputs.empty() && m_files.empty() && m_modals.empty() && m_printer.empty() &&
               m_saves.empty() && m_folders.empty() && m_previewClicks.empty();
    }
    // What is left unused, for the failure's message.
    QString unusedAnswers() const;

    Answer MsgBox(const QString& text, Buttons buttons = Buttons::Ok) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    // Answered from the same queue as the input boxes.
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
    std::deque<Answer> m_msgAnswers;
    std::deque<std::optional<QString>> m_inputs;
    std::deque<std::optional<QString>> m_files;
    std::deque<std::optional<QString>> m_saves;
    std::deque<std::optional<QString>> m_folders;
    std::deque<bool> m_printer;
    std::deque<ModalAction> m_modals;
    std::deque<QString> m_previewClicks;
};
