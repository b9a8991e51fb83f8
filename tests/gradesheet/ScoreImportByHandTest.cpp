// Assignments > Import Scores from CSV as a teacher uses it: the menu, the file, the preview looked
// at, its choices changed with the keyboard, then Import or Escape. The scores and averages stored
// are those typing them would store; Cancel and a bad file leave the file byte for byte as it was.

#include "ByHandFixture.h"
#include "imports/ImportScoresForm.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>

namespace {

class ScoreImportByHandTest : public GradeSheetByHandTest {
protected:
    void SetUp() override {
        GradeSheetByHandTest::SetUp();
        // Name1 and Name2 have school IDs.
        rawSql(path("class.TLR"), QString("UPDATE Students SET ID = 'S1' WHERE StudentID = %1; "
                                          "UPDATE Students SET ID = 'S2' WHERE StudentID = %2")
                                      .arg(students[0])
                                      .arg(students[1]));
    }

    // Assignments > Import Scores from CSV, the file chosen; the preview is looked at, then
    // answered with the keys.
    void importScores(const QString& csv, const QString& keys, std::function<void(ImportScoresForm&)> look = {}) {
        ui.answerFile(path(csv));
        ui.onModal([=](Form& f) {
            if (look) look(dynamic_cast<ImportScoresForm&>(f));
            user::keys(keys);
        });
        ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Assignments", "Import Scores from CSV..."}));
        ASSERT_TRUE(user::waitUntilIdle());
    }

    QByteArray sha256() const {
        return QCryptographicHash::hash(fileBytes("class.TLR"), QCryptographicHash::Sha256).toHex();
    }
};

TEST_F(ScoreImportByHandTest, MatchedScoresAreStoredAsIfTyped) {
    // An online quiz's results: the points in "Total", after a column of times.
    writeFile("quiz.csv", "Name,Student ID,Time taken,Total\n"
                          "\"Name1, Amy\",S1,12 min,9\n"
                          "Amy Name3,,9 min,12\n"
                          "\"Someone, Else\",S77,10 min,7\n"
                          "\"Name2, Amy\",S1,8 min,5\n");
    ASSERT_TRUE(openFromTheMenu());
    clickCell(1, kQ3);  // the preview starts on the assignment the teacher is in
    importScores("quiz.csv", "Return", [](ImportScoresForm& preview) {
        EXPECT_EQ(preview.AssignmentCombo->currentText(), "Q3");
        EXPECT_EQ(preview.ColumnCombo->currentText(), "Total") << "the first column that holds numbers";
        // The teacher tries the other column with the keyboard: nothing there to store.
        preview.ColumnCombo->setFocus();
        user::keys("Up");
        EXPECT_EQ(preview.ColumnCombo->currentText(), "Time taken");
        EXPECT_TRUE(preview.SummaryLabel->text().startsWith("0 scores for Q3 from the column \"Time taken\"; not stored: 1 not "
                                                            "in the class, 1 conflict, 2 not a number;"))
            << preview.SummaryLabel->text().toStdString();
        EXPECT_FALSE(preview.ImportCommand->isEnabled());
        user::keys("Down");
        EXPECT_EQ(preview.ColumnCombo->currentText(), "Total");
        preview.AssignmentCombo->setFocus();
        user::keys("Up Up");
        EXPECT_EQ(preview.AssignmentCombo->currentText(), "Q1");
        EXPECT_EQ(preview.SummaryLabel->text(),
                  "2 scores for Q1 from the column \"Total\" (1 above the maximum); not stored: 1 not in the class, 1 "
                  "conflict, 0 not a number; 0 without a score.\nRead as a table separated by commas, in UTF-8.");
        const QTableWidget* t = preview.LineTable;
        ASSERT_EQ(t->rowCount(), 4);
        EXPECT_EQ(t->item(0, 5)->text(), "stored");
        EXPECT_EQ(t->item(1, 4)->text(), "Name3, Amy");
        EXPECT_EQ(t->item(1, 5)->text(), "stored: above the maximum of 10");
        EXPECT_EQ(t->item(2, 5)->text(), "not stored: no student of the class");
        EXPECT_EQ(t->item(3, 5)->text(), "not stored: the ID is Name1, Amy's, the name Name2, Amy's");
        preview.ImportCommand->setFocus();
    });
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    EXPECT_TRUE(ui.allAnswersUsed());
    EXPECT_DOUBLE_EQ(storedScore(students[0], q1).toDouble(), 9);
    EXPECT_DOUBLE_EQ(storedScore(students[2], q1).toDouble(), 12);
    EXPECT_DOUBLE_EQ(storedScore(students[1], q1).toDouble(), 2) << "a conflicting row is not stored";
    // The sheet shows them, marked where above the maximum, with every average as typing leaves it.
    expectSheetMatchesTheFile("after the import");
    EXPECT_EQ(sheet().GradeGrid->CellNote(3, kQ1), "Above the maximum of 10");
}

TEST_F(ScoreImportByHandTest, CancelAndBadFilesWriteNothing) {
    writeFile("quiz.csv", "Name,Total\n\"Name1, Amy\",9\n");
    writeFile("bad.csv", "Name,Total\n\"Name1, Amy,9\n");
    ASSERT_TRUE(openFromTheMenu());
    const QByteArray before = sha256();
    importScores("quiz.csv", "Escape");
    EXPECT_EQ(sha256(), before);
    EXPECT_TRUE(ui.messages.isEmpty());

    ui.answerFile(path("bad.csv"));
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Assignments", "Import Scores from CSV..."}));
    ASSERT_TRUE(user::waitUntilIdle());
    EXPECT_EQ(ui.messages, QStringList{"The scores of " + path("bad.csv") +
                                       " were not imported. Line 2 opens a quote that is never closed."});
    EXPECT_EQ(sha256(), before);
}

}  // namespace
