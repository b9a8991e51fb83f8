/*
 * Drives the main MDI window through its File and Help menus and checks what each path leaves
 * behind: the open file name, the lock file beside it, the grade sheet child, the messages shown
 * and the files on disk. Each test first queues its answers on the fixture's ui object: a chosen
 * file, a message-box reply, or a handler for a modal dialog. Only then does it trigger a menu
 * action, so the dialogs that action opens find their answers waiting. allAnswersUsed afterwards
 * shows that no queued answer was left over. The helpers newFile, answerNewPassword and
 * answerPassword bundle the answer sequences that File > New and File > Open share.
 */
#include "data/Crypt.h"
#include "gradesheet/GradeForm.h"
#include "shell/AboutForm.h"
#include "shell/ChangePassword.h"
#include "shell/EnterPassword.h"
#include "shell/HelpItems.h"
#include "shell/MDITallyroll.h"
#include "support/Fixtures.h"
#include "support/OtherProgram.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMdiArea>
#include <QMenuBar>
#include <QTest>
#include <unistd.h>

using namespace fixtures;

namespace {

// Fixture over AppTest that shows the main window before each test and keeps it in mdi for
// triggering its menu actions.
class ShellTest : public AppTest {
protected:
    // ctx exists only after AppTest::SetUp, so that call comes first. The window is then shown so
    // that later isVisible checks on it and its children can pass.
    void SetUp() override {
        AppTest::SetUp();
        mdi = &ctx->forms.get<MDITallyroll>();
        mdi->show();
    }

    // Answers the new-file password dialog with the same text twice.
    void answerNewPassword(const QString& pw) {
        // The handler checks that the dialog is in new-file mode with Cancel hidden. It then types
        // the same text into both boxes, so they agree when OK is clicked. The dynamic_cast on a
        // reference throws std::bad_cast if some other modal form turns up, which fails the test.
        ui.onModal([pw](Form& f) {
            auto& d = dynamic_cast<ChangePassword&>(f);
            EXPECT_TRUE(d.newFileMode());
            EXPECT_FALSE(d.CancelCommand->isVisible());
            d.Text1->setText(pw);
            d.Text2->setText(pw);
            d.OKCommand->click();
        });
    }
    // Queues the answer for the open-file password prompt: pw goes into PWText and Command1
    // confirms it.
    void answerPassword(const QString& pw) {
        ui.onModal([pw](Form& f) {
            auto& d = dynamic_cast<EnterPassword&>(f);
            d.PWText->setText(pw);
            d.Command1->click();
        });
    }
    // Queues the File > New answers in the order the action asks for them: first the file name
    // under the test directory, then the new password (empty by default). Only then does it
    // trigger New.
    void newFile(const QString& name, const QString& pw = {}) {
        ui.answerFile(path(name));
        answerNewPassword(pw);
        mdi->NewMenu->trigger();
    }
    // find returns null when no GradeForm is loaded, which is why gradeSheetShown tests the
    // pointer before isVisible.
    GradeForm* gradeSheet() const { return ctx->forms.find<GradeForm>(); }
    bool gradeSheetShown() const { return gradeSheet() && gradeSheet()->isVisible(); }

