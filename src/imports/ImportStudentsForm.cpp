#include "ImportStudentsForm.h"

#include "platform/runtime/Runtime.h"
#include "platform/ui/Tables.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

ImportStudentsForm::ImportStudentsForm(Context& ctx)
    : ImportPreview(ctx, "Import Students", {"Import", "Last name", "First name", "ID", "Notes", "In this file"},
                    "Students to import", nullptr) {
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
        const QString standing = s.conflict   ? QString("ID %1 is %2 in this file: not the same name").arg(s.id, s.fileName)
                                 : s.onRoster ? "already in the class"
                                 : s.existing ? "already in the file"
                                              : "new";
        added += s.existing ? 0 : 1;
        known += s.existing && !s.onRoster && !s.conflict ? 1 : 0;
        already += s.onRoster && !s.conflict ? 1 : 0;
        conflicts += s.conflict ? 1 : 0;
        auto* tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        tick->setCheckState(s.chosen ? Qt::Checked : Qt::Unchecked);
        tick->setData(Qt::AccessibleTextRole, QString("Import %1 %2").arg(s.first, s.last));
        StudentTable->setItem(r, 0, tick);
        const QStringList cells{s.last, s.first, s.id, s.notes, standing};
        for (int c = 0; c < cells.size(); ++c) StudentTable->setItem(r, c + 1, new QTableWidgetItem(cells[c]));
    }
    StudentTable->resizeColumnsToContents();
    FitTableWidth(StudentTable, this);
    QString summary = QString("%1 for %2: %3 new to this file, %4 already in it, %5 already in the class.")
                          .arg(runtime::Counted(m_students.size(), "student", "students"), className)
                          .arg(added)
                          .arg(known)
                          .arg(already);
    if (conflicts > 0)
        summary += QString(" %1 an ID that belongs to a student of another name in this file: shown unticked.")
                       .arg(runtime::Counted(conflicts, "row gives", "rows give"));
    if (known > 0) summary += " You will be asked about each student already in the file.";
    QString read = QString("Read as %1, separated by %2, in %3.")
                       .arg(list.layout.isEmpty() ? "a class list" : "a " + list.layout + " export", list.separator, list.encoding);
    if (!list.encoding.startsWith("UTF")) read += " The file is not UTF-8: check that names with accents look right.";
    QStringList passed = list.passedOver;
    if (list.emptyRows > 0) passed << runtime::Counted(list.emptyRows, "empty row", "empty rows");
    if (!passed.isEmpty()) read += " Passed over, not students: " + passed.join(", ") + ".";
    if (!list.badAddresses.isEmpty())
        read += " Not e-mail addresses, so left out (the students come without one): " + list.badAddresses.join(", ") + ".";
    if (list.merged > 0)
        read += QString(" %1 a student listed before, and %2 taken as one.")
                    .arg(runtime::Counted(list.merged, "row named", "rows named"), list.merged == 1 ? "was" : "were");
    SummaryLabel->setText(summary + "\n" + read);
    StudentTable->setCurrentCell(0, 0);
    ImportCommand->setFocus();
}

QList<classcsv::Incoming> ImportStudentsForm::students() const {
    QList<classcsv::Incoming> out = m_students;
    for (int r = 0; r < out.size(); ++r) out[r].chosen = StudentTable->item(r, 0)->checkState() == Qt::Checked;
    return out;
}
