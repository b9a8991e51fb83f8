// Texts far past their fields' sizes, as another tool can write them: the grade sheet shows each cut
// to its field with "…", in the grid, the panels, the title and what the screen reader says; showing
// them writes nothing back, and the export keeps them whole.

#include "ExchangeFixture.h"
#include "data/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/GridControl.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace {

class LongTextTest : public ExchangeTest {
protected:
    // A text of `length` characters starting with `start`, ending in "END".
    static QString longText(const QString& start, int length) { return start + QString(length - start.size() - 3, 'x') + "END"; }

    // Writes a value past the field's rules, as another program can.
    void writePast(const QString& sql, const QVariantList& params) {
        engine::Database db = engine::Workspace::Default().OpenDatabase(path("school.TLR"));
        db.Execute("PRAGMA ignore_check_constraints = ON");
        db.Run(sql, params);
        db.Close();
    }
    // A value read from the file as it is on the disk.
    QVariant fileValue(const QString& sql) {
        engine::Database db = engine::Workspace::Default().OpenDatabase(path("school.TLR"), engine::Workspace::Mode::ReadOnly);
        return scalar(db, sql);
    }
};

TEST_F(LongTextTest, LongTextsAreShownCutAndKeptWhole) {
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString last = longText("Longname", 20000), first = smile.repeated(30);
    const QString className = longText("Biology", 5000), term = longText("Fall", 300), notes = longText("Lab", 999);
    const QString description = longText("Quiz", 20000), grade = longText("B", 3000);
    const int student = ann;
    const int q1 = fileValue("SELECT AssignmentID FROM Assignments WHERE Description = 'Q1'").toInt();
    writePast("UPDATE Students SET LastName = ?, FirstName = ? WHERE StudentID = ?", {last, first, student});
    writePast("UPDATE Classes SET ClassName = ?, Term = ?, Notes = ? WHERE ClassID = ?", {className, term, notes, bio});
    writePast("UPDATE Assignments SET Description = ? WHERE AssignmentID = ?", {description, q1});
    writePast("UPDATE StudentClass SET Grade = ? WHERE StudentID = ? AND ClassID = ?", {grade, student, bio});

    openClass("school.TLR", bio);
    GradeForm* f = ctx->forms.find<GradeForm>();
    GridControl* grid = f->GradeGrid;
    const int q1Col = grid->FixedCols() + 1;
    const auto cut = [](const QString& kept, int size) { return runtime::LeftCharacters(kept, size - 1) + QChar(0x2026); };
    int row = -1;
    for (int r = 1; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, 0).startsWith("Longname")) row = r;
    ASSERT_GT(row, 0);
    EXPECT_EQ(grid->TextMatrix(row, 0), cut(last, 30) + ", " + cut(first, 20));
    EXPECT_EQ(grid->TextMatrix(0, q1Col), cut(description, 50));
    EXPECT_EQ(grid->TextMatrix(row, grid->FixedCols()), cut(grade, 50));
    EXPECT_EQ(f->ClassNameBox->text(), cut(className, 30));
    EXPECT_EQ(f->TermBox->text(), cut(term, 20));
    EXPECT_EQ(f->NotesBox->text(), cut(notes, 50));
    EXPECT_TRUE(mdi->windowTitle().startsWith(cut(className, 30) + QString::fromUtf8(" \u2014 "))) << mdi->windowTitle().toStdString();

    // The cell editor on that student's first score says the cut name and heading.
    QTableView* table = grid->table();
    const QModelIndex cell = table->model()->index(row - 1, q1Col);
    table->scrollTo(cell);
    user::click(table->viewport(), table->visualRect(cell).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == f->GradeText; }, 2000));
    EXPECT_TRUE(f->GradeText->accessibleName().startsWith(cut(last, 30) + ", " + cut(first, 20) + ", " + cut(description, 50)))
        << f->GradeText->accessibleName().left(300).toStdString();
    const QString name = f->GradeText->accessibleName();
    EXPECT_LT(name.size(), 400);

    // Nothing shown was written back.
    EXPECT_EQ(fileValue(QString("SELECT LastName FROM Students WHERE StudentID = %1").arg(student)).toString(), last);
    EXPECT_EQ(fileValue(QString("SELECT ClassName || Term || Notes FROM Classes WHERE ClassID = %1").arg(bio)).toString(),
              className + term + notes);
    EXPECT_EQ(fileValue(QString("SELECT Description FROM Assignments WHERE AssignmentID = %1").arg(q1)).toString(), description);
    EXPECT_EQ(fileValue(QString("SELECT Grade FROM StudentClass WHERE StudentID = %1").arg(student)).toString(), grade);

    // The export keeps every text whole.
    ui.answerSaveFile(path("biology.csv"));
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Export Grade Sheet to CSV..."}));
    user::waitUntilIdle();
    const QString csv = QString::fromUtf8(fileBytes("biology.csv"));
    for (const QString& whole : {last, first, description, grade}) EXPECT_TRUE(csv.contains(whole)) << whole.left(20).toStdString();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

}  // namespace
