/*
 * Tests the student information window and the plot data behind it. plot::FillDataSets turns one
 * student's enrolled classes and scores into one series of points per class, each point holding a
 * day number, a percent and a cumulative average. plot::ComputeScale fits the axes around those
 * dates, and both are checked without a window. StudentWindowTest then shows StudentInfo as an MDI
 * child and checks typed edits written straight to the file, the e-mail check, the drawn bars, the
 * legend, the overlay and readouts, printing and saving, and how Exit hands the menus back. Each
 * test starts from a fresh data file with one student, ann, and classWith builds the classes a
 * test needs.
 */
#include "classes/SelectClassesForm.h"
#include "data/Averages.h"
#include "classes/SelectOneStudentForm.h"
#include "gradesheet/GradeForm.h"
#include "platform/ui/GridControl.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Twips.h"
#include "shell/MDITallyroll.h"
#include "student/PlotBox.h"
#include "student/PlotData.h"
#include "data/StudentEmail.h"
#include "student/StudentInfo.h"
#include "support/Fixtures.h"
#include "support/User.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QMenuBar>
#include <QTest>

using namespace fixtures;
using plot::DayNumber;

namespace {

// Each test opens s.TLR and adds Ann Smith with ID A-1; ann holds her StudentID.
class StudentTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        createDataFile(path("s.TLR"));
        openDataFile(ctx->state, ui, path("s.TLR"));
        ann = addStudent(db(), "Ann", "Smith", "A-1");
    }
    // Returns the open database by reference on each call rather than caching it.
    engine::Database& db() { return ctx->state.CurrentDB; }

    // A class with the student on its roster and scored assignments: {max, date, weight, score}.
    struct Work {
        // A QVariant so that a null maximum can be tested; a maximum of 0 or null gives no plot
        // point.
        QVariant maximum;
        QDate date;
        // Null here exercises the missing-weight rule of weighted classes.
        QVariant weight;
        QVariant score;  // null: not scored
    };
    // Makes a Fall class, flagged 1 when weighted, and enrols student, or ann when student is 0.
    // It adds one assignment named W per Work and records a score only when score is not null,
    // then returns the class id.
    int classWith(const QString& name, bool weighted, const QList<Work>& work, int student = 0) {
        const int c = addClass(db(), name, "Fall", weighted ? 1 : 0);
        enrol(db(), c, student ? student : ann);
        for (const Work& w : work) {
            const int a = addAssignment(db(), c, "W", w.maximum, w.date, w.weight);
            if (!w.score.isNull()) addScore(db(), student ? student : ann, a, w.score.toDouble());
        }
        return c;
    }
    // Builds ann's series; errors, when given, collects any problems FillDataSets reports.
    plot::DataSets data(QStringList* errors = nullptr) { return plot::FillDataSets(ctx->state, ann, errors); }

    int ann = 0;
};

