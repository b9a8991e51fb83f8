#include "gradesheet/ByHandFixture.h"

#include "shell/BackupsForm.h"
#include "shell/RestoreForm.h"
#include "data/Backups.h"
#include "data/Crypt.h"
#include "data/Encryption.h"
#include "data/Settings.h"
#include "shell/StartPanel.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTableWidget>

namespace {

class RestoreByHandTest : public GradeSheetByHandTest {
protected:
    QStringList copies() { return backups::CopiesOf(path("class.TLR")); }
    // The password prompt of the file opened next, answered with the empty password.
    void answerThePassword() {
        ui.onModal([](Form& f) { dynamic_cast<EnterPassword&>(f).Command1->click(); });
    }
};

// File > Restore from Backup: the copy made on opening goes back in the file's place, after the
// file as it was is kept; and a backup opens as a copy under a new name.
TEST_F(RestoreByHandTest, ABackupIsRestoredOrOpenedAsACopyFromTheMenu) {
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ctx->state.Backups.isCopying(); }, 5000));
    ASSERT_EQ(copies().size(), 1);
    clickCell(2, kQ1);
    user::type("9");
    clickCell(3, kQ1);
    ASSERT_EQ(storedScore(students[1], q1).toDouble(), 9.0);

    QStringList listed;
    ui.onModal([&](Form& form) {
        auto& w = dynamic_cast<RestoreForm&>(form);
        user::activate(&w);
        for (int r = 0; r < w.Table->rowCount(); ++r)
            listed << w.Table->item(r, 1)->text() + ", " + w.Table->item(r, 2)->text() + ": " + w.Table->item(r, 3)->text() +
                          " classes, " + w.Table->item(r, 5)->text() + " scores";
        // Made to the second.
        EXPECT_TRUE(QRegularExpression(":\\d\\d:\\d\\d").match(w.Table->item(0, 0)->text()).hasMatch())
            << w.Table->item(0, 0)->text().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), w.Table);
        user::click(w.RestoreCommand);
    });
    ui.answerMsgBox(Ui::Answer::Yes);
    // The prompt after the restore names the file; a wrong password may be tried again.
    QStringList prompts;
    ui.onModal([&](Form& f) {
        auto& prompt = dynamic_cast<EnterPassword&>(f);
        prompts << prompt.EnterPWLabel->text();
        prompt.PWText->setText("wrong");
        prompt.Command1->click();
    });
    ui.answerMsgBox(Ui::Answer::Yes);
    ui.onModal([&](Form& f) {
        auto& prompt = dynamic_cast<EnterPassword&>(f);
        prompts << prompt.EnterPWLabel->text();
        prompt.PWText->clear();
        prompt.Command1->click();
    });
    choose({"File", "Restore from Backup..."});
    EXPECT_EQ(listed, QStringList{"this computer, on opening: 1 classes, 20 scores"});
    EXPECT_EQ(prompts, QStringList(2, "Enter the password of class.TLR."));
    EXPECT_EQ(ui.messages.mid(1), (QStringList{"Password is incorrect.",
                                               "class.TLR was restored, but the password was not its password. Try again?"}));
    ASSERT_FALSE(ui.messages.isEmpty());
    EXPECT_TRUE(ui.messages[0].startsWith("Put the backup of ") && ui.messages[0].endsWith(" in the place of class.TLR?\n\nThe "
                "file as it is now is kept as a backup first. The backup opens with the password the file had then."))
        << ui.messages[0].toStdString();
    ui.messages.clear();
    EXPECT_EQ(backups::WhyMade(copies()[0]), "before restoring a backup");
    ASSERT_TRUE(ctx->state.CurrentDB.isOpen());
    EXPECT_EQ(ctx->state.FileName, path("class.TLR"));
    EXPECT_EQ(storedScore(students[1], q1).toDouble(), 2.0) << "the score typed after the copy is gone";
    ASSERT_EQ(copies().size(), 2) << "the file as it was is kept";
    EXPECT_EQ(scalarFile(copies()[0], QString("SELECT Score FROM Scores WHERE StudentID = %1 AND AssignmentID = %2")
                                          .arg(students[1])
                                          .arg(q1))
                  .toDouble(),
              9.0);
    EXPECT_EQ(fileMode(path("class.TLR")), 0600);

    // The copy kept before restoring opens as a file of its own.
    ui.onModal([&](Form& form) {
        auto& w = dynamic_cast<RestoreForm&>(form);
        user::activate(&w);
        user::click(w.OpenCopyCommand);
    });
    ui.answerSaveFile(path("as it was.TLR"));
    answerThePassword();
    choose({"File", "Restore from Backup..."});
    EXPECT_EQ(ctx->state.FileName, path("as it was.TLR"));
    EXPECT_EQ(storedScore(students[1], q1).toDouble(), 9.0);
    EXPECT_TRUE(ui.allAnswersUsed());
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// An encrypted grade book: its backups are encrypted, one is restored and opens with the password,
// and once the file is closed they are listed as needing it.
TEST_F(RestoreByHandTest, AnEncryptedGradeBookIsRestoredWithItsPassword) {
    {
        engine::Database db = engine::Workspace::Default().OpenDatabase(path("class.TLR"));
        db.Run("INSERT INTO Security (Password) VALUES (?)", {secret::Crypt("Owl7")});
        const QString part = encryption::WriteBeside(db, engine::cipher::NewKey("Owl7"));
        db.Close();
        encryption::PutInPlace(part, path("class.TLR"));
    }
    auto typePassword = [&] {
        ui.onModal([](Form& f) {
            auto& prompt = dynamic_cast<EnterPassword&>(f);
            prompt.PWText->setText("Owl7");
            prompt.Command1->click();
        });
    };
    mdi = &ctx->forms.get<MDITallyroll>();
    user::activate(mdi);
    ui.answerFile(path("class.TLR"));
    typePassword();
    choose({"File", "Open"});
    ASSERT_TRUE(ctx->forms.find<GradeForm>()) << ui.messages.join(" | ").toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ctx->state.Backups.isCopying(); }, 5000));
    clickCell(2, kQ1);
    user::type("9");
    clickCell(3, kQ1);

    QStringList listed;
    auto listThenPress = [&](bool restore) {
        ui.onModal([&, restore](Form& form) {
            auto& w = dynamic_cast<RestoreForm&>(form);
            user::activate(&w);
            for (int r = 0; r < w.Table->rowCount(); ++r) listed << w.Table->item(r, 3)->text() + " " + w.Table->item(r, 6)->text();
            user::click(restore ? w.RestoreCommand : w.CloseCommand);
        });
    };
    listThenPress(true);
    ui.answerMsgBox(Ui::Answer::Yes);
    typePassword();
    choose({"File", "Restore from Backup..."});
    ASSERT_EQ(listed.size(), 1);
    EXPECT_TRUE(listed[0].startsWith("1 ")) << listed[0].toStdString();
    ASSERT_TRUE(ctx->state.CurrentDB.isOpen()) << ui.messages.join(" | ").toStdString();
    EXPECT_EQ(storedScore(students[1], q1).toDouble(), 2.0) << "the score typed after the copy is gone";
    ASSERT_EQ(copies().size(), 2);
    for (const QString& copy : copies()) EXPECT_TRUE(engine::cipher::LooksEncrypted(copy)) << copy.toStdString();

    choose({"File", "Close "});
    listed.clear();
    listThenPress(false);
    choose({"File", "Restore from Backup..."});
    EXPECT_EQ(listed, QStringList(2, " Encrypted: opens with its password"));
}

