#include "GradeForm.h"
#include "GradeFormShared.h"

#include "classes/CategoriesForm.h"
#include "classes/GradingScaleForm.h"
#include "classes/NewAssignment.h"
#include "classes/NewClassForm.h"
#include "classes/SelClassForm.h"
#include "classes/SelectOneStudentForm.h"
#include "classes/SelectStudentForm.h"
#include "data/DataFile.h"
#include "data/History.h"
#include "data/ListNames.h"
#include "data/NewTerm.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/GridControl.h"
#include "platform/ui/Steps.h"
#include "platform/ui/Ui.h"
#include "reports/CustomRepForm.h"
#include "reports/ReportTypeForm.h"
#include "shell/ChangePassword.h"
#include "shell/Context.h"
#include "shell/MDITallyroll.h"
#include "student/StudentInfo.h"

#include <QAction>
#include <QPushButton>
#include <QCoreApplication>
#include <QScopeGuard>
#include <QGroupBox>
#include <QTimer>
#include <cmath>

using namespace gradesheet;

using engine::DbError;


// The menus: what each command does, and which commands the file has something for.

void GradeForm::UpdateMenus() {
    auto& st = m_ctx.state;
    // Run every tenth of a second: it never waits for another program that holds the file, and
    // a count it cannot read leaves its items as they are.
    steps::Ignore([&] { st.CurrentDB.setWaitForOthers(false); });
    auto enable = [](engine::Recordset& rs, const QList<QAction*>& items) {
        bool any = false;
        try {
            any = rs.RecordCount() >= 1;
        } catch (const engine::DbError& e) {
            if (e.number() == engine::ErrLocked) return;
        }
        for (QAction* item : items) item->setEnabled(any);
    };
    enable(st.StudentsRS, {DeleteStudentMenu, StudentInfoMenu, StudentReportsMenu});
    enable(st.ClassesRS, {SelectClassMenu, DeleteClassMenu, NewTermMenu, ClassReportsMenu, CategoriesMenu, GradingScaleMenu});
    SelectClassCommand->setEnabled(SelectClassMenu->isEnabled());
    enable(st.AssignmentsRS, {AsnReportsMenu});
    steps::Ignore([&] { st.CurrentDB.setWaitForOthers(true); });
    showEncryptionItem();
    refreshEditMenu();
}

void GradeForm::showEncryptionItem() {
    const auto& db = m_ctx.state.CurrentDB;
    const bool encrypted = db.isOpen() && !db.CipherKey().isNull();
    EncryptMenu->setVisible(!encrypted);
    DecryptMenu->setVisible(encrypted);
}

void GradeForm::ChangePWMenu_Click() {
    auto& st = m_ctx.state;
    auto& dialog = m_ctx.forms.get<ChangePassword>();
    dialog.setNewFileMode(false);
    const bool encrypted = st.CurrentDB.isOpen() && !st.CurrentDB.CipherKey().isNull();
    dialog.setEncrypt(encrypted);
    m_ctx.forms.showModal(dialog);
    // Ticking or clearing "Encrypt the file" writes the file anew, which closes this sheet: once
    // this sheet's menu is done with.
    if (dialog.accepted() && dialog.encryptChosen() != encrypted) {
        auto* mdi = &m_ctx.forms.get<MDITallyroll>();
        const bool wanted = !encrypted;
        QMetaObject::invokeMethod(mdi, [mdi, wanted] { mdi->SetEncrypted(wanted); }, Qt::QueuedConnection);
    }
}

void GradeForm::EncryptMenu_Click() {
    auto* mdi = &m_ctx.forms.get<MDITallyroll>();
    QMetaObject::invokeMethod(mdi, [mdi] { mdi->EncryptMenu_Click(); }, Qt::QueuedConnection);
}

void GradeForm::DecryptMenu_Click() {
    auto* mdi = &m_ctx.forms.get<MDITallyroll>();
    QMetaObject::invokeMethod(mdi, [mdi] { mdi->DecryptMenu_Click(); }, Qt::QueuedConnection);
}