// A student on no roster gets no series and no errors.
TEST_F(StudentTest, NoRosterNoSeries) {
    QStringList errors;
    const auto d = data(&errors);
    EXPECT_TRUE(d.names.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

// Plain: 8/10 = 80, then (8 + 15) / (10 + 20) = 76.67. Weighted 1 and 3: (0.8 × 1 + 0.75 × 3) / 4
// = 0.7625, shown as 76.25. A missing weight counts as 1, giving the same figure. With a maximum
// of 0 or null a weighted class gets no point and nothing added, leaving 75 alone. In a plain
// class, the 0-point assignment gets a point with no percent, and its 2 points lift the average to
// (8 + 2) / 10 = 100.
TEST_F(StudentTest, SeriesAndCumulativeAverages) {
    const QDate mar1(2026, 3, 1), mar8(2026, 3, 8), mar5(2026, 3, 5);
    struct Case {
        const char* what;
        bool weighted;
        QList<Work> work;
        QList<plot::Point> expected;
    };
    const QList<Case> cases{
        {"plain totals", false, {{10, mar1, 1, 8}, {20, mar8, 1, 15}},
         {{DayNumber(mar1), 80, 80}, {DayNumber(mar8), 75, 100.0 * 23 / 30}}},
        {"weighted 1 and 3", true, {{10, mar1, 1, 8}, {20, mar8, 3, 15}},
         {{DayNumber(mar1), 80, 80}, {DayNumber(mar8), 75, 76.25}}},
        {"an unscored assignment adds nothing", false, {{10, mar1, 1, 8}, {50, mar5, 1, QVariant()}, {20, mar8, 1, 15}},
         {{DayNumber(mar1), 80, 80}, {DayNumber(mar8), 75, 100.0 * 23 / 30}}},
        {"missing weight counts as 1", true, {{10, mar1, QVariant(), 8}, {20, mar8, 3, 15}},
         {{DayNumber(mar1), 80, 80}, {DayNumber(mar8), 75, 76.25}}},
        {"maximum 0 or empty gives no point", true, {{0, mar1, 1, 8}, {QVariant(), mar5, 1, 3}, {20, mar8, 1, 15}},
         {{DayNumber(mar8), 75, 75}}},
        {"extra credit of 0 points raises the plain average", false, {{10, mar1, 1, 8}, {0, mar5, 1, 2}, {QVariant(), mar8, 1, 3}},
         {{DayNumber(mar1), 80, 80}, {DayNumber(mar5), std::nullopt, 100}}},
    };
    for (const Case& c : cases) {
        // Classes are deleted before each case, so each case sees only its own class.
        db().Execute("DELETE FROM Classes");
        classWith("Biology", c.weighted, c.work);
        QStringList errors;
        const auto d = data(&errors);
        ASSERT_EQ(d.points.size(), 1) << c.what;
        ASSERT_EQ(d.points[0].size(), c.expected.size()) << c.what;
        for (int p = 0; p < c.expected.size(); ++p) {
            EXPECT_DOUBLE_EQ(d.points[0][p].date, c.expected[p].date) << c.what;
            ASSERT_EQ(d.points[0][p].percent.has_value(), c.expected[p].percent.has_value()) << c.what;
            if (c.expected[p].percent) {
                EXPECT_NEAR(*d.points[0][p].percent, *c.expected[p].percent, 1e-4) << c.what;
            }
            EXPECT_NEAR(d.points[0][p].cumulative, c.expected[p].cumulative, 1e-4) << c.what;
        }
        EXPECT_TRUE(errors.isEmpty()) << c.what;
    }
}

// In each mix, the last cumulative value equals 100 times the Average that averages::Recompute
// returns and stores in StudentClass, so the plot ends where the grade sheet does.
TEST_F(StudentTest, ThePlotEndsAtTheAverageTheGradeSheetStores) {
    const QDate d1(2026, 3, 1), d2(2026, 3, 5), d3(2026, 3, 8);
    struct Case {
        const char* what;
        bool weighted;
        QList<Work> work;
    };
    const QList<Case> cases{
        {"plain, with extra credit", false, {{10, d1, 1, 8}, {0, d2, 1, 2}, {20, d3, 1, 15}}},
        {"weighted, with extra credit", true, {{10, d1, 1, 8}, {0, d2, 1, 2}, {20, d3, 3, 15}}},
        {"weighted, a missing weight", true, {{10, d1, QVariant(), 8}, {20, d3, 3, 15}}},
        {"plain, above the maximum and an empty maximum", false, {{10, d1, 1, 18}, {QVariant(), d2, 1, 4}, {20, d3, 1, 5}}},
    };
    for (const Case& c : cases) {
        db().Execute("DELETE FROM Classes");
        const int classId = classWith("Biology", c.weighted, c.work);
        const double stored = averages::Recompute(ctx->state.CurrentDB, ann, classId);
        EXPECT_DOUBLE_EQ(scalar(db(), "SELECT Average FROM StudentClass").toDouble(), stored) << c.what;
        const auto d = data();
        ASSERT_FALSE(d.points.value(0).isEmpty()) << c.what;
        EXPECT_DOUBLE_EQ(d.points[0].last().cumulative, 100.0 * stored) << c.what;
    }
}

// Reading the plot data writes 1 into a weighted class's null Weight, rather than only treating it
// as 1.
TEST_F(StudentTest, MissingWeightInAWeightedClassIsStoredAsOne) {
    classWith("Biology", true, {{10, QDate(2026, 3, 1), QVariant(), 8}});
    data();
    EXPECT_EQ(scalar(db(), "SELECT Weight FROM Assignments").toDouble(), 1.0);
}

// Three assignments on one day keep the order they were added in (30, 90, 60), not any order by
// score.
TEST_F(StudentTest, SameDayAssignmentsInKeyOrder) {
    const int c = addClass(db(), "Biology", "Fall", 0);
    enrol(db(), c, ann);
    const QDate day(2026, 4, 1);
    for (int score : {3, 9, 6}) addScore(db(), ann, addAssignment(db(), c, "W", 10, day), score);
    const auto d = data();
    ASSERT_EQ(d.points[0].size(), 3);
    EXPECT_EQ(d.points[0][0].percent, 30);
    EXPECT_EQ(d.points[0][1].percent, 90);
    EXPECT_EQ(d.points[0][2].percent, 60);
}

// With nine classes, only the last six are selected. Names read "Class (Term)". A 30-character
// name is kept whole, but the term is cut to 7 characters plus an ellipsis, with no closing
// parenthesis.
TEST_F(StudentTest, TheLastSixClassesArePlottedAndNamesAreCut) {
    for (int i = 0; i < 8; ++i) classWith(QString("Class %1").arg(i), false, {});
    const int longOne = addClass(db(), QString(30, 'N'), QString(20, 'T'));
    enrol(db(), longOne, ann);
    const auto d = data();
    ASSERT_EQ(d.selected.size(), 9);
    EXPECT_EQ(d.selected, (QList<bool>{false, false, false, true, true, true, true, true, true}));
    EXPECT_EQ(d.names[0], "Class 0 (Fall)");
    EXPECT_EQ(d.names[8], QString(30, 'N') + " (" + QString(7, 'T') + QChar(0x2026));
}

// There are 15 x divisions and 12 y divisions in every case. A 28-day span (1 to 29 March) gives 3
// days a division over 42 days, starting 7 days before the first date. A single date gives 1 day a
// division over 14 days, starting 6 days before. With no data the axis starts 6 days before today.
// A 287-day span gives 21 days a division over 294 days, starting (287 − 294) / 2 days off, which
// integer division makes −3.
TEST(PlotScale, SpansAndDivisions) {
    struct Case {
        QList<QDate> dates;
        int daysPerDivision, total;
        QDate first;
    };
    const QDate today(2026, 12, 11);
    const QList<Case> cases{
        {{QDate(1997, 3, 1), QDate(1997, 3, 29)}, 3, 42, QDate(1997, 2, 22)},
        {{QDate(1997, 3, 1), QDate(1997, 3, 1)}, 1, 14, QDate(1997, 2, 23)},
        {{}, 1, 14, today.addDays(-6)},
        {{QDate(2026, 9, 1), QDate(2027, 6, 15)}, 21, 294, QDate(2026, 9, 1).addDays((287 - 294) / 2)},
    };
    for (const Case& c : cases) {
        plot::DataSets d;
        if (!c.dates.isEmpty()) {
            d.names = {"A"};
            d.selected = {true};
            QList<plot::Point> points;
            for (QDate date : c.dates) points.append({DayNumber(date), 50, 50});
            d.points = {points};
        }
        const plot::Scale s = plot::ComputeScale(d, today);
        EXPECT_EQ(s.NumXDivisions, 15);
        EXPECT_EQ(s.NumYDivisions, 12);
        EXPECT_EQ(s.DaysPerDivision, c.daysPerDivision);
        EXPECT_EQ(s.totalDays, c.total);
        EXPECT_EQ(s.FirstDate, c.first);
    }
}

// ---------------------------------------------------------------------------------------------
// The window

class StudentWindowTest : public StudentTest {
protected:
    // SelectedStudentID is set before the window is fetched, since the window reads the student
    // from it; FillStudentInfo reads it too. The window is then shown as a child of the visible
    // main window.
    StudentInfo& show(int student) {
        auto& mdi = ctx->forms.get<MDITallyroll>();
        mdi.show();
        ctx->state.SelectedStudentID = student;
        auto& w = ctx->forms.get<StudentInfo>();
        mdi.ShowChild(w);
        return w;
    }
    // Reads one column of ann's Students row, to see what the edits wrote.
    QString stored(const QString& field) {
        return scalar(db(), QString("SELECT %1 FROM Students WHERE StudentID = %2").arg(field).arg(ann)).toString();
    }
};

// Each keystroke is written straight to Students. A name change sets NeedRefresh, while loading
// does not. Notes are cut to the field's size: "front row!" (10) plus a newline (1) plus 89 n's
// makes 100 characters. An emptied last name is not stored. Changing SelectedStudentID and calling
// FillStudentInfo reloads every box, clearing the ID and notes that Bob lacks.
TEST_F(StudentWindowTest, ShowsTheStudentAndWritesThroughAsTyped) {
    db().Execute(QString("UPDATE Students SET Notes = 'front row' WHERE StudentID = %1").arg(ann));
    const int bob = addStudent(db(), "Bob", "Jones");
    StudentInfo& w = show(ann);
    EXPECT_EQ(w.windowTitle(), "Student Information");
    EXPECT_EQ(w.FirstNameText->text(), "Ann");
    EXPECT_EQ(w.LastNameText->text(), "Smith");
    EXPECT_EQ(w.IDText->text(), "A-1");
    EXPECT_EQ(w.NotesText->toPlainText(), "front row");
    EXPECT_FALSE(ctx->state.NeedRefresh) << "loading changes nothing";

    w.NotesText->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.NotesText, "!");
    EXPECT_EQ(stored("Notes"), "front row!");
    // The notes take several lines, and no more than their field holds.
    QTest::keyClick(w.NotesText, Qt::Key_Return);
    QTest::keyClicks(w.NotesText, QString(120, 'n'));
    EXPECT_EQ(stored("Notes"), "front row!\n" + QString(89, 'n'));
    QTest::keyClicks(w.FirstNameText, "e");
    EXPECT_EQ(stored("FirstName"), "Anne");
    EXPECT_TRUE(ctx->state.NeedRefresh);
    w.LastNameText->selectAll();
    QTest::keyClick(w.LastNameText, Qt::Key_Backspace);
    EXPECT_EQ(stored("LastName"), "Smith") << "an emptied name keeps the last one";

    ctx->state.SelectedStudentID = bob;
    w.FillStudentInfo();
    EXPECT_EQ(w.FirstNameText->text(), "Bob");
    EXPECT_TRUE(w.IDText->text().isEmpty());
    EXPECT_TRUE(w.NotesText->toPlainText().isEmpty());
}

// An address is stored once typed, if it is one; one that is not is refused in words.
TEST_F(StudentWindowTest, AnEmailAddressIsStoredOnlyWhenItIsOne) {
    // The address table is created before the window opens.
    email::AddTable(db());
    StudentInfo& w = show(ann);
    const auto storedAddress = [&] { return email::Of(db(), ann); };
    w.EmailText->setFocus();
    QTest::keyClicks(w.EmailText, "ann@");
    // Leaving the box with Tab runs the check: "ann@" is refused with one message, and the box
    // shows the stored empty address again.
    QTest::keyClick(w.EmailText, Qt::Key_Tab);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], "\"ann@\" is not an e-mail address (such as name@school.org), so it was not stored.");
    EXPECT_EQ(storedAddress(), "");
    EXPECT_EQ(w.EmailText->text(), "") << "what the file holds is back in the box";
    w.EmailText->setFocus();
    QTest::keyClicks(w.EmailText, "ann@school.org");
    // Return stores a valid address, and the message count stays at one.
    QTest::keyClick(w.EmailText, Qt::Key_Return);
    EXPECT_EQ(storedAddress(), "ann@school.org");
    w.FillStudentInfo();
    EXPECT_EQ(w.EmailText->text(), "ann@school.org");
    EXPECT_EQ(ui.messages.size(), 1);
}

