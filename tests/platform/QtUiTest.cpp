// The Ui the program runs with, shown for real: every dialog it opens while the program is busy
// shows the normal pointer, and the busy pointer comes back after it.

#include "platform/ui/QtUi.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs `ask`; once its dialog is up, notes the pointer and closes the dialog.
std::optional<Qt::CursorShape> pointerWhileAsked(const std::function<void()>& ask) {
    std::optional<Qt::CursorShape> seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        const QCursor* pointer = QApplication::overrideCursor();
        seen = pointer ? pointer->shape() : Qt::ArrowCursor;
        dialog->close();
    });
    poll.start();
    ask();
    return seen;
}

TEST(QtUi, DialogsShowTheNormalPointerWhileTheProgramIsBusy) {
    QtUi ui;
    ui.SetBusy(true);
    const std::pair<const char*, std::function<void()>> asks[] = {
        {"message", [&] { ui.MsgBox("Hello"); }},
        {"input box", [&] { ui.InputBox("Enter new column width", "Column Width", "800"); }},
        {"open file", [&] { ui.OpenFile("Tallyroll Files|*.TLR", "TLR"); }},
        {"save file", [&] { ui.SaveFile("PDF Files|*.pdf", "pdf"); }},
    };
    for (const auto& [what, ask] : asks) {
        EXPECT_EQ(pointerWhileAsked(ask), Qt::ArrowCursor) << what;
        ASSERT_NE(QApplication::overrideCursor(), nullptr) << what;
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor) << what << ": busy again after it";
    }
    ui.SetBusy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
