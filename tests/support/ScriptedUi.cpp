/*
 * Records each request the program makes in the public lists and answers it from the front of its
 * own queue. A request that finds its queue empty adds a test failure and answers as a cancelled
 * dialog would. Modal windows are shown, waited on until active, handed to the next queued action
 * and checked to be closed afterwards. Progress and busy state are only recorded, and
 * stopProgressAt lets a test end a task at a chosen step.
 */
#include "ScriptedUi.h"

#include "platform/ui/Form.h"
#include "reportengine/Painter.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

QString ScriptedUi::unusedAnswers() const {
    QStringList left;
    // Only non-empty queues are listed, e.g. "2 input(s), 1 window(s) expected". When every answer
    // was used the result is an empty string.
    auto count = [&](std::size_t n, const char* what) {
        if (n) left << QString("%1 %2").arg(n).arg(what);
    };
    count(m_msgAnswers.size(), "answer(s) to a question");
    count(m_inputs.size(), "input(s)");
    count(m_files.size(), "file(s) to open");
    count(m_saves.size(), "file(s) to save");
    count(m_folders.size(), "folder(s)");
    count(m_printer.size(), "printer set-up(s)");
    count(m_modals.size(), "window(s) expected");
    count(m_previewClicks.size(), "preview command(s)");
    return left.join(", ");
}

Ui::Answer ScriptedUi::MsgBox(const QString& text, Buttons buttons) {
    messages << text;
    // A message with only an OK button is recorded but never takes a queued answer.
    if (buttons == Buttons::Ok) return Answer::Ok;
    if (m_msgAnswers.empty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return Answer::No;
    }
    const Answer a = m_msgAnswers.front();
    m_msgAnswers.pop_front();
    return a;
}

std::optional<QString> ScriptedUi::InputBox(const QString& prompt, const QString&, const QString& defaultText) {
    inputPrompts << prompt;
    inputDefaults << defaultText;
    if (m_inputs.empty()) {
        ADD_FAILURE() << "unexpected input box: " << prompt.toStdString();
        return std::nullopt;
    }
    // A queued std::nullopt answers as a cancelled box.
    auto a = m_inputs.front();
    m_inputs.pop_front();
    return a;
}

std::optional<QString> ScriptedUi::PasswordBox(const QString& prompt, const QString& title) {
    // The prompt is recorded with the input boxes, with an empty default.
    return InputBox(prompt, title, {});
}

std::optional<Ui::FileChoice> ScriptedUi::OpenFile(const QString&, const QString&, const QString&) {
    ++fileDialogs;
    if (m_files.empty()) {
        ADD_FAILURE() << "unexpected file dialog";
        return std::nullopt;
    }
    auto a = m_files.front();
    m_files.pop_front();
    // A queued std::nullopt stands for a cancelled dialog. Otherwise the choice carries the path
    // and its file name.
    if (!a) return std::nullopt;
    return FileChoice{*a, QFileInfo(*a).fileName()};
}

std::optional<Ui::FileChoice> ScriptedUi::SaveFile(const QString&, const QString&, const QString& suggestedName) {
    saveSuggestions << suggestedName;
    if (m_saves.empty()) {
        ADD_FAILURE() << "unexpected save dialog";
        return std::nullopt;
    }
    auto a = m_saves.front();
    m_saves.pop_front();
    if (!a) return std::nullopt;
    return FileChoice{*a, QFileInfo(*a).fileName()};
}

std::optional<QString> ScriptedUi::ChooseFolder(const QString&) {
    ++fileDialogs;
    if (m_folders.empty()) {
        ADD_FAILURE() << "unexpected folder dialog";
        return std::nullopt;
    }
    auto a = m_folders.front();
    m_folders.pop_front();
    return a;
}

void ScriptedUi::Preview(const Printable& report, const QList<PreviewCommand>& commands) {
    // Each preview replaces previewCommands. Captions are compared with their & accelerators
    // removed, and the first command that matches is run.
    if (const auto* r = dynamic_cast<const report::PrintableReport*>(&report)) reports << r->document();
    else otherPreviews << report.title();
    previewCommands.clear();
    for (const PreviewCommand& c : commands) previewCommands << QString(c.caption).remove('&');
    if (m_previewClicks.empty()) return;
    const QString caption = m_previewClicks.front();
    m_previewClicks.pop_front();
    for (const PreviewCommand& c : commands)
        if (QString(c.caption).remove('&') == caption) return c.run();
    ADD_FAILURE() << "the preview has no command " << caption.toStdString();
}

namespace {
class RecordedProgress final : public Ui::Progress {
public:
    explicit RecordedProgress(ScriptedUi& ui) : m_ui(ui) {}
    bool Step(int done) override {
        m_ui.progressSteps << done;
        // Returning false stops the task. With stopProgressAt 3, steps 1 and 2 go on and step 3
        // stops it; with -1 no step stops it.
        return m_ui.stopProgressAt < 0 || done < m_ui.stopProgressAt;
    }

private:
    ScriptedUi& m_ui;
};
}  // namespace

std::unique_ptr<Ui::Progress> ScriptedUi::StartProgress(const QString&, int) {
    // Cleared here, so progressSteps holds only the latest task's steps.
    progressSteps.clear();
    return std::make_unique<RecordedProgress>(*this);
}

bool ScriptedUi::PrinterSetup() {
    ++printerDialogs;
    // An empty queue answers as a cancelled set-up, without failing the test.
    if (m_printer.empty()) return false;
    const bool ok = m_printer.front();
    m_printer.pop_front();
    return ok;
}

void ScriptedUi::ShowHelp(const QString& helpFile, HelpCommand command, int context) {
    helpFiles << helpFile;
    // Help opened by keyword, or by any command other than Context, is recorded as -1.
    helpTopics << (command == HelpCommand::Context ? context : -1);
}

void ScriptedUi::ShowModal(Form& form) {
    // The form may be deleted while events run, so after each wait it is reached only through this
    // guard.
    QPointer<Form> guard(&form);
    // As the window manager does when a modal window closes, the main window gets the keyboard back.
    auto giveBack = qScopeGuard([] {
        const QWidget* active = QApplication::activeWindow();
        if (active && active->isVisible()) return;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowType() == Qt::Window) {
                w->activateWindow();
                if (!QTest::qWaitForWindowActive(w)) ADD_FAILURE() << "the main window did not get the keyboard back";
                return;
            }
        }
    });
    form.show();
    // A modal window runs the event loop: the window system makes it the active window.
    // (Without a window manager a window shown again may stay the focus window without being told.)
    const auto active = [&] {
        // Also true once the form is gone or hidden, so the wait does not time out for a window
        // that closed itself.
        return !guard || !guard->isVisible() || QApplication::activeWindow() == guard ||
               QGuiApplication::focusWindow() == guard->windowHandle();
    };
    if (!QTest::qWaitFor(active, 2000))
        ADD_FAILURE() << "the modal window did not become active";
    if (!guard) return;
    form.Activate();
    if (m_modals.empty()) {
        ADD_FAILURE() << "unexpected modal window: " << form.windowTitle().toStdString();
        form.hide();
        return;
    }
    ModalAction action = std::move(m_modals.front());
    m_modals.pop_front();
    // The action must close the form. A form left visible fails the test and is hidden.
    action(form);
    if (guard && guard->isVisible()) {
        ADD_FAILURE() << "modal window left open: " << form.windowTitle().toStdString();
        guard->hide();
    }
}

void ScriptedUi::SetBusy(bool b) {
    busy = b;
    // Every change is kept in order, repeats included.
    busyChanges << b;
}