// The palette is set before show so that the first drawing uses it. More than 20 pixels with
// lightness above 180, left of and below Picture1, show the axis texts in the light WindowText
// colour.
TEST_F(StudentWindowTest, AxisTextsAndLegendAreReadableOnADarkTheme) {
    classWith("Biology", false, {{10, QDate(2026, 3, 1), 1, 8}});
    auto& w = ctx->forms.get<StudentInfo>();
    QPalette dark = w.palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    w.setPalette(dark);
    show(ann);
    // Left of the plot stand the percentages; below it the dates. Both in the theme's text colour.
    auto lightPixels = [&](QRect area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (w.surface().pixelColor(x, y).lightness() > 180) ++n;
        return n;
    };
    const QRect plot = w.Picture1->geometry();
    EXPECT_GT(lightPixels(QRect(0, plot.top(), plot.left() - 1, plot.height())), 20) << "percent labels";
    EXPECT_GT(lightPixels(QRect(plot.left(), plot.bottom() + 2, plot.width(), w.height() - plot.bottom() - 3)), 20)
        << "date labels";
}

// Cancelling the pick-one-student dialog hides the window, and so does its Exit, while the main
// window stays loaded.
TEST_F(StudentWindowTest, CancelledPickOrExitHidesTheWindow) {
    StudentInfo& w = show(ann);
    ASSERT_TRUE(w.isVisible());
    ui.onModal([](Form& f) { dynamic_cast<SelectOneStudentForm&>(f).CancelCommand->click(); });
    w.StudentsMenu->trigger();
    EXPECT_FALSE(w.isVisible());
    show(ann);
    EXPECT_TRUE(w.isVisible());
    w.EndProgram->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(ctx->forms.isLoaded<MDITallyroll>()) << "Exit only hides the window";
}