// A file that is no data file in the backups folder is listed with the reason and cannot be restored.
TEST_F(RestoreByHandTest, ABackupThatIsNoDataFileIsRefusedWithItsReason) {
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ctx->state.Backups.isCopying(); }, 5000));
    QFile bad(QDir(backups::FolderFor(path("class.TLR"))).filePath("class 2026-01-01 10.00.00.TLR"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a database");
    bad.close();
    ui.onModal([&](Form& form) {
        auto& w = dynamic_cast<RestoreForm&>(form);
        user::activate(&w);
        ASSERT_EQ(w.Table->rowCount(), 2);
        user::keys("Down");
        EXPECT_TRUE(w.Table->item(1, 6)->text().startsWith("Cannot be restored")) << w.Table->item(1, 6)->text().toStdString();
        EXPECT_FALSE(w.RestoreCommand->isEnabled());
        user::keys("Up");
        EXPECT_TRUE(w.RestoreCommand->isEnabled());
        user::click(w.CloseCommand);
    });
    choose({"File", "Restore from Backup..."});
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// File > Backups: a second folder chosen is kept in the settings and gets a copy at once; one that
// is not there is refused with the reason, the window staying open; None ends the copies there.
TEST_F(RestoreByHandTest, ASecondFolderIsChosenFromTheMenu) {
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    const QString stick = path("stick");
    QDir().mkpath(stick);
    QString shownFirst;
    ui.onModal([&](Form& form) {
        auto& w = dynamic_cast<BackupsForm&>(form);
        user::activate(&w);
        shownFirst = w.FolderBox->text();
        EXPECT_EQ(QApplication::focusWidget(), w.FolderBox);
        user::click(w.ChooseCommand);
        EXPECT_EQ(w.FolderBox->text(), stick);
        user::keys("Return");
    });
    ui.answerFolder(stick);
    choose({"File", "Backups..."});
    EXPECT_EQ(shownFirst, "");
    EXPECT_EQ(ctx->state.Backups.secondFolder(), stick);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ctx->state.Backups.isCopying(); }, 5000));
    const QStringList there = backups::CopiesIn(backups::SecondFolderFor(stick, path("class.TLR")), path("class.TLR"));
    ASSERT_EQ(there.size(), 1) << "a copy made when the folder was chosen";
    EXPECT_EQ(scalarFile(there[0], "SELECT count(*) FROM Scores").toInt(), 20);
    ProgramState next;
    settings::LoadSettings(next);
    EXPECT_EQ(next.Backups.secondFolder(), stick) << "kept for the next run";

    ui.onModal([&](Form& form) {
        auto& w = dynamic_cast<BackupsForm&>(form);
        user::activate(&w);
        EXPECT_EQ(w.FolderBox->text(), stick);
        user::keys("Ctrl+A");
        user::type(path("gone"));
        user::click(w.OKCommand);
        EXPECT_TRUE(w.isVisible()) << "a folder that is not there is not taken";
        EXPECT_EQ(QApplication::focusWidget(), w.FolderBox);
        user::click(w.NoneCommand);
        EXPECT_EQ(w.FolderBox->text(), "");
        user::click(w.OKCommand);
    });
    choose({"File", "Backups..."});
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].contains("cannot be found")) << ui.messages[0].toStdString();
    EXPECT_EQ(ctx->state.Backups.secondFolder(), "");
    settings::LoadSettings(next);
    EXPECT_EQ(next.Backups.secondFolder(), "");
    EXPECT_TRUE(ui.allAnswersUsed());
}

