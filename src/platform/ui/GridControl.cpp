/*
 * Presents a grade grid as a table widget addressed in grid coordinates, where row 0 is the
 * heading row shown by the horizontal header and grid row r is model row r − 1. A second view of
 * the same GridModel is laid over the table's left edge to keep the fixed columns in view. It
 * shares the table's delegate and selection model, and layoutFrozen keeps its widths, header
 * height, geometry and vertical scroll matched to the table. Column widths are worked out from set
 * minimums, heading text and cell text, with measurements cached per font. The current cell lives
 * in m_row and m_col, is kept out of fixed columns and is reported through RowColChange, while
 * beginFill and endFill hold back per-cell signals and refits until the fill ends.
 */
#include "GridControl.h"

#include "CellPainter.h"
#include "GridModel.h"
#include "Twips.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <limits>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A view of the grid's cells that tells screen readers of its current cell and its selection only
// while it has the keyboard. The view of the fixed columns laid over the left edge never has it, so
// that a screen reader meets one table; and while the grade sheet's editor has the keyboard, the
// editor speaks for the cell, the cell's move beneath it unannounced.
class GridView final : public QTableView {
public:
    using QTableView::QTableView;

protected:
    // Calling past QTableView to QAbstractItemView keeps the base view's handling of the move
    // while skipping the table's own step.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        if (hasFocus()) QTableView::currentChanged(current, previous);
        else QAbstractItemView::currentChanged(current, previous);
    }
    // Same split as currentChanged: the shared selection model reaches both views, and only the
    // focused one goes through QTableView.
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override {
        if (hasFocus()) QTableView::selectionChanged(selected, deselected);
        else QAbstractItemView::selectionChanged(selected, deselected);
    }
};

}  // namespace

GridControl::GridControl(QWidget* parent) : QWidget(parent) {
    // The model belongs to this widget and is shared by both views below.
    m_model = new GridModel(this);
    // The model uses this brush, taken from the palette's button colour, as the background of
    // fixed-column cells.
    m_model->setHeadingBrush(palette().button());
    m_table = new GridView(this);
    m_table->setModel(m_model);
    // One painter serves both views, so fixed and scrolling cells are drawn alike.
    auto* cells = new CellPainter(this);
    m_table->setItemDelegate(cells);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Contiguous selection keeps any selection to one block, which is what SelectedCells and
    // selectBlock work in.
    m_table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    // With the vertical header hidden, row positions count only from the table's frame and the
    // horizontal header.
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setHighlightSections(false);
    // Headings wrap onto a second line, so that assignment names are readable in narrow columns.
    fitHeadingHeight();
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setWordWrap(false);
    // Rows are the font height plus 8 pixels, e.g. 24 for a 16-pixel font; the frozen view uses
    // the same fixed value, so its rows line up with the table's.
    const int rowHeight = fontMetrics().height() + 8;
    m_table->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    // The fixed columns: a second view of the same cells laid over the left edge, so that names
    // and averages stay in view while the assignment columns scroll under it.
    m_frozen = new GridView(m_table);
    m_frozen->setModel(m_model);
    m_frozen->setItemDelegate(cells);
    // Sharing the selection model makes the two views one selection and one current index, so a
    // click in either reaches onCurrentCellChanged.
    m_frozen->setSelectionModel(m_table->selectionModel());
    // Without focus, this view never gives screen readers its own notices, per GridView.
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_frozen->verticalHeader()->hide();
    m_frozen->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_frozen->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->horizontalHeader()->setHighlightSections(false);
    // The frozen view shows no scroll bars; its vertical offset is driven from the table's by the
    // connections below and by layoutFrozen.
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_frozen->setWordWrap(false);
    m_frozen->setFrameShape(QFrame::NoFrame);
    m_frozen->setStyleSheet("QTableView { border-right: 1px solid palette(mid); }");
    // Stacking the table's viewport under the frozen view lets the overlay paint over the scrolled
    // cells.
    m_table->viewport()->stackUnder(m_frozen);
    // Events on the viewport reach eventFilter, which relays its resizes to layoutFrozen.
    m_table->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);

    // The two vertical scroll bars follow each other; a scroll bar emits valueChanged only on a
    // real change, so setting the same value back ends the exchange.
    connect(m_frozen->verticalScrollBar(), &QScrollBar::valueChanged, m_table->verticalScrollBar(), &QScrollBar::setValue);
    connect(m_table->verticalScrollBar(), &QScrollBar::valueChanged, m_frozen->verticalScrollBar(), &QScrollBar::setValue);
    // A column resize re-lays the overlay, except during a fill, where endFill does it once after
    // all columns are fitted.
    connect(m_table->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!m_filling) layoutFrozen();
    });
    // A model reset, from resize or setFixedCols, can change the columns, so the set hidden in the
    // frozen view is worked out again.
    connect(m_model, &QAbstractItemModel::modelReset, this, &GridControl::hideScrollingColumnsInFrozenView);
    // The selection model reports model rows; onCurrentCellChanged takes them as they are and adds
    // 1 itself.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                onCurrentCellChanged(current.row(), current.column(), previous.row(), previous.column());
            });
    connect(m_table, &QTableView::clicked, this, [this](const QModelIndex& index) {
        // Compares in grid rows: model row 4 is grid row 5, and the signal goes out only when the
        // clicked cell matches m_row and m_col.
        if (index.row() + 1 == m_row && index.column() == m_col) emit CurrentCellClicked();
    });
    // A click on a row's name makes the row current, in the column the teacher is in.
    connect(m_frozen, &QTableView::clicked, this, [this](const QModelIndex& index) {
        // With 2 fixed columns and m_col at 0 (no current cell yet), a click on a name makes
        // column 2 current; otherwise the current column is kept.
        if (index.column() < FixedCols()) setCurrentCell(index.row() + 1, m_col >= FixedCols() ? m_col : FixedCols());
    });
    // Starts with one heading row, one data row and two columns.
    m_model->resize(2, 2);
}

