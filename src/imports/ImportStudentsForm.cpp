#include "ImportStudentsForm.h"

#include "platform/ui/Tables.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

ImportStudentsForm::ImportStudentsForm(Context& ctx)
    : ImportPreview(ctx, tr("Import Students"),
                    //: Column heading: a tick box for each student, ticked to import the student
                    {tr("Import"), tr("Last name"), tr("First name"),
                     //: Column heading: the student's ID
                     tr("ID"), tr("Notes"),
                     //: Column heading: what this grade book file already knows of the student
                     tr("In this file")},
                    tr("Students to import"), nullptr) {
    StudentTable = m_table;
    StudentTable->setObjectName("StudentTable");
}

void ImportStudentsForm::setList(const classcsv::ClassList& list, const QString& className) {
    showingAnew();
    m_students = list.students;
    StudentTable->setRowCount(int(m_students.size()));
    int added = 0, known = 0, already = 0, conflicts = 0;
    for (int r = 0; r < m_students.size(); ++r) {
        const classcsv::Incoming& s = m_students[r];
        //: %1 is the student's ID, %2 the name of the student with that ID in this file
        const QString standing = s.conflict   ? tr("ID %1 is %2 in this file: not the same name").arg(s.id, s.fileName)
                                 : s.onRoster ? tr("already in the class")
                                 : s.existing ? tr("already in the file")
                                              : //: A student new to this file
                                                tr("new");
        added += s.existing ? 0 : 1;
        known += s.existing && !s.onRoster && !s.conflict ? 1 : 0;
        already += s.onRoster && !s.conflict ? 1 : 0;
        conflicts += s.conflict ? 1 : 0;
        auto* tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        tick->setCheckState(s.chosen ? Qt::Checked : Qt::Unchecked);
        //: %1 is the first name, %2 the last name
        tick->setData(Qt::AccessibleTextRole, tr("Import %1 %2").arg(s.first, s.last));
        StudentTable->setItem(r, 0, tick);
        const QStringList cells{s.last, s.first, s.id, s.notes, standing};
        for (int c = 0; c < cells.size(); ++c) StudentTable->setItem(r, c + 1, new QTableWidgetItem(cells[c]));
    }
    StudentTable->resizeColumnsToContents();
    FitTableWidth(StudentTable, this);
    //: %1 is the class
    QString summary = tr("%n students for %1: %2 new to this file, %3 already in it, %4 already in the class.", nullptr,
                         int(m_students.size()))
                          .arg(className, QString::number(added), QString::number(known), QString::number(already));
    if (conflicts > 0)
        summary += " " + tr("%n rows give an ID that belongs to a student of another name in this file: shown unticked.",
                            nullptr, conflicts);
    if (known > 0) summary += " " + tr("You will be asked about each student already in the file.");
    //: %1 is what separates the fields, as "commas"; %2 the file's encoding
    QString read = list.layout.isEmpty()
                       ? tr("Read as a class list, separated by %1, in %2.").arg(list.separator, list.encoding)
                       //: %1 is the program the list comes from, as "Moodle"; %2 what separates the fields, as
                       //: "commas"; %3 the file's encoding
                       : tr("Read as a %1 export, separated by %2, in %3.").arg(list.layout, list.separator, list.encoding);
    if (!list.encoding.startsWith("UTF"))
        read += " " + tr("The file is not UTF-8: check that names with accents look right.");
    QStringList passed = list.passedOver;
    if (list.emptyRows > 0) passed << tr("%n empty rows", nullptr, list.emptyRows);
    //: %1 lists the rows passed over
    if (!passed.isEmpty()) read += " " + tr("Passed over, not students: %1.").arg(passed.join(", "));
    if (!list.badAddresses.isEmpty())
        read += " " + tr("Not e-mail addresses, so left out (the students come without one): %1.")
                          .arg(list.badAddresses.join(", "));
    if (list.merged > 0) read += " " + tr("%n rows named a student listed before, and were taken as one.", nullptr, list.merged);
    SummaryLabel->setText(summary + "\n" + read);
    StudentTable->setCurrentCell(0, 0);
    ImportCommand->setFocus();
}

QList<classcsv::Incoming> ImportStudentsForm::students() const {
    QList<classcsv::Incoming> out = m_students;
    for (int r = 0; r < out.size(); ++r) out[r].chosen = StudentTable->item(r, 0)->checkState() == Qt::Checked;
    return out;
}
