/*
 * Checks the excused and late marks on scores and how they reach the stored averages and a
 * student's plot, giving zeros for missing work, and the refusals for cells outside a class's
 * roster or on a read-only file. SetUp opens a fresh m.TLR for each test. row() renders one Scores
 * row as points/Late/Drop text, with "none" for a null score, and the tests compare against that
 * text. Each test builds its classes, assignments and enrolments with fixture helpers, then calls
 * the marks functions and reads the outcome back from the database.
 */
#include "data/Averages.h"
#include "data/DemoFile.h"
#include "data/Marks.h"
#include "student/PlotData.h"
#include "support/Fixtures.h"

using namespace fixtures;

namespace {

class MarksTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        createDataFile(path("m.TLR"));
        openDataFile(ctx->state, ui, path("m.TLR"));
    }
    engine::Database& db() { return ctx->state.CurrentDB; }
    // The third field is the "Drop" column, which is where the Excused mark shows: an excused cell
    // with no points reads "none/0/1".
    QString row(int student, int assignment) {
        return scalar(db(), QString("SELECT coalesce(Score, 'none') || '/' || \"Late\" || '/' || \"Drop\" FROM Scores "
                                    "WHERE StudentID = %1 AND AssignmentID = %2")
                                .arg(student)
                                .arg(assignment))
            .toString();
    }
};

// Averages worked out by hand. The class has A (10 points, weight 1), B (20 points, weight 3) and
// C (0 points: extra credit, weight 1).
TEST_F(MarksTest, ExcusedScoresLeaveEveryAverageAndLateOnesDoNot) {
    // An empty points value adds no score row, so a case can mark a cell that has no points.
    struct Score {
        char assignment;
        std::optional<double> points;
        bool excused = false, late = false;
    };
    const struct Case {
        const char* what;
        bool weighted;
        QList<Score> scores;
        // Expected is a fraction, not a percentage. Weighted with nothing marked gives (0.8·1 +
        // 0.5·3)/4 = 2.3/4 = 0.575. A late B leaves the plain 18/30 = 0.6 unchanged. Excusing
        // everything gives 0.
        double expected;
    } cases[] = {
        {"plain, nothing marked", false, {{'A', 8}, {'B', 10}}, 18.0 / 30},
        {"plain, A excused with points", false, {{'A', 8, true}, {'B', 10}}, 10.0 / 20},
        {"plain, A excused without points", false, {{'A', {}, true}, {'B', 10}}, 10.0 / 20},
        {"plain, extra credit excused", false, {{'A', 8}, {'B', 10}, {'C', 2, true}}, 18.0 / 30},
        {"plain, extra credit counted", false, {{'A', 8}, {'B', 10}, {'C', 2}}, 20.0 / 30},
        {"plain, B late", false, {{'A', 8}, {'B', 10, false, true}}, 18.0 / 30},
        {"plain, everything excused", false, {{'A', 8, true}, {'B', 10, true}}, 0},
        {"weighted, nothing marked", true, {{'A', 8}, {'B', 10}}, (0.8 * 1 + 0.5 * 3) / 4},
        {"weighted, B excused", true, {{'A', 8}, {'B', 10, true}}, 0.8},
        {"weighted, A excused without points", true, {{'A', {}, true}, {'B', 10}}, 0.5},
        {"weighted, A late and excused", true, {{'A', 8, true, true}, {'B', 10}}, 0.5},
        {"weighted, extra credit excused", true, {{'A', 8}, {'B', 10}, {'C', 2, true}}, (0.8 * 1 + 0.5 * 3) / 4},
    };
    // All cases share one file, so n gives each case its own class name and student name.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last argument makes the class weighted (1) or plain (0).
        const int cls = addClass(db(), QString("Class %1").arg(++n), {}, c.weighted ? 1 : 0);
        const QHash<char, int> asn{{'A', addAssignment(db(), cls, "A", 10, QDate(2026, 9, 1), 1)},
                                   {'B', addAssignment(db(), cls, "B", 20, QDate(2026, 9, 2), 3)},
                                   {'C', addAssignment(db(), cls, "C", 0, QDate(2026, 9, 3), 1)}};
        const int ann = addStudent(db(), "Ann", QString("Lee%1").arg(n));
        enrol(db(), cls, ann);
        for (const Score& s : c.scores) {
            if (s.points) addScore(db(), ann, asn[s.assignment], *s.points);
            if (s.excused) marks::Set(db(), cls, {{ann, asn[s.assignment]}}, marks::Mark::Excused, true);
            if (s.late) marks::Set(db(), cls, {{ann, asn[s.assignment]}}, marks::Mark::Late, true);
        }
        // Recompute both returns the average and stores it in StudentClass.Average, which the next
        // check reads back. Looking up by StudentID alone works because each student is enrolled
        // in one class only.
        const double average = averages::Recompute(ctx->state.CurrentDB, ann, cls);
        EXPECT_NEAR(average, c.expected, 1e-6);
        EXPECT_NEAR(scalar(db(), QString("SELECT Average FROM StudentClass WHERE StudentID = %1").arg(ann)).toDouble(),
                    c.expected, 1e-6);
        // The plot's running average ends where the grade sheet's is.
        const plot::DataSets plotted = plot::FillDataSets(ctx->state, ann, nullptr);
        ASSERT_EQ(plotted.points.size(), 1);
        // When everything is excused the expected average is 0, and the plot points are not
        // checked.
        if (c.expected > 0) {
            ASSERT_FALSE(plotted.points[0].isEmpty());
            EXPECT_NEAR(plotted.points[0].last().cumulative, 100 * c.expected, 1e-4);
        }
        // If B is excused, no plot point may fall on B's date, 2 September.
        const bool bExcused = std::any_of(c.scores.begin(), c.scores.end(), [](const Score& s) { return s.assignment == 'B' && s.excused; });
        for (const plot::Point& p : plotted.points[0]) {
            if (bExcused) {
                EXPECT_NE(p.date, plot::DayNumber(QDate(2026, 9, 2))) << "an excused B gives no point";
            }
        }
    }
}

