// A report card lists every assignment of the class: one without a score says "missing", an
// excused one "EX"; the average printed is the one stored, missing work left out as ever.

#include "reportengine/ComputedFields.h"
#include "reportengine/ReportEngine.h"
#include "support/Fixtures.h"
#include "support/Pages.h"

#include <QCoreApplication>

using namespace fixtures;

namespace {

QString builtIn(const QString& name) { return QCoreApplication::applicationDirPath() + "/../share/tallyroll/reports/" + name; }

// Biology: Essay (1 Sep), Quiz (2 Sep), Lab (3 Sep), Final (1 Dec). Ann: Essay 8, Quiz excused, Lab
// and Final never handed in. Bob: Essay marked late with no points yet, the rest scored. Cy: no
// score at all. Chemistry, which Ann also takes, has one scored assignment.
class MissingWorkTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        file = path("m.TLR");
        createDataFile(file);
        engine::Database db = engine::Workspace::Default().OpenDatabase(file);
        const int bio = addClass(db, "Biology", "Fall"), chem = addClass(db, "Chemistry", "Fall");
        ann = addStudent(db, "Ann", "Smith", "S-1");
        bob = addStudent(db, "Bob", "Jones", "S-2");
        const int cy = addStudent(db, "Cy", "Abel", "S-3");
        enrol(db, bio, ann, 0.8, "B");
        enrol(db, bio, bob, 0.9);
        enrol(db, bio, cy);
        enrol(db, chem, ann, 0.5);
        essay = addAssignment(db, bio, "Essay", 10, QDate(2026, 9, 1));
        const int quiz = addAssignment(db, bio, "Quiz", 10, QDate(2026, 9, 2));
        const int lab = addAssignment(db, bio, "Lab", 10, QDate(2026, 9, 3));
        const int final = addAssignment(db, bio, "Final", 50, QDate(2026, 12, 1));
        const int titration = addAssignment(db, chem, "Titration", 20, QDate(2026, 9, 4));
        addScore(db, ann, essay, 8);
        addScore(db, ann, titration, 10);
        for (int a : {quiz, lab, final}) addScore(db, bob, a, 9);
        db.Close();
        rawSql(file, QString("INSERT INTO Scores VALUES (%1, %2, NULL, 0, 1); INSERT INTO Scores VALUES (%3, %4, NULL, 1, 0)")
                         .arg(ann)
                         .arg(quiz)
                         .arg(bob)
                         .arg(essay));
    }

    // Each student's pages, by the name printed on them.
    QHash<QString, QStringList> cards(const QString& report, const QString& formula = {}) {
        QString error;
        const auto doc = report::Run(builtIn(report), file, formula, &error, QDate(2026, 12, 11));
        EXPECT_TRUE(doc) << error.toStdString();
        QHash<QString, QStringList> out;
        for (const report::Page& p : ReadBack(doc.value_or(report::Document())).pages)
            for (const QString name : {"Smith, Ann", "Jones, Bob", "Abel, Cy"})
                if (p.texts().contains(name)) out[name] << p.texts();
        return out;
    }

    QString file;
    int ann = 0, bob = 0, essay = 0;
};

// The texts printed on an assignment's line after its date, up to the next line's date.
QStringList line(const QStringList& card, const QString& assignment, const QStringList& all) {
    const qsizetype at = card.indexOf(assignment);
    if (at < 0) return {"no line for " + assignment};
    qsizetype end = card.size();
    for (const QString& other : all)
        if (const qsizetype next = card.indexOf(other, at + 1); next > at && next - 1 < end) end = next - 1;
    QStringList out;
    for (const QString& t : card.mid(at, end - at))
        if (!t.isEmpty()) out << t;
    return out;
}

TEST_F(MissingWorkTest, EveryAssignmentIsOnTheCardAndMissingWorkSaysSo) {
    const QStringList assignments{"Essay", "Quiz", "Lab", "Final", "Titration"};
    for (const char* report : {"SCORESUM.RPT", "RPT_NS.RPT"}) {
        SCOPED_TRACE(report);
        const auto c = cards(report);
        const QStringList annCard = c.value("Smith, Ann");
        EXPECT_EQ(line(annCard, "Essay", assignments), (QStringList{"Essay", "8", "10", "80.00%"}));
        EXPECT_EQ(line(annCard, "Quiz", assignments), (QStringList{"Quiz", "EX", "10"}));
        EXPECT_EQ(line(annCard, "Lab", assignments), (QStringList{"Lab", "missing", "10"}));
        EXPECT_TRUE(line(annCard, "Final", assignments).contains("missing"));
        EXPECT_LT(annCard.indexOf("Essay"), annCard.indexOf("Final")) << "in date order";
        EXPECT_EQ(line(annCard, "Titration", assignments).value(1), "10") << "the other class's score, not missing";
        EXPECT_TRUE(annCard.join(' ').contains("Average 80.00%")) << "the stored average, as before";
        // A late mark without points is missing work too.
        const QStringList bobEssay = line(c.value("Jones, Bob"), "Essay", assignments);
        EXPECT_TRUE(bobEssay.contains("missing")) << bobEssay.join(" | ").toStdString();
        EXPECT_TRUE(bobEssay.contains("late"));
        // A student without a single score still gets a card, listing all of it as missing.
        EXPECT_EQ(c.value("Abel, Cy").count("missing"), 4) << c.value("Abel, Cy").join(" | ").toStdString();
    }
}

TEST_F(MissingWorkTest, TheDateRangeLimitsTheMissingLinesToo) {
    const auto c = cards("SCORESUM.RPT", "{ScoreSummary.Date} in Date(2026, 9, 1) to Date(2026, 9, 30)");
    EXPECT_TRUE(c.value("Smith, Ann").contains("Lab"));
    EXPECT_FALSE(c.value("Smith, Ann").contains("Final")) << "after the range";
    EXPECT_EQ(c.value("Abel, Cy").count("missing"), 3);
}

TEST_F(MissingWorkTest, ReportsOfTheStoredQueryAloneKeepTheirRows) {
    // A report without missing="true" reads the query as it is: a row per score, none for missing work.
    QString error;
    const auto doc = report::Run(builtIn("ASNNAME.RPT"), file, {}, &error, QDate(2026, 12, 11));
    ASSERT_TRUE(doc) << error.toStdString();
    QStringList all;
    for (const report::Page& p : ReadBack(*doc).pages) all << p.texts();
    EXPECT_FALSE(all.contains("Abel, Cy"));
    EXPECT_FALSE(all.contains("missing"));
    engine::Database db = engine::Workspace::Default().OpenDatabase(file, engine::Workspace::Mode::ReadOnly);
    report::AddComputedFunctions(db);
    EXPECT_EQ(db.OpenDynaset(report::SourceSelect("ScoreSummary") + " LIMIT 0").fieldNames(),
              db.OpenDynaset(report::SourceSelect("ScoreSummary", {}, {}, true) + " LIMIT 0").fieldNames());
    db.Close();
}

}  // namespace