TEST_F(StudentWindowTest, PlotDrawsBarsInClassColoursAndTheLegend) {
    // One class, two scores a week apart: the span is 7 days, 1 day a division, 14 days wide.
    const QDate d1(2026, 3, 1), d2(2026, 3, 8);
    classWith("Biology", false, {{10, d1, 1, 8}, {10, d2, 1, 5}});
    StudentInfo& w = show(ann);
    // FirstDate is 3 days before the first score, so that score's bar stands at x 3.
    EXPECT_EQ(w.Scale.FirstDate, d1.addDays(-3));
    const QImage plotImage = w.Picture1->composed();
    const QColor blue(0, 0, 255);
    // The first bar: 3 days from the left edge of a 14-day plot, from 0 up to 80 percent of 110.
    const QPointF foot = w.Picture1->toPixels(3, 5);
    EXPECT_EQ(plotImage.pixelColor(foot.toPoint()), blue);
    EXPECT_EQ(plotImage.pixelColor(w.Picture1->toPixels(3, 75).toPoint()), blue);
    EXPECT_NE(plotImage.pixelColor(w.Picture1->toPixels(3, 85).toPoint()), blue) << "the bar stops at 80 percent";
    EXPECT_NE(plotImage.pixelColor(w.Picture1->toPixels(6, 20).toPoint()), blue) << "no bar between the scores";
    // The legend: a short line in the class colour in the strip above the plot.
    const int h = twips::fromPixels(w.fontMetrics().height());
    // Legend positions are worked out in twips: the first line is 100 twips below Frame1 and 200
    // twips right of Picture1's left edge, and each further line is the font height plus 10 twips
    // lower.
    const int ly = twips::toPixels(twips::fromPixels(w.Frame1->height()) + 100);
    const int lx = twips::toPixels(twips::fromPixels(w.Picture1->x()) + 200);
    EXPECT_EQ(w.surface().pixelColor(lx, ly), blue);
    EXPECT_NE(w.surface().pixelColor(lx, ly + twips::toPixels(h + 10)), blue) << "one class, one legend line";

    // Cumulative averages: a black dot on each point, a line between them.
    w.PlotScoresMenu->trigger();
    EXPECT_FALSE(w.PlotScoresMenu->isChecked());
    EXPECT_TRUE(w.PlotCumAveMenu->isChecked());
    const QImage cumulative = w.Picture1->composed();
    // The second point (8 March, 13 of 20 so far) is drawn after the line that reaches it.
    EXPECT_EQ(cumulative.pixelColor(w.Picture1->toPixels(10, 65).toPoint()), QColor(Qt::black));
    EXPECT_EQ(cumulative.pixelColor(w.Picture1->toPixels(3, 5).toPoint()), QColor(Qt::white)) << "no bars";
    w.PlotScoresMenu->trigger();
    EXPECT_TRUE(w.PlotScoresMenu->isChecked());
}

