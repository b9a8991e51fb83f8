#pragma once

#include "platform/ui/Form.h"
#include "shell/HelpTopics.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the password of the file about to be opened. Keeps what was typed between showings.
class EnterPassword : public Form {
    Q_OBJECT

public:
    explicit EnterPassword(Context& ctx);
    int HelpTopic() const override { return help::Password; }

    void Command1_Click();
    void Command2_Click();
    // Names the file whose password is asked for (after a restore, when the teacher did not just
    // choose it); empty: the prompt as usual.
    void setFileName(const QString& fileName);

    QLabel* EnterPWLabel;
    QLineEdit* PWText;
    QPushButton* Command1;
    QPushButton* Command2;

protected:
    void Form_Activate() override;
    // There is no Cancel: the close box answers as OK does.
    void CloseBox() override { Command1_Click(); }
};
