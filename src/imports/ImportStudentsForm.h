#pragma once

#include "ImportPreview.h"
#include "data/ClassCsv.h"
#include "shell/HelpTopics.h"

// "Import Students": what a class list will bring to the class, shown before anything is written,
// with how the file was read; each row can be unticked. Import goes ahead, Cancel (or Escape)
// leaves everything as it was.
class ImportStudentsForm : public ImportPreview {
    Q_OBJECT

public:
    explicit ImportStudentsForm(Context& ctx);
    int HelpTopic() const override { return help::ImportExport; }

    // The class list read from a file, matched against the data file, for the named class.
    void setList(const classcsv::ClassList& list, const QString& className);
    // The students, each chosen as its row is ticked.
    QList<classcsv::Incoming> students() const;

    QTableWidget* StudentTable;

private:
    QList<classcsv::Incoming> m_students;
};
