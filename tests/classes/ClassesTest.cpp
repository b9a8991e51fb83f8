/*
 * Drives the class, assignment and student dialogs through scripted answers and checks what they
 * leave behind. Each test queues handlers with ui.onModal before showing a form with showModal or
 * a menu trigger; the handlers fill boxes and press buttons, and the test then checks database
 * rows, fields of ctx->state, ui.messages and ui.helpTopics. Handlers are queued in the order the
 * dialogs are expected to appear. ClassesTest creates and opens a fresh c.TLR for each test, and
 * GradeSheetMenusTest adds a grade sheet inside the main window so its menus open the same
 * dialogs.
 */
#include "ClassesFixture.h"
#include "classes/NewAssignment.h"
#include "classes/NewClassForm.h"
#include "classes/SelClassForm.h"
#include "classes/SelectClassesForm.h"
#include "classes/SelectOneStudentForm.h"
#include "classes/SelectStudentForm.h"
#include "gradesheet/GradeForm.h"
#include "platform/ui/GridControl.h"
#include "shell/MDITallyroll.h"
#include "support/User.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// ---------------------------------------------------------------------------------------------
// Add a class

TEST_F(ClassesTest, AddClassStoresTrimmedValuesAndOpensTheNewRoster) {
    // The students exist before the dialog opens so the roster picker has entries; they are listed
    // last name first and sorted, so Jones comes before Smith.
    addStudent(db(), "Ann", "Smith");
    addStudent(db(), "Bob", "Jones");
    auto& dialog = ctx->forms.get<NewClassForm>();
    EXPECT_EQ(dialog.windowTitle(), "Add a Class");
    EXPECT_EQ(dialog.NameBox->maxLength(), 30);
    // The handler must be queued before showModal at the end, because the test only continues once
    // the dialog has closed.
    ui.onModal([](Form& f) {
        auto& d = dynamic_cast<NewClassForm&>(f);
        // Padded text checks trimming: "  Biology  " and " Fall " are stored as "Biology" and
        // "Fall".
        d.NameBox->setText("  Biology  ");
        d.TermBox->setText(" Fall ");
        d.UseWeights->setChecked(true);
        d.AddCommand->click();
    });
    // The roster picker opens after Add; cancelling it still leaves the class created and made
    // current.
    ui.onModal([](Form& f) {
        auto& roster = dynamic_cast<SelectStudentForm&>(f);
        EXPECT_EQ(entries(roster.StudentList), (QStringList{"Jones, Bob", "Smith, Ann"}));
        // Nobody is preselected, so Deselect All starts disabled while Select All is enabled.
        EXPECT_EQ(selection(roster.StudentList), (QList<bool>{false, false}));
        EXPECT_TRUE(roster.SelectAllCommand->isEnabled());
        EXPECT_FALSE(roster.DeselectAllCommand->isEnabled());
        roster.CancelCommand->click();
    });
    ctx->forms.showModal(dialog);
    // The file starts with no classes, so MAX(ClassID) is the key of the class just added.
    const int id = scalar(db(), "SELECT MAX(ClassID) FROM Classes").toInt();
    EXPECT_EQ(ctx->state.CurrentClassID, id);
    // Joining the columns with '|' checks name, term and the checked UseWeights box (stored as 1)
    // in one value.
    EXPECT_EQ(scalar(db(), "SELECT ClassName || '|' || Term || '|' || UseWeight FROM Classes").toString(), "Biology|Fall|1");
    EXPECT_TRUE(ui.allAnswersUsed());
    EXPECT_TRUE(ui.messages.isEmpty());
}

