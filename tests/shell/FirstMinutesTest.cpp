// The first minutes of a teacher who has never seen Tallyroll: the greeting that a key or a click
// ends, a file named at the start that opens though the window was never given the focus, the start
// panel's ways to begin, and the empty grade sheet's, each met through real events.

#include "classes/NewClassForm.h"
#include "classes/SelClassForm.h"
#include "classes/SelectStudentForm.h"
#include "gradesheet/GradeForm.h"
#include "platform/ui/GridControl.h"
#include "platform/ui/ListBox.h"
#include "shell/HelpTopics.h"
#include "shell/MDITallyroll.h"
#include "shell/StartPanel.h"
#include "shell/TRTitlePage.h"
#include "support/Fixtures.h"
#include "support/User.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using namespace fixtures;

namespace {

class FirstMinutesTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The user's data folder, where the sample grade book goes.
        qputenv("XDG_DATA_HOME", path("data").toUtf8());
        mdi = &ctx->forms.get<MDITallyroll>();
    }
    void TearDown() override {
        qunsetenv("XDG_DATA_HOME");
        AppTest::TearDown();
    }
    bool gradeSheetShown() const {
        const GradeForm* f = ctx->forms.find<GradeForm>();
        return f && f->isVisible();
    }
    GradeForm& sheet() const { return *ctx->forms.find<GradeForm>(); }
    QString samplePath() const { return path("data/Tallyroll/Sample Grade Book.TLR"); }

    MDITallyroll* mdi = nullptr;
};

TEST_F(FirstMinutesTest, AKeyOrAClickEndsTheGreeting) {
    for (const char* how : {"a key", "a click"}) {
        SCOPED_TRACE(how);
        ctx->forms.unload<MDITallyroll>();
        ctx->forms.unload<TRTitlePage>();
        auto& title = ctx->forms.get<TRTitlePage>();
        user::activate(&title);
        if (QString(how) == "a key")
            user::keys("space");
        else
            user::click(&title);
        // At once: the event itself hands over, no timer has to run.
        EXPECT_FALSE(title.isVisible());
        EXPECT_TRUE(ctx->forms.get<MDITallyroll>().isVisible());
        EXPECT_FALSE(ui.busy) << "the pointer is back to normal";
        EXPECT_FALSE(title.Timer1->isActive());
    }
}

// The window system never tells the window it is active: a desktop whose focus stealing prevention
// keeps the focus where the teacher had it.
class NeverActivated : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::WindowActivate; }
};

// Started as "tallyroll Biology.TLR" on a desktop that does not give the new window the focus.
TEST_F(FirstMinutesTest, AFileNamedAtTheStartOpensThoughTheWindowIsNotActive) {
    createDataFile(path("Biology.TLR"));
    mdi->OpenWhenShown(path("Biology.TLR"));
    ui.onModal([](Form& prompt) { QTest::keyClick(&prompt, Qt::Key_Return); });
    NeverActivated desktop;
    mdi->installEventFilter(&desktop);
    mdi->show();
    ASSERT_TRUE(user::waitUntilIdle());
    EXPECT_TRUE(ui.allAnswersUsed()) << "the password is asked for";
    EXPECT_TRUE(gradeSheetShown());
    EXPECT_EQ(ctx->state.FileName, path("Biology.TLR"));
}

// With no file open the main window offers the ways to begin; they go away while a file is open and
// come back when it is closed.
TEST_F(FirstMinutesTest, TheStartPanelOffersTheWaysToBeginWithTheKeyboard) {
    user::activate(mdi);
    StartPanel* start = mdi->Start;
    ASSERT_TRUE(start->isVisible());
    EXPECT_EQ(start->accessibleName(), "Start");
    EXPECT_EQ(QApplication::focusWidget(), start->NewCommand);
    EXPECT_TRUE(start->RecentCommands.isEmpty());

    // Tab goes through the buttons in order; Space presses the one that has the keyboard.
    user::keys("Tab");
    EXPECT_EQ(QApplication::focusWidget(), start->OpenCommand);
    ui.answerFile(std::nullopt);  // the file dialog, cancelled
    user::keys("space");
    ASSERT_TRUE(user::waitUntilIdle());
    EXPECT_EQ(ui.fileDialogs, 1);
    user::keys("Tab Tab");
    EXPECT_EQ(QApplication::focusWidget(), start->RestoreCommand);
    user::keys("Tab");
    EXPECT_EQ(QApplication::focusWidget(), start->HelpCommand);
    user::keys("space");
    EXPECT_EQ(ui.helpTopics, QList<int>{help::GettingStarted});
    user::keys("F1");
    EXPECT_EQ(ui.helpTopics, (QList<int>{help::GettingStarted, help::GettingStarted}));

    // New Grade Book: the file dialog and the new file's password, then the grade sheet.
    ui.answerFile(path("Mine.TLR"));
    ui.onModal([](Form& password) { QTest::keyClick(&password, Qt::Key_Return); });
    user::click(start->NewCommand);
    ASSERT_TRUE(user::waitUntilIdle());
    ASSERT_TRUE(gradeSheetShown());
    EXPECT_FALSE(start->isVisible());
    EXPECT_TRUE(ui.allAnswersUsed());

    // Closed: the panel is back, with the file to open again.
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Close "}));
    ASSERT_TRUE(user::waitUntilIdle());
    ASSERT_TRUE(start->isVisible());
    ASSERT_EQ(start->RecentCommands.size(), 1);
    EXPECT_EQ(start->RecentCommands[0]->accessibleName(), "Open Mine.TLR");
    ui.onModal([](Form& password) { QTest::keyClick(&password, Qt::Key_Return); });
    user::click(start->RecentCommands[0]);
    ASSERT_TRUE(user::waitUntilIdle());
    EXPECT_TRUE(gradeSheetShown());
    EXPECT_EQ(ctx->state.FileName, path("Mine.TLR"));
}

