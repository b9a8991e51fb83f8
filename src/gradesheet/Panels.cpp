/*
 * Keeps the class panel and the assignment panel above the grade grid in step with the Classes and
 * Assignments records. Filling a panel copies record fields into its boxes, and each keystroke
 * after that is written straight to the record through storeChange, joining the undo step of
 * earlier keystrokes in the same box. Checks that need a finished value wait until the box is
 * left: an empty class name, a bad number or date, new column headings or new averages. The event
 * filter decides when a box is left, and a menu or another program taking the keyboard does not
 * count. Updating, FillingAssignment and the per-box Changed flags keep filling from being taken
 * as typing, while Filling and Calculating keep the grid's cell handler quiet during recomputes.
 */
#include "GradeForm.h"
#include "GradeFormShared.h"

#include "classes/NewAssignment.h"
#include "data/Categories.h"
#include "data/History.h"
#include "data/Schema.h"

#include "platform/runtime/Runtime.h"
#include "platform/ui/GridControl.h"
#include "platform/ui/LineEditAccessible.h"
#include "platform/ui/Steps.h"
#include "platform/ui/Ui.h"
#include "shell/Context.h"
#include "shell/MDITallyroll.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QSignalBlocker>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <utility>

using namespace gradesheet;

using engine::DbError;


// The class and assignment panels: written through as typed, checked when a box is left.

void GradeForm::FillClassInfo() {
    // Each field is shown through schema::Shown inside its own steps::Ignore, so one field that
    // cannot be read still leaves the others filled.
    auto& rs = m_ctx.state.ClassesRS;
    steps::Ignore([&] { ClassNameBox->setText(schema::Shown(rs.field("ClassName").toString(), "Classes", "ClassName")); });
    steps::Ignore([&] { TermBox->setText(schema::Shown(rs.field("Term").toString(), "Classes", "Term")); });
    steps::Ignore([&] { NotesBox->setText(schema::Shown(rs.field("Notes").toString(), "Classes", "Notes")); });
    steps::Ignore([&] {
        // A class with no UseWeight value is given 0 in the file, so the check box below and the
        // stored record agree that the class is unweighted.
        if (rs.field("UseWeight").isNull()) {
            rs.Edit();
            rs.setField("UseWeight", 0);
            rs.Update();
        }
    });
    steps::Ignore([&] { UseWeightsBox->setChecked(rs.field("UseWeight").toInt() == 1); });
    // This call must follow setting the check box, because showWeight enables, fills or clears the
    // weight box according to it.
    showWeight();
}

void GradeForm::showWeight() {
    // A class that does not use weights takes no weight: the box says so rather than take one that
    // would be ignored in silence.
    const bool weighted = UseWeightsBox->isChecked();
    // Setting or clearing the weight box below fires WeightBox_Change, which stores nothing and
    // leaves WeightChanged unset while this flag is raised. The earlier value is put back, so a
    // call made during a fill leaves the flag as the fill had it.
    const bool filling = std::exchange(FillingAssignment, true);
    WeightBox->setEnabled(weighted);
    WeightBox->setPlaceholderText(weighted ? QString() : QCoreApplication::translate("NewAssignment", kWeightsNotUsed));
    WeightBox->setToolTip(weighted ? QString() : QCoreApplication::translate("NewAssignment", kWeightsNotUsedWhy));
    // A screen reader gets the same reason as the tooltip, which is empty when weights are used.
    WeightBox->setAccessibleDescription(WeightBox->toolTip());
    if (!weighted) WeightBox->clear();
    else if (moveToShownAssignment())
        steps::Ignore([&] { WeightBox->setText(scoreText(m_ctx.state.AssignmentsRS.field("Weight"))); });
    FillingAssignment = filling;
}

void GradeForm::markTypedBox() {
    // The box typed into holds what the file does not: it is marked until something is stored.
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // Only boxes inside this form are marked. The cell editor is marked through its cell's note
    // instead.
    if (!box || box == GradeText || !isAncestorOf(box)) return;
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, GridControl::NoteTint());
    box->setPalette(palette);
    box->setToolTip(storeFailureNote(m_storeFailure));
    // Each box is listed once. The next successful storeChange calls clearBoxMarks, which gives
    // each box back the default palette and an empty tooltip.
    if (!m_markedBoxes.contains(box)) m_markedBoxes << box;
}

