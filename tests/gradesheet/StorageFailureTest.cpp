// Keystrokes the data file does not take: another program holding it, a full disk, a student
// deleted elsewhere, the file moved or deleted while open. The teacher hears of each failure once,
// the window never shows a score the file does not hold, and nothing stored is lost.

#include "ByHandFixture.h"
#include "support/OtherProgram.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace {

class StorageFailureTest : public GradeSheetByHandTest {
protected:
    QString note(int row, int col) const { return sheet().GradeGrid->CellNote(row, col); }
    QString shown(int row, int col) const { return sheet().GradeGrid->TextMatrix(row, col); }
};

TEST_F(StorageFailureTest, AnotherProgramsLockIsToldOnceAndTheWindowStaysResponsive) {
    ASSERT_TRUE(openFromTheMenu());
    clickCell(1, kQ1);  // Name1: 1 on Q1
    const QString before = allScores();
    OtherProgram other(path("class.TLR"), OtherProgram::Holds::ExclusiveLock);
    ASSERT_TRUE(other.started());

    user::keys("7");
    ASSERT_TRUE(user::waitUntilIdle());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], "The score could not be stored: another program is using class.TLR at the moment. Type it "
                              "again once that program is done with the file.");
    EXPECT_EQ(shown(1, kQ1), "1");
    EXPECT_EQ(sheet().GradeText->text(), "1");
    EXPECT_EQ(note(1, kQ1), "Not stored: another program is using the file");

    // The same failure goes on: no more messages, each cell shows what the file holds, marked.
    user::keys("8 Down 6");
    ASSERT_TRUE(user::waitUntilIdle());
    EXPECT_EQ(ui.messages.size(), 1) << ui.messages.join(" | ").toStdString();
    EXPECT_EQ(shown(1, kQ1), "1");
    EXPECT_EQ(shown(2, kQ1), "2");
    EXPECT_EQ(note(2, kQ1), "Not stored: another program is using the file");

    // The window answers while the lock lasts: its timers do not wait on the file, and the menus
    // keep what they offer.
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(500);
    EXPECT_LT(clock.elapsed(), 3000) << "the window hung while another program held the file";
    EXPECT_TRUE(sheet().DeleteStudentMenu->isEnabled());
    EXPECT_TRUE(sheet().SelectClassMenu->isEnabled());

    // Once the other program is done, the next key is stored as usual, and the mark goes.
    other.quit();
    EXPECT_EQ(allScores(), before);
    expectStoredAveragesFollowTheScores("keys refused under the lock");
    user::keys("9");
    ASSERT_TRUE(user::waitUntilIdle());
    EXPECT_DOUBLE_EQ(storedScore(students[1], q1).toDouble(), 9);
    EXPECT_EQ(note(2, kQ1), "");
    EXPECT_EQ(ui.messages.size(), 1) << ui.messages.join(" | ").toStdString();
    expectSheetMatchesTheFile("after the lock");
}

// The class and assignment boxes store every keystroke too: a failure is told once there as well.
TEST_F(StorageFailureTest, ABoxTypedIntoWhileTheFileIsBusyIsToldOnce) {
    ASSERT_TRUE(openFromTheMenu());
    OtherProgram other(path("class.TLR"), OtherProgram::Holds::ExclusiveLock);
    ASSERT_TRUE(other.started());
    clickBox(sheet().TermBox);
    user::type("Spring");
    ASSERT_TRUE(user::waitUntilIdle());
    EXPECT_EQ(ui.messages, QStringList{"The term could not be stored: another program is using class.TLR at the moment. "
                                       "Type it again once that program is done with the file."});
    EXPECT_EQ(sheet().TermBox->toolTip(), "Not stored: another program is using the file") << "the box is marked";
    other.quit();
    user::type(" 2027");
    ASSERT_TRUE(user::waitUntilIdle());
    EXPECT_EQ(sheet().TermBox->toolTip(), "");
    EXPECT_EQ(fileValue(QString("SELECT Term FROM Classes WHERE ClassID = %1").arg(bio)).toString(), "Spring 2027");
    EXPECT_EQ(ui.messages.size(), 1);
}

TEST_F(StorageFailureTest, AScoreForAStudentDeletedElsewhereIsToldAndNotShown) {
    ASSERT_TRUE(openFromTheMenu());
    clickCell(1, kQ1);
    // Another Tallyroll window deletes the student (and with it the student's scores).
    rawSql(path("class.TLR"), QString("PRAGMA foreign_keys = ON; DELETE FROM Students WHERE StudentID = %1").arg(students[0]));

    user::keys("7");
    ASSERT_TRUE(user::waitUntilIdle());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("The score could not be stored: the student or the assignment is no longer in the file"))
        << ui.messages[0].toStdString();
    EXPECT_EQ(shown(1, kQ1), "");
    EXPECT_EQ(sheet().GradeText->text(), "");
    EXPECT_TRUE(storedScore(students[0], q1).isNull());
}