TEST_F(MarksTest, AMarkKeepsARowWithoutPointsAndGoesWithItsLastMark) {
    const int bio = addClass(db(), "Biology");
    const int q = addAssignment(db(), bio, "Q", 10, QDate(2026, 9, 1));
    const int ann = addStudent(db(), "Ann", "Lee"), bob = addStudent(db(), "Bob", "Ray");
    enrol(db(), bio, ann);
    enrol(db(), bio, bob);
    addScore(db(), bob, q, 7);

    // Ann has no points, so excusing her creates a row whose score is null. Bob's row keeps its 7
    // points.
    marks::Set(db(), bio, {{ann, q}, {bob, q}}, marks::Mark::Excused, true);
    EXPECT_EQ(row(ann, q), "none/0/1");
    EXPECT_EQ(row(bob, q), "7.0/0/1");
    marks::Set(db(), bio, {{ann, q}}, marks::Mark::Late, true);
    EXPECT_EQ(row(ann, q), "none/1/1");
    marks::Set(db(), bio, {{ann, q}}, marks::Mark::Excused, false);
    EXPECT_EQ(row(ann, q), "none/1/0") << "still late";
    // Removing Ann's late mark leaves her with neither points nor marks, so her row is deleted.
    marks::Set(db(), bio, {{ann, q}, {bob, q}}, marks::Mark::Late, false);
    marks::Set(db(), bio, {{bob, q}}, marks::Mark::Excused, false);
    EXPECT_TRUE(scalar(db(), QString("SELECT 1 FROM Scores WHERE StudentID = %1").arg(ann)).isNull())
        << "a cell without points or marks has no row, as before it was marked";
    EXPECT_EQ(row(bob, q), "7.0/0/0") << "the points stay";
}

