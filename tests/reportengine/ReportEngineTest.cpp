/*
 * Tests the report engine against a small data file that SetUp builds fresh for each test: two
 * classes, three students, four assignments of 1996 and their scores. Most tests run a built-in
 * report definition, with an optional selection formula, through report::Run, then read the pages
 * back and compare the printed texts in page order. Other tests compile formulas alone with
 * formula::Compile and fetch rows through report::ReadRows, or print to PDF and read the text back
 * with pdftotext. Tests that change the data do so before they run a report. The last test checks
 * the help topic that documents the report format.
 */
#include "platform/help/HelpFile.h"
#include "platform/ui/Printing.h"
#include "reportengine/Painter.h"
#include "reportengine/ReportEngine.h"
#include "support/Fixtures.h"
#include "support/Pages.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cmath>

using namespace fixtures;

namespace {

// Built-in reports are found one level above the test binary's directory, in
// share/tallyroll/reports. If that layout is missing, every Run fails.
QString builtIn(const QString& name) {
    return QCoreApplication::applicationDirPath() + "/../share/tallyroll/reports/" + name;
}

// Three students in two classes with four assignments of 1996:
//   Biology (Fall): Quiz 1 (10 points, 1 Sep), Test 1 (100 points, 20 Dec)
//   Chemistry (Spring): Lab (20 points, 5 Oct), Final (50 points, 21 Dec)
//   Ann Smith and Bob Jones take both classes, Cy Abel only Biology.
class ReportTest : public TempFolderTest {
protected:
    // The IDs returned by addClass, addStudent and addAssignment are kept in fields so that
    // formulas can name them, and no test relies on their values. Averages are stored as
    // fractions, so 0.9 prints as 90.00%. Student IDs do not follow name order: Ann is S-3, Bob
    // S-1 and Cy S-2. A report sorted by ID therefore lists them differently from one sorted by
    // name.
    void SetUp() override {
        TempFolderTest::SetUp();
        file = path("r.TLR");
        createDataFile(file);
        engine::Database db = engine::Workspace::Default().OpenDatabase(file);
        bio = addClass(db, "Biology", "Fall");
        chem = addClass(db, "Chemistry", "Spring");
        ann = addStudent(db, "Ann", "Smith", "S-3");
        bob = addStudent(db, "Bob", "Jones", "S-1");
        cy = addStudent(db, "Cy", "Abel", "S-2");
        enrol(db, bio, ann, 0.9, "A-");
        enrol(db, bio, bob, 0.55, "C");
        enrol(db, bio, cy, 0.7, "B-");
        enrol(db, chem, ann, 0.8, "B");
        enrol(db, chem, bob, 0.6, "C+");
        quiz = addAssignment(db, bio, "Quiz 1", 10, QDate(1996, 9, 1));
        test = addAssignment(db, bio, "Test 1", 100, QDate(1996, 12, 20));
        lab = addAssignment(db, chem, "Lab", 20, QDate(1996, 10, 5));
        final = addAssignment(db, chem, "Final", 50, QDate(1996, 12, 21));
        addScore(db, ann, quiz, 9);
        addScore(db, ann, test, 91);
        addScore(db, bob, quiz, 5);
        addScore(db, bob, test, 58);
        addScore(db, cy, quiz, 7);
        addScore(db, ann, lab, 16);
        addScore(db, ann, final, 40);
        addScore(db, bob, lab, 12);
        // The database is closed before any test runs a report, because each report opens the file
        // itself.
        db.Close();
    }

    ReadPages run(const QString& report, const QString& formula = {}) {
        QString error;
        // A failed run is reported through EXPECT_TRUE, and an empty Document is then read back,
        // so the test carries on with no pages instead of stopping here.
        const auto doc = report::Run(builtIn(report), file, formula, &error, QDate(2026, 12, 11));
        EXPECT_TRUE(doc.has_value()) << error.toStdString();
        return ReadBack(doc.value_or(report::Document()));
    }

