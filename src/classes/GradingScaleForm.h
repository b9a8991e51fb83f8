#pragma once

#include "data/GradingScale.h"
#include "platform/ui/Form.h"
#include "shell/HelpTopics.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// "Grading Scale": the letter each result of the class on the grade sheet earns. A row for each
// grade (its label and the lowest percentage that earns it, highest first, down to 0 %), filled
// by hand or from a scale to start from (none, a common US scale, another class's); OK stores it,
// once every row is right, as one step, and can make it the scale new classes start with.
class GradingScaleForm : public Form {
    Q_OBJECT

public:
    explicit GradingScaleForm(Context& ctx);
    int HelpTopic() const override { return help::GradingScale; }
    // Shows the scale of the class on the grade sheet.
    void showClass();

    void StartCommand_Click();
    void OKCommand_Click();

    QLabel* Caption;
    QTableWidget* Table;
    QLabel* StartLabel;
    QComboBox* StartList;
    QPushButton* StartCommand;
    QCheckBox* DefaultBox;
    QPushButton* OKCommand;
    QPushButton* CancelCommand;

private:
    void showScale(const grading::Scale& scale);

    QList<grading::Scale> m_starts;  // by entry of StartList
};