// The copies in the second folder are listed beside this computer's, each saying where it is; and a
// folder of copies from another computer (a stick) is listed when the teacher points at it: its copy
// of this file can be restored, a copy of another file only opened as a copy.
TEST_F(RestoreByHandTest, CopiesInTheSecondFolderAndOnAStickAreListed) {
    ASSERT_TRUE(openFromTheMenu());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ctx->state.Backups.isCopying(); }, 5000));
    ASSERT_EQ(copies().size(), 1);
    const QString made = copies()[0];
    const auto placeCopy = [&](const QString& folder, const QString& name) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::copy(made, QDir(folder).filePath(name)));
    };
    const QString second = path("second");
    ctx->state.Backups.setSecondFolder(second);
    placeCopy(backups::SecondFolderFor(second, path("class.TLR")), "class 2020-05-01 08.00.00.TLR");
    const QString stick = path("stick from school");
    placeCopy(backups::SecondFolderFor(stick, "class.TLR"), "class 2021-03-04 09.30.00.TLR");
    placeCopy(backups::SecondFolderFor(stick, "other.TLR"), "other 2021-03-05 09.30.00.TLR");
    writeFile("stick from school/Tallyroll backups/notes.TLR", "no copy");

    const auto rows = [](RestoreForm& w) {
        QStringList listed;
        for (int r = 0; r < w.Table->rowCount(); ++r)
            listed << w.Table->item(r, 1)->text() + " | " + w.Table->item(r, 5)->text();
        return listed;
    };
    QStringList everywhere, onTheStick;
    QList<bool> restorable;
    ui.onModal([&](Form& form) {
        auto& w = dynamic_cast<RestoreForm&>(form);
        user::activate(&w);
        everywhere = rows(w);
        EXPECT_TRUE(w.Caption->text().contains(QFileInfo(backups::SecondFolderFor(second, "class.TLR")).absolutePath()))
            << w.Caption->text().toStdString();
        user::click(w.FolderCommand);
        onTheStick = rows(w);
        EXPECT_TRUE(w.Table->item(0, 0)->text().endsWith(" (other.TLR)")) << w.Table->item(0, 0)->text().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), w.Table);
        restorable << w.RestoreCommand->isEnabled() << w.OpenCopyCommand->isEnabled();
        user::keys("Down");
        restorable << w.RestoreCommand->isEnabled() << w.OpenCopyCommand->isEnabled();
        user::keys("Up");
        user::click(w.OpenCopyCommand);
    });
    ui.answerFolder(stick);
    ui.answerSaveFile(path("from the stick.TLR"));
    answerThePassword();
    choose({"File", "Restore from Backup..."});
    const QString stickFolder = QDir::toNativeSeparators(QFileInfo(backups::SecondFolderFor(stick, "x")).absolutePath());
    EXPECT_EQ(everywhere, (QStringList{"this computer | 20", "second folder: " + QDir::toNativeSeparators(second) + " | 20"}));
    EXPECT_EQ(onTheStick, (QStringList{stickFolder + "/other.TLR | 20", stickFolder + "/class.TLR | 20"}));
    EXPECT_EQ(restorable, (QList<bool>{false, true, true, true}));
    EXPECT_EQ(ctx->state.FileName, path("from the stick.TLR"));
    EXPECT_EQ(storedScore(students[1], q1).toDouble(), 2.0);
    EXPECT_TRUE(ui.allAnswersUsed());
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// Before any grade book was opened there is no file whose backups to list: the window says so and
// offers the other ways, naming no file and no folder.
TEST_F(RestoreByHandTest, WithNoGradeBookOpenedYetTheWindowSaysSo) {
    mdi = &ctx->forms.get<MDITallyroll>();
    user::activate(mdi);
    QString caption;
    int rows = -1;
    ui.onModal([&](Form& form) {
        auto& w = dynamic_cast<RestoreForm&>(form);
        user::activate(&w);
        caption = w.Caption->text();
        rows = w.Table->rowCount();
        user::click(w.CloseCommand);
    });
    choose({"File", "Restore from Backup..."});
    EXPECT_EQ(rows, 0);
    EXPECT_TRUE(caption.startsWith("No grade book has been opened here yet")) << caption.toStdString();
    EXPECT_TRUE(ui.allAnswersUsed());
}

