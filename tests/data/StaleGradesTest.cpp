// A typed grade is stale when the history shows the average changed after it was typed; the
// average it was typed at comes from taking back every later change of the class's scores and
// assignments.

#include "data/Averages.h"
#include "data/Categories.h"
#include "data/History.h"
#include "data/StaleGrades.h"
#include "support/Fixtures.h"

#include <functional>

using namespace fixtures;

namespace {

// Biology, weighted: Ann has 8 of 10 on Test 1 and 15 of 20 on Test 2, 77.50 %; "B" is typed for
// her with the history kept.
class StaleGradesTest : public AppTest {
public:
    void SetUp() override {
        AppTest::SetUp();
        createDataFile(path("s.TLR"));
        openDataFile(ctx->state, ui, path("s.TLR"));
        cls = addClass(db(), "Biology", "Fall", 1);
        ann = addStudent(db(), "Ann", "Archer");
        enrol(db(), cls, ann);
        test1 = addAssignment(db(), cls, "Test 1", 10, QDate(2026, 9, 1), 1);
        test2 = addAssignment(db(), cls, "Test 2", 20, QDate(2026, 9, 8), 1);
        addScore(db(), ann, test1, 8);
        addScore(db(), ann, test2, 15);
        history::Clear(db());
        ctx->state.History.Attach(db());
        change([&] { db().Run("UPDATE StudentClass SET Grade = 'B' WHERE StudentID = ?", {ann}); });
    }
    engine::Database& db() { return ctx->state.CurrentDB; }
    // One step of the history, the average stored after it as the program stores it.
    void change(const std::function<void()>& what) {
        ctx->state.History.Begin("change");
        what();
        averages::Recompute(db(), ann, cls);
        ctx->state.History.Close();
    }
    int cls = 0, ann = 0, test1 = 0, test2 = 0;
};

TEST_F(StaleGradesTest, TheAverageThenIsTheOneTheGradeWasTypedAt) {
    struct Case {
        const char* what;
        std::function<void(StaleGradesTest&)> change;
        std::optional<double> then;  // none: not stale
    };
    const QList<Case> cases{
        {"nothing changed since", [](StaleGradesTest&) {}, std::nullopt},
        {"a score changed", [](StaleGradesTest& t) { t.db().Run("UPDATE Scores SET Score = 5 WHERE AssignmentID = ?", {t.test2}); }, 0.775},
        {"a score removed",
         [](StaleGradesTest& t) { t.db().Run("DELETE FROM Scores WHERE AssignmentID = ?", {t.test1}); }, 0.775},
        {"an assignment's maximum and weight changed",
         [](StaleGradesTest& t) { t.db().Run("UPDATE Assignments SET MaximumPoints = 30, Weight = 3 WHERE AssignmentID = ?", {t.test2}); },
         0.775},
        {"an assignment added and scored",
         [](StaleGradesTest& t) { addScore(t.db(), t.ann, addAssignment(t.db(), t.cls, "Quiz", 10, QDate(2026, 9, 9), 1), 2); }, 0.775},
        {"a score excused", [](StaleGradesTest& t) { t.db().Run("UPDATE Scores SET \"Drop\" = 1 WHERE AssignmentID = ?", {t.test1}); }, 0.775},
        {"a score changed and changed back", [](StaleGradesTest& t) {
             t.db().Run("UPDATE Scores SET Score = 5 WHERE AssignmentID = ?", {t.test2});
             t.db().Run("UPDATE Scores SET Score = 15 WHERE AssignmentID = ?", {t.test2});
         }, std::nullopt},
        {"a score of another student", [](StaleGradesTest& t) {
             const int bob = addStudent(t.db(), "Bob", "Baker");
             enrol(t.db(), t.cls, bob);
             addScore(t.db(), bob, t.test1, 1);
         }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Transaction undoLater(db());  // taken back at the end: each case starts from the grade just typed
        change([&] { c.change(*this); });
        const auto stale = stalegrades::Of(db(), ann, cls);
        ASSERT_EQ(stale.has_value(), c.then.has_value());
        if (!stale) continue;
        ASSERT_TRUE(stale->then);
        EXPECT_NEAR(*stale->then, *c.then, 1e-6);
        EXPECT_NEAR(stale->now, scalar(db(), "SELECT Average FROM StudentClass").toDouble(), 1e-9);
        EXPECT_EQ(stale->grade, "B");
        EXPECT_EQ(stalegrades::OfClass(db(), cls).size(), 1);
    }
}

TEST_F(StaleGradesTest, WhatCannotBeKnownIsNotClaimed) {
    change([&] { db().Run("UPDATE Scores SET Score = 1 WHERE AssignmentID = ?", {test1}); });
    ASSERT_TRUE(stalegrades::Of(db(), ann, cls));
    // A class with categories: stale, but the rules then are not in the history.
    categories::AddTables(db());
    categories::Stored homework;
    homework.name = "Homework";
    homework.rules.weight = 100;
    categories::Assign(db(), test1, categories::Add(db(), cls, homework), false);
    const auto categorised = stalegrades::Of(db(), ann, cls);
    ASSERT_TRUE(categorised);
    EXPECT_FALSE(categorised->then);
    EXPECT_TRUE(stalegrades::Describe(*categorised).startsWith("typed before the average last changed; now "));
    // A history cleared since the grade was typed: nothing is known of it.
    history::Clear(db());
    EXPECT_FALSE(stalegrades::Of(db(), ann, cls));
    // No grade: nothing to be stale.
    change([&] { db().Run("UPDATE StudentClass SET Grade = NULL", {}); });
    change([&] { db().Run("UPDATE Scores SET Score = 2 WHERE AssignmentID = ?", {test1}); });
    EXPECT_FALSE(stalegrades::Of(db(), ann, cls));
}

}  // namespace
