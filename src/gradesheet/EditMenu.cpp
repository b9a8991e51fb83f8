#include "GradeForm.h"

#include "data/Undo.h"
#include "history/HistoryForm.h"
#include "platform/ui/GridControl.h"
#include "platform/ui/Steps.h"
#include "platform/ui/Ui.h"
#include "shell/Context.h"
#include "student/StudentInfo.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

// The Edit menu: undo and redo of whole steps (a cell's edit, a dialog, a command), and the history
// the file keeps of every change.

void GradeForm::buildEditMenu() {
    EditMenu = new QMenu(tr("&Edit"), this);
    UndoMenu = EditMenu->addAction(tr("&Undo"));
    UndoMenu->setShortcuts(QKeySequence::Undo);
    RedoMenu = EditMenu->addAction(tr("&Redo"));
    // The platform's keys, and Ctrl+Y, which teachers know from office programs.
    QList<QKeySequence> redo = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redo.contains(QKeySequence(Qt::CTRL | Qt::Key_Y))) redo << QKeySequence(Qt::CTRL | Qt::Key_Y);
    RedoMenu->setShortcuts(redo);
    EditMenu->addSeparator();
    HistoryMenu = EditMenu->addAction(tr("&History..."));
    UndoMenu->setEnabled(false);
    RedoMenu->setEnabled(false);
}

void GradeForm::refreshEditMenu() {
    const auto& history = m_ctx.state.History;
    const bool undo = history.CanUndo(), redo = history.CanRedo();
    //: %1 names the step, as "Add Class" or "Score 85 for Doe, Jane — Quiz 1"
    const QString undoText = undo ? tr("&Undo %1").arg(history.UndoWhat()) : tr("&Undo");
    //: %1 names the step, as "Add Class" or "Score 85 for Doe, Jane — Quiz 1"
    const QString redoText = redo ? tr("&Redo %1").arg(history.RedoWhat()) : tr("&Redo");
    // Set only when changed: the menu is refreshed every tenth of a second.
    if (UndoMenu->text() != undoText) UndoMenu->setText(undoText);
    if (RedoMenu->text() != redoText) RedoMenu->setText(redoText);
    if (UndoMenu->isEnabled() != undo) UndoMenu->setEnabled(undo);
    if (RedoMenu->isEnabled() != redo) RedoMenu->setEnabled(redo);
    HistoryMenu->setEnabled(m_ctx.state.isFileOpen());
}

QString GradeForm::cellStep(const QString& text) const {
    const QString student = GradeGrid->TextMatrix(EditRow, 0);
    // Steps to undo, named for the student (and the assignment) with what was typed.
    if (EditCol == GradeGrid->FixedCols())
        //: Grade = the grade the teacher types for the student
        return text.isEmpty() ? tr("Clear Grade for %1").arg(student) : tr("Grade %1 for %2").arg(text, student);
    const QString assignment = GradeGrid->TextMatrix(0, EditCol);
    return text.isEmpty() ? tr("Clear Score for %1 — %2").arg(student, assignment)
                          //: %1 is the score typed, %2 the student, %3 the assignment
                          : tr("Score %1 for %2 — %3").arg(text, student, assignment);
}

void GradeForm::UndoMenu_Click() {
    const QString what = m_ctx.state.History.UndoWhat();
    const history::Outcome out = history::Undo(m_ctx.state);
    showHistoryStep(tr("Undo %1").arg(what), out.done, out.problem, out.restoredClass);
}

void GradeForm::RedoMenu_Click() {
    const QString what = m_ctx.state.History.RedoWhat();
    const history::Outcome out = history::Redo(m_ctx.state);
    showHistoryStep(tr("Redo %1").arg(what), out.done, out.problem, out.restoredClass);
}

void GradeForm::showHistoryStep(const QString& command, bool done, const QString& problem, std::int32_t restoredClass) {
    auto& st = m_ctx.state;
    //: %1 is the command, as "Undo Add Class"; %2 says why
    if (!done && !problem.isEmpty()) m_ctx.ui.MsgBox(tr("%1 could not be done: %2").arg(command, problem));
    const Place here = place();
    // A class the step brought back is shown; when the class shown is gone, the last one is.
    if (restoredClass > 0) st.CurrentClassID = restoredClass;
    steps::Ignore([&] {
        st.ClassesRS.setIndex("ClassID");
        st.ClassesRS.Seek("=", st.CurrentClassID);
        if (st.ClassesRS.NoMatch()) {
            st.CurrentClassID = 0;
            st.ClassesRS.MoveLast();
            st.CurrentClassID = st.ClassesRS.field("ClassID").toInt();
        }
    });
    UpdateForm();
    // A student window open on the file shows what it holds now.
    if (auto* student = m_ctx.forms.find<StudentInfo>(); student && student->isVisible()) {
        st.SelectedStudentID = student->ShownStudentID;
        student->FillStudentInfo();
    }
    returnToGrid(here);
    refreshEditMenu();
}

void GradeForm::HistoryMenu_Click() {
    if (!m_ctx.state.isFileOpen()) return;
    m_ctx.state.History.Close();  // what was typed last is listed too
    const Place here = place();
    auto& window = m_ctx.forms.get<HistoryForm>();
    window.showFor(here.inCell ? here.student : 0, here.inCell ? here.assignment : 0);
    m_ctx.forms.showModal(window);
    const bool restored = window.restored();
    m_ctx.forms.unload<HistoryForm>();
    if (restored) showHistoryStep(QString(), true, QString(), 0);
    else returnToGrid(here);
}

