/*
 * Holds a grid of strings in one row-major vector and presents it to Qt views, with grid row 0
 * given as the horizontal header and grid row r as model row r − 1. Notes and marks are kept by
 * the cell key gridRow × m_cols + col, tags by column, and alignments in vectors by column. While
 * batch mode is on, setters change the store without signals; turning it off sends one refresh of
 * every cell and heading. data and headerData build each role from the text, mark, note, tag and
 * current row on every call.
 */
#include "GridModel.h"

#include "GridControl.h"

#include <QFont>

// Cells are copied where old and new grids overlap, with the new stride: growing 3 × 4 to 3 × 5
// moves cell (1, 2) from index 6 to 7.
void GridModel::resize(int gridRows, int gridCols) {
    beginResetModel();
    QVector<QString> cells(std::size_t(gridRows) * gridCols);
    for (int r = 0; r < std::min(gridRows, m_rows); ++r)
        for (int c = 0; c < std::min(gridCols, m_cols); ++c) cells[r * gridCols + c] = m_cells[r * m_cols + c];
    m_cells = std::move(cells);
    // Notes, marks and tags are dropped on every resize; note and mark keys depend on the column
    // count.
    m_notes.clear();
    m_marks.clear();
    m_tags.clear();
    m_rows = gridRows;
    m_cols = gridCols;
    // Alignments of kept columns survive; new columns get -1, meaning unset.
    m_align.resize(gridCols, -1);
    m_fixedAlign.resize(gridCols, -1);
    endResetModel();
}

void GridModel::clearAll() {
    // Dimensions and alignments stay; only texts, notes, marks and tags go.
    for (QString& c : m_cells) c.clear();
    m_notes.clear();
    m_marks.clear();
    m_tags.clear();
    // Model rows run from 0 to m_rows − 2; the guard skips a grid with no data rows.
    if (!m_batch && m_rows > 1 && m_cols > 0) {
        emit dataChanged(index(0, 0), index(m_rows - 2, m_cols - 1));
        emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
    }
}

const QString& GridModel::text(int gridRow, int col) const {
    // Out-of-range cells give a shared empty string, so the returned reference stays valid.
    static const QString none;
    if (gridRow < 0 || gridRow >= m_rows || col < 0 || col >= m_cols) return none;
    return m_cells[gridRow * m_cols + col];
}

void GridModel::setText(int gridRow, int col, const QString& text) {
    if (gridRow < 0 || gridRow >= m_rows || col < 0 || col >= m_cols) return;
    m_cells[gridRow * m_cols + col] = text;
    if (m_batch) return;
    // Row 0 is the header, so its change is signalled as header data rather than cell data.
    if (gridRow == 0) {
        emit headerDataChanged(Qt::Horizontal, col, col);
    } else {
        const QModelIndex i = index(gridRow - 1, col);
        emit dataChanged(i, i, {Qt::DisplayRole});
    }
}

void GridModel::setHeadingTag(int col, const QString& tag, const QString& said) {
    // said falls back to the tag text.
    const Tag given{tag, said.isEmpty() ? tag : said};
    // An unchanged tag sends nothing; an absent column compares as a default Tag.
    if (col < 0 || col >= m_cols || m_tags.value(col) == given) return;
    if (tag.isEmpty()) m_tags.remove(col);
    else m_tags.insert(col, given);
    if (!m_batch) emit headerDataChanged(Qt::Horizontal, col, col);
}

void GridModel::setNote(int gridRow, int col, const QString& note) {
    // Notes start at grid row 1, so heading cells take none.
    if (gridRow < 1 || gridRow >= m_rows || col < 0 || col >= m_cols) return;
    const int key = gridRow * m_cols + col;
    // Setting the same note sends nothing; an empty note removes it.
    if (m_notes.value(key) == note) return;
    if (note.isEmpty()) m_notes.remove(key);
    else m_notes.insert(key, note);
    if (m_batch) return;
    const QModelIndex i = index(gridRow - 1, col);
    emit dataChanged(i, i, {Qt::BackgroundRole, Qt::ToolTipRole});
}

void GridModel::setMark(int gridRow, int col, const Mark& mark) {
    if (gridRow < 1 || gridRow >= m_rows || col < 0 || col >= m_cols) return;
    const int key = gridRow * m_cols + col;
    if (mark.isEmpty()) {
        // Removing a mark that is not there sends nothing; a mark set again still signals.
        if (!m_marks.remove(key)) return;
    } else {
        m_marks.insert(key, mark);
    }
    if (m_batch) return;
    const QModelIndex i = index(gridRow - 1, col);
    // Every role that a mark can change is refreshed.
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleTextRole, CornerMarkRole, StruckRole, Qt::FontRole, CommentMarkRole});
}

void GridModel::setFixedCols(int cols) {
    // A reset makes views ask again for flags and backgrounds, which depend on the fixed count.
    beginResetModel();
    m_fixedCols = cols;
    endResetModel();
}

void GridModel::setAlignment(int col, int alignment) {
    if (col < 0 || col >= m_cols) return;
    m_align[col] = alignment;
    // Refreshes only the alignment role of the column's data rows.
    if (!m_batch && m_rows > 1) emit dataChanged(index(0, col), index(m_rows - 2, col), {Qt::TextAlignmentRole});
}

