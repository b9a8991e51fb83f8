// A result shown as a percentage and its letter from the class's scale: one rounding, half up on
// the decimal value, and the letter looked up on the number shown; what a scale may be, told row
// by row in the teacher's locale; and the scale kept in the file.

#include "data/GradingScale.h"
#include "platform/runtime/Runtime.h"
#include "support/Fixtures.h"

#include <QLocale>

using namespace fixtures;

namespace {

// Each case gives the percentage shown and the letter the US scale awards for it. The 92.995 and
// 92.994 pair sits on the A boundary: 0.92995 shows as 93.00% and earns A, while 0.92994 shows as
// 92.99% and earns A-. The 86.5/86.49 pair does the same with no decimals, for B+ and B.
TEST(GradingScale, TheLetterFollowsThePercentageShown) {
    const grading::Scale us = grading::UsScale();
    const struct {
        const char* what;
        double result;
        int decimals;
        const char* shown;
        const char* letter;
    } cases[] = {
        {"179.99 / 200", 179.99 / 200, 2, "90.00%", "A-"},
        {"0.7 / 80", 0.7 / 80, 2, "0.88%", "F"},
        {"exactly 93 %", 0.93, 2, "93.00%", "A"},
        {"92.995 %", 0.92995, 2, "93.00%", "A"},
        {"92.994 %", 0.92994, 2, "92.99%", "A-"},
        {"-3 / 80, a penalty", -3.0 / 80, 2, "-3.75%", "F"},
        {"104 %, extra credit", 1.04, 2, "104.00%", "A"},
        {"86.5 % with no decimals", 0.865, 0, "87%", "B+"},
        {"86.49 % with no decimals", 0.8649, 0, "86%", "B"},
        {"-0.4 %, shown as a negative", -0.004, 2, "-0.40%", "F"},
        {"89.5 % with one decimal", 0.895, 1, "89.5%", "B+"},
    };
    // Every case runs under three locales. Only the decimal separator of the expected text
    // changes: under de_DE, "90.00%" is expected as "90,00%". The letter is expected to be the
    // same in all three.
    for (const char* locale : {"en_US", "en_GB", "de_DE"}) {
        QLocale::setDefault(QLocale(locale));
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " in " + locale);
            QString shown = c.shown;
            if (QString(locale) == "de_DE") shown.replace('.', ',');
            EXPECT_EQ(runtime::FormatPercent(c.result, c.decimals), shown);
            EXPECT_EQ(grading::Letter(us, c.result, c.decimals), QString(c.letter));
            // A stored average is kept in single precision: it shows, and earns, the same.
            EXPECT_EQ(runtime::FormatPercent(double(float(c.result)), c.decimals), shown);
            EXPECT_EQ(grading::Letter(us, double(float(c.result)), c.decimals), QString(c.letter));
        }
    }
    // QLocale::setDefault changes the default for the whole process, so it is put back to en_US
    // before the remaining checks and tests.
    QLocale::setDefault(QLocale("en_US"));
    EXPECT_EQ(grading::Letter({}, 0.9), std::nullopt) << "no scale, no letter";
    EXPECT_EQ(grading::Letter(us, std::nullopt), std::nullopt) << "no result, no letter";
}

