/*
 * Declares a dialog form built from a student list box, a combo box that filters it, a frame with
 * name and ID fields and an add button, and a frame with a file path box, a browse button and a
 * transfer button. Each control's handler is a public method named after the control. The form
 * reports help::Roster as its help topic.
 */
#pragma once

#include "platform/ui/Form.h"
#include "shell/HelpTopics.h"

class ListBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Select Students": the roster of the current class, new students, and students copied from
// another data file.
class SelectStudentForm : public Form {
    Q_OBJECT

public:
    explicit SelectStudentForm(Context& ctx);
    int HelpTopic() const override { return help::Roster; }

    void FillAllStudentsList();
    bool CheckList(const QString& Name) const;

    void AddCommand_Click();
    void BrowseCommand_Click();
    void FileText_Change();
    void TransferCommand_Click();
    void SelectAllCommand_Click();
    void DeselectAllCommand_Click();
    void StudentList_Click();
    void ShowList_Change();
    void OKCommand_Click();
    void CancelCommand_Click();
    void HelpCommand_Click();

    QLabel* Instructions;
    QLabel* ShowLabel;
    QComboBox* ShowList;  // all students, or those of one class
    ListBox* StudentList;
    QPushButton* SelectAllCommand;
    QPushButton* DeselectAllCommand;
    QPushButton* OKCommand;
    QPushButton* CancelCommand;
    QPushButton* HelpCommand;
    QGroupBox* AddFrame;
    QLabel* FirstNameLabel;
    QLineEdit* FirstNameBox;
    QLabel* LastNameLabel;
    QLineEdit* LastNameBox;
    QLabel* IDLabel;
    QLineEdit* IDText;
    QPushButton* AddCommand;
    QGroupBox* TransferFrame;
    QLabel* Label1;
    QLineEdit* FileText;
    QPushButton* BrowseCommand;
    QPushButton* TransferCommand;

protected:
    void Form_Activate() override;
    // Closing the window by its close box runs the same handler as the Cancel button.
    void CloseBox() override { CancelCommand_Click(); }

private:
    void setSelectButtons();
};
