/*
 * Checks stats::ForClass, Histogram, BinLabel, AsText and Figure against a small class whose
 * figures are worked out by hand. The fixture builds the data file, the scores, one excused mark
 * and the recomputed averages, and ForClass then reads them from ctx->state.CurrentDB. The tests
 * only read, so every test starts from the same data.
 */
#include "data/Averages.h"
#include "data/Marks.h"
#include "platform/runtime/Runtime.h"
#include "statistics/ClassStatistics.h"
#include "support/Fixtures.h"

#include <cmath>
#include <numeric>

using namespace fixtures;

namespace {

// A class of five on the roster: Q1 (10 points), Q2 (20 points) and Q3 (no scores yet). A sixth
// student, not on the roster, has a score that is not the class's.
class ClassStatisticsTest : public AppTest {
protected:
    // s holds six student ids, and only the first five are enrolled. s[0] to s[3] get Q1 and Q2
    // scores. s[5]'s score of 1 on Q1 must be ignored, and s[3]'s Q1 score of 9 is marked Excused,
    // so it drops out of Q1's figures.
    void SetUp() override {
        AppTest::SetUp();
        createDataFile(path("s.TLR"));
        openDataFile(ctx->state, ui, path("s.TLR"));
        auto& db = ctx->state.CurrentDB;
        bio = addClass(db, "Biology");
        q1 = addAssignment(db, bio, "Q1", 10, QDate(2026, 9, 1));
        q2 = addAssignment(db, bio, "Q2", 20, QDate(2026, 9, 2));
        q3 = addAssignment(db, bio, "Q3", 10, QDate(2026, 9, 3));
        for (int i = 1; i <= 6; ++i) {
            s << addStudent(db, "Amy", QString("Name%1").arg(i));
            if (i <= 5) enrol(db, bio, s.last());
        }
        const double q1Scores[] = {10, 7, 4, 9}, q2Scores[] = {20, 15, 5, 10};
        for (int i = 0; i < 4; ++i) {
            addScore(db, s[i], q1, q1Scores[i]);
            addScore(db, s[i], q2, q2Scores[i]);
        }
        addScore(db, s[5], q1, 1);
        marks::Set(db, bio, {{s[3], q1}}, marks::Mark::Excused, true);
        // Averages are recomputed after marks::Set, so the excused Q1 score is already left out of
        // Name4's average.
        for (int i = 0; i < 5; ++i) averages::Recompute(ctx->state.CurrentDB, s[i], bio);
    }
    int bio = 0, q1 = 0, q2 = 0, q3 = 0;
    QList<int> s;
};

// Q1 scores 10, 7 and 4: mean 7, median 7, percents 100, 70 and 40. Q2 scores 20, 15, 5 and 10:
// mean 12.5, median (10 + 15) / 2 = 12.5. Q3 has no score, so all its figures are empty. Percent
// lists are sorted before comparing, so their order is not tested.
TEST_F(ClassStatisticsTest, EachAssignmentAsWorkedOutByHand) {
    const stats::Class c = stats::ForClass(ctx->state.CurrentDB, bio);
    EXPECT_EQ(c.roster, 5);
    ASSERT_EQ(c.assignments.size(), 3);
    const struct {
        int scored, excused;
        std::optional<double> mean, median, lowest, highest;
        QList<double> percents;
    } expected[] = {
        {3, 1, 7.0, 7.0, 4.0, 10.0, {100, 70, 40}},       // 9 excused, 1 is not the class's
        {4, 0, 12.5, 12.5, 5.0, 20.0, {100, 75, 25, 50}},  // an even count: the median between the middle two
        {0, 0, {}, {}, {}, {}, {}},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const stats::Summary& got = c.assignments[i].summary;
        EXPECT_EQ(got.roster, 5);
        EXPECT_EQ(got.scored, expected[i].scored);
        EXPECT_EQ(got.excused, expected[i].excused);
        EXPECT_EQ(got.mean, expected[i].mean);
        EXPECT_EQ(got.median, expected[i].median);
        EXPECT_EQ(got.lowest, expected[i].lowest);
        EXPECT_EQ(got.highest, expected[i].highest);
        QList<double> percents = c.assignments[i].percents, want = expected[i].percents;
        std::sort(percents.begin(), percents.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(percents, want);
    }
    EXPECT_EQ(c.assignments[0].description, "Q1");
    EXPECT_EQ(c.assignments[2].date, QDate(2026, 9, 3));
    // The roster's averages: 30/30, 22/30, 9/30, Name4 only Q2 (10/20), Name5 nothing.
    QList<double> averages = c.averages;
    std::sort(averages.begin(), averages.end());
    ASSERT_EQ(averages.size(), 5);
    // Sorted: Name5 0, Name3 9/30 = 30, Name4 10/20 = 50, Name2 22/30 about 73.33, Name1 30/30 =
    // 100.
    const double want[] = {0, 30, 50, 22.0 / 30 * 100, 100};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(averages[i], want[i], 1e-4);
}

// Each bin covers ten percent. Values below 0 land in bin 0, and 100 and above in bin 9. A value
// that shows as 90.00 at two decimals, such as 179.99 of 200 (89.995), counts in the 90s, while
// 89.994 stays in bin 8.
TEST_F(ClassStatisticsTest, HistogramBinsOfTenPercent) {
    const struct {
        double percent;
        int bin;
    } cases[] = {{-5, 0},    {0, 0},  {9.99, 0}, {10, 1}, {55, 5}, {89.99, 8}, {90, 9}, {100, 9}, {120, 9},
                 // As the sheet shows it: 179.99 / 200 is 90.00 %, and in the 90s.
                 {100.0 * 179.99 / 200, 9}, {89.994, 8}, {100.0 * double(float(0.89995)), 9}};
    for (const auto& c : cases) {
        const auto bins = stats::Histogram({c.percent});
        EXPECT_EQ(bins[std::size_t(c.bin)], 1) << c.percent;
        EXPECT_EQ(std::accumulate(bins.begin(), bins.end(), 0), 1) << c.percent;
    }
    // NaN is skipped, so only the 50 is counted.
    const auto withNothing = stats::Histogram({std::nan(""), 50});
    EXPECT_EQ(std::accumulate(withNothing.begin(), withNothing.end(), 0), 1) << "what is not a number is not counted";
    EXPECT_EQ(stats::BinLabel(0), "0–9");
    EXPECT_EQ(stats::BinLabel(9), "90–100");
}

// Runs under en_US and de_DE so that numbers and dates follow the default locale, which is
// restored after each pass. Splitting on newlines gives five parts because the last line ends with
// one. Q3's empty figures print as empty cells, hence its four trailing tabs.
TEST_F(ClassStatisticsTest, TheTableAsTextForASpreadsheet) {
    for (const char* name : {"en_US", "de_DE"}) {
        SCOPED_TRACE(name);
        const QLocale before;
        QLocale::setDefault(QLocale(name));
        const QStringList lines = stats::AsText(stats::ForClass(ctx->state.CurrentDB, bio)).split('\n');
        ASSERT_EQ(lines.size(), 5) << "a heading, three assignments and the last line's end";
        EXPECT_EQ(lines[0], "Assignment\tDate\tOut of\tScored\tOn roster\tExcused\tMean\tMedian\tLowest\tHighest");
        EXPECT_EQ(lines[2], "Q2\t" + runtime::FormatShortDate(QDate(2026, 9, 2)) + "\t20\t4\t5\t0\t" +
                                QLocale().toString(12.5) + "\t" + QLocale().toString(12.5) + "\t5\t20");
        EXPECT_EQ(lines[3], "Q3\t" + runtime::FormatShortDate(QDate(2026, 9, 3)) + "\t10\t0\t5\t0\t\t\t\t");
        // Figure rounds 22/3 = 7.333 to 7.33 and formats it in the current locale.
        EXPECT_EQ(stats::Figure(22.0 / 3), QLocale().toString(7.33));
        QLocale::setDefault(before);
    }
}

}  // namespace