void GradeForm::CloseTRMenu_Click() {
    m_ctx.forms.get<MDITallyroll>().OfferToKeepMovedFile();
    HousekeepingTimer->stop();
    leaveBoxes();
    // No window stays open on a closed file.
    m_ctx.forms.unload<StudentInfo>();
    datafile::CloseDataFile(m_ctx.state);
    m_ctx.forms.unload<GradeForm>();
}

void GradeForm::HideClassInfoMenu_Click() {
    const bool shown = HideClassInfoMenu->text() == tr(kHideClass);
    HideClassInfoMenu->setText(tr(shown ? kShowClass : kHideClass));
    ClassInfoFrame->setVisible(!shown);
    PositionGradeGrid();
}

void GradeForm::HideAsnInfoMenu_Click() {
    const bool shown = HideAsnInfoMenu->text() == tr(kHideAsn);
    HideAsnInfoMenu->setText(tr(shown ? kShowAsn : kHideAsn));
    AsnInfoFrame->setVisible(!shown);
    PositionGradeGrid();
    showColumnStatistics();
}

void GradeForm::ColWidthMenu_Click() {
    auto& st = m_ctx.state;
    const auto answer = m_ctx.ui.InputBox(tr("Enter new column width"), tr("Column Width"), QString::number(st.ColumnWidth));
    if (!answer) return;
    const auto value = runtime::ParseNumber(*answer);
    if (!value) return;
    const double rounded = std::nearbyint(*value);
    if (rounded <= 0 || rounded > 32767) return;  // no usable width
    st.ColumnWidth = std::int16_t(rounded);
    for (int c = GradeGrid->FixedCols(); c < GradeGrid->Cols(); ++c) {
        GradeGrid->setColAlignment(c, GridControl::AlignCenter);
        GradeGrid->setColWidth(c, st.ColumnWidth);
    }
}

void GradeForm::AddClassMenu_Click() {
    const Place here = place();
    {
        const history::StepGuard step(m_ctx.state.History, tr("Add Class"));
        m_ctx.forms.showModal(m_ctx.forms.get<NewClassForm>());
    }
    UpdateForm();
    returnToGrid(here);
}

void GradeForm::NewTermMenu_Click() {
    if (!classChosen()) return;
    auto& st = m_ctx.state;
    const QString name = runtime::Trim(ClassNameBox->text()), term = runtime::Trim(TermBox->text());
    //: Term = school term: the part of the year a class runs
    const auto typed = m_ctx.ui.InputBox(
        tr("The term of the new class %1. It starts with the students of this class and without assignments:").arg(name),
        tr("New Term from This Class"), newterm::Suggested(term));
    if (!typed) return;
    const QString next = runtime::Trim(*typed);
    if (next.isEmpty()) {
        m_ctx.ui.MsgBox(tr("Please enter the term of the new class."));
        return;
    }
    bool twin = false;
    steps::Ignore([&] { twin = listnames::HasClass(st.CurrentDB, name, next); });
    if (twin && m_ctx.ui.MsgBox(listnames::SecondClassQuestion(name, next), Ui::Buttons::YesNo) != Ui::Answer::Yes) return;
    std::int32_t made = 0;
    {
        //: A step to undo: the class for a new term (%1) made from the class %2
        const history::StepGuard step(st.History, tr("New Term %1 of %2").arg(next, name));
        if (!steps::Report(m_ctx.ui, tr("The class was not added: "),
                           [&] { made = newterm::Make(st.CurrentDB, st.CurrentClassID, next); }))
            return;
    }
    st.CurrentClassID = made;
    refreshEditMenu();
    UpdateForm();
    returnToGrid({});
}

void GradeForm::SelectClassMenu_Click() {
    const Place here = place();
    m_ctx.forms.showModal(m_ctx.forms.get<SelClassForm>());
    UpdateForm();
    returnToGrid(here);
}

void GradeForm::ChangeClsRstrMenu_Click() {
    const Place here = place();
    {
        // Every change of one visit to the roster is one step.
        const history::StepGuard step(m_ctx.state.History, tr("Change Class Roster"));
        m_ctx.forms.showModal(m_ctx.forms.get<SelectStudentForm>());
    }
    // The flag stays set: the next activation refreshes once more.
    if (m_ctx.state.NeedRefresh) UpdateForm();
    returnToGrid(here);
}

