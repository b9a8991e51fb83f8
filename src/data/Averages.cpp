/*
 * Computes a student's average in a class from the scores in the data file. Classes without
 * categories add each score to a Running sum. Classes with categories group the scores by
 * category, evaluate each group and combine the groups by their weights. RecomputeResult also
 * writes the result back: it gives weight 1 to weighted assignments that lack one, then stores the
 * average on the enrolment row.
 */
#include "Averages.h"

#include "Categories.h"
#include "platform/runtime/Runtime.h"

#include <QHash>
#include <QSet>

#include <cmath>

namespace averages {

// Weighted mode adds the fraction times its weight: score 8 of 10 at weight 2 adds 1.6 points and
// 2 to the maximum. Plain mode adds the raw numbers, so 3 out of 0 adds 3 points and nothing to
// the maximum. Only a counted score changes either sum.
bool Running::add(std::optional<float> score, std::optional<float> maximum, std::optional<float> weight, bool excused) {
    if (excused || !score || !maximum) return false;
    if (m_weighted) {
        // A zero maximum is skipped here because the fraction would divide by zero.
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
    // A null value becomes "absent", and anything else goes through toFloat. The typed overload
    // then applies its usual rules.
    auto number = [](const QVariant& v) { return v.isNull() ? std::nullopt : std::optional(v.toFloat()); };
    return add(number(score), number(maximumPoints), number(weight), excused);
}

double Running::value() const {
    // Written as a negation so that a NaN maximum also gives 0, as does an empty sum.
    if (!(m_maximum > 0.0f)) return 0.0;
    const float average = m_points / m_maximum;
    // Points that overflowed to infinity would give a non-finite quotient; that also reads as 0.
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

// The student ID is bound before the class ID, in the order the query's placeholders appear.
bool IsWeighted(const engine::Database& db, std::int32_t classId) {
    const QList<QVariantList> rows = db.Select("SELECT UseWeight FROM Classes WHERE ClassID = ?", {classId});
    // A missing class, a null flag or any value other than 1 all mean unweighted.
    return !rows.isEmpty() && !rows[0].value(0).isNull() && rows[0].value(0).toInt() == 1;
}

namespace {

// The scores of the student in the class with their assignments' categories, for a class that has
// categories.
const char* const kScoresByCategory =
    "SELECT Assignments.AssignmentID, Scores.Score, Assignments.MaximumPoints, Assignments.Weight, Scores.\"Drop\", "
    "AssignmentCategories.CategoryID, AssignmentCategories.NeverDrop, Assignments.Date "
    "FROM Assignments "
    "CROSS JOIN Scores ON Scores.StudentID = ? AND Scores.AssignmentID = Assignments.AssignmentID "
    "LEFT JOIN AssignmentCategories ON AssignmentCategories.AssignmentID = Assignments.AssignmentID "
    "WHERE Assignments.ClassID = ?";

// `only`: the assignments to count, when not all.
Result byCategories(const engine::Database& db, const QList<categories::Stored>& stored, std::int32_t studentId,
                    std::int32_t classId, bool weighted, const QSet<std::int32_t>* only = nullptr) {
    Result result;
    QHash<std::int32_t, QList<categories::Score>> scores;  // by category; 0: uncategorised
    db.ForEach(kScoresByCategory, {studentId, classId}, [&](const engine::Database::Row& r) {
        const bool excused = !r.isNull(4) && r.toInt(4) != 0;
        // This is recorded before the score checks below, so a row with a null score is still
        // listed.
        if (weighted && r.isNull(3) && !excused) result.withoutWeight << r.toInt(0);
        if (excused || r.isNull(1) || r.isNull(2) || (only && !only->contains(r.toInt(0)))) return;
        const QVariant date = runtime::DateFromStorage(r.toString(7));
        // Values pass through float to match the plain path's single precision. A null category
        // falls under key 0, and a null weight counts as 1.
        scores[r.isNull(5) ? 0 : r.toInt(5)].append({r.toInt(0), double(float(r.toDouble(1))), double(float(r.toDouble(2))),
                                                     r.isNull(3) ? 1.0 : double(float(r.toDouble(3))),
                                                     !r.isNull(6) && r.toInt(6) != 0, date.toDate()});
    });
    QList<categories::Category> all;
    for (const categories::Stored& s : stored) all << s.rules;
    // Other, with id 0, is always evaluated last, so it is the final entry of categoryResults.
    all << categories::Category{0, categories::OtherWeight(db, classId)};
    QList<categories::Part> parts;
    QSet<std::int32_t> known;
    for (const categories::Category& c : std::as_const(all)) known.insert(c.id);
    for (const categories::Category& c : std::as_const(all)) {
        QList<categories::Score> mine = scores.value(c.id);
        // A category deleted by another window leaves its assignments uncategorised.
        if (c.id == 0)
            for (auto it = scores.cbegin(); it != scores.cend(); ++it)
                if (!known.contains(it.key())) mine += it.value();
        // A category with no usable scores gives no fraction. Such a category still adds an empty
        // entry to the results and a part to the combination.
        const categories::Outcome outcome = categories::Evaluate(c, mine, weighted);
        result.counted |= outcome.fraction.has_value();
        result.dropped += outcome.dropped;
        result.categoryResults << outcome.fraction;
        parts << categories::Part{c.weight, outcome.fraction};
    }
    // When no category produced a fraction, the combination is empty and the average is 0.
    result.average = categories::Combine(parts).value_or(0.0);
    return result;
}

}  // namespace

// Each step reruns the whole category query with a growing set. For assignments [5, 9] the output
// is the average over {5}, then over {5, 9}. The order given decides the order of the output.
std::optional<QList<double>> AfterEach(const engine::Database& db, std::int32_t studentId, std::int32_t classId,
                                       bool weighted, const QList<std::int32_t>& assignments) {
    const QList<categories::Stored> stored = categories::OfClass(db, classId);
    if (stored.isEmpty()) return std::nullopt;
    QList<double> out;
    QSet<std::int32_t> sofar;
    for (std::int32_t a : assignments) {
        sofar.insert(a);
        out << byCategories(db, stored, studentId, classId, weighted, &sofar).average;
    }
    return out;
}

Result FromScores(const engine::Database& db, std::int32_t studentId, std::int32_t classId, bool weighted) {
    if (const QList<categories::Stored> stored = categories::OfClass(db, classId); !stored.isEmpty())
        return byCategories(db, stored, studentId, classId, weighted);
    Running running(weighted);
    Result result;
    auto number = [](const engine::Database::Row& r, int column) {
        return r.isNull(column) ? std::nullopt : std::optional(float(r.toDouble(column)));
    };
    db.ForEach(kScoresInClass, {studentId, classId}, [&](const engine::Database::Row& r) {
        const bool excused = !r.isNull(4) && r.toInt(4) != 0;
        if (weighted && r.isNull(3) && !excused) result.withoutWeight << r.toInt(0);
        // A null weight is passed as 1 so it counts like the typed add's default. counted is set
        // if any single row counts.
        result.counted |= running.add(number(r, 1), number(r, 2), r.isNull(3) ? std::optional(1.0f) : number(r, 3), excused);
    });
    result.average = running.value();
    return result;
}

double Recompute(engine::Database& db, std::int32_t studentId, std::int32_t classId) {
    // UseWeight is read once here, before recomputing.
    return Recompute(db, studentId, classId, IsWeighted(db, classId));
}

double Recompute(engine::Database& db, std::int32_t studentId, std::int32_t classId, bool weighted) {
    return RecomputeResult(db, studentId, classId, weighted).average;
}

Result RecomputeResult(engine::Database& db, std::int32_t studentId, std::int32_t classId, bool weighted) {
    const Result result = FromScores(db, studentId, classId, weighted);
    // A weighted class's scored assignments carry a weight from now on.
    for (std::int32_t assignment : result.withoutWeight)
        db.Run("UPDATE Assignments SET Weight = 1 WHERE AssignmentID = ? AND Weight IS NULL", {assignment});
    const double average = result.average;
    // Without an enrolment nothing is stored; an average that is right already is left alone.
    const QVariant stored = runtime::ToSingle(average);
    db.Run("UPDATE StudentClass SET Average = ?1 WHERE StudentID = ?2 AND ClassID = ?3 AND Average IS NOT ?1",
           {stored, studentId, classId});
    return result;
}

}  // namespace averages
