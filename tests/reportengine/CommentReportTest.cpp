// The student reports with scores print the comment meant for the student under its score; a
// private note never.

#include "data/Comments.h"
#include "reportengine/ReportEngine.h"
#include "support/Fixtures.h"
#include "support/Pages.h"

#include <QCoreApplication>

using namespace fixtures;

namespace {

// One student has three scored assignments: a comment marked as shown on the essay, one marked as
// not shown on the quiz, and none on the lab.
TEST_F(TempFolderTest, StudentReportsPrintTheCommentsShownToTheStudent) {
    const QString file = path("c.TLR");
    createDataFile(file);
    engine::Database db = engine::Workspace::Default().OpenDatabase(file);
    comments::AddTable(db);
    const int bio = addClass(db, "Biology", "Fall");
    const int ann = addStudent(db, "Ann", "Smith");
    enrol(db, bio, ann, 0.8);
    const int essay = addAssignment(db, bio, "Essay", 10, QDate(2026, 9, 1)), quiz = addAssignment(db, bio, "Quiz", 10, QDate(2026, 9, 2)),
              lab = addAssignment(db, bio, "Lab", 10, QDate(2026, 9, 3));
    for (int a : {essay, quiz, lab}) addScore(db, ann, a, 8);
    comments::Set(db, ann, essay, {"Great thesis; cite your sources", true});
    comments::Set(db, ann, quiz, {"Copied from Bob?", false});
    db.Close();
    for (const char* report : {"SCORESUM.RPT", "RPT_NS.RPT"}) {
        SCOPED_TRACE(report);
        QString error;
        // A fixed date keeps the output independent of today.
        const auto doc = report::Run(QCoreApplication::applicationDirPath() + "/../share/tallyroll/reports/" + report, file, {},
                                     &error, QDate(2026, 12, 11));
        ASSERT_TRUE(doc) << error.toStdString();
        QStringList t;
        for (const report::Page& p : ReadBack(*doc).pages) t << p.texts();
        // The shown comment must sit between its own assignment and the next one.
        const qsizetype shown = t.indexOf("Great thesis; cite your sources");
        ASSERT_GE(shown, 0) << t.join(" | ").toStdString();
        EXPECT_GT(shown, t.indexOf("Essay")) << "under its score";
        EXPECT_LT(shown, t.indexOf("Quiz"));
        // The texts are joined before searching, so even a fragment of the private note split
        // across boxes would be caught.
        EXPECT_FALSE(t.join(' ').contains("Copied")) << "a private note is never printed";
    }
}

}  // namespace
