/*
 * A dialog that registers a report file of the teacher's own: the constructor builds and connects
 * the controls, and OK checks that the file can be read and then appends its category, query kind
 * and one-line description to the report settings.
 */
#pragma once

#include "platform/ui/Form.h"
#include "shell/HelpTopics.h"

#include <QList>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "Custom Report": registers a report definition of the teacher's own in the report catalog.
class CustomRepForm : public Form {
    Q_OBJECT

public:
    explicit CustomRepForm(Context& ctx);
    int HelpTopic() const override { return help::CustomReport; }

    void BrowseCommand_Click();
    void OKCommand_Click();
    void CancelCommand_Click();
    void HelpCommand_Click();

    QGroupBox* ReportNameFrame;
    QLineEdit* FileText;
    QPushButton* BrowseCommand;
    QGroupBox* RepCapFrame;
    QPlainTextEdit* DescriptionText;
    QGroupBox* RepTypeFrame;
    // The three buttons are in the order Student, Assignment, Class; OKCommand_Click reads them by
    // index, and any state with neither of the first two checked counts as Class.
    QList<QRadioButton*> TypeOpt;
    QGroupBox* RepStyleFrame;
    QList<QRadioButton*> StyleOpt;
    QPushButton* OKCommand;
    QPushButton* CancelCommand;
    QPushButton* HelpCommand;

protected:
    void CloseBox() override { CancelCommand_Click(); }
    bool eventFilter(QObject* watched, QEvent* event) override;
};
