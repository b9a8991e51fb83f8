/*
 * Keeps teachers' comments on scores in the ScoreComments table, one row per student and
 * assignment. The readers treat a file without that table as having no comments, but Set writes to
 * the table without checking for it, so AddTable must have run on a file before any comment is
 * stored there.
 */
#include "Comments.h"

#include <QCoreApplication>
#include <QLocale>

namespace comments {

void AddTable(engine::Database& db) {
    // Returning early makes repeated calls harmless, and the transaction creates the table and its
    // index together or not at all.
    if (db.TableExists("ScoreComments")) return;
    engine::Transaction step(db);
    db.Execute("CREATE TABLE ScoreComments ("
               "StudentID INTEGER NOT NULL REFERENCES Students (StudentID) ON DELETE CASCADE, "
               "AssignmentID INTEGER NOT NULL REFERENCES Assignments (AssignmentID) ON DELETE CASCADE, "
               "Comment TEXT NOT NULL CHECK (length(Comment) BETWEEN 1 AND 1000), "
               "Shown INTEGER NOT NULL DEFAULT 0 CHECK (Shown IN (0, 1)), "
               "PRIMARY KEY (StudentID, AssignmentID))");
    // The primary key leads with StudentID, so lookups by assignment alone, like OfClass's join,
    // need an index of their own.
    db.Execute("CREATE INDEX ScoreCommentsAssignment ON ScoreComments (AssignmentID)");
    step.Commit();
}

QString Problem(const QString& text) {
    // The count is QString::size, in UTF-16 code units: 1000 passes, and 1001 gets the message.
    if (text.size() <= kMostChars) return {};
    return QCoreApplication::translate("Comments", "A comment can have at most %1 characters; this one has %2.")
        .arg(QLocale().toString(kMostChars), QLocale().toString(text.size()));
}

std::optional<Comment> Of(const engine::Database& db, std::int32_t student, std::int32_t assignment) {
    if (!db.TableExists("ScoreComments")) return std::nullopt;
    const QList<QVariantList> rows =
        db.Select("SELECT Comment, Shown FROM ScoreComments WHERE StudentID = ? AND AssignmentID = ?", {student, assignment});
    if (rows.isEmpty()) return std::nullopt;
    // The primary key allows at most one row, so the first row is the comment.
    return Comment{rows[0].value(0).toString(), rows[0].value(1).toInt() == 1};
}

QHash<std::pair<std::int32_t, std::int32_t>, Comment> OfClass(const engine::Database& db, std::int32_t classId) {
    QHash<std::pair<std::int32_t, std::int32_t>, Comment> out;
    if (!db.TableExists("ScoreComments")) return out;
    db.ForEach("SELECT ScoreComments.StudentID, ScoreComments.AssignmentID, Comment, Shown FROM ScoreComments INNER JOIN "
               "Assignments ON Assignments.AssignmentID = ScoreComments.AssignmentID WHERE Assignments.ClassID = ?",
               {classId}, [&](const engine::Database::Row& r) {
                   out.insert({r.toInt(0), r.toInt(1)}, Comment{r.toString(2), r.toInt(3) == 1});
               });
    return out;
}

void Set(engine::Database& db, std::int32_t student, std::int32_t assignment, const Comment& comment) {
    // An empty text deletes the row rather than storing it, because the CHECK refuses a comment
    // shorter than one character.
    if (comment.text.isEmpty()) {
        db.Run("DELETE FROM ScoreComments WHERE StudentID = ? AND AssignmentID = ?", {student, assignment});
        return;
    }
    // The WHERE makes an unchanged comment write nothing, and a text longer than the CHECK allows
    // makes the statement fail.
    db.Run("INSERT INTO ScoreComments (StudentID, AssignmentID, Comment, Shown) VALUES (?1, ?2, ?3, ?4) ON CONFLICT "
           "(StudentID, AssignmentID) DO UPDATE SET Comment = ?3, Shown = ?4 WHERE Comment IS NOT ?3 OR Shown IS NOT ?4",
           {student, assignment, comment.text, comment.shown ? 1 : 0});
}

}  // namespace comments
