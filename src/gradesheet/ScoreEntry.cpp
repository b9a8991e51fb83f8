#include "GradeForm.h"
#include "GradeFormShared.h"

#include "data/Averages.h"
#include "data/ScoreBlock.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/GridControl.h"
#include "platform/ui/LineEditAccessible.h"
#include "platform/ui/Steps.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "shell/Context.h"
#include "shell/MDITallyroll.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <utility>

using namespace gradesheet;

using engine::DbError;


// Score entry: the cell editor, storing every keystroke, marking scores, and the averages that follow.

void GradeForm::GradeGrid_RowColChange() {
    if (Calculating || Filling) return;
    askAboutFarAbove();
    auto& st = m_ctx.state;
    // Each visit to a cell is a step of its own to undo.
    st.History.Begin(QString());
    steps::Ignore([&] {
        st.AssignmentsRS.setIndex("AssignmentID");
        st.AssignmentsRS.Seek("=", AssignmentIDs.value(GradeGrid->Col()));
    });
    FillAssignment();
    // The editor that has the keyboard moves with it, keeping it. A screen reader hears the move as
    // the keyboard going to the new cell: the editor comes to it as an object of its own, named for
    // the cell and holding its value, and takes the focus once both are set (a screen reader does
    // not speak a change of the focused object's name, and would take the value set anew for a
    // change typed where it already was). Hidden, it would hand the keyboard to the next box and
    // back.
    const bool keepsKeyboard = GradeText->hasFocus() || m_keyboardToEditor;
    if (keepsKeyboard) LineEditAccessible::renew(GradeText);
    if (!keepsKeyboard) GradeText->hide();
    EditRow = GradeGrid->Row();
    EditCol = GradeGrid->Col();
    ShowGradeText();
    // A grade is text of a limited size; a score is a number of any length. (Held by a validator:
    // a new length limit sets the editor's text anew, which a screen reader would say.)
    GradeText->setValidator(EditCol == GradeGrid->FixedCols() ? m_gradeLength : nullptr);
    showCellMarks(EditRow, EditCol);  // names the editor after the cell and its marks
    // Showing the cell's own value in the editor stores nothing.
    m_entryText = GradeGrid->TextMatrix(EditRow, EditCol);
    m_storedText = m_entryText;
    m_showingCell = true;
    GradeText->setText(m_entryText);
    m_showingCell = false;
    m_selectionEnd = -1;
    m_editingInside = false;
    showColumnStatistics();
    GradeText->show();
    if (keepsKeyboard) {
        GradeText->raise();
        GradeText->setFocus();
        GradeText->selectAll();
        LineEditAccessible::announce(GradeText);
    }
    GradeTextTimer->start();
}

void GradeForm::keyboardToCurrentCell() {
    if (!GradeGrid->isVisible() || !GradeGrid->table()->hasFocus() || Filling || Calculating) return;
    if (GradeGrid->Row() < GradeGrid->FixedRows() || GradeGrid->Col() < GradeGrid->FixedCols()) return;
    GradeGrid->scrollToCurrentCell();
    m_keyboardToEditor = true;
    GradeGrid_RowColChange();
    m_keyboardToEditor = false;
}

void GradeForm::ShowGradeText() {
    const int top = GradeGrid->RowPos(EditRow) + twips::fromPixels(GradeGrid->y()) + 15;
    const int left = GradeGrid->ColPos(EditCol) + twips::fromPixels(GradeGrid->x()) + 15;
    const int w = GradeGrid->ColWidth(EditCol) - 15;
    const int h = GradeGrid->RowHeight(EditRow) - 15;
    GradeText->setGeometry(twips::toPixels(left), twips::toPixels(top), twips::toPixels(w), twips::toPixels(h));
}

void GradeForm::GradeTextTimer_Timer() {
    if (Calculating) {
        GradeTextTimer->start();  // try again in a moment
        return;
    }
    if (GradeText->isVisible()) {
        GradeText->raise();
        GradeText->setFocus();
        GradeText->selectAll();
    }
    GradeTextTimer->stop();
}

