#pragma once

#include "data/ClassCsv.h"
#include "platform/ui/Form.h"
#include "shell/HelpTopics.h"

class QLabel;
class QPushButton;
class QTableWidget;

// "Import Students": what a class list will bring to the class, shown before anything is written,
// with how the file was read; each row can be unticked. Import goes ahead, Cancel (or Escape)
// leaves everything as it was.
class ImportStudentsForm : public Form {
    Q_OBJECT

public:
    explicit ImportStudentsForm(Context& ctx);
    int HelpTopic() const override { return help::ImportExport; }

    // The class list read from a file, matched against the data file, for the named class.
    void setList(const classcsv::ClassList& list, const QString& className);
    // Whether the teacher chose Import.
    bool accepted() const { return m_accepted; }
    // The students, each chosen as its row is ticked.
    QList<classcsv::Incoming> students() const;

    QLabel* SummaryLabel;
    QTableWidget* StudentTable;
    QPushButton* ImportCommand;
    QPushButton* CancelCommand;

protected:
    void CloseBox() override { hide(); }

private:
    bool m_accepted = false;
    QList<classcsv::Incoming> m_students;
};
