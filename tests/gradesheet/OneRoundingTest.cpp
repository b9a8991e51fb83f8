// The sample grade book with a grading scale on every class: each student's percentage and letter
// read the same, character for character, on the grade sheet, in a report and in the exported
// spreadsheet, in more than one locale.

#include "ByHandFixture.h"
#include "data/ClassCsv.h"
#include "data/DemoFile.h"
#include "data/GradingScale.h"
#include "reportengine/ReportEngine.h"
#include "support/Pages.h"

#include <QFile>

namespace {

using OneRoundingTest = GradeSheetByHandTest;

// Generate must report at least one class id, or the loops below would compare nothing.
TEST_F(OneRoundingTest, TheSheetTheReportAndTheExportAgree) {
    ASSERT_FALSE(demo::Generate(path("sample.TLR"), demo::SchoolYear()).classIds.isEmpty());
    GradeForm* f = openFromTheMenu(path("sample.TLR"));
    ASSERT_TRUE(f);
    auto& db = ctx->state.CurrentDB;
    QList<int> classes;
    for (const QVariantList& r : db.Select("SELECT ClassID FROM Classes ORDER BY ClassID")) classes << r[0].toInt();
    ASSERT_FALSE(classes.isEmpty());
    // Every class gets the same scale, so each grid row has a letter to set beside the printed and
    // exported one.
    for (int cls : classes) grading::SetForClass(db, cls, grading::UsScale());
    // A report that prints each student's line as one text.
    QFile definition(path("lines.RPT"));
    ASSERT_TRUE(definition.open(QIODevice::WriteOnly));
    // Each detail line joins four fields with '|' in the same order the loop below rebuilds from
    // the grid, so a whole line compares as one string.
    definition.write("<report title=\"Lines\" source=\"ClassSummary\"><sort field=\"Name\"/><detail height=\"14\">"
                     "<text width=\"500\">{Name}|{Average:percent}|{Letter}|{GradeAndLetter}</text></detail></report>");
    definition.close();

    int compared = 0;
    for (const char* locale : {"en_US", "de_DE"}) {
        // Texts are compared character for character, so the percentages must also agree with a
        // comma as the decimal separator; the default locale also reaches the QLocale() passed to
        // the export.
        QLocale::setDefault(QLocale(locale));
        for (int cls : classes) {
            SCOPED_TRACE(std::string(locale) + " class " + std::to_string(cls));
            ctx->state.CurrentClassID = cls;
            f->UpdateForm();
            user::waitUntilIdle();
            const GridControl* grid = f->GradeGrid;
            // Three fixed columns: name, percentage and letter; column 3, the first after them, is
            // read as the typed grade.
            ASSERT_EQ(grid->FixedCols(), 3);
            QString error;
            const auto doc = report::Run(path("lines.RPT"), path("sample.TLR"), QString("{ClassSummary.ClassID} = %1").arg(cls), &error);
            ASSERT_TRUE(doc) << error.toStdString();
            QHash<QString, QString> printed;
            // Lines are keyed by their first field, the name; a later line with the same name
            // replaces an earlier one.
            for (const report::Page& p : fixtures::ReadBack(*doc).pages)
                for (const QString& line : p.texts()) printed.insert(line.section('|', 0, 0), line);
            QList<int> students;
            for (int r = 1; r < grid->Rows(); ++r) students << f->StudentIDs.value(r);
            // Students are passed in grid order, so export row r lines up with grid row r; export
            // row 0 is never compared.
            const QList<QStringList> exported = classcsv::GradeSheet(classcsv::ReadSheet(db, cls, students, {}), QLocale());
            for (int r = 1; r < grid->Rows(); ++r) {
                const QString name = grid->TextMatrix(r, 0), percent = grid->TextMatrix(r, 1), letter = grid->TextMatrix(r, 2),
                              typed = grid->TextMatrix(r, 3);
                // With text in column 3 the grade reads as typed "A", letter "A-" gives "A (A-)";
                // with none, the letter alone.
                const QString grade = typed.isEmpty() ? letter : QString("%1 (%2)").arg(typed, letter);
                EXPECT_EQ(printed.value(name), QStringList({name, percent, letter, grade}).join('|'));
                const QStringList& row = exported.value(r);
                EXPECT_EQ(row.value(0) + ", " + row.value(1), name);
                // The export holds the percentage without its sign, so "87.50" must appear as
                // "87.50%" on the sheet.
                EXPECT_EQ(row.value(5) + "%", percent);
                EXPECT_EQ(row.value(7), letter);
                ++compared;
            }
        }
    }
    // Each student is counted once per locale, so more than 150 means more than 75 student rows
    // across the classes.
    EXPECT_GT(compared, 150) << "every student of every class, twice";
}

}  // namespace