TEST_F(StorageFailureTest, AFullDiskIsToldOnceAndTypingGoesOnWhenThereIsRoom) {
    SmallDisk disk(path("disk"), 512);
    if (!disk.available()) GTEST_SKIP() << "this machine cannot mount a file system of its own";
    ASSERT_TRUE(QFile::copy(path("class.TLR"), path("disk/class.TLR")));
    ASSERT_TRUE(openFromTheMenu(path("disk/class.TLR")));
    clickCell(1, kQ1);
    {
        QFile filler(path("disk/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

    user::keys("7 Down 6");
    ASSERT_TRUE(user::waitUntilIdle());
    ASSERT_EQ(ui.messages.size(), 1) << ui.messages.join(" | ").toStdString();
    EXPECT_EQ(ui.messages[0], "The score could not be stored: the disk that holds class.TLR is full. Make room on it and "
                              "type it again.");
    EXPECT_EQ(shown(1, kQ1), "1");
    EXPECT_EQ(shown(2, kQ1), "2");
    EXPECT_EQ(note(2, kQ1), "Not stored: the disk is full");
    expectStoredAveragesFollowTheScores("keys refused on a full disk");

    ASSERT_TRUE(QFile::remove(path("disk/filler")));
    user::keys("5");
    ASSERT_TRUE(user::waitUntilIdle());
    EXPECT_DOUBLE_EQ(storedScore(students[1], q1).toDouble(), 5);
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(scalar(ctx->state.CurrentDB, "PRAGMA integrity_check").toString(), "ok");
    expectSheetMatchesTheFile("after the disk had room again");
}

// The file is moved, deleted or replaced under the open window: the teacher is told once, and
// can save everything the program still holds to a new file and go on there.
TEST_F(StorageFailureTest, AFileGoneWhileOpenCanBeSavedToANewOne) {
    struct Case {
        const char* what;
        std::function<bool(const QString&)> takeAway;
    };
    const Case cases[] = {
        {"moved", [&](const QString& f) { return QFile::rename(f, path("elsewhere/class.TLR")); }},
        {"deleted", [](const QString& f) { return QFile::remove(f); }},
        {"replaced", [&](const QString& f) {
             createDataFile(path("other.TLR"));
             return QFile::remove(f) && QFile::rename(path("other.TLR"), f);
         }},
    };
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("elsewhere"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        QFile::remove(path("rescued.TLR"));
        QFile::remove(path("elsewhere/class.TLR"));
        ASSERT_TRUE(openFromTheMenu());
        clickCell(1, kQ1);
        user::keys("3");  // stored before the file goes
        ASSERT_TRUE(user::waitUntilIdle());
        const QString stored = allScores();
        ASSERT_TRUE(c.takeAway(path("class.TLR")));

        ui.answerMsgBox(Ui::Answer::Yes);
        ui.answerSaveFile(path("rescued.TLR"));
        user::keys("7");
        ASSERT_TRUE(user::waitUntilIdle());
        ASSERT_EQ(ui.messages.size(), 1) << ui.messages.join(" | ").toStdString();
        EXPECT_TRUE(ui.messages[0].startsWith(
            "The score could not be stored: class.TLR was moved or deleted while it was open, so nothing more can be "
            "stored in it."))
            << ui.messages[0].toStdString();
        EXPECT_TRUE(ui.allAnswersUsed());

        // The sheet goes on in the new file, which holds everything stored before, the teacher's alone.
        ASSERT_EQ(ctx->state.FileName, path("rescued.TLR"));
        ASSERT_TRUE(ctx->forms.find<GradeForm>() && sheet().isVisible());
        EXPECT_EQ(allScores(), stored);
        EXPECT_EQ(fileMode(path("rescued.TLR")), 0600);
        clickCell(1, kQ1);
        user::keys("8");
        ASSERT_TRUE(user::waitUntilIdle());
        EXPECT_DOUBLE_EQ(scalarFile(path("rescued.TLR"),
                                    QString("SELECT Score FROM Scores WHERE StudentID = %1 AND AssignmentID = %2")
                                        .arg(students[0])
                                        .arg(q1))
                             .toDouble(),
                         8);
        EXPECT_EQ(ui.messages.size(), 1);
        ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Close "}));
        user::waitUntilIdle();
        // The next case starts from the class as it now stands.
        QFile::remove(path("class.TLR"));
        ASSERT_TRUE(QFile::rename(path("rescued.TLR"), path("class.TLR")));
    }
}

// A grade book deleted while open, with nothing typed since: closing it, or the program, lets go
// of the last of it, so the teacher is offered to keep it first.
TEST_F(StorageFailureTest, AGradeBookDeletedWhileOpenCanBeKeptWhenItIsClosed) {
    for (const char* how : {"File > Close", "File > Exit"}) {
        SCOPED_TRACE(how);
        ui.messages.clear();
        QFile::remove(path("kept.TLR"));
        ASSERT_TRUE(openFromTheMenu());
        clickCell(1, kQ1);
        user::keys("3");
        ASSERT_TRUE(user::waitUntilIdle());
        const QString stored = allScores();
        ASSERT_TRUE(QFile::copy(path("class.TLR"), path("class-before.TLR")));
        ASSERT_TRUE(QFile::remove(path("class.TLR")));

        ui.answerMsgBox(Ui::Answer::Yes);
        ui.answerSaveFile(path("kept.TLR"));
        if (QString(how) == "File > Close")
            ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Close "}));
        else
            mdi->ExitMenu->trigger();
        user::waitUntilIdle();
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].startsWith("class.TLR was moved or deleted while it was open.")) << ui.messages[0].toStdString();
        EXPECT_TRUE(ui.allAnswersUsed());
        EXPECT_EQ(scalarFile(path("kept.TLR"), "SELECT group_concat(StudentID || ':' || AssignmentID || '=' || Score, ' ') FROM "
                                               "(SELECT * FROM Scores ORDER BY StudentID, AssignmentID)")
                      .toString(),
                  stored);
        EXPECT_FALSE(ctx->forms.find<GradeForm>());
        ASSERT_TRUE(QFile::rename(path("class-before.TLR"), path("class.TLR")));
    }
}

}  // namespace
