#pragma once

#include "ImportPreview.h"
#include "data/ScoreImport.h"
#include "shell/HelpTopics.h"

class QComboBox;

// "Import Scores": the scores a file brings for one assignment of the class, shown row by row
// before anything is written: which student each row is, and which rows are not stored (no
// student of the class, a conflict, not a number). The teacher picks the assignment and the
// file's column of scores; Import stores the matched scores, Cancel (or Escape) nothing.
class ImportScoresForm : public ImportPreview {
    Q_OBJECT

public:
    struct Assignment {
        int id = 0;
        QString description;
        QVariant maxPoints;
    };

    explicit ImportScoresForm(Context& ctx);
    int HelpTopic() const override { return help::ImportExport; }

    void setFile(const scoreimport::Table& table, const QList<scoreimport::Student>& students,
                 const QList<Assignment>& assignments, int shownAssignment);
    int assignmentId() const;
    // Every row of the file with what becomes of it, for the chosen assignment and column.
    const QList<scoreimport::Line>& lines() const { return m_lines; }

    QComboBox* AssignmentCombo;
    QComboBox* ColumnCombo;
    QTableWidget* LineTable;

private:
    ImportScoresForm(Context& ctx, QLayout* choices);
    void match();

    scoreimport::Table m_file;
    QList<scoreimport::Student> m_students;
    QList<Assignment> m_assignments;
    QList<scoreimport::Line> m_lines;
    bool m_filling = false;
};
