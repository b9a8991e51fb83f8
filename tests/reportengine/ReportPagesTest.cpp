// Every page of every built-in report says whose it is, on a school year large enough that each
// student's report and each class's list runs onto a second page: a teacher can hand pages out
// one by one.

#include "reportengine/ReportEngine.h"
#include "reports/ReportCatalog.h"
#include "support/Fixtures.h"
#include "support/Pages.h"

#include <QRegularExpression>

using namespace fixtures;

namespace {

// Biology: 60 students, 60 assignments, every score. Ann Smith also takes 45 small classes of one
// assignment each. "Empty" has neither students nor assignments.
class ReportPagesTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        file = path("year.TLR");
        createDataFile(file);
        engine::Database db = engine::Workspace::Default().OpenDatabase(file);
        db.BeginTrans();
        const int bio = addClass(db, "Biology", "Fall");
        QList<int> students;
        for (int i = 1; i <= 60; ++i) {
            students << addStudent(db, "Pupil", QString("Student%1").arg(i, 2, 10, QChar('0')), QString("S-%1").arg(i));
            enrol(db, bio, students.last(), 0.75, "C");
        }
        for (int j = 1; j <= 60; ++j) {
            const int a = addAssignment(db, bio, QString("Work %1").arg(j), 10, QDate(1996, 9, 1).addDays(j));
            for (int s : students) addScore(db, s, a, (s + j) % 11);
        }
        const int ann = addStudent(db, "Ann", "Smith", "S-0");
        enrol(db, bio, ann, 0.9, "A");
        for (int c = 1; c <= 45; ++c) {
            const int cls = addClass(db, QString("Class %1").arg(c, 2, 10, QChar('0')), "Spring");
            enrol(db, cls, ann, 0.8, "B");
            addScore(db, ann, addAssignment(db, cls, "Only", 20, QDate(1997, 2, 1)), 16);
        }
        addClass(db, "Empty", "Summer");
        classes = db.Select("SELECT ClassName FROM Classes");
        names = db.Select("SELECT LastName || ', ' || FirstName FROM Students");
        db.CommitTrans();
        db.Close();
    }

    // Whether a page names one of these, on its own or marked continued.
    static bool names_(const QStringList& texts, const QList<QVariantList>& whom) {
        for (const QVariantList& w : whom) {
            const QString name = w.value(0).toString();
            if (texts.contains(name) || texts.contains(name + " (continued)")) return true;
        }
        return false;
    }

    // A built-in report of the year, every page read back.
    ReadPages laid(const QString& report) const {
        QString error;
        const auto doc = report::Run(reports::InstalledReportFolder() + report, file, {}, &error, QDate(2026, 12, 12));
        EXPECT_TRUE(doc) << error.toStdString();
        return doc ? ReadBack(*doc) : ReadPages{};
    }

    QString file;
    QList<QVariantList> classes, names;
};

TEST_F(ReportPagesTest, EveryPageNamesItsStudentOrClass) {
    enum class Whose { Student, Class };
    const struct {
        const char* report;
        Whose whose;
    } reports[] = {
        {"RPT_S.RPT", Whose::Student},      {"RPT_SS.RPT", Whose::Student},     {"SCORESUM.RPT", Whose::Student},
        {"RPT_NS.RPT", Whose::Student},     {"ASNNAME.RPT", Whose::Class},      {"ASNID.RPT", Whose::Class},
        {"ASNLIST.RPT", Whose::Class},      {"ASNSTRAW.RPT", Whose::Class},     {"ASNSTPER.RPT", Whose::Class},
        {"CLSSUM.RPT", Whose::Class},       {"CLSSUMID.RPT", Whose::Class},     {"DATAENT.RPT", Whose::Class},
        {"GSSCORE.RPT", Whose::Class},      {"ASNSTATS.RPT", Whose::Class},
    };
    static const QRegularExpression pageOf(R"(^Page (\d+) of (\d+)$)");
    for (const auto& r : reports) {
        SCOPED_TRACE(r.report);
        const ReadPages doc = laid(r.report);
        ASSERT_FALSE(doc.pages.isEmpty());
        bool continues = false;  // some group ran onto a second page
        int runPage = 0, runPages = 0;  // where the numbering within a student stands
        for (int p = 0; p < doc.pages.size(); ++p) {
            const QStringList texts = doc.pages[p].texts();
            EXPECT_TRUE(names_(texts, r.whose == Whose::Student ? names : classes))
                << "page " << p + 1 << " of " << doc.pages.size() << " names nobody: " << texts.join(" | ").toStdString();
            continues = continues || texts.filter("(continued)").size() > 0;
            if (r.whose == Whose::Student) {
                // Numbered within the student's own pages.
                const QStringList numbers = texts.filter(pageOf);
                ASSERT_EQ(numbers.size(), 1) << "page " << p + 1;
                // Page 1 of n, 2 of n, ... n of n, then the next student's Page 1.
                const auto m = pageOf.match(numbers.first());
                const int page = m.captured(1).toInt(), pages = m.captured(2).toInt();
                if (runPage == runPages) {
                    runPage = 0;
                    runPages = pages;
                }
                EXPECT_EQ(page, ++runPage) << "page " << p + 1;
                EXPECT_EQ(pages, runPages) << "page " << p + 1;
                EXPECT_LT(pages, doc.pages.size()) << "a student's own pages, not the report's";
            }
        }
        EXPECT_TRUE(continues) << "the fixture runs a group onto a second page";
        if (r.whose == Whose::Student) {
            EXPECT_EQ(runPage, runPages) << "the last student's pages are all there";
        }
    }
}

TEST_F(ReportPagesTest, AClassWithoutAssignmentsSaysSo) {
    const ReadPages doc = laid("ASNLIST.RPT");
    QStringList all;
    for (const report::Page& p : doc.pages) all << p.texts();
    EXPECT_EQ(all.count("No assignments"), 1);
    EXPECT_FALSE(all.contains("0 assignments, 0 points in all"));
    EXPECT_TRUE(all.contains("60 assignments, 600 points in all"));
}

TEST_F(ReportPagesTest, ANotesAndSignatureBlockNeverStandsWithoutItsStudent) {
    const ReadPages doc = laid("RPT_NS.RPT");
    int signatures = 0;
    for (const report::Page& p : doc.pages) {
        const QStringList texts = p.texts();
        if (!texts.contains("Parent's or guardian's signature")) continue;
        ++signatures;
        EXPECT_TRUE(names_(texts, names)) << texts.join(" | ").toStdString();
    }
    EXPECT_EQ(signatures, names.size()) << "one block per student";
}

}  // namespace
