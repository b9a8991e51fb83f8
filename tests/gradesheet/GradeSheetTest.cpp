/*
 * Tests of the grade sheet over the Biology class that the fixture writes: each test opens the
 * form, drives it by clicks, keys, menu actions or direct timer calls, and then checks the grid
 * text, the panels, the menus and what the data file holds. The form's timers are called by hand
 * (select runs GradeTextTimer_Timer, and type runs CalculateTimer_Timer), so effects can be
 * checked without waiting on them. Message boxes land in ui.messages, and their answers are queued
 * beforehand with ui.answerMsgBox. Changes to the file go through ctx->state.CurrentDB, the
 * connection that SetUp opened.
 */
#include "GradeSheetFixture.h"
#include "classes/NewAssignment.h"
#include "data/Crypt.h"
#include "platform/ui/GridControl.h"
#include "shell/ChangePassword.h"
#include "shell/MDITallyroll.h"
#include "support/User.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QTableView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The raw bytes are kept so that the end of the test can prove that opening and filling the sheet
// wrote nothing to the file.
TEST_F(GradeSheetTest, FillShowsStudentsByNameAndAssignmentsByDate) {
    const QByteArray before = fileBytes("g.TLR");
    GradeForm& f = open();
    EXPECT_EQ(f.windowTitle(), "Grades");
    // One heading row plus three students, and three fixed columns (name, Average, Grade) plus
    // three assignments.
    ASSERT_EQ(f.GradeGrid->Rows(), 4);
    ASSERT_EQ(f.GradeGrid->Cols(), 6);
    // The assignments come out in date order (Q1 Sep 1, Q2 Sep 5, Q3 Sep 10), although SetUp
    // inserted Q2 first; the students come out by last name.
    EXPECT_EQ(row(f, 0), (QStringList{"", "Average", "Grade", "Q1", "Q2", "Q3"}));
    // The Average and Grade cells are blank because SetUp stored no averages and filling the sheet
    // computes none.
    EXPECT_EQ(row(f, 1), (QStringList{"Abel, Zed", "", "", "45", "90", ""}));
    EXPECT_EQ(row(f, 2), (QStringList{"Lee, Ann", "", "", "40", "", "10"}));
    EXPECT_EQ(row(f, 3), (QStringList{"Ray, Bob", "", "", "", "", ""}));
    // Index 0 stands for the heading row and holds 0; only the first four entries are compared.
    EXPECT_EQ(f.StudentIDs.mid(0, 4), (QVector<std::int32_t>{0, zed, ann, bob}));
    // The name, Average and Grade columns carry no assignment, so each holds 0.
    EXPECT_EQ(f.AssignmentIDs, (QVector<std::int32_t>{0, 0, 0, q1, q2, q3}));
    // 1400 twips is 93.3 px, which becomes 93 px and reads back as 93 × 15 = 1395; likewise 800
    // twips reads back as 53 × 15 = 795.
    EXPECT_GE(f.GradeGrid->ColWidth(0), 1395);  // at least 1400 twips, at 15 twips a pixel
    EXPECT_GE(f.GradeGrid->ColWidth(1), 795);  // at least 800 twips; wider for its heading
    EXPECT_EQ(f.GradeGrid->ColWidth(3), 795);
    EXPECT_EQ(f.GradeGrid->ColAlignment(3), GridControl::AlignCenter);
    // The panels: the class, and the last assignment column.
    EXPECT_EQ(f.ClassNameBox->text(), "Biology");
    EXPECT_EQ(f.TermBox->text(), "Fall");
    EXPECT_FALSE(f.UseWeightsBox->isChecked());
    // The assignment panel starts on the last assignment column, Q3, with its 10 points and its
    // Sep 10 date.
    EXPECT_EQ(f.DescriptionBox->text(), "Q3");
    EXPECT_EQ(f.MaxPointsBox->text(), "10");
    // The class does not use weights: the box takes none, and says so.
    EXPECT_EQ(f.WeightBox->text(), "");
    EXPECT_FALSE(f.WeightBox->isEnabled());
    EXPECT_EQ(f.WeightBox->placeholderText(), kWeightsNotUsed);
    EXPECT_EQ(f.DateBox->text(), "9/10/2026");
    // The cell editor stays hidden until a cell is selected.
    EXPECT_FALSE(f.GradeText->isVisible());
    EXPECT_TRUE(f.GradeGrid->isVisible());
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(fileBytes("g.TLR"), before) << "showing the class stores nothing";
    EXPECT_FALSE(ctx->state.NeedRefresh);
}

