/*
 * Checks the grade sheet's marks through real keys, clicks and menus, as a teacher uses them:
 * excused and late, zeros for missing scores, the assignment figures panel and the statistics
 * window. Each effect is checked on screen, in what a screen reader is given and in the file,
 * which is read back with SQL. Each test opens the class sheet with openFromTheMenu and moves
 * between cells with clickCell or enterCell. It waits for user::waitUntilIdle before reading
 * stored rows or averages, because these are read only after the events have been processed.
 */
#include "ByHandFixture.h"

#include "classes/SelClassForm.h"
#include "gradesheet/GradeForm.h"
#include "platform/ui/Labels.h"
#include "platform/ui/ListBox.h"
#include "reportengine/PageStore.h"
#include "statistics/ClassStatistics.h"
#include "statistics/StatisticsForm.h"

#include <QChartView>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTimer>

namespace {

class MarksByHandTest : public GradeSheetByHandTest {
protected:
    // Enters a cell from another one, as a teacher comes to it.
    void enterCell(int row, int col) {
        // Row 0 holds the headings, so row 1 is entered from row 2 and every other row from row 1.
        // The first click makes the second one a real arrival in the cell.
        clickCell(row == 1 ? 2 : 1, col);
        clickCell(row, col);
    }
    // Packs a Scores row into "score/late/drop", with 'none' for a NULL score. "10.0/0/1" is 10
    // points, not late, excused; "none/1/1" is an excused, late row with no points.
    QString flags(int student, int assignment) {
        return fileValue(QString("SELECT coalesce(Score, 'none') || '/' || \"Late\" || '/' || \"Drop\" FROM Scores WHERE "
                                 "StudentID = %1 AND AssignmentID = %2")
                             .arg(student)
                             .arg(assignment))
            .toString();
    }
    QString shown(int row, int col) { return cell(row, col).data(Qt::DisplayRole).toString(); }
    QString spoken(int row, int col) { return cell(row, col).data(Qt::AccessibleTextRole).toString(); }
    // Column 1 of the grid is the average as the sheet shows it.
    QString average(int row) { return sheet().GradeGrid->TextMatrix(row, 1); }
    // Every stored average of the class, in the order of the roster.
    QString averagesText() {
        // The averages are joined by spaces in StudentID order, with NULL written as 'none'.
        // Comparing two snapshots therefore catches any average that changed or was cleared.
        return fileValue("SELECT group_concat(coalesce(Average, 'none'), ' ') FROM (SELECT Average FROM StudentClass ORDER "
                         "BY StudentID)")
            .toString();
    }
    // The stored average is a fraction, so 12 of 30 reads 0.4. A NULL reads as 0.
    double storedAverage(int student) {
        return fileValue(QString("SELECT Average FROM StudentClass WHERE StudentID = %1").arg(student)).toDouble();
    }
};

// Student 2 types 10 on Q1 (10 of 10) beside 4 of 20 on Q2: 14/30. Excused, Q1 leaves the
// average: 4/20. Each way of marking is a real key or click, and each takes the mark off again.
TEST_F(MarksByHandTest, ExcusedFromTheShortcutTheCellMenuAndTheMenuBar) {
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    clickCell(2, kQ1);
    user::keys("1 0");
    user::waitUntilIdle();
    // The sheet's Q1 is i+1 of 10, Q2 is 2(i+1) of 20 and Q3 is 5(i+1) of 50 for odd names, with i
    // counted from 0. Name2 with 10 on Q1 has 10 + 4 = 14 of 30. The expected text goes through
    // FormatPercent so that it is rounded the same way.
    ASSERT_EQ(average(2), runtime::FormatPercent(float(14.0 / 30)));
    // Each way pairs a label for SCOPED_TRACE with an action that switches the mark.
    const struct {
        const char* how;
        std::function<void()> mark;
    } ways[] = {
        {"Ctrl+E", [] { user::keys("ctrl+e"); }},
        {"the Menu key", [&] {
             inTheCellMenu("Return");  // the first item: Excused
             user::keys("Menu");
         }},
        {"Shift+F10", [&] {
             inTheCellMenu("Return");
             user::keys("shift+F10");
         }},
        {"a right click", [&] {
             inTheCellMenu("Down Return");  // the mouse chose no item: the first, from the keyboard
             // The right click is sent to the top-level window at the cell's centre mapped into
             // window coordinates, so it arrives as a real button event.
             QWindow* window = f->window()->windowHandle();
             const QPoint at = table()->viewport()->mapTo(f->window(), table()->visualRect(cell(2, kQ1)).center());
             QTest::mouseClick(window, Qt::RightButton, {}, at);
         }},
        {"the menu bar", [&] { EXPECT_TRUE(user::chooseMenu(mdi->menuBar(), {"Assignments", "Excused (not counted)"})); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        enterCell(2, kQ1);
        way.mark();
        user::waitUntilIdle();
        // students is 0-based, so students[1] is Name2, on grid row 2. Excusing keeps the 10
        // points stored and only sets Drop.
        EXPECT_EQ(flags(students[1], q1), "10.0/0/1");
        EXPECT_EQ(shown(2, kQ1), "EX");
        EXPECT_EQ(cell(2, kQ1).data(Qt::ToolTipRole).toString(), "Excused (not counted), 10 points");
        EXPECT_EQ(spoken(2, kQ1), "Name2, Amy, Q1, Excused (not counted), 10 points");
        // With Q1 out, the average is Q2 alone: 4 of 20, 20 %.
        EXPECT_EQ(average(2), runtime::FormatPercent(float(4.0 / 20)));
        EXPECT_NEAR(storedAverage(students[1]), 4.0 / 20, 1e-6);
        // And off again, the same way.
        enterCell(2, kQ1);
        way.mark();
        user::waitUntilIdle();
        EXPECT_EQ(flags(students[1], q1), "10.0/0/0");
        EXPECT_EQ(shown(2, kQ1), "10");
        EXPECT_EQ(average(2), runtime::FormatPercent(float(14.0 / 30)));
    }
    // No way of marking may raise a message box.
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

TEST_F(MarksByHandTest, TypingInAnExcusedCellKeepsItExcusedAndDeletingKeepsTheMark) {
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    clickCell(4, kQ3);  // Name4 has no Q3
    // Name4 has no Q3 row, so marking makes a row with only the flags.
    user::keys("ctrl+e ctrl+l");
    user::waitUntilIdle();
    EXPECT_EQ(flags(students[3], q3), "none/1/1");
    EXPECT_EQ(shown(4, kQ3), "EX");
    EXPECT_TRUE(cell(4, kQ3).data(GridModel::CornerMarkRole).toBool()) << "late is marked in the corner";
    EXPECT_EQ(f->GradeText->accessibleName(), "Name4, Amy, Q3, excused, late");
    EXPECT_EQ(f->GradeText->placeholderText(), "EX");
    user::keys("4 9");
    user::waitUntilIdle();
    EXPECT_EQ(flags(students[3], q3), "49.0/1/1") << "the points are stored, the marks stay";
    EXPECT_EQ(f->GradeText->toolTip(), "Excused (not counted), 49 points, late") << "the editor says what the cell does";
    EXPECT_TRUE(f->GradeText->font().italic()) << "points that do not count";
    // The 49 points of 50 do not count. Name4's Q1 4 and Q2 8 give 12 of 30.
    EXPECT_NEAR(storedAverage(students[3]), 12.0 / 30, 1e-6) << "49 of 50 excused: Q1 and Q2 only";
    // Emptying the points must keep the row, because the row is what carries the marks.
    user::keys("BackSpace BackSpace");
    user::waitUntilIdle();
    EXPECT_EQ(flags(students[3], q3), "none/1/1") << "the row stays, without points";
    // The display and the spoken text are checked only after the editor is left.
    user::keys("Down");
    user::waitUntilIdle();
    EXPECT_EQ(shown(4, kQ3), "EX");
    EXPECT_EQ(spoken(4, kQ3), "Name4, Amy, Q3, Excused (not counted), late");
    // Late alone changes no average.
    clickCell(5, kQ2);
    user::keys("ctrl+l");
    user::waitUntilIdle();
    EXPECT_EQ(flags(students[4], q2), "10.0/1/0");
    EXPECT_EQ(shown(5, kQ2), "10");
    EXPECT_EQ(spoken(5, kQ2), "Name5, Amy, Q2, 10, late");
    EXPECT_FALSE(f->GradeText->font().italic());
    // Name5 keeps 5 + 10 + 25 = 40 of 80. Late adds no penalty.
    EXPECT_NEAR(storedAverage(students[4]), 0.5, 1e-6);
    // And the marks are read back when the file is opened again.
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Close "}));
    user::waitUntilIdle();
    ASSERT_TRUE(openFromTheMenu());
    // The sheet is built again from the file, so marks that lived only in memory would be lost
    // here.
    EXPECT_EQ(shown(4, kQ3), "EX");
    EXPECT_TRUE(cell(5, kQ2).data(GridModel::CornerMarkRole).toBool());
    EXPECT_FALSE(cell(5, kQ1).data(GridModel::CornerMarkRole).toBool());
}

TEST_F(MarksByHandTest, AWholeSelectionIsMarkedAtOnce) {
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    clickCell(2, kQ2);
    user::keys("shift+Down shift+Down");
    user::waitUntilIdle();
    // Starting at Name2, two Shift+Down steps cover rows 2 to 4, which makes three cells.
    EXPECT_EQ(f->GradeGrid->SelectedCells().size(), 3);
    EXPECT_TRUE(user::chooseMenu(mdi->menuBar(), {"Assignments", "Late"}));
    user::waitUntilIdle();
    // students[1..3] have Q2 = 2(i+1), which is 4, 6 and 8. Each gets Late, and Name5 just below
    // is left untouched.
    for (int i : {1, 2, 3}) EXPECT_EQ(flags(students[i], q2), QString("%1.0/1/0").arg(2 * (i + 1)));
    EXPECT_EQ(flags(students[4], q2), "10.0/0/0");
    // Marked all: the same command takes the mark off all of them.
    enterCell(2, kQ2);
    // Every selected cell is already late, so the command clears Late instead of setting it.
    user::keys("shift+Down shift+Down ctrl+l");
    user::waitUntilIdle();
    for (int i : {1, 2, 3}) EXPECT_EQ(flags(students[i], q2), QString("%1.0/0/0").arg(2 * (i + 1)));
}

TEST_F(MarksByHandTest, AStudentTakenOffTheRosterElsewhereCannotBeMarked) {
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    clickCell(3, kQ1);
    // Another window takes Name3 off the roster.
    rawSql(path("class.TLR"), QString("DELETE FROM StudentClass WHERE StudentID = %1").arg(students[2]));
    user::keys("ctrl+e");
    user::waitUntilIdle();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("The mark could not be stored: the student or the assignment is no longer"))
        << ui.messages[0].toStdString();
    // The failed store leaves Name3's Q1 of 3 with neither flag.
    EXPECT_EQ(flags(students[2], q1), "3.0/0/0");
    EXPECT_EQ(shown(3, kQ1), "3");
}

// Q3 is missing for the even students; Name2 is excused from it, so only Name4, 6 and 8 get zeros.
TEST_F(MarksByHandTest, GiveZeroToMissingScores) {
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    clickCell(2, kQ3);
    user::keys("ctrl+e");
    user::waitUntilIdle();
    // Choosing a cell in the Q3 column picks the assignment, and the Yes answer is queued before
    // the question is asked.
    clickCell(1, kQ3);
    ui.answerMsgBox(Ui::Answer::Yes);
    EXPECT_TRUE(user::chooseMenu(mdi->menuBar(), {"Assignments", "Give Zero to Missing Scores..."}));
    user::waitUntilIdle();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], "3 students are without a score for Q3:\n\nName4, Amy\nName6, Amy\nName8, Amy\n\nGive each of "
                              "them 0 points? Excused students are left alone.");
    for (int i : {3, 5, 7}) {
        EXPECT_EQ(flags(students[i], q3), "0.0/0/0");
        EXPECT_EQ(sheet().GradeGrid->TextMatrix(i + 1, kQ3), "0");
        // Q1 (i+1) plus Q2 2(i+1) plus a Q3 of zero gives 3(i+1) of 80. For Name4, where i is 3,
        // that is 12 of 80, 15 %.
        const double expected = 3.0 * (i + 1) / 80;
        EXPECT_NEAR(storedAverage(students[i]), expected, 1e-6);
        EXPECT_EQ(average(i + 1), runtime::FormatPercent(float(expected)));
    }
    // Name2 is excused and has no points, and the zero fill leaves that row as it was.
    EXPECT_EQ(flags(students[1], q3), "none/0/1");
    // Nothing missing any more: said so, nothing asked.
    EXPECT_TRUE(user::chooseMenu(mdi->menuBar(), {"Assignments", "Give Zero to Missing Scores..."}));
    user::waitUntilIdle();
    EXPECT_EQ(ui.messages.last(), "Every student on the roster has a score for Q3, or is excused.");
    // One student's score emptied: the question speaks of one.
    clickCell(1, kQ1);
    // BackSpace empties Name1's Q1, and Down leaves the cell so that the empty value is stored.
    user::keys("BackSpace Down");
    user::waitUntilIdle();
    ui.messages.clear();
    // No is answered, so Name1 keeps an empty Q1 and only the singular wording is checked.
    ui.answerMsgBox(Ui::Answer::No);
    EXPECT_TRUE(user::chooseMenu(mdi->menuBar(), {"Assignments", "Give Zero to Missing Scores..."}));
    user::waitUntilIdle();
    EXPECT_EQ(ui.messages, QStringList{"One student is without a score for Q1:\n\nName1, Amy\n\nGive them 0 points? Excused "
                                       "students are left alone."});
    EXPECT_TRUE(ui.allAnswersUsed());
}

// Q3 is missing for the even students, Name2 excused from it; Name1's Q1 is emptied too. The whole
// class gets its zeros in one step, listed first, and Ctrl+Z takes them all back.
TEST_F(MarksByHandTest, GiveZeroToAllMissingScoresOfTheClassInOneStep) {
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    clickCell(2, kQ3);
    user::keys("ctrl+e");
    // Q1's empty score and Q3's missing ones must both be listed, in roster order, in a single
    // question.
    clickCell(1, kQ1);
    user::keys("BackSpace Down");
    user::waitUntilIdle();
    // A snapshot taken before the zeros, so that one undo can be shown to restore every average.
    const QString before = averagesText();
    ui.answerMsgBox(Ui::Answer::Yes);
    EXPECT_TRUE(user::chooseMenu(mdi->menuBar(), {"Assignments", "Give Zero to All Missing Scores..."}));
    user::waitUntilIdle();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], "4 scores are missing in Biology:\n\nName1, Amy: Q1\nName4, Amy: Q3\nName6, Amy: Q3\nName8, Amy: "
                              "Q3\n\nGive each of them 0 points? Excused scores are left alone.");
    EXPECT_EQ(flags(students[0], q1), "0.0/0/0");
    EXPECT_EQ(sheet().GradeGrid->TextMatrix(1, kQ1), "0");
    for (int i : {3, 5, 7}) {
        EXPECT_EQ(flags(students[i], q3), "0.0/0/0");
        EXPECT_NEAR(storedAverage(students[i]), 3.0 * (i + 1) / 80, 1e-6);
        EXPECT_EQ(average(i + 1), runtime::FormatPercent(float(3.0 * (i + 1) / 80)));
    }
    EXPECT_EQ(flags(students[1], q3), "none/0/1");
    EXPECT_NE(averagesText(), before);
    // One step: one undo brings every cell and average back.
    user::keys("ctrl+z");
    user::waitUntilIdle();
    // None of the sheet's scores is zero, so any row with a 0 left would mean part of the step
    // survived the undo.
    EXPECT_EQ(fileValue(QString("SELECT count(*) FROM Scores WHERE Score = 0")).toInt(), 0);
    EXPECT_EQ(sheet().GradeGrid->TextMatrix(4, kQ3), "");
    EXPECT_EQ(averagesText(), before);
    // Nothing missing: said so, nothing asked.
    ui.answerMsgBox(Ui::Answer::Yes);
    // After the undo the zeros are given again, with Yes answered. The run that follows then has
    // nothing left to fill.
    EXPECT_TRUE(user::chooseMenu(mdi->menuBar(), {"Assignments", "Give Zero to All Missing Scores..."}));
    user::waitUntilIdle();
    ui.messages.clear();
    EXPECT_TRUE(user::chooseMenu(mdi->menuBar(), {"Assignments", "Give Zero to All Missing Scores..."}));
    user::waitUntilIdle();
    EXPECT_EQ(ui.messages, QStringList{"Every student on the roster has a score for every assignment, or is excused."});
}