// The backups are within reach when they are needed most: with no grade book open (from the main
// window's File menu and the start panel), and when a file refuses to open.
TEST_F(RestoreByHandTest, BackupsAreReachedWithNoFileOpenAndAfterAFailedOpen) {
    ASSERT_TRUE(openFromTheMenu());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ctx->state.Backups.isCopying(); }, 5000));
    choose({"File", "Close "});
    ASSERT_FALSE(ctx->state.isFileOpen());

    // No file open: the main window's File menu has the file's commands.
    int listed = -1;
    ui.onModal([&](Form& form) {
        auto& w = dynamic_cast<RestoreForm&>(form);
        user::activate(&w);
        listed = w.Table->rowCount();
        user::click(w.RestoreCommand);
    });
    ui.answerMsgBox(Ui::Answer::Yes);
    answerThePassword();
    choose({"File", "Restore from Backup..."});
    EXPECT_EQ(listed, 1) << "the backups of the file opened last";
    EXPECT_TRUE(ctx->state.isFileOpen());
    EXPECT_TRUE(ctx->forms.find<GradeForm>());
    ASSERT_EQ(ui.messages.size(), 1);  // the question before restoring
    ui.messages.clear();
    choose({"File", "Close "});

    // A file spoilt by another program: the message of the failed open offers its backups.
    writeFile("class.TLR", "not a grade book");
    ui.answerFile(path("class.TLR"));
    answerThePassword();                // asked before the file is read
    ui.answerMsgBox(Ui::Answer::Yes);  // look at the backups
    ui.onModal([&](Form& form) {
        auto& w = dynamic_cast<RestoreForm&>(form);
        user::activate(&w);
        user::click(w.RestoreCommand);
    });
    ui.answerMsgBox(Ui::Answer::Yes);
    answerThePassword();
    choose({"File", "Open"});
    ASSERT_GE(ui.messages.size(), 2);
    EXPECT_TRUE(ui.messages[0].startsWith("OpenDB ")) << ui.messages[0].toStdString();
    EXPECT_TRUE(ui.messages[1].startsWith("Tallyroll keeps 2 backups of class.TLR, the newest made ")) << ui.messages[1].toStdString();
    EXPECT_TRUE(ctx->state.isFileOpen());
    EXPECT_EQ(storedScore(students[1], q1).toDouble(), 2.0) << "the grade book is back";
    ui.messages.clear();
    choose({"File", "Close "});

    // And from the start panel.
    ui.onModal([&](Form& form) { user::click(dynamic_cast<RestoreForm&>(form).CloseCommand); });
    user::click(mdi->Start->RestoreCommand);
    user::waitUntilIdle();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

}  // namespace