void GradeForm::GradeText_Change() {
    if (m_showingCell) return;
    if (EditRow < 0 || EditRow >= StudentIDs.size() || StudentIDs[EditRow] <= 0) return;
    auto& st = m_ctx.state;
    const QString text = GradeText->text();
    if (EditCol == GradeGrid->FixedCols()) {
        GradeGrid->setTextMatrix(EditRow, EditCol, runtime::Trim(text));
        m_staleGrades.remove(StudentIDs[EditRow]);  // typed now, at the average shown
        showGradeMark(EditRow);
        st.History.Continue(QString("grade %1 %2").arg(st.CurrentClassID).arg(StudentIDs[EditRow]), cellStep(runtime::Trim(text)));
        const bool stored = storeChange(tr("The grade could not be stored: "), [&] {
            st.StudentClassRS.setIndex("StudentClassIndex");
            st.StudentClassRS.Seek("=", StudentIDs[EditRow], st.CurrentClassID);
            if (!st.StudentClassRS.NoMatch()) {
                st.StudentClassRS.Edit();
            } else {
                st.StudentClassRS.AddNew();
                st.StudentClassRS.setField("StudentID", StudentIDs[EditRow]);
                st.StudentClassRS.setField("ClassID", st.CurrentClassID);
            }
            st.StudentClassRS.setField("Grade", text);
            st.StudentClassRS.Update();
        }, [&] { showStoredGrade(); });
        if (stored) m_storedText = text;
        keepNotStored(StudentIDs[EditRow], 0, text, stored);
        return;
    }
    if (runtime::Trim(text).isEmpty() || runtime::IsNumeric(text)) {
        // A score that was not stored changes no average.
        if (!UpdateScore()) return;
        queueAverage(EditRow);
        CalculateTimer->start();
        return;
    }
    m_ctx.ui.MsgBox(tr("Please enter a number."));
}

bool GradeForm::UpdateScore() {
    auto& st = m_ctx.state;
    const QString text = runtime::Trim(GradeText->text());
    GradeGrid->setTextMatrix(EditRow, EditCol, text);
    columnScoreChanged(EditRow, EditCol);
    markScore(EditRow, EditCol);
    const std::int32_t student = StudentIDs.value(EditRow);
    const std::int32_t assignment = AssignmentIDs.value(EditCol);
    st.History.Continue(QString("score %1 %2").arg(student).arg(assignment), cellStep(text));
    // Straight to the row, in the transaction that stores the average with it: a keystroke reads
    // and writes the file in one go.
    const bool stored = storeChange(tr("The score could not be stored: "), [&] {
        scoreblock::Store(st.CurrentDB, {{student, assignment, scoreblock::Read(text)}});
    }, [&] { showStoredScore(); });
    if (stored) m_storedText = text;
    keepNotStored(student, assignment, text, stored);
    if (cellMarks(EditRow, EditCol)) showCellMarks(EditRow, EditCol);
    showColumnStatistics();
    return stored;
}

bool GradeForm::storeChange(const QString& notStored, const std::function<void()>& change, const std::function<void()>& undone) {
    auto& db = m_ctx.state.CurrentDB;
    // While a failure lasts, each keystroke tries once more without waiting: the window stays
    // as quick as the teacher types, and the first keystroke after the other program is done is
    // stored.
    steps::Ignore([&] { db.setWaitForOthers(m_storeFailure == 0); });
    try {
        change();
        m_storeFailure = 0;
        clearBoxMarks();
        showNotStoredBars();
        refreshEditMenu();
        return true;
    } catch (const DbError& e) {
        const bool sameFailure = e.number() == m_storeFailure;
        m_storeFailure = e.number();
        // What the file holds is back on screen before the teacher reads why.
        if (undone) undone();
        if (!sameFailure) reportStoreFailure(notStored, e);
        showNotStoredBars();
        return false;
    }
}

