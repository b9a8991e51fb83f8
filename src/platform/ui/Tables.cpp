/*
 * Builds read-only single-row tables and widens them to their columns.
 */
#include "Tables.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

QTableWidget* RowList(const QStringList& headings, const QString& accessibleName) {
    auto* table = new QTableWidget(0, int(headings.size()));
    table->setObjectName("Table");
    table->setHorizontalHeaderLabels(headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->setAccessibleName(accessibleName);
    return table;
}

void FitTableWidth(QTableWidget* table, QWidget* window) {
    // Frame on both sides, the scroll bar and each column: frame 1, scroll bar 15 and columns 100
    // and 200 give 317.
    int width = 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < table->columnCount(); ++c) width += table->horizontalHeader()->sectionSize(c);
    // At most nine tenths of the screen's free width; with no screen the width is not capped.
    const int room = window->screen() ? window->screen()->availableGeometry().width() * 9 / 10 : width;
    // An existing larger minimum is kept.
    table->setMinimumWidth(std::max(table->minimumWidth(), std::min(width, room)));
    window->adjustSize();
}
