#pragma once

#include <QAbstractTableModel>
#include <QBrush>
#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

// A mark changes how a cell is shown without changing its text.
struct GridCellMark {
    QString shown;        // shown instead of the text, when not empty
    QString description;  // said, and shown as the tool tip, instead of the text, when not empty
    bool corner = false;  // a small mark in the cell's corner
    bool struck = false;  // greyed and struck through: there, but not counted
    bool bold = false;    // stands over another value (a grade typed over a computed one)
    bool commented = false;  // a small mark in the other corner: the cell has a comment
    bool isEmpty() const { return shown.isEmpty() && description.isEmpty() && !corner && !struck && !bold && !commented; }
};

// The cells of the grid. Row 0 of the grid is the heading row and is given to the views as their
// heading; the other rows are model rows. Fixed columns can be seen but not selected.

class GridModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit GridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    int gridRows() const { return m_rows; }
    int gridCols() const { return m_cols; }
    void resize(int gridRows, int gridCols);
    void clearAll();

    const QString& text(int gridRow, int col) const;
    void setText(int gridRow, int col, const QString& text);
    // A cell with a note is tinted and shows the note as its tool tip.
    QString note(int gridRow, int col) const { return m_notes.value(gridRow * m_cols + col); }
    void setNote(int gridRow, int col, const QString& note);
    // A short word under a column's heading, on a line of its own, and what its tool tip and a
    // screen reader say for it (the word written out).
    QString headingTag(int col) const { return m_tags.value(col).shown; }
    void setHeadingTag(int col, const QString& tag, const QString& said);
    bool hasHeadingTags() const { return !m_tags.isEmpty(); }

    using Mark = GridCellMark;
    static constexpr int CornerMarkRole = Qt::UserRole + 1;
    static constexpr int StruckRole = Qt::UserRole + 2;
    static constexpr int CommentMarkRole = Qt::UserRole + 3;
    Mark mark(int gridRow, int col) const { return m_marks.value(gridRow * m_cols + col); }
    void setMark(int gridRow, int col, const Mark& mark);

    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols);
    int alignment(int col) const { return m_align.value(col, 0); }
    void setAlignment(int col, int alignment);
    void setFixedAlignment(int col, int alignment);
    void setHeadingBrush(const QBrush& brush) { m_heading = brush; }
    // The row of the current cell, tinted so that the eye finds it (0: none).
    void setCurrentRow(int gridRow);

    void setBatch(bool batch);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    Qt::Alignment qtAlignment(int gridRow, int col) const;

    int m_rows = 1;
    int m_cols = 0;
    int m_fixedCols = 2;
    QVector<QString> m_cells;  // m_rows x m_cols, row 0 the headings
    QHash<int, QString> m_notes;
    struct Tag {
        QString shown, said;
        bool operator==(const Tag&) const = default;
    };
    QHash<int, Tag> m_tags;  // by column  // by cell, as m_cells; few cells have one
    QHash<int, Mark> m_marks;     // the same
    QVector<int> m_align;
    QVector<int> m_fixedAlign;
    QBrush m_heading;
    int m_currentRow = 0;
    bool m_batch = false;
};