int GridControl::Rows() const { return m_model->gridRows(); }
int GridControl::Cols() const { return m_model->gridCols(); }
int GridControl::FixedCols() const { return m_model->fixedCols(); }

// Grid rows stay at least 1 so the heading row remains; the model drops notes, marks and tags, and
// the current cell goes back to (0, 0), which is no cell, with its row tint cleared and no
// RowColChange.
void GridControl::setRows(int rows) {
    if (rows == Rows()) return;
    m_model->resize(std::max(rows, 1), Cols());
    m_row = m_col = 0;
    m_model->setCurrentRow(0);
}

void GridControl::setCols(int cols) {
    if (cols == Cols()) return;
    // The count goes to the model as given, with no lower bound; the current cell resets as in
    // setRows.
    m_model->resize(Rows(), cols);
    m_row = m_col = 0;
    m_model->setCurrentRow(0);
}

void GridControl::setFixedCols(int cols) {
    if (cols == FixedCols()) return;
    m_model->setFixedCols(cols);
    // The model reset above also reaches this call through the modelReset connection.
    hideScrollingColumnsInFrozenView();
}

void GridControl::hideScrollingColumnsInFrozenView() {
    // Only fixed columns show in the frozen view; every column at or past FixedCols is hidden
    // there.
    for (int c = 0; c < Cols(); ++c) m_frozen->setColumnHidden(c, c >= FixedCols());
    layoutFrozen();
}

void GridControl::beginFill() {
    // m_filling holds back the refits in setTextMatrix, setHeadingTag, setColWidth and Clear, and
    // the overlay layout on column resize.
    m_filling = true;
    m_model->setBatch(true);
}

void GridControl::endFill() {
    // Order matters: the batch ends first so the model sends one refresh for all cells, then
    // heading height and widths are fitted from the filled text; m_filling stays set through the
    // fits so no width change re-lays the overlay, which is done once last.
    m_model->setBatch(false);
    fitHeadingHeight();
    for (int c = 0; c < Cols(); ++c) fitColumn(c);
    m_filling = false;
    layoutFrozen();
}