// The added names check the ordering: Çelik falls between Abel and Cole, and "lee, amy" comes
// before "Lee, Ann", so neither accents nor case decide the order by raw character value.
TEST_F(GradeSheetTest, NamesSortTheWayAPersonReadsThem) {
    auto& db = ctx->state.CurrentDB;
    for (auto [first, last] : {std::pair{"Ali", "Çelik"}, std::pair{"amy", "lee"}, std::pair{"Cy", "Cole"}})
        enrol(db, bio, addStudent(db, first, last));
    GradeForm& f = open();
    QStringList names;
    for (int r = 1; r < f.GradeGrid->Rows(); ++r) names << f.GradeGrid->TextMatrix(r, 0);
    EXPECT_EQ(names, (QStringList{"Abel, Zed", "Çelik, Ali", "Cole, Cy", "lee, amy", "Lee, Ann", "Ray, Bob"}));
}

TEST_F(GradeSheetTest, StoredAveragesAndGradesAreShownNotRecomputed) {
    auto& db = ctx->state.CurrentDB;
    db.Execute(QString("UPDATE StudentClass SET Average = 0.875, Grade = 'B+' WHERE StudentID = %1").arg(zed));
    db.Execute(QString("DELETE FROM StudentClass WHERE StudentID = %1").arg(bob));
    GradeForm& f = open();
    // A stored 0.875 is shown as a percentage with two decimals, and the stored grade is shown as
    // it is.
    EXPECT_EQ(row(f, 1).mid(1, 2), (QStringList{"87.50%", "B+"}));
    EXPECT_EQ(row(f, 2).mid(1, 2), (QStringList{"", ""}));
    // Bob's enrolment row was deleted, so only Zed and Ann remain below the heading row.
    EXPECT_EQ(f.GradeGrid->Rows(), 3) << "a student no longer enrolled is not listed";
}

TEST_F(GradeSheetTest, MenuBarIsTheGradeSheetsWhileItIsActive) {
    open();
    QStringList titles;
    for (QAction* a : mdi->menuBar()->actions()) titles << a->text().remove('&');
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "Format", "Reports", "Classes", "Students", "Assignments", "Help"}));
    GradeForm& f = *ctx->forms.find<GradeForm>();
    EXPECT_EQ(f.DeleteAssignmentMenu->text(), "Delete Assigment");
    EXPECT_EQ(f.CloseTRMenu->text(), "Close ");
}

// Column 4 is Q2 (100 points). Each key stores the score at once, while the average waits for
// CalculateTimer: 8 of 100 shows 8.00%, and then 85 of 100 shows 85.00% and is stored as 0.85.
TEST_F(GradeSheetTest, TypingStoresEveryKeystrokeAndRecomputesTheAverage) {
    GradeForm& f = open();
    select(f, 3, 4);  // Ray, Bob on Q2
    ASSERT_TRUE(f.GradeText->isVisible());
    EXPECT_EQ(f.EditRow, 3);
    EXPECT_EQ(f.EditCol, 4);
    EXPECT_EQ(f.DescriptionBox->text(), "Q2") << "the panel follows the selected column";
    QTest::keyClick(f.GradeText, '8');
    EXPECT_DOUBLE_EQ(score(bob, q2).toDouble(), 8);
    EXPECT_TRUE(f.CalculateTimer->isActive());
    f.CalculateTimer_Timer();
    EXPECT_EQ(f.GradeGrid->TextMatrix(3, 1), "8.00%");
    QTest::keyClick(f.GradeText, '5');
    EXPECT_DOUBLE_EQ(score(bob, q2).toDouble(), 85);
    f.CalculateTimer_Timer();
    EXPECT_EQ(f.GradeGrid->TextMatrix(3, 4), "85");
    EXPECT_EQ(f.GradeGrid->TextMatrix(3, 1), "85.00%");
    EXPECT_FLOAT_EQ(average(bob).toFloat(), 0.85f);
    // The new score row gets 0 for both Late and Drop, and the two values concatenate to "00".
    EXPECT_EQ(scalar(ctx->state.CurrentDB, QString("SELECT Late || \"Drop\" FROM Scores WHERE StudentID = %1").arg(bob)).toString(), "00");
}