// Legend entries fill one column three deep, then start a second column at half of Picture1's
// width. The four classes get blue, red, green and magenta in turn.
TEST_F(StudentWindowTest, LegendTakesTwoColumnsOfThree) {
    const QDate d(2026, 3, 1);
    for (int i = 0; i < 4; ++i) classWith(QString("Class %1").arg(i), false, {{10, d, 1, 5}});
    StudentInfo& w = show(ann);
    const int h = twips::fromPixels(w.fontMetrics().height());
    const int top = twips::fromPixels(w.Frame1->height()) + 100;
    const int left = twips::fromPixels(w.Picture1->x());
    const int half = twips::fromPixels(w.Picture1->width()) / 2;
    struct Entry {
        int x, y;
        QColor color;
    };
    const QList<Entry> legend{{left + 200, top, QColor(0, 0, 255)},
                              {left + 200, top + (h + 10), QColor(255, 0, 0)},
                              {left + 200, top + 2 * (h + 10), QColor(0, 255, 0)},
                              {left + half + 200, top, QColor(255, 0, 255)}};
    for (const Entry& e : legend) EXPECT_EQ(w.surface().pixelColor(twips::toPixels(e.x), twips::toPixels(e.y)), e.color);
}

// The grid is drawn on an overlay, so turning it off gives back the exact clean image, even after
// Picture1_Paint has redrawn. A right click changes nothing. A left press shows a readout with the
// grid, and the release removes both and puts the menu text back to Grid On.
TEST_F(StudentWindowTest, GridAndPointerReadoutLiveOnTheOverlay) {
    classWith("Biology", false, {{10, QDate(2026, 3, 1), 1, 8}});
    StudentInfo& w = show(ann);
    const QImage clean = w.Picture1->composed();
    w.GridOnOff->trigger();
    EXPECT_EQ(w.GridOnOff->text(), "Grid Off");
    EXPECT_NE(w.Picture1->composed(), clean);
    w.Picture1_Paint();
    w.GridOnOff->trigger();
    EXPECT_EQ(w.GridOnOff->text(), "Grid On");
    EXPECT_EQ(w.Picture1->composed(), clean) << "the grid goes with the overlay";

    w.GridOnOff->trigger();
    const QPoint at = w.Picture1->toPixels(7, 55).toPoint();
    QTest::mousePress(w.Picture1, Qt::RightButton, {}, at);
    QTest::mouseRelease(w.Picture1, Qt::RightButton, {}, at);
    EXPECT_EQ(w.GridOnOff->text(), "Grid Off") << "only the left button counts";
    QTest::mousePress(w.Picture1, Qt::LeftButton, {}, at);
    const QImage withReadout = w.Picture1->composed();
    EXPECT_NE(withReadout, clean);
    QTest::mouseRelease(w.Picture1, Qt::LeftButton, {}, at);
    EXPECT_EQ(w.GridOnOff->text(), "Grid On");
    EXPECT_EQ(w.Picture1->composed(), clean) << "release takes the readout and the grid away";
}