void GridControl::Clear() {
    m_model->clearAll();
    // Clearing drops every tag, so the heading row may shrink back to two lines.
    if (!m_filling) fitHeadingHeight();
}

void GridControl::setHeadingTag(int col, const QString& tag, const QString& said) {
    m_model->setHeadingTag(col, tag, said);
    // Mid-fill, endFill does the fitting for every column.
    if (m_filling) return;
    fitHeadingHeight();
    fitColumn(col);
}

void GridControl::fitHeadingHeight() {
    // A 16-pixel font gives 2 × 16 + 8 = 40 pixels without tags and 56 with; the height is set
    // only when it differs.
    const int lines = m_model->hasHeadingTags() ? 3 : 2;
    if (m_table->horizontalHeader()->height() == lines * fontMetrics().height() + 8) return;
    // updateGeometries is a protected slot of the views, so it is reached by name through the
    // meta-object system.
    m_table->horizontalHeader()->setFixedHeight(lines * fontMetrics().height() + 8);
    // The cells move down under the taller heading at once.
    QMetaObject::invokeMethod(m_table, "updateGeometries");
    // The constructor calls this before the frozen view exists, while m_frozen is still null.
    if (m_frozen) {
        QMetaObject::invokeMethod(m_frozen, "updateGeometries");
        layoutFrozen();
    }
}

QString GridControl::TextMatrix(int row, int col) const { return m_model->text(row, col); }

void GridControl::setTextMatrix(int row, int col, const QString& text) {
    m_model->setText(row, col, text);
    // Coordinates outside the grid go only to the model, which ignores them; column widths are
    // left alone.
    if (m_filling || col < 0 || col >= Cols()) return;
    // A heading change can narrow the column as well as widen it, so the column is fitted whole.
    if (row == 0) {
        fitColumn(col);
        return;
    }
    // A text that does not fit widens its column at once.
    const int width = m_table->columnWidth(col);
    const int needed = textWidth(text) + cellPadding();
    // Cells only widen a column here, never narrow it: at width 60, a text of 80 pixels plus 10
    // padding makes a scrolling column 90; a fixed column stops at mostWidth, which is never below
    // the present width.
    if (needed > width) applyWidth(col, std::min(needed, mostWidth(col, width)));
}

// Focus-frame margin plus one pixel on each side, and 4 more: a margin of 2 gives 10 pixels.
int GridControl::cellPadding() const { return 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_table) + 1) + 4; }

int GridControl::textWidth(const QString& text) const {
    // Most cells are short Latin texts: their width is the sum of their letters' advances, each
    // letter measured once (kerning takes off a pixel here and there; the cell's padding absorbs
    // any it adds). Other texts are measured whole, each once.
    constexpr char16_t latinEnd = 0x250;
    // Made once per font: one slot per code point below latinEnd, -1 meaning not yet measured;
    // changeEvent empties it.
    if (m_charWidths.empty()) m_charWidths.assign(latinEnd, -1);
    qreal sum = 0;
    for (QChar c : text) {
        // One code point past the table sends the whole text to be measured at once, dropping the
        // sum so far.
        if (c.unicode() >= latinEnd) {
            if (const auto it = m_textWidths.constFind(text); it != m_textWidths.cend()) return *it;
            // The cache is emptied whole once past 10000 entries, which bounds its size.
            if (m_textWidths.size() > 10000) m_textWidths.clear();
            const QFontMetricsF fm(m_table->font(), m_table);
            return *m_textWidths.insert(text, int(std::ceil(fm.horizontalAdvance(text))));
        }
        qreal& w = m_charWidths[c.unicode()];
        if (w < 0) w = QFontMetricsF(m_table->font(), m_table).horizontalAdvance(c);
        sum += w;
    }
    // Advances are fractional and the sum is rounded up, e.g. three letters of 6.4 give 19.2,
    // returned as 20.
    return int(std::ceil(sum));
}

