/*
 * Tests the averages module on a newly created data file. One test reads SQLite's EXPLAIN QUERY
 * PLAN for averages::kScoresInClass and checks that the query looks up the class's assignments
 * first and then each score by student and assignment. The other checks that Recompute and the
 * stored StudentClass averages keep one class's scores out of another class's average.
 */
#include "data/Averages.h"
#include "support/Fixtures.h"

using namespace fixtures;

namespace {

class AveragesTest : public AppTest {};

// A student's average is read from the class's assignments, never from all their scores: a
// student with years of scores costs no more than one without.
TEST_F(AveragesTest, TheAverageQuerySearchesTheClassFirst) {
    createDataFile(path("a.TLR"));
    openDataFile(ctx->state, ui, path("a.TLR"));
    QStringList plan;
    // {1, 1} binds the query's two parameters. Column 3 of each plan row is the step's detail
    // text.
    for (const QVariantList& row :
         ctx->state.CurrentDB.Select(QString("EXPLAIN QUERY PLAN ") + averages::kScoresInClass, {1, 1}))
        plan << row.value(3).toString();
    ASSERT_EQ(plan.size(), 2) << plan.join(" | ").toStdString();
    EXPECT_TRUE(plan[0].startsWith("SEARCH Assignments USING") && plan[0].contains("(ClassID=?)")) << plan[0].toStdString();
    EXPECT_TRUE(plan[1].startsWith("SEARCH Scores USING") && plan[1].contains("StudentID=? AND AssignmentID=?"))
        << plan[1].toStdString();
}

TEST_F(AveragesTest, OtherClassesScoresDoNotCount) {
    createDataFile(path("a.TLR"));
    openDataFile(ctx->state, ui, path("a.TLR"));
    auto& db = ctx->state.CurrentDB;
    const int bio = addClass(db, "Biology"), chem = addClass(db, "Chemistry");
    const int ann = addStudent(db, "Ann", "Lee");
    enrol(db, bio, ann);
    enrol(db, chem, ann);
    addScore(db, ann, addAssignment(db, bio, "Q", 10, QDate(2026, 9, 1)), 8);
    addScore(db, ann, addAssignment(db, chem, "Lab", 10, QDate(2026, 9, 1)), 2);
    // 8/10 in Biology gives 0.8. The expected value is written as double(0.8f), so the result
    // carries float precision. The Chemistry row still holds its own 2/10, although Recompute was
    // called only for Biology.
    EXPECT_DOUBLE_EQ(averages::Recompute(ctx->state.CurrentDB, ann, bio), double(0.8f));
    EXPECT_DOUBLE_EQ(scalar(db, QString("SELECT Average FROM StudentClass WHERE ClassID = %1").arg(bio)).toDouble(),
                     double(0.8f));
    EXPECT_DOUBLE_EQ(scalar(db, QString("SELECT Average FROM StudentClass WHERE ClassID = %1").arg(chem)).toDouble(),
                     double(0.2f));
}

}  // namespace
