/*
 * Reads a clipboard block of tab-separated cells into rows and writes rows back the same way. It
 * also turns one cell's text into a score value and stores a list of such values for student and
 * assignment pairs. Cells and Text undo each other, including the trailing line break. Read
 * classifies a single cell, and Store applies each classified cell to the Scores table inside one
 * engine::InTransaction call.
 */
#include "ScoreBlock.h"

#include "platform/runtime/Runtime.h"

#include <QCoreApplication>

namespace scoreblock {

QString ExcusedMark() {
    //: The mark of an excused score (left out of the average), typed or pasted into a cell and written in exports
    return QCoreApplication::translate("ScoreBlock", "EX");
}

QList<QStringList> Cells(const QString& text) {
    QString lines = text;
    // Windows and old Mac line ends are both turned into \n before splitting, so
    // "1\t2\r\n3\t4\r\n" gives the rows [1, 2] and [3, 4].
    lines.replace("\r\n", "\n").replace('\r', '\n');
    // Only one trailing break is dropped; empty text still yields one row holding one empty cell.
    if (lines.endsWith('\n')) lines.chop(1);
    QList<QStringList> rows;
    for (const QString& line : lines.split('\n')) rows << line.split('\t');
    return rows;
}

bool IsBlock(const QString& text) {
    const QList<QStringList> rows = Cells(text);
    // "5" and "5\n" are one row of one cell, so neither is a block; "5\t6" and "5\n6" are.
    return rows.size() > 1 || rows.value(0).size() > 1;
}

QString Text(const QList<QStringList>& rows) {
    QStringList lines;
    for (const QStringList& row : rows) lines << row.join('\t');
    // The final break is the one Cells drops again, so Text followed by Cells gives back the same
    // rows.
    return lines.join('\n') + '\n';
}

Value Read(const QString& text) {
    const QString value = runtime::Trim(text);
    if (value.isEmpty()) return {Value::Blank, 0};
    // The literal "EX" is accepted beside the translated mark, so a cell written in English reads
    // as excused whatever the language.
    if (value.compare("EX", Qt::CaseInsensitive) == 0 || value.compare(ExcusedMark(), Qt::CaseInsensitive) == 0)
        return {Value::Excused, 0};
    const auto points = runtime::ParseNumber(value);
    if (!points || !runtime::FitsSingle(*points)) return {Value::Bad, 0};
    return {Value::Points, *points};
}

void Store(engine::Database& db, const QList<Cell>& cells) {
    engine::InTransaction(db, [&] {
        for (const Cell& c : cells) {
            const QVariantList key{c.student, c.assignment};
            switch (c.value.kind) {
                case Value::Points:
                    // A result of 0 from the UPDATE is taken to mean the score has no row yet, so
                    // one is inserted with neither mark set.
                    if (db.Run("UPDATE Scores SET Score = ?3 WHERE StudentID = ?1 AND AssignmentID = ?2",
                               key + QVariantList{runtime::ToSingle(c.value.points)}) == 0)
                        db.Run("INSERT INTO Scores (StudentID, AssignmentID, Score, \"Late\", \"Drop\") VALUES (?1, ?2, ?3, 0, 0)",
                               key + QVariantList{runtime::ToSingle(c.value.points)});
                    break;
                case Value::Excused:
                    // Excusing sets only Drop and keeps any points; a new row gets a NULL score
                    // and Drop 1.
                    if (db.Run("UPDATE Scores SET \"Drop\" = 1 WHERE StudentID = ?1 AND AssignmentID = ?2", key) == 0)
                        db.Run("INSERT INTO Scores (StudentID, AssignmentID, Score, \"Late\", \"Drop\") VALUES (?1, ?2, NULL, 0, 1)", key);
                    break;
                case Value::Blank:
                    // A score with neither Late nor Drop set is removed outright. A marked one
                    // survives the DELETE and only loses its points in the UPDATE that follows.
                    db.Run("DELETE FROM Scores WHERE StudentID = ?1 AND AssignmentID = ?2 AND coalesce(\"Late\", 0) = 0 AND "
                           "coalesce(\"Drop\", 0) = 0",
                           key);
                    db.Run("UPDATE Scores SET Score = NULL WHERE StudentID = ?1 AND AssignmentID = ?2", key);
                    break;
                case Value::Bad:
                    // Throws out of the transaction body at the first Bad cell, so the cells after
                    // it are never reached.
                    throw engine::DbError(engine::ErrConversion,
                                          QCoreApplication::translate("ScoreBlock", "it is not a number a score can hold."));
            }
        }
    });
}

}  // namespace scoreblock
