// A grade typed before the student's average last changed is marked in the grid with the average
// it was typed at, and the report cards say so before they are shown.

#include "ByHandFixture.h"

#include "gradesheet/GradeForm.h"
#include "reports/ReportInfo.h"
#include "reports/ReportTypeForm.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int kGrade = 2;  // the grid column of the typed grade, in a class without a grading scale

class StaleGradeTest : public GradeSheetByHandTest {
protected:
    GridControl::CellMarking mark(int row) { return sheet().GradeGrid->CellMark(row, kGrade); }
    // What a screen reader says of the grade, after the student and the column.
    QString spoken(int row) { return cell(row, kGrade).data(Qt::AccessibleTextRole).toString().remove(QString("Name%1, Amy, Grade, ").arg(row)); }
    void typeInto(int row, int col, const QString& text) {
        clickCell(row, col);
        user::type(text);
        user::keys("Down");
        user::waitUntilIdle();
    }
    // Report cards asked for, the question about stale grades answered, the window then closed.
    void reportCards(Ui::Answer answer) {
        ui.answerMsgBox(answer);
        ui.onModal([](Form& f) {
            auto& catalog = dynamic_cast<ReportTypeForm&>(f);
            catalog.Opt[2]->click();  // with assignment scores
            catalog.OKCommand->click();
        });
        ui.onModal([](Form& f) {
            auto& info = dynamic_cast<ReportInfo&>(f);
            info.OKCommand->click();
            info.CancelCommand->click();
        });
        ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Reports", "Student Reports"}));
        user::waitUntilIdle();
    }
};

// Name2 has 2 of 10 and 4 of 20 and no Q3: 20.00 %. "C" is typed; then 50 of 50 on Q3 makes it
// 70.00 %. The grade is marked until it is typed again; taking the score back marks the new one.
TEST_F(StaleGradeTest, AGradeTypedBeforeTheAverageChangedIsMarkedUntilTypedAgain) {
    ASSERT_TRUE(openFromTheMenu());
    typeInto(2, kGrade, "C");
    EXPECT_FALSE(mark(2).corner);
    typeInto(2, kQ3, "50");
    ASSERT_EQ(sheet().GradeGrid->TextMatrix(2, 1), runtime::FormatPercent(0.7));
    EXPECT_TRUE(mark(2).corner);
    const QString said = QString("C, typed when the average was %1; now %2")
                             .arg(runtime::FormatPercent(0.2), runtime::FormatPercent(0.7));
    EXPECT_EQ(spoken(2), said);
    EXPECT_EQ(cell(2, kGrade).data(Qt::ToolTipRole).toString(), said);
    // Name1's B was typed before the file kept its history: nothing is known against it.
    EXPECT_FALSE(mark(1).corner);

    // The report cards say so first; No shows none, and Yes shows them.
    reportCards(Ui::Answer::No);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], "One grade was typed before the student's average last changed:\n\nName2, Amy (Biology (Fall)): C, " +
                                  said.mid(3) +
                                  "\n\nShow the report cards with the grades as they are? Choose No to look at them first: "
                                  "the grade sheet marks each one in the corner of its cell.");
    EXPECT_TRUE(ui.reports.isEmpty());
    reportCards(Ui::Answer::Yes);
    EXPECT_EQ(ui.reports.size(), 1);
    // Back on the sheet, filled again from the file: still marked.
    EXPECT_TRUE(mark(2).corner);

    // Typed again, at the average shown: no longer stale.
    typeInto(2, kGrade, "B");
    EXPECT_FALSE(mark(2).corner);
    EXPECT_EQ(spoken(2), "B");
    // The score taken back: the B was typed at 70.00 %, and the average is 20.00 % again.
    clickCell(2, kQ3);
    user::keys("BackSpace Down");
    user::waitUntilIdle();
    EXPECT_TRUE(mark(2).corner);
    EXPECT_EQ(spoken(2), QString("B, typed when the average was %1; now %2")
                             .arg(runtime::FormatPercent(0.7), runtime::FormatPercent(0.2)));
    // A score changed and changed back leaves the grade as it was typed.
    typeInto(2, kQ3, "50");
    EXPECT_FALSE(mark(2).corner);
    EXPECT_TRUE(ui.allAnswersUsed());
}

}  // namespace
