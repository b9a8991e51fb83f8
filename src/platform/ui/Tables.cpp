#include "Tables.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

void FitTableWidth(QTableWidget* table, QWidget* window) {
    int width = 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < table->columnCount(); ++c) width += table->horizontalHeader()->sectionSize(c);
    const int room = window->screen() ? window->screen()->availableGeometry().width() * 9 / 10 : width;
    table->setMinimumWidth(std::max(table->minimumWidth(), std::min(width, room)));
    window->adjustSize();
}