    // The rows a formula selects from a source, by their first field.
    QStringList selected(const QString& source, const QString& formula, const QString& column, QString* error = nullptr) {
        // The file is opened read-only. The Definition carries only the source and a sort on the
        // requested column, so the rows come back in that column's order.
        engine::Database db = engine::Workspace::Default().OpenDatabase(file, engine::Workspace::Mode::ReadOnly);
        report::Definition d;
        d.source = source;
        d.sort = {column};
        formula::Error e;
        // Field names in the formula are resolved against the source's formula fields. On failure,
        // e is filled and the optional is empty.
        const auto compiled = formula::Compile(formula, report::FormulaFields(db, source), &e);
        QStringList out;
        // Returning {"error"} makes a compile failure show up in EXPECT_EQ's output, and it cannot
        // be mistaken for an expected empty selection.
        if (!compiled) {
            if (error) *error = e.text();
            db.Close();
            return {"error"};
        }
        // ReportFields gives the order of values in each row, so c picks the requested column out
        // of every row passed to the callback.
        const QStringList fields = report::ReportFields(db, d);
        const int c = int(fields.indexOf(column));
        report::ReadRows(db, d, fields, *compiled, [&](QVariantList&& r) { out << r[c].toString(); });
        db.Close();
        return out;
    }

