/*
 * Drives the grade sheet as a user would, through keystrokes, mouse clicks, menu choices and modal
 * dialogs, then checks undo and redo from the keyboard. Answers to questions and the actions
 * inside dialogs are queued through ui before the menu choice that opens them. Each case compares
 * the book's text, averages included, before the step, after it and after every undo and redo, and
 * checks averages with expectAveragesFollowTheScores. Further tests cover the history window's
 * restore, deleting a student, clearing the history and a spoilt History table.
 */
#include "gradesheet/ByHandFixture.h"

#include "classes/CategoriesForm.h"
#include "classes/NewAssignment.h"
#include "classes/SelectStudentForm.h"
#include "history/HistoryForm.h"
#include "platform/ui/ListBox.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTableWidget>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

class UndoByHandTest : public GradeSheetByHandTest {
public:
    // The steps of the cases below act through these.
    using GradeSheetByHandTest::clickBox;
    using GradeSheetByHandTest::clickCell;
    using GradeSheetByHandTest::sheet;
    using GradeSheetByHandTest::ui;
    using GradeSheetByHandTest::choose;
    using GradeSheetByHandTest::enterCell;
    using GradeSheetByHandTest::press;
    // The book as text with its averages, compared whole by every case.
    QString book() { return gradeBookText(ctx->state.CurrentDB, Averages::Left); }
    int historyRows() { return fileValue("SELECT count(*) FROM History").toInt(); }
};

