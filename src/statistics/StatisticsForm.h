#pragma once

#include "ClassStatistics.h"
#include "platform/ui/Form.h"
#include "shell/HelpTopics.h"

#include <cstdint>

class QChartView;
class QLabel;
class QPushButton;
class QTableWidget;

// "Statistics": how a class did on each assignment (scored, mean, median, lowest, highest), the
// distribution of its averages, and a histogram of the chosen assignment's percentages. The table
// can be copied for a spreadsheet, and everything printed.
class StatisticsForm : public Form {
    Q_OBJECT

public:
    explicit StatisticsForm(Context& ctx);
    int HelpTopic() const override { return help::Statistics; }

    // Reads the class from the open file; the assignment's row is chosen (the first without one).
    void showClass(std::int32_t classId, std::int32_t assignmentId);
    const stats::Class& shown() const { return m_class; }

    void CopyCommand_Click();
    void PrintCommand_Click();

    QLabel* Caption;
    QTableWidget* Table;
    QChartView* AveragesChart;
    QChartView* AssignmentChart;
    QPushButton* CopyCommand;
    QPushButton* PrintCommand;
    QPushButton* CloseCommand;

private:
    void fillTable();
    void showHistogram(QChartView* view, const QString& title, const QList<double>& percents);
    void rowChosen();

    stats::Class m_class;
    QString m_className;
};
