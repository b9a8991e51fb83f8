/*
 * Tells whether a grade the teacher typed was typed before the student's average last changed. Of
 * reads the stored grade and average and finds the newest history entry that changed the grade. It
 * rebuilds the class's assignments and the student's scores as they stood then, by taking back
 * each later history entry, newest first, and computes the average from them. OfClass runs Of for
 * each graded student, and Describe words the result.
 */
#include "StaleGrades.h"

#include "Averages.h"
#include "Categories.h"
#include "History.h"
#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QMap>

namespace stalegrades {
namespace {

struct Score {
    QVariant points;
    bool excused = false;
};
struct Assignment {
    QVariant maximumPoints, weight;
};

// The history entry that last changed the student's grade in the class; 0 when none.
std::int64_t gradeTyped(const engine::Database& db, std::int32_t studentId, std::int32_t classId) {
    std::int64_t id = 0;
    db.Select("SELECT Id, Old, New FROM History WHERE StudentID = ? AND AssignmentID = 0 AND ClassID = ? AND "
              "TableName = 'StudentClass' ORDER BY Id DESC",
              {studentId, classId}, [&](QVariantList&& r) {
                  // Rows come newest first, so the first grade change found is the last one and
                  // older rows are passed over.
                  if (id) return;
                  const auto before = history::Values(r[1].toString()), after = history::Values(r[2].toString());
                  const QString was = before ? before->value(0).toString() : QString();
                  const QString is = after ? after->value(0).toString() : QString();
                  // Entries that changed other fields of the roster row leave the grade equal and
                  // are skipped.
                  if (was != is) id = r[0].toLongLong();
              });
    return id;
}

}  // namespace

std::optional<Stale> Of(const engine::Database& db, std::int32_t studentId, std::int32_t classId) {
    if (!db.TableExists("History")) return std::nullopt;
    const QList<QVariantList> enrolled =
        db.Select("SELECT Grade, Average FROM StudentClass WHERE StudentID = ? AND ClassID = ?", {studentId, classId});
    // No roster row, or a blank or all-space grade, gives no stale grade.
    if (enrolled.isEmpty() || enrolled[0][0].toString().trimmed().isEmpty()) return std::nullopt;
    const std::int64_t typed = gradeTyped(db, studentId, classId);
    if (!typed) return std::nullopt;
    Stale stale;
    stale.grade = enrolled[0][0].toString();
    stale.now = enrolled[0][1].toDouble();

    // The scores and assignments as they are, then as they were: each change since the grade was
    // typed taken back, the last first.
    QMap<std::int32_t, Assignment> assignments;
    QMap<std::int32_t, Score> scores;
    db.Select("SELECT AssignmentID, MaximumPoints, Weight FROM Assignments WHERE ClassID = ?", {classId},
              [&](QVariantList&& r) { assignments.insert(r[0].toInt(), {r[1], r[2]}); });
    db.Select(averages::kScoresInClass, {studentId, classId}, [&](QVariantList&& r) {
        // Keyed by assignment; column 4 set and nonzero marks the score excused.
        scores.insert(r[0].toInt(), {r[1], !r[4].isNull() && r[4].toInt() != 0});
    });
    bool changed = false;
    db.Select("SELECT Id, TableName, AssignmentID, Old FROM History WHERE StudentID = ?1 AND Id > ?2 AND TableName = 'Scores' "
              "UNION ALL SELECT Id, TableName, AssignmentID, Old FROM History WHERE AssignmentID IN (SELECT AssignmentID "
              "FROM Assignments WHERE ClassID = ?3) AND Id > ?2 AND TableName = 'Assignments' ORDER BY Id DESC",
              {studentId, qlonglong(typed), classId}, [&](QVariantList&& r) {
                  const std::int32_t assignment = r[2].toInt();
                  const auto before = history::Values(r[3].toString());
                  if (r[1].toString() == "Assignments") {
                      // Its fields: Description, ClassID, MaximumPoints, Date, Weight. Made since: not there then.
                      changed = true;
                      // No earlier row means the assignment was made after the grade, so it is
                      // taken out.
                      if (before) assignments.insert(assignment, {before->value(2), before->value(4)});
                      else assignments.remove(assignment);
                      return;
                  }
                  // Only scores on assignments of this class, as rebuilt so far, count; assignment
                  // entries are taken back in the same newest-first order.
                  if (!assignments.contains(assignment)) return;
                  changed = true;
                  // Its fields: Score, Late, Drop.
                  if (before) scores.insert(assignment, {before->value(0), before->value(2).toInt() != 0});
                  else scores.remove(assignment);
              });
    // Nothing changed since the grade was typed, so it is not stale.
    if (!changed) return std::nullopt;
    // Classes with categories are reported stale with no earlier average.
    if (categories::HasTables(db) && !categories::OfClass(db, classId).isEmpty()) return stale;
    QList<averages::Scored> then;
    for (auto it = scores.cbegin(); it != scores.cend(); ++it) {
        const auto a = assignments.constFind(it.key());
        // A score whose assignment did not exist then is left out.
        if (a == assignments.cend()) continue;
        then << averages::Scored{it->points, a->maximumPoints, a->weight, it->excused};
    }
    stale.then = averages::Compute(then, averages::IsWeighted(db, classId));
    // Averages compared as shown: 77.631 and 77.634 both show as 77.63%, so they count as
    // unchanged.
    if (runtime::FormatPercent(*stale.then) == runtime::FormatPercent(stale.now)) return std::nullopt;
    return stale;
}

QHash<std::int32_t, Stale> OfClass(const engine::Database& db, std::int32_t classId) {
    QHash<std::int32_t, Stale> out;
    QList<std::int32_t> students;
    // Null and empty grades are left out here; Of still rejects grades of spaces only.
    db.Select("SELECT StudentID FROM StudentClass WHERE ClassID = ? AND coalesce(Grade, '') <> ''", {classId},
              [&](QVariantList&& r) { students << r[0].toInt(); });
    for (std::int32_t s : students)
        if (const auto stale = Of(db, s, classId)) out.insert(s, *stale);
    return out;
}

QString Describe(const Stale& stale) {
    //: Said of a grade the teacher typed: the student's average has changed since
    return stale.then ? QCoreApplication::translate("StaleGrades", "typed when the average was %1; now %2")
                            .arg(runtime::FormatPercent(*stale.then), runtime::FormatPercent(stale.now))
                      : QCoreApplication::translate("StaleGrades", "typed before the average last changed; now %1")
                            .arg(runtime::FormatPercent(stale.now));
}

}  // namespace stalegrades
