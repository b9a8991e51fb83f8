// The selection formulas the criteria window writes: character for character, and run through
// the report engine, the rows the teacher meant.

#include "reportengine/ReportEngine.h"
#include "reports/FormulaBuilder.h"
#include "support/Fixtures.h"

using namespace fixtures;
using reports::Criteria;

namespace {

// What the criteria window makes of a teacher's choices: the formula, character for character, and
// (in plain SQL over the report source's rows, written another way) the rows the teacher meant.
struct FormulaCase {
    // This is the label shown in failure traces.
    const char* what;
    Criteria c;
    // An empty expected means the builder returns an empty formula rather than no value. The rows
    // test skips those cases.
    QString expected;
    // This is a WHERE clause over SourceSelect's rows that should pick the same rows as the
    // formula.
    QString sameRowsAs;
};

// Both tests share these cases. Inside a block, one Criteria is changed step by step, so each
// later case keeps the fields set for earlier ones.
QList<FormulaCase> formulaCases() {
    using Case = FormulaCase;
    auto make = [](QString kind) {
        Criteria c;
        c.queryKind = kind;
        return c;
    };
    QList<Case> cases;
    {
        Criteria c = make("ScoreSummary");
        c.students = Criteria::Students::Selected;
        c.selectedStudents = {5, 7};
        c.assignments = Criteria::Assignments::BetweenDates;
        c.lowerDate = "9/1/1996";
        c.upperDate = "12/20/1996";
        // Dates are written month/day/year. The SQL compares the first ten characters of Date as
        // ISO text, so assignments dated 8/31 and 12/21 fall outside.
        cases << Case{"students and dates", c,
                      "({ScoreSummary.StudentID} = 5 or {ScoreSummary.StudentID} = 7) and ({ScoreSummary.Date} in "
                      "Date(1996, 9, 1) to Date(1996, 12, 20))", "StudentID IN (5, 7) AND substr(Date, 1, 10) BETWEEN '1996-09-01' AND '1996-12-20'"};
    }
    {
        Criteria c = make("ClassSummary");
        c.students = Criteria::Students::SomeAverages;
        c.lowerAverage = "60";
        c.upperAverage = "80";
        c.classes = Criteria::Classes::Selected;
        c.selectedClasses = {2, 3};
        // Percent bounds become fractions widened by 1e-7: 60 becomes 0.5999999 and 80 becomes
        // 0.8000001. The separator's spelling is part of what is checked.
        cases << Case{"averages and classes", c,
                      "({ClassSummary.Average} in (0.5999999 to 0.8000001)) and ({ClassSummary.ClassID} = 2 Or "
                      "{ClassSummary.ClassID} = 3)", "round(Average * 100, 3) BETWEEN 60 AND 80 AND ClassID IN (2, 3)"};
    }
    {
        Criteria c = make("NoQuery");
        c.classes = Criteria::Classes::Selected;
        c.selectedClasses = {4};
        cases << Case{"tables directly", c, "({Classes.ClassID} = 4)", "ClassID = 4"};
    }
    {
        Criteria c = make("ClassSummary");
        c.students = Criteria::Students::Selected;
        c.selectedStudents = {1, 2};
        cases << Case{"class summary's separator has no leading blank", c,
                      "({ClassSummary.StudentID} = 1or {ClassSummary.StudentID} = 2)", "StudentID IN (1, 2)"};
    }
    {
        Criteria c = make("ScoreSummary");
        c.students = Criteria::Students::SomeAverages;
        c.lowerAverage = "100";
        c.upperAverage = "50";
        // Swapped bounds are put in order: 100 and 50 give 0.4999999 to 1.0000001.
        cases << Case{"bounds in either order", c, "({ScoreSummary.Average} in (0.4999999 to 1.0000001))", "round(Average * 100, 3) BETWEEN 50 AND 100"};
        c.lowerAverage = "9";
        c.upperAverage = "10";
        // With these bounds, 9 becomes 0.0899999 and 10 becomes 0.1000001. In the rows test, the
        // enrolment at 0.0899 rounds to 8.99 and is left out, while those at 0.09 and 0.1 are
        // kept.
        cases << Case{"small bounds", c, "({ScoreSummary.Average} in (0.0899999 to 0.1000001))", "round(Average * 100, 3) BETWEEN 9 AND 10"};
        c.lowerAverage = "low";
        // The upper bound of 10 is carried over. A lower bound that is not a number yields an
        // empty formula.
        cases << Case{"a bound that is no number", c, "", ""};
    }
    {
        Criteria c = make("ScoreSummary");
        c.students = Criteria::Students::Selected;
        c.classes = Criteria::Classes::Selected;
        cases << Case{"selected but nothing picked", c, "", ""};
    }
    {
        Criteria c = make("ScoreSummary");
        c.assignments = Criteria::Assignments::BetweenDates;
        c.lowerDate = "12/20/1996";
        c.upperDate = "9/3/1996";
        // Reversed dates are put in order, as with averages.
        cases << Case{"dates in reverse", c, "({ScoreSummary.Date} in Date(1996, 9, 3) to Date(1996, 12, 20))", "substr(Date, 1, 10) BETWEEN '1996-09-03' AND '1996-12-20'"};
        c.upperDate = "12/20/1996";
        cases << Case{"equal dates", c, "({ScoreSummary.Date} in Date(1996, 12, 20) to Date(1996, 12, 20))", "substr(Date, 1, 10) = '1996-12-20'"};
        c.queryKind = "NoQuery";
        cases << Case{"dates of the assignment table", c, "({Assignments.Date} in Date(1996, 12, 20) to Date(1996, 12, 20))", "substr(Date, 1, 10) = '1996-12-20'"};
        c.queryKind = "ClassSummary";
        // ClassSummary has no dates, so this date range produces nothing.
        cases << Case{"no dates in class summaries", c, "", ""};
    }
    return cases;
}

TEST(FormulaBuilder, WritesTheFormulaCharacterForCharacter) {
    auto make = [](QString kind) {
        Criteria c;
        c.queryKind = kind;
        return c;
    };
    // value_or("(none)") keeps "no value" apart from an expected empty string.
    for (const FormulaCase& c : formulaCases())
        EXPECT_EQ(reports::BuildFormula(c.c).value_or("(none)"), c.expected) << c.what;

    Criteria bad = make("ScoreSummary");
    bad.assignments = Criteria::Assignments::BetweenDates;
    bad.lowerDate = "9/1/1996";
    bad.upperDate = "someday";
    // An unreadable date gives no value at all, unlike a non-numeric average, which gives an empty
    // formula.
    EXPECT_FALSE(reports::BuildFormula(bad).has_value());
    // (0 - 0.00001) / 100 is -1e-7, which is expected in exponent form.
    EXPECT_EQ(reports::FormulaNumber((0 - 0.00001) / 100), "-1e-07");
}

// Each formula the criteria window writes, run through the report engine on a small school year:
// it selects the rows the teacher meant, no more, no fewer.
class FormulaRowsTest : public TempFolderTest {};

TEST_F(FormulaRowsTest, EachFormulaSelectsTheRowsTheTeacherMeant) {
    createDataFile(path("year.TLR"));
    {
        engine::Database db = engine::Workspace::Default().OpenDatabase(path("year.TLR"));
        // The tables below refer to classes 1–4 and students 1–8 by the order in which they are
        // added here.
        for (const char* name : {"Biology", "Chemistry", "Art", "Music"}) addClass(db, name, "1996");
        for (int i = 1; i <= 8; ++i) addStudent(db, QString("S%1").arg(i), "Student");
        const struct {
            int cls, student;
            double average;
        } enrolments[] = {{1, 1, 0.55}, {1, 2, 0.6}, {1, 5, 0.8}, {1, 7, 0.85}, {2, 1, 0.1}, {2, 3, 0.09},
                          {2, 5, 0.7},  {2, 6, 0.5}, {3, 2, 1.0}, {3, 4, 0.8}, {3, 7, 0.0899}, {4, 8, 0.65}};
        const struct {
            int cls;
            QDate date;
        } assignments[] = {{1, {1996, 8, 31}}, {1, {1996, 9, 1}}, {1, {1996, 12, 20}}, {2, {1996, 9, 3}},
                           {2, {1996, 12, 21}}, {3, {1996, 9, 2}}, {4, {1996, 12, 20}}};
        for (const auto& e : enrolments) enrol(db, e.cls, e.student, e.average);
        for (const auto& a : assignments) {
            const int id = addAssignment(db, a.cls, "Work", 10, a.date);
            // Every enrolled student scores 7 on each assignment of their class, so ScoreSummary
            // holds one row for each enrolment and assignment.
            for (const auto& e : enrolments)
                if (e.cls == a.cls) addScore(db, e.student, id, 7);
        }
        db.Close();
    }
    engine::Database db = engine::Workspace::Default().OpenDatabase(path("year.TLR"), engine::Workspace::Mode::ReadOnly);
    // Rows are compared as sorted "|"-joined text, so the order in which the engine and SQLite
    // return them does not matter.
    auto asText = [](const QList<QVariantList>& rows) {
        QStringList out;
        for (const QVariantList& row : rows) {
            QStringList values;
            for (const QVariant& v : row) values << v.toString();
            out << values.join("|");
        }
        out.sort();
        return out;
    };
    for (const FormulaCase& c : formulaCases()) {
        if (c.expected.isEmpty()) continue;
        SCOPED_TRACE(c.what);
        const QString source = c.c.queryKind;
        formula::Error error{0, {}};
        // The formula is compiled against the fields its own source offers. An unknown field fails
        // here with the compiler's message.
        const auto compiled = formula::Compile(c.expected, report::FormulaFields(db, source), &error);
        ASSERT_TRUE(compiled) << error.text().toStdString();
        report::Definition definition;
        definition.source = source;
        QList<QVariantList> selected;
        // ReadRows hands each row that passes the formula to the callback, one at a time.
        report::ReadRows(db, definition, report::ReportFields(db, definition), *compiled,
                         [&](QVariantList&& row) { selected << std::move(row); });
        const QString everything = "SELECT * FROM (" + report::SourceSelect(source) + ")";
        const QList<QVariantList> meant = db.Select(everything + " WHERE " + c.sameRowsAs);
        EXPECT_EQ(asText(selected), asText(meant));
        // Each case must select some rows but not all, so a formula that ignored its condition
        // would not pass.
        EXPECT_GT(meant.size(), 0) << "the case selects something";
        EXPECT_LT(meant.size(), db.Select(everything).size()) << "and leaves something out";
    }
    db.Close();
}

}  // namespace