void GradeForm::clearBoxMarks() {
    for (QLineEdit* box : std::as_const(m_markedBoxes)) {
        // Null entries in the list are passed over.
        if (!box) continue;
        box->setPalette(QPalette());
        box->setToolTip(QString());
    }
    m_markedBoxes.clear();
}

void GradeForm::storeClassField(const QString& field, const QVariant& value, const QString& step, const QString& notStored) {
    auto& rs = m_ctx.state.ClassesRS;
    // The keystrokes in one box are one step to undo; each click of the check box is one.
    if (field == "UseWeight") m_ctx.state.History.Begin(step);
    else m_ctx.state.History.Continue(QString("class %1 %2").arg(m_ctx.state.CurrentClassID).arg(field), step);
    // The history key looks like "class 12 Notes". The change seeks the current class by ClassID
    // before editing it. On failure the box just typed in is tinted and keeps its typed text.
    storeChange(notStored, [&] {
        rs.setIndex("ClassID");
        rs.Seek("=", m_ctx.state.CurrentClassID);
        rs.Edit();
        rs.setField(field, value);
        rs.Update();
    }, [this] { markTypedBox(); });
}

void GradeForm::ClassNameBox_Change() {
    if (m_ctx.state.Loading || Updating) return;  // filling the panel stores nothing
    // An empty or all-space name is never stored, but the window title still follows what is
    // typed. ClassNameBox_LostFocus later puts the stored name back into an empty box.
    const QString name = runtime::Trim(ClassNameBox->text());
    if (!name.isEmpty())
        storeClassField("ClassName", name, tr("Change the class name of %1").arg(ClassNameBox->text()),
                        tr("The class name could not be stored: "));
    if (auto* mdi = m_ctx.forms.find<MDITallyroll>()) mdi->ShowTitle(name);
}

void GradeForm::ClassNameBox_LostFocus() {
    // Only an empty box is refused, and only while the class panel is showing.
    if (!ClassInfoFrame->isVisible() || !ClassNameBox->text().isEmpty()) return;
    m_ctx.ui.MsgBox(tr("Class name must be at least 1 character."));
    auto& rs = m_ctx.state.ClassesRS;
    steps::Ignore([&] {
        rs.setIndex("ClassID");
        rs.Seek("=", m_ctx.state.CurrentClassID);
        // Updating is raised so that putting the stored name back does not get stored again by
        // ClassNameBox_Change. Its earlier value is restored afterwards.
        const bool updating = Updating;
        Updating = true;
        ClassNameBox->setText(schema::Shown(rs.field("ClassName").toString(), "Classes", "ClassName"));
        Updating = updating;
    });
}

void GradeForm::TermBox_Change() {
    if (m_ctx.state.Loading || Updating) return;
    //: Term = school term: the part of the year the class runs; %1 is the class
    const QString step = tr("Change the term of %1").arg(ClassNameBox->text());
    //: Term = school term: the part of the year the class runs
    storeClassField("Term", TermBox->text(), step, tr("The term could not be stored: "));
}

void GradeForm::NotesBox_Change() {
    if (m_ctx.state.Loading || Updating) return;
    storeClassField("Notes", NotesBox->text(), tr("Change the notes of %1").arg(ClassNameBox->text()),
                    tr("The notes could not be stored: "));
}

void GradeForm::UseWeightsBox_Click() {
    if (m_ctx.state.Loading || Updating) return;
    m_ctx.ui.SetBusy(true);
    const bool weighted = UseWeightsBox->isChecked();
    storeClassField("UseWeight", weighted ? 1 : 0, weighted ? tr("Use Weights") : tr("Stop Using Weights"),
                    tr("The choice of weights could not be stored: "));
    showWeight();
    // Filling and Calculating make GradeGrid_RowColChange return at once, so cell changes while
    // every row's average is recomputed leave the panel and the undo history alone.
    Filling = true;
    Calculating = true;
    RecalculateAll();
    Filling = false;
    Calculating = false;
    m_ctx.ui.SetBusy(false);
}