// The roster of a new class picked from another class's students: the list shows only them when
// asked, Select All takes only those shown, and two students of one name carry their IDs.
TEST_F(ClassesTest, TheRosterPickerShowsTheStudentsOfAChosenClass) {
    const int chem = addClass(db(), "Chemistry", "Fall");
    const int bio = addClass(db(), "Biology", "Spring");
    // Two students share a name; their IDs S-1 and S-2 are appended in parentheses so the teacher
    // can tell them apart.
    const int ann = addStudent(db(), "Ann", "Smith", "S-1");
    addStudent(db(), "Ann", "Smith", "S-2");
    const int bob = addStudent(db(), "Bob", "Jones");
    enrol(db(), chem, ann);
    enrol(db(), chem, bob);
    // Biology is current, so the picker edits Biology's roster and offers Chemistry as the other
    // class to filter by.
    ctx->state.CurrentClassID = bio;
    ui.onModal([&](Form& f) {
        auto& roster = dynamic_cast<SelectStudentForm&>(f);
        EXPECT_EQ(entries(roster.StudentList), (QStringList{"Jones, Bob", "Smith, Ann (S-1)", "Smith, Ann (S-2)"}));
        ASSERT_EQ(roster.ShowList->count(), 2) << "all students, or those of each other class";
        EXPECT_EQ(roster.ShowList->itemText(1), "Students of Chemistry (Fall)");
        user::click(roster.ShowList);
        // Down then Return picks entry 1 of the drop-down, the students of Chemistry.
        user::keys("Down Return");
        QStringList shown;
        // Filtering hides entries instead of removing them, so all three entries stay in the list
        // and only the visible ones are collected here.
        for (int p = 0; p < roster.StudentList->ListCount(); ++p)
            if (!roster.StudentList->item(p)->isHidden()) shown << roster.StudentList->List(p);
        EXPECT_EQ(shown, (QStringList{"Jones, Bob", "Smith, Ann (S-1)"}));
        roster.SelectAllCommand->click();
        // Select All takes only the shown entries: S-2 Ann is hidden and stays unselected, and
        // with every shown entry selected the button turns off.
        EXPECT_EQ(selection(roster.StudentList), (QList<bool>{true, true, false}));
        EXPECT_FALSE(roster.SelectAllCommand->isEnabled());
        roster.OKCommand->click();
    });
    ctx->forms.showModal(ctx->forms.get<SelectStudentForm>());
    // Ann was added before Bob, so ordering by StudentID puts her key first; the hidden S-2 Ann is
    // not on the roster.
    EXPECT_EQ(scalar(db(), QString("SELECT group_concat(StudentID) FROM (SELECT StudentID FROM StudentClass WHERE ClassID = %1 ORDER "
                                   "BY StudentID)")
                               .arg(bio))
                  .toString(),
              QString("%1,%2").arg(ann).arg(bob));
}

// Blank and whitespace-only names give the same message, so the name is trimmed before it is
// checked.
TEST_F(ClassesTest, AddClassRefusalsKeepTheDialogOpenAndWriteNothing) {
    struct Case {
        QString name, term;
        QString message;
    };
    const QList<Case> cases{
        {"", "Fall", "Please enter the class name"},
        {"   ", "Fall", "Please enter the class name"},
        // (A term longer than its field cannot be typed: the box takes no more.)
    };
    auto& dialog = ctx->forms.get<NewClassForm>();
    for (const Case& c : cases) {
        ui.messages.clear();
        // Each case closes the dialog with Cancel after the refused Add, so the same dialog object
        // can be shown again for the next case.
        modal<NewClassForm>(dialog, [&](NewClassForm& d) {
            d.NameBox->setText(c.name);
            d.TermBox->setText(c.term);
            d.AddCommand->click();
            EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
            d.CancelCommand->click();
        });
        EXPECT_EQ(ui.messages, QStringList{c.message});
        // After every refusal the Classes table is still empty.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Classes"), 0);
    }
    // Usable afterwards: a good name goes in.
    ui.onModal([](Form& f) {
        auto& d = dynamic_cast<NewClassForm&>(f);
        d.NameBox->setText("Chemistry");
        d.TermBox->setText("Spring");
        d.AddCommand->click();
    });
    ui.onModal([](Form& f) { dynamic_cast<SelectStudentForm&>(f).CancelCommand->click(); });
    // The dialog object reused after the refusals still adds a class normally.
    ctx->forms.showModal(dialog);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Classes WHERE ClassName = 'Chemistry' AND Term = 'Spring'"), 1);
}

