/*
 * Adds a class to the open grade book: the dialog takes a name, a term and whether the class uses
 * weights, then writes the class record and its grading scale in one transaction. On success it
 * makes the new class the current one, hides itself and opens the roster picker modally. The name
 * must hold more than blanks, and a name and term that match an existing class need a Yes before
 * anything is written. A database refusal leaves the dialog open with the reason shown and the
 * current class unchanged.
 */
#include "NewClassForm.h"

#include "SelectStudentForm.h"
#include "data/GradingScale.h"
#include "data/ListNames.h"
#include "data/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Steps.h"
#include "platform/ui/Ui.h"
#include "shell/Context.h"
#include "platform/ui/Labels.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

NewClassForm::NewClassForm(Context& ctx) : Form(ctx, nullptr, Qt::Dialog | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Add a Class"));
    InstructionsLabel = new QLabel(tr("Enter the name of the class. "));
    NameBox = new QLineEdit;
    NameBox->setObjectName("NameBox");
    // The box takes no more characters than schema::TextSize gives for the column.
    NameBox->setMaxLength(schema::TextSize("Classes", "ClassName"));
    //: Term = the school term or year the class runs in, such as "Fall 2026"
    Label1 = new QLabel(tr("Enter the term."));
    TermBox = new QLineEdit;
    TermBox->setObjectName("TermBox");
    TermBox->setMaxLength(schema::TextSize("Classes", "Term"));
    //: The class's assignments count in its average by the weights given to them
    UseWeights = new QCheckBox(tr("Use weights"));
    // Each box is named by the label above it.
    NameByLabel(InstructionsLabel, NameBox);
    NameByLabel(Label1, TermBox);
    AddCommand = new QPushButton(tr("OK"));
    AddCommand->setDefault(true);
    CancelCommand = new QPushButton(tr("Cancel"));
    HelpCommand = new QPushButton(tr("Help"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(InstructionsLabel, 0, 0);
    layout->addWidget(NameBox, 1, 0);
    layout->addWidget(Label1, 2, 0);
    layout->addWidget(TermBox, 3, 0);
    layout->addWidget(UseWeights, 4, 0);
    layout->addWidget(AddCommand, 0, 1);
    layout->addWidget(CancelCommand, 1, 1);
    layout->addWidget(HelpCommand, 2, 1);
    setMinimumWidth(380);
    // Tab runs name, term, then the check box, the order they stand in the column.
    setTabOrder(NameBox, TermBox);
    setTabOrder(TermBox, UseWeights);
    connect(AddCommand, &QPushButton::clicked, this, &NewClassForm::AddCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &NewClassForm::CancelCommand_Click);
    connect(HelpCommand, &QPushButton::clicked, this, &NewClassForm::HelpCommand_Click);
}

void NewClassForm::Form_Activate() {
    NameBox->setFocus(Qt::TabFocusReason);
    NameBox->selectAll();
}

void NewClassForm::AddCommand_Click() {
    auto& st = m_ctx.state;
    // A name of blanks only would be stored as no name at all.
    if (NameBox->text().isEmpty() || runtime::Trim(NameBox->text()).isEmpty()) {
        m_ctx.ui.MsgBox(tr("Please enter the class name"));
        return;
    }
    // Both are trimmed here for the duplicate check; the record below trims the boxes again, to
    // the same text.
    const QString name = runtime::Trim(NameBox->text()), term = runtime::Trim(TermBox->text());
    bool twin = false;
    // twin starts false, so if the lookup does not complete, no question is asked and the class is
    // added.
    steps::Ignore([&] { twin = listnames::HasClass(st.CurrentDB, name, term); });
    // Only a Yes goes on; any other answer puts the keyboard back in the name box with its text
    // selected, ready to be retyped.
    if (twin && m_ctx.ui.MsgBox(listnames::SecondClassQuestion(name, term), Ui::Buttons::YesNo) != Ui::Answer::Yes) {
        NameBox->setFocus(Qt::TabFocusReason);
        NameBox->selectAll();
        return;
    }
    try {
        // The class starts with the file's grading scale for new classes, in the same step.
        engine::InTransaction(st.CurrentDB, [&] {
            st.ClassesRS.AddNew();
            st.ClassesRS.setField("ClassName", runtime::Trim(NameBox->text()));
            st.ClassesRS.setField("Term", runtime::Trim(TermBox->text()));
            st.ClassesRS.setField("UseWeight", UseWeights->isChecked() ? 1 : 0);
            st.ClassesRS.Update();
            // Moves the recordset onto the record just written, so ClassID read next is the one it
            // was given.
            st.ClassesRS.setBookmark(st.ClassesRS.LastModified());
            grading::SetForClass(st.CurrentDB, st.ClassesRS.field("ClassID").toInt(), grading::Default(st.CurrentDB));
        });
        // Set only after the transaction returns, so a refused write leaves the current class as
        // it was.
        st.CurrentClassID = st.ClassesRS.field("ClassID").toInt();
    } catch (const engine::DbError& e) {
        // Nothing was written; the dialog stays open for the teacher to correct it.
        m_ctx.ui.MsgBox(tr("The class was not added.") + ' ' + schema::RefusalMessage(e));
        return;
    }
    // Hidden before the roster opens; the roster form reads CurrentClassID, set just above, to
    // mark who is on it.
    hide();
    m_ctx.forms.showModal(m_ctx.forms.get<SelectStudentForm>());
}

// Cancel only hides: the boxes keep their text, which is selected in full the next time the form
// is shown.
void NewClassForm::CancelCommand_Click() { hide(); }

void NewClassForm::HelpCommand_Click() { m_ctx.ui.ShowHelp(help::kFile, Ui::HelpCommand::Context, help::AddClass); }
