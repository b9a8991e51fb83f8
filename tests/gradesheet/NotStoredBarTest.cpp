// A refusal that lasts is shown until it ends: while the file takes no changes (a full disk,
// another program's lock, a folder that takes no writes) a bar above the grid says why and how many
// typed values are not stored, the cells stay marked, one message box is given for the first; once
// a write succeeds again the bar goes, and the values typed meanwhile are offered to be stored.

#include "ByHandFixture.h"
#include "support/OtherProgram.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

class NotStoredBarTest : public GradeSheetByHandTest {
protected:
    QString note(int row, int col) const { return sheet().GradeGrid->CellNote(row, col); }
    bool refusalShown() const { return sheet().NotStoredBar->isVisible(); }
    bool offerShown() const { return sheet().StoreLaterBar->isVisible(); }
};

// How the file comes to refuse and to take changes again.
struct Refusal {
    const char* what;
    QString file;          // where the grade book is, in the test's folder
    QString cause;         // as the bar and the message say it
    QString note;          // on each cell not stored
    std::function<std::shared_ptr<void>(const QDir& folder)> begin;  // the refusal lasts while this lives
};

TEST_F(NotStoredBarTest, ThreeRefusedValuesAreShownKeptAndStoredOnceTheFileTakesChanges) {
    SmallDisk disk(path("disk"), 512);
    const QList<Refusal> refusals{
        {"another program's lock", "class.TLR", "another program is using class.TLR",
         "Not stored: another program is using the file", [](const QDir& folder) -> std::shared_ptr<void> {
             auto other = std::make_shared<OtherProgram>(folder.filePath("class.TLR"), OtherProgram::Holds::ExclusiveLock);
             EXPECT_TRUE(other->started());
             return other;
         }},
        {"a folder that takes no new file", "class.TLR", "the folder that holds class.TLR cannot be written in",
         "Not stored: the file's folder cannot be written in", [](const QDir& folder) -> std::shared_ptr<void> {
             // Where the file's journal would go stands a folder: nothing can be written beside it,
             // as in a folder the teacher may not write in.
             EXPECT_TRUE(folder.mkdir("class.TLR-journal"));
             return std::shared_ptr<void>(nullptr, [folder](void*) { QDir(folder).rmdir("class.TLR-journal"); });
         }},
        {"a full disk", "disk/class.TLR", "the disk that holds class.TLR is full", "Not stored: the disk is full",
         [](const QDir& folder) -> std::shared_ptr<void> {
             QFile filler(folder.filePath("disk/filler"));
             EXPECT_TRUE(filler.open(QIODevice::WriteOnly));
             const QByteArray block(4096, 'x');
             while (filler.write(block) == block.size() && filler.flush()) {
             }
             return std::shared_ptr<void>(nullptr, [folder](void*) { QFile::remove(folder.filePath("disk/filler")); });
         }},
    };
    // Each way starts from the same grade book: the values stored by the one before would make the
    // three values no change at all, with nothing to undo.
    ASSERT_TRUE(QFile::copy(path("class.TLR"), path("before.TLR")));
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        if (r.file.startsWith("disk/") && !disk.available()) continue;  // this machine cannot mount a disk
        QFile::remove(path(r.file));
        ASSERT_TRUE(QFile::copy(path("before.TLR"), path(r.file)));
        ui.messages.clear();
        ASSERT_TRUE(openFromTheMenu(path(r.file)));
        clickCell(1, kQ1);
        const QString before = allScores();
        {
            const auto refusing = r.begin(QDir(m_dir.path()));
            user::keys("7 Down 6 Down 5");
            ASSERT_TRUE(user::waitUntilIdle());
            ASSERT_EQ(ui.messages.size(), 1) << "one message, for the first: " << ui.messages.join(" | ").toStdString();
            EXPECT_TRUE(ui.messages[0].startsWith("The score could not be stored: " + r.cause)) << ui.messages[0].toStdString();
            EXPECT_TRUE(refusalShown());
            EXPECT_FALSE(offerShown());
            EXPECT_EQ(sheet().NotStoredLabel->text(),
                      "The file takes no changes: " + r.cause + ". 3 values typed are not stored, marked in the grid.");
            EXPECT_GT(sheet().GradeGrid->y(), sheet().NotStoredBar->geometry().bottom()) << "the bar is above the grid";
            for (int row : {1, 2, 3}) EXPECT_EQ(note(row, kQ1), r.note) << "row " << row;
        }
        EXPECT_EQ(allScores(), before);
        // The file takes changes again: the next key is stored, the refusal's bar goes and the
        // three values are offered.
        user::keys("Down 4");
        ASSERT_TRUE(user::waitUntilIdle());
        EXPECT_DOUBLE_EQ(storedScore(students[3], q1).toDouble(), 4);
        EXPECT_FALSE(refusalShown());
        ASSERT_TRUE(offerShown());
        EXPECT_EQ(sheet().StoreLaterLabel->text(),
                  "The file takes changes again. 3 values typed while it did not are not stored, marked in the grid.");
        EXPECT_EQ(note(1, kQ1), r.note) << "still marked";
        QTest::mouseClick(sheet().StoreThemCommand, Qt::LeftButton);
        ASSERT_TRUE(user::waitUntilIdle());
        EXPECT_FALSE(offerShown());
        EXPECT_DOUBLE_EQ(storedScore(students[0], q1).toDouble(), 7);
        EXPECT_DOUBLE_EQ(storedScore(students[1], q1).toDouble(), 6);
        EXPECT_DOUBLE_EQ(storedScore(students[2], q1).toDouble(), 5);
        for (int row : {1, 2, 3}) EXPECT_EQ(note(row, kQ1), "") << "row " << row;
        EXPECT_EQ(ui.messages.size(), 1);
        expectSheetMatchesTheFile(r.what);
        expectStoredAveragesFollowTheScores(r.what);
        // One step to undo, as the Edit menu says once its tenth-of-a-second refresh has run.
        EXPECT_TRUE(QTest::qWaitFor([&] { return sheet().UndoMenu->text() == "&Undo Store 3 Values"; }, 3000))
            << sheet().UndoMenu->text().toStdString();
        ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Close "}));
        user::waitUntilIdle();
    }
}

// Values not stored can be let go: the marks go with them, and nothing is stored.
TEST_F(NotStoredBarTest, ValuesNotStoredCanBeForgotten) {
    ASSERT_TRUE(openFromTheMenu());
    clickCell(1, kQ1);
    const QVariant before = storedScore(students[0], q1);
    {
        OtherProgram other(path("class.TLR"), OtherProgram::Holds::ExclusiveLock);
        ASSERT_TRUE(other.started());
        user::keys("7");
        ASSERT_TRUE(user::waitUntilIdle());
    }
    user::keys("Down 9");
    ASSERT_TRUE(user::waitUntilIdle());
    ASSERT_TRUE(offerShown());
    QTest::mouseClick(sheet().ForgetThemCommand, Qt::LeftButton);
    ASSERT_TRUE(user::waitUntilIdle());
    EXPECT_FALSE(offerShown());
    EXPECT_FALSE(refusalShown());
    EXPECT_EQ(note(1, kQ1), "");
    EXPECT_EQ(storedScore(students[0], q1), before);
    EXPECT_EQ(QApplication::focusWidget(), sheet().GradeText) << "the keyboard back in the cell";
    EXPECT_EQ(sheet().GradeGrid->Row(), 2);
}

}  // namespace
