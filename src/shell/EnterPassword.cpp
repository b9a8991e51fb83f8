/*
 * Asks for a password. OK, Enter in the box and the close box each copy the typed text into the
 * shared state's FilePassword and hide the dialog.
 */
#include "EnterPassword.h"

#include "Context.h"
#include "platform/ui/Labels.h"
#include "platform/ui/Ui.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

EnterPassword::EnterPassword(Context& ctx) : Form(ctx, nullptr, Qt::Dialog | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Enter Password"));
    EnterPWLabel = new QLabel(tr("Enter the password."));
    PWText = new QLineEdit;
    PWText->setObjectName("PWText");
    PWText->setEchoMode(QLineEdit::Password);
    NameByLabel(EnterPWLabel, PWText);
    Command1 = new QPushButton(tr("OK"));
    Command1->setDefault(true);
    Command2 = new QPushButton(tr("Help"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(EnterPWLabel, 0, 0, 1, 2);
    layout->addWidget(PWText, 1, 0, 1, 2);
    layout->addWidget(Command1, 2, 0);
    layout->addWidget(Command2, 2, 1);
    setMinimumWidth(320);
    connect(Command1, &QPushButton::clicked, this, &EnterPassword::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &EnterPassword::Command2_Click);
    // Enter in the box accepts just as the OK button does.
    connect(PWText, &QLineEdit::returnPressed, this, &EnterPassword::Command1_Click);
}

void EnterPassword::Form_Activate() {
    // What was typed last time stays, selected, so that typing replaces it.
    PWText->setFocus();
    PWText->selectAll();
}

void EnterPassword::Command1_Click() {
    // The text is taken as typed, without trimming.
    m_ctx.state.FilePassword = PWText->text();
    hide();
}

void EnterPassword::setFileName(const QString& fileName) {
    // An empty name brings back the constructor's wording, so a named prompt does not carry over
    // to the next file.
    EnterPWLabel->setText(fileName.isEmpty() ? tr("Enter the password.") : tr("Enter the password of %1.").arg(fileName));
}

// Help opens the Password topic, the same one HelpTopic gives.
void EnterPassword::Command2_Click() { m_ctx.ui.ShowHelp(help::kFile, Ui::HelpCommand::Context, help::Password); }