// The first refused case puts a valid cell before an invalid one. A Scores count of zero shows
// that the valid cell was not stored either, so the whole call is refused.
TEST_F(MarksTest, AMarkOffTheRosterOrOnAReadOnlyFileChangesNothing) {
    const int bio = addClass(db(), "Biology"), art = addClass(db(), "Art");
    const int q = addAssignment(db(), bio, "Q", 10, QDate(2026, 9, 1));
    const int sketch = addAssignment(db(), art, "Sketch", 10, QDate(2026, 9, 1));
    const int ann = addStudent(db(), "Ann", "Lee"), cy = addStudent(db(), "Cy", "Ng");
    enrol(db(), bio, ann);
    const struct {
        const char* what;
        QList<marks::Cell> cells;
    } refused[] = {
        {"a student not on the roster, after one who is", {{ann, q}, {cy, q}}},
        {"an assignment of another class", {{ann, sketch}}},
        {"an assignment no longer in the file", {{ann, 9999}}},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        try {
            marks::Set(db(), bio, r.cells, marks::Mark::Excused, true);
            ADD_FAILURE() << "stored";
        } catch (const engine::DbError& e) {
            // Every refusal here carries the same error number, whichever cell is wrong.
            EXPECT_EQ(e.number(), engine::ErrRelatedRecordRequired);
        }
        EXPECT_EQ(scalar(db(), "SELECT count(*) FROM Scores").toInt(), 0);
    }
    // The fixture's writable connection is closed before the same file is opened read-only.
    db().Close();
    engine::Database readOnly = engine::Workspace::Default().OpenDatabase(path("m.TLR"), engine::Workspace::Mode::ReadOnly);
    EXPECT_THROW(marks::Set(readOnly, bio, {{ann, q}}, marks::Mark::Late, true), engine::DbError);
    EXPECT_THROW(marks::GiveZero(readOnly, bio, {{ann, q}}), engine::DbError);
    EXPECT_EQ(scalar(readOnly, "SELECT count(*) FROM Scores").toInt(), 0);
}