TEST_F(GradeSheetTest, ClearingAScoreDeletesItAndLettersAreRefused) {
    GradeForm& f = open();
    select(f, 1, 3);  // Abel, Zed on Q1: 45
    EXPECT_EQ(f.GradeText->text(), "45");
    EXPECT_EQ(f.GradeText->selectedText(), "45");
    // A letter is refused with a message: the stored score and the grid keep 45, while the editor
    // still shows what was typed.
    type(f, "a");
    EXPECT_EQ(ui.messages, QStringList{"Please enter a number."});
    EXPECT_DOUBLE_EQ(score(zed, q1).toDouble(), 45);
    EXPECT_EQ(f.GradeGrid->TextMatrix(1, 3), "45");
    EXPECT_EQ(f.GradeText->text(), "a");

    // Text that is all spaces counts as clearing the cell, so the score row is deleted rather than
    // kept as 0.
    f.GradeText->setText("   ");
    f.CalculateTimer_Timer();
    EXPECT_TRUE(score(zed, q1).isNull());
    EXPECT_EQ(f.GradeGrid->TextMatrix(1, 3), "");
    EXPECT_EQ(f.GradeGrid->TextMatrix(1, 1), "90.00%") << "90 of 100 without Q1";
}

TEST_F(GradeSheetTest, TheEightyXSequenceInACell) {
    GradeForm& f = open();
    select(f, 3, 5);
    // The keys "8" and "0" are each stored as typed, giving 80; the "x" is refused and 80 stays.
    // 80 of Q3's 10 points gives 800.00%.
    type(f, "80x");
    EXPECT_EQ(ui.messages, QStringList{"Please enter a number."});
    EXPECT_DOUBLE_EQ(score(bob, q3).toDouble(), 80);
    EXPECT_EQ(f.GradeGrid->TextMatrix(3, 5), "80");
    EXPECT_EQ(f.GradeGrid->TextMatrix(3, 1), "800.00%") << "scores above the maximum are not limited";
}

TEST_F(GradeSheetTest, GradesAreFreeTextStoredAsTyped) {
    GradeForm& f = open();
    select(f, 2, 2);
    // The grade is stored exactly as typed, trailing space included, while the grid shows it
    // trimmed.
    type(f, "B ");
    EXPECT_EQ(scalar(ctx->state.CurrentDB, QString("SELECT Grade FROM StudentClass WHERE StudentID = %1").arg(ann)).toString(), "B ");
    EXPECT_EQ(f.GradeGrid->TextMatrix(2, 2), "B");
    EXPECT_EQ(f.GradeGrid->TextMatrix(2, 1), "") << "a grade recomputes no average";
    EXPECT_TRUE(f.DescriptionBox->text().isEmpty()) << "the grade column has no assignment";
}

