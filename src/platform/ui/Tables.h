#pragma once

class QTableWidget;
class QWidget;

// Widens a table, laid out to its columns' contents, so that every column shows whole (up to the
// room the screen gives), and lets its window grow with it.
void FitTableWidth(QTableWidget* table, QWidget* window);
