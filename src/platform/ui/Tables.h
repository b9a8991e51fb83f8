#pragma once

#include <QStringList>

class QTableWidget;
class QWidget;

// A table of rows to choose from, read only: one row at a time is chosen (arrows, Home, End), Tab
// leaves it, and the heads are `headings`; the object and accessible names are given.
QTableWidget* RowList(const QStringList& headings, const QString& accessibleName);

// Widens a table, laid out to its columns' contents, so that every column shows whole (up to the
// room the screen gives), and lets its window grow with it.
void FitTableWidth(QTableWidget* table, QWidget* window);