QString GradeForm::storeFailureNote(int failure) {
    switch (failure) {
        case engine::ErrLocked: return tr("Not stored: another program is using the file");
        case engine::ErrDiskFull: return tr("Not stored: the disk is full");
        case engine::ErrFileMoved: return tr("Not stored: the file was moved or deleted while it was open");
        case engine::ErrCannotWrite:
        case engine::ErrReadOnly: return tr("Not stored: the file's folder cannot be written in");
        case engine::ErrRelatedRecordRequired: return tr("Not stored: the student or the assignment is no longer in the file");
        default: return tr("Not stored");
    }
}

void GradeForm::reportStoreFailure(const QString& notStored, const DbError& e) {
    auto& ui = m_ctx.ui;
    const QString file = QFileInfo(m_ctx.state.FileName).fileName();
    // Each reason follows "The grade could not be stored: " or the like.
    switch (e.number()) {
        case engine::ErrLocked:
            //: Follows "The grade could not be stored: " (or the score, the term...); %1 is the file's name
            ui.MsgBox(notStored + tr("another program is using %1 at the moment. Type it again once that program "
                                     "is done with the file.").arg(file));
            return;
        case engine::ErrDiskFull:
            //: Follows "The grade could not be stored: " (or the score, the term...); %1 is the file's name
            ui.MsgBox(notStored + tr("the disk that holds %1 is full. Make room on it and type it again.").arg(file));
            return;
        case engine::ErrCannotWrite:
        case engine::ErrReadOnly:
            //: Follows "The grade could not be stored: " (or the score, the term...); %1 is the file's name
            ui.MsgBox(notStored + tr("the folder that holds %1 cannot be written in: its disk may only be read, or "
                                     "the folder is not yours. What you type is marked until the file takes "
                                     "changes again.").arg(file));
            return;
        case engine::ErrRelatedRecordRequired:
            //: Follows "The grade could not be stored: " (or the score, the term...)
            ui.MsgBox(notStored + tr("the student or the assignment is no longer in the file (another window may have "
                                     "deleted it)."));
            return;
        case engine::ErrFileMoved: {
            //: Follows "The grade could not be stored: " (or the score, the term...); %1 is the file's name
            const auto answer = ui.MsgBox(notStored + tr("%1 was moved or deleted while it was open, so nothing more can be "
                                                         "stored in it. Tallyroll still holds everything stored until now."
                                                         "\n\nSave it to a new file and go on working there?").arg(file),
                                          Ui::Buttons::YesNo);
            // After this keystroke is done with: saving ends this window.
            if (answer == Ui::Answer::Yes)
                QTimer::singleShot(0, &m_ctx.forms.get<MDITallyroll>(), &MDITallyroll::SaveOpenFileAs);
            return;
        }
        default:
            ui.MsgBox(notStored + e.description());
    }
}

void GradeForm::showStoredScore() {
    auto& st = m_ctx.state;
    // What the file holds; what was last stored from here when the file cannot be read either.
    QString stored = m_storedText;
    steps::Ignore([&] {
        st.ScoresRS.setIndex("ScoreIndex");
        st.ScoresRS.Seek("=", StudentIDs.value(EditRow), AssignmentIDs.value(EditCol));
        stored = st.ScoresRS.NoMatch() ? QString() : scoreText(st.ScoresRS.field("Score"));
    });
    GradeGrid->setTextMatrix(EditRow, EditCol, stored);
    columnScoreChanged(EditRow, EditCol);
    markScore(EditRow, EditCol);
    showNotStored(stored);
}

void GradeForm::showStoredGrade() {
    auto& st = m_ctx.state;
    QString stored = m_storedText;
    steps::Ignore([&] {
        st.StudentClassRS.setIndex("StudentClassIndex");
        st.StudentClassRS.Seek("=", StudentIDs.value(EditRow), st.CurrentClassID);
        stored = st.StudentClassRS.NoMatch() ? QString() : st.StudentClassRS.field("Grade").toString();
    });
    GradeGrid->setTextMatrix(EditRow, EditCol, runtime::Trim(stored));
    showNotStored(stored);
}