int GridControl::mostWidth(int col, int needed) const {
    // A long name in a fixed column may take up to half the grid, so that the scores keep room to
    // scroll beside it; a longer one shows in full as its tool tip.
    const int set = col < m_setWidths.size() && m_setWidths[col] > 0 ? m_setWidths[col] : 0;
    // For a fixed column the cap is the largest of the width asked, three times its set width and
    // half this widget's width: set 100 and a widget of 800 give 400. Scrolling columns have no
    // cap.
    return col < FixedCols() ? std::max({needed, 3 * set, width() / 2}) : std::numeric_limits<int>::max();
}

QString GridControl::CellNote(int row, int col) const { return m_model->note(row, col); }
void GridControl::setCellNote(int row, int col, const QString& note) { m_model->setNote(row, col, note); }

GridControl::CellMarking GridControl::CellMark(int row, int col) const { return m_model->mark(row, col); }
void GridControl::setCellMark(int row, int col, const CellMarking& mark) { m_model->setMark(row, col, mark); }

void GridControl::scrollToTop() {
    // scrollToTop moves only vertically, so the horizontal bar is reset apart.
    m_table->scrollToTop();
    m_table->horizontalScrollBar()->setValue(0);
}

void GridControl::scrollToCurrentCell() { m_table->scrollTo(m_table->currentIndex()); }

void GridControl::setCurrentCell(int row, int col) {
    // Takes grid coordinates; the heading row, fixed columns and anything out of range are
    // ignored.
    if (row < 1 || row >= Rows() || col < FixedCols() || col >= Cols()) return;
    const QModelIndex target = m_model->index(row - 1, col);
    // Skipped only when both the stored cell and the view's current index already match.
    if (row == m_row && col == m_col && m_table->currentIndex() == target) return;
    // The change comes back through the selection model to onCurrentCellChanged, which updates
    // m_row and m_col and emits RowColChange.
    m_table->setCurrentIndex(target);
}

QList<QPoint> GridControl::SelectedCells() const {
    // Points are (column, grid row), so model row 0 in column 3 gives (3, 1).
    QList<QPoint> cells;
    for (const QModelIndex& i : m_table->selectionModel()->selectedIndexes())
        if (i.column() >= FixedCols()) cells << QPoint(i.column(), i.row() + 1);
    return cells;
}

void GridControl::selectBlock(int row1, int col1, int row2, int col2) {
    // clampRow turns a grid row into a model row inside the data rows; clampCol keeps to the
    // scrolling columns.
    auto clampRow = [&](int r) { return std::clamp(r, 1, Rows() - 1) - 1; };
    auto clampCol = [&](int c) { return std::clamp(c, FixedCols(), Cols() - 1); };
    // std::clamp needs its low bound no higher than its high one, so a grid with no data row or no
    // scrolling column returns before either lambda is used.
    if (Rows() < 2 || Cols() <= FixedCols()) return;
    const QItemSelection block(m_model->index(clampRow(row1), clampCol(col1)), m_model->index(clampRow(row2), clampCol(col2)));
    // Selecting through the selection model alone replaces the old block without moving the
    // current index.
    m_table->selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
}

void GridControl::onCurrentCellChanged(int row, int col, int previousRow, int previousCol) {
    // m_moving drops the currentChanged that the restore below sends back; an invalid index (row
    // -1) is ignored.
    if (m_moving || row < 0 || col < 0) return;
    if (col < FixedCols()) {
        // Fixed cells are headings: the current cell stays where it was.
        m_moving = true;
        // Restores the previous cell if it was a scrolling one, else clears the current index;
        // m_row and m_col keep their values.
        m_table->selectionModel()->setCurrentIndex(
            previousRow >= 0 && previousCol >= FixedCols() ? m_model->index(previousRow, previousCol) : QModelIndex(),
            QItemSelectionModel::ClearAndSelect);
        m_moving = false;
        return;
    }
    // A move to the cell already stored emits nothing.
    if (row + 1 == m_row && col == m_col) return;
    m_row = row + 1;
    m_col = col;
    // Moves the current-row tint in the model to the new grid row.
    m_model->setCurrentRow(m_row);
    emit RowColChange();
}

