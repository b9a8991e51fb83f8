#pragma once

#include "platform/engine/Engine.h"

#include <QList>
#include <cstdint>
#include <QString>
#include <QStringList>

// A block of cells as spreadsheets put it on the clipboard: lines of values separated by tabs.
// Pasted into the grade sheet, each value is read as a typed score would be.
namespace scoreblock {

// The block's rows of values; the line break that ends the last row makes no row of its own.
QList<QStringList> Cells(const QString& text);
// Whether the text is a block (more than one value) rather than one value typed at once.
bool IsBlock(const QString& text);
// The rows of cells as a spreadsheet reads them from the clipboard.
QString Text(const QList<QStringList>& rows);

// The mark of an excused score, as the exports write it: "EX" in the teacher's language.
QString ExcusedMark();

// What a pasted value means for a score: points, excused ("EX" or the excused mark, in any case), no
// points (blank), or a value that is no score.
struct Value {
    enum Kind { Points, Excused, Blank, Bad } kind = Bad;
    double points = 0;
};
Value Read(const QString& text);

// A value for a student's score on an assignment.
struct Cell {
    std::int32_t student = 0, assignment = 0;
    Value value;
};
// Stores the values in one transaction, each as typing it would: points kept with the score's
// marks, excused marked (the points kept), blank clearing the points (a marked score keeps its
// row). Refusals are thrown as they come; then nothing is stored.
void Store(engine::Database& db, const QList<Cell>& cells);

}  // namespace scoreblock