TEST_F(GradeSheetTest, KeyboardMovesBetweenCellsLikeASpreadsheet) {
    GradeForm& f = open();
    select(f, 1, 3);
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int row, col;
    };
    // Each step gives the cell expected after that key. Return moves down like Down. Tab and Down
    // stop at the last column or row. Left and Right cross cells only when the caret sits at that
    // edge.
    const Step steps[] = {
        {Qt::Key_Return, Qt::NoModifier, 2, 3}, {Qt::Key_Down, Qt::NoModifier, 3, 3},
        {Qt::Key_Down, Qt::NoModifier, 3, 3},  // the last student: stays
        {Qt::Key_Up, Qt::NoModifier, 2, 3},     {Qt::Key_Tab, Qt::NoModifier, 2, 4},
        {Qt::Key_Tab, Qt::NoModifier, 2, 5},    {Qt::Key_Tab, Qt::NoModifier, 2, 5},
        {Qt::Key_Backtab, Qt::ShiftModifier, 2, 4}, {Qt::Key_Left, Qt::NoModifier, 2, 3},
        {Qt::Key_Right, Qt::NoModifier, 2, 4},  // an empty cell: the caret is at both edges
        {Qt::Key_Left, Qt::NoModifier, 2, 3},   {Qt::Key_Left, Qt::NoModifier, 2, 2},
        {Qt::Key_Left, Qt::NoModifier, 2, 2},   // the grade column is the first that can be edited
    };
    for (const Step& s : steps) {
        QTest::keyClick(f.GradeText, s.key, s.mods);
        EXPECT_EQ(f.EditRow, s.row) << s.key;
        EXPECT_EQ(f.EditCol, s.col) << s.key;
        // After every move the editor holds the text of the cell it moved to.
        EXPECT_EQ(f.GradeText->text(), f.GradeGrid->TextMatrix(s.row, s.col));
    }
    // Typing in a moved-to cell stores it there.
    QTest::keyClick(f.GradeText, Qt::Key_Right);
    QTest::keyClick(f.GradeText, Qt::Key_Down);
    EXPECT_EQ(f.EditRow, 3);
    EXPECT_EQ(f.EditCol, 3);
    type(f, "7");
    EXPECT_DOUBLE_EQ(score(bob, q1).toDouble(), 7);
    // Editing inside the number (F2), the arrows move the caret; otherwise they move between cells.
    type(f, "5");
    QTest::keyClick(f.GradeText, Qt::Key_F2);
    QTest::keyClick(f.GradeText, Qt::Key_Left);
    EXPECT_EQ(f.EditCol, 3);
    EXPECT_EQ(f.GradeText->cursorPosition(), 1);
    QTest::keyClick(f.GradeText, Qt::Key_Escape);  // back to what the cell held: 7
    // Escape also ends the F2 mode, so Left moves to the grade column again.
    QTest::keyClick(f.GradeText, Qt::Key_Left);
    EXPECT_EQ(f.EditCol, 2);
    EXPECT_TRUE(ui.messages.isEmpty());
}

