#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QListWidget;
class QPushButton;

// "Language": the language Tallyroll speaks, chosen among those it has, each in its own name, or
// the desktop's. The choice is kept in the settings and takes effect at the next start.
class LanguageForm : public Form {
    Q_OBJECT

public:
    explicit LanguageForm(Context& ctx);

    void OKCommand_Click();

    int HelpTopic() const override;

    QLabel* LanguageLabel;
    QListWidget* LanguageList;
    QLabel* NoteLabel;
    QPushButton* OKCommand;
    QPushButton* CancelCommand;

protected:
    void Form_Activate() override;
};