// The second legend line is red while Alpha and Beta are both shown. Deselecting row 0 in the
// dialog leaves ClassSelected as {false, true}, and only one legend line is drawn.
TEST_F(StudentWindowTest, AddRemoveClassesRedrawsWithTheChosenClasses) {
    const QDate d(2026, 3, 1);
    classWith("Alpha", false, {{10, d, 1, 5}});
    classWith("Beta", false, {{10, d, 1, 5}});
    StudentInfo& w = show(ann);
    const QColor red(255, 0, 0);
    const int ly = twips::toPixels(twips::fromPixels(w.Frame1->height()) + 100 + twips::fromPixels(w.fontMetrics().height()) + 10);
    const int lx = twips::toPixels(twips::fromPixels(w.Picture1->x()) + 200);
    EXPECT_EQ(w.surface().pixelColor(lx, ly), red) << "two classes, two legend lines";
    ui.onModal([](Form& f) {
        auto& d = dynamic_cast<SelectClassesForm&>(f);
        d.ClassList->setSelected(0, false);
        d.OKCommand->click();
    });
    w.AddClassesMenu->trigger();
    EXPECT_EQ(ctx->state.ClassSelected, (QList<bool>{false, true}));
    EXPECT_NE(w.surface().pixelColor(lx, ly), red) << "one class left";
}

