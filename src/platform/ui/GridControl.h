#pragma once

#include "GridModel.h"

#include <QHash>
#include <QVector>
#include <QWidget>
#include <vector>

class QTableView;

// The grid the grade sheet is built on, in the vocabulary it is written in: rows and columns
// counted with the fixed heading row and the fixed columns, text by cell, a current cell with a
// change signal, widths and positions in twips. Row 0 is the heading row (it stays in view while
// the rows scroll) and the fixed columns stay in view while the columns scroll. The grid is not
// editable itself; the grade sheet lays its own editor over a cell.
class GridControl : public QWidget {
    Q_OBJECT

public:
    enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

    explicit GridControl(QWidget* parent = nullptr);

    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int cols);
    int FixedRows() const { return 1; }
    int FixedCols() const;
    void setFixedCols(int cols);

    // Empties every cell and heading.
    void Clear();
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // A note marks a cell that wants a second look: the cell is tinted and the note is its tool
    // tip. Filling or clearing the grid removes every note.
    QString CellNote(int row, int col) const;
    void setCellNote(int row, int col, const QString& note);
    // A mark shows the cell differently (another text, a corner mark) and describes it to the tool
    // tip and to screen readers; its text stays what TextMatrix gives. Filling or clearing removes it.
    using CellMarking = GridCellMark;
    CellMarking CellMark(int row, int col) const;
    void setCellMark(int row, int col, const CellMarking& mark);
    // The tint of a cell with a note: light enough for dark text, plain to see beside white.
    static QColor NoteTint() { return QColor(255, 224, 140); }
    // The current cell's row: light enough for black text, apart from the note's tint.
    static QColor CurrentRowTint() { return QColor(222, 234, 252); }

    int Row() const { return m_row; }
    int Col() const { return m_col; }
    // Moves the current cell; RowColChange follows when it changes. Fixed cells cannot be current.
    void setCurrentCell(int row, int col);
    // The selected cells that can be current, as (column, row) points; a selection is one block.
    QList<QPoint> SelectedCells() const;
    // Selects the block from one cell to another, leaving the current cell where it is.
    void selectBlock(int row1, int col1, int row2, int col2);
    // Shows the first rows and columns, wherever the current cell is.
    void scrollToTop();
    void scrollToCurrentCell();

    // Widths are the smallest a column is given: a column grows to show its heading whole (on two
    // lines at most) and its cells whole (a fixed column up to half the grid's width).
    int ColWidth(int col) const;  // twips
    void setColWidth(int col, int twips);
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment);
    // A short word on a line of its own under a column's heading (the heading row grows a line
    // while any column has one); `said` is what the tool tip and a screen reader give for it.
    // Filling or clearing removes it.
    void setHeadingTag(int col, const QString& tag, const QString& said = {});
    // The heading cells of a fixed column keep their own alignment.
    void setFixedAlignment(int col, int alignment);

    // Positions inside the grid, in twips, following scrolling.
    int RowPos(int row) const;
    int ColPos(int col) const;
    int RowHeight(int row) const;
    bool RowIsVisible(int row) const;
    bool ColIsVisible(int col) const;

    // While a fill runs the views are not told of each cell; they redraw once when it ends.
    void beginFill();
    void endFill();

    QTableView* table() const { return m_table; }

signals:
    void RowColChange();
    // A click on the cell that is already current.
    void CurrentCellClicked();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void onCurrentCellChanged(int row, int col, int previousRow, int previousCol);
    // The width a column needs for its heading and cells, at least its set width.
    int neededWidth(int col) const;
    int cellPadding() const;
    int textWidth(const QString& text) const;
    int mostWidth(int col, int needed) const;
    int headingWidth(const QString& heading) const;
    // Two lines of heading, three with a tag.
    void fitHeadingHeight();
    void applyWidth(int col, int pixels);
    void fitColumn(int col);
    void layoutFrozen();
    void hideScrollingColumnsInFrozenView();

    GridModel* m_model;
    QTableView* m_table;
    QTableView* m_frozen = nullptr;
    int m_row = 0;
    int m_col = 0;
    bool m_moving = false;
    bool m_filling = false;
    QVector<int> m_setWidths;  // pixels, by column: the smallest each column is given
    // Widths measured once per font: by letter, whole texts beyond Latin letters, and headings.
    mutable std::vector<qreal> m_charWidths;
    mutable QHash<QString, int> m_textWidths;
    mutable QHash<QString, int> m_headingWidths;
};
