#pragma once

#include "platform/ui/Form.h"
#include "shell/HelpTopics.h"

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What a weight box says in a class that does not use weights, short in the box and whole in its
// tool tip and for a screen reader; translated where shown, in NewAssignment's context.
//: In the weight box of a class that does not use weights
inline constexpr const char* kWeightsNotUsed = QT_TRANSLATE_NOOP("NewAssignment", "Not used");
inline constexpr const char* kWeightsNotUsedWhy = QT_TRANSLATE_NOOP("NewAssignment", "Not used: the class does not use weights");

// "New Assignment": adds one assignment to the class on the grade sheet.
class NewAssignment : public Form {
    Q_OBJECT

public:
    explicit NewAssignment(Context& ctx);
    int HelpTopic() const override { return help::NewAssignment; }

    void AddCommand_Click();
    void CancelCommand_Click();
    void Command1_Click();
    // The assignment the last showing added (0: none).
    std::int32_t addedAssignment() const { return m_added; }

    QLabel* InstructionsLabel;
    QLabel* DescriptionLabel;
    QLineEdit* DescriptionBox;
    QLabel* MaximumPointsLabel;
    QLineEdit* MaximumPointsBox;
    QLabel* DateLabel;
    QLineEdit* DateBox;
    QLabel* WeightLabel;
    QLineEdit* WeightBox;
    QLabel* CategoryLabel;      // shown in a class with categories
    QComboBox* CategoryList;
    QPushButton* AddCommand;
    QPushButton* CancelCommand;
    QPushButton* Command1;

protected:
    void Form_Activate() override;
    void CloseBox() override { CancelCommand_Click(); }

private:
    std::int32_t m_added = 0;
};