void GradeForm::showNotStored(const QString& stored) {
    // The cell is marked until something is stored again; the editor gets the stored text,
    // selected, so that the next keystroke types afresh.
    GradeGrid->setCellNote(EditRow, EditCol, storeFailureNote(m_storeFailure));
    m_showingCell = true;
    GradeText->setText(stored);
    m_showingCell = false;
    GradeText->selectAll();
    showEditorNote();
}

QString GradeForm::scoreNote(double score, int col) const {
    if (score < 0) return tr("Below zero points");
    const QVariant maximum = m_maxPoints.value(col);
    if (maximum.isNull() || score <= maximum.toDouble()) return {};
    return tr("Above the maximum of %1").arg(runtime::FormatSingle(maximum.toDouble()));
}

void GradeForm::askAboutFarAbove() {
    // Leaving a cell that now holds more than twice its maximum (825 of 100: a slip of the keys),
    // the teacher is asked once whether to keep it.
    if (!GradeText->isVisible() || EditRow < GradeGrid->FixedRows() || EditCol <= GradeGrid->FixedCols() ||
        EditRow >= GradeGrid->Rows() || EditCol >= GradeGrid->Cols())
        return;
    const QString shown = GradeGrid->TextMatrix(EditRow, EditCol);
    const auto score = runtime::ParseNumber(shown);
    const QVariant maximum = m_maxPoints.value(EditCol);
    if (!score || shown == runtime::Trim(m_entryText) || shown != runtime::Trim(m_storedText) || maximum.isNull() ||
        maximum.toDouble() <= 0 || *score <= 2 * maximum.toDouble())
        return;
    //: %1 is the score typed, %2 the maximum, %3 the assignment, %4 the student
    const QString question = tr("%1 is more than twice the maximum of %2 points for %3 (%4). Keep it?")
                                 .arg(shown, runtime::FormatSingle(maximum.toDouble()), GradeGrid->TextMatrix(0, EditCol),
                                      GradeGrid->TextMatrix(EditRow, 0));
    if (m_ctx.ui.MsgBox(question, Ui::Buttons::KeepUndo) == Ui::Answer::Yes) return;
    GradeText->setText(m_entryText);  // stored again, as Escape stores it
}

void GradeForm::markScore(int row, int col) {
    const auto score = runtime::ParseNumber(GradeGrid->TextMatrix(row, col));
    GradeGrid->setCellNote(row, col, score && col > GradeGrid->FixedCols() ? scoreNote(*score, col) : QString());
    if (row == EditRow && col == EditCol) showEditorNote();
}

void GradeForm::markColumn(int col) {
    for (int row = GradeGrid->FixedRows(); row < GradeGrid->Rows(); ++row) markScore(row, col);
}

void GradeForm::showEditorNote() {
    // The editor lies over its cell: it carries the cell's mark.
    const QString note = GradeGrid->CellNote(EditRow, EditCol);
    QPalette palette = m_editorPalette;
    if (!note.isEmpty()) palette.setColor(QPalette::Base, GridControl::NoteTint());
    if (GradeText->palette() != palette) GradeText->setPalette(palette);  // repaints the editor
    // And what the cell's marks say; an excused score's points are set in italics: they do not count.
    const GridControl::CellMarking mark = GradeGrid->CellMark(EditRow, EditCol);
    QStringList tip;
    for (const QString& said : {note, mark.description})
        if (!said.isEmpty()) tip << said;
    GradeText->setToolTip(tip.join('\n'));
    const bool excused = !mark.shown.isEmpty();
    if (GradeText->font().italic() != excused) {
        QFont font = GradeText->font();
        font.setItalic(excused);
        GradeText->setFont(font);
    }
}

void GradeForm::HousekeepingTimer_Timer() {
    if (EditRow < GradeGrid->Rows() && EditCol < GradeGrid->Cols()) {
        if (GradeGrid->RowIsVisible(EditRow) && GradeGrid->ColIsVisible(EditCol)) {
            if (GradeText->isVisible()) ShowGradeText();
        } else {
            GradeText->hide();
        }
    }
    UpdateMenus();
}

