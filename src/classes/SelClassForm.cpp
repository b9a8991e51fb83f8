/*
 * Lets the teacher choose the current class. Each showing refills the list from the classes
 * recordset and preselects the current class. PickedClassID follows clicks and arrow keys, and OK
 * alone writes it to CurrentClassID; Cancel leaves the current class as it was.
 */
#include "SelClassForm.h"

#include "Picker.h"
#include "platform/ui/ListBox.h"
#include "shell/Context.h"

#include <QPushButton>

SelClassForm::SelClassForm(Context& ctx) : Form(ctx, nullptr, Qt::Dialog | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Select a Class"));
    const Picker picker = Picker::Build(this, "ClassList", QAbstractItemView::SingleSelection, nullptr, tr("Classes"), {380, 240});
    ClassList = picker.list;
    OKCommand = picker.ok;
    CancelCommand = picker.cancel;
    connect(ClassList, &QListWidget::itemClicked, this, &SelClassForm::ClassList_Click);
    // currentRowChanged makes arrow keys pick too, not just mouse clicks.
    connect(ClassList, &QListWidget::currentRowChanged, this, &SelClassForm::ClassList_Click);
    connect(ClassList, &QListWidget::itemDoubleClicked, this, &SelClassForm::ClassList_DblClick);
    connect(OKCommand, &QPushButton::clicked, this, &SelClassForm::OKCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &SelClassForm::CancelCommand_Click);
}

void SelClassForm::Form_Activate() { FillClassList(); }

void SelClassForm::FillClassList() {
    auto& rs = m_ctx.state.ClassesRS;
    ClassList->Clear();
    int n = 0;
    try {
        n = rs.RecordCount();
        if (n > 0) rs.MoveFirst();
        // Stops at the count or at the end of the rows, whichever comes first, so a count larger
        // than the rows actually read never steps past the end.
        for (int i = 0; i < n && !rs.AtEOF(); ++i) {
            // Each item shows name and term and carries the ClassID as its data.
            ClassList->AddItem(rs.field("ClassName").toString() + " " + rs.field("Term").toString(),
                               rs.field("ClassID").toInt());
            rs.MoveNext();
        }
    } catch (const engine::DbError&) {
        // The list stays as far as it got.
    }
    // The class on the grade sheet is the one picked until the teacher clicks another, so OK
    // alone keeps it.
    PickedClassID = m_ctx.state.CurrentClassID;
    const int current = ClassList->IndexOfData(PickedClassID);
    // With signals blocked, setting the row does not call ClassList_Click; PickedClassID was
    // already set just above.
    ClassList->blockSignals(true);
    ClassList->setCurrentRow(current);
    ClassList->blockSignals(false);
}

void SelClassForm::ClassList_Click() {
    if (ClassList->ListIndex() >= 0) PickedClassID = ClassList->ItemData(ClassList->ListIndex());
}

// Picks the row under the pointer, then closes as OK would.
void SelClassForm::ClassList_DblClick() {
    ClassList_Click();
    OKCommand_Click();
}

void SelClassForm::OKCommand_Click() {
    m_ctx.state.CurrentClassID = PickedClassID;
    hide();
}

void SelClassForm::CancelCommand_Click() { hide(); }