// A class with no students still gets one blank row whose student ID is 0, and the editor can open
// on it.
TEST_F(GradeSheetTest, ClassWithoutStudentsHasOneEmptyRowThatStoresNothing) {
    const int empty = addClass(ctx->state.CurrentDB, "Empty");
    addAssignment(ctx->state.CurrentDB, empty, "Only", 10, QDate(2026, 1, 1));
    ctx->state.CurrentClassID = empty;
    GradeForm& f = open();
    ASSERT_EQ(f.GradeGrid->Rows(), 2);
    EXPECT_EQ(f.StudentIDs.value(1), 0);
    select(f, 1, 3);
    EXPECT_TRUE(f.GradeText->isVisible());
    type(f, "9");
    // The four scores are the ones SetUp wrote (two for Zed, two for Ann); typing on the blank row
    // added none.
    EXPECT_EQ(scalar(ctx->state.CurrentDB, "SELECT COUNT(*) FROM Scores").toInt(), 4);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(GradeSheetTest, ClassWithoutAssignmentsHasThreeColumns) {
    const int empty = addClass(ctx->state.CurrentDB, "No work yet");
    // Ann is enrolled with a stored average and grade, yet both are shown blank when the class has
    // no assignments.
    enrol(ctx->state.CurrentDB, empty, ann, 0.5, "A");
    ctx->state.CurrentClassID = empty;
    GradeForm& f = open();
    ASSERT_EQ(f.GradeGrid->Cols(), 3);
    EXPECT_EQ(row(f, 1), (QStringList{"Lee, Ann", "", ""})) << "averages and grades need assignments too";
    EXPECT_TRUE(f.DescriptionBox->text().isEmpty());
}

TEST_F(GradeSheetTest, NoCurrentClassHidesTheGridAndPanels) {
    // No class in the file has this ID; SetUp adds only Biology.
    ctx->state.CurrentClassID = 9999;
    GradeForm& f = open();
    EXPECT_FALSE(f.GradeGrid->isVisible());
    EXPECT_FALSE(f.ClassInfoFrame->isVisible());
    EXPECT_FALSE(f.AsnInfoFrame->isVisible());
    // With the panels hidden, their menu items offer to show them again.
    EXPECT_EQ(f.HideClassInfoMenu->text(), "Show Class Information");
    EXPECT_EQ(f.HideAsnInfoMenu->text(), "Show Assignment Information");
    for (QAction* a : {f.ChangeClsRstrMenu, f.AddAssignmentMenu, f.DeleteAssignmentMenu, f.HideClassInfoMenu,
                       f.HideAsnInfoMenu, f.ColWidthMenu})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
}

TEST_F(GradeSheetTest, DeleteAssignmentAsksAndRecomputes) {
    GradeForm& f = open();
    // Column 2 is the grade column, so deleting an assignment there does nothing and asks nothing.
    select(f, 1, 2);
    f.DeleteAssignmentMenu->trigger();
    EXPECT_TRUE(ui.messages.isEmpty()) << "the grade column is no assignment";

    select(f, 1, 3);  // Q1
    // The answer No leaves all three assignments in place.
    ui.answerMsgBox(Ui::Answer::No);
    f.DeleteAssignmentMenu->trigger();
    EXPECT_EQ(ui.messages, QStringList{"Are you sure you want to delete the assignment Q1"});
    EXPECT_EQ(scalar(ctx->state.CurrentDB, "SELECT COUNT(*) FROM Assignments").toInt(), 3);

    ui.answerMsgBox(Ui::Answer::Yes);
    // Yes deletes Q1 together with its scores, shifts Q2 and Q3 left, and recomputes the averages:
    // Zed 90 of 100 gives 90%, and Ann 10 of 10 gives 100%.
    f.DeleteAssignmentMenu->trigger();
    EXPECT_EQ(scalar(ctx->state.CurrentDB, "SELECT COUNT(*) FROM Assignments").toInt(), 2);
    EXPECT_EQ(scalar(ctx->state.CurrentDB, QString("SELECT COUNT(*) FROM Scores WHERE AssignmentID = %1").arg(q1)).toInt(), 0);
    EXPECT_EQ(row(f, 0).mid(3), (QStringList{"Q2", "Q3"}));
    EXPECT_EQ(f.GradeGrid->TextMatrix(1, 1), "90.00%");
    EXPECT_EQ(f.GradeGrid->TextMatrix(2, 1), "100.00%");
}

TEST_F(GradeSheetTest, DeleteStudentRemovesThemFromTheFile) {
    // Ann is also in Chemistry, so the checks show that the deletion removes her from the file
    // entirely, not only from this class.
    const int chem = addClass(ctx->state.CurrentDB, "Chemistry");
    enrol(ctx->state.CurrentDB, chem, ann);
    GradeForm& f = open();
    select(f, 2, 3);  // Lee, Ann
    ui.answerMsgBox(Ui::Answer::Yes);
    f.DeleteStudentMenu->trigger();
    EXPECT_EQ(ui.messages, QStringList{"Are you sure you want to delete the student Ann Lee"});
    EXPECT_EQ(f.GradeGrid->Rows(), 3);
    EXPECT_TRUE(scalar(ctx->state.CurrentDB, QString("SELECT COUNT(*) FROM StudentClass WHERE StudentID = %1").arg(ann)).toInt() == 0);
    EXPECT_EQ(scalar(ctx->state.CurrentDB, QString("SELECT COUNT(*) FROM Students WHERE StudentID = %1").arg(ann)).toInt(), 0);
}

TEST_F(GradeSheetTest, DeletingTheOnlyClassHidesEverything) {
    GradeForm& f = open();
    ui.answerMsgBox(Ui::Answer::No);
    // The answer No keeps the class and the grid.
    f.DeleteClassMenu->trigger();
    EXPECT_EQ(ui.messages, QStringList{"Are you sure you want to delete the class Biology"});
    EXPECT_TRUE(f.GradeGrid->isVisible());
    ui.answerMsgBox(Ui::Answer::Yes);
    // With its only class deleted, the file keeps no scores at all.
    f.DeleteClassMenu->trigger();
    EXPECT_EQ(scalar(ctx->state.CurrentDB, "SELECT COUNT(*) FROM Classes").toInt(), 0);
    EXPECT_EQ(scalar(ctx->state.CurrentDB, "SELECT COUNT(*) FROM Scores").toInt(), 0);
    EXPECT_FALSE(f.GradeGrid->isVisible());
    EXPECT_FALSE(f.ChangeClsRstrMenu->isEnabled());
    // UpdateMenus is called by hand before the other items are checked; ChangeClsRstrMenu is
    // already disabled before that call.
    f.UpdateMenus();
    EXPECT_FALSE(f.DeleteClassMenu->isEnabled());
    EXPECT_FALSE(f.SelectClassMenu->isEnabled());
    EXPECT_FALSE(f.AsnReportsMenu->isEnabled());
    EXPECT_TRUE(f.StudentInfoMenu->isEnabled()) << "the students are still in the file";
}

TEST_F(GradeSheetTest, DeletingAClassMovesToTheLastOne) {
    // Chemistry is added after Biology, so it becomes the current class once Biology is deleted.
    const int chem = addClass(ctx->state.CurrentDB, "Chemistry");
    GradeForm& f = open();
    ui.answerMsgBox(Ui::Answer::Yes);
    f.DeleteClassMenu->trigger();
    EXPECT_EQ(ctx->state.CurrentClassID, chem);
    EXPECT_EQ(f.ClassNameBox->text(), "Chemistry");
}

TEST_F(GradeSheetTest, MenusFollowWhatTheFileHolds) {
    ctx->state.CurrentDB.Execute("DELETE FROM Students");
    GradeForm& f = open();
    // HousekeepingTimer_Timer re-reads what the file holds and sets the menus from it; with no
    // students, only the student items go grey.
    f.HousekeepingTimer_Timer();
    for (QAction* a : {f.DeleteStudentMenu, f.StudentInfoMenu, f.StudentReportsMenu}) EXPECT_FALSE(a->isEnabled());
    for (QAction* a : {f.SelectClassMenu, f.DeleteClassMenu, f.ClassReportsMenu, f.AsnReportsMenu}) EXPECT_TRUE(a->isEnabled());
    addStudent(ctx->state.CurrentDB, "New", "Kid");
    f.HousekeepingTimer_Timer();
    EXPECT_TRUE(f.DeleteStudentMenu->isEnabled());
}

TEST_F(GradeSheetTest, ClassesWithManyAssignmentsShowThemAll) {
    auto& db = ctx->state.CurrentDB;
    // The 120 inserts are wrapped in one transaction.
    db.BeginTrans();
    for (int i = 0; i < 120; ++i) addAssignment(db, bio, QString("Extra %1").arg(i), 10, QDate(2027, 1, 1).addDays(i));
    db.CommitTrans();
    const int last = scalar(db, "SELECT MAX(AssignmentID) FROM Assignments").toInt();
    addScore(db, ann, last, 7);
    GradeForm& f = open();
    // There are 3 fixed columns plus 123 assignments; the extra dates fall in 2027, after Q3, so
    // the last extra one lands in column 125.
    ASSERT_EQ(f.GradeGrid->Cols(), 126);
    EXPECT_EQ(f.GradeGrid->TextMatrix(0, 125), "Extra 119");
    EXPECT_EQ(f.AssignmentIDs.value(125), last);
    EXPECT_EQ(f.GradeGrid->TextMatrix(2, 125), "7");
    select(f, 3, 125);
    type(f, "4");
    EXPECT_DOUBLE_EQ(score(bob, last).toDouble(), 4);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(GradeSheetTest, AScoreTheFileCannotHoldIsReportedOnceAndNotShownAsStored) {
    GradeForm& f = open();
    select(f, 1, 3);  // 45
    // setText goes through the same store path as typing.
    f.GradeText->setText("1e39");
    // The value is out of range for the file: one message is shown, the stored and shown score
    // keep 45, and the editor is put back to 45.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("The score could not be stored: ")) << ui.messages[0].toStdString();
    EXPECT_DOUBLE_EQ(score(zed, q1).toDouble(), 45);
    EXPECT_EQ(f.GradeGrid->TextMatrix(1, 3), "45");
    EXPECT_EQ(f.GradeText->text(), "45");
}

TEST_F(GradeSheetTest, CloseEndsTheFileAndTheGradeSheet) {
    GradeForm& f = open();
    // The .LDB file beside the data file exists while it is open and has to be gone after the
    // close.
    ASSERT_TRUE(QFile::exists(path("g.LDB")));
    f.CloseTRMenu->trigger();
    EXPECT_FALSE(ctx->forms.isLoaded<GradeForm>());
    EXPECT_FALSE(ctx->state.isFileOpen());
    EXPECT_FALSE(QFile::exists(path("g.LDB")));
    // FileName still names the file after it is closed.
    EXPECT_EQ(ctx->state.FileName, path("g.TLR"));
}

TEST_F(GradeSheetTest, ClosingTheWindowClosesItsFile) {
    GradeForm& f = open();
    // The form sits in an MDI frame, and closing that frame must close the file as File > Close
    // does.
    QWidget* frame = f.parentWidget();
    ASSERT_NE(frame, nullptr);
    frame->close();
    EXPECT_FALSE(ctx->forms.isLoaded<GradeForm>());
    EXPECT_FALSE(ctx->state.isFileOpen());
    EXPECT_FALSE(QFile::exists(path("g.LDB")));
    QStringList titles;
    for (QAction* a : mdi->menuBar()->actions()) titles << a->text().remove('&');
    EXPECT_EQ(titles, (QStringList{"File", "Help"}));
}

TEST_F(GradeSheetTest, ChangePasswordFromTheMenuWritesTheOpenFile) {
    open();
    user::activate(mdi);
    // The handler runs when the modal dialog opens: it types the new password, then Tab, then the
    // same password again, then Return.
    ui.onModal([](Form& form) {
        EXPECT_FALSE(dynamic_cast<ChangePassword&>(form).newFileMode());
        user::keys("n e w Tab n e w Return");
    });
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Change Password"}));
    user::waitUntilIdle();
    EXPECT_TRUE(ui.allAnswersUsed());
    EXPECT_EQ(ctx->state.FilePassword, "new");
    // The file itself holds the new password, scrambled, as another connection reads it.
    const QString stored = scalarFile(path("g.TLR"), "SELECT Password FROM Security").toString();
    EXPECT_NE(stored, "new");
    EXPECT_EQ(secret::Crypt(stored), "new");
    // The Security table still holds a single row, so the password was replaced rather than added.
    EXPECT_EQ(scalarFile(path("g.TLR"), "SELECT COUNT(*) FROM Security").toInt(), 1);
}

TEST_F(GradeSheetTest, EditorFollowsScrollingAndHidesWhenItsCellLeavesTheView) {
    auto& db = ctx->state.CurrentDB;
    db.BeginTrans();
    // Sixty more students make the grid taller than its view, so it can scroll.
    for (int i = 0; i < 60; ++i) enrol(db, bio, addStudent(db, QString("S%1").arg(i, 2, 10, QChar('0')), "Zz"));
    db.CommitTrans();
    GradeForm& f = open();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.GradeGrid->table()->verticalScrollBar()->value(), 0) << "a class opens at its first student";
    select(f, 1, 3);
    ASSERT_TRUE(f.GradeText->isVisible());
    const int top = f.GradeText->y();
    f.GradeGrid->table()->verticalScrollBar()->setValue(f.GradeGrid->table()->verticalScrollBar()->maximum());
    // The housekeeping pass notices that the selected cell has scrolled out of view and hides the
    // editor.
    f.HousekeepingTimer_Timer();
    EXPECT_FALSE(f.GradeText->isVisible());
    f.GradeGrid->table()->verticalScrollBar()->setValue(0);
    select(f, 2, 3);
    EXPECT_TRUE(f.GradeText->isVisible());
    // Row 2 lies below row 1, so the editor now sits lower than it did before.
    EXPECT_GT(f.GradeText->y(), top);
}

TEST_F(GradeSheetTest, ActivationRefreshesOnlyWhenAskedTo) {
    GradeForm& f = open();
    addStudent(ctx->state.CurrentDB, "Late", "Comer");
    enrol(ctx->state.CurrentDB, bio, scalar(ctx->state.CurrentDB, "SELECT MAX(StudentID) FROM Students").toInt());
    // NeedRefresh is false here, so activation keeps the grid as it was and the new student is not
    // shown yet.
    f.Activate();
    EXPECT_EQ(f.GradeGrid->Rows(), 4);
    ctx->state.NeedRefresh = true;
    // With NeedRefresh set, activation refills the grid, clears the flag and starts the
    // housekeeping timer.
    f.Activate();
    EXPECT_EQ(f.GradeGrid->Rows(), 5);
    EXPECT_FALSE(ctx->state.NeedRefresh);
    EXPECT_TRUE(f.HousekeepingTimer->isActive());
}

}  // namespace