// Each kind of step, made with the keyboard, the mouse and the menus, is undone whole with Ctrl+Z,
// done again with Ctrl+Shift+Z and with Ctrl+Y, and undone again: the file holds exactly what it
// held before or after, and every average follows.
TEST_F(UndoByHandTest, EachKindOfStepIsUndoneAndRedoneFromTheKeyboard) {
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    struct Case {
        const char* what;
        QString undoText;  // the Edit menu's item once the step is made
        std::function<void(UndoByHandTest&)> step;
    };
    const QList<Case> cases{
        {"a score typed over, keystroke by keystroke", u"Undo Score 9.5 for Name2, Amy \u2014 Q1"_s,
         [](UndoByHandTest& t) {
             t.enterCell(2, kQ1);
             user::type("9.5", 30);
             // Leaving the cell ends the step; the three keystrokes make one step, named with the
             // final 9.5.
             t.press("Down");
         }},
        {"a score typed and undone while still in the cell", u"Undo Score 17 for Name3, Amy \u2014 Q3"_s,
         [](UndoByHandTest& t) {
             // No key leaves the cell, yet the book already differs afterwards. The typed value is
             // in the file while the cell is still being edited, and Ctrl+Z takes it back whole.
             t.enterCell(3, kQ3);
             user::type("17", 30);
         }},
        {"a score deleted", u"Undo Clear Score for Name4, Amy \u2014 Q2"_s,
         [](UndoByHandTest& t) {
             t.enterCell(4, kQ2);
             t.press("Delete");
             t.press("Tab");
         }},
        {"a grade", "Undo Grade A for Name2, Amy",
         [](UndoByHandTest& t) {
             // Column 2 takes a letter grade; its Undo text names the student but no assignment.
             t.enterCell(2, 2);
             user::type("A");
             t.press("Down");
         }},
        {"maximum points in the panel", "Undo Change the maximum points of Q1",
         [](UndoByHandTest& t) {
             // The step is complete once the click moves the focus from the box to a cell.
             t.clickBox(t.sheet().MaxPointsBox);
             user::type("25");
             t.clickCell(2, kQ1);
         }},
        {"excused with the shortcut", "Undo Mark Excused",
         [](UndoByHandTest& t) {
             t.enterCell(5, kQ2);
             t.press("ctrl+e");
         }},
        {"an assignment deleted with its scores", "Undo Delete Assignment Q2",
         [](UndoByHandTest& t) {
             t.enterCell(1, kQ2);
             // The answer is queued before the menu choice because the question it answers is
             // asked modally inside that choice.
             t.ui.answerMsgBox(Ui::Answer::Yes);
             t.choose({"Assignments", "Delete Assigment"});
         }},
        {"an assignment added", "Undo Add Assignment",
         [](UndoByHandTest& t) {
             // The dialog's actions are queued the same way and run when the Add Assignment dialog
             // opens.
             t.ui.onModal([](Form& form) {
                 auto& d = dynamic_cast<NewAssignment&>(form);
                 user::activate(&d);
                 user::click(d.DescriptionBox);
                 user::type("Lab");
                 user::click(d.MaximumPointsBox);
                 user::type("30");
                 user::click(d.DateBox);
                 // The date is typed in the short form runtime::FormatShortDate produces.
                 user::type(runtime::FormatShortDate(QDate(2026, 9, 20)));
                 user::click(d.AddCommand);
             });
             t.choose({"Assignments", "Add Assignment"});
         }},
        {"a student taken off the roster", "Undo Change Class Roster",
         [](UndoByHandTest& t) {
             t.ui.answerMsgBox(Ui::Answer::Yes);  // "Are you sure you want to remove ..."
             t.ui.onModal([](Form& form) {
                 auto& d = dynamic_cast<SelectStudentForm&>(form);
                 for (int i = 0; i < d.StudentList->count(); ++i) {
                     if (d.StudentList->item(i)->text() != "Name3, Amy") continue;
                     QTest::mouseClick(d.StudentList->viewport(), Qt::LeftButton, {},
                                       d.StudentList->visualItemRect(d.StudentList->item(i)).center());
                 }
                 d.OKCommand->click();
             });
             t.choose({"Classes", "Change Class Roster"});
         }},
        {"a category made in its window", "Undo Add Category Quizzes",
         [](UndoByHandTest& t) {
             t.ui.onModal([](Form& form) {
                 auto& w = dynamic_cast<CategoriesForm&>(form);
                 user::activate(&w);
                 user::click(w.NameBox);
                 user::type("Quizzes");
                 user::click(w.WeightBox);
                 user::type("40");
                 user::click(w.AddCommand);
                 user::click(w.CloseCommand);
             });
             t.choose({"Classes", "Categories..."});
         }},
        {"the class deleted with everything in it", "Undo Delete Class Biology",
         [](UndoByHandTest& t) {
             t.ui.answerMsgBox(Ui::Answer::Yes);
             t.choose({"Classes", "Delete Class"});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterCell(1, kQ1);
        const QString before = book();
        c.step(*this);
        // Menus are refreshed by hand before their texts are read.
        f->UpdateMenus();
        const QString after = book();
        ASSERT_NE(after, before);
        // '&' marks mnemonics in menu texts and is removed before comparing.
        EXPECT_EQ(f->UndoMenu->text().remove('&'), c.undoText);
        // Every queued answer and dialog was used, so the step asked exactly what it was expected
        // to.
        EXPECT_TRUE(ui.allAnswersUsed());
        ui.messages.clear();  // the questions the step asked

        press("ctrl+z");
        EXPECT_EQ(book(), before);
        expectAveragesFollowTheScores("undone");
        // mid(5) drops "Undo ", so "Undo Mark Excused" is expected as "Redo Mark Excused".
        EXPECT_EQ(f->RedoMenu->text().remove('&'), "Redo " + c.undoText.mid(5));
        // Both redo shortcuts are tried, each followed by an undo back to before.
        press("ctrl+shift+z");
        EXPECT_EQ(book(), after);
        expectAveragesFollowTheScores("redone");
        press("ctrl+z");
        EXPECT_EQ(book(), before);
        press("ctrl+y");
        EXPECT_EQ(book(), after);
        press("ctrl+z");
        EXPECT_EQ(book(), before);
        // Even after the class's deletion is undone, the sheet's grid is shown.
        EXPECT_TRUE(sheet().GradeGrid->isVisible());
        // Undo and redo themselves must raise no message.
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
        ui.messages.clear();
    }
}

// Edit > History lists the cell's changes, newest first; Restore this value puts back what the
// chosen change replaced, as a change of its own that Undo takes back.
TEST_F(UndoByHandTest, TheHistoryWindowRestoresAnEarlierValue) {
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    // Name2's Q1 starts at 2; entering the cell again after each value makes 5 and then 7 separate
    // steps.
    enterCell(2, kQ1);
    user::type("5");
    enterCell(2, kQ1);
    user::type("7");
    enterCell(2, kQ1);
    EXPECT_EQ(storedScore(students[1], q1).toDouble(), 7.0);

    QStringList listed;
    // Queued before Edit > History opens the window, which opens on the current cell's score.
    ui.onModal([&](Form& form) {
        auto& w = dynamic_cast<HistoryForm&>(form);
        user::activate(&w);
        EXPECT_TRUE(w.ShowBox->currentText().startsWith("The score of Name2, Amy for Q1")) << w.ShowBox->currentText().toStdString();
        // Columns 2 and 3 hold each row's before and after.
        for (int r = 0; r < w.Table->rowCount(); ++r) listed << w.Table->item(r, 2)->text() + " > " + w.Table->item(r, 3)->text();
        // The second row is the change from 2 to 5: restoring it brings back 2.
        QTest::mouseClick(w.Table->viewport(), Qt::LeftButton, {}, w.Table->visualItemRect(w.Table->item(1, 1)).center());
        user::click(w.RestoreCommand);
        user::click(w.CloseCommand);
    });
    choose({"Edit", "History..."});
    // Newest first: 5 to 7, then 2 to 5.
    EXPECT_EQ(listed, (QStringList{"5 > 7", "2 > 5"}));
    EXPECT_EQ(storedScore(students[1], q1).toDouble(), 2.0);
    // The grid shows the restored value as well as the file.
    EXPECT_EQ(f->GradeGrid->TextMatrix(2, kQ1), "2");
    expectAveragesFollowTheScores("restored");

    // The restore is its own step, so one Undo returns to 7 rather than further back.
    press("ctrl+z");
    EXPECT_EQ(storedScore(students[1], q1).toDouble(), 7.0);
    expectAveragesFollowTheScores("restore undone");
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// Deleting a student takes the student's history with it and cannot be undone; clearing the history
// empties it and ends undo.
TEST_F(UndoByHandTest, DeletingAStudentAndClearingTheHistoryLeaveNothingBehind) {
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    // Name3's and Name4's Q1 are typed; clicking Name3's cell commits Name4's value and puts Name3
    // under the cursor for Delete Student.
    enterCell(3, kQ1);
    user::type("4");
    enterCell(4, kQ1);
    user::type("6");
    clickCell(3, kQ1);
    ui.answerMsgBox(Ui::Answer::Yes);
    choose({"Students", "Delete Student"});
    // students[2] is Name3 and students[3] Name4: only the deleted student's entries go, and no
    // entry text names Name3.
    EXPECT_EQ(fileValue(QString("SELECT count(*) FROM History WHERE StudentID = %1").arg(students[2])).toInt(), 0);
    EXPECT_EQ(fileValue(QString("SELECT count(*) FROM History WHERE StudentID = %1").arg(students[3])).toInt(), 1);
    EXPECT_EQ(fileValue("SELECT count(*) FROM History WHERE Old LIKE '%Name3%' OR New LIKE '%Name3%'").toInt(), 0);
    f->UpdateMenus();
    // Undo is off even though Name4's typed score was a step before the deletion.
    EXPECT_FALSE(f->UndoMenu->isEnabled());

    enterCell(2, kQ1);
    user::type("1");
    // Clicking away commits the 1 typed for Name2, so the history has a row to clear.
    clickCell(3, kQ1);
    ui.answerMsgBox(Ui::Answer::Yes);
    choose({"File", "Clear History..."});
    EXPECT_EQ(historyRows(), 0);
    f->UpdateMenus();
    EXPECT_FALSE(f->UndoMenu->isEnabled());
    // And the history goes on from there.
    enterCell(2, kQ1);
    user::type("2");
    clickCell(3, kQ1);
    EXPECT_EQ(historyRows(), 1);
}

// A file whose history table another tool spoilt opens with a note; undo works all the same, and
// Clear History gives it a history again.
TEST_F(UndoByHandTest, ADamagedHistoryTableLeavesTheGradeBookWorking) {
    // The spoilt table is put into the file before the grade sheet opens it.
    rawSql(path("class.TLR"), "CREATE TABLE History (Id INTEGER PRIMARY KEY, Note TEXT)");
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].contains("cannot be kept")) << ui.messages[0].toStdString();
    ui.messages.clear();
    enterCell(2, kQ1);
    user::type("9");
    // Undo still brings back Name2's 2, while the spoilt History table receives no row.
    press("ctrl+z");
    EXPECT_EQ(storedScore(students[1], q1).toDouble(), 2.0);
    EXPECT_EQ(fileValue("SELECT count(*) FROM main.History").toInt(), 0);
    ui.answerMsgBox(Ui::Answer::Yes);
    choose({"File", "Clear History..."});
    ui.messages.clear();  // its question
    // Clear History gives the recorder a working table again, and the next typed score is its one
    // row.
    EXPECT_TRUE(ctx->state.History.Problem().isEmpty());
    enterCell(2, kQ1);
    user::type("8");
    clickCell(3, kQ1);
    EXPECT_EQ(historyRows(), 1);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

}  // namespace