void GradeForm::CategoriesMenu_Click() {
    const Place here = place();
    auto& window = m_ctx.forms.get<CategoriesForm>();
    window.showClass();
    m_ctx.forms.showModal(window);
    if (m_ctx.state.NeedRefresh) UpdateForm();
    returnToGrid(here);
}

void GradeForm::GradingScaleMenu_Click() {
    const Place here = place();
    auto& window = m_ctx.forms.get<GradingScaleForm>();
    window.showClass();
    m_ctx.forms.showModal(window);
    if (m_ctx.state.NeedRefresh) UpdateForm();
    returnToGrid(here);
}

void GradeForm::AddAssignmentMenu_Click() {
    Place here = place();
    auto& dialog = m_ctx.forms.get<NewAssignment>();
    {
        const history::StepGuard step(m_ctx.state.History, tr("Add Assignment"));
        m_ctx.forms.showModal(dialog);
    }
    UpdateForm();
    // The next score typed goes to the new assignment: its first student's cell.
    if (const std::int32_t added = dialog.addedAssignment(); added && StudentIDs.value(GradeGrid->FixedRows()) > 0) {
        here = {m_ctx.state.CurrentClassID, StudentIDs.value(GradeGrid->FixedRows()), added, -1, true};
    }
    returnToGrid(here);
}

void GradeForm::DeleteClassMenu_Click() {
    auto& st = m_ctx.state;
    auto& rs = st.ClassesRS;
    bool found = false;
    steps::Ignore([&] {
        rs.setIndex("ClassID");
        rs.Seek("=", st.CurrentClassID);
        found = !rs.NoMatch();
    });
    if (!found) return;
    QString name;
    steps::Ignore([&] { name = rs.field("ClassName").toString(); });
    if (m_ctx.ui.MsgBox(tr("Are you sure you want to delete the class %1").arg(name), Ui::Buttons::YesNo) != Ui::Answer::Yes) return;
    //: Why a backup copy was made, noted beside it and listed as "before deleting class Chemistry"
    st.Backups.Copy(st.CurrentDB, st.FileName, backups::Reason::BeforeChange, tr("deleting class %1").arg(name));
    {
        const history::StepGuard step(st.History, tr("Delete Class %1").arg(name));
        steps::Ignore([&] { rs.Delete(); });
    }
    steps::Ignore([&] {
        rs.MoveLast();
        st.CurrentClassID = rs.field("ClassID").toInt();
    });
    UpdateForm();
}

void GradeForm::DeleteStudentMenu_Click() {
    auto& st = m_ctx.state;
    auto& rs = st.StudentsRS;
    try {
        const std::int32_t id = StudentIDs.value(GradeGrid->Row());
        rs.setIndex("StudentID");
        rs.Seek("=", id);
        if (id < 1 || rs.NoMatch()) {
            // No student on the row: the teacher picks one.
            m_ctx.forms.showModal(m_ctx.forms.get<SelectOneStudentForm>());
            if (st.SelectedStudentID <= 0) return;
            rs.Seek("=", st.SelectedStudentID);
            if (rs.NoMatch()) return;
        }
        //: %1 is the student's first name, %2 the last name
        const QString question = tr("Are you sure you want to delete the student %1 %2")
                                     .arg(rs.field("FirstName").toString(), rs.field("LastName").toString());
        if (m_ctx.ui.MsgBox(question, Ui::Buttons::YesNo) != Ui::Answer::Yes) return;
        // The student goes from the file completely, history and all: that cannot be undone, and
        // the steps before it, which may bring back what went with the student, can no longer be.
        const std::int32_t gone = rs.field("StudentID").toInt();
        st.History.Forget();
        auto& db = st.CurrentDB;
        db.Execute("PRAGMA secure_delete = ON");
        const auto wipeDone = qScopeGuard([&] { steps::Ignore([&] { db.Execute("PRAGMA secure_delete = OFF"); }); });
        engine::InTransaction(db, [&] {
            rs.Delete();
            history::EraseStudent(db, gone);
        });
        st.History.Forget();
        refreshEditMenu();
        FillGradeGrid();
    } catch (const DbError&) {
        // A student the file no longer holds, or a file that refuses the change: nothing is said.
    }
}

