// After a dialog of the grade sheet's menus, the teacher is back in the grid: on the cell she
// left, ready to type, when the class shown is still hers; in the grid of the class she chose
// otherwise. Driven by the menus and keys, as a teacher with the keyboard alone does.

#include "ByHandFixture.h"

#include "classes/NewAssignment.h"
#include "classes/NewClassForm.h"
#include "classes/SelClassForm.h"
#include "classes/SelectStudentForm.h"
#include "platform/ui/ListBox.h"
#include "reports/ReportInfo.h"
#include "reports/ReportTypeForm.h"

#include <functional>

namespace {

struct Dialog {
    const char* name;
    QStringList menu;
    std::function<void(Form&)> answer;
};

class ReturnToGridTest : public GradeSheetByHandTest {
protected:
    // The report catalog's first report, viewed from Report Information, which is then closed.
    static std::function<void(Form&)> viewReport(ReturnToGridTest* t) {
        return [t](Form& f) {
            t->ui.onModal([](Form& info) {
                auto& w = dynamic_cast<ReportInfo&>(info);
                user::click(w.OKCommand);
                user::waitUntilIdle();
                user::click(w.CancelCommand);
            });
            user::click(dynamic_cast<ReportTypeForm&>(f).OKCommand);
        };
    }
};

TEST_F(ReturnToGridTest, BackOnTheCellLeftAfterEveryDialog) {
    const QList<Dialog> dialogs{
        {"Add Class, cancelled", {"Classes", "Add Class"},
         [](Form& f) { dynamic_cast<NewClassForm&>(f).CancelCommand->click(); }},
        {"Select Class, the same class", {"Classes", "Select Class"},
         [](Form& f) { dynamic_cast<SelClassForm&>(f).OKCommand->click(); }},
        {"Select Class, cancelled", {"Classes", "Select Class"},
         [](Form& f) { dynamic_cast<SelClassForm&>(f).CancelCommand->click(); }},
        {"Change Class Roster, nothing changed", {"Classes", "Change Class Roster"},
         [](Form& f) { dynamic_cast<SelectStudentForm&>(f).OKCommand->click(); }},
        {"Add Assignment, cancelled", {"Assignments", "Add Assignment"},
         [](Form& f) { dynamic_cast<NewAssignment&>(f).CancelCommand->click(); }},
        {"Report Type, cancelled", {"Reports", "Student Reports"},
         [](Form& f) { dynamic_cast<ReportTypeForm&>(f).CancelCommand->click(); }},
        {"Report Information, a report viewed, then both closed", {"Reports", "Student Reports"}, viewReport(this)},
        {"Report Information of a class report, viewed", {"Reports", "Class Reports"}, viewReport(this)},
        {"Report Information, cancelled", {"Reports", "Assignment Reports"},
         [this](Form& f) {
             ui.onModal([](Form& info) { dynamic_cast<ReportInfo&>(info).CancelCommand->click(); });
             user::click(dynamic_cast<ReportTypeForm&>(f).OKCommand);
         }},
    };
    GradeForm* shown = openFromTheMenu();
    ASSERT_TRUE(shown);
    GradeForm& f = *shown;
    int typed = 0;
    for (const Dialog& d : dialogs) {
        SCOPED_TRACE(d.name);
        clickCell(3, kQ2);
        user::keys("Down");  // the teacher moved on from where she clicked
        user::waitUntilIdle();
        ui.onModal(d.answer);
        ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), d.menu));
        user::waitUntilIdle();
        EXPECT_TRUE(ui.allAnswersUsed());
        EXPECT_EQ(f.GradeGrid->Row(), 4);
        EXPECT_EQ(f.GradeGrid->Col(), kQ2);
        EXPECT_EQ(QApplication::focusWidget(), f.GradeText);
        // The next key lands in that cell.
        const QString score = QString::number(++typed);
        user::type(score);
        user::waitUntilIdle();
        EXPECT_EQ(storedScore(students[3], q2).toString(), score);
    }
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    EXPECT_EQ(ui.reports.size(), 2) << "both reports were shown";
}

TEST_F(ReturnToGridTest, AnotherClassChosenLeavesTheKeyboardInItsGrid) {
    engine::Database db = engine::Workspace::Default().OpenDatabase(path("class.TLR"));
    const int chem = addClass(db, "Chemistry", "Fall", 0);
    addAssignment(db, chem, "Lab", 10, QDate(2026, 9, 2));
    for (int s : students) enrol(db, chem, s, QVariant(), QString());
    db.Close();
    GradeForm* shown = openFromTheMenu();
    ASSERT_TRUE(shown);
    GradeForm& f = *shown;
    clickCell(3, kQ2);
    ui.onModal([](Form& form) {
        auto& d = dynamic_cast<SelClassForm&>(form);
        user::click(d.ClassList);
        user::keys("End");
        d.OKCommand->click();
    });
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Classes", "Select Class"}));
    user::waitUntilIdle();
    ASSERT_EQ(f.ClassNameBox->text(), "Chemistry");
    // The keyboard is in the grid: the arrow keys move its current cell.
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && f.GradeGrid->isAncestorOf(focus)) << (focus ? focus->metaObject()->className() : "nothing");
    const int row = f.GradeGrid->Row();
    user::keys("Up");
    user::waitUntilIdle();
    EXPECT_EQ(f.GradeGrid->Row(), row - 1);
}

// F6 takes the keyboard from the grid to the boxes above it (Shift+F6: to the last of them), and
// F6 in a box brings it back to the cell left, the box's change stored on the way.
TEST_F(ReturnToGridTest, F6GoesToTheBoxesAboveTheGridAndBack) {
    GradeForm* shown = openFromTheMenu();
    ASSERT_TRUE(shown);
    GradeForm& f = *shown;
    clickCell(3, kQ2);
    user::keys("F6");
    EXPECT_EQ(QApplication::focusWidget(), f.ClassNameBox);
    user::keys("End");
    user::type(" II");
    user::keys("F6");
    user::waitUntilIdle();
    EXPECT_EQ(QApplication::focusWidget(), f.GradeText);
    EXPECT_EQ(f.GradeGrid->Row(), 3);
    EXPECT_EQ(f.GradeGrid->Col(), kQ2);
    EXPECT_EQ(fileValue(QString("SELECT ClassName FROM Classes WHERE ClassID = %1").arg(bio)).toString(), "Biology II");
    user::type("7");
    user::waitUntilIdle();
    EXPECT_EQ(storedScore(students[2], q2).toDouble(), 7.0) << "typing goes to the cell at once";
    user::keys("Shift+F6");
    EXPECT_EQ(QApplication::focusWidget(), f.DateBox);
    user::keys("F6");
    EXPECT_EQ(QApplication::focusWidget(), f.GradeText);
}

}  // namespace