TEST_F(MarksByHandTest, ThePanelSaysHowTheClassDidAsScoresAreTyped) {
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    clickCell(1, kQ1);
    // Q1 holds 1 to 8, so the mean and the median are both 4.5.
    EXPECT_EQ(f->AsnStatsLabel->text(), "Scored 8 of 8    Mean 4.5    Median 4.5    Lowest 1    Highest 8");
    user::keys("1 0");
    user::waitUntilIdle();
    // Name1's 1 becomes 10: the scores 2 to 8 plus 10 sum to 45, and 45 / 8 = 5.625. The median is
    // (5 + 6) / 2 = 5.5. The mean is written through QLocale because the panel uses the locale's
    // decimal sign.
    EXPECT_EQ(f->AsnStatsLabel->text(),
              "Scored 8 of 8    Mean " + QLocale().toString(5.63) + "    Median 5.5    Lowest 2    Highest 10");
    user::keys("ctrl+e");
    user::waitUntilIdle();
    // With Name1 excused, 2 to 8 remain: mean 35 / 7 = 5, median 5.
    EXPECT_EQ(f->AsnStatsLabel->text(), "Scored 7 of 8, 1 excused    Mean 5    Median 5    Lowest 2    Highest 8");
    clickCell(1, kQ3);
    // Q3 has 5, 15, 25 and 35 from the four odd names, so the mean and the median are both 20.
    EXPECT_EQ(f->AsnStatsLabel->text(), "Scored 4 of 8    Mean 20    Median 20    Lowest 5    Highest 35");
}