// The views keep widths in pixels; they are given out in twips.
int GridControl::ColWidth(int col) const { return twips::fromPixels(m_table->columnWidth(col)); }

void GridControl::setColWidth(int col, int width) {
    if (col < 0 || col >= Cols()) return;
    // m_setWidths grows to the column count on first use; unset columns hold 0, meaning no set
    // minimum.
    if (m_setWidths.size() < Cols()) m_setWidths.resize(Cols(), 0);
    m_setWidths[col] = twips::toPixels(width);
    // During a fill the width is only stored; endFill fits every column.
    if (!m_filling) fitColumn(col);
}

void GridControl::fitColumn(int col) { applyWidth(col, neededWidth(col)); }

void GridControl::applyWidth(int col, int pixels) {
    // A column already at the width is left untouched, so no sectionResized goes out.
    if (m_table->columnWidth(col) == pixels) return;
    m_table->setColumnWidth(col, pixels);
    // Fixed columns are mirrored in the frozen view at once; the table's sectionResized also lays
    // it out unless a fill is running.
    if (col < FixedCols()) m_frozen->setColumnWidth(col, pixels);
}

int GridControl::headingWidth(const QString& heading) const {
    if (heading.isEmpty()) return 0;
    // Widths are cached by heading text alone, emptied on font or style change and cleared whole
    // past 10000 entries.
    if (const auto it = m_headingWidths.constFind(heading); it != m_headingWidths.cend()) return *it;
    if (m_headingWidths.size() > 10000) m_headingWidths.clear();
    const QFontMetrics fm = m_table->horizontalHeader()->fontMetrics();
    const int margins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, m_table->horizontalHeader()) + 4;
    // No word is broken, and the heading takes two lines at most.
    int longestWord = 0;
    for (const QString& word : heading.split(' ', Qt::SkipEmptyParts)) longestWord = std::max(longestWord, fm.horizontalAdvance(word));
    // The search starts at the longest word or half the full width, whichever is more: a heading
    // 140 pixels wide with a longest word of 40 starts at 70.
    int width = std::max(longestWord, fm.horizontalAdvance(heading) / 2);
    const int twoLines = 2 * fm.lineSpacing();
    // The rectangle is far taller than two lines so the measured height is not cut short; the
    // width steps by half an average character, at least 1 pixel, until the text wraps into two
    // lines or reaches its full width.
    while (fm.boundingRect(QRect(0, 0, width, 100 * twoLines), Qt::TextWordWrap, heading).height() > twoLines &&
           width < fm.horizontalAdvance(heading))
        width += std::max(1, fm.averageCharWidth() / 2);
    // Header margins on both sides plus 4 pixels are added after the search.
    return *m_headingWidths.insert(heading, width + margins);
}

int GridControl::neededWidth(int col) const {
    // Without a set width, the header's default section size is the floor.
    const int set = col < m_setWidths.size() && m_setWidths[col] > 0 ? m_setWidths[col] : m_table->horizontalHeader()->defaultSectionSize();
    const QString tag = m_model->headingTag(col);
    const int tagWidth = tag.isEmpty() ? 0 : headingWidth(tag);
    const int needed = std::max({set, headingWidth(TextMatrix(0, col)), tagWidth});
    const int padding = cellPadding();
    const int most = mostWidth(col, needed);
    int cells = needed;
    // Row scanning stops once the cap is met, so a fixed column that reaches half the grid need
    // not measure every row.
    for (int r = 1; r < Rows() && cells < most; ++r) {
        cells = std::max(cells, textWidth(m_model->text(r, col)) + padding);
    }
    // The set width and headings are never cut by the cap; only cell text is.
    return std::max(needed, std::min(cells, most));
}

