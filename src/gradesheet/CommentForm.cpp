/*
 * Builds and runs the "Comment" dialog for one score. showFor fills the caption, text and shown
 * box and clears the accepted flag; showCount keeps the character count current as the text
 * changes; OK checks the trimmed text with comments::Problem and only then sets the flag and
 * closes, while Cancel closes without setting it. The caller reads accepted() and comment() once
 * the window has closed.
 */
#include "CommentForm.h"

#include "platform/ui/Ui.h"
#include "shell/Context.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CommentForm::CommentForm(Context& ctx) : Form(ctx, nullptr, Qt::Dialog) {
    //: A teacher's comment on one score
    setWindowTitle(tr("Comment"));
    Caption = new QLabel;
    Caption->setObjectName("Caption");
    Caption->setWordWrap(true);
    CommentBox = new QPlainTextEdit;
    CommentBox->setObjectName("CommentBox");
    // Tab moves focus instead of typing a tab, so the keyboard can reach the check box and
    // buttons.
    CommentBox->setTabChangesFocus(true);
    // The caption's "&C" mnemonic then puts the cursor in the comment box.
    Caption->setBuddy(CommentBox);
    CountLabel = new QLabel;
    CountLabel->setObjectName("CountLabel");
    ShownBox = new QCheckBox(tr("&Shown to the student (printed on the student's reports)"));
    ShownBox->setObjectName("ShownBox");
    OKCommand = new QPushButton(tr("OK"));
    OKCommand->setObjectName("OKCommand");
    OKCommand->setDefault(true);
    CancelCommand = new QPushButton(tr("Cancel"));
    CancelCommand->setObjectName("CancelCommand");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CountLabel);
    buttons->addStretch();
    buttons->addWidget(OKCommand);
    buttons->addWidget(CancelCommand);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Caption);
    layout->addWidget(CommentBox, 1);
    layout->addWidget(ShownBox);
    layout->addLayout(buttons);
    setMinimumSize(460, 300);

    connect(CommentBox, &QPlainTextEdit::textChanged, this, &CommentForm::showCount);
    connect(OKCommand, &QPushButton::clicked, this, &CommentForm::OKCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &CommentForm::CloseBox);
}

void CommentForm::showFor(const QString& student, const QString& assignment, const comments::Comment& comment) {
    //: %1 is the student, %2 the assignment
    Caption->setText(tr("&Comment on the score of %1 for %2:").arg(student, assignment));
    CommentBox->setPlainText(comment.text);
    ShownBox->setChecked(comment.shown);
    // Cleared on each showing, so that closing by Cancel after an earlier OK on this form reads as
    // not accepted.
    m_accepted = false;
    showCount();
    CommentBox->setFocus();
    // Selected so that typing replaces the old comment.
    CommentBox->selectAll();
}

comments::Comment CommentForm::comment() const { return {CommentBox->toPlainText().trimmed(), ShownBox->isChecked()}; }

void CommentForm::showCount() {
    const QLocale locale;
    // Counts the trimmed text, the same text comment() returns and OK checks against the limit.
    CountLabel->setText(tr("%1 of %2 characters")
                            .arg(locale.toString(CommentBox->toPlainText().trimmed().size()), locale.toString(comments::kMostChars)));
}

void CommentForm::OKCommand_Click() {
    // When the text is refused, the window stays open with the text as typed.
    if (const QString problem = comments::Problem(comment().text); !problem.isEmpty()) {
        m_ctx.ui.MsgBox(problem);
        CommentBox->setFocus();
        return;
    }
    m_accepted = true;
    CloseBox();
}
