/*
 * Manages what sits on score cells beyond their points: the excused, late and dropped marks,
 * comments, the mark on the typed-grade column, zeros for missing work, and the figures shown for
 * the current column. m_cellMarks holds the nonzero flags and m_comments the comments, both by
 * grid row and column. showCellMarks turns the two into the grid's cell marking and, for the cell
 * under the editor, into the editor's accessible name and placeholder. Each change is written to
 * the file first, inside a history::StepGuard. The grid and the caches change only when the write
 * succeeds, and excusing or zeroing then queues averages and starts CalculateTimer.
 * showColumnStatistics reads a per-column score cache that columnScoreChanged keeps in step with
 * typed cells.
 */
#include "GradeForm.h"
#include "GradeFormShared.h"

#include "CommentForm.h"
#include "data/Averages.h"
#include "data/History.h"
#include "data/Marks.h"
#include "data/ScoreBlock.h"
#include "data/StaleGrades.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Labels.h"
#include "platform/ui/GridControl.h"
#include "platform/ui/Steps.h"
#include "platform/ui/Ui.h"
#include "shell/Context.h"
#include "shell/MDITallyroll.h"
#include "statistics/ClassStatistics.h"
#include "statistics/StatisticsForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <algorithm>

using namespace gradesheet;

using engine::DbError;


// Marks on score cells (excused, late), zeros for missing work, and how the class did.