// Scored and excused students are not missing. A student with no row, or with a late mark but no
// points, is.
TEST_F(MarksTest, MissingWorkBecomesZerosAndExcusedStudentsAreLeftAlone) {
    const int bio = addClass(db(), "Biology");
    const int q = addAssignment(db(), bio, "Q", 10, QDate(2026, 9, 1));
    QList<int> s;
    for (const char* name : {"Scored", "Nothing", "Excused", "Late"}) {
        s << addStudent(db(), name, "Student");
        enrol(db(), bio, s.last());
    }
    const int elsewhere = addStudent(db(), "Not", "Enrolled");
    addScore(db(), s[0], q, 5);
    marks::Set(db(), bio, {{s[2], q}}, marks::Mark::Excused, true);
    marks::Set(db(), bio, {{s[3], q}}, marks::Mark::Late, true);

    // The list is sorted before comparing, so the test does not depend on the order Missing
    // returns.
    QList<std::int32_t> missing = marks::Missing(db(), bio, q);
    std::sort(missing.begin(), missing.end());
    EXPECT_EQ(missing, (QList<std::int32_t>{s[1], s[3]}));
    EXPECT_FALSE(missing.contains(elsewhere));

    QList<marks::Cell> cells;
    for (std::int32_t student : missing) cells << marks::Cell{student, q};
    marks::GiveZero(db(), bio, cells);
    EXPECT_EQ(row(s[0], q), "5.0/0/0");
    EXPECT_EQ(row(s[1], q), "0.0/0/0");
    EXPECT_EQ(row(s[2], q), "none/0/1");
    EXPECT_EQ(row(s[3], q), "0.0/1/0") << "late, and now with zero points";
    EXPECT_TRUE(marks::Missing(db(), bio, q).isEmpty());
    // One transaction: a student who left the roster in the meantime stops all of it.
    const int q2 = addAssignment(db(), bio, "Q2", 10, QDate(2026, 9, 2));
    // s[0] has no score for q2 and would get a zero, but the unenrolled student makes the call
    // throw. No q2 row is left, so nothing of the call was kept.
    EXPECT_THROW(marks::GiveZero(db(), bio, {{s[0], q2}, {elsewhere, q2}}), engine::DbError);
    EXPECT_TRUE(scalar(db(), QString("SELECT 1 FROM Scores WHERE AssignmentID = %1").arg(q2)).isNull());

    // The whole class at once: every assignment, in date order, and nothing of another class.
    const int q0 = addAssignment(db(), bio, "Q0", 10, QDate(2026, 8, 1));
    addScore(db(), s[1], q0, 4);
    marks::Set(db(), bio, {{s[0], q0}}, marks::Mark::Excused, true);
    const int chem = addClass(db(), "Chemistry");
    enrol(db(), chem, elsewhere);
    addAssignment(db(), chem, "Lab", 10, QDate(2026, 7, 1));
    auto text = [](const QList<marks::Cell>& cells) {
        QStringList out;
        for (const marks::Cell& c : cells) out << QString("%1/%2").arg(c.student).arg(c.assignment);
        return out;
    };
    // The expected order is q0 (1 August) before q2 (2 September). For q0, s[0] is excused and
    // s[1] has points, so only s[2] and s[3] remain. q has nothing missing after the earlier
    // zeros. Chemistry's Lab is left out even though it is dated earlier.
    const QList<marks::Cell> all = marks::MissingInClass(db(), bio);
    EXPECT_EQ(text(all), (QStringList{QString("%1/%2").arg(s[2]).arg(q0), QString("%1/%2").arg(s[3]).arg(q0),
                                      QString("%1/%2").arg(s[0]).arg(q2), QString("%1/%2").arg(s[1]).arg(q2),
                                      QString("%1/%2").arg(s[2]).arg(q2), QString("%1/%2").arg(s[3]).arg(q2)}));
    marks::GiveZero(db(), bio, all);
    EXPECT_TRUE(marks::MissingInClass(db(), bio).isEmpty());
    EXPECT_EQ(row(s[0], q0), "none/0/1") << "excused stays as it was";
    EXPECT_EQ(row(s[1], q0), "4.0/0/0");
    // Chemistry still has one missing cell: the unenrolled student's Lab.
    EXPECT_EQ(marks::MissingInClass(db(), chem).size(), 1);
}

// A file from before the marks (or written by another tool, leaving the flags empty) keeps every
// stored average to the last bit.
TEST_F(MarksTest, AFileWithoutMarksKeepsItsAverages) {
    // The fixture's file is closed, and a generated school-year file is opened in its place.
    ctx->state.CurrentDB.Close();
    const demo::Result made = demo::Generate(path("year.TLR"), demo::SchoolYear());
    // Half of the rows get a NULL Drop and every third row is marked late. The averages recomputed
    // afterwards must still equal the stored ones.
    rawSql(path("year.TLR"), "UPDATE Scores SET \"Drop\" = NULL WHERE rowid % 2 = 0; UPDATE Scores SET \"Late\" = 1 WHERE rowid % 3 = 0");
    openDataFile(ctx->state, ui, path("year.TLR"));
    const QList<QVariantList> stored = db().Select("SELECT StudentID, ClassID, Average FROM StudentClass");
    // More than 50 enrolments ensures the comparison covers a real spread of students and classes.
    ASSERT_GT(stored.size(), 50);
    for (const QVariantList& e : stored) {
        const double again = averages::Recompute(ctx->state.CurrentDB, e[0].toInt(), e[1].toInt());
        // Both sides are compared as float because that is the precision the stored average is
        // checked at.
        EXPECT_EQ(float(again), float(e[2].toDouble())) << "student " << e[0].toInt() << " in class " << e[1].toInt();
    }
    EXPECT_EQ(made.classIds.size(), 4);
}

}  // namespace
