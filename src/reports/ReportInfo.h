#pragma once

#include "PerStudent.h"
#include "data/ListNames.h"
#include "platform/ui/Form.h"
#include "shell/HelpTopics.h"

#include <functional>
#include <optional>

class ListBox;
namespace reports {
struct Criteria;
}
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Report Information": narrows the chosen report to some students, classes and assignment
// dates, and shows it. While it is open the data file is closed and the report reads a copy.
class ReportInfo : public Form {
    Q_OBJECT

public:
    explicit ReportInfo(Context& ctx);
    int HelpTopic() const override { return help::Reports; }

    void FillStudentsList();
    void FillClassList();
    void OKCommand_Click();
    void PrinterCommand_Click();
    void CancelCommand_Click();

    // The snapshot the reports read, and its lock file, in the Windows directory.
    static QString SnapshotPath();
    static QString SnapshotLockPath();

    // What the report engine is given: set by the catalog (the file) and by View Report (the formula).
    QString ReportFileName;
    QString SelectionFormula;
    QString Tag;  // the query kind
    bool StudentReport = false;  // a report of the Student kind: its preview saves one file per student

    // Saves the report shown, one PDF per student, into a folder the teacher chooses.
    void SavePerStudent(const QString& title);
    // Opens the desktop's mail program once per student with an address, the student's report
    // attached; sends nothing itself.
    void EmailToStudents(const QString& title);

    QGroupBox* StudentFrame;
    QRadioButton* AllStudentsOption;
    QRadioButton* SomeStudentsOption;
    QLineEdit* LowerAverage;
    QLabel* Label1;
    QLineEdit* UpperAverage;
    QLabel* Label2;
    QRadioButton* SelectedStudentsOption;
    ListBox* StudentList;
    QGroupBox* ClassFrame;
    QRadioButton* AllClassesOption;
    QRadioButton* SelectedClassesOption;
    ListBox* ClassList;
    QGroupBox* AssignmentsFrame;
    QRadioButton* AllAssignmentsOption;
    QRadioButton* SomeAssignmentsOption;
    QLineEdit* LowerDate;
    QLabel* Label3;
    QLineEdit* UpperDate;
    QPushButton* OKCommand;
    QPushButton* PrinterCommand;
    QPushButton* CancelCommand;

private:
    // The students of the report shown, named; none after telling why.
    std::optional<QList<reports::Named>> selectedStudents();
    // Saves each student's report into the folder, with a progress bar.
    reports::Saved saveEach(const QString& folder, const QList<reports::Named>& students, const QString& title);

protected:
    void Form_Activate() override;
    void CloseBox() override { CancelCommand_Click(); }

private:
    void fillList(ListBox* list, const std::function<QList<listnames::Listed>()>& read);
    // Before report cards: says which typed grades were typed before the average last changed, and
    // asks whether to go on. True when there are none, or the teacher goes on.
    bool staleGradesAccepted(const reports::Criteria& c);
    // Selects the classes the window opens on.
    void chooseClasses();
    // The classes chosen for the last report of this run, and the class on screen then.
    struct LastChoice {
        std::int32_t onScreen = 0;
        bool all = false;
        QList<int> classes;
    };
    std::optional<LastChoice> m_lastChoice;
    void removeSnapshot();
};
