#pragma once

#include "platform/ui/Form.h"
#include "shell/HelpTopics.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Add a Class": creates a class, makes it the current one and opens its roster.
class NewClassForm : public Form {
    Q_OBJECT

public:
    explicit NewClassForm(Context& ctx);
    int HelpTopic() const override { return help::AddClass; }

    void AddCommand_Click();
    void CancelCommand_Click();
    void HelpCommand_Click();

    QLabel* InstructionsLabel;
    QLineEdit* NameBox;
    QLabel* Label1;
    QLineEdit* TermBox;
    QCheckBox* UseWeights;
    QPushButton* AddCommand;
    QPushButton* CancelCommand;
    QPushButton* HelpCommand;

protected:
    void CloseBox() override { CancelCommand_Click(); }
    // Each time it is shown the keyboard is in the name box, its text selected: what is typed
    // replaces the last class's name, never goes into its term.
    void Form_Activate() override;
};