    QString file;
    int bio = 0, chem = 0, ann = 0, bob = 0, cy = 0, quiz = 0, test = 0, lab = 0, final = 0;
};

TEST_F(ReportTest, FormulasSelectTheRightRows) {
    struct Case {
        const char* what;
        QString source;
        QString formula;
        QString column;
        QStringList expected;
    };
    // Each case lists the chosen column, sorted, with one entry per row, so a student enrolled in
    // two classes appears twice. For the first case: Ann and Cy between 1 Sep and 20 Dec gives
    // Ann's Quiz 1, Lab (5 Oct) and Test 1, plus Cy's Quiz 1. Ann's Final (21 Dec) is left out,
    // giving Lab, Quiz 1, Quiz 1, Test 1.
    const QList<Case> cases{
        {"students by ID, dates inclusive", "ScoreSummary",
         QString("({ScoreSummary.StudentID} = %1 or {ScoreSummary.StudentID} = %2) and ({ScoreSummary.Date} in "
                 "Date(1996, 9, 1) to Date(1996, 12, 20))").arg(ann).arg(cy),
         "Description", {"Lab", "Quiz 1", "Quiz 1", "Test 1"}},
        {"averages and classes", "ClassSummary",
         QString("({ClassSummary.Average} in (0.5999999 to 0.8000001)) and ({ClassSummary.ClassID} = %1 Or "
                 "{ClassSummary.ClassID} = %2)").arg(bio).arg(chem),
         "Name", {"Abel, Cy", "Jones, Bob", "Smith, Ann"}},
        {"the tables directly", "NoQuery", QString("({Classes.ClassID} = %1)").arg(chem), "Description", {"Final", "Lab"}},
        {"keywords in any case", "ClassSummary",
         QString("NOT ({ClassSummary.ClassID} = %1) AnD {ClassSummary.Average} >= 0.69").arg(chem), "Name",
         {"Abel, Cy", "Smith, Ann"}},
        {"average bound reaches the stored value", "ClassSummary",
         "{ClassSummary.Average} in 0.0899999 to 0.5500001", "Name", {"Jones, Bob"}},
        {"the last day of a range is included", "ScoreSummary",
         "{ScoreSummary.Date} in Date(1996, 12, 21) to Date(1996, 12, 21)", "Description", {"Final"}},
        {"text compared as text", "ClassSummary", "{ClassSummary.Grade} = 'C+'", "Name", {"Jones, Bob"}},
        {"an empty formula selects everything", "ClassSummary", "", "Name",
         {"Abel, Cy", "Jones, Bob", "Jones, Bob", "Smith, Ann", "Smith, Ann"}},
    };
    // A second example, "keywords in any case": leaving Chemistry out and keeping averages of at
    // least 0.69 keeps Ann at 0.9 and Cy at 0.7, and drops Bob at 0.55.
    for (const Case& c : cases) {
        QString error;
        EXPECT_EQ(selected(c.source, c.formula, c.column, &error), c.expected) << c.what << " " << error.toStdString();
    }
}

// Error positions are 1-based characters in the formula. In "({ScoreSummary.StudentID} = )", the
// ")" where a number was expected is character 29.
TEST_F(ReportTest, FormulaErrorsSayWhereAndNeverReachSql) {
    struct Case {
        QString formula;
        int position;
        QString words;
    };
    // The depth limit counts both parentheses and "not". With 200000 "(", the 31st one, at 31, is
    // refused. Thirty "not " take 120 characters, so the 31st starts at 121. Fifteen "(not " make
    // 30 levels in 75 characters, so the 16th "(" at 76 is refused.
    const QList<Case> cases{
        {"{ScoreSummary.Nope} = 1", 1, "no field"},
        {"({ScoreSummary.StudentID} = )", 29, "Expected a number"},
        {"{ScoreSummary.Date} in Date(1996, 13, 1) to Date(1996, 12, 1)", 24, "does not exist"},
        {"{ScoreSummary.StudentID = 5", 1, "not closed"},
        {"{ScoreSummary.StudentID} = 5; DROP TABLE Scores", 29, "Unexpected character"},
        {"{ScoreSummary.StudentID} = 5 {ScoreSummary.ClassID} = 1", 30, "Expected 'and'"},
        {"{ScoreSummary.Average} in 0.1 0.2", 31, "Expected 'to'"},
        {"{ScoreSummary.Average} = Date(1996, 1, 1)", 26, "holds no dates"},
        // Nesting deeper than SQLite reads (and deep enough to exhaust the stack) is refused where it
        // passes the limit.
        {QString("(").repeated(200000) + "{ScoreSummary.StudentID} = 5" + QString(")").repeated(200000), 31, "more than 30 deep"},
        {QString("not ").repeated(200000) + "{ScoreSummary.StudentID} = 5", 121, "more than 30 deep"},
        {QString("(not ").repeated(60) + "{ScoreSummary.StudentID} = 5" + QString(")").repeated(60), 76, "more than 30 deep"},
    };
    // The fields are read once and the database is closed before any compile. This shows Compile
    // needs only the field list and cannot reach the database with any of these formulas.
    engine::Database db = engine::Workspace::Default().OpenDatabase(file, engine::Workspace::Mode::ReadOnly);
    const auto fields = report::FormulaFields(db, "ScoreSummary");
    db.Close();
    for (const Case& c : cases) {
        formula::Error e;
        EXPECT_FALSE(formula::Compile(c.formula, fields, &e).has_value()) << c.formula.toStdString();
        EXPECT_EQ(e.position, c.position) << c.formula.toStdString() << ": " << e.text().toStdString();
        EXPECT_TRUE(e.message.contains(c.words)) << e.text().toStdString();
    }
    // Thirty levels are still a formula.
    formula::Error e;
    // Exactly 30 levels compile. Together with the cases above, this pins the limit between 30 and
    // 31.
    EXPECT_TRUE(formula::Compile(QString("(").repeated(30) + "{ScoreSummary.StudentID} = 5" + QString(")").repeated(30), fields, &e))
        << e.text().toStdString();
    // Values are parameters: a quote in a text is data, not SQL.
    const auto compiled = formula::Compile("{ScoreSummary.Grade} = 'x'' OR 1=1 --'", fields, &e);
    // The doubled quote in the literal reads as a single quote. The whole literal becomes one
    // bound parameter, and no part of it appears in the where text.
    ASSERT_TRUE(compiled.has_value());
    EXPECT_EQ(compiled->params, QVariantList{"x' OR 1=1 --"});
    EXPECT_FALSE(compiled->where.contains("1=1"));
}

TEST_F(ReportTest, StudentReportsGiveEachStudentAPage) {
    // RPT_SS prints the students in name order, Abel, Jones, Smith, which is the order p walks
    // through names.
    const ReadPages doc = run("RPT_SS.RPT");
    ASSERT_EQ(doc.pages.size(), 3);
    const QStringList names{"Abel, Cy", "Jones, Bob", "Smith, Ann"};
    for (int p = 0; p < 3; ++p) {
        const QStringList texts = doc.pages[p].texts();
        EXPECT_TRUE(texts.contains(names[p])) << p;
        for (int q = 0; q < 3; ++q) {
            if (q != p) {
                EXPECT_FALSE(texts.contains(names[q])) << "one student per page";
            }
        }
        // "Page 1 of 1" on all three pages shows that numbering restarts for each student.
        EXPECT_TRUE(texts.contains("Page 1 of 1")) << "pages are numbered within each student's report";
        EXPECT_TRUE(texts.contains("Parent's or guardian's signature"));
    }
    // Page 2 is Ann's. Her Biology average of 0.9 prints as 90.00%, next to the typed A-.
    EXPECT_TRUE(doc.pages[2].texts().contains("90.00%"));
    EXPECT_TRUE(doc.pages[2].texts().contains("A-"));
}

TEST_F(ReportTest, StatisticsAreComputedPerAssignment) {
    // The formula keeps only Biology, so the Chemistry assignments stay off the page.
    const ReadPages doc = run("ASNSTRAW.RPT", QString("{ScoreSummary.ClassID} = %1").arg(bio));
    ASSERT_EQ(doc.pages.size(), 1);
    const QStringList texts = doc.pages[0].texts();
    // Quiz 1: 9, 5, 7 -> count 3, mean 7.0, lowest 5.0, highest 9.0, standard deviation 2.00
    const int quizAt = int(texts.indexOf("Quiz 1"));
    ASSERT_GE(quizAt, 0);
    // The eight texts are: name, date, maximum points, count, mean, lowest, highest and standard
    // deviation. The deviation is the sample one: for 9, 5, 7 the mean is 7, the squared
    // deviations sum to 8, 8/(3-1) = 4, and the square root is 2.00.
    EXPECT_EQ(texts.mid(quizAt, 8), (QStringList{"Quiz 1", "9/1/1996", "10", "3", "7.0", "5.0", "9.0", "2.00"}));
    // Test 1: 91, 58 -> mean 74.5, standard deviation 23.33
    const int testAt = int(texts.indexOf("Test 1"));
    // For 91 and 58 the mean is 74.5. The squared deviations are 16.5² twice, 544.5, divided by 1,
    // and the square root is about 23.33.
    EXPECT_EQ(texts.mid(testAt, 8), (QStringList{"Test 1", "12/20/1996", "100", "2", "74.5", "58.0", "91.0", "23.33"}));
    EXPECT_FALSE(texts.contains("Smith, Ann")) << "the report has no detail band: no student lines";

    const ReadPages percent = run("ASNSTPER.RPT", QString("{ScoreSummary.ClassID} = %1").arg(bio));
    const QStringList p = percent.pages[0].texts();
    // ASNSTPER shows the same figures as a share of the 10 points: mean 7 gives 70.00% and
    // deviation 2 gives 20.00%.
    EXPECT_EQ(p.mid(int(p.indexOf("Quiz 1")), 8),
              (QStringList{"Quiz 1", "9/1/1996", "10", "3", "70.00%", "50.00%", "90.00%", "20.00%"}));
}

TEST_F(ReportTest, ClassListsCountAndAverage) {
    const ReadPages doc = run("CLSSUM.RPT");
    ASSERT_EQ(doc.pages.size(), 2) << "a page per class";
    const QStringList bioTexts = doc.pages[0].texts();
    EXPECT_TRUE(bioTexts.contains("3 students"));
    // (0.9 + 0.55 + 0.7) / 3 = 0.71667, printed as 71.67%.
    EXPECT_TRUE(bioTexts.contains("Class mean 71.67%"));
    EXPECT_LT(bioTexts.indexOf("Abel, Cy"), bioTexts.indexOf("Jones, Bob"));
    const ReadPages byId = run("CLSSUMID.RPT");
    const QStringList idTexts = byId.pages[0].texts();
    // Sorted by ID, the order is Bob (S-1), Cy (S-2), Ann (S-3).
    EXPECT_LT(idTexts.indexOf("S-1"), idTexts.indexOf("S-2"));
    EXPECT_LT(idTexts.indexOf("S-2"), idTexts.indexOf("S-3"));
}

TEST_F(ReportTest, LongListsRepeatTheirColumnHeadings) {
    {
        engine::Database db = engine::Workspace::Default().OpenDatabase(file);
        // The 60 inserts run in one transaction. The names K00 to K59 are zero-padded so they sort
        // in number order.
        db.BeginTrans();
        for (int i = 0; i < 60; ++i) enrol(db, bio, addStudent(db, QString("K%1").arg(i, 2, 10, QChar('0')), "Many"));
        db.CommitTrans();
        db.Close();
    }
    const ReadPages doc = run("CLSSUM.RPT", QString("{ClassSummary.ClassID} = %1").arg(bio));
    ASSERT_GE(doc.pages.size(), 2);
    for (const report::Page& p : doc.pages) {
        EXPECT_TRUE(p.texts().contains("Student")) << "the column headings on every page";
        // Only the first page carries the plain class name. Later pages print "Biology
        // (continued)".
        EXPECT_TRUE(p.texts().contains(&p == &doc.pages.first() ? "Biology" : "Biology (continued)"));
    }
    // 60 new students plus the 3 from SetUp make 63.
    EXPECT_TRUE(doc.pages.last().texts().contains("63 students")) << "the summary comes once, at the end";
    EXPECT_FALSE(doc.pages.first().texts().contains("63 students"));
}

TEST_F(ReportTest, CrossTabSplitsColumnsThatDoNotFit) {
    {
        engine::Database db = engine::Workspace::Default().OpenDatabase(file);
        db.BeginTrans();
        // Thirty extra Biology assignments are dated from 1 Jan 1997, one day apart, each with a
        // score for Ann of i % 10. That gives more columns than fit on one page.
        for (int i = 0; i < 30; ++i) addScore(db, ann, addAssignment(db, bio, QString("Extra %1").arg(i), 10, QDate(1997, 1, 1).addDays(i)), i % 10);
        db.CommitTrans();
        db.Close();
    }
    const ReadPages doc = run("GSSCORE.RPT", QString("{ScoreSummary.ClassID} = %1").arg(bio));
    ASSERT_GE(doc.pages.size(), 2);
    QStringList all;
    for (const report::Page& p : doc.pages) all << p.texts();
    // Each heading carries the assignment's maximum points under it.
    EXPECT_TRUE(all.contains("Quiz 1\nout of 10"));
    EXPECT_TRUE(all.contains("Extra 29\nout of 10"));
    // Every page repeats Ann's row label and the Average heading beside its share of the columns.
    EXPECT_EQ(all.count("Smith, Ann"), doc.pages.size()) << "the rows are repeated beside the columns that follow";
    EXPECT_EQ(all.count("Average"), doc.pages.size());
    EXPECT_EQ(all.count("Extra 29\nout of 10"), 1) << "each column once";
    // Columns in date order: Quiz 1 (1 Sep) before Test 1 (20 Dec) before the extras.
    const QStringList first = doc.pages[0].texts();
    EXPECT_LT(first.indexOf("Quiz 1\nout of 10"), first.indexOf("Test 1\nout of 100"));
    // Extra 0 is dated 1 Jan 1997, so it follows Test 1 of 20 Dec 1996.
    EXPECT_LT(first.indexOf("Test 1\nout of 100"), first.indexOf("Extra 0\nout of 10"));
}

TEST_F(ReportTest, EveryBuiltInReportRunsAndNamesOnlyItsSourcesFields) {
    const QStringList reports{"RPT_S.RPT",   "RPT_SS.RPT",   "SCORESUM.RPT", "RPT_NS.RPT",  "ASNNAME.RPT",
                              "ASNID.RPT",   "ASNLIST.RPT",  "ASNSTRAW.RPT", "ASNSTPER.RPT", "CLSSUM.RPT",
                              "CLSSUMID.RPT", "DATAENT.RPT", "GSSCORE.RPT",  "ASNSTATS.RPT"};
    for (const QString& r : reports) {
        // Each report runs with an empty formula, which selects every row.
        const ReadPages doc = run(r);
        EXPECT_FALSE(doc.pages.isEmpty()) << r.toStdString();
        EXPECT_FALSE(doc.title.isEmpty()) << r.toStdString();
    }
    // ASNLIST names each assignment once, even though three students have a Quiz 1 score.
    EXPECT_EQ(run("ASNLIST.RPT").pages[0].texts().count("Quiz 1"), 1);
}

TEST_F(ReportTest, BadDefinitionsAreReportedWithTheirPlace) {
    struct Case {
        QByteArray xml;
        QString words;
    };
    const QList<Case> cases{
        {"<report source=\"ClassSummary\">\n  <detail height=\"10\">\n    <text>{Name}\n  </detail>\n</report>\n", "line 4"},
        {"<report source=\"Elsewhere\"/>", "source must be"},
        {"<report source=\"ClassSummary\">\n<detail>\n<circle/>\n</detail>\n</report>", "line 3"},
        {"<report source=\"ClassSummary\">\n<detail height=\"10\">\n<text>{Nmae}</text>\n</detail>\n</report>",
         "line 3, column 6: ClassSummary has no field Nmae"},
        {"<report source=\"ClassSummary\">\n<detail height=\"ten\"/>\n</report>", "is not a number"},
        // A sort that names no field is refused as such, not taken for a field named "".
        {"<report source=\"ClassSummary\">\n  <sort fdeld=\"Name\"/>\n</report>", "line 2, column 22: a sort needs a field"},
    };
    // The data file's bytes are compared before and after, so a definition that fails to parse
    // must not have written to it.
    const QByteArray before = fileBytes("r.TLR");
    for (const Case& c : cases) {
        QFile f(path("custom.RPT"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.xml);
        f.close();
        QString error;
        // Run is called here without a date argument, unlike in run().
        EXPECT_FALSE(report::Run(path("custom.RPT"), file, {}, &error).has_value());
        EXPECT_TRUE(error.contains(c.words)) << error.toStdString();
    }
    EXPECT_EQ(fileBytes("r.TLR"), before);
}

TEST_F(ReportTest, TheDataFileIsOnlyRead) {
    const QByteArray before = fileBytes("r.TLR");
    run("RPT_NS.RPT");
    EXPECT_EQ(fileBytes("r.TLR"), before);
    // Running a report must leave no .LDB file beside the data file.
    EXPECT_FALSE(QFile::exists(path("r.LDB")));
}

TEST_F(ReportTest, PdfCarriesTheReportsText) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    ASSERT_FALSE(pdftotext.isEmpty()) << "poppler-utils is part of the set-up";
    QString error;
    const auto doc = report::Run(builtIn("RPT_S.RPT"), file, {}, &error);
    ASSERT_TRUE(doc) << error.toStdString();
    // WritePdf returns std::nullopt on success.
    ASSERT_EQ(printing::WritePdf(report::PrintableReport(*doc), path("out.pdf")), std::nullopt);
    QProcess p;
    // "-layout" keeps the columns apart with runs of spaces, and "-" sends the text to standard
    // output.
    p.start(pdftotext, {"-layout", path("out.pdf"), "-"});
    // The test waits up to 20 seconds for pdftotext.
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Student Grade Report"));
    EXPECT_TRUE(text.contains("Smith, Ann"));
    // Each of the three students fits on one page, so "Page 1 of 1" appears three times.
    EXPECT_EQ(text.count("Page 1 of 1"), 3) << "each student's pages are numbered apart";
    EXPECT_EQ(text.count("Student Grade Report -"), 3) << "every page has its footer";
}

// Cy is excused from Quiz 1 (with 7 points) and from Test 1 (without points); Bob's Test 1 is late.
TEST_F(ReportTest, ExcusedAndLateScoresAsTheReportsShowThem) {
    // Drop is set on every score Cy has, which is only Quiz 1, worth 7. Bob's Test 1 is marked
    // Late. The inserted row gives Cy a Test 1 with NULL points, Late 0 and Drop 1.
    rawSql(file, QString("UPDATE Scores SET \"Drop\" = 1 WHERE StudentID = %1; UPDATE Scores SET \"Late\" = 1 WHERE "
                         "StudentID = %2 AND AssignmentID = %3; INSERT INTO Scores VALUES (%1, %3, NULL, 0, 1)")
                     .arg(cy)
                     .arg(bob)
                     .arg(test));
    const QString biology = QString("{ScoreSummary.ClassID} = %1").arg(bio);
    // The statistics leave excused scores out: Quiz 1 is 9 and 5, Test 1 is 91 and 58.
    const ReadPages stats = run("ASNSTATS.RPT", biology);
    ASSERT_EQ(stats.pages.size(), 1);
    const QStringList s = stats.pages[0].texts();
    EXPECT_EQ(stats.title, "Assignment Statistics");
    EXPECT_TRUE(s.contains("Median"));
    // With Cy's excused 7 left out, Quiz 1 has 9 and 5. The count is 2, and both the mean and the
    // median are 7.00.
    EXPECT_EQ(s.mid(int(s.indexOf("Quiz 1")), 8), (QStringList{"Quiz 1", "9/1/1996", "10", "2", "7.00", "7.00", "5.00", "9.00"}));
    EXPECT_EQ(s.mid(int(s.indexOf("Test 1")), 8),
              (QStringList{"Test 1", "12/20/1996", "100", "2", "74.50", "74.50", "58.00", "91.00"}));
    const QStringList raw = run("ASNSTRAW.RPT", biology).pages[0].texts();
    // For 9 and 5, the squared deviations from 7 sum to 8, divided by 2-1, and the square root is
    // 2.83.
    EXPECT_EQ(raw.mid(int(raw.indexOf("Quiz 1")), 8), (QStringList{"Quiz 1", "9/1/1996", "10", "2", "7.0", "5.0", "9.0", "2.83"}));

    // The student's report says EX where the points were, and marks the late one.
    const ReadPages cards = run("SCORESUM.RPT", biology);
    QStringList cyPage, bobPage;
    for (const report::Page& p : cards.pages) {
        if (p.texts().contains("Abel, Cy")) cyPage = p.texts();
        if (p.texts().contains("Jones, Bob")) bobPage = p.texts();
    }
    EXPECT_EQ(cyPage.count("EX"), 2) << cyPage.join(" | ").toStdString();
    // Cy's 7 points are still stored, yet only EX is printed in their place.
    EXPECT_FALSE(cyPage.contains("7")) << "the excused points are not shown as a score";
    EXPECT_FALSE(cyPage.contains("70.00%"));
    EXPECT_EQ(bobPage.count("late"), 1) << bobPage.join(" | ").toStdString();
    EXPECT_TRUE(bobPage.contains("58"));
    EXPECT_FALSE(bobPage.contains("EX"));

    // The class's score sheet says the same: EX in place of excused points, late after late ones.
    const QStringList sheet = run("GSSCORE.RPT", biology).pages[0].texts();
    EXPECT_EQ(sheet.count("EX"), 2) << sheet.join(" | ").toStdString();
    // On the sheet the points and the late mark form one text, "58 late". On Bob's card, "58" and
    // "late" are separate texts.
    EXPECT_TRUE(sheet.contains("58 late")) << sheet.join(" | ").toStdString();
    EXPECT_FALSE(sheet.contains("7")) << "the excused points are not shown as a score";

    // A teacher's selection on the marks.
    const ReadPages excused = run("ASNNAME.RPT", "{ScoreSummary.Drop} = 1");
    QStringList all;
    for (const report::Page& p : excused.pages) all << p.texts();
    EXPECT_TRUE(all.contains("Abel, Cy"));
    EXPECT_FALSE(all.contains("Smith, Ann"));
    EXPECT_FALSE(all.contains("Jones, Bob"));
    QString error;
    // This only checks that a formula on Late and CountedScore compiles and runs.
    EXPECT_TRUE(report::Run(builtIn("ASNID.RPT"), file, "{ScoreSummary.Late} = 1 and {ScoreSummary.CountedScore} > 50", &error))
        << error.toStdString();

    // On paper, as the printer gets it.
    const auto doc = report::Run(builtIn("ASNSTATS.RPT"), file, biology, &error);
    ASSERT_TRUE(doc) << error.toStdString();
    ASSERT_EQ(printing::WritePdf(report::PrintableReport(*doc), path("stats.pdf")), std::nullopt);
    QProcess p;
    p.start(QStandardPaths::findExecutable("pdftotext"), {"-layout", path("stats.pdf"), "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // The column separators are matched with \s+ because pdftotext pads columns with a varying
    // number of spaces.
    EXPECT_TRUE(text.contains(QRegularExpression(R"(Assignment\s+Date\s+Out of\s+Count\s+Mean\s+Median\s+Lowest\s+Highest)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(R"(Test 1\s+12/20/1996\s+100\s+2\s+74\.50\s+74\.50\s+58\.00\s+91\.00)"))) << text.toStdString();

    const auto scores = report::Run(builtIn("GSSCORE.RPT"), file, biology, &error);
    ASSERT_TRUE(scores) << error.toStdString();
    ASSERT_EQ(printing::WritePdf(report::PrintableReport(*scores), path("scores.pdf")), std::nullopt);
    QProcess sheetText;
    sheetText.start(QStandardPaths::findExecutable("pdftotext"), {"-layout", path("scores.pdf"), "-"});
    ASSERT_TRUE(sheetText.waitForFinished(20000));
    const QString printed = QString::fromUtf8(sheetText.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QRegularExpression(R"(Abel, Cy\s+EX\s+EX)"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QRegularExpression(R"(Jones, Bob\s+\d+\s+58 late)"))) << printed.toStdString();
}

// A cross-tab's headings are set at one size: short names lie as they are; where a word is wider
// than its column, every heading is turned upwards rather than one of them set smaller.
TEST_F(ReportTest, CrossTabHeadingsShareOneSizeAndTurnWhereNamesAreLong) {
    // Cross-tab headings are the text items with a non-zero sizeGroup.
    auto headings = [](const report::Page& page) {
        QList<report::Item> out;
        for (const report::Item& i : page.items)
            if (i.kind == report::Item::Text && i.sizeGroup != 0) out << i;
        return out;
    };
    auto sizes = [](const report::Page& page) {
        // GroupSizes measures each group with a painter on an 800×620 image.
        QImage image(800, 620, QImage::Format_RGB32);
        QPainter painter(&image);
        return report::GroupSizes(painter, page);
    };
    const QString biology = QString("{ScoreSummary.ClassID} = %1").arg(bio);
    const ReadPages plain = run("GSSCORE.RPT", biology);
    const QList<report::Item> short_ = headings(plain.pages[0]);
    // Quiz 1 and Test 1 are short enough to lie flat, and so is the average heading.
    ASSERT_EQ(short_.size(), 3) << "Quiz 1, Test 1 and the average";
    for (const report::Item& h : short_) EXPECT_FALSE(h.turned) << h.text.toStdString();
    EXPECT_EQ(sizes(plain.pages[0]).value(short_[0].sizeGroup), 8);

    // The assignment and Ann's score of 40 are inserted with SQL. The word "Presentation" is wider
    // than a column, so all four headings turn, not only this one.
    rawSql(file, QString("INSERT INTO Assignments (Description, ClassID, MaximumPoints, Date, Weight) VALUES "
                         "('Presentation 11', %1, 50, '1996-12-21', 1); INSERT INTO Scores SELECT %2, AssignmentID, 40, 0, 0 "
                         "FROM Assignments WHERE Description = 'Presentation 11'")
                     .arg(bio)
                     .arg(ann));
    const ReadPages longer = run("GSSCORE.RPT", biology);
    const QList<report::Item> turned = headings(longer.pages[0]);
    ASSERT_EQ(turned.size(), 4);
    for (const report::Item& h : turned) {
        EXPECT_TRUE(h.turned) << h.text.toStdString();
        EXPECT_EQ(h.sizeGroup, turned[0].sizeGroup) << "one group, so one size";
        // A turned heading's box is taller than it is wide.
        EXPECT_GT(h.rect.height(), h.rect.width()) << "a header tall enough for the turned names";
    }
    EXPECT_TRUE(longer.pages[0].texts().contains("Presentation 11\nout of 50"));
    EXPECT_EQ(sizes(longer.pages[0]).value(turned[0].sizeGroup), 8) << "every heading at the size designed for it";
}

// A file's report source gives the marks without the file being changed, and only when asked for.
TEST_F(ReportTest, TheMarksAreReadOnlyWhenAReportAsksForThem) {
    engine::Database db = engine::Workspace::Default().OpenDatabase(file, engine::Workspace::Mode::ReadOnly);
    QStringList names;
    for (const formula::Field& f : report::FormulaFields(db, "ScoreSummary")) names << f.qualified;
    for (const char* mark : {"ScoreSummary.Late", "ScoreSummary.Drop", "ScoreSummary.CountedScore"})
        EXPECT_TRUE(names.contains(mark)) << mark;
    // With only Name and Score, the query never mentions Scores. It is joined with LEFT JOIN only
    // when a mark field is selected or used in the where clause.
    EXPECT_FALSE(report::SourceSelect("ScoreSummary", {"Name", "Score"}).contains("Scores"));
    EXPECT_TRUE(report::SourceSelect("ScoreSummary", {"Name", "Drop"}).contains("LEFT JOIN"));
    EXPECT_TRUE(report::SourceSelect("ScoreSummary", {"Name"}, "\"ScoreSummary\".\"Late\" = ?").contains("LEFT JOIN"));
    // ClassSummary has no marks, so it never gets the join.
    EXPECT_FALSE(report::SourceSelect("ClassSummary").contains("LEFT JOIN"));
    db.Close();
}

TEST(ReportHelp, FreeCustomReportsDocumentsTheFormat) {
    HelpFile help;
    ASSERT_TRUE(help.load(HelpFile::locate("Tlyroll.hlp")));
    // The topic body holds markup escaped, so the element names are searched for as "&lt;".
    const HelpFile::Topic* t = help.topic(28);
    ASSERT_NE(t, nullptr);
    for (const char* word : {"&lt;report", "&lt;group", "&lt;detail", "&lt;crosstab", "{sum(", ":percent", "{pages}",
                             "repeat=", "keeptogether=", "{continued}", "{grouppage}", "{grouppages}", "showif=",
                             "hideif=", "columnnote=", "{median(", "CountedScore", "Drop", "Late"})
        EXPECT_TRUE(t->body.contains(word)) << word;
}

}  // namespace
