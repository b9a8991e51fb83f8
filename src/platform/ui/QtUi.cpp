/*
 * Puts the Ui's requests in front of the teacher with Qt dialogs, most of them over the active
 * window and shown modally. While a dialog waits, a PointerLifted pops the wait cursor that
 * SetBusy pushed and pushes it back afterwards, so the override cursor stack stays as SetBusy left
 * it; of the dialogs, the progress bar alone keeps the busy pointer. ShowModal runs its own event
 * loop until the form hides or is destroyed. ShowHelp makes one help viewer on first use and keeps
 * it.
 */
#include "QtUi.h"

#include "Form.h"
#include "platform/help/HelpViewer.h"
#include "platform/i18n/Languages.h"
#include "PreviewWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPrinter>
#include <QPushButton>

namespace {
constexpr const char* kTitle = "Tallyroll";

QWidget* activeWindow() { return QApplication::activeWindow(); }

// The window a dialog belongs over: the active one, else the largest window on screen.
QWidget* ownerWindow(const QWidget* dialog) {
    // The active window is used unless it is the dialog itself, as when a form is already active,
    // so a dialog is never centred over itself.
    if (QWidget* active = activeWindow(); active && active != dialog) return active;
    QWidget* best = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == dialog || !w->isVisible()) continue;
        // Ties keep the window found first; with no other visible window the result is null, and
        // ShowModal then leaves the form where it is.
        if (!best || w->width() * w->height() > best->width() * best->height()) best = w;
    }
    return best;
}
}  // namespace

// While a dialog waits for the teacher, the busy pointer gives way to the normal one.
class QtUi::PointerLifted {
public:
    // restoreOverrideCursor pops the one wait cursor SetBusy pushed, and the destructor pushes it
    // again, so every lift is paired with a restore.
    explicit PointerLifted(bool busy) : m_busy(busy) {
        if (m_busy) QApplication::restoreOverrideCursor();
    }
    ~PointerLifted() {
        if (m_busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    PointerLifted(const PointerLifted&) = delete;
    PointerLifted& operator=(const PointerLifted&) = delete;

private:
    // The busy state copied at construction, so the destructor restores only what the constructor
    // lifted.
    bool m_busy;
};

QtUi::~QtUi() { delete m_help; }

Ui::Answer QtUi::MsgBox(const QString& text, Buttons buttons) {
    QMessageBox box(activeWindow());
    box.setWindowTitle(kTitle);
    box.setText(text);
    switch (buttons) {
        case Buttons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            box.setIcon(QMessageBox::Information);
            break;
        case Buttons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setIcon(QMessageBox::Question);
            break;
        case Buttons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case Buttons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setIcon(QMessageBox::Question);
            break;
        case Buttons::KeepUndo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            //: Keep = leave the change just made as it is
            box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("QtUi", "&Keep"));
            //: Undo = take the change just made back
            box.button(QMessageBox::No)->setText(QCoreApplication::translate("QtUi", "&Undo"));
            box.setDefaultButton(QMessageBox::Yes);
            box.setIcon(QMessageBox::Question);
            break;
    }
    // The lambda bounds the PointerLifted to exec alone, so the wait cursor is back before the
    // answer is mapped.
    const int result = [&] {
        const PointerLifted normal(m_busy);
        return box.exec();
    }();
    switch (result) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        // Ok, and any result not listed above, answers Ok.
        default:
            return Answer::Ok;
    }
}

namespace {
std::optional<QString> askText(QWidget* parent, const QString& prompt, const QString& title, QLineEdit::EchoMode echo,
                               const QString& defaultText) {
    // An accepted empty text is returned as an empty string; only cancelling gives nullopt.
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, prompt, echo, defaultText, &ok);
    if (!ok) return std::nullopt;
    return text;
}
}  // namespace

std::optional<QString> QtUi::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    const PointerLifted normal(m_busy);
    return askText(activeWindow(), prompt, title, QLineEdit::Normal, defaultText);
}

std::optional<QString> QtUi::PasswordBox(const QString& prompt, const QString& title) {
    const PointerLifted normal(m_busy);
    return askText(activeWindow(), prompt, title, QLineEdit::Password, {});
}

namespace {

// "Description|*.EXT" becomes Qt's "Description (*.EXT *.ext)", and "Description|*.ext" its
// "Description (*.ext *.EXT)": either case of the extension is shown.
QStringList nameFilters(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    // Parts go in pairs of description and pattern; an odd last part with no pattern is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString pattern = parts[i + 1];
        // A mixed-case pattern such as "*.Abc" is not all lower case, so its other form is
        // "*.abc": "Marks|*.Abc" becomes "Marks (*.Abc *.abc)".
        const QString other = pattern == pattern.toLower() ? pattern.toUpper() : pattern.toLower();
        filters << QString("%1 (%2 %3)").arg(parts[i], pattern, other);
    }
    filters << QString("%1 (*)").arg(QCoreApplication::translate("QtUi", "All Files"));
    return filters;
}

}  // namespace

