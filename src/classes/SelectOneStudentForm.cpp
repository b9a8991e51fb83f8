/*
 * Picks one student from every student in the file, listed as "Last, First" in that order.
 * SelectedStudentID follows the picked row as soon as it is clicked or moved to. OK keeps what was
 * picked and hides the form. Cancel sets SelectedStudentID to -1 before hiding, and a double-click
 * acts as a pick followed by OK.
 */
#include "SelectOneStudentForm.h"

#include "Picker.h"
#include "data/ListNames.h"
#include "platform/ui/ListBox.h"
#include "shell/Context.h"

#include <QPushButton>

SelectOneStudentForm::SelectOneStudentForm(Context& ctx) : Form(ctx, nullptr, Qt::Dialog | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Select A Student"));
    const Picker picker =
        Picker::Build(this, "StudentList", QAbstractItemView::SingleSelection, nullptr, tr("Students"), {380, 320});
    StudentList = picker.list;
    OKCommand = picker.ok;
    CancelCommand = picker.cancel;
    connect(StudentList, &QListWidget::itemClicked, this, &SelectOneStudentForm::StudentList_Click);
    connect(StudentList, &QListWidget::currentRowChanged, this, &SelectOneStudentForm::StudentList_Click);
    connect(StudentList, &QListWidget::itemDoubleClicked, this, &SelectOneStudentForm::StudentList_DblClick);
    connect(OKCommand, &QPushButton::clicked, this, &SelectOneStudentForm::OKCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &SelectOneStudentForm::CancelCommand_Click);
}

void SelectOneStudentForm::FillAllStudentsList() {
    StudentList->Clear();
    try {
        // The query joins each name with ", " and sorts by the same text, so rows arrive in the
        // order they are shown.
        engine::Recordset rs = m_ctx.state.CurrentDB.OpenDynaset(
            "SELECT Students.LastName & ', ' & Students.FirstName AS Name, Students.StudentID, Students.ID FROM Students ORDER BY "
            "Students.LastName & ', ' & Students.FirstName");
        // MoveLast then MoveFirst, so that RecordCount, read next, covers every row, and the loop
        // starts from the first one.
        rs.MoveLast();
        rs.MoveFirst();
        const int n = rs.RecordCount();
        QStringList names, ids;
        QList<int> keys;
        for (int i = 0; i < n; ++i) {
            names << rs.field("Name").toString();
            ids << rs.field("ID").toString();
            keys << rs.field("StudentID").toInt();
            rs.MoveNext();
        }
        // TellApart gets the names with their school IDs, index for index; keys keeps that same
        // order, so each row's data is its own student.
        names = listnames::TellApart(names, ids);
        for (int i = 0; i < n; ++i) StudentList->AddItem(names[i], keys[i]);
    } catch (const engine::DbError&) {
        // No students, or no file: an empty list.
    }
}

// With no current row, the ID is left as it was.
void SelectOneStudentForm::StudentList_Click() {
    if (StudentList->ListIndex() >= 0) m_ctx.state.SelectedStudentID = StudentList->ItemData(StudentList->ListIndex());
}

void SelectOneStudentForm::StudentList_DblClick() {
    StudentList_Click();
    OKCommand_Click();
}

void SelectOneStudentForm::OKCommand_Click() { hide(); }

void SelectOneStudentForm::CancelCommand_Click() {
    // Clicks write SelectedStudentID at once, so Cancel must reset it even after a row was picked.
    m_ctx.state.SelectedStudentID = -1;
    hide();
}
