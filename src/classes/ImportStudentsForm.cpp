/*
 * Shows, before anything is written, the students a class list would bring into a class, one row
 * each with its standing, plus a summary of the counts. setStudents fills the table and resets
 * m_accepted. Import sets m_accepted and hides the dialog, while Cancel or the close box only
 * hides it, so accepted() tells the two apart afterwards.
 */
#include "ImportStudentsForm.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

ImportStudentsForm::ImportStudentsForm(Context& ctx) : Form(ctx, nullptr, Qt::Dialog | Qt::WindowCloseButtonHint) {
    setWindowTitle("Import Students");
    SummaryLabel = new QLabel;
    SummaryLabel->setWordWrap(true);
    StudentTable = new QTableWidget(0, 5);
    StudentTable->setObjectName("StudentTable");
    StudentTable->setAccessibleName("Students to import");
    StudentTable->setHorizontalHeaderLabels({"Last name", "First name", "ID", "Notes", "In this file"});
    StudentTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StudentTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    StudentTable->verticalHeader()->hide();
    StudentTable->horizontalHeader()->setStretchLastSection(true);
    ImportCommand = new QPushButton("Import");
    ImportCommand->setDefault(true);
    CancelCommand = new QPushButton("Cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ImportCommand);
    buttons->addWidget(CancelCommand);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SummaryLabel);
    layout->addWidget(StudentTable, 1);
    layout->addLayout(buttons);
    // Room for a class's worth of rows and the notes beside them, in the teacher's font.
    const int line = fontMetrics().height();
    // Rows are one and a half text lines tall. The table is at least 90 average characters wide
    // and 20 lines tall, so it grows with the teacher's font.
    StudentTable->verticalHeader()->setDefaultSectionSize(line + line / 2);
    StudentTable->setMinimumSize(fontMetrics().averageCharWidth() * 90, line * 20);
    connect(ImportCommand, &QPushButton::clicked, this, [this] {
        m_accepted = true;
        hide();
    });
    connect(CancelCommand, &QPushButton::clicked, this, &QWidget::hide);
}

// Reset first, so a dialog reused for a new list does not keep an earlier Import.
void ImportStudentsForm::setStudents(const QList<classcsv::Incoming>& students, const QString& className) {
    m_accepted = false;
    StudentTable->setRowCount(int(students.size()));
    int added = 0, known = 0, already = 0;
    for (int r = 0; r < students.size(); ++r) {
        const classcsv::Incoming& s = students[r];
        // The roster test comes first: a student on the roster shows as "already in the class"
        // whatever existing says.
        const QString standing = s.onRoster   ? "already in the class"
                                 : s.existing ? "already in the file"
                                              : "new";
        // For example, with one new student, one existing but not on the roster, and one existing
        // and on the roster, the summary reads 1 new, 1 already in the file and 1 already in the
        // class.
        added += s.existing ? 0 : 1;
        known += s.existing && !s.onRoster ? 1 : 0;
        already += s.onRoster ? 1 : 0;
        const QStringList cells{s.last, s.first, s.id, s.notes, standing};
        for (int c = 0; c < cells.size(); ++c) StudentTable->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    StudentTable->resizeColumnsToContents();
    QString summary = QString("%1 students for %2: %3 new to this file, %4 already in it, %5 already in the class.")
                          .arg(students.size())
                          .arg(className)
                          .arg(added)
                          .arg(known)
                          .arg(already);
    // The added sentence appears only when some student is in the file but not in the class.
    if (known > 0) summary += " You will be asked about each student already in the file.";
    SummaryLabel->setText(summary);
    ImportCommand->setFocus();
}