namespace {

// What a marked cell says: to the tool tip and to a screen reader.
QString describe(int flags, const QString& points) {
    // The flags are tested as bits 1, 2 and 4. With an excused flag, the points get the words
    // "points" added. For example, flags 3 and "8" give "Excused (not counted), 8 points, late".
    QStringList parts;
    if (flags & 1) parts << QCoreApplication::translate("GradeForm", "Excused (not counted)");
    //: The points an excused score holds, which do not count
    if (!points.isEmpty()) parts << (flags & 1 ? QCoreApplication::translate("GradeForm", "%1 points").arg(points) : points);
    //: A mark on the score: the work was handed in late
    if (flags & 2) parts << QCoreApplication::translate("GradeForm", "late");
    //: A mark on the score: the class's categories leave it out of the average
    if (flags & 4) parts << QCoreApplication::translate("GradeForm", "dropped");
    QString text = parts.join(", ");
    // Only the first character is raised to upper case. For example, a cell marked only late reads
    // "Late".
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

// A comment whose shown field is false is labelled a private note.
QString commentText(const comments::Comment& comment) {
    return (comment.shown ? QCoreApplication::translate("GradeForm", "comment: %1")
                          : QCoreApplication::translate("GradeForm", "private note: %1"))
        .arg(comment.text);
}

}  // namespace

void GradeForm::CommentMenu_Click() {
    if (!classChosen()) return;
    auto& st = m_ctx.state;
    const int row = GradeGrid->Row(), col = GradeGrid->Col();
    // Fixed rows give student 0, and the fixed and Grade columns give assignment 0, so only a real
    // score cell passes the test below.
    const std::int32_t student = StudentIDs.value(row), assignment = col > GradeGrid->FixedCols() ? AssignmentIDs.value(col) : 0;
    if (student <= 0 || assignment <= 0) {
        m_ctx.ui.MsgBox(tr("Choose the cell of a student's score first."));
        return;
    }
    // The grid position is saved before the modal window opens, and returnToGrid restores it on
    // every path past the check.
    const Place here = place();
    const QString name = GradeGrid->TextMatrix(row, 0), asn = GradeGrid->TextMatrix(0, col);
    auto& window = m_ctx.forms.get<CommentForm>();
    window.showFor(name, asn, m_comments.value({row, col}));
    m_ctx.forms.showModal(window);
    // The file is written only when the dialog is accepted and the comment differs from the one
    // cached.
    if (window.accepted() && window.comment() != m_comments.value({row, col})) {
        const comments::Comment comment = window.comment();
        try {
            //: A step to undo: %1 is the student, %2 the assignment
            const history::StepGuard step(st.History, tr("Comment on %1 — %2").arg(name, asn));
            engine::InTransaction(st.CurrentDB, [&] { comments::Set(st.CurrentDB, student, assignment, comment); });
            // The cache changes only after the transaction succeeds. An empty text removes the
            // entry, so m_comments holds only cells with text. On a DbError the cache and grid
            // stay as they were.
            if (comment.text.isEmpty()) m_comments.remove({row, col});
            else m_comments.insert({row, col}, comment);
            showCellMarks(row, col);
            refreshEditMenu();
        } catch (const DbError& e) {
            m_ctx.ui.MsgBox(tr("The comment was not stored: ") + e.description());
        }
    }
    returnToGrid(here);
}

void GradeForm::setCellMarks(int row, int col, int flags) {
    // A zero value removes the key, so m_cellMarks never holds an unmarked cell;
    // showColumnStatistics relies on this when it tests isEmpty.
    if (flags) m_cellMarks.insert({row, col}, flags);
    else m_cellMarks.remove({row, col});
    showCellMarks(row, col);
}

void GradeForm::showCellMarks(int row, int col) {
    const int flags = cellMarks(row, col);
    const auto comment = m_comments.constFind({row, col});
    const bool commented = comment != m_comments.cend();
    if (!flags && !commented) {
        // An existing mark is cleared only when the grid holds one, which avoids writing to
        // unmarked cells.
        if (!GradeGrid->CellMark(row, col).isEmpty()) GradeGrid->setCellMark(row, col, {});
    } else {
        GridControl::CellMarking mark{flags & kExcused ? scoreblock::ExcusedMark() : QString(),
                                      describe(flags, GradeGrid->TextMatrix(row, col)), bool(flags & kLate),
                                      bool(flags & kDropped)};
        if (commented) {
            // The tool tip and what a screen reader says end with the comment.
            mark.commented = true;
            // The comment is joined to any mark description with a comma, or stands alone when the
            // cell has no flags.
            mark.description += (mark.description.isEmpty() ? QString() : QString(", ")) + commentText(*comment);
        }
        GradeGrid->setCellMark(row, col, mark);
    }
    // The rest applies only to the cell under the editor. For example, it might read "Smith, Ann,
    // Quiz 1, excused, late", followed by the comment.
    if (row != EditRow || col != EditCol) return;
    // The editor lies over the cell: it says what the cell is, and shows "EX" while it holds no points.
    const QString cell = GradeGrid->TextMatrix(EditRow, 0) + ", " + GradeGrid->TextMatrix(0, EditCol);
    QStringList said{cell};
    if (flags & kExcused) said << tr("excused");
    if (flags & kLate) said << tr("late");
    if (flags & kDropped) said << tr("dropped");
    if (commented) said << commentText(*comment);
    GradeText->setAccessibleName(said.join(", "));
    GradeText->setPlaceholderText(flags & kExcused ? scoreblock::ExcusedMark() : QString());
    showEditorNote();
}

void GradeForm::showAverage(int row, std::optional<double> average) {
    // A null average empties both the average cell and the letter cell. The grade mark is then
    // repainted, because its description quotes the letter.
    GradeGrid->setTextMatrix(row, kAverageCol, average ? runtime::FormatPercent(*average) : QString());
    if (!m_scale.isEmpty()) GradeGrid->setTextMatrix(row, kLetterCol, grading::Letter(m_scale, average).value_or(QString()));
    showGradeMark(row);
}

void GradeForm::findStaleGrade(int row) {
    const std::int32_t student = StudentIDs.value(row);
    if (student <= 0) return;
    // The entry is removed before any test, so a student with an empty grade, or a failed read,
    // ends with no stale description.
    m_staleGrades.remove(student);
    if (GradeGrid->TextMatrix(row, GradeGrid->FixedCols()).isEmpty()) return;
    auto& st = m_ctx.state;
    steps::Ignore([&] {
        if (const auto stale = stalegrades::Of(st.CurrentDB, student, st.CurrentClassID))
            m_staleGrades.insert(student, stalegrades::Describe(*stale));
    });
}

void GradeForm::showGradeMark(int row) {
    const int gradeCol = GradeGrid->FixedCols();
    const QString typed = GradeGrid->TextMatrix(row, gradeCol);
    // The marking starts empty, so a cell whose typed grade was cleared loses its bold and corner
    // marks.
    GridControl::CellMarking mark;
    if (!m_scale.isEmpty() && !typed.isEmpty()) {
        // A typed grade stands over the scale's letter, in bold, as an override is shown.
        mark.bold = true;
        const QString letter = GradeGrid->TextMatrix(row, kLetterCol);
        //: %1 is the grade typed, %2 the letter the grading scale gives the average
        mark.description = letter.isEmpty() ? typed : tr("%1, typed over the scale's %2").arg(typed, letter);
    }
    // A grade typed before the average last changed: a corner mark, and what it was typed at.
    if (const QString stale = m_staleGrades.value(StudentIDs.value(row)); !stale.isEmpty() && !typed.isEmpty()) {
        mark.corner = true;
        mark.description = (mark.description.isEmpty() ? typed : mark.description) + ", " + stale;
    }
    GradeGrid->setCellMark(row, gradeCol, mark);
}

void GradeForm::showDrops(int row) {
    const std::int32_t student = StudentIDs.value(row);
    // Only categorised classes mark drops. The dropped list comes from what st.Averages kept;
    // otherwise it is computed again from the scores.
    if (!m_categorised || student <= 0) return;
    auto& st = m_ctx.state;
    // As the commit that stored the average found them, or read again.
    QList<std::int32_t> dropped;
    if (const auto kept = st.Averages.Dropped(student, st.CurrentClassID)) dropped = *kept;
    else
        steps::Ignore([&] {
            dropped = averages::FromScores(st.CurrentDB, student, st.CurrentClassID, averages::IsWeighted(st.CurrentDB, st.CurrentClassID))
                          .dropped;
        });
    for (int col = GradeGrid->FixedCols() + 1; col < GradeGrid->Cols(); ++col) {
        const int flags = cellMarks(row, col);
        const bool isDropped = dropped.contains(AssignmentIDs.value(col));
        // Only cells whose dropped bit differs from the list are rewritten, and the other flags on
        // each cell are kept.
        if (bool(flags & kDropped) != isDropped) setCellMarks(row, col, isDropped ? flags | kDropped : flags & ~kDropped);
    }
}

// Each QPoint holds the column in x and the row in y. The result is the selection's score cells,
// or the current cell when the selection holds none.
QList<QPoint> GradeForm::targetCells() const {
    QList<QPoint> cells;
    auto isScoreCell = [&](int row, int col) {
        return col > GradeGrid->FixedCols() && col < AssignmentIDs.size() && AssignmentIDs[col] > 0 &&
               StudentIDs.value(row) > 0;
    };
    for (const QPoint& p : GradeGrid->SelectedCells())
        if (isScoreCell(p.y(), p.x())) cells << p;
    if (cells.isEmpty() && isScoreCell(GradeGrid->Row(), GradeGrid->Col())) cells << QPoint(GradeGrid->Col(), GradeGrid->Row());
    return cells;
}

void GradeForm::toggleMark(int flag) {
    if (!classChosen()) return;
    const QList<QPoint> cells = targetCells();
    if (cells.isEmpty()) {
        m_ctx.ui.MsgBox(tr("Choose a score cell of a student and an assignment first."));
        return;
    }
    // Marked all already: the mark comes off; otherwise every cell gets it.
    const bool on = std::any_of(cells.begin(), cells.end(), [&](const QPoint& p) { return !(cellMarks(p.y(), p.x()) & flag); });
    QList<marks::Cell> targets;
    for (const QPoint& p : cells) targets.append({StudentIDs[p.y()], AssignmentIDs[p.x()]});
    const auto mark = flag == kExcused ? marks::Mark::Excused : marks::Mark::Late;
    //: Steps to undo: a mark put on scores or taken off (Late = handed in late)
    const QString marking = flag == kExcused ? (on ? tr("Mark Excused") : tr("Remove Excused"))
                                             : (on ? tr("Mark Late") : tr("Remove Late"));
    //: %1 is a step such as "Mark Late", done to several scores at once
    const QString what = targets.size() > 1 ? tr("%1 (%n scores)", nullptr, int(targets.size())).arg(marking) : marking;
    // The guard's scope closes before the grid changes. The grid and caches are updated only when
    // storeChange reports success.
    bool stored = false;
    {
        const history::StepGuard step(m_ctx.state.History, what);
        //: The mark = excused or late, on a score
        stored = storeChange(tr("The mark could not be stored: "),
                             [&] { marks::Set(m_ctx.state.CurrentDB, m_ctx.state.CurrentClassID, targets, mark, on); });
    }
    if (!stored) return;
    for (const QPoint& p : cells) {
        setCellMarks(p.y(), p.x(), on ? cellMarks(p.y(), p.x()) | flag : cellMarks(p.y(), p.x()) & ~flag);
        // Only excusing alters averages, so only that path queues averages and starts the
        // calculation timer.
        if (flag == kExcused) queueAverage(p.y());
    }
    if (flag == kExcused) CalculateTimer->start();
    showColumnStatistics();
}

void GradeForm::MarkExcusedMenu_Click() { toggleMark(kExcused); }
void GradeForm::MarkLateMenu_Click() { toggleMark(kLate); }

void GradeForm::showCellMenu(const QPoint& globalPos, bool fromKeyboard) {
    MarkExcusedMenu->setChecked(false);
    MarkLateMenu->setChecked(false);
    const QList<QPoint> cells = targetCells();
    // With no target cells, both items stay unchecked.
    auto all = [&](int flag) {
        return !cells.isEmpty() &&
               std::all_of(cells.begin(), cells.end(), [&](const QPoint& p) { return cellMarks(p.y(), p.x()) & flag; });
    };
    MarkExcusedMenu->setChecked(all(kExcused));
    MarkLateMenu->setChecked(all(kLate));
    // Opened from the keyboard, the first item is chosen once the menu is up, ready for Enter.
    if (fromKeyboard) QTimer::singleShot(0, CellMenu, [this] { CellMenu->setActiveAction(MarkExcusedMenu); });
    CellMenu->exec(globalPos);
}

void GradeForm::extendSelection(int rows) {
    // A negative end means no extension has started yet, so the first extension begins at the
    // editor's row. For example, an EditRow of 5 extended by 3 reaches row 8, clamped to the
    // grid's data rows.
    if (m_selectionEnd < 0) m_selectionEnd = EditRow;
    const int end = std::clamp(m_selectionEnd + rows, GradeGrid->FixedRows(), GradeGrid->Rows() - 1);
    m_selectionEnd = end;
    GradeGrid->selectBlock(EditRow, EditCol, end, EditCol);
}

void GradeForm::GiveZeroMenu_Click() {
    if (!classChosen()) return;
    auto& st = m_ctx.state;
    // The fixed and Grade columns have assignment ID 0 and are refused.
    const std::int32_t assignment = AssignmentIDs.value(GradeGrid->Col());
    if (assignment <= 0) {
        m_ctx.ui.MsgBox(tr("Choose a cell in the assignment's column first."));
        return;
    }
    const QString name = GradeGrid->TextMatrix(0, GradeGrid->Col());
    QList<std::int32_t> missing;
    if (!steps::Report(m_ctx.ui, tr("The scores could not be read: "),
                       [&] { missing = marks::Missing(st.CurrentDB, st.CurrentClassID, assignment); }))
        return;
    if (missing.isEmpty()) {
        m_ctx.ui.MsgBox(tr("Every student on the roster has a score for %1, or is excused.").arg(name));
        return;
    }
    // Named as the grid lists them.
    QStringList names;
    // Names are collected by walking the grid rows, so they appear in the grid's order rather than
    // the order the file returned them.
    for (int row = GradeGrid->FixedRows(); row < GradeGrid->Rows(); ++row)
        if (missing.contains(StudentIDs.value(row))) names << GradeGrid->TextMatrix(row, 0);
    // At most 15 names are listed. For example, 20 missing give 15 names followed by "… and 5
    // more".
    const int shown = 15;
    QString list = QStringList(names.mid(0, shown)).join("\n");
    //: The names of the students left out of the list shown
    if (names.size() > shown) list += "\n" + tr("… and %n more", nullptr, int(names.size() - shown));
    //: %1 is the assignment, %2 the list of students
    const QString question = tr("%n students are without a score for %1:\n\n%2\n\nGive each of them 0 points? Excused "
                                "students are left alone.",
                                nullptr, int(missing.size()))
                                 .arg(name, list);
    if (m_ctx.ui.MsgBox(question, Ui::Buttons::YesNo) != Ui::Answer::Yes) return;
    QList<marks::Cell> cells;
    for (std::int32_t student : missing) cells << marks::Cell{student, assignment};
    giveZero(cells, tr("Give Zero to Missing Scores for %1").arg(name));
}

void GradeForm::GiveAllZeroMenu_Click() {
    if (!classChosen()) return;
    auto& st = m_ctx.state;
    QList<marks::Cell> missing;
    if (!steps::Report(m_ctx.ui, tr("The scores could not be read: "),
                       [&] { missing = marks::MissingInClass(st.CurrentDB, st.CurrentClassID); }))
        return;
    if (missing.isEmpty()) {
        m_ctx.ui.MsgBox(tr("Every student on the roster has a score for every assignment, or is excused."));
        return;
    }
    // Each student as the grid lists them, with the assignments they have no score for.
    QStringList lines;
    for (int row = GradeGrid->FixedRows(); row < GradeGrid->Rows(); ++row) {
        QStringList assignments;
        for (const marks::Cell& c : missing)
            if (c.student == StudentIDs.value(row)) assignments << GradeGrid->TextMatrix(0, AssignmentIDs.indexOf(c.assignment));
        if (!assignments.isEmpty()) lines << GradeGrid->TextMatrix(row, 0) + ": " + assignments.join(", ");
    }
    const int shown = 15;
    QString list = QStringList(lines.mid(0, shown)).join("\n");
    if (lines.size() > shown) list += "\n" + tr("… and %n more students", nullptr, int(lines.size() - shown));
    //: %1 is the class, %2 the list of students with the assignments they have no score for
    const QString question = tr("%n scores are missing in %1:\n\n%2\n\nGive each of them 0 points? Excused scores are "
                                "left alone.",
                                nullptr, int(missing.size()))
                                 .arg(ClassNameBox->text(), list);
    if (m_ctx.ui.MsgBox(question, Ui::Buttons::YesNo) != Ui::Answer::Yes) return;
    giveZero(missing, tr("Give Zero to All Missing Scores for %1").arg(ClassNameBox->text()));
}

void GradeForm::giveZero(const QList<marks::Cell>& cells, const QString& step) {
    auto& st = m_ctx.state;
    bool stored = false;
    {
        const history::StepGuard guard(st.History, step);
        stored = storeChange(tr("The zeros could not be stored: "),
                             [&] { marks::GiveZero(st.CurrentDB, st.CurrentClassID, cells); });
    }
    if (!stored) return;
    const QString zero = runtime::FormatSingle(0);
    for (const marks::Cell& c : cells) {
        // A student or assignment not on the grid gives -1 from indexOf and is skipped. The file
        // still received its zero.
        const int row = int(StudentIDs.indexOf(c.student)), col = int(AssignmentIDs.indexOf(c.assignment));
        if (row < GradeGrid->FixedRows() || col < 0) continue;
        GradeGrid->setTextMatrix(row, col, zero);
        columnScoreChanged(row, col);
        markScore(row, col);
        showCellMarks(row, col);
        queueAverage(row);
    }
    // The open editor is refilled from its cell with m_showingCell raised, so setting the text
    // stores nothing. The entry and stored texts are also moved to the new value.
    if (GradeText->isVisible()) {
        m_entryText = m_storedText = GradeGrid->TextMatrix(EditRow, EditCol);
        m_showingCell = true;
        GradeText->setText(m_entryText);
        m_showingCell = false;
        GradeText->selectAll();
    }
    CalculateTimer->start();
    showColumnStatistics();
}

void GradeForm::StatisticsMenu_Click() {
    if (!classChosen()) return;
    auto& window = m_ctx.forms.get<StatisticsForm>();
    window.showClass(m_ctx.state.CurrentClassID, AssignmentIDs.value(GradeGrid->Col()));
    m_ctx.forms.showModal(window);
    // The statistics window is unloaded once its modal run ends.
    m_ctx.forms.unload<StatisticsForm>();
}

void GradeForm::columnScoreChanged(int row, int col) {
    // Only the cached column's rows are updated. Text that does not parse as a number gives no
    // score, and a parsed value goes through ToSingle first.
    if (col != m_figuresCol || row < 0 || row >= m_figuresScores.size()) return;
    const auto score = runtime::ParseNumber(GradeGrid->TextMatrix(row, col));
    m_figuresScores[row] = score ? std::optional(runtime::ToSingle(*score)) : std::nullopt;
}

void GradeForm::showColumnStatistics() {
    const int col = GradeGrid->Col();
    if (!AsnInfoFrame->isVisible()) return;  // shown again, the panel is filled again
    if (col <= GradeGrid->FixedCols() || col >= AssignmentIDs.size() || AssignmentIDs[col] <= 0) {
        AsnStatsLabel->setText({});
        return;
    }
    // The cache is rebuilt when the current column changes or the grid's row count no longer
    // matches it. Otherwise a keystroke reads only its own cell.
    if (m_figuresCol != col || m_figuresScores.size() != GradeGrid->Rows()) {
        m_figuresCol = col;
        m_figuresScores = QVector<std::optional<double>>(GradeGrid->Rows());
        for (int row = GradeGrid->FixedRows(); row < GradeGrid->Rows(); ++row) columnScoreChanged(row, col);
    }
    QList<double> points;
    int roster = 0, excused = 0;
    for (int row = GradeGrid->FixedRows(); row < GradeGrid->Rows(); ++row) {
        if (StudentIDs.value(row) <= 0) continue;
        ++roster;
        // Excused students count toward the roster but give no score. For example, 25 students, 2
        // excused and 20 with scores give Summarise 20 points, a roster of 25 and 2 excused.
        if (!m_cellMarks.isEmpty() && (cellMarks(row, col) & kExcused)) {
            ++excused;
            continue;
        }
        if (const auto& score = m_figuresScores[row]) points << *score;
    }
    const stats::Summary s = stats::Summarise(points, roster, excused);
    //: How many students of the roster have a score for the assignment (and how many are excused)
    QString text = s.excused ? tr("Scored %1 of %2, %3 excused").arg(s.scored).arg(s.roster).arg(s.excused)
                             : tr("Scored %1 of %2").arg(s.scored).arg(s.roster);
    // The mean, median, lowest and highest are added only when the summary counts at least one
    // score.
    if (s.scored)
        text += "    " + tr("Mean %1    Median %2    Lowest %3    Highest %4")
                             .arg(stats::Figure(s.mean), stats::Figure(s.median), stats::Figure(s.lowest),
                                  stats::Figure(s.highest));
    AsnStatsLabel->setText(text);
}
