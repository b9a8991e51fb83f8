#include "ImportScoresForm.h"

#include "platform/runtime/Runtime.h"
#include "platform/ui/Tables.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

QString outcome(const scoreimport::Line& line, const QVariant& maximum) {
    using scoreimport::Line;
    switch (line.status) {
        case Line::Matched:
            if (line.excused) return QString("stored: excused");
            return line.aboveMaximum ? QString("stored: above the maximum of %1").arg(runtime::FormatSingle(maximum.toDouble()))
                                     : QString("stored");
        case Line::NotInClass: return "not stored: no student of the class";
        case Line::Conflict: return "not stored: " + line.why;
        case Line::NotANumber: return "not stored: not a number";
        case Line::NoScore: return "no score: left as it is";
    }
    return {};
}

}  // namespace

ImportScoresForm::ImportScoresForm(Context& ctx) : ImportScoresForm(ctx, new QFormLayout) {}

ImportScoresForm::ImportScoresForm(Context& ctx, QLayout* choices)
    : ImportPreview(ctx, "Import Scores", {"Row", "Name", "ID", "Score", "Student", "What happens"}, "Rows of the file",
                    choices) {
    LineTable = m_table;
    AssignmentCombo = new QComboBox;
    AssignmentCombo->setAccessibleName("Assignment");
    ColumnCombo = new QComboBox;
    ColumnCombo->setAccessibleName("Scores from column");
    auto* form = static_cast<QFormLayout*>(choices);
    form->addRow("&Assignment:", AssignmentCombo);
    form->addRow("Scores from &column:", ColumnCombo);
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
    QString summary = QString("%1 for %2 from the column \"%3\"")
                          .arg(runtime::Counted(stored, "score", "scores"), assignment.description, ColumnCombo->currentText());
    if (above > 0) summary += QString(" (%1 above the maximum)").arg(above);
    summary += QString("; not stored: %1 not in the class, %2, %3 not a number; %4 without a score.")
                   .arg(notInClass)
                   .arg(runtime::Counted(conflicts, "conflict", "conflicts"))
                   .arg(notNumbers)
                   .arg(none);
    summary += QString("\nRead as a table separated by %1, in %2.").arg(m_file.separator, m_file.encoding);
    if (m_file.passedOver > 0)
        summary += QString(" Passed over: %1 that are not students.").arg(runtime::Counted(m_file.passedOver, "row", "rows"));
    SummaryLabel->setText(summary);
    ImportCommand->setEnabled(stored > 0);
}
