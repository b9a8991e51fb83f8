#include "Averages.h"

#include "platform/runtime/Runtime.h"

#include <cmath>

namespace averages {

bool Running::add(std::optional<float> score, std::optional<float> maximum, std::optional<float> weight, bool excused) {
    if (excused || !score || !maximum) return false;
    if (m_weighted) {
        if (*maximum == 0.0f) return false;
        const float w = weight.value_or(1.0f);
        m_points += *score * w / *maximum;
        m_maximum += w;
    } else {
        m_points += *score;
        m_maximum += *maximum;
    }
    return true;
}

bool Running::add(const QVariant& score, const QVariant& maximumPoints, const QVariant& weight, bool excused) {
    auto number = [](const QVariant& v) { return v.isNull() ? std::nullopt : std::optional(v.toFloat()); };
    return add(number(score), number(maximumPoints), number(weight), excused);
}

double Running::value() const {
    if (!(m_maximum > 0.0f)) return 0.0;
    const float average = m_points / m_maximum;
    return std::isfinite(average) ? double(average) : 0.0;
}

double Compute(const QList<Scored>& scored, bool weighted) {
    Running running(weighted);
    for (const Scored& s : scored) running.add(s.score, s.maximumPoints, s.weight, s.excused);
    return running.value();
}

const char* const kScoresInClass =
    "SELECT Assignments.AssignmentID, Scores.Score, Assignments.MaximumPoints, Assignments.Weight, Scores.\"Drop\" "
    "FROM Assignments "
    "CROSS JOIN Scores ON Scores.StudentID = ? AND Scores.AssignmentID = Assignments.AssignmentID "
    "WHERE Assignments.ClassID = ?";

bool IsWeighted(const engine::Database& db, std::int32_t classId) {
    const QList<QVariantList> rows = db.Select("SELECT UseWeight FROM Classes WHERE ClassID = ?", {classId});
    return !rows.isEmpty() && !rows[0].value(0).isNull() && rows[0].value(0).toInt() == 1;
}

Result FromScores(const engine::Database& db, std::int32_t studentId, std::int32_t classId, bool weighted) {
    Running running(weighted);
    Result result;
    auto number = [](const engine::Database::Row& r, int column) {
        return r.isNull(column) ? std::nullopt : std::optional(float(r.toDouble(column)));
    };
    db.ForEach(kScoresInClass, {studentId, classId}, [&](const engine::Database::Row& r) {
        const bool excused = !r.isNull(4) && r.toInt(4) != 0;
        if (weighted && r.isNull(3) && !excused) result.withoutWeight << r.toInt(0);
        result.counted |= running.add(number(r, 1), number(r, 2), r.isNull(3) ? std::optional(1.0f) : number(r, 3), excused);
    });
    result.average = running.value();
    return result;
}

double Recompute(engine::Database& db, std::int32_t studentId, std::int32_t classId) {
    return Recompute(db, studentId, classId, IsWeighted(db, classId));
}

double Recompute(engine::Database& db, std::int32_t studentId, std::int32_t classId, bool weighted) {
    const Result result = FromScores(db, studentId, classId, weighted);
    // A weighted class's scored assignments carry a weight from now on.
    for (std::int32_t assignment : result.withoutWeight)
        db.Run("UPDATE Assignments SET Weight = 1 WHERE AssignmentID = ? AND Weight IS NULL", {assignment});
    const double average = result.average;
    // Without an enrolment nothing is stored; an average that is right already is left alone.
    const QVariant stored = runtime::ToSingle(average);
    db.Run("UPDATE StudentClass SET Average = ?1 WHERE StudentID = ?2 AND ClassID = ?3 AND Average IS NOT ?1",
           {stored, studentId, classId});
    return average;
}

}  // namespace averages
