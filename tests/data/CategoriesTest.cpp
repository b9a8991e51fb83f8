// A class's categories in the file: its stored averages follow them in the commit that changes
// them, a class without them is averaged as it always was, and what a category may be is told.

#include "data/Averages.h"
#include "data/Categories.h"
#include "data/ClassCsv.h"
#include "data/StoredAverages.h"
#include "support/Fixtures.h"

using namespace fixtures;

namespace {

class CategoriesTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        createDataFile(path("c.TLR"));
        db = engine::Workspace::Default().OpenDatabase(path("c.TLR"));
        categories::AddTables(db);
        keeper.Attach(db);
        cls = addClass(db, "Biology");
        ann = addStudent(db, "Ann", "Lee");
        enrol(db, cls, ann);
    }
    void TearDown() override {
        keeper.Detach();
        db.Close();
    }
    double stored() {
        return scalar(db, QString("SELECT Average FROM StudentClass WHERE StudentID = %1").arg(ann)).toDouble();
    }
    int scored(const QString& name, double points, double maximum, int day) {
        const int a = addAssignment(db, cls, name, maximum, QDate(2026, 9, day));
        addScore(db, ann, a, points);
        return a;
    }

    engine::Database db;
    averages::Keeper keeper;
    int cls = 0, ann = 0;
};

// Homework 40 (8/10, 9/10, 10/10, the lowest dropped) and Tests 60 (45/50, 70/100): 84 %, stored
// with each change that moves it: a category's weight, an assignment put in another category,
// the category deleted (its assignments go to "Other", of weight 0).
TEST_F(CategoriesTest, StoredAveragesFollowTheCategories) {
    const int hw1 = scored("HW 1", 8, 10, 1), hw2 = scored("HW 2", 9, 10, 2), hw3 = scored("HW 3", 10, 10, 3);
    const double plain = stored();
    EXPECT_FLOAT_EQ(plain, float(27.0 / 30)) << "no categories: points over maximum, as always";

    categories::Stored homework{{0, 40, categories::Rule::DropLowest, 1, categories::Sum::ByPoints}, "Homework"};
    categories::Stored tests{{0, 60, categories::Rule::None, 0, categories::Sum::ByPoints}, "Tests"};
    int homeworkId = 0, testsId = 0;
    engine::InTransaction(db, [&] {
        homeworkId = categories::Add(db, cls, homework);
        testsId = categories::Add(db, cls, tests);
        for (int a : {hw1, hw2, hw3}) categories::Assign(db, a, homeworkId, false);
    });
    EXPECT_FLOAT_EQ(stored(), 0.95f) << "no test scored yet: the homework alone, the 8 dropped";
    const int t1 = scored("Test 1", 45, 50, 4), t2 = scored("Test 2", 70, 100, 5);
    EXPECT_FLOAT_EQ(stored(), 0.95f) << "the tests uncategorised, and Other weighs 0";
    engine::InTransaction(db, [&] {
        for (int a : {t1, t2}) categories::Assign(db, a, testsId, false);
    });
    EXPECT_FLOAT_EQ(stored(), 0.84f);
    tests.rules.id = testsId;
    tests.rules.weight = 0;
    categories::Change(db, tests);
    EXPECT_FLOAT_EQ(stored(), 0.95f) << "a category of weight 0 counts for nothing";
    categories::Remove(db, testsId);
    categories::SetOtherWeight(db, cls, 60);
    EXPECT_FLOAT_EQ(stored(), 0.84f) << "a deleted category's assignments count in Other";
    categories::Assign(db, hw1, homeworkId, true);
    EXPECT_FLOAT_EQ(stored(), float(0.4 * 18.0 / 20 + 0.6 * 115.0 / 150)) << "never drop: the 9 goes instead of the 8";
    EXPECT_EQ(averages::FromScores(db, ann, cls, false).dropped, QList<std::int32_t>{hw2});
    categories::Remove(db, homeworkId);
    EXPECT_FLOAT_EQ(stored(), float(142.0 / 180)) << "no categories left: as always";
}

