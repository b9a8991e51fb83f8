/*
 * Sets the excused and late marks of score cells, and finds or fills the cells of a class that
 * have no points. Set and GiveZero each handle their whole list in one engine transaction. For
 * each cell they first check, through requireOnRoster, that the student is on the class's roster
 * and the assignment is in the class. A throw there ends the transaction, so the cells done before
 * it do not stay. Missing and MissingInClass apply one rule: a cell is missing when its roster
 * student has no score row or a row with a null Score, and is not dropped.
 */
#include "Marks.h"

#include <QCoreApplication>

namespace marks {
namespace {

using engine::DbError;

// Both queries run before the throw so that the message can say which side failed; when both fail,
// the message about the roster is the one given.
void requireOnRoster(const engine::Database& db, std::int32_t classId, const Cell& cell) {
    const bool enrolled =
        !db.Select("SELECT 1 FROM StudentClass WHERE StudentID = ? AND ClassID = ?", {cell.student, classId}).isEmpty();
    const bool inClass =
        !db.Select("SELECT 1 FROM Assignments WHERE AssignmentID = ? AND ClassID = ?", {cell.assignment, classId}).isEmpty();
    if (!enrolled || !inClass)
        throw DbError(engine::ErrRelatedRecordRequired,
                      enrolled ? QCoreApplication::translate("Marks", "The assignment is no longer in the class.")
                               : QCoreApplication::translate("Marks", "The student is no longer on the class's roster."));
}

}  // namespace

// Excused maps to the Drop field; every other mark maps to Late.
const char* FieldOf(Mark mark) { return mark == Mark::Excused ? "Drop" : "Late"; }

void Set(engine::Database& db, std::int32_t classId, const QList<Cell>& cells, Mark mark, bool on) {
    // The name is quoted as an identifier because Drop is also an SQL keyword.
    const QString field = QString("\"%1\"").arg(FieldOf(mark));
    engine::InTransaction(db, [&] {
        for (const Cell& cell : cells) {
            requireOnRoster(db, classId, cell);
            const QVariantList key{cell.student, cell.assignment};
            const bool exists =
                !db.Select("SELECT 1 FROM Scores WHERE StudentID = ? AND AssignmentID = ?", key).isEmpty();
            if (exists) {
                // The update comes first, and the delete then removes a row that has nothing left.
                // For example, a row with a null Score, Late 1 and Drop 0: clearing Late sets it
                // to 0, and the delete then removes the row.
                db.Run(QString("UPDATE Scores SET %1 = ? WHERE StudentID = ? AND AssignmentID = ?").arg(field),
                       {on ? 1 : 0, cell.student, cell.assignment});
                // Nothing left to keep: the cell is as if it had never been marked.
                db.Run("DELETE FROM Scores WHERE StudentID = ? AND AssignmentID = ? AND Score IS NULL AND "
                       "coalesce(\"Late\", 0) = 0 AND coalesce(\"Drop\", 0) = 0",
                       key);
            } else if (on) {
                // A row is added only when a mark is being set. It has a null Score and only the
                // requested mark, so clearing a mark on a cell with no row changes nothing.
                db.Run("INSERT INTO Scores (StudentID, AssignmentID, Score, \"Late\", \"Drop\") VALUES (?, ?, NULL, ?, ?)",
                       {cell.student, cell.assignment, mark == Mark::Late ? 1 : 0, mark == Mark::Excused ? 1 : 0});
            }
        }
    });
}

QList<std::int32_t> Missing(const engine::Database& db, std::int32_t classId, std::int32_t assignmentId) {
    QList<std::int32_t> out;
    // The LEFT JOIN keeps roster students with no score row; their Score and Drop are null, so
    // they count as missing. A row that has only a late mark also counts as missing.
    db.Select("SELECT StudentClass.StudentID FROM StudentClass LEFT JOIN Scores ON Scores.StudentID = "
              "StudentClass.StudentID AND Scores.AssignmentID = ? WHERE StudentClass.ClassID = ? AND "
              "Scores.Score IS NULL AND coalesce(Scores.\"Drop\", 0) = 0",
              {assignmentId, classId}, [&](QVariantList&& row) { out << std::int32_t(row[0].toInt()); });
    return out;
}

QList<Cell> MissingInClass(const engine::Database& db, std::int32_t classId) {
    QList<Cell> out;
    // Joining the roster with every assignment of the class gives every cell. SQLite sorts a null
    // Date before any date, so undated assignments come first.
    db.Select("SELECT StudentClass.StudentID, Assignments.AssignmentID FROM StudentClass JOIN Assignments ON "
              "Assignments.ClassID = StudentClass.ClassID LEFT JOIN Scores ON Scores.StudentID = StudentClass.StudentID AND "
              "Scores.AssignmentID = Assignments.AssignmentID WHERE StudentClass.ClassID = ? AND Scores.Score IS NULL AND "
              "coalesce(Scores.\"Drop\", 0) = 0 ORDER BY Assignments.Date, Assignments.AssignmentID, StudentClass.StudentID",
              {classId}, [&](QVariantList&& row) { out << Cell{std::int32_t(row[0].toInt()), std::int32_t(row[1].toInt())}; });
    return out;
}

void GiveZero(engine::Database& db, std::int32_t classId, const QList<Cell>& cells) {
    engine::InTransaction(db, [&] {
        for (const Cell& cell : cells) {
            requireOnRoster(db, classId, cell);
            const QVariantList key{cell.student, cell.assignment};
            // A new row gets 0 points and no marks. An existing row is set to 0 only where its
            // Score is null, so points already given are kept and so are the row's marks.
            if (db.Select("SELECT 1 FROM Scores WHERE StudentID = ? AND AssignmentID = ?", key).isEmpty())
                db.Run("INSERT INTO Scores (StudentID, AssignmentID, Score, \"Late\", \"Drop\") VALUES (?, ?, 0, 0, 0)", key);
            else
                db.Run("UPDATE Scores SET Score = 0 WHERE StudentID = ? AND AssignmentID = ? AND Score IS NULL", key);
        }
    });
}

}  // namespace marks