int GridControl::ColAlignment(int col) const { return m_model->alignment(col); }
void GridControl::setColAlignment(int col, int alignment) { m_model->setAlignment(col, alignment); }
void GridControl::setFixedAlignment(int col, int alignment) { m_model->setFixedAlignment(col, alignment); }

int GridControl::RowPos(int row) const {
    const int frame = m_table->frameWidth();
    // The heading row starts at the frame; a data row adds the header height and its scrolled
    // position, which is negative above the view.
    if (row == 0) return twips::fromPixels(frame);
    return twips::fromPixels(frame + m_table->horizontalHeader()->height() + m_table->rowViewportPosition(row - 1));
}

int GridControl::ColPos(int col) const {
    const int frame = m_table->frameWidth();
    // Fixed columns are measured in the frozen view, which does not scroll and sits at the table's
    // frame offset with no frame of its own.
    const int x = col < FixedCols() ? m_frozen->columnViewportPosition(col) : m_table->columnViewportPosition(col);
    return twips::fromPixels(frame + x);
}

int GridControl::RowHeight(int row) const {
    // Row 0's height is the header's, two or three lines tall.
    if (row == 0) return twips::fromPixels(m_table->horizontalHeader()->height());
    return twips::fromPixels(m_table->rowHeight(row - 1));
}

bool GridControl::RowIsVisible(int row) const {
    // The heading row always counts as visible; a data row counts when any part of it overlaps the
    // viewport.
    if (row <= 0) return true;
    const int y = m_table->rowViewportPosition(row - 1);
    return y + m_table->rowHeight(row - 1) > 0 && y < m_table->viewport()->height();
}

bool GridControl::ColIsVisible(int col) const {
    if (col < FixedCols()) return true;
    // A scrolling column under the overlay counts as hidden: with fixed columns 200 wide, a column
    // at x 150 and 40 wide ends at 190 and is not visible.
    int frozenWidth = 0;
    for (int c = 0; c < FixedCols() && c < Cols(); ++c) frozenWidth += m_table->columnWidth(c);
    const int x = m_table->columnViewportPosition(col);
    return x + m_table->columnWidth(col) > frozenWidth && x < m_table->viewport()->width();
}

void GridControl::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        // Cached widths depend on the font, so all three caches are dropped; column widths stay
        // until next fitted.
        m_textWidths.clear();
        m_charWidths.clear();
        m_headingWidths.clear();
        fitHeadingHeight();
    }
}

void GridControl::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // A wider grid leaves a long name more room.
    for (int c = 0; c < FixedCols() && c < Cols(); ++c) fitColumn(c);
    // layoutFrozen runs here and again when the viewport's own resize arrives.
    layoutFrozen();
}

bool GridControl::eventFilter(QObject* watched, QEvent* e) {
    // The table's own area is laid out after the grid's: the fixed columns follow it.
    if (watched == m_table->viewport() && e->type() == QEvent::Resize) layoutFrozen();
    // The event is passed on, so the viewport still handles its resize.
    return QWidget::eventFilter(watched, e);
}

void GridControl::layoutFrozen() {
    int width = 0;
    // Frozen column widths are copied from the table and summed for the overlay's width.
    for (int c = 0; c < FixedCols() && c < Cols(); ++c) {
        m_frozen->setColumnWidth(c, m_table->columnWidth(c));
        width += m_table->columnWidth(c);
    }
    m_frozen->horizontalHeader()->setFixedHeight(m_table->horizontalHeader()->height());
    const int frame = m_table->frameWidth();
    // One extra pixel leaves room for the style sheet's right border; the height covers the header
    // and the viewport, stopping above the horizontal scroll bar.
    m_frozen->setGeometry(frame, frame, width + 1, m_table->viewport()->height() + m_table->horizontalHeader()->height());
    // The vertical offset is copied so a newly placed overlay shows the same rows.
    m_frozen->verticalScrollBar()->setValue(m_table->verticalScrollBar()->value());
}
