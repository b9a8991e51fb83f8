#pragma once

#include "data/Comments.h"
#include "data/GradingScale.h"

#include <QHash>
#include <QMap>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>

class QValidator;

// What the grade sheet knows of the class it shows, by grid row and column, and the flags its
// handlers keep one another informed by.
struct GradeSheetState {
    QVector<std::int32_t> StudentIDs;     // by grid row
    QVector<std::int32_t> AssignmentIDs;  // by grid column; grows with the class
    bool Filling = false;
    bool Updating = false;
    bool QueryOK = false;
    int EditRow = 0;
    int EditCol = 0;
    int CalcRow = 0;
    bool Calculating = false;
    QPointer<QWidget> FocusControl;
    QString AsnBookmark;
    bool FillingAssignment = false;
    bool DescriptionChanged = false;
    bool MaxPointsChanged = false;
    bool WeightChanged = false;
    bool DateChanged = false;
};

// The grade sheet's own working state: what it keeps between keystrokes so that a keystroke reads
// and paints no more than it must.
struct GradeSheetWork {
    QList<std::int32_t> m_pendingAverages;  // by student
    QHash<std::pair<int, int>, int> m_cellMarks;
    QHash<std::pair<int, int>, comments::Comment> m_comments;  // by grid row and column
    bool m_categorised = false;  // the class adds up by categories, which may drop scores
    grading::Scale m_scale;      // the class's grading scale; without one, no Letter column
    // What is said of each typed grade typed before the student's average last changed, by student.
    QHash<std::int32_t, QString> m_staleGrades;
    // The scores of the column the panel's figures are of, by grid row, kept as they are typed so
    // that a keystroke reads no other cell; -1 when they must be read again.
    int m_figuresCol = -1;
    QVector<std::optional<double>> m_figuresScores;
    int m_selectionEnd = -1;  // the row a selection extended from the keyboard reaches
    QString m_sheetFile;             // the data file the sheet was loaded on
    QVector<QVariant> m_maxPoints;   // each grid column's maximum points (null outside assignments)
    QString m_entryText;             // what the edit cell held when the teacher entered it
    QString m_storedText;            // what the edit cell's last successful change stored
    int m_storeFailure = 0;          // the error number of the failure that lasts; 0 when storing works
    int m_refusal = 0;               // the last failure that lasted: what the values not stored met
    // Values typed while the file refused them, by class, student and assignment (0: the grade).
    using NotStoredKey = std::tuple<int, std::int32_t, std::int32_t>;
    QMap<NotStoredKey, QString> m_notStored;
    QList<QPointer<QLineEdit>> m_markedBoxes;  // panel boxes holding what was not stored
    QPalette m_editorPalette;
    // Holds a grade typed in the editor to the size the file keeps.
    QValidator* m_gradeLength = nullptr;
    QPointer<QWidget> m_boxAway;     // a panel box the keyboard went from to a menu, not yet left
    bool m_assignmentShown = false;
    bool m_showingCell = false;  // the editor is being filled from its cell: nothing to store
    bool m_editingInside = false;  // F2 or a double click: the arrows move the caret, not the cell
    bool m_panelsHiddenWithoutClass = false;  // the panels went when no class was shown
    bool m_keyboardToEditor = false;  // the current cell moves and the keyboard goes with it to the editor
};
