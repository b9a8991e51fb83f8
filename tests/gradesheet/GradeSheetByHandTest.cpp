// The grade sheet as a teacher meets it: menus opened with the mouse besides the keys and clicks
// of the fixture.

#include "ByHandFixture.h"
#include "classes/NewAssignment.h"
#include "student/StudentInfo.h"

#include <QMenuBar>

namespace {

TEST_F(GradeSheetByHandTest, EveryAverageIsRightAfterKeysAtAnySpeed) {
    struct Burst {
        const char* keys;
        int delayMs;
    };
    const Burst bursts[] = {
        {"5 Down 5 Down 5 Down 5 Down 5 Down 5 Down 5 Down 5", 0},
        {"BackSpace Down BackSpace Down BackSpace Down BackSpace Down BackSpace", 0},
        {"7 Tab 7 Tab 7", 0},
        {"9 Down 1 0 Down BackSpace Up 3 Tab 4 Down 2 shift+Tab 6 Return 8", 0},
        {"5 Down 5 Down 5 Down 5 Down 5 Down 5 Down 5 Down 5", 12},
        {"BackSpace Down BackSpace Down BackSpace Down BackSpace Down BackSpace", 12},
        {"7 Tab 7 Tab 7", 12},
        {"9 Down 1 0 Down BackSpace Up 3 Tab 4 Down 2 shift+Tab 6 Return 8", 12},
    };
    for (const Burst& b : bursts) {
        const std::string what = std::string(b.keys) + " at " + std::to_string(b.delayMs) + " ms";
        for (int start : {1, 4}) {
            resetScores();
            ASSERT_TRUE(openFromTheMenu());
            const QString before = allScores();
            clickCell(start, kQ1);
            user::keys(b.keys, b.delayMs);
            ASSERT_TRUE(user::waitUntilIdle()) << what;
            EXPECT_NE(allScores(), before) << what << ": the keys reached the sheet";
            expectSheetMatchesTheFile(what);
            // What the file holds is what the sheet shows after closing and opening it again.
            ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Close "}));
            user::waitUntilIdle();
            ASSERT_TRUE(openFromTheMenu());
            expectSheetMatchesTheFile(what + ", reopened");
            ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Close "}));
        }
    }
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

TEST_F(GradeSheetByHandTest, EscapePutsBackWhatTheCellHeldWhenItWasEntered) {
    GradeForm* sheetShown = openFromTheMenu();
    ASSERT_TRUE(sheetShown);
    GradeForm& f = *sheetShown;
    clickCell(1, kQ1);  // Name1: 1 on Q1
    user::keys("9");
    EXPECT_DOUBLE_EQ(storedScore(students[0], q1).toDouble(), 9);
    user::keys("Escape");
    user::waitUntilIdle();
    EXPECT_EQ(f.GradeText->text(), "1");
    EXPECT_DOUBLE_EQ(storedScore(students[0], q1).toDouble(), 1);
    // Several keys, and a move to another cell first: the cell's own entry value comes back.
    user::keys("Down 4 2 BackSpace Escape");
    user::waitUntilIdle();
    EXPECT_DOUBLE_EQ(storedScore(students[1], q1).toDouble(), 2);
    EXPECT_EQ(f.GradeText->text(), "2");
    // An empty cell stays empty.
    clickCell(2, kQ3);
    user::keys("4 0 Escape");
    user::waitUntilIdle();
    EXPECT_TRUE(storedScore(students[1], q3).isNull());
    // The grade column too.
    clickCell(1, 2);
    user::keys("A Escape");
    user::waitUntilIdle();
    EXPECT_EQ(fileValue(QString("SELECT Grade FROM StudentClass WHERE StudentID = %1").arg(students[0])).toString(), "B");
    EXPECT_EQ(f.GradeGrid->TextMatrix(1, 2), "B");
    expectSheetMatchesTheFile("after Escape");
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

TEST_F(GradeSheetByHandTest, AGradeLongerThanItsFieldCannotBeTyped) {
    GradeForm* sheetShown = openFromTheMenu();
    ASSERT_TRUE(sheetShown);
    GradeForm& f = *sheetShown;
    clickCell(2, 2);
    user::type(QString(60, 'x'));
    user::waitUntilIdle();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    const QString stored = fileValue(QString("SELECT Grade FROM StudentClass WHERE StudentID = %1").arg(students[1])).toString();
    EXPECT_EQ(stored, QString(50, 'x'));
    EXPECT_EQ(f.GradeGrid->TextMatrix(2, 2), stored);
    // Scores are not limited that way: the column is no text field.
    clickCell(2, kQ1);
    user::type("12.5");
    EXPECT_DOUBLE_EQ(storedScore(students[1], q1).toDouble(), 12.5);
}

TEST_F(GradeSheetByHandTest, ScoresOutsideZeroToTheMaximumAreStoredAndMarked) {
    GradeForm* sheetShown = openFromTheMenu();
    ASSERT_TRUE(sheetShown);
    GradeForm& f = *sheetShown;
    // The tool tip of a cell: its note, or else its text.
    auto tip = [&](int row, int col) { return cell(row, col).data(Qt::ToolTipRole).toString(); };
    auto tinted = [&](int row, int col) {
        const QImage shot = table()->viewport()->grab().toImage();
        return shot.pixelColor(table()->visualRect(cell(row, col)).topLeft() + QPoint(3, 3)) == GridControl::NoteTint();
    };
    clickCell(1, kQ2);  // 20 points
    user::type("999");
    // Far above the maximum: asked once, on leaving the cell, and kept.
    ui.answerMsgBox(Ui::Answer::Yes);
    clickCell(2, kQ2);
    EXPECT_EQ(ui.messages, QStringList{"999 is more than twice the maximum of 20 points for Q2 (Name1, Amy). Keep it?"});
    ui.messages.clear();
    user::keys("3 F2 Home minus");
    clickCell(3, kQ3);
    user::waitUntilIdle();
    EXPECT_TRUE(ui.messages.isEmpty()) << "no box for a little extra credit or a penalty: " << ui.messages.join(" | ").toStdString();
    EXPECT_DOUBLE_EQ(storedScore(students[0], q2).toDouble(), 999);
    EXPECT_DOUBLE_EQ(storedScore(students[1], q2).toDouble(), -3);
    EXPECT_EQ(tip(1, kQ2), "Above the maximum of 20");
    EXPECT_EQ(tip(2, kQ2), "Below zero points");
    EXPECT_EQ(tip(1, kQ1), "1");
    EXPECT_TRUE(tinted(1, kQ2));
    EXPECT_TRUE(tinted(2, kQ2));
    EXPECT_FALSE(tinted(1, kQ1));
    expectSheetMatchesTheFile("extra credit");

    // A larger maximum clears the mark; the fill marks what it shows.
    clickCell(1, kQ2);
    clickBox(f.MaxPointsBox);
    user::type("1000");
    clickCell(1, kQ1);
    EXPECT_EQ(tip(1, kQ2), "999");
    EXPECT_FALSE(tinted(1, kQ2));
    EXPECT_EQ(tip(2, kQ2), "Below zero points");
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Close "}));
    ASSERT_TRUE(openFromTheMenu());
    EXPECT_EQ(tip(2, kQ2), "Below zero points");
    EXPECT_TRUE(tinted(2, kQ2));
}

TEST_F(GradeSheetByHandTest, OpeningAMenuIsNotLeavingABox) {
    GradeForm* sheetShown = openFromTheMenu();
    ASSERT_TRUE(sheetShown);
    GradeForm& f = *sheetShown;
    clickCell(1, kQ2);
    clickBox(f.MaxPointsBox);
    user::type("80x");
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Format"}));
    user::waitUntilIdle();
    user::keys("Escape");
    user::waitUntilIdle();
    EXPECT_TRUE(ui.messages.isEmpty()) << "a menu popup is no leaving: " << ui.messages.join(" | ").toStdString();
    user::keys("Escape");  // out of the menu bar, back to the box
    user::waitUntilIdle();
    EXPECT_TRUE(ui.messages.isEmpty()) << "nor is the menu bar: " << ui.messages.join(" | ").toStdString();
    // A click into another control is.
    user::click(f.DescriptionBox);
    user::waitUntilIdle();
    EXPECT_EQ(ui.messages, QStringList{"Please enter a valid number for the maximum number of points."});
    EXPECT_EQ(f.MaxPointsBox->text(), "80");

    // A good number: the averages are recomputed when the box is left, not when a menu opens.
    const QString before = f.GradeGrid->TextMatrix(1, 1);
    clickBox(f.MaxPointsBox);
    user::type("40");
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Reports"}));
    user::keys("Escape Escape");
    user::waitUntilIdle();
    EXPECT_EQ(f.GradeGrid->TextMatrix(1, 1), before);
    clickCell(2, kQ1);
    expectSheetMatchesTheFile("after the maximum changed");
    EXPECT_NE(f.GradeGrid->TextMatrix(1, 1), before);
    EXPECT_EQ(ui.messages.size(), 1);
}

TEST_F(GradeSheetByHandTest, CloseAlsoClosesTheStudentWindow) {
    GradeForm* sheetShown = openFromTheMenu();
    ASSERT_TRUE(sheetShown);
    GradeForm& f = *sheetShown;
    clickCell(3, kQ1);
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Students", "View Information"}));
    user::waitUntilIdle();
    StudentInfo* info = ctx->forms.find<StudentInfo>();
    ASSERT_TRUE(info && info->isVisible());
    EXPECT_EQ(info->LastNameText->text(), "Name3");
    // Back to the grade sheet, then File > Close.
    user::click(f.GradeGrid->table()->viewport(), table()->visualRect(cell(1, kQ1)).center());
    user::waitUntilIdle();
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Close "}));
    user::waitUntilIdle();
    EXPECT_FALSE(ctx->state.isFileOpen());
    EXPECT_FALSE(ctx->forms.isLoaded<StudentInfo>()) << "no window may stay open on a closed file";
    QStringList titles;
    for (QAction* a : mdi->menuBar()->actions()) titles << a->text().remove('&');
    EXPECT_EQ(titles, (QStringList{"File", "Help"}));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// A click on a student's name makes that student current, in the column the teacher was in:
// Students > View Information then shows that student.
TEST_F(GradeSheetByHandTest, AClickOnANameMakesThatStudentCurrent) {
    GradeForm* sheetShown = openFromTheMenu();
    ASSERT_TRUE(sheetShown);
    GradeForm& f = *sheetShown;
    clickCell(3, kQ2);
    QTableView* names = nullptr;
    for (QTableView* v : f.GradeGrid->findChildren<QTableView*>())
        if (v != f.GradeGrid->table() && v->isVisible()) names = v;
    ASSERT_TRUE(names);
    user::click(names->viewport(), names->visualRect(cell(6, 0)).center());
    user::waitUntilIdle();
    EXPECT_EQ(f.GradeGrid->Row(), 6);
    EXPECT_EQ(f.GradeGrid->Col(), kQ2);
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Students", "View Information"}));
    user::waitUntilIdle();
    StudentInfo* info = ctx->forms.find<StudentInfo>();
    ASSERT_TRUE(info && info->isVisible());
    EXPECT_EQ(info->LastNameText->text(), "Name6");
}

// The date boxes show and read the user's own short date, with a four-digit year.
class DatesByHandTest : public GradeSheetByHandTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DatesByHandTest, ShownDatesReadBackAsTheSameDate) {
    const QLocale locale(GetParam());
    QLocale::setDefault(locale);
    struct Shown {
        const char* locale;
        const char* sep1;  // how 1 September 2026 is shown
        const char* sep2;
    };
    const Shown forms[] = {{"en_US", "9/1/2026", "9/2/2026"},
                           {"en_GB", "01/09/2026", "02/09/2026"},
                           {"de_DE", "01.09.2026", "02.09.2026"}};
    const Shown* shown = nullptr;
    for (const Shown& s : forms)
        if (locale.name() == s.locale) shown = &s;
    ASSERT_NE(shown, nullptr);

    GradeForm* sheetShown = openFromTheMenu();
    ASSERT_TRUE(sheetShown);
    GradeForm& f = *sheetShown;
    clickCell(1, kQ1);
    EXPECT_EQ(f.DateBox->text(), shown->sep1);
    // Retyping what is shown changes nothing.
    clickBox(f.DateBox);
    user::type(shown->sep1);
    clickCell(2, kQ1);
    EXPECT_EQ(storedDate(q1), "2026-09-01");
    // A new date typed the way dates are shown is that date.
    clickBox(f.DateBox);
    user::type(shown->sep2);
    clickCell(2, kQ1);
    EXPECT_EQ(storedDate(q1), "2026-09-02");
    EXPECT_EQ(f.DateBox->text(), shown->sep2);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();

    // The new assignment dialog reads dates the same way and gives today's in that form as an example.
    ui.onModal([&](Form& form) {
        auto& d = dynamic_cast<NewAssignment&>(form);
        user::activate(&d);
        EXPECT_EQ(d.DateBox->placeholderText(), "for example " + runtime::FormatShortDate(QDate::currentDate()));
        user::click(d.DescriptionBox);
        user::type("Lab");
        user::click(d.MaximumPointsBox);
        user::type("30");
        user::click(d.DateBox);
        user::type(shown->sep2);
        user::click(d.AddCommand);
    });
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Assignments", "Add Assignment"}));
    user::waitUntilIdle();
    EXPECT_EQ(fileValue("SELECT Date || '' FROM Assignments WHERE Description = 'Lab'").toString(), "2026-09-02");
    EXPECT_TRUE(ui.allAnswersUsed());
}

INSTANTIATE_TEST_SUITE_P(Locales, DatesByHandTest, ::testing::Values("en_US", "en_GB", "de_DE"));

}  // namespace
