#pragma once

#include "platform/engine/Engine.h"

#include <QList>
#include <QVariant>
#include <optional>

// A student's average in a class: the one routine behind the grade sheet's Average column, the
// stored StudentClass.Average the reports print, and the plot's running average. Sums are kept in
// single precision, as the average is stored.
namespace averages {

// Plain: total points over the total maximum points of the scored assignments (an assignment of
// 0 points is extra credit). Weighted: the weighted mean of the fractions score / maximum points;
// an assignment of 0 points gives no fraction there. Assignments without a score or without
// maximum points are left out, and so are excused scores (Scores.Drop), with or without points;
// with nothing counted the average is 0.
class Running {
public:
    explicit Running(bool weighted) : m_weighted(weighted) {}

    // Adds one assignment the student has a score on (a missing weight counts as 1). Returns
    // whether it counts in the average.
    bool add(std::optional<float> score, std::optional<float> maximumPoints, std::optional<float> weight,
             bool excused = false);
    bool add(const QVariant& score, const QVariant& maximumPoints, const QVariant& weight, bool excused = false);
    // The average so far, as a fraction (1 = 100 %).
    double value() const;

private:
    bool m_weighted;
    float m_points = 0.0f;
    float m_maximum = 0.0f;
};

struct Scored {
    QVariant score;          // null: no score
    QVariant maximumPoints;  // may be null or 0
    QVariant weight;         // null counts as 1
    bool excused = false;
};

double Compute(const QList<Scored>& scored, bool weighted);

// Whether the class weights its assignments (Classes.UseWeight = 1).
bool IsWeighted(const engine::Database& db, std::int32_t classId);

// The student's average in the class as the file's scores give it, and whether any score counted.
struct Result {
    double average = 0.0;
    bool counted = false;
    QList<std::int32_t> withoutWeight;  // scored assignments without a weight (counted as 1)
    QList<std::int32_t> dropped;        // scored assignments a category's rule leaves out
    // Each category's result in the class's order, then Other's; empty for a class without.
    QList<std::optional<double>> categoryResults;
};
// In a class with categories, the mean of its categories' results by their weights (see
// `categories`); in a class without, as above, bit for bit.
Result FromScores(const engine::Database& db, std::int32_t studentId, std::int32_t classId, bool weighted);

// The student's average after each of the assignments given (in the order given: the plot's, by
// date), counting only those up to it: by the class's categories when it has them, else none.
std::optional<QList<double>> AfterEach(const engine::Database& db, std::int32_t studentId, std::int32_t classId,
                                       bool weighted, const QList<std::int32_t>& assignments);

// Computes the student's average in the class from the file's scores, stores it in the
// enrolment record when there is one (and when it holds another), and returns it. In a weighted
// class a scored assignment without a weight gets weight 1 stored. Engine errors are thrown.
double Recompute(engine::Database& db, std::int32_t studentId, std::int32_t classId);
double Recompute(engine::Database& db, std::int32_t studentId, std::int32_t classId, bool weighted);
// The same, giving the whole result (the scores dropped among it).
Result RecomputeResult(engine::Database& db, std::int32_t studentId, std::int32_t classId, bool weighted);

// The query that reads a student's scores in a class: from the class's assignments to the score
// of each, so that the student's scores in other classes are never read. Its columns: the
// assignment, the score, the maximum points, the weight and whether the score is excused.
extern const char* const kScoresInClass;

}  // namespace averages
