#include "GradeForm.h"

#include "data/Schema.h"
#include "data/ScoreBlock.h"
#include "platform/ui/GridControl.h"
#include "platform/ui/Ui.h"
#include "shell/Context.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <algorithm>

// A block of scores to and from a spreadsheet: Ctrl+C copies the selected cells as tab-separated
// lines, Ctrl+V fills the cells from the current one down and across, as one step.

bool GradeForm::copyBlock() {
    const QList<QPoint> cells = GradeGrid->SelectedCells();
    if (cells.size() < 2) return false;  // one cell: the editor copies its text
    int top = INT_MAX, bottom = 0, left = INT_MAX, right = 0;
    for (const QPoint& p : cells) {
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
        left = std::min(left, p.x());
        right = std::max(right, p.x());
    }
    QList<QStringList> rows;
    for (int r = top; r <= bottom; ++r) {
        QStringList row;
        for (int c = left; c <= right; ++c) row << GradeGrid->TextMatrix(r, c);
        rows << row;
    }
    QGuiApplication::clipboard()->setText(scoreblock::Text(rows));
    return true;
}

bool GradeForm::pasteBlock() {
    const QString text = QGuiApplication::clipboard()->text();
    // One value is pasted into the editor, as if typed ("EX" marks the cell excused).
    if (!scoreblock::IsBlock(text) && scoreblock::Read(text).kind != scoreblock::Value::Excused) return false;
    const QList<QStringList> rows = scoreblock::Cells(text);
    const int width = int(std::max_element(rows.begin(), rows.end(), [](const QStringList& a, const QStringList& b) {
                              return a.size() < b.size();
                          })->size());
    auto& ui = m_ctx.ui;
    if (EditCol <= GradeGrid->FixedCols() || StudentIDs.value(EditRow) <= 0) {
        ui.MsgBox(tr("Nothing was pasted: scores are pasted from a cell of an assignment's column. Choose the cell of "
                     "the first student and assignment of the block."));
        return true;
    }
    if (EditRow + rows.size() > GradeGrid->Rows() || EditCol + width > GradeGrid->Cols()) {
        //: %3 is the student and %4 the assignment of the cell the block was pasted in
        ui.MsgBox(tr("Nothing was pasted: the block has %1 rows and %2 columns, but from %3 on %4 there are only %5 "
                     "students and %6 assignments.")
                      .arg(rows.size())
                      .arg(width)
                      .arg(GradeGrid->TextMatrix(EditRow, 0), GradeGrid->TextMatrix(0, EditCol))
                      .arg(GradeGrid->Rows() - EditRow)
                      .arg(GradeGrid->Cols() - EditCol));
        return true;
    }
    QList<scoreblock::Cell> cells;
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            const scoreblock::Value value = scoreblock::Read(rows[r][c]);
            if (value.kind == scoreblock::Value::Bad) {
                //: %3 is the student, %4 the assignment; %5 is what is typed for excused ("EX")
                ui.MsgBox(tr("Nothing was pasted: \"%1\" (row %2 of the block, for %3 on %4) is not a number. Scores "
                             "are numbers, \"%5\" for excused, or empty.")
                              .arg(rows[r][c].trimmed())
                              .arg(r + 1)
                              .arg(GradeGrid->TextMatrix(EditRow + r, 0), GradeGrid->TextMatrix(0, EditCol + c),
                                   scoreblock::ExcusedMark()));
                return true;
            }
            cells << scoreblock::Cell{StudentIDs.value(EditRow + r), AssignmentIDs.value(EditCol + c), value};
        }
    }
    const Place here = place();
    bool stored = false;
    {
        const history::StepGuard step(m_ctx.state.History, tr("Paste %n Scores", nullptr, int(cells.size())));
        stored = storeChange(tr("The scores could not be stored: "), [&] { scoreblock::Store(m_ctx.state.CurrentDB, cells); });
    }
    if (!stored) return true;
    UpdateForm();
    returnToGrid(here);
    return true;
}
