// Classes > Grading Scale as a teacher uses it: a common scale chosen and a bound mistyped, told by
// its row and nothing stored; the scale stored, the grid's Letter column following each keystroke,
// a typed grade standing over it; undone; and a new class starting with the file's scale.

#include "ByHandFixture.h"
#include "classes/GradingScaleForm.h"
#include "classes/NewClassForm.h"
#include "classes/SelectStudentForm.h"
#include "data/GradingScale.h"
#include "platform/ui/GridModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

namespace {

// Types into a cell of the scale's table as a teacher does: a click, the text, Return.
void typeInto(QTableWidget* table, int row, int col, const QString& text) {
    user::click(table->viewport(), table->visualItemRect(table->item(row, col)).center());
    // A click on the cell already chosen opens its editor once it is no double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    if (!qobject_cast<QLineEdit*>(QApplication::focusWidget())) user::keys("F2");
    ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    user::keys("Ctrl+A");
    user::type(text);
    user::keys("Return");
}

class GradingScaleByHandTest : public GradeSheetByHandTest {
protected:
    // The scale from the US one with B+ from 87.5, typed in the locale's way after a mistyped bound;
    // OK stores it, and makes it the scale new classes start with.
    void makeScale(QStringList& problems) {
        const QString decimal = QLocale().decimalPoint();
        ui.onModal([&, decimal](Form& form) {
            auto& w = dynamic_cast<GradingScaleForm&>(form);
            user::activate(&w);
            w.StartList->setFocus();
            user::keys("Down");  // None to the US scale
            user::click(w.StartCommand);
            EXPECT_EQ(w.Table->item(1, 0)->text(), "A-");
            typeInto(w.Table, 2, 1, "8O");
            user::click(w.OKCommand);
            problems << ui.messages.value(0);
            ui.messages.clear();
            typeInto(w.Table, 2, 1, "87" + decimal + "5");
            user::click(w.DefaultBox, QPoint(8, w.DefaultBox->height() / 2));
            EXPECT_TRUE(w.DefaultBox->isChecked());
            user::click(w.OKCommand);
        });
    }
};

constexpr int kAverage = 1, kLetter = 2;  // the grid columns of the average and the letter

grading::Scale usWithBPlusAt875() {
    grading::Scale expected = grading::UsScale();
    expected[2].from = 8750;
    return expected;
}

// Students 1 to 8 have (i + 2i + 5i for the odd ones) over 30 or 80 points: 10 %, 13.33 %, ... 80 %.
TEST_F(GradingScaleByHandTest, TheClassesLettersFollowItsScale) {
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->GradeGrid->FixedCols(), 2) << "no scale, no Letter column";
    QStringList problems;
    makeScale(problems);
    choose({"Classes", "Grading Scale..."});
    EXPECT_EQ(problems, QStringList{"Row 3: \"8O\" is not a percentage."});
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    EXPECT_EQ(grading::OfClass(ctx->state.CurrentDB, bio), usWithBPlusAt875());
    EXPECT_EQ(grading::Default(ctx->state.CurrentDB), usWithBPlusAt875());

    // The Letter column, beside the average, for each student.
    GridControl* grid = f->GradeGrid;
    ASSERT_EQ(grid->FixedCols(), 3);
    EXPECT_EQ(grid->TextMatrix(0, kLetter), "Letter");
    EXPECT_EQ(grid->TextMatrix(0, 3), "Grade");
    EXPECT_EQ(grid->TextMatrix(8, kAverage), runtime::FormatPercent(0.8));
    EXPECT_EQ(grid->TextMatrix(8, kLetter), "B-");
    EXPECT_EQ(grid->TextMatrix(1, kLetter), "F");
    // A keystroke moves the letter: student 8 with 10 on Q1 has 26/30 = 86.67 %, a B.
    clickCell(8, kQ1 + 1);
    user::type("10");
    press("Up");
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid->TextMatrix(8, kLetter) == "B"; }, 2000))
        << grid->TextMatrix(8, kLetter).toStdString();
    // A grade typed stands over the letter, in bold, and says so.
    clickCell(8, 3);
    user::type("A");
    press("Up");
    const QModelIndex typed = cell(8, 3);
    EXPECT_TRUE(typed.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(typed.data(Qt::AccessibleTextRole).toString().endsWith("A, typed over the scale's B"))
        << typed.data(Qt::AccessibleTextRole).toString().toStdString();
    EXPECT_FALSE(cell(2, 3).data(Qt::FontRole).value<QFont>().bold()) << "only a typed grade is bold";

    // Undone step by step: the grade, the score, the scale; and the scale done again.
    for (int i = 0; i < 3; ++i) press("ctrl+z");
    EXPECT_TRUE(grading::OfClass(ctx->state.CurrentDB, bio).isEmpty());
    EXPECT_EQ(grid->FixedCols(), 2);
    press("ctrl+y");
    EXPECT_EQ(grid->FixedCols(), 3);

    // A new class starts with the scale new classes start with.
    ui.onModal([](Form& dialog) {
        auto& d = dynamic_cast<NewClassForm&>(dialog);
        d.NameBox->setText("Chemistry");
        d.AddCommand->click();
    });
    ui.onModal([](Form& roster) { dynamic_cast<SelectStudentForm&>(roster).CancelCommand->click(); });
    choose({"Classes", "Add Class"});
    const int chemistry = fileValue("SELECT ClassID FROM Classes WHERE ClassName = 'Chemistry'").toInt();
    EXPECT_EQ(grading::OfClass(ctx->state.CurrentDB, chemistry), usWithBPlusAt875());
    EXPECT_TRUE(ui.allAnswersUsed());
}

// A German teacher types 87,5; the sheet shows 80,00% and the letter it earns (the first test
// types 87.5 in en_US).
TEST_F(GradingScaleByHandTest, BoundsAreTypedInTheTeachersLocale) {
    QLocale::setDefault(QLocale("de_DE"));
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    QStringList problems;
    makeScale(problems);
    choose({"Classes", "Grading Scale..."});
    EXPECT_EQ(problems, QStringList{"Row 3: \"8O\" is not a percentage."});
    EXPECT_EQ(grading::OfClass(ctx->state.CurrentDB, bio), usWithBPlusAt875());
    EXPECT_EQ(f->GradeGrid->TextMatrix(8, kAverage), "80,00%");
    EXPECT_EQ(f->GradeGrid->TextMatrix(8, kLetter), "B-");
}

}  // namespace