void GradeForm::FillAssignment() {
    auto& rs = m_ctx.state.AssignmentsRS;
    FillingAssignment = true;
    try {
        // The bookmark pins the shown assignment. Later stores and restores return to it through
        // moveToShownAssignment, wherever the recordset has moved since.
        AsnBookmark = rs.Bookmark();
    } catch (const DbError& e) {
        if (e.number() == engine::ErrNoCurrentRecord || e.number() == engine::ErrObjectInvalid) {
            // No assignment to show: the boxes are emptied, and edits in them change nothing.
            m_assignmentShown = false;
            for (QLineEdit* b : {DescriptionBox, MaxPointsBox, WeightBox, DateBox}) b->clear();
            return;
        }
        // A deleted record gets no message, and the panel is still filled as far as its fields can
        // be read.
        if (e.number() != engine::ErrRecordDeleted) m_ctx.ui.MsgBox("FillAssignment " + e.description());
    }
    m_assignmentShown = true;
    // Each field is filled in its own step, so one failure does not stop the rest. The
    // deleted-record error is passed in the same way as above.
    auto step = [&](auto&& action) {
        steps::Report(m_ctx.ui, "FillAssignment ", action, {engine::ErrRecordDeleted});
    };
    step([&] { DescriptionBox->setText(schema::Shown(rs.field("Description").toString(), "Assignments", "Description")); });
    step([&] { MaxPointsBox->setText(scoreText(rs.field("MaximumPoints"))); });
    step([&] {
        const QDate date = rs.field("Date").toDate();
        DateBox->setText(date.isValid() ? runtime::FormatShortDate(date) : QString());
    });
    step([&] {
        // An assignment with no weight is stored with weight 1, so a weighted class shows a number
        // in the weight box.
        if (rs.field("Weight").isNull()) {
            rs.Edit();
            rs.setField("Weight", 1);
            rs.Update();
        }
    });
    // The flag is lowered before showWeight, which raises and restores it on its own, and before
    // showCategory, which reads the shown assignment.
    FillingAssignment = false;
    showWeight();
    showCategory();
}

void GradeForm::showCategory() {
    auto& st = m_ctx.state;
    QList<categories::Stored> classCategories;
    std::int32_t assignment = 0;
    steps::Ignore([&] {
        classCategories = categories::OfClass(st.CurrentDB, st.CurrentClassID);
        if (m_assignmentShown && moveToShownAssignment()) assignment = st.AssignmentsRS.field("AssignmentID").toInt();
    });
    // The category controls show only when the class has categories and a shown assignment has a
    // positive ID. setVisible is called only when visibility actually changes.
    const bool shown = !classCategories.isEmpty() && assignment > 0;
    for (QWidget* w : std::initializer_list<QWidget*>{CategoryLabel, CategoryList, NeverDropBox})
        if (w->isVisibleTo(AsnInfoFrame) != shown) w->setVisible(shown);
    if (!shown) return;
    categories::Assigned now;
    steps::Ignore([&] { now = categories::AssignmentCategory(st.CurrentDB, assignment); });
    // Signals are blocked while the list is rebuilt and the box set, so refilling the controls
    // stores no category.
    const QSignalBlocker quietList(CategoryList), quietBox(NeverDropBox);
    CategoryList->clear();
    //: The assignment is in no category
    CategoryList->addItem(tr("None"), 0);
    for (const categories::Stored& c : std::as_const(classCategories)) CategoryList->addItem(c.name, c.rules.id);
    // If the assignment's category is not in the class's list, findData gives -1 and max selects
    // index 0, which is None. A categoryId of 0 finds None directly.
    CategoryList->setCurrentIndex(std::max(0, CategoryList->findData(now.categoryId)));
    NeverDropBox->setChecked(now.neverDrop);
}

