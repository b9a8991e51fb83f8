// The rules a syllabus adds a class up by: categories with weights, dropped and kept scores,
// against results worked out by hand, and against every way of dropping for random categories.

#include "data/CategoryRules.h"

#include <gtest/gtest.h>

#include <QString>
#include <random>

using namespace categories;

namespace {

// "8/10" scores in date order, the first on Sep 1; "!" after a score marks it never dropped.
QList<Score> scores(const QStringList& written) {
    // Parses each "points/maximum" entry. A trailing "!" marks the score never dropped. Assignment
    // ids run 1, 2, … in order, the weight is 1 and the dates are consecutive days. For example,
    // "0/10!" becomes id 1, 0 of 10, never dropped, on Sep 1.
    QList<Score> out;
    for (int i = 0; i < written.size(); ++i) {
        QString text = written[i];
        const bool neverDrop = text.endsWith('!');
        if (neverDrop) text.chop(1);
        const QStringList parts = text.split('/');
        out.append({i + 1, parts[0].toDouble(), parts[1].toDouble(), 1, neverDrop, QDate(2026, 9, 1).addDays(i)});
    }
    return out;
}

// The category id is 1 and its weight is 100, so only the rule, the count and the sum method vary.
Category rule(Rule r, int count, Sum sum = Sum::ByPoints) { return {1, 100, r, count, sum}; }

// Dropped lists are assignment ids. In "the one that hurts most", dropping 0/10 leaves 120/150 =
// 0.80, but dropping 30/50 leaves 90/110 ≈ 0.818, so id 2 goes. In the unequal case, dropping 0/1
// gives 109/200, while dropping 10/100 gives 99/101.
TEST(CategoryRules, ResultsWorkedOutByHand) {
    struct Case {
        const char* what;
        QStringList scored;
        Category category;
        double expected;
        QList<std::int32_t> dropped;
    };
    const QList<Case> cases{
        {"equal points", {"8/10", "6/10", "9/10", "10/10"}, rule(Rule::DropLowest, 1), 27.0 / 30, {2}},
        {"unequal, the lowest percentage is not the one to drop", {"10/100", "0/1", "99/100"}, rule(Rule::DropLowest, 1), 99.0 / 101, {1}},
        {"the one that hurts most", {"90/100", "30/50", "0/10"}, rule(Rule::DropLowest, 1), 90.0 / 110, {2}},
        {"ties", {"10/10", "0/20", "0/30"}, rule(Rule::DropLowest, 1), 10.0 / 30, {3}},
        {"equal choices drop the earlier", {"5/10", "5/10", "9/10"}, rule(Rule::DropLowest, 1), 14.0 / 20, {1}},
        {"never drop counts but stays; one droppable kept", {"0/10!", "7/10"}, rule(Rule::DropLowest, 2), 7.0 / 20, {}},
        {"a drop larger than the category keeps one", {"3/10", "9/10", "6/10"}, rule(Rule::DropLowest, 5), 9.0 / 10, {1, 3}},
        {"keep highest 2", {"8/10", "6/10", "9/10", "10/10"}, rule(Rule::KeepHighest, 2), 19.0 / 20, {1, 2}},
        {"keep more than there are", {"8/10", "6/10"}, rule(Rule::KeepHighest, 5), 14.0 / 20, {}},
        {"each assignment equal", {"9/10", "50/100"}, rule(Rule::None, 0, Sum::EachEqual), 0.70, {}},
        {"each assignment equal, drop 1", {"9/10", "50/100", "1/2"}, rule(Rule::DropLowest, 1, Sum::EachEqual), 0.70, {2}},
        {"extra credit by points", {"8/10", "2/0"}, rule(Rule::None, 0), 1.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = Evaluate(c.category, scores(c.scored), false);
        ASSERT_TRUE(o.fraction);
        EXPECT_NEAR(*o.fraction, c.expected, 1e-12);
        EXPECT_EQ(o.dropped, c.dropped);
    }
    // Without any score there is no fraction. Equal weighting of a lone 2/0 also gives none, since
    // a zero maximum has no fraction of its own. Under ByPoints the same 2/0 simply adds 2 points
    // (case "extra credit by points").
    EXPECT_FALSE(Evaluate(rule(Rule::DropLowest, 1), {}, false).fraction) << "no score, no result";
    EXPECT_FALSE(Evaluate(rule(Rule::None, 0, Sum::EachEqual), scores({"2/0"}), false).fraction);
}

// Homework 40 (8/10, 9/10, 10/10, the lowest dropped) and Tests 60 (45/50, 70/100): 84 %; with no
// test scored the homework alone, 95 %; a category of weight 0 changes nothing.
TEST(CategoryRules, CategoriesCombineByTheirWeights) {
    const Outcome homework = Evaluate({1, 40, Rule::DropLowest, 1, Sum::ByPoints}, scores({"8/10", "9/10", "10/10"}), false);
    const Outcome tests = Evaluate({2, 60, Rule::None, 0, Sum::ByPoints}, scores({"45/50", "70/100"}), false);
    // Homework is 19/20 = 0.95 after the 8 is dropped, and Tests is 115/150. 0.4 × 0.95 + 0.6 ×
    // 0.767 = 0.84. A category with no result leaves its weight out, giving 0.95. A weight-0
    // category adds nothing, and if only weight 0 has a result there is no result at all.
    EXPECT_NEAR(*Combine({{40, homework.fraction}, {60, tests.fraction}}), 0.84, 1e-12);
    EXPECT_NEAR(*Combine({{40, homework.fraction}, {60, std::nullopt}}), 0.95, 1e-12);
    EXPECT_NEAR(*Combine({{40, homework.fraction}, {60, tests.fraction}, {0, 0.1}}), 0.84, 1e-12);
    EXPECT_FALSE(Combine({{40, std::nullopt}, {0, 0.5}}));
}

// In a class that uses weights every score counts as its fraction with its assignment's weight.
TEST(CategoryRules, AssignmentWeightsCountInsideTheCategory) {
    QList<Score> s = scores({"5/10", "20/20", "0/10"});
    s[0].weight = 3;
    s[1].weight = 1;
    s[2].weight = 1;
    // With weights, each fraction counts by its weight: (3 × 0.5 + 1 × 1 + 1 × 0) / 5 = 0.5.
    // Dropping the 0/10 (id 3) gives 2.5/4.
    const Outcome kept = Evaluate(rule(Rule::None, 0), s, true);
    EXPECT_NEAR(*kept.fraction, (3 * 0.5 + 1 * 1.0 + 0) / 5, 1e-12);
    const Outcome dropped = Evaluate(rule(Rule::DropLowest, 1), s, true);
    EXPECT_NEAR(*dropped.fraction, (3 * 0.5 + 1 * 1.0) / 4, 1e-12);
    EXPECT_EQ(dropped.dropped, QList<std::int32_t>{3});
}

// Random small categories: the result is the best of every way of dropping, raising one score never
// lowers it, and with equal maximum points the dropped scores are the lowest.
TEST(CategoryRules, DroppingIsTheBestChoiceAndRaisingNeverLowers) {
    // The fixed seed makes every trial repeat the same way. Every third trial uses equal maxima of
    // 10, and dates spread over 4 days so that date ties occur.
    std::mt19937 random(2026);
    const double maxima[] = {1, 5, 10, 20, 50, 100};
    for (int trial = 0; trial < 3000; ++trial) {
        const bool equal = trial % 3 == 0;
        const int n = 1 + int(random() % 7);
        QList<Score> s;
        for (int i = 0; i < n; ++i) {
            const double maximum = equal ? 10 : maxima[random() % 6];
            s.append({i + 1, double(random() % int(maximum + 1)), maximum, 1, random() % 5 == 0, QDate(2026, 9, 1).addDays(int(random() % 4))});
        }
        const Category c = rule(random() % 2 ? Rule::DropLowest : Rule::KeepHighest, int(random() % 4));
        const Outcome o = Evaluate(c, s, false);
        ASSERT_TRUE(o.fraction);

        // Every way of dropping as many of the droppable scores.
        QList<int> droppable;
        for (int i = 0; i < n; ++i)
            if (!s[i].neverDrop) droppable << i;
        // At least one droppable score is always kept. DropLowest drops count, and KeepHighest
        // drops all but count. Both are capped, so count 5 with 3 droppable drops 2.
        const int mayDrop = std::max(0, int(droppable.size()) - 1);
        const int drop = std::min(mayDrop, c.rule == Rule::DropLowest ? c.count : std::max(0, int(droppable.size()) - c.count));
        ASSERT_EQ(o.dropped.size(), drop) << "trial " << trial;
        double best = -1;
        // Tries every subset of the droppable scores of exactly the drop size and keeps the best
        // points-over-maximum fraction.
        for (int mask = 0; mask < (1 << droppable.size()); ++mask) {
            if (__builtin_popcount(unsigned(mask)) != drop) continue;
            double top = 0, bottom = 0;
            for (int i = 0; i < n; ++i) {
                const int at = int(droppable.indexOf(i));
                if (at >= 0 && (mask >> at & 1)) continue;
                top += s[i].points, bottom += s[i].maximum;
            }
            best = std::max(best, top / bottom);
        }
        ASSERT_NEAR(*o.fraction, best, 1e-9) << "trial " << trial;

        // With equal maxima, the dropped scores are the lowest points, with ties going to the
        // earlier date and then the lower id. They are sorted by id because o.dropped is compared
        // in ascending order.
        if (equal && drop > 0) {
            QList<const Score*> lowest;
            for (int i : droppable) lowest << &s[i];
            std::stable_sort(lowest.begin(), lowest.end(), [](const Score* a, const Score* b) {
                if (a->points != b->points) return a->points < b->points;
                return a->date != b->date ? a->date < b->date : a->assignment < b->assignment;
            });
            QList<std::int32_t> expected;
            for (int i = 0; i < drop; ++i) expected << lowest[i]->assignment;
            std::sort(expected.begin(), expected.end());
            ASSERT_EQ(o.dropped, expected) << "trial " << trial;
        }

        QList<Score> raised = s;
        Score& one = raised[int(random() % n)];
        // Raises one score by 1 to 5 points, capped at its maximum. The result must never fall
        // below the original.
        one.points = std::min(one.maximum, one.points + 1 + double(random() % 5));
        ASSERT_GE(*Evaluate(c, raised, false).fraction, *o.fraction - 1e-12) << "trial " << trial;
    }
}

}  // namespace