bool GradeForm::moveEditor(int row, int col) {
    if (row < GradeGrid->FixedRows() || row >= GradeGrid->Rows() || col < GradeGrid->FixedCols() || col >= GradeGrid->Cols())
        return false;
    GradeGrid->setCurrentCell(row, col);
    GradeTextTimer->stop();
    GradeTextTimer_Timer();  // the editor keeps the keyboard: the new cell is ready for typing at once
    return true;
}

GradeForm::Place GradeForm::place() const {
    Place here;
    here.classId = m_ctx.state.CurrentClassID;
    here.student = StudentIDs.value(GradeGrid->Row());
    here.col = GradeGrid->Col();
    here.assignment = here.col > GradeGrid->FixedCols() ? AssignmentIDs.value(here.col) : 0;
    here.inCell = GradeGrid->isVisible() && GradeText->isVisible();
    return here;
}

void GradeForm::returnToGrid(const Place& left) {
    if (!GradeGrid->isVisible()) return;  // the panel shown without a class has the keyboard
    if (left.inCell && left.classId == m_ctx.state.CurrentClassID && left.student > 0) {
        const int row = int(StudentIDs.indexOf(left.student));
        const int col = left.assignment ? int(AssignmentIDs.indexOf(left.assignment)) : left.col;
        if (row >= GradeGrid->FixedRows() && col >= GradeGrid->FixedCols() && col < GradeGrid->Cols()) {
            // The fill left another cell current, or this one with the editor hidden. A screen
            // reader hears the cell the keyboard is back on.
            m_keyboardToEditor = true;
            if (GradeGrid->Row() == row && GradeGrid->Col() == col) GradeGrid_RowColChange();
            const bool moved = moveEditor(row, col);
            m_keyboardToEditor = false;
            if (moved) return;
        }
    }
    GradeGrid->table()->setFocus();
}

bool GradeForm::editorMouse(QMouseEvent* mouse) {
    // As in a spreadsheet: a click on the cell leaves its whole value selected, so that typing
    // replaces it; a double click edits inside the value, the caret where it was clicked.
    if (m_editingInside) return false;
    if (mouse->type() == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton) {
        m_editingInside = true;
        GradeText->deselect();
        GradeText->setCursorPosition(GradeText->cursorPositionAt(mouse->position().toPoint()));
        return true;
    }
    if (mouse->button() != Qt::LeftButton && !(mouse->buttons() & Qt::LeftButton)) return false;
    if (mouse->type() == QEvent::MouseButtonPress) {
        GradeText->setFocus(Qt::MouseFocusReason);
        GradeText->selectAll();
    }
    return true;
}

bool GradeForm::editorKey(QKeyEvent* key) {
    if (key->matches(QKeySequence::Paste)) return pasteBlock();
    if (key->matches(QKeySequence::Copy)) return copyBlock();
    const bool control = key->modifiers() & Qt::ControlModifier;
    if (key->modifiers() & Qt::ShiftModifier) {
        switch (key->key()) {
            case Qt::Key_Down:
                extendSelection(1);
                return true;
            case Qt::Key_Up:
                extendSelection(-1);
                return true;
            case Qt::Key_F10:
                showCellMenu(GradeText->mapToGlobal(GradeText->rect().bottomLeft()), true);
                return true;
            default:
                break;
        }
    }
    switch (key->key()) {
        case Qt::Key_Menu:
            showCellMenu(GradeText->mapToGlobal(GradeText->rect().bottomLeft()), true);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Down:
            moveEditor(EditRow + 1, EditCol);
            return true;
        case Qt::Key_Up:
            moveEditor(EditRow - 1, EditCol);
            return true;
        case Qt::Key_Tab:
            moveEditor(EditRow, EditCol + 1);
            return true;
        case Qt::Key_Backtab:
            moveEditor(EditRow, EditCol - 1);
            return true;
        // Editing inside the value (F2 or a double click), the arrows and Home and End move the
        // caret; otherwise they move to another cell.
        case Qt::Key_F2:
            m_editingInside = true;
            GradeText->deselect();
            GradeText->end(false);
            return true;
        case Qt::Key_Left:
            return !m_editingInside && moveEditor(EditRow, EditCol - 1);
        case Qt::Key_Right:
            return !m_editingInside && moveEditor(EditRow, EditCol + 1);
        case Qt::Key_Home:
            if (control) return moveEditor(GradeGrid->FixedRows(), GradeGrid->FixedCols());
            return !m_editingInside && moveEditor(EditRow, GradeGrid->FixedCols());
        case Qt::Key_End:
            if (control) return moveEditor(GradeGrid->Rows() - 1, GradeGrid->Cols() - 1);
            return !m_editingInside && moveEditor(EditRow, GradeGrid->Cols() - 1);
        case Qt::Key_F6: {
            // To the boxes above the grid (Tab and the arrows move between cells): the first shown,
            // or with Shift the last; F6 in a box comes back.
            const QList<QLineEdit*> boxes = panelBoxes();
            auto shown = [](QLineEdit* b) { return b->isVisible() && b->isEnabled(); };
            const auto first = std::find_if(boxes.begin(), boxes.end(), shown);
            const auto last = std::find_if(boxes.rbegin(), boxes.rend(), shown);
            if (first != boxes.end()) ((key->modifiers() & Qt::ShiftModifier) ? *last : *first)->setFocus(Qt::TabFocusReason);
            return true;
        }
        case Qt::Key_Escape:
            // Never mind: the cell gets back, and stores again, what it held when it was entered.
            m_editingInside = false;
            GradeText->setText(m_entryText);
            GradeText->selectAll();
            return true;
        default:
            return false;
    }
}