// A new teacher's file opened without a class, then given one: the panel that appears says how the
// class did at once.
TEST_F(MarksByHandTest, ThePanelShowsItsFiguresWhenAClassIsChosen) {
    // With no current class and a first start, the sheet opens on NoClassPanel instead of the
    // grid.
    ctx->state.CurrentClassID = 0;
    ctx->state.FirstStart = true;
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->NoClassPanel->isVisible());
    // The class chooser is answered with its first class before the button opens it.
    ui.onModal([](Form& dialog) {
        auto& d = dynamic_cast<SelClassForm&>(dialog);
        d.ClassList->setCurrentRow(0);
        d.OKCommand->click();
    });
    user::click(f->SelectClassCommand);
    ASSERT_TRUE(user::waitUntilIdle());
    ASSERT_TRUE(f->AsnInfoFrame->isVisible());
    // The panel shows the same figures as Q3 in the test before this one.
    EXPECT_EQ(f->AsnStatsLabel->text(), "Scored 4 of 8    Mean 20    Median 20    Lowest 5    Highest 35");
}

TEST_F(MarksByHandTest, TheStatisticsWindowShowsCopiesAndPrints) {
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    clickCell(2, kQ2);
    // Name2 is excused from Q2, so its statistics row has 7 scored and 1 excused.
    user::keys("ctrl+e");
    user::waitUntilIdle();
    bool seen = false;
    ui.onModal([&](Form& form) {
        auto& window = dynamic_cast<StatisticsForm&>(form);
        seen = true;
        EXPECT_EQ(window.windowTitle(), "Statistics - Biology");
        ASSERT_EQ(window.Table->rowCount(), 3);
        // The window opens on the assignment in the grid's current column: Q2, table row 1.
        EXPECT_EQ(window.Table->currentRow(), 1) << "the assignment of the grid's column";
        EXPECT_EQ(window.Table->item(1, 3)->text(), "7 of 8");
        EXPECT_EQ(window.Table->item(1, 4)->text(), "1");
        EXPECT_EQ(window.Table->item(1, 6)->text(), "10") << "the median of 2, 6, 8, …, 16";
        EXPECT_EQ(window.AssignmentChart->accessibleName(), "Percentages on Q2 (7 scores)");
        EXPECT_TRUE(window.AveragesChart->accessibleDescription().startsWith("0–9 %: 0; 10–19 %: 1;"))
            << window.AveragesChart->accessibleDescription().toStdString();
        // Up a row from the keyboard: Q1's histogram.
        user::keys("Up");
        EXPECT_EQ(window.AssignmentChart->accessibleName(), "Percentages on Q1 (8 scores)");
        user::click(window.CopyCommand);
        // The copy must equal the text of the rows the window shows,
        // stats::AsText(window.shown()).
        EXPECT_EQ(QGuiApplication::clipboard()->text(), stats::AsText(window.shown()));
        user::click(window.PrintCommand);
        // The print is captured in ui.reports, and page 0's texts are checked.
        ASSERT_EQ(ui.reports.size(), 1);
        const QStringList texts = ui.reports[0].page(0).texts();
        EXPECT_TRUE(texts.contains("Assignment Statistics - Biology"));
        EXPECT_TRUE(texts.contains("Median"));
        EXPECT_TRUE(texts.contains("7 of 8"));
        EXPECT_TRUE(texts.contains("Page 1 of 1"));
        EXPECT_TRUE(texts.contains("Percentages on Q1 (8 scores)")) << texts.join(" | ").toStdString();
        user::keys("Escape");
    });
    EXPECT_TRUE(user::chooseMenu(mdi->menuBar(), {"Assignments", "Statistics..."}));
    user::waitUntilIdle();
    // seen proves the handler ran; had the window not opened modally, none of its checks would
    // have run.
    EXPECT_TRUE(seen);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

}  // namespace