TEST_F(ClassesTest, CancelledClassKeepsItsTextForNextTime) {
    // 77 is not a class in the file; it only shows whether Cancel touches CurrentClassID.
    ctx->state.CurrentClassID = 77;
    auto& dialog = ctx->forms.get<NewClassForm>();
    modal<NewClassForm>(dialog, [](NewClassForm& d) {
        d.NameBox->setText("Draft");
        d.CancelCommand->click();
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM Classes"), 0);
    EXPECT_EQ(ctx->state.CurrentClassID, 77);
    // The same form instance is reused, so the name typed before Cancel is still in the box.
    modal<NewClassForm>(dialog, [](NewClassForm& d) {
        EXPECT_EQ(d.NameBox->text(), "Draft");
        d.HelpCommand->click();
        d.CancelCommand->click();
    });
    // The help button records topic 2 in ui.helpTopics.
    EXPECT_EQ(ui.helpTopics, QList<int>{2});
}

// ---------------------------------------------------------------------------------------------
// Picking a class

TEST_F(ClassesTest, ClassListIsSortedAndCarriesTheKeys) {
    const int bio = addClass(db(), "Biology", "Fall");
    const int alg = addClass(db(), "Algebra", "Spring");
    ctx->state.CurrentClassID = alg;
    auto& dialog = ctx->forms.get<SelClassForm>();
    modal<SelClassForm>(dialog, [&](SelClassForm& d) {
        // Algebra is listed first although Biology was added first: entries are sorted by name and
        // show the name and term separated by a space.
        EXPECT_EQ(entries(d.ClassList), (QStringList{"Algebra Spring", "Biology Fall"}));
        // Each entry carries its ClassID as item data, so the pick does not depend on list
        // position.
        EXPECT_EQ(d.ClassList->ItemData(1), bio);
        click(d.ClassList, "Biology Fall");
        d.OKCommand->click();
    });
    EXPECT_EQ(ctx->state.CurrentClassID, bio);

    // Opening again: the current class is the picked one, so OK alone keeps it.
    modal<SelClassForm>(dialog, [&](SelClassForm& d) {
        // Reopening selects the current class, here entry 1, Biology.
        EXPECT_EQ(d.ClassList->ListIndex(), 1);
        EXPECT_TRUE(d.ClassList->Selected(1));
        d.OKCommand->click();
    });
    EXPECT_EQ(ctx->state.CurrentClassID, bio);

    // No OK is pressed: with twice set, the double-click itself picks Algebra and closes the
    // dialog.
    modal<SelClassForm>(dialog, [&](SelClassForm& d) { click(d.ClassList, "Algebra Spring", true); });
    EXPECT_EQ(ctx->state.CurrentClassID, alg) << "a double-click picks and closes";

    modal<SelClassForm>(dialog, [&](SelClassForm& d) {
        click(d.ClassList, "Biology Fall");
        // Cancel throws away the click, so CurrentClassID stays Algebra.
        d.CancelCommand->click();
    });
    EXPECT_EQ(ctx->state.CurrentClassID, alg);
}

TEST_F(ClassesTest, EmptyFileGivesAnEmptyClassList) {
    modal<SelClassForm>(ctx->forms.get<SelClassForm>(), [](SelClassForm& d) {
        EXPECT_EQ(d.ClassList->ListCount(), 0);
        d.OKCommand->click();
    });
    EXPECT_TRUE(ui.messages.isEmpty());
    // OK with an empty list leaves CurrentClassID at its starting value of 0 and shows no message.
    EXPECT_EQ(ctx->state.CurrentClassID, 0);
}

TEST_F(ClassesTest, AtMostSixClassesArePlotted) {
    auto& st = ctx->state;
    // The shared names are unsorted while the dialog shows them sorted, so each entry must map
    // back to its index in ClassNameList and ClassSelected.
    st.ClassNameList = {"G", "B", "F", "A", "E", "C", "D"};
    st.ClassSelected = {false, false, false, false, false, false, false};
    st.NumClasses = 7;
    auto& dialog = ctx->forms.get<SelectClassesForm>();
    EXPECT_EQ(dialog.Label1->text(), "Select up to 6 classes to plot:");
    modal<SelectClassesForm>(dialog, [&](SelectClassesForm& d) {
        EXPECT_EQ(entries(d.ClassList), (QStringList{"A", "B", "C", "D", "E", "F", "G"}));
        for (const QString name : {"A", "B", "C", "D", "E", "F"}) click(d.ClassList, name);
        EXPECT_TRUE(ui.messages.isEmpty());
        // The seventh click is refused with a message and undone; G is shown last, at index 6, so
        // Selected(6) stays false.
        click(d.ClassList, "G");
        EXPECT_EQ(ui.messages, QStringList{"Can't select more than 6 classes"});
        EXPECT_FALSE(d.ClassList->Selected(6));
        EXPECT_EQ(d.CountNumSelected(), 6);
        d.OKCommand->click();
    });
    // Entries carry their index into the shared lists: "G" is entry 0 there.
    EXPECT_EQ(st.ClassSelected, (QList<bool>{false, true, true, true, true, true, true}));

    // Reopening counts the six kept in ClassSelected; clicking A deselects it in the list, but
    // Cancel writes nothing back.
    modal<SelectClassesForm>(dialog, [&](SelectClassesForm& d) {
        EXPECT_EQ(d.CountNumSelected(), 6);
        click(d.ClassList, "A");
        d.CancelCommand->click();
    });
    EXPECT_EQ(st.ClassSelected, (QList<bool>{false, true, true, true, true, true, true}));

    // With NumClasses at 0 the list is empty even though ClassNameList still holds seven names,
    // and OK leaves ClassSelected unchanged.
    st.NumClasses = 0;
    modal<SelectClassesForm>(dialog, [&](SelectClassesForm& d) {
        EXPECT_EQ(d.ClassList->ListCount(), 0);
        d.OKCommand->click();
    });
    EXPECT_EQ(st.ClassSelected, (QList<bool>{false, true, true, true, true, true, true}));
}

// ---------------------------------------------------------------------------------------------
// New assignment

TEST_F(ClassesTest, NewAssignmentChecksInOrder) {
    ctx->state.CurrentClassID = addClass(db(), "Biology");
    struct Case {
        QString description, maximum, date, weight;
        QString message;
    };
    // Exactly one message per case: the first failing check, in the order description, maximum,
    // date, weight. For example "ten" with "never" reports only the maximum, and "never" with
    // weight "x" reports only the date. "1e39" has the form of a number yet is still refused.
    const QList<Case> cases{
        {"", "", "", "", "Please enter a description"},
        {"   ", "10", "9/1/2026", "", "Please enter a description"},
        {"Quiz", "ten", "never", "", "Please enter a valid number for the maximum number of points."},
        {"Quiz", "1e39", "9/1/2026", "", "Please enter a valid number for the maximum number of points."},
        {"Quiz", "10", "never", "x", "Please enter a valid date"},
        {"Quiz", "10", "9/1/2026", "x", "Please enter a valid number for the weight."},
    };
    auto& dialog = ctx->forms.get<NewAssignment>();
    for (const Case& c : cases) {
        ui.messages.clear();
        modal<NewAssignment>(dialog, [&](NewAssignment& d) {
            d.DescriptionBox->setText(c.description);
            d.MaximumPointsBox->setText(c.maximum);
            d.DateBox->setText(c.date);
            d.WeightBox->setText(c.weight);
            d.AddCommand->click();
            EXPECT_TRUE(d.isVisible());
            d.CancelCommand->click();
        });
        EXPECT_EQ(ui.messages, QStringList{c.message}) << c.description.toStdString();
    }
    // No refused case writes an assignment.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Assignments"), 0);
}

TEST_F(ClassesTest, NewAssignmentAddsOneRowWithWeightOne) {
    const int cls = addClass(db(), "Biology");
    ctx->state.CurrentClassID = cls;
    auto& dialog = ctx->forms.get<NewAssignment>();
    modal<NewAssignment>(dialog, [](NewAssignment& d) {
        // Padding is trimmed and "9/14/26" is stored as 2026-09-14; the blank weight becomes 1.0.
        // MaximumPoints reads back as 25.0, so it is stored as a real number.
        d.DescriptionBox->setText(" Lab 1 ");
        d.MaximumPointsBox->setText(" 25 ");
        d.DateBox->setText("9/14/26");
        d.WeightBox->setText("  ");
        d.AddCommand->click();
    });
    EXPECT_EQ(scalar(db(), "SELECT Description || '|' || MaximumPoints || '|' || Date || '|' || Weight || '|' || ClassID "
                           "FROM Assignments").toString(),
              QString("Lab 1|25.0|2026-09-14|1.0|%1").arg(cls));
    // The class has no students, so adding the assignment creates no score rows.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Scores"), 0);
    modal<NewAssignment>(dialog, [](NewAssignment& d) {
        // After a successful Add the boxes are cleared for the next assignment.
        for (QLineEdit* b : {d.DescriptionBox, d.MaximumPointsBox, d.DateBox, d.WeightBox}) EXPECT_TRUE(b->text().isEmpty());
        d.Command1->click();
        d.CancelCommand->click();
    });
    // Pressing Command1 records help topic 1.
    EXPECT_EQ(ui.helpTopics, QList<int>{1});
}

// ---------------------------------------------------------------------------------------------
// Picking one student

TEST_F(ClassesTest, StudentPickerReturnsTheClickedStudentOrMinusOne) {
    const int ann = addStudent(db(), "Ann", "Smith");
    const int bob = addStudent(db(), "Bob", "Jones");
    auto& dialog = ctx->forms.get<SelectOneStudentForm>();
    modal<SelectOneStudentForm>(dialog, [](SelectOneStudentForm& d) {
        EXPECT_EQ(entries(d.StudentList), (QStringList{"Jones, Bob", "Smith, Ann"}));
        click(d.StudentList, "Smith, Ann");
        d.OKCommand->click();
    });
    EXPECT_EQ(ctx->state.SelectedStudentID, ann);
    // OK without a click keeps the ID picked before.
    modal<SelectOneStudentForm>(dialog, [](SelectOneStudentForm& d) { d.OKCommand->click(); });
    EXPECT_EQ(ctx->state.SelectedStudentID, ann) << "OK without a click keeps the value";
    // The double-click picks Bob and closes the dialog without OK.
    modal<SelectOneStudentForm>(dialog, [](SelectOneStudentForm& d) { click(d.StudentList, "Jones, Bob", true); });
    EXPECT_EQ(ctx->state.SelectedStudentID, bob);
    modal<SelectOneStudentForm>(dialog, [](SelectOneStudentForm& d) {
        click(d.StudentList, "Smith, Ann");
        d.CancelCommand->click();
    });
    // Cancel sets -1 even after a click, so callers can tell that no student was chosen.
    EXPECT_EQ(ctx->state.SelectedStudentID, -1);
}

TEST_F(ClassesTest, StudentPickerOnAnEmptyFile) {
    modal<SelectOneStudentForm>(ctx->forms.get<SelectOneStudentForm>(), [](SelectOneStudentForm& d) {
        // With no students the list is empty and OK shows no message.
        EXPECT_EQ(d.StudentList->ListCount(), 0);
        d.OKCommand->click();
    });
    EXPECT_TRUE(ui.messages.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// From the grade sheet's menus

class GradeSheetMenusTest : public ClassesTest {
protected:
    // The main window is shown first and the grade form is made its child, so grid visibility and
    // the menu actions behave as they do in the program.
    GradeForm& sheet() {
        auto& mdi = ctx->forms.get<MDITallyroll>();
        mdi.show();
        auto& f = ctx->forms.get<GradeForm>();
        mdi.ShowChild(f);
        return f;
    }
};

TEST_F(GradeSheetMenusTest, AddAClassPutStudentsOnItAddAnAssignmentTypeAScore) {
    addStudent(db(), "Ann", "Smith");
    GradeForm& f = sheet();
    // With no current class the grid stays hidden until Add a Class makes one current.
    EXPECT_FALSE(f.GradeGrid->isVisible()) << "no class yet";
    ui.onModal([](Form& form) {
        auto& d = dynamic_cast<NewClassForm&>(form);
        d.NameBox->setText("Biology");
        d.AddCommand->click();
    });
    ui.onModal([](Form& form) {
        auto& d = dynamic_cast<SelectStudentForm&>(form);
        click(d.StudentList, "Smith, Ann");
        d.OKCommand->click();
    });
    f.AddClassMenu->trigger();
    ASSERT_TRUE(f.GradeGrid->isVisible());
    EXPECT_EQ(f.ClassNameBox->text(), "Biology");
    EXPECT_EQ(f.GradeGrid->TextMatrix(1, 0), "Smith, Ann");

    ui.onModal([](Form& form) {
        auto& d = dynamic_cast<NewAssignment&>(form);
        d.DescriptionBox->setText("Quiz 1");
        d.MaximumPointsBox->setText("20");
        d.DateBox->setText("2026-09-01");
        d.AddCommand->click();
    });
    f.AddAssignmentMenu->trigger();
    // Adding the assignment makes four columns; the new one is column 3, and row 1 holds Ann's
    // name in column 0.
    ASSERT_EQ(f.GradeGrid->Cols(), 4);
    EXPECT_EQ(f.GradeGrid->TextMatrix(0, 3), "Quiz 1");

    // Moving the current cell from column 2 to column 3 gives a real cell change before the score
    // is typed.
    f.GradeGrid->setCurrentCell(1, 2);
    f.GradeGrid->setCurrentCell(1, 3);
    // The timer handlers are called directly instead of waiting for them to fire.
    f.GradeTextTimer_Timer();
    QTest::keyClicks(f.GradeText, "15");
    f.CalculateTimer_Timer();
    // Ann's total in column 1 is 15 of the 20 points, which shows as 75.00%.
    EXPECT_EQ(f.GradeGrid->TextMatrix(1, 1), "75.00%");
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(GradeSheetMenusTest, SelectClassAndChangeRosterRefreshTheSheet) {
    const int bio = addClass(db(), "Biology", "Fall");
    const int chem = addClass(db(), "Chemistry", "Fall");
    enrol(db(), chem, addStudent(db(), "Ann", "Smith"));
    ctx->state.CurrentClassID = bio;
    GradeForm& f = sheet();
    ui.onModal([](Form& form) {
        auto& d = dynamic_cast<SelClassForm&>(form);
        click(d.ClassList, "Chemistry Fall");
        d.OKCommand->click();
    });
    // Choosing Chemistry reloads the grid with that class's roster.
    f.SelectClassMenu->trigger();
    EXPECT_EQ(ctx->state.CurrentClassID, chem);
    EXPECT_EQ(f.GradeGrid->TextMatrix(1, 0), "Smith, Ann");

    addStudent(db(), "Bob", "Jones");
    ui.onModal([](Form& form) {
        auto& d = dynamic_cast<SelectStudentForm&>(form);
        click(d.StudentList, "Jones, Bob");
        d.OKCommand->click();
    });
    // Ann, already enrolled, stays on the roster beside the clicked Bob, and the rows are sorted
    // by last name.
    f.ChangeClsRstrMenu->trigger();
    EXPECT_EQ(f.GradeGrid->TextMatrix(1, 0), "Jones, Bob");
    EXPECT_EQ(f.GradeGrid->TextMatrix(2, 0), "Smith, Ann");
}

TEST_F(GradeSheetMenusTest, DeleteStudentFromAnEmptyRowAsksWhichStudent) {
    const int empty = addClass(db(), "Empty");
    const int ann = addStudent(db(), "Ann", "Smith");
    ctx->state.CurrentClassID = empty;
    GradeForm& f = sheet();
    // The empty class gives no row to take a student from, so the picker is shown instead;
    // cancelling it deletes nothing and shows no message.
    ui.onModal([](Form& form) { dynamic_cast<SelectOneStudentForm&>(form).CancelCommand->click(); });
    f.DeleteStudentMenu->trigger();
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Students"), 1);

    ui.onModal([](Form& form) {
        auto& d = dynamic_cast<SelectOneStudentForm&>(form);
        click(d.StudentList, "Smith, Ann");
        d.OKCommand->click();
    });
    ui.answerMsgBox(Ui::Answer::Yes);
    f.DeleteStudentMenu->trigger();
    // The confirmation names the student first name first; answering Yes removes the Students row.
    EXPECT_EQ(ui.messages, QStringList{"Are you sure you want to delete the student Ann Smith"});
    EXPECT_EQ(count(QString("SELECT COUNT(*) FROM Students WHERE StudentID = %1").arg(ann)), 0);
}

}  // namespace
