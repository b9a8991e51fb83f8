#include "ImportScoresForm.h"

#include "platform/runtime/Runtime.h"
#include "platform/ui/Tables.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

QString outcome(const scoreimport::Line& line, const QVariant& maximum) {
    using scoreimport::Line;
    switch (line.status) {
        case Line::Matched:
            //: What happens to the row's score: it is stored, marked excused
            if (line.excused) return QCoreApplication::translate("ImportScoresForm", "stored: excused");
            return line.aboveMaximum ? QCoreApplication::translate("ImportScoresForm", "stored: above the maximum of %1")
                                           .arg(runtime::FormatSingle(maximum.toDouble()))
                                     : QCoreApplication::translate("ImportScoresForm", "stored");
        case Line::NotInClass: return QCoreApplication::translate("ImportScoresForm", "not stored: no student of the class");
        //: %1 says why, as "two students of the class have this name"
        case Line::Conflict: return QCoreApplication::translate("ImportScoresForm", "not stored: %1").arg(line.why);
        case Line::NotANumber: return QCoreApplication::translate("ImportScoresForm", "not stored: not a number");
        //: The row has no score: the student's score in the grade book stays as it is
        case Line::NoScore: return QCoreApplication::translate("ImportScoresForm", "no score: left as it is");
    }
    return {};
}

}  // namespace

ImportScoresForm::ImportScoresForm(Context& ctx) : ImportScoresForm(ctx, new QFormLayout) {}

ImportScoresForm::ImportScoresForm(Context& ctx, QLayout* choices)
    : ImportPreview(ctx, tr("Import Scores"),
                    //: Column headings: the row of the file, and the name and ID it gives
                    {tr("Row"), tr("Name"), tr("ID"),
                     //: Column heading: the score the row of the file gives
                     tr("Score"),
                     //: Column headings: the student of the class the row is, and what becomes of its score
                     tr("Student"), tr("What happens")},
                    tr("Rows of the file"), choices) {
    LineTable = m_table;
    AssignmentCombo = new QComboBox;
    AssignmentCombo->setAccessibleName(tr("Assignment"));
    ColumnCombo = new QComboBox;
    ColumnCombo->setAccessibleName(tr("Scores from column"));
    auto* form = static_cast<QFormLayout*>(choices);
    form->addRow(tr("&Assignment:"), AssignmentCombo);
    form->addRow(tr("Scores from &column:"), ColumnCombo);
    connect(AssignmentCombo, &QComboBox::currentIndexChanged, this, &ImportScoresForm::match);
    connect(ColumnCombo, &QComboBox::currentIndexChanged, this, &ImportScoresForm::match);
}

void ImportScoresForm::setFile(const scoreimport::Table& table, const QList<scoreimport::Student>& students,
                               const QList<Assignment>& assignments, int shownAssignment) {
    showingAnew();
    m_file = table;
    m_students = students;
    m_assignments = assignments;
    m_filling = true;
    AssignmentCombo->clear();
    for (const Assignment& a : assignments) AssignmentCombo->addItem(a.description, a.id);
    AssignmentCombo->setCurrentIndex(std::max(0, AssignmentCombo->findData(shownAssignment)));
    ColumnCombo->clear();
    for (int c : table.scoreColumns) ColumnCombo->addItem(table.headings.value(c), c);
    ColumnCombo->setCurrentIndex(std::max(0, ColumnCombo->findData(table.suggested)));
    m_filling = false;
    match();
    ImportCommand->setFocus();
}

int ImportScoresForm::assignmentId() const { return AssignmentCombo->currentData().toInt(); }

void ImportScoresForm::match() {
    if (m_filling || AssignmentCombo->currentIndex() < 0 || ColumnCombo->currentIndex() < 0) return;
    const Assignment& assignment = m_assignments[AssignmentCombo->currentIndex()];
    m_lines = scoreimport::Match(m_file, ColumnCombo->currentData().toInt(), m_students, assignment.maxPoints);
    LineTable->setRowCount(int(m_lines.size()));
    int stored = 0, above = 0, notInClass = 0, conflicts = 0, notNumbers = 0, none = 0;
    for (int r = 0; r < m_lines.size(); ++r) {
        const scoreimport::Line& l = m_lines[r];
        using scoreimport::Line;
        stored += l.status == Line::Matched;
        above += l.status == Line::Matched && l.aboveMaximum;
        notInClass += l.status == Line::NotInClass;
        conflicts += l.status == Line::Conflict;
        notNumbers += l.status == Line::NotANumber;
        none += l.status == Line::NoScore;
        const QStringList cells{QString::number(l.row), l.name, l.id, l.text, l.student, outcome(l, assignment.maxPoints)};
        for (int c = 0; c < cells.size(); ++c) LineTable->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    LineTable->resizeColumnsToContents();
    FitTableWidth(LineTable, this);
    //: %1 is the assignment, %2 the heading of the file's column
    QString scores = tr("%n scores for %1 from the column \"%2\"", nullptr, stored)
                         .arg(assignment.description, ColumnCombo->currentText());
    //: %1 is "3 scores for Quiz 1 from the column "Points"", %2 how many of them are above the maximum
    if (above > 0) scores = tr("%1 (%2 above the maximum)").arg(scores, QString::number(above));
    //: %1 is "3 scores for Quiz 1 from the column "Points"" (what is stored); %3 is "2 conflicts"
    QString summary = tr("%1; not stored: %2 not in the class, %3, %4 not a number; %5 without a score.")
                          .arg(scores, QString::number(notInClass), tr("%n conflicts", nullptr, conflicts),
                               QString::number(notNumbers), QString::number(none));
    //: %1 is what separates the fields, as "commas"; %2 the file's encoding
    summary += "\n" + tr("Read as a table separated by %1, in %2.").arg(m_file.separator, m_file.encoding);
    if (m_file.passedOver > 0)
        summary += " " + tr("Passed over: %n rows that are not students.", nullptr, m_file.passedOver);
    SummaryLabel->setText(summary);
    ImportCommand->setEnabled(stored > 0);
}