void GridModel::setFixedAlignment(int col, int alignment) {
    if (col < 0 || col >= m_cols) return;
    m_fixedAlign[col] = alignment;
    if (!m_batch) emit headerDataChanged(Qt::Horizontal, col, col);
}

void GridModel::setBatch(bool batch) {
    m_batch = batch;
    // Ending a batch refreshes all data and headings once.
    if (!batch && m_rows > 1 && m_cols > 0) {
        emit dataChanged(index(0, 0), index(m_rows - 2, m_cols - 1));
        emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
    }
}

// 31 grid rows give 30 model rows; a heading-only grid gives none.
int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : std::max(m_rows - 1, 0); }
int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_cols; }

Qt::Alignment GridModel::qtAlignment(int gridRow, int col) const {
    const bool fixed = gridRow == 0 || col < m_fixedCols;
    // Fixed cells and headings use m_fixedAlign; -1 means unset, so headings centre and cells go
    // left.
    int a = fixed ? m_fixedAlign.value(col, -1) : m_align.value(col, -1);
    if (a < 0) a = gridRow == 0 ? GridControl::AlignCenter : GridControl::AlignLeft;
    const int wrap = int(Qt::TextWordWrap);
    // Values outside the Alignment enum fall to the left case; word wrap is always added.
    switch (a) {
        case GridControl::AlignRight:
            return Qt::Alignment(int(Qt::AlignRight | Qt::AlignVCenter) | wrap);
        case GridControl::AlignCenter:
            return Qt::Alignment(int(Qt::AlignCenter) | wrap);
        default:
            return Qt::Alignment(int(Qt::AlignLeft | Qt::AlignVCenter) | wrap);
    }
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int gridRow = index.row() + 1;
    // The cell's mark is looked up once for every role below.
    const auto marked = m_marks.constFind(gridRow * m_cols + index.column());
    const Mark* cellMark = marked == m_marks.constEnd() ? nullptr : &*marked;
    // What the cell says: its text, or what its mark says instead.
    auto said = [&] {
        return cellMark && !cellMark->description.isEmpty() ? cellMark->description : text(gridRow, index.column());
    };
    switch (role) {
        case Qt::DisplayRole:
            // A mark's shown text replaces the cell text on screen only; the stored text is left
            // as is.
            return cellMark && !cellMark->shown.isEmpty() ? cellMark->shown : text(gridRow, index.column());
        case Qt::ToolTipRole: {
            const QString n = note(gridRow, index.column());
            if (n.isEmpty()) return said();
            // With a note, the tip is the note, followed on a new line by the mark's description
            // when there is one.
            return cellMark && !cellMark->description.isEmpty() ? n + "\n" + cellMark->description : n;
        }
        case Qt::AccessibleTextRole: {
            // What a screen reader says for a cell: the row's heading (column 0), the column's
            // heading, and the cell ("Lee, Ann, Test 1, 85").
            QStringList parts{text(gridRow, 0)};
            if (index.column() > 0) parts << text(0, index.column()) << said();
            // Empty parts, such as a blank name, are dropped before joining.
            parts.removeAll(QString());
            return parts.join(", ");
        }
        case CornerMarkRole:
            return cellMark && cellMark->corner;
        case StruckRole:
            return cellMark && cellMark->struck;
        case CommentMarkRole:
            return cellMark && cellMark->commented;
        case Qt::FontRole: {
            if (!cellMark || !cellMark->bold) return {};
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(qtAlignment(gridRow, index.column()));
        case Qt::BackgroundRole:
            // A note's tint wins over the current row's, which wins over the fixed-column heading
            // brush.
            if (m_notes.contains(gridRow * m_cols + index.column())) return QBrush(GridControl::NoteTint());
            if (gridRow == m_currentRow) return QBrush(GridControl::CurrentRowTint());
            if (index.column() < m_fixedCols) return m_heading;
            return {};
        default:
            return {};
    }
}

void GridModel::setCurrentRow(int gridRow) {
    if (gridRow == m_currentRow) return;
    // Both the old and new rows are repainted, and row 0, meaning no row, is skipped; this signals
    // even during a batch.
    const int previous = std::exchange(m_currentRow, gridRow);
    for (int row : {previous, gridRow})
        if (row > 0 && row < m_rows) emit dataChanged(index(row - 1, 0), index(row - 1, m_cols - 1), {Qt::BackgroundRole});
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole || role == Qt::AccessibleTextRole) {
        const auto tag = m_tags.constFind(section);
        if (tag == m_tags.cend()) return text(0, section);
        // On screen the tag goes on a line under the heading; the tool tip and screen reader get
        // the heading, a comma and the said text.
        return role == Qt::DisplayRole ? text(0, section) + "\n" + tag->shown : text(0, section) + ", " + tag->said;
    }
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(qtAlignment(0, section));
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Fixed-column cells can't be selected, which keeps them out of SelectedCells and block
    // selections.
    return index.column() < m_fixedCols ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