void GradeForm::CategoryList_Activated() {
    auto& st = m_ctx.state;
    if (!moveToShownAssignment()) return;
    std::int32_t assignment = 0;
    steps::Ignore([&] { assignment = st.AssignmentsRS.field("AssignmentID").toInt(); });
    if (assignment <= 0) return;
    bool stored = false;
    {
        // The guard's undo step is scoped to this block, so it holds only the category change.
        const history::StepGuard step(st.History, tr("Change the Category of %1").arg(DescriptionBox->text()));
        stored = storeChange(tr("The category could not be stored: "), [&] {
            categories::Assign(st.CurrentDB, assignment, CategoryList->currentData().toInt(), NeverDropBox->isChecked());
        });
    }
    // On failure the list and the box are refilled from the file, which takes back the choice on
    // screen.
    if (!stored) {
        showCategory();
        return;
    }
    // The class's averages and drops follow the category.
    QWidget* focus = QApplication::focusWidget();
    // FillGradeGrid rebuilds the grid and can move the keyboard, so the focused widget is noted
    // beforehand and given the focus back afterwards.
    FillGradeGrid();
    if (focus) focus->setFocus();
}

bool GradeForm::moveToShownAssignment() {
    if (!m_assignmentShown) return false;
    // Returns false when no assignment is shown or when setting the bookmark fails.
    return steps::Ignore([&] { m_ctx.state.AssignmentsRS.setBookmark(AsnBookmark); });
}

bool GradeForm::storeAssignmentField(const QString& field, const QVariant& value) {
    if (FillingAssignment || !moveToShownAssignment()) return false;  // showing an assignment stores nothing
    auto& rs = m_ctx.state.AssignmentsRS;
    // The step each field's keystrokes make, named for the assignment.
    static const QHash<QString, const char*> steps{{"Description", QT_TR_NOOP("Change the description of %1")},
                                                   {"MaximumPoints", QT_TR_NOOP("Change the maximum points of %1")},
                                                   {"Weight", QT_TR_NOOP("Change the weight of %1")},
                                                   {"Date", QT_TR_NOOP("Change the date of %1")}};
    // The key is built from the bookmark and the field, so keystrokes in one box of one assignment
    // continue a single step. QT_TR_NOOP only marks the names; tr translates them here.
    m_ctx.state.History.Continue(QString("assignment %1 %2").arg(AsnBookmark, field),
                                 tr(steps.value(field)).arg(DescriptionBox->text()));
    // The record is edited at the position moveToShownAssignment left it. A failure tints the box
    // being typed in.
    return storeChange(tr("The assignment could not be stored: "), [&] {
        rs.Edit();
        rs.setField(field, value);
        rs.Update();
    }, [this] { markTypedBox(); });
}

void GradeForm::DescriptionBox_Change() {
    const QString text = DescriptionBox->text();
    // A blank description is not stored. DescriptionChanged tells DescriptionBox_LostFocus to
    // rewrite the column headings.
    if (!runtime::Trim(text).isEmpty()) storeAssignmentField("Description", runtime::Trim(text));
    if (!FillingAssignment) DescriptionChanged = true;
}

void GradeForm::MaxPointsBox_Change() {
    const auto value = runtime::ParseNumber(MaxPointsBox->text());
    // FitsSingle keeps values that single precision cannot hold out of the file. Text like that is
    // refused when the box is left.
    if (value && runtime::FitsSingle(*value) && storeAssignmentField("MaximumPoints", *value)) {
        // The marks of the column follow its new maximum.
        int col = -1;
        steps::Ignore([&] { col = int(AssignmentIDs.indexOf(m_ctx.state.AssignmentsRS.field("AssignmentID").toInt())); });
        // indexOf gives -1 for an assignment with no column, and both that and the grade column at
        // FixedCols fail this test. For example, lowering the maximum from 100 to 50 gives a score
        // of 80 in that column the note "Above the maximum of 50".
        if (col > GradeGrid->FixedCols()) {
            m_maxPoints[col] = runtime::ToSingle(*value);
            markColumn(col);
        }
    }
    // This is set only for typing, so filling the box does not trigger a recompute when it is
    // left.
    if (!FillingAssignment) MaxPointsChanged = true;
}

void GradeForm::WeightBox_Change() {
    const auto value = runtime::ParseNumber(WeightBox->text());
    if (value && runtime::FitsSingle(*value)) storeAssignmentField("Weight", *value);
    if (!FillingAssignment) WeightChanged = true;
}