    // Points into ctx->forms; the fixture never deletes it.
    MDITallyroll* mdi = nullptr;
};

// Exit with no file open unloads the main window and still writes WINKVT.INI into the test
// directory.
TEST_F(ShellTest, ExitAtOnceWritesTheSettingsFile) {
    mdi->ExitMenu->trigger();
    EXPECT_FALSE(ctx->forms.isLoaded<MDITallyroll>());
    EXPECT_TRUE(QFile::exists(path("WINKVT.INI")));
}

// The title starts as the plain program name, and New needs no other answers than the file and the
// password.
TEST_F(ShellTest, NewCreatesTheFileAsksItsPasswordAndShowsTheGradeSheet) {
    EXPECT_EQ(mdi->windowTitle(), "Tallyroll");
    newFile("class.TLR", "pw");
    ASSERT_TRUE(gradeSheetShown());
    EXPECT_EQ(gradeSheet()->windowTitle(), "Grades");
    EXPECT_EQ(ctx->state.FileName, path("class.TLR"));
    // While class.TLR is open, class.LDB exists beside it; after Exit it is gone again.
    EXPECT_TRUE(QFile::exists(path("class.LDB")));
    // The Password column is read back through secret::Crypt and must give the typed text.
    EXPECT_EQ(secret::Crypt(scalar(ctx->state.CurrentDB, "SELECT Password FROM Security").toString()), "pw");
    // The grade sheet is the only MDI child, busy is cleared once New returns, and no message was
    // shown.
    EXPECT_EQ(mdi->mdiArea()->subWindowList().size(), 1);
    EXPECT_FALSE(ui.busy);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(ui.allAnswersUsed());

    mdi->ExitMenu->trigger();
    EXPECT_FALSE(QFile::exists(path("class.LDB")));
}

// A nullopt answer cancels the file prompt. For both New and Open, the very same GradeForm object
// stays shown, not a reloaded one, and the open file name is unchanged.
TEST_F(ShellTest, CancellingNewOrOpenKeepsTheOpenFile) {
    newFile("keep.TLR");
    GradeForm* sheet = gradeSheet();
    for (QAction* item : {mdi->NewMenu, mdi->OpenMenu}) {
        ui.answerFile(std::nullopt);
        item->trigger();
        EXPECT_EQ(ctx->state.FileName, path("keep.TLR"));
        EXPECT_TRUE(ctx->state.isFileOpen());
        EXPECT_EQ(gradeSheet(), sheet);
        EXPECT_TRUE(gradeSheetShown());
        EXPECT_FALSE(ui.busy);
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

// A name without the .TLR extension is refused before anything is closed, for New and Open alike.
// LockFileName still names keep.LDB, the open file's name with the extension swapped.
TEST_F(ShellTest, RefusedNameKeepsTheOpenFile) {
    newFile("keep.TLR");
    for (QAction* item : {mdi->NewMenu, mdi->OpenMenu}) {
        ui.messages.clear();
        ui.answerFile(path("marks.txt"));
        item->trigger();
        EXPECT_EQ(ui.messages, QStringList{"File must have .TLR as extension"});
        EXPECT_EQ(ctx->state.FileName, path("keep.TLR"));
        EXPECT_EQ(ctx->state.LockFileName, path("keep.LDB"));
        EXPECT_TRUE(gradeSheetShown());
        EXPECT_FALSE(ui.busy);
    }
}

// Unlike a cancel or a refused name, a wrong password leaves nothing open. The file name is
// cleared, the lock file is gone, the grade sheet is unloaded and the menu bar is back to the main
// window's two menus.
TEST_F(ShellTest, WrongPasswordLeavesNoFileOpen) {
    newFile("locked.TLR", "right");
    ui.answerFile(path("locked.TLR"));
    answerPassword("wrong");
    mdi->OpenMenu->trigger();
    EXPECT_EQ(ui.messages, QStringList{"Password is incorrect."});
    EXPECT_TRUE(ctx->state.FileName.isEmpty());
    EXPECT_FALSE(ctx->state.isFileOpen());
    EXPECT_FALSE(ctx->forms.isLoaded<GradeForm>());
    EXPECT_FALSE(QFile::exists(path("locked.LDB")));
    EXPECT_EQ(mdi->menuBar()->actions().size(), 2) << "the main window's own menus are back";

    // The same file still opens with the right password, so the failed attempt left it usable.
    ui.answerFile(path("locked.TLR"));
    answerPassword("right");
    mdi->OpenMenu->trigger();
    EXPECT_TRUE(gradeSheetShown());
    EXPECT_EQ(ctx->state.FileName, path("locked.TLR"));
}

// Choosing the open file itself and answering Yes replaces it with an empty database. The class
// added before is gone, SQLite's integrity check reports ok, and the lock file is there for the
// new file.
TEST_F(ShellTest, OverwritingTheOpenFileStartsItAfresh) {
    newFile("same.TLR");
    addClass(ctx->state.CurrentDB, "Old class");
    ui.answerFile(path("same.TLR"));
    ui.answerMsgBox(Ui::Answer::Yes);
    answerNewPassword("");
    mdi->NewMenu->trigger();
    EXPECT_EQ(ui.messages, QStringList{path("same.TLR") + " already exists. Do you want to overwrite it?"});
    ASSERT_TRUE(ctx->state.isFileOpen());
    EXPECT_EQ(scalar(ctx->state.CurrentDB, "SELECT COUNT(*) FROM Classes").toInt(), 0);
    EXPECT_EQ(scalar(ctx->state.CurrentDB, "PRAGMA integrity_check").toString(), "ok");
    EXPECT_TRUE(gradeSheetShown());
    EXPECT_TRUE(QFile::exists(path("same.LDB")));
}

// An overwritten file is as private as it was: a teacher who shared it with a colleague's group
// keeps sharing it.
TEST_F(ShellTest, OverwritingAFileKeepsWhoMayReadIt) {
    // The file gets owner read and write plus group read, which fileMode reads back as octal 0640;
    // New must recreate it with those same bits.
    createDataFile(path("shared.TLR"));
    ASSERT_TRUE(QFile::setPermissions(path("shared.TLR"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                            QFileDevice::ReadGroup));
    ui.answerFile(path("shared.TLR"));
    ui.answerMsgBox(Ui::Answer::Yes);
    answerNewPassword("");
    mdi->NewMenu->trigger();
    ASSERT_TRUE(ctx->state.isFileOpen());
    EXPECT_EQ(fileMode(path("shared.TLR")), 0640);
}

// File > New over a file another Tallyroll window has open: the teacher is told before any
// question, and the file, the other window's work, is left as it is.
TEST_F(ShellTest, NewNeverReplacesAFileOpenInAnotherWindow) {
    // The other file gets a class through its own Database handle, closed at the end of the inner
    // block, so the bytes captured next are final.
    createDataFile(path("theirs.TLR"));
    {
        engine::Database db = engine::Workspace::Default().OpenDatabase(path("theirs.TLR"));
        addClass(db, "Their class");
        db.Close();
    }
    const QByteArray before = fileBytes("theirs.TLR");
    newFile("mine.TLR");
    ASSERT_TRUE(ctx->state.isFileOpen());
    // OtherProgram keeps theirs.TLR open the way another Tallyroll window would. started must
    // hold, or the check below would pass without anything holding the file.
    OtherProgram other(path("theirs.TLR"), OtherProgram::Holds::TallyrollWindow);
    ASSERT_TRUE(other.started());

    ui.messages.clear();
    ui.answerFile(path("theirs.TLR"));
    // No message-box answer is queued. The other-window message has to come before any overwrite
    // question, and allAnswersUsed confirms that only the file answer was taken.
    mdi->NewMenu->trigger();
    ASSERT_EQ(ui.messages.size(), 1) << ui.messages.join(" | ").toStdString();
    EXPECT_TRUE(ui.messages[0].startsWith("CreateTallyroll " + path("theirs.TLR") + " is open in another Tallyroll window"))
        << ui.messages[0].toStdString();
    // The message names the other process by its pid.
    EXPECT_TRUE(ui.messages[0].contains(QString::number(other.pid()))) << ui.messages[0].toStdString();
    EXPECT_TRUE(ui.allAnswersUsed());
    EXPECT_EQ(fileBytes("theirs.TLR"), before);
    EXPECT_EQ(ctx->state.FileName, path("mine.TLR"));
    EXPECT_TRUE(ctx->state.isFileOpen());
    EXPECT_TRUE(gradeSheetShown());
}

// A new file where none can be made, or over a file that cannot be deleted: the teacher is told,
// the file that was open stays open, and nothing on disk changes.
TEST_F(ShellTest, ANewFileThatCannotBeMadeLeavesEverythingAsItWas) {
    // old.TLR is made before the folder is locked, so afterwards it exists but cannot be deleted.
    // The scope guard unlocks the folder on every way out of the test, including a failed ASSERT.
    QDir(m_dir.path()).mkdir("locked");
    createDataFile(path("locked/old.TLR"));
    const QByteArray before = fileBytes("locked/old.TLR");
    if (!makeUnchangeable(path("locked"))) GTEST_SKIP() << "this machine cannot make a folder unchangeable";
    auto undo = qScopeGuard([&] { makeChangeable(path("locked")); });
    newFile("keep.TLR");
    const int cls = addClass(ctx->state.CurrentDB, "Kept");

    struct Case {
        const char* what;
        QString file;
        bool overwrite;  // the file is there: the teacher is asked, and says yes
        QString message;
    };
    // The first case's expected text follows geteuid: running as root reports "Operation not
    // permitted.", any other user "Permission denied.".
    const Case cases[] = {
        {"a folder that cannot be written", path("locked/new.TLR"), false,
         "CreateTallyroll Cannot create the file '" + path("locked/new.TLR") + "': " +
             (geteuid() == 0 ? "Operation not permitted." : "Permission denied.")},
        {"a file that cannot be deleted", path("locked/old.TLR"), true,
         "CreateTallyroll The file " + path("locked/old.TLR") + " could not be deleted, so it was not overwritten."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        ui.answerFile(c.file);
        if (c.overwrite) ui.answerMsgBox(Ui::Answer::Yes);
        mdi->NewMenu->trigger();
        // When overwriting, the first message is the overwrite question, so the error is at index
        // 1. value gives an empty string if there is no such entry, so a missing message fails the
        // comparison instead of reading past the list.
        EXPECT_EQ(ui.messages.value(c.overwrite ? 1 : 0), c.message) << ui.messages.join(" | ").toStdString();
        EXPECT_TRUE(ui.allAnswersUsed());
        EXPECT_EQ(ctx->state.FileName, path("keep.TLR"));
        ASSERT_TRUE(ctx->state.isFileOpen());
        // The class added before still reads Kept under its id, so the open database was neither
        // closed nor replaced.
        EXPECT_EQ(scalar(ctx->state.CurrentDB, QString("SELECT ClassName FROM Classes WHERE ClassID = %1").arg(cls)).toString(), "Kept");
        EXPECT_TRUE(gradeSheetShown());
        EXPECT_FALSE(ui.busy);
    }
    // Nothing new appears in the locked folder, and old.TLR is byte for byte what it was.
    EXPECT_EQ(QDir(path("locked")).entryList(QDir::Files), QStringList{"old.TLR"});
    EXPECT_EQ(fileBytes("locked/old.TLR"), before);
}

// Saying No after picking another existing file leaves no file open. mine.TLR is closed, its lock
// file removed and the grade sheet unloaded, while other.TLR is untouched.
TEST_F(ShellTest, DecliningTheOverwriteClosesTheGradeSheet) {
    createDataFile(path("other.TLR"));
    const QByteArray before = fileBytes("other.TLR");
    newFile("mine.TLR");
    ui.answerFile(path("other.TLR"));
    ui.answerMsgBox(Ui::Answer::No);
    mdi->NewMenu->trigger();
    EXPECT_TRUE(ctx->state.FileName.isEmpty());
    EXPECT_FALSE(ctx->state.isFileOpen());
    EXPECT_FALSE(ctx->forms.isLoaded<GradeForm>());
    EXPECT_FALSE(QFile::exists(path("mine.LDB")));
    EXPECT_EQ(fileBytes("other.TLR"), before);
    EXPECT_FALSE(ui.busy);
}

// A .TLR file that is not a database fails with an OpenDB message after the password step. The
// good file stays open, and the junk file is not rewritten.
TEST_F(ShellTest, OpeningANonDataFileKeepsTheOpenOne) {
    newFile("good.TLR");
    QFile junk(path("junk.TLR"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a grade book");
    junk.close();
    ui.answerFile(path("junk.TLR"));
    answerPassword("");
    mdi->OpenMenu->trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("OpenDB "));
    EXPECT_EQ(ctx->state.FileName, path("good.TLR"));
    EXPECT_TRUE(ctx->state.isFileOpen());
    EXPECT_TRUE(gradeSheetShown());
    EXPECT_EQ(fileBytes("junk.TLR"), "not a grade book");
}

// A missing file and a folder named like a data file are both turned away with OpenTR messages. No
// password answer is queued, and allAnswersUsed confirms the file answer alone was used.
TEST_F(ShellTest, AFileThatCannotBeOpenedIsSaidSoWithoutAPasswordPrompt) {
    newFile("good.TLR");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.TLR"));
    struct Case {
        QString chosen;
        QString message;
    };
    const Case cases[] = {
        {path("missing.TLR"), "OpenTR The file " + path("missing.TLR") + " does not exist."},
        {path("folder.TLR"), "OpenTR " + path("folder.TLR") + " is a folder, not a file."},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        ui.answerFile(c.chosen);
        mdi->OpenMenu->trigger();
        EXPECT_EQ(ui.messages, QStringList{c.message});
        EXPECT_TRUE(ui.allAnswersUsed()) << "no password prompt";
        EXPECT_EQ(ctx->state.FileName, path("good.TLR"));
        EXPECT_TRUE(ctx->state.isFileOpen());
        EXPECT_TRUE(gradeSheetShown());
    }
    // Trying to open the missing file does not create it.
    EXPECT_FALSE(QFile::exists(path("missing.TLR")));
}

// About loads one AboutForm. Closing it only hides it, and a second About shows the same object
// again. A click on Image1 reports its version text through ui.messages.
TEST_F(ShellTest, AboutIsOneWindowShownAgain) {
    mdi->Help->AboutMenu->trigger();
    AboutForm* about = ctx->forms.find<AboutForm>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->ProductName->text(), "Tallyroll");
    EXPECT_EQ(about->VersionLabel->text(), "Version 2.1 for Windows 32-bit");
    about->close();
    EXPECT_FALSE(about->isVisible());
    mdi->Help->AboutMenu->trigger();
    EXPECT_EQ(ctx->forms.find<AboutForm>(), about);
    EXPECT_TRUE(about->isVisible());
    QTest::mouseClick(about->Image1, Qt::LeftButton);
    EXPECT_EQ(ui.messages, QStringList{"Version 2.01"});
}

// The four Help items are triggered in this order, and the recorded topic numbers and help file
// names line up with them one to one, compared exactly as given.
TEST_F(ShellTest, HelpItemsAskForTheirTopics) {
    mdi->Help->GettingStartedMenu->trigger();
    mdi->Help->IndexMenu->trigger();
    mdi->Help->FreeCusRepMenu->trigger();
    mdi->Help->TechSupportMenu->trigger();
    EXPECT_EQ(ui.helpTopics, (QList<int>{26, -1, 28, 22}));
    EXPECT_EQ(ui.helpFiles, (QStringList{"Tlyroll.hlp", "TLYROLL.HLP", "Tlyroll.hlp", "Tlyroll.hlp"}));
}

// With no child window open, the menu bar holds only File and Help: the two menus the
// wrong-password test counts.
TEST_F(ShellTest, MainMenusWhileNoChildIsOpen) {
    QStringList titles;
    for (QAction* a : mdi->menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Help"}));
}

}  // namespace
