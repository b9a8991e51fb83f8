/*
 * Lets the user pick the interface language and saves the choice in the settings. Form_Activate
 * rebuilds the list each time the dialog is shown. The first row stands for the desktop's language
 * and carries no code, then comes one row per spoken language with its code, and the saved choice
 * is selected. OK, or activating a row, hides the dialog and then saves and reports a changed
 * choice; an unchanged choice closes silently.
 */
#include "LanguageForm.h"

#include "Context.h"
#include "HelpTopics.h"
#include "data/Settings.h"
#include "platform/i18n/Languages.h"
#include "platform/ui/Labels.h"
#include "platform/ui/Ui.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The name of a spoken language in itself.
QString ownName(const QString& code) {
    for (const languages::Language& l : languages::Spoken())
        if (l.code == code) return l.name;
    // A code that matches no spoken language is shown as the code itself.
    return code;
}

}  // namespace

LanguageForm::LanguageForm(Context& ctx) : Form(ctx, nullptr, Qt::Dialog | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Language"));
    LanguageLabel = new QLabel(tr("&Language of Tallyroll:"));
    LanguageList = new QListWidget;
    LanguageList->setObjectName("LanguageList");
    NameByLabel(LanguageLabel, LanguageList);
    NoteLabel = new QLabel(tr("Tallyroll speaks the language chosen from its next start. Numbers and dates keep "
                              "following the system's settings, whatever the language."));
    NoteLabel->setWordWrap(true);
    auto* buttons = new QDialogButtonBox;
    OKCommand = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    OKCommand->setObjectName("OKCommand");
    OKCommand->setDefault(true);
    CancelCommand = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    CancelCommand->setObjectName("CancelCommand");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LanguageLabel);
    layout->addWidget(LanguageList);
    layout->addWidget(NoteLabel);
    layout->addWidget(buttons);
    LanguageList->setMinimumSize(300, 140);
    NoteLabel->setMinimumWidth(300);
    connect(OKCommand, &QPushButton::clicked, this, &LanguageForm::OKCommand_Click);
    // Cancel only hides the dialog; nothing is saved.
    connect(CancelCommand, &QPushButton::clicked, this, &LanguageForm::hide);
    // A double-click or Enter on a row chooses it as OK does.
    connect(LanguageList, &QListWidget::itemActivated, this, &LanguageForm::OKCommand_Click);
}

int LanguageForm::HelpTopic() const { return help::Languages; }

void LanguageForm::Form_Activate() {
    LanguageList->clear();
    //: The first choice of the language list: the language the desktop is set to, named in brackets
    auto* desktop = new QListWidgetItem(tr("System default (%1)").arg(ownName(languages::SpokenFor({}))));
    LanguageList->addItem(desktop);
    for (const languages::Language& l : languages::Spoken()) {
        auto* item = new QListWidgetItem(l.name);
        item->setData(Qt::UserRole, l.code);
        // Each name is read in its own language.
        item->setData(Qt::AccessibleTextRole, l.name);
        LanguageList->addItem(item);
    }
    const QString chosen = settings::LanguageChoice();
    int current = 0;
    // The search starts at row 1 because row 0 has no code. A choice found in no row, an empty one
    // included, leaves the default row current.
    for (int row = 1; row < LanguageList->count(); ++row)
        if (LanguageList->item(row)->data(Qt::UserRole).toString() == chosen) current = row;
    LanguageList->setCurrentRow(current);
    LanguageList->setFocus();
}

void LanguageForm::OKCommand_Click() {
    const QListWidgetItem* item = LanguageList->currentItem();
    // The default row and a missing current row both give an empty code.
    const QString choice = item ? item->data(Qt::UserRole).toString() : QString();
    // The dialog is hidden before any message, so the message does not appear over it.
    hide();
    // Choosing the saved language again saves nothing and shows no message.
    if (choice == settings::LanguageChoice()) return;
    if (!settings::SaveLanguageChoice(choice)) {
        m_ctx.ui.MsgBox(tr("The language could not be kept: the settings file %1 cannot be written.")
                            .arg(settings::GeneralSettingsPath()));
        return;
    }
    // SpokenFor turns the default row's empty choice into a language before ownName names it.
    m_ctx.ui.MsgBox(tr("Tallyroll will speak %1 from its next start.").arg(ownName(languages::SpokenFor(choice))));
}