void GradeForm::DateBox_Change() {
    // A date that cannot be parsed stores nothing. The check and the restore happen when the box
    // is left.
    if (const auto date = runtime::ParseDate(DateBox->text())) storeAssignmentField("Date", *date);
    if (!FillingAssignment) DateChanged = true;
}

void GradeForm::DescriptionBox_LostFocus() {
    if (!DescriptionChanged) return;
    auto& st = m_ctx.state;
    // Filling keeps GradeGrid_RowColChange quiet while header cells are rewritten.
    Filling = true;
    steps::Ignore([&] {
        st.ClassAssignmentsRS.Requery();
        if (st.ClassAssignmentsRS.RecordCount() == 0) return;
        st.ClassAssignmentsRS.MoveFirst();
        // Row 0 and AssignmentIDs are rewritten from column FixedCols+1 on, taking the columns to
        // be in the recordset's order. The loop stops at the last column or the last record,
        // whichever comes first.
        for (int c = GradeGrid->FixedCols() + 1; c < GradeGrid->Cols() && !st.ClassAssignmentsRS.AtEOF(); ++c) {
            GradeGrid->setTextMatrix(0, c, schema::Shown(st.ClassAssignmentsRS.field("Description").toString(), "Assignments", "Description"));
            AssignmentIDs[c] = st.ClassAssignmentsRS.field("AssignmentID").toInt();
            st.ClassAssignmentsRS.MoveNext();
        }
    });
    Filling = false;
    DescriptionChanged = false;
}

void GradeForm::numberBoxLostFocus(QLineEdit* box, bool& changed, const QString& field, const QString& message) {
    if (!changed) return;
    const auto value = runtime::ParseNumber(box->text());
    // Text that is not a number, or is too large for single precision, is refused and replaced by
    // the stored value. A good value was already stored while typing, so only the averages are
    // recomputed.
    if (!value || !runtime::FitsSingle(*value)) {
        m_ctx.ui.MsgBox(message);
        if (moveToShownAssignment()) steps::Ignore([&] { box->setText(scoreText(m_ctx.state.AssignmentsRS.field(field))); });
    } else {
        Filling = true;
        Calculating = true;
        RecalculateAll();
        Filling = false;
        Calculating = false;
    }
    // The flag is cleared either way, so the message comes once per edit.
    changed = false;
}

void GradeForm::MaxPointsBox_LostFocus() {
    numberBoxLostFocus(MaxPointsBox, MaxPointsChanged, "MaximumPoints",
                       tr("Please enter a valid number for the maximum number of points."));
}

void GradeForm::WeightBox_LostFocus() {
    numberBoxLostFocus(WeightBox, WeightChanged, "Weight", tr("Please enter a valid number for the weight."));
}

void GradeForm::DateBox_LostFocus() {
    if (!DateChanged) return;
    // Typing only stores dates that ParseDate accepts; here IsDate judges the final text. A bad
    // date gives way to the stored one, and the grid is refilled in either case.
    if (!runtime::IsDate(DateBox->text())) {
        m_ctx.ui.MsgBox(tr("Please enter a valid date."));
        if (moveToShownAssignment())
            steps::Ignore([&] { DateBox->setText(runtime::FormatShortDate(m_ctx.state.AssignmentsRS.field("Date").toDate())); });
    }
    DateChanged = false;
    FillGradeGrid();
}

