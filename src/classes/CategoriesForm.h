#pragma once

#include "data/Categories.h"
#include "platform/ui/Form.h"
#include "shell/HelpTopics.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

// "Categories": how the class on the grade sheet adds up, as its syllabus says. A row for each
// category (its name, weight and share of the weights, its rule and how it adds up its
// assignments) and one for the uncategorised assignments ("Other"); the boxes below edit the row
// chosen or make a new category; below, the class's assignments, each put in a category and
// marked never to be dropped. Every change is stored at once, with the averages it moves.
class CategoriesForm : public Form {
    Q_OBJECT

public:
    explicit CategoriesForm(Context& ctx);
    int HelpTopic() const override { return help::Categories; }
    // Lists the categories of the class on the grade sheet.
    void showClass();

    void AddCommand_Click();
    void ChangeCommand_Click();
    void DeleteCommand_Click();
    void UpCommand_Click();
    void DownCommand_Click();
    void PutCommand_Click();

    QLabel* Caption;
    QTableWidget* Table;
    QLabel* SharesNote;
    QLabel* NameLabel;
    QLineEdit* NameBox;
    QLabel* WeightLabel;
    QLineEdit* WeightBox;
    QLabel* RuleLabel;
    QComboBox* RuleList;
    QSpinBox* CountBox;
    QLabel* SumLabel;
    QComboBox* SumList;
    QPushButton* AddCommand;
    QPushButton* ChangeCommand;
    QPushButton* DeleteCommand;
    QPushButton* UpCommand;
    QPushButton* DownCommand;
    QPushButton* CloseCommand;
    QTableWidget* AssignmentTable;
    QLabel* PutLabel;
    QComboBox* PutList;
    QCheckBox* NeverDropBox;
    QPushButton* PutCommand;

private:
    void fill(std::int32_t choose);
    // Moves the chosen category up (-1) or down (+1) the list.
    void move(int by);
    void fillAssignments(int row);
    void assignmentChosen();
    void rowChosen();
    // The boxes as a category; an empty optional after telling the teacher what is wrong.
    std::optional<categories::Stored> fromBoxes();
    // Runs one change of the class's categories as one step; false after telling why it failed.
    bool store(const QString& what, const std::function<void()>& change);
    bool otherChosen() const;

    QList<categories::Stored> m_categories;
    QList<std::int32_t> m_assignments;
};