TEST_F(CategoriesTest, WhatACategoryMayBeIsTold) {
    using categories::Rule;
    const struct {
        QString name;
        double weight;
        Rule rule;
        int count;
        QString problem;
    } cases[] = {{"Homework", 20, Rule::DropLowest, 2, ""},
                 {"  ", 20, Rule::None, 0, "A category needs a name."},
                 {QString(31, 'x'), 20, Rule::None, 0, "A category name can have at most 30 characters."},
                 {"Quizzes", -1, Rule::None, 0, "A weight is a number of 0 or more."},
                 {"Quizzes", std::nan(""), Rule::None, 0, "A weight is a number of 0 or more."},
                 {"Quizzes", 0, Rule::KeepHighest, 0, "Say how many scores the rule drops or keeps (1 or more)."}};
    for (const auto& c : cases) EXPECT_EQ(categories::Problem(c.name, c.weight, c.rule, c.count), c.problem) << c.name.toStdString();
    // The file refuses what the window would not store, as any tool writing it would be refused.
    EXPECT_THROW(categories::Add(db, cls, {{0, -5, Rule::None, 0, categories::Sum::ByPoints}, "Bad"}), engine::DbError);
    EXPECT_TRUE(categories::OfClass(db, cls).isEmpty());
}

// The name under a column's heading stays short.
TEST(CategoryShortName, FitsAHeading) {
    const struct {
        QString name, shown;
    } cases[] = {{"Tests", "Tests"},          {" Homework ", "Homework"}, {"Presentations", "Present."},
                 {"Lab reports", "LR"},       {"Essays and projects", "EP"}, {"Übungen zum Lesen", "ÜL"},
                 {"a b c d e f g h i j", "ABCDEFGH"}, {"of the and", "OTA"}};
    for (const auto& c : cases) EXPECT_EQ(categories::ShortName(c.name), c.shown) << c.name.toStdString();
}

}  // namespace

namespace {

// The exports of a class with categories end with each category's result; Other is there too.
TEST_F(CategoriesTest, TheGradeSheetExportGivesEachCategorysResult) {
    const int q1 = scored("Q1", 8, 10, 1), q2 = scored("Q2", 6, 10, 2), t1 = scored("T1", 45, 50, 3);
    engine::InTransaction(db, [&] {
        const int quizzes = categories::Add(db, cls, {{0, 40, categories::Rule::DropLowest, 1, categories::Sum::ByPoints}, "Quizzes, short"});
        const int tests = categories::Add(db, cls, {{0, 60, categories::Rule::None, 0, categories::Sum::ByPoints}, "Tests"});
        categories::Assign(db, q1, quizzes, false);
        categories::Assign(db, q2, quizzes, false);
        categories::Assign(db, t1, tests, false);
    });
    const QList<QStringList> rows = classcsv::GradeSheet(classcsv::ReadSheet(db, cls, {ann}, {q1, q2, t1}), QLocale("de_DE"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].mid(rows[0].size() - 4), (QStringList{"Late", "Quizzes, short (%)", "Tests (%)", "Other (%)"}));
    EXPECT_EQ(rows[1].mid(rows[1].size() - 3), (QStringList{"80,00", "90,00", ""}));
    EXPECT_EQ(rows[1][5], "86,00") << "40 % of 80 and 60 % of 90";
    // The plot's running average: after Q1 80 %, after Q2 still 80 % (the 6 dropped), after T1 86 %.
    const auto running = averages::AfterEach(db, ann, cls, false, {q1, q2, t1});
    ASSERT_TRUE(running);
    ASSERT_EQ(running->size(), 3);
    EXPECT_NEAR(running->at(0), 0.8, 1e-9);
    EXPECT_NEAR(running->at(1), 0.8, 1e-9);
    EXPECT_NEAR(running->at(2), 0.86, 1e-9);
    EXPECT_FALSE(averages::AfterEach(db, ann, addClass(db, "Chemistry"), false, {})) << "no categories: the plain running sum";
}

}  // namespace
