// The class reports of a class with a grading scale print the letter beside the typed grade; a
// class without one prints its grades as it always did.

#include "data/GradingScale.h"
#include "reportengine/ReportEngine.h"
#include "support/Fixtures.h"
#include "support/Pages.h"

#include <QCoreApplication>

using namespace fixtures;

namespace {

class LetterReportTest : public TempFolderTest {
protected:
    QStringList texts(const QString& report) {
        QString error;
        const auto doc = report::Run(QCoreApplication::applicationDirPath() + "/../share/tallyroll/reports/" + report, file,
                                     {}, &error, QDate(2026, 12, 11));
        EXPECT_TRUE(doc.has_value()) << error.toStdString();
        QStringList all;
        for (const report::Page& p : ReadBack(doc.value_or(report::Document())).pages) all << p.texts();
        return all;
    }
    QString file;
};

// Biology has the US scale: Ann 179.99 / 200 (90.00 %, A-) with B typed, Bob 92.995 % (93.00 %, A)
// with nothing typed; Chemistry has none: Ann's typed C alone.
TEST_F(LetterReportTest, ClassAndStudentReportsPrintTheLetterBesideTheTypedGrade) {
    file = path("l.TLR");
    createDataFile(file);
    engine::Database db = engine::Workspace::Default().OpenDatabase(file);
    grading::AddTables(db);
    const int bio = addClass(db, "Biology", "Fall"), chem = addClass(db, "Chemistry", "Fall");
    const int ann = addStudent(db, "Ann", "Smith", "S1"), bob = addStudent(db, "Bob", "Jones", "S2");
    enrol(db, bio, ann, 179.99 / 200, "B");
    enrol(db, bio, bob, 0.92995, "");
    enrol(db, chem, ann, 0.7, "C");
    grading::SetForClass(db, bio, grading::UsScale());
    db.Close();

    for (const char* report : {"CLSSUM.RPT", "CLSSUMID.RPT"}) {
        SCOPED_TRACE(report);
        const QStringList t = texts(report);
        // The average and the grade after the name (and the ID, where it follows the name).
        const int skip = QString(report) == "CLSSUM.RPT" ? 2 : 1;
        auto standing = [&](const QString& name, qsizetype from = 0) { return t.mid(t.indexOf(name, from) + skip, 2); };
        EXPECT_EQ(standing("Smith, Ann"), (QStringList{"90.00%", "B (A-)"})) << t.join(" | ").toStdString();
        EXPECT_EQ(standing("Jones, Bob"), (QStringList{"93.00%", "A"}));
        EXPECT_EQ(standing("Smith, Ann", t.indexOf("Chemistry")), (QStringList{"70.00%", "C"}));
    }
    const QStringList card = texts("RPT_S.RPT");
    EXPECT_TRUE(card.contains("B (A-)")) << card.join(" | ").toStdString();
    EXPECT_TRUE(card.contains("C"));
}

}  // namespace
