// The student reports of a class with categories: each category's line with its result, the
// dropped score marked, and the Grades by Category report; a class without categories prints as
// it always did.

#include "data/Averages.h"
#include "data/Categories.h"
#include "reportengine/ReportEngine.h"
#include "support/Fixtures.h"
#include "support/Pages.h"

#include <QCoreApplication>

using namespace fixtures;

namespace {

// Ann in Biology: Homework (40, the lowest dropped) 8/10, 6/10, 9/10 gives 17/20 = 85 %; Tests
// (60) 45/50 = 90 %; a project in no category (Other, weight 0) 20/20 counts for nothing:
// 0.4 × 85 + 0.6 × 90 = 88 %. In Chemistry, without categories, 16/20 = 80 %.
class CategoryReportTest : public TempFolderTest {
protected:
    // Categories exist only in Biology, and Chemistry is left without any, so the same student's
    // reports show both layouts. The category tables are added before any category is stored.
    void SetUp() override {
        TempFolderTest::SetUp();
        file = path("c.TLR");
        createDataFile(file);
        engine::Database db = engine::Workspace::Default().OpenDatabase(file);
        categories::AddTables(db);
        const int bio = addClass(db, "Biology", "Fall");
        const int chem = addClass(db, "Chemistry", "Fall");
        const int ann = addStudent(db, "Ann", "Smith");
        enrol(db, bio, ann);
        enrol(db, chem, ann);
        // Stores one category of Biology with its weight, rule and count. It returns the id that
        // assignments are then tied to.
        auto category = [&](const char* name, double weight, categories::Rule rule, int count) {
            categories::Stored c;
            c.name = name;
            c.rules.weight = weight;
            c.rules.rule = rule;
            c.rules.count = count;
            return categories::Add(db, bio, c);
        };
        // Dropping the lowest one of 8, 6 and 9 out of 10 removes HW2's 6, which leaves 17/20.
        const int homework = category("Homework", 40, categories::Rule::DropLowest, 1);
        const int tests = category("Tests", 60, categories::Rule::None, 0);
        // A category of 0 ties the project to none, and the reports show it under Other.
        const struct {
            const char* name;
            int category;
            double score, points;
        } scores[] = {{"HW1", homework, 8, 10}, {"HW2", homework, 6, 10}, {"HW3", homework, 9, 10},
                      {"Test", tests, 45, 50},  {"Project", 0, 20, 20}};
        // Each assignment gets its own date, 1 to 5 September, in the order listed.
        int day = 1;
        for (const auto& s : scores) {
            const int a = addAssignment(db, bio, s.name, s.points, QDate(2026, 9, day++));
            addScore(db, ann, a, s.score);
            categories::Assign(db, a, s.category, false);
        }
        addScore(db, ann, addAssignment(db, chem, "Lab", 20, QDate(2026, 9, 2)), 16);
        // Averages are recomputed only once every score and category assignment is in place.
        averages::Recompute(db, ann, bio);
        averages::Recompute(db, ann, chem);
        db.Close();
    }

    // Runs a built-in report on the fixture with a fixed date, so the output does not depend on
    // today. It returns the texts of all pages in order.
    QStringList texts(const QString& report, const QString& formula = {}) {
        QString error;
        const auto doc = report::Run(QCoreApplication::applicationDirPath() + "/../share/tallyroll/reports/" + report, file,
                                     formula, &error, QDate(2026, 12, 11));
        EXPECT_TRUE(doc.has_value()) << error.toStdString();
        QStringList all;
        // If the run fails, the expectation above has already reported the error. An empty
        // document then yields no texts, so later assertions fail instead of reading an empty
        // optional.
        for (const report::Page& p : ReadBack(doc.value_or(report::Document())).pages) all << p.texts();
        return all;
    }

    QString file;
};

TEST_F(CategoryReportTest, StudentReportsGiveEachCategoryAndMarkTheDroppedScore) {
    for (const char* report : {"SCORESUM.RPT", "RPT_NS.RPT"}) {
        SCOPED_TRACE(report);
        const QStringList t = texts(report);
        // 0.4 × 85 + 0.6 × 90 = 34 + 54 = 88.
        EXPECT_TRUE(t.contains("Average 88.00%   Grade")) << t.join(" | ").toStdString();
        // Each category's line comes before its assignments, with its weight, share, rule and result.
        const qsizetype homework = t.indexOf("Homework");
        ASSERT_GE(homework, 0) << t.join(" | ").toStdString();
        // The share is the weight over the sum of all weights: 40 / (40 + 60 + 0) = 40.00 %.
        EXPECT_EQ(t.mid(homework, 3), (QStringList{"Homework", "weight 40 (40.00%) Drop lowest 1", "85.00%"}));
        EXPECT_LT(homework, t.indexOf("HW1"));
        const qsizetype tests = t.indexOf("Tests");
        EXPECT_EQ(t.mid(tests, 3), (QStringList{"Tests", "weight 60 (60.00%)", "90.00%"}));
        EXPECT_LT(t.indexOf("HW3"), tests);
        // Other shows its own 20/20 = 100 %, but its weight of 0 gives a share of 0.00 %, so the
        // average stays 88.
        EXPECT_EQ(t.mid(t.indexOf("Other"), 3), (QStringList{"Other", "weight 0 (0.00%)", "100.00%"}));
        // Only HW2 is dropped, and says so on its own line.
        EXPECT_EQ(t.count("dropped"), 1);
        EXPECT_GT(t.indexOf("dropped"), t.indexOf("HW2"));
        EXPECT_LT(t.indexOf("dropped"), t.indexOf("HW3"));
        // Chemistry has no categories: no category line.
        const QStringList chemistry = t.mid(t.indexOf("Chemistry"));
        EXPECT_TRUE(chemistry.filter("weight").isEmpty()) << chemistry.join(" | ").toStdString();
        EXPECT_TRUE(chemistry.contains("Lab"));
    }
}

TEST_F(CategoryReportTest, GradesByCategoryGivesALinePerCategory) {
    const QStringList t = texts("GRADECAT.RPT");
    EXPECT_EQ(t.first(), "Grades by Category");
    const qsizetype homework = t.indexOf("Homework");
    ASSERT_GE(homework, 0) << t.join(" | ").toStdString();
    // Each category gets five columns: name, weight, share, rule and result.
    EXPECT_EQ(t.mid(homework, 5), (QStringList{"Homework", "40", "40.00%", "Drop lowest 1", "85.00%"}));
    // A category without a rule leaves the rule column empty.
    EXPECT_EQ(t.mid(t.indexOf("Tests"), 5), (QStringList{"Tests", "60", "60.00%", "", "90.00%"}));
    EXPECT_TRUE(t.contains("Average 88.00%"));
    EXPECT_FALSE(t.contains("HW1")) << "no assignment lines";
    // Chemistry gets this sentence in place of category lines, along with its plain 16/20 = 80 %.
    EXPECT_TRUE(t.contains("The class has no categories: every assignment counts in one average."));
    EXPECT_TRUE(t.contains("Average 80.00%"));
}

// A teacher's selection can name the dropped scores.
TEST_F(CategoryReportTest, ASelectionFindsTheDroppedScores) {
    // Dropped is 1 only for HW2, so the selection keeps that one score.
    const QStringList t = texts("ASNNAME.RPT", "{ScoreSummary.Dropped} = 1");
    EXPECT_TRUE(t.contains("HW2")) << t.join(" | ").toStdString();
    for (const char* other : {"HW1", "HW3", "Test", "Lab"}) EXPECT_FALSE(t.contains(other)) << other;
}

}  // namespace