// Check returns a problem text and a scale. The scale stays empty whenever there is a problem, and
// also when no rows are typed. The de_DE case shows that a fully blank row between two others is
// skipped rather than refused. "87,5" passes under de_DE but is not a percentage under en_US.
TEST(GradingScale, WhatAScaleMayBeIsToldByRow) {
    const struct {
        const char* locale;
        QList<grading::Typed> rows;
        QString problem;
    } cases[] = {
        {"en_US", {{"Pass", "50"}, {"Fail", "0"}}, ""},
        {"de_DE", {{"1", "87,5"}, {"", ""}, {"2", "0"}}, ""},
        {"en_US", {}, ""},
        {"en_US", {{"A", "90"}, {"B", "80"}}, "The scale needs a last row at 0 %, so that every result gets a grade."},
        {"en_US", {{"A", "90"}, {"B", "95"}, {"F", "0"}}, "Row 2: its lowest percentage must be below row 1's (90 %)."},
        {"en_US", {{"A", "90"}, {"B", "90"}, {"F", "0"}}, "Row 2: its lowest percentage must be below row 1's (90 %)."},
        {"en_US", {{"A", "90"}, {"A", "80"}, {"F", "0"}}, "Row 2: the label A is already used in row 1."},
        {"en_US", {{"A", "90"}, {"  ", "80"}, {"F", "0"}}, "Row 2: give the grade a label."},
        {"en_US", {{"Outstanding!", "90"}, {"F", "0"}}, "Row 1: a label can have at most 10 characters."},
        {"en_US", {{"A", "87,5"}, {"F", "0"}}, "Row 1: \"87,5\" is not a percentage."},
        {"en_US", {{"A", "ninety"}, {"F", "0"}}, "Row 1: \"ninety\" is not a percentage."},
        {"en_US", {{"A", "89.125"}, {"F", "0"}}, "Row 1: a lowest percentage has at most two decimals."},
        {"en_US", {{"A", "90"}, {"F", "-1"}}, "Row 2: a lowest percentage is a number from 0 to 1000."},
    };
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(c.locale));
        const grading::Checked checked = grading::Check(c.rows);
        EXPECT_EQ(checked.problem, c.problem) << c.locale;
        EXPECT_EQ(checked.scale.isEmpty(), !c.problem.isEmpty() || c.rows.isEmpty()) << c.problem.toStdString();
    }
    // Check stores each lowest percentage in hundredths, so the German "87,5" becomes 8750 and "0"
    // becomes 0. In the same way, the pass scale below uses 5000 for 50 %.
    QLocale::setDefault(QLocale("de_DE"));
    const grading::Checked german = grading::Check({{"1", "87,5"}, {"2", "0"}});
    EXPECT_EQ(german.scale, (grading::Scale{{"1", 8750}, {"2", 0}}));
    QLocale::setDefault(QLocale("en_US"));
}

class GradingScaleFileTest : public TempFolderTest {};

// Each class keeps its scale, and the file the scale new classes start with; a class deleted takes
// its scale with it.
TEST_F(GradingScaleFileTest, ScalesAreKeptByClass) {
    createDataFile(path("g.TLR"));
    engine::Database db = engine::Workspace::Default().OpenDatabase(path("g.TLR"));
    // Before AddTables creates the tables, OfClass returns an empty scale instead of failing.
    EXPECT_TRUE(grading::OfClass(db, 1).isEmpty()) << "a file without the tables has no scale";
    grading::AddTables(db);
    const int bio = addClass(db, "Biology"), chem = addClass(db, "Chemistry");
    const grading::Scale pass{{"Pass", 5000}, {"Fail", 0}};
    grading::SetForClass(db, bio, grading::UsScale());
    grading::SetForClass(db, chem, pass);
    grading::SetDefault(db, pass);
    EXPECT_EQ(grading::OfClass(db, bio), grading::UsScale());
    EXPECT_EQ(grading::OfClass(db, chem), pass);
    EXPECT_EQ(grading::Default(db), pass);
    // Setting an empty scale clears the class's scale.
    grading::SetForClass(db, chem, {});
    EXPECT_TRUE(grading::OfClass(db, chem).isEmpty());
    // A count of zero after deleting only Biology shows two things: Biology's row went with its
    // class, and clearing Chemistry's scale left it no row either.
    db.Run("DELETE FROM Classes WHERE ClassID = ?", {bio});
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM GradingScales").toInt(), 0);
    // A scale another tool spoilt is none.
    db.Run("INSERT INTO GradingScales (ClassID, Scale) VALUES (?, ?)", {chem, "[[\"A\", 90], [\"B\", 95]]"});
    EXPECT_TRUE(grading::OfClass(db, chem).isEmpty());
    db.Close();
}

}  // namespace