void GradeForm::CalculateAverage() {
    if (CalcRow < 1 || CalcRow >= GradeGrid->Rows() || StudentIDs.value(CalcRow) <= 0) return;
    calculateRow(CalcRow, averages::IsWeighted(m_ctx.state.CurrentDB, m_ctx.state.CurrentClassID));
}

void GradeForm::calculateRow(int row, bool weighted) {
    const std::int32_t student = StudentIDs.value(row);
    if (student <= 0) return;  // the empty row of a class without students
    const double average = averages::Recompute(m_ctx.state.CurrentDB, student, m_ctx.state.CurrentClassID, weighted);
    findStaleGrade(row);
    showAverage(row, runtime::ToSingle(average));
}

void GradeForm::queueAverage(int row) {
    const std::int32_t student = StudentIDs.value(row);
    if (!m_pendingAverages.contains(student)) m_pendingAverages.append(student);
}

void GradeForm::showPendingAverages() {
    const QList<std::int32_t> pending = std::exchange(m_pendingAverages, {});
    if (!onSheetFile()) return;
    auto& st = m_ctx.state;
    // The commit that stored the scores stored their averages: the sheet shows them.
    for (std::int32_t student : pending) {
        const int row = int(StudentIDs.indexOf(student));
        const std::optional<double> average = st.Averages.Stored(student, st.CurrentClassID);
        if (row >= GradeGrid->FixedRows()) findStaleGrade(row);
        if (row >= GradeGrid->FixedRows() && average) showAverage(row, average);
        if (row >= GradeGrid->FixedRows()) showDrops(row);
    }
}

void GradeForm::CalculateTimer_Timer() {
    FocusControl = QApplication::focusWidget();
    const int row = GradeGrid->Row();
    const int col = GradeGrid->Col();
    Calculating = true;
    showPendingAverages();
    CalculateTimer->setInterval(10);
    CalculateTimer->stop();
    GradeGrid->setCurrentCell(row, col);
    if (FocusControl) FocusControl->setFocus();
    Calculating = false;
}

void GradeForm::RecalculateAll() {
    auto& db = m_ctx.state.CurrentDB;
    // One transaction for the whole class: every row's average lands together, and quickly. The
    // averages are stored with each change already; this puts right those another program left.
    steps::Report(m_ctx.ui, tr("The averages could not be stored: "), [&] {
        engine::Transaction step(db);
        const bool weighted = averages::IsWeighted(db, m_ctx.state.CurrentClassID);
        for (int row = 1; row < GradeGrid->Rows(); ++row) {
            CalcRow = row;
            calculateRow(row, weighted);
        }
        step.Commit();
    });
}
