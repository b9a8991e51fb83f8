#pragma once

#include "data/History.h"
#include "platform/ui/Form.h"
#include "shell/HelpTopics.h"

#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// "History": the recorded changes of the current cell, student or assignment, or of the whole
// file, newest first, each with when, what, and the values before and after. "Restore this value"
// puts back what a change replaced, as a new change that can be undone.
class HistoryForm : public Form {
    Q_OBJECT

public:
    // How many changes the window lists at most: the newest.
    static constexpr int kShown = 1000;

    explicit HistoryForm(Context& ctx);
    int HelpTopic() const override { return help::UndoHistory; }

    // The place the window starts from: the grade sheet's current cell (0 where there is none).
    void showFor(std::int32_t student, std::int32_t assignment);
    // Whether a value was restored while the window was open.
    bool restored() const { return m_restored; }

    void ShowBox_Change();
    void RestoreCommand_Click();

    QLabel* Caption;
    QLabel* ShowLabel;
    QComboBox* ShowBox;
    QTableWidget* Table;
    QLabel* Note;
    QPushButton* RestoreCommand;
    QPushButton* CloseCommand;

private:
    void fill();

    std::int32_t m_student = 0;
    std::int32_t m_assignment = 0;
    QList<history::Change> m_changes;
    bool m_restored = false;
};