bool GradeForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GradeText && event->type() == QEvent::KeyPress) {
        // A key the cell editor handles, such as a move, F2, Escape, copy or paste, is consumed
        // here and never reaches the line edit.
        if (editorKey(static_cast<QKeyEvent*>(event))) return true;
    }
    // With a screen reader listening, the keyboard coming to the grid (as the sheet opens, say)
    // comes to the current cell: see keyboardToCurrentCell.
    if (watched == GradeGrid->table() && event->type() == QEvent::FocusIn && QAccessible::isActive() &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
        QMetaObject::invokeMethod(this, &GradeForm::keyboardToCurrentCell, Qt::QueuedConnection);
    if (watched == GradeText && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
                                 event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseMove)) {
        if (editorMouse(static_cast<QMouseEvent*>(event))) return true;
    }
    // The marks' shortcuts are the grade sheet's, not the editor's (which would move in its text),
    // and so are undo and redo: the cell's text is stored as it is typed, so undo is of the steps.
    if (watched == GradeText && event->type() == QEvent::ShortcutOverride) {
        // Returning true keeps the editor from claiming these shortcuts, so the key goes on to the
        // menu action.
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        if (pressed == MarkExcusedMenu->shortcut() || pressed == MarkLateMenu->shortcut() ||
            UndoMenu->shortcuts().contains(pressed) || RedoMenu->shortcuts().contains(pressed))
            return true;
    }
    // F6 in a panel box goes back to the cell left (leaving the box, which stores it).
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F6 &&
        panelBoxes().contains(qobject_cast<QLineEdit*>(watched))) {
        // Focus goes to the editor if a cell is being edited, otherwise to the grid itself. The
        // box's FocusOut then runs its leave check.
        if (GradeText->isVisible()) {
            GradeText->setFocus(Qt::TabFocusReason);
            GradeText->selectAll();
        } else if (GradeGrid->isVisible()) {
            GradeGrid->table()->setFocus(Qt::TabFocusReason);
        }
        return true;
    }
    // In a panel box, undo takes back the box's own typing first, then the sheet's steps.
    if (auto* box = qobject_cast<QLineEdit*>(watched); box && box != GradeText && event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        // When the box has its own typing to undo or redo, it takes the key. Otherwise the
        // override is eaten and the menu's Undo or Redo acts on the sheet's steps.
        if ((UndoMenu->shortcuts().contains(pressed) && !box->isUndoAvailable()) ||
            (RedoMenu->shortcuts().contains(pressed) && !box->isRedoAvailable()))
            return true;
    }
    // A menu opening over the box, the menu bar taking the keyboard (Alt, or Escape out of a menu)
    // or another program taking it is no leaving the box: the box is left only when the keyboard
    // goes on to another control (or a menu command runs: see connectMenu).
    if (event->type() == QEvent::FocusOut && lostFocusOf(watched)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The box is remembered in m_boxAway, and focusMoved later decides whether it was really
        // left.
        if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason || reason == Qt::ActiveWindowFocusReason)
            m_boxAway = static_cast<QWidget*>(watched);
        else
            (this->*lostFocusOf(watched))();
    }
    // Events not returned above, FocusOut included, go on to Form's filter.
    return Form::eventFilter(watched, event);
}

// TermBox and NotesBox get null: they need no check on leaving, so they are never remembered as
// away.
GradeForm::Handler GradeForm::lostFocusOf(QObject* box) const {
    if (box == ClassNameBox) return &GradeForm::ClassNameBox_LostFocus;
    if (box == DescriptionBox) return &GradeForm::DescriptionBox_LostFocus;
    if (box == MaxPointsBox) return &GradeForm::MaxPointsBox_LostFocus;
    if (box == WeightBox) return &GradeForm::WeightBox_LostFocus;
    if (box == DateBox) return &GradeForm::DateBox_LostFocus;
    return nullptr;
}

void GradeForm::focusMoved(QWidget* now) {
    // Back from a menu or another program to the box: it was never left.
    if (!m_boxAway || !now || now == m_boxAway || qobject_cast<QMenuBar*>(now) || qobject_cast<QMenu*>(now)) {
        if (now == m_boxAway) m_boxAway = nullptr;
        return;
    }
    // From the menu bar on to another control: now the box is left.
    QWidget* box = std::exchange(m_boxAway, nullptr);
    (this->*lostFocusOf(box))();
}

void GradeForm::leaveBoxes() {
    // m_boxAway is dropped first so focusMoved cannot repeat a check. Each check then returns at
    // once unless its box was typed in or, for the class name, is empty.
    m_boxAway = nullptr;
    ClassNameBox_LostFocus();
    DescriptionBox_LostFocus();
    MaxPointsBox_LostFocus();
    WeightBox_LostFocus();
    DateBox_LostFocus();
}
