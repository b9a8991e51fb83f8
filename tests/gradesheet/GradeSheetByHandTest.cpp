// The grade sheet as a teacher meets it: the file opened from the File menu, cells clicked, keys
// typed at a typist's speed, menus opened with the mouse, and the event loop with its timers left
// to run until the program is idle. Every check reads the data file or what the window shows.

#include "classes/NewAssignment.h"
#include "gradesheet/GradeForm.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/GridControl.h"
#include "shell/EnterPassword.h"
#include "shell/MDITallyroll.h"
#include "student/StudentInfo.h"
#include "support/Fixtures.h"
#include "support/User.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace fixtures;

namespace {

constexpr int kStudents = 8;
constexpr int kQ1 = 3, kQ2 = 4, kQ3 = 5;  // grid columns of the three assignments

// A class of eight students, "Name1, Amy" to "Name8, Amy", and three assignments:
// Q1 (10 points, Sep 1), Q2 (20 points, Sep 5), Q3 (50 points, Sep 10). Student i scored i on Q1
// and 2i on Q2, and the odd ones 5i on Q3. The stored averages are right to begin with.
class GradeSheetByHandTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        m_locale = QLocale();
        createDataFile(path("class.TLR"));
        engine::Database db = engine::Workspace::Default().OpenDatabase(path("class.TLR"));
        bio = addClass(db, "Biology", "Fall", 0);
        q1 = addAssignment(db, bio, "Q1", 10, QDate(2026, 9, 1));
        q2 = addAssignment(db, bio, "Q2", 20, QDate(2026, 9, 5));
        q3 = addAssignment(db, bio, "Q3", 50, QDate(2026, 9, 10));
        for (int i = 1; i <= kStudents; ++i) {
            const int s = addStudent(db, "Amy", QString("Name%1").arg(i));
            enrol(db, bio, s, QVariant(), QString(i % 2 ? "B" : ""));
            students << s;
        }
        db.Close();
        resetScores();
        ctx->state.CurrentClassID = bio;
    }

    // Student i scored i on Q1 and 2i on Q2, and the odd ones 5i on Q3; their averages are right.
    void resetScores() {
        engine::Database db = engine::Workspace::Default().OpenDatabase(path("class.TLR"));
        db.BeginTrans();
        db.Execute("DELETE FROM Scores");
        for (int i = 1; i <= students.size(); ++i) {
            const int s = students[i - 1];
            addScore(db, s, q1, i);
            addScore(db, s, q2, 2 * i);
            if (i % 2) addScore(db, s, q3, 5 * i);
        }
        db.Execute("UPDATE StudentClass SET Average = (" + expectedAverageSql("StudentClass.StudentID") + ")");
        db.CommitTrans();
        db.Close();
    }

    void TearDown() override {
        QLocale::setDefault(m_locale);
        AppTest::TearDown();
    }

    // Opens the file as a teacher does: File > Open, the file, an empty password.
    GradeForm* openFromTheMenu() {
        mdi = &ctx->forms.get<MDITallyroll>();
        user::activate(mdi);
        ui.answerFile(path("class.TLR"));
        ui.onModal([](Form& f) { dynamic_cast<EnterPassword&>(f).Command1->click(); });
        EXPECT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Open"}));
        user::waitUntilIdle();
        GradeForm* f = ctx->forms.find<GradeForm>();
        EXPECT_TRUE(f && f->isVisible()) << ui.messages.join(" | ").toStdString();
        return f;
    }

    // The average a student should have: total points over the total maximum of what they scored.
    QString expectedAverageSql(const QString& student) const {
        return "SELECT CASE WHEN SUM(a.MaximumPoints) > 0 THEN SUM(s.Score) / SUM(a.MaximumPoints) ELSE 0 END "
               "FROM Scores s JOIN Assignments a ON a.AssignmentID = s.AssignmentID WHERE a.ClassID = " +
               QString::number(bio) + " AND s.StudentID = " + student;
    }

    QTableView* table() const { return sheet().GradeGrid->table(); }
    GradeForm& sheet() const { return *ctx->forms.find<GradeForm>(); }
    QModelIndex cell(int row, int col) const { return table()->model()->index(row - 1, col); }

    // Clicks a cell and waits for the editor to take the keyboard.
    void clickCell(int row, int col) {
        table()->scrollTo(cell(row, col));
        user::click(table()->viewport(), table()->visualRect(cell(row, col)).center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == sheet().GradeText; }, 2000));
        user::waitUntilIdle();
    }
    void clickBox(QLineEdit* box) {
        user::click(box);
        user::keys("ctrl+a");
    }

    QVariant fileValue(const QString& sql) { return scalar(ctx->state.CurrentDB, sql); }
    QString allScores() {
        return fileValue("SELECT group_concat(StudentID || ':' || AssignmentID || '=' || Score, ' ') FROM "
                         "(SELECT * FROM Scores ORDER BY StudentID, AssignmentID)").toString();
    }
    QVariant storedScore(int student, int assignment) {
        return fileValue(QString("SELECT Score FROM Scores WHERE StudentID = %1 AND AssignmentID = %2").arg(student).arg(assignment));
    }
    QString storedDate(int assignment) {
        return fileValue(QString("SELECT Date || '' FROM Assignments WHERE AssignmentID = %1").arg(assignment)).toString();
    }

    // What must hold whatever was typed: each cell shows the score the file holds, and each
    // student's stored and shown average is the one their stored scores give.
    void expectSheetMatchesTheFile(const std::string& what) {
        GridControl* grid = sheet().GradeGrid;
        for (int r = 1; r < grid->Rows(); ++r) {
            const QString name = grid->TextMatrix(r, 0);
            const int student = fileValue("SELECT StudentID FROM Students WHERE LastName || ', ' || FirstName = '" + name + "'").toInt();
            for (auto [col, assignment] : {std::pair{kQ1, q1}, std::pair{kQ2, q2}, std::pair{kQ3, q3}}) {
                const QVariant score = storedScore(student, assignment);
                EXPECT_EQ(grid->TextMatrix(r, col), score.isNull() ? QString() : runtime::FormatSingle(score.toDouble()))
                    << what << ": " << name.toStdString() << " column " << col;
            }
            const double stored = fileValue(QString("SELECT Average FROM StudentClass WHERE StudentID = %1").arg(student)).toDouble();
            const double expected = fileValue(expectedAverageSql(QString::number(student))).toDouble();
            EXPECT_NEAR(stored, expected, 1e-6 * std::max(1.0, expected)) << what << ": stored average of " << name.toStdString();
            EXPECT_EQ(grid->TextMatrix(r, 1), runtime::FormatPercent(stored)) << what << ": shown average of " << name.toStdString();
        }
    }

    MDITallyroll* mdi = nullptr;
    int bio = 0, q1 = 0, q2 = 0, q3 = 0;
    QList<int> students;
    QLocale m_locale;
};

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
    clickCell(2, kQ2);
    user::keys("3 Home minus");
    clickCell(3, kQ3);
    user::waitUntilIdle();
    EXPECT_TRUE(ui.messages.isEmpty()) << "no box for extra credit: " << ui.messages.join(" | ").toStdString();
    EXPECT_DOUBLE_EQ(storedScore(students[0], q2).toDouble(), 999);
    EXPECT_DOUBLE_EQ(storedScore(students[1], q2).toDouble(), -3);
    EXPECT_EQ(tip(1, kQ2), "Above the maximum of 20 points");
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

    // The new assignment dialog reads dates the same way and offers today's in that form.
    ui.onModal([&](Form& form) {
        auto& d = dynamic_cast<NewAssignment&>(form);
        user::activate(&d);
        EXPECT_EQ(d.DateBox->placeholderText(), runtime::FormatShortDate(QDate::currentDate()));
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