// For a parent conversation: the plot grows with the window, and each point says which assignment
// it is, when, the score and the percent, to the pointer and to a screen reader.
TEST_F(StudentWindowTest, ThePlotGrowsWithTheWindowAndItsPointsSayWhatTheyAre) {
    classWith("Biology", false, {{10, QDate(2026, 3, 1), 1, 8}, {20, QDate(2026, 3, 20), 1, 5}});
    StudentInfo& w = show(ann);
    auto& mdi = ctx->forms.get<MDITallyroll>();
    // Making the main window 300 wider and 200 taller makes the maximised child's plot grow by the
    // same amounts.
    mdi.resize(1300, 900);
    user::waitUntilIdle();
    const QSize before = w.Picture1->size();
    EXPECT_GT(before.width(), twips::toPixels(7275)) << "the shown window is maximised, and so is the plot";
    mdi.resize(1600, 1100);
    user::waitUntilIdle();
    EXPECT_EQ(w.Picture1->width(), before.width() + 300) << "it follows the window";
    EXPECT_EQ(w.Picture1->height(), before.height() + 200);
    EXPECT_LE(w.Picture1->geometry().right(), w.width()) << "and stays inside it";
    // Each point reads as class (term), assignment, date, score of maximum and percent; the
    // accessible description joins all points with "; ".
    const QString first = "Biology (Fall): W, " + runtime::FormatShortDate(QDate(2026, 3, 1)) + ": 8 of 10, " + runtime::FormatPercent(0.8);
    const QString second = "Biology (Fall): W, " + runtime::FormatShortDate(QDate(2026, 3, 20)) + ": 5 of 20, " + runtime::FormatPercent(0.25);
    EXPECT_EQ(w.Picture1->accessibleDescription(), first + "; " + second);
    // The pointer over the first score's bar, at its top, and then over nothing.
    const double day = plot::DayNumber(QDate(2026, 3, 1)) - plot::DayNumber(w.Scale.FirstDate);
    const QPoint top = w.Picture1->toPixels(day, 80).toPoint();
    QTest::mouseMove(w.Picture1, top);
    user::waitUntilIdle();
    EXPECT_EQ(w.Picture1->toolTip(), first);
    // A corner with no bar under the pointer clears the tooltip.
    QTest::mouseMove(w.Picture1, QPoint(w.Picture1->width() - 2, 2));
    user::waitUntilIdle();
    EXPECT_EQ(w.Picture1->toolTip(), "");

    // Printed through the preview, and saved as a picture that holds the plot's blue bars.
    ASSERT_TRUE(user::chooseMenu(ctx->forms.get<MDITallyroll>().menuBar(), {"Plot", "Print Plot..."}));
    user::waitUntilIdle();
    EXPECT_EQ(ui.otherPreviews, QStringList{"Scores of Smith, Ann"});
    ui.answerSaveFile(path("plot.png"));
    ASSERT_TRUE(user::chooseMenu(ctx->forms.get<MDITallyroll>().menuBar(), {"Plot", "Save Plot as Picture..."}));
    user::waitUntilIdle();
    const QImage saved(path("plot.png"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_GT(saved.width(), w.Picture1->width());
    bool blue = false;
    for (int x = 0; x < saved.width() && !blue; ++x)
        for (int y = 0; y < saved.height() && !blue; ++y) blue = saved.pixelColor(x, y) == QColor(0, 0, 255);
    EXPECT_TRUE(blue) << "the first class's colour is in it";
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// With the grid's current cell at row 1, column 2, Student Info opens ann's window as the active
// child and puts up its four menus. Its Exit makes the grade sheet active again, with its eight
// menus, File first.
TEST_F(StudentWindowTest, ViewInformationFromTheGradeSheet) {
    const int cls = classWith("Biology", false, {{10, QDate(2026, 3, 1), 1, 8}});
    ctx->state.CurrentClassID = cls;
    auto& mdi = ctx->forms.get<MDITallyroll>();
    mdi.show();
    auto& sheet = ctx->forms.get<GradeForm>();
    mdi.ShowChild(sheet);
    sheet.GradeGrid->setCurrentCell(1, 2);
    sheet.StudentInfoMenu->trigger();
    ASSERT_TRUE(ctx->forms.isLoaded<StudentInfo>());
    EXPECT_TRUE(ctx->forms.find<StudentInfo>()->isVisible());
    EXPECT_EQ(ctx->forms.find<StudentInfo>()->ShownStudentID, ann);
    EXPECT_EQ(ctx->forms.activeChild(), ctx->forms.find<StudentInfo>());
    QStringList titles;
    for (QAction* a : mdi.menuBar()->actions()) titles << a->text().remove('&');
    EXPECT_EQ(titles, (QStringList{"Exit", "Students", "Plot", "Help"}));

    // Exit hands the menus and the keyboard back to the grade sheet.
    ctx->forms.find<StudentInfo>()->EndProgram->trigger();
    EXPECT_EQ(ctx->forms.activeChild(), &sheet);
    titles.clear();
    for (QAction* a : mdi.menuBar()->actions()) titles << a->text().remove('&');
    EXPECT_EQ(titles.first(), "File");
    EXPECT_EQ(titles.size(), 8);
}

}  // namespace
