#pragma once

#include "platform/ui/Form.h"
#include "HelpTopics.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "Backups": where the automatic copies are kept, and a second folder of the teacher's choice (a
// USB stick, a synchronised folder) to which each copy is also written, or none. A folder that
// cannot be written is refused when chosen; the choice is kept in the settings.
class BackupsForm : public Form {
    Q_OBJECT

public:
    explicit BackupsForm(Context& ctx);
    int HelpTopic() const override { return help::Backups; }

    void ChooseCommand_Click();
    void NoneCommand_Click();
    void OKCommand_Click();

    QLabel* Caption;
    QLabel* FolderLabel;
    QLineEdit* FolderBox;
    QPushButton* ChooseCommand;
    QPushButton* NoneCommand;
    QLabel* Note;
    QPushButton* OKCommand;
    QPushButton* CancelCommand;

protected:
    void Form_Load() override;
};