// The sample grade book is written to the user's data folder, readable by the user alone, and
// opens on its first class at once; the second time it is opened as it was left.
TEST_F(FirstMinutesTest, TheSampleGradeBookOpensOnItsFirstClass) {
    user::activate(mdi);
    user::click(mdi->Start->SampleCommand);
    ASSERT_TRUE(user::waitUntilIdle());
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    ASSERT_TRUE(gradeSheetShown());
    EXPECT_EQ(ctx->state.FileName, samplePath());
    EXPECT_EQ(fileMode(samplePath()), 0600);
    EXPECT_EQ(fileMode(path("data/Tallyroll")), 0700);
    EXPECT_EQ(sheet().ClassNameBox->text(), "Biology");
    EXPECT_TRUE(sheet().GradeGrid->isVisible());
    EXPECT_GT(sheet().GradeGrid->Rows(), 5);

    // A score typed, the file closed, the sample tried again: the same file, the score kept.
    rawSql(samplePath(), "SELECT 1");  // readable by another tool while open
    const int students = scalarFile(samplePath(), "SELECT COUNT(*) FROM Students").toInt();
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Close "}));
    ASSERT_TRUE(user::waitUntilIdle());
    rawSql(samplePath(), "UPDATE Classes SET ClassName = 'Biology, mine' WHERE ClassName = 'Biology'");
    user::click(mdi->Start->SampleCommand);
    ASSERT_TRUE(user::waitUntilIdle());
    ASSERT_TRUE(gradeSheetShown());
    EXPECT_EQ(sheet().ClassNameBox->text(), "Biology, mine");
    EXPECT_EQ(scalar(ctx->state.CurrentDB, "SELECT COUNT(*) FROM Students").toInt(), students);
}

// A grade book whose shown class is unset says what to do, with both ways as buttons.
TEST_F(FirstMinutesTest, AnEmptyGradeSheetSaysHowToShowAClass) {
    createDataFile(path("New.TLR"));
    user::activate(mdi);
    ui.answerFile(path("New.TLR"));
    ui.onModal([](Form& password) { QTest::keyClick(&password, Qt::Key_Return); });
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Open"}));
    ASSERT_TRUE(user::waitUntilIdle());
    ASSERT_TRUE(gradeSheetShown());
    GradeForm& f = sheet();
    ASSERT_TRUE(f.NoClassPanel->isVisible());
    EXPECT_FALSE(f.GradeGrid->isVisible());
    EXPECT_EQ(f.NoClassLabel->text(), "No class is shown. Choose one of the grade book's classes, or add a new class.");
    EXPECT_FALSE(f.SelectClassCommand->isEnabled()) << "no class to choose yet";

    // Add Class: the class is made and shown (its roster is left for later).
    ui.onModal([](Form& dialog) {
        auto& d = dynamic_cast<NewClassForm&>(dialog);
        d.NameBox->setText("Biology");
        d.AddCommand->click();
    });
    ui.onModal([](Form& roster) { dynamic_cast<SelectStudentForm&>(roster).CancelCommand->click(); });
    // The keyboard is already on the way to go on.
    EXPECT_EQ(QApplication::focusWidget(), f.AddClassCommand);
    user::keys("space");
    ASSERT_TRUE(user::waitUntilIdle());
    EXPECT_TRUE(ui.allAnswersUsed());
    EXPECT_EQ(f.ClassNameBox->text(), "Biology");
    EXPECT_FALSE(f.NoClassPanel->isVisible());

    // Unset again (the next opening with no settings): Select Class offers the class.
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Close "}));
    ASSERT_TRUE(user::waitUntilIdle());
    ctx->state.CurrentClassID = 0;
    ui.answerFile(path("New.TLR"));
    ui.onModal([](Form& password) { QTest::keyClick(&password, Qt::Key_Return); });
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Open"}));
    ASSERT_TRUE(user::waitUntilIdle());
    GradeForm& again = sheet();
    ASSERT_TRUE(again.NoClassPanel->isVisible());
    EXPECT_TRUE(again.SelectClassCommand->isEnabled());
    ui.onModal([](Form& dialog) {
        auto& d = dynamic_cast<SelClassForm&>(dialog);
        d.ClassList->setCurrentRow(0);
        d.OKCommand->click();
    });
    user::click(again.SelectClassCommand);
    ASSERT_TRUE(user::waitUntilIdle());
    EXPECT_EQ(again.ClassNameBox->text(), "Biology");
    EXPECT_FALSE(again.NoClassPanel->isVisible());
    EXPECT_TRUE(again.GradeGrid->isVisible());
}

}  // namespace