// The file's own commands are the main window's; the grade sheet's File menu offers them too.
void GradeForm::BackupsMenu_Click() { m_ctx.forms.get<MDITallyroll>().BackupsMenu_Click(); }
void GradeForm::RestoreBackupMenu_Click() {
    // A restore may close this sheet with its file: it runs once this sheet's menu is done with.
    auto* mdi = &m_ctx.forms.get<MDITallyroll>();
    QMetaObject::invokeMethod(mdi, [mdi] { mdi->RestoreBackupMenu_Click(); }, Qt::QueuedConnection);
}
void GradeForm::ClearHistoryMenu_Click() {
    m_ctx.forms.get<MDITallyroll>().ClearHistoryMenu_Click();
    refreshEditMenu();
}

void GradeForm::StudentInfoMenu_Click() {
    auto& st = m_ctx.state;
    st.SelectedStudentID = StudentIDs.value(GradeGrid->Row());
    if (st.SelectedStudentID == 0) {
        m_ctx.forms.showModal(m_ctx.forms.get<SelectOneStudentForm>());
        if (st.SelectedStudentID == -1) return;
    }
    m_ctx.forms.get<MDITallyroll>().ShowChild(m_ctx.forms.get<StudentInfo>());
}

void GradeForm::showReportCatalog(const QString& category) {
    const Place here = place();
    const QPointer<GradeForm> self(this);
    Context& ctx = m_ctx;
    auto& catalog = ctx.forms.get<ReportTypeForm>();
    catalog.Tag = category;
    ctx.forms.showModal(catalog);
    ctx.forms.unload<ReportTypeForm>();
    // The report window closed the file and opened it again: the sheet shows it anew, and the
    // keyboard goes back to the cell left, never into a box of the panels. A file that could not
    // be opened again took the sheet away.
    if (!self || !ctx.forms.isLoaded<GradeForm>()) return;
    if (m_ctx.state.NeedRefresh) {
        UpdateForm();
        m_ctx.state.NeedRefresh = false;
    }
    returnToGrid(here);
}

void GradeForm::StudentReportsMenu_Click() { showReportCatalog("Student"); }
void GradeForm::AsnReportsMenu_Click() { showReportCatalog("Assignment"); }
void GradeForm::ClassReportsMenu_Click() { showReportCatalog("Class"); }

void GradeForm::AddCusRepMenu_Click() { m_ctx.forms.showModal(m_ctx.forms.get<CustomRepForm>()); }

void GradeForm::DeleteAssignmentMenu_Click() {
    auto& st = m_ctx.state;
    Place here = place();
    here.assignment = 0;  // the column the teacher was in is the next assignment's
    auto& rs = st.AssignmentsRS;
    bool found = false;
    steps::Ignore([&] {
        rs.setIndex("AssignmentID");
        rs.Seek("=", AssignmentIDs.value(GradeGrid->Col()));
        found = !rs.NoMatch();
    });
    if (!found) return;
    QString description;
    steps::Ignore([&] { description = rs.field("Description").toString(); });
    if (m_ctx.ui.MsgBox(tr("Are you sure you want to delete the assignment %1").arg(description), Ui::Buttons::YesNo) !=
        Ui::Answer::Yes)
        return;
    //: Why a backup copy was made, noted beside it and listed as "before deleting assignment Quiz 1"
    st.Backups.Copy(st.CurrentDB, st.FileName, backups::Reason::BeforeChange, tr("deleting assignment %1").arg(description));
    {
        const history::StepGuard step(st.History, tr("Delete Assignment %1").arg(description));
        if (!steps::Report(m_ctx.ui, tr("The assignment could not be deleted: "), [&] { rs.Delete(); })) return;
    }
    FillGradeGrid();
    QCoreApplication::processEvents();
    Calculating = true;
    RecalculateAll();
    Calculating = false;
    returnToGrid(here);
}
