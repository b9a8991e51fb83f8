// Reports read their rows in order, one at a time, and keep each page once it is laid out: names
// still come in a reader's order, totals still cover every row they should, and every page still
// names whose it is.

#include "reportengine/ReportEngine.h"
#include "support/Fixtures.h"
#include "support/Pages.h"

#include <QLocale>
#include <QRegularExpression>

using namespace fixtures;

namespace {

// Art: nine students, two assignments, every score. Student k (in the order below) scores k on
// the Essay and k + 1 on the Sketch: 18 scores, 99 points, 5.50 on average.
class StreamTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        file = path("art.TLR");
        createDataFile(file);
        engine::Database db = engine::Workspace::Default().OpenDatabase(file);
        db.BeginTrans();
        const int art = addClass(db, "Art", "Fall");
        const int essay = addAssignment(db, art, "Essay", 10, QDate(1996, 9, 1));
        const int sketch = addAssignment(db, art, "Sketch", 10, QDate(1996, 9, 2));
        // Added in an order that is neither the reader's nor SQLite's own.
        const QList<QStringList> people{{"Al", "Student 10"}, {"Eve", "Évora"},   {"Zed", "ng"},
                                        {"Cy", "Abel"},        {"Al", "Student 9"}, {"Jan", "de Vries"},
                                        {"Bo", "Eastman"},     {"Ann", "Dupont"},   {"Yan", "Ng"}};
        for (int k = 0; k < people.size(); ++k) {
            const int s = addStudent(db, people[k][0], people[k][1], QString("S-%1").arg(k));
            enrol(db, art, s, 0.5, "C");
            addScore(db, s, essay, k + 1);
            addScore(db, s, sketch, k + 2);
        }
        db.CommitTrans();
        db.Close();
    }

    // Runs a definition written for the test over the file.
    ReadPages laid(const QByteArray& xml, QString* error = nullptr) {
        writeFile("custom.RPT", xml);
        QString why;
        const auto doc = report::Run(path("custom.RPT"), file, {}, &why, QDate(2026, 12, 12));
        if (error) *error = why;
        else EXPECT_TRUE(doc) << why.toStdString();
        return doc ? ReadBack(*doc) : ReadPages{};
    }

    QString file;
};

TEST_F(StreamTest, NamesComeInAReadersOrderInEveryLocale) {
    const QByteArray xml = R"(<report title="Names" source="ClassSummary">
  <sort field="Name"/>
  <detail height="14"><text x="0" y="0" width="300" height="14">{Name}</text></detail>
</report>)";
    const QStringList expected{"Abel, Cy", "de Vries, Jan", "Dupont, Ann", "Eastman, Bo", "Évora, Eve",
                               "Ng, Yan",  "ng, Zed",       "Student 9, Al", "Student 10, Al"};
    for (const char* locale : {"en_US", "en_GB", "de_DE"}) {
        QLocale::setDefault(QLocale(locale));
        const ReadPages doc = laid(xml);
        ASSERT_EQ(doc.pages.size(), 1) << locale;
        EXPECT_EQ(doc.pages[0].texts(), expected) << locale;
    }
    QLocale::setDefault(QLocale("en_US"));
}

TEST_F(StreamTest, TotalsOfTheWholeReportCoverEveryRow) {
    // Two scores to a page, nine pages, and the report's totals before and after them all.
    const ReadPages doc = laid(R"(<report title="Totals" source="ScoreSummary">
  <sort field="Name"/>
  <sort field="Description"/>
  <header height="20"><text x="0" y="0" width="300" height="14">{count()} scores, {sum(Score)} points</text></header>
  <detail height="320"><text x="0" y="0" width="300" height="14">{Name}: {Description}</text></detail>
  <footer height="80"><text x="0" y="0" width="300" height="14">Mean {mean(Score):0.00}</text></footer>
  <pagefooter height="20"><text x="0" y="0" width="300" height="14">{Name} - page {page} of {pages}</text></pagefooter>
</report>)");
    ASSERT_EQ(doc.pages.size(), 10) << "the footer does not fit beside the last two scores";
    EXPECT_EQ(doc.pages.first().texts().first(), "18 scores, 99 points");
    EXPECT_TRUE(doc.pages.last().texts().contains("Mean 5.50"));
    for (int p = 0; p < doc.pages.size(); ++p) {
        const QStringList texts = doc.pages[p].texts();
        // The page footer names the last student on the page.
        QString last;
        for (const QString& t : texts)
            if (t.endsWith(": Sketch") || t.endsWith(": Essay")) last = t.section(':', 0, 0);
        if (last.isEmpty()) last = "Student 10, Al";
        EXPECT_EQ(texts.last(), QString("%1 - page %2 of 10").arg(last).arg(p + 1));
    }
}

TEST_F(StreamTest, EachGroupIsLaidOutWithItsOwnTotalsAndName) {
    // A page per score: each student's two scores run onto a second page, and the footer, kept with
    // its group, onto a third with the student's name again.
    const ReadPages doc = laid(R"(<report title="Students" source="ScoreSummary">
  <sort field="Name"/>
  <sort field="Description"/>
  <group field="StudentID" newpage="true">
    <header height="20" repeat="true"><text x="0" y="0" width="300" height="14">{Name} {continued}</text></header>
    <footer height="100" keeptogether="true"><text x="0" y="0" width="300" height="14">{count()} scores, {sum(Score)} points</text></footer>
  </group>
  <detail height="600"><text x="0" y="0" width="300" height="14">{Description} {Score}</text></detail>
  <pagefooter height="20"><text x="0" y="0" width="300" height="14">{Name}: page {grouppage} of {grouppages}</text></pagefooter>
</report>)");
    ASSERT_EQ(doc.pages.size(), 27);
    const QStringList names{"Abel, Cy", "de Vries, Jan", "Dupont, Ann", "Eastman, Bo", "Évora, Eve",
                            "Ng, Yan",  "ng, Zed",       "Student 9, Al", "Student 10, Al"};
    const QList<int> added{3, 5, 7, 6, 1, 8, 2, 4, 0};  // each name's place among the students added
    for (int s = 0; s < names.size(); ++s) {
        const int k = added[s];
        for (int p = 0; p < 3; ++p) {
            const QStringList texts = doc.pages[3 * s + p].texts();
            EXPECT_EQ(texts.first(), p == 0 ? names[s] : names[s] + " (continued)") << s << " " << p;
            EXPECT_EQ(texts.last(), QString("%1: page %2 of 3").arg(names[s]).arg(p + 1));
            if (p == 2) {
                EXPECT_TRUE(texts.contains(QString("2 scores, %1 points").arg(2 * k + 3))) << texts.join("|").toStdString();
            }
        }
    }
}

TEST_F(StreamTest, NoRoomForThePagesIsSaidPlainly) {
    const QByteArray tmp = qgetenv("TMPDIR");
    // The temporary folder is a file.
    writeFile("not a folder", "");
    qputenv("TMPDIR", path("not a folder").toUtf8());
    QString error;
    const ReadPages doc = laid(R"(<report title="Names" source="ClassSummary">
  <detail height="14"><text x="0" y="0" width="300" height="14">{Name}</text></detail>
</report>)", &error);
    if (tmp.isNull()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", tmp);
    EXPECT_TRUE(doc.pages.isEmpty());
    EXPECT_TRUE(error.startsWith("There is no room for the report's pages: ")) << error.toStdString();
}

}  // namespace