std::optional<Ui::FileChoice> QtUi::SaveFile(const QString& filter, const QString& defaultExt, const QString& suggestedName) {
    QFileDialog dialog(activeWindow(), kTitle);
    dialog.setNameFilters(nameFilters(filter));
    dialog.setDefaultSuffix(defaultExt);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (!suggestedName.isEmpty()) dialog.selectFile(suggestedName);
    // Made after the dialog is set up, so the pointer is lifted only for the wait in exec.
    const PointerLifted normal(m_busy);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = dialog.selectedFiles().first();
    return FileChoice{path, QFileInfo(path).fileName()};
}

std::optional<QString> QtUi::ChooseFolder(const QString& initialDir) {
    const PointerLifted normal(m_busy);
    const QString folder = QFileDialog::getExistingDirectory(activeWindow(), kTitle, initialDir);
    // getExistingDirectory gives an empty string when cancelled, so an empty answer means no
    // folder.
    if (folder.isEmpty()) return std::nullopt;
    return folder;
}

void QtUi::Preview(const Printable& report, const QList<PreviewCommand>& commands) {
    const PointerLifted normal(m_busy);
    PreviewWindow preview(report, *this, commands, activeWindow());
    preview.exec();
}

namespace {
class ProgressBar final : public Ui::Progress {
public:
    ProgressBar(const QString& label, int total, QWidget* parent)
        : m_dialog(label, QCoreApplication::translate("QtUi", "Cancel"), 0, total, parent) {
        m_dialog.setWindowTitle(kTitle);
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(0);
        // Shown at once, and kept open by turning autoClose off when done reaches total.
        m_dialog.setAutoClose(false);
    }
    bool Step(int done) override {
        m_dialog.setValue(done);
        // Events are handled here so the dialog repaints and a click on Cancel is seen while the
        // caller's task runs without returning to the event loop.
        QCoreApplication::processEvents();
        return !m_dialog.wasCanceled();
    }

private:
    QProgressDialog m_dialog;
};
}  // namespace

// No PointerLifted here: a busy pointer stays over the progress bar.
std::unique_ptr<Ui::Progress> QtUi::StartProgress(const QString& label, int total) {
    return std::make_unique<ProgressBar>(label, total, activeWindow());
}

std::optional<Ui::FileChoice> QtUi::OpenFile(const QString& filter, const QString& defaultExt, const QString& initialDir) {
    QFileDialog dialog(activeWindow(), kTitle, initialDir);
    dialog.setNameFilters(nameFilters(filter));
    dialog.setDefaultSuffix(defaultExt);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("QtUi", "OK"));
    const PointerLifted normal(m_busy);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = dialog.selectedFiles().first();
    return FileChoice{path, QFileInfo(path).fileName()};
}

bool QtUi::PrinterSetup() {
    // Static, so the printer and settings chosen carry over to the next call of this method.
    static QPrinter printer;
    QPrintDialog dialog(&printer, activeWindow());
    const PointerLifted normal(m_busy);
    return dialog.exec() == QDialog::Accepted;
}

void QtUi::ShowHelp(const QString& helpFile, HelpCommand command, int context) {
    if (!m_help) m_help = new HelpViewer;
    QString error;
    // An empty path means the help file was not found; the translated path is passed on even when
    // empty.
    const QString path = HelpFile::locate(helpFile);
    // The topics of the language spoken, where it has them.
    const QString translation = HelpFile::locate(languages::HelpFileName(helpFile, languages::Current()));
    if (path.isEmpty() || !m_help->open(path, translation, &error)) return;  // help failures are not the teacher's problem
    if (command == HelpCommand::Context) {
        if (!m_help->showTopic(context)) return;
    } else {
        m_help->showIndex();
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void QtUi::ShowModal(Form& form) {
    // The form may be destroyed during Activate or in the loop; guard then reads null and nothing
    // is touched through it.
    QPointer<Form> guard(&form);
    form.setWindowModality(Qt::ApplicationModal);
    const PointerLifted normal(m_busy);
    // A dialog opens over the window it belongs to, centred once it has sized itself for what it
    // shows.
    QPointer<QWidget> over = ownerWindow(&form);
    auto centre = [&] {
        if (over && guard) guard->move(over->geometry().center() - guard->rect().center());
    };
    form.adjustSize();
    centre();
    form.show();
    form.raise();
    form.activateWindow();
    form.Activate();
    centre();
    // When Activate already hid or destroyed the form, the signals that end the loop have fired,
    // so no loop is run.
    if (guard && guard->isVisible()) {
        QEventLoop loop;
        // Either signal ends the loop; destruction covers a form unloaded instead of hidden.
        QObject::connect(&form, &Form::hidden, &loop, &QEventLoop::quit);
        QObject::connect(&form, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (guard) guard->setWindowModality(Qt::NonModal);
}

void QtUi::SetBusy(bool busy) {
    // Repeated calls with the same state do nothing, so each pushed wait cursor is popped exactly
    // once.
    if (busy == m_busy) return;
    m_busy = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}
