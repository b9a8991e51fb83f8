#pragma once

#include "data/Comments.h"
#include "platform/ui/Form.h"
#include "shell/HelpTopics.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Comment": a teacher's comment on one score ("Great thesis; cite your sources"), shown to the
// student (printed on the student's reports) or kept as a private note. OK keeps it (an empty
// comment removes it), once it is no longer than the limit; Cancel leaves it as it was.
class CommentForm : public Form {
    Q_OBJECT

public:
    explicit CommentForm(Context& ctx);
    int HelpTopic() const override { return help::Comments; }
    // Shows the comment of a student's score on an assignment.
    void showFor(const QString& student, const QString& assignment, const comments::Comment& comment);
    // After the window closes: whether OK kept the comment, and the comment kept.
    bool accepted() const { return m_accepted; }
    comments::Comment comment() const;

    void OKCommand_Click();

    QLabel* Caption;
    QPlainTextEdit* CommentBox;
    QLabel* CountLabel;
    QCheckBox* ShownBox;
    QPushButton* OKCommand;
    QPushButton* CancelCommand;

private:
    void showCount();
    bool m_accepted = false;
};
