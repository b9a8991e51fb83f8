// The grid as the screen shows it: each cell painted once, by the view that shows it, and looking
// as the style's own item delegate would paint it.

#include "platform/ui/GridControl.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <map>
#include <tuple>
#include <gtest/gtest.h>

namespace {

// A shown grid of names, averages and scores, one name too long for its column.
struct ShownGrid {
    GridControl grid;

    ShownGrid() {
        grid.resize(700, 300);
        grid.beginFill();
        grid.setRows(8);
        grid.setCols(12);
        for (int c = 2; c < 12; ++c) {
            grid.setColAlignment(c, GridControl::AlignCenter);
            grid.setTextMatrix(0, c, QString("Quiz %1").arg(c - 1));
        }
        grid.setTextMatrix(0, 1, "Average");
        for (int r = 1; r < 8; ++r) {
            grid.setTextMatrix(r, 0, r == 3 ? QString("Name ").repeated(60) : QString("Lee, Ann %1").arg(r));
            grid.setTextMatrix(r, 1, QString("%1.5%").arg(80 + r));
            for (int c = 2; c < 12; ++c) grid.setTextMatrix(r, c, QString::number((r * c) % 11));
        }
        grid.endFill();
        grid.show();
        if (!QTest::qWaitForWindowExposed(&grid)) ADD_FAILURE() << "the grid was never shown";
    }

    QTableView* fixedColumns() const { return grid.table()->findChild<QTableView*>(); }
};

// Notes which view paints which cell.
class PaintRecorder : public QStyledItemDelegate {
public:
    std::map<std::tuple<const QWidget*, int, int>, int> painted;  // (view, row, column) -> times

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        ++const_cast<PaintRecorder*>(this)->painted[{option.widget, index.row(), index.column()}];
        QStyledItemDelegate::paint(p, option, index);
    }
};

TEST(GridControl, EachCellIsPaintedOnceByTheViewThatShowsIt) {
    ShownGrid shown;
    QTableView* table = shown.grid.table();
    QTableView* fixed = shown.fixedColumns();
    ASSERT_NE(fixed, nullptr);
    PaintRecorder recorder;
    table->setItemDelegate(&recorder);
    fixed->setItemDelegate(&recorder);
    QApplication::processEvents();
    recorder.painted.clear();
    table->viewport()->update();
    fixed->viewport()->update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.painted.empty(); }, 2000));
    QApplication::processEvents();

    for (const auto& [cell, times] : recorder.painted) {
        const auto& [view, row, col] = cell;
        const bool byFixed = view == fixed;
        EXPECT_EQ(byFixed, col < shown.grid.FixedCols()) << "row " << row << " column " << col << " painted by the other view";
        EXPECT_EQ(times, 1) << "row " << row << " column " << col;
    }
    for (int row = 0; row < shown.grid.Rows() - 1; ++row)
        for (int col = 0; col < shown.grid.FixedCols(); ++col)
            EXPECT_TRUE(recorder.painted.count({fixed, row, col})) << "row " << row << " column " << col << " not shown";
}

TEST(GridControl, CellsLookAsTheStyleDrawsThem) {
    ShownGrid shown;
    shown.grid.setCurrentCell(2, 4);
    shown.grid.setCellNote(5, 6, "Above the maximum of 10 points");
    QApplication::processEvents();
    const QImage ours = shown.grid.grab().toImage();

    QStyledItemDelegate stock;
    shown.grid.table()->setItemDelegate(&stock);
    shown.fixedColumns()->setItemDelegate(&stock);
    QApplication::processEvents();
    const QImage styles = shown.grid.grab().toImage();

    ASSERT_EQ(ours.size(), styles.size());
    // The same pixels, but for the smoothing of a letter's edge (white text on the selection is
    // smoothed a shade differently); a text one pixel off differs by far more.
    int differ = 0;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            const QColor a = ours.pixelColor(x, y), b = styles.pixelColor(x, y);
            differ += std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())}) > 40;
        }
    EXPECT_EQ(differ, 0) << "pixels unlike the style's own painting";
}

}  // namespace
