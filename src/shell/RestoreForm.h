#pragma once

#include "platform/ui/Form.h"
#include "HelpTopics.h"

class QLabel;
class QPushButton;
class QTableWidget;

// "Restore from Backup": the automatic copies of a data file on this computer and in the second
// folder, newest first, each with when it was made, where it is and what it holds; or the copies
// in a folder the teacher points at. The teacher restores one in the file's place (the file as it is is kept
// first) or opens one as a copy under a new name.
class RestoreForm : public Form {
    Q_OBJECT

public:
    enum class Action { None, Restore, OpenCopy };

    explicit RestoreForm(Context& ctx);
    int HelpTopic() const override { return help::Backups; }

    // Lists the copies of `dataFile`.
    void showFor(const QString& dataFile);
    // What the teacher chose, and the copy and the data file it is for.
    Action action() const { return m_action; }
    QString chosenCopy() const { return m_copy; }
    QString dataFile() const { return m_dataFile; }

    void RestoreCommand_Click();
    void OpenCopyCommand_Click();
    void OtherFileCommand_Click();
    // Lists the copies in a folder the teacher points at (a stick from another computer).
    void FolderCommand_Click();

    QLabel* Caption;
    QLabel* ListLabel;
    QTableWidget* Table;
    QLabel* Note;
    QPushButton* RestoreCommand;
    QPushButton* OpenCopyCommand;
    QPushButton* OtherFileCommand;
    QPushButton* FolderCommand;
    QPushButton* CloseCommand;

private:
    void list(const QStringList& copies, const QString& caption);
    // Where a copy is, in the teacher's words: "this computer", "second folder: …", or its folder.
    QString whereIs(const QString& copy) const;
    void rowChosen();
    bool choose(Action action);

    QString m_dataFile;
    QStringList m_copies;
    QStringList m_problems;  // by row: why the copy cannot be opened (empty when it can)
    QString m_copy;
    Action m_action = Action::None;
};
