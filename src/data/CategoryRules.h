#pragma once

#include <QDate>
#include <QList>
#include <cstdint>
#include <optional>

// How a syllabus adds up a class: assignments in categories ("Homework 20, Quizzes 30 with the
// lowest two dropped, Tests 50"), each category a result of its own, the class's result their
// weighted mean. Plain rules over numbers, read and written by `Averages`.
namespace categories {

enum class Rule { None, DropLowest, KeepHighest };
enum class Sum {
    ByPoints,   // the points earned over the points possible
    EachEqual,  // the mean of the assignments' percentages
};

struct Category {
    std::int32_t id = 0;  // 0: the class's uncategorised assignments ("Other")
    double weight = 0;
    Rule rule = Rule::None;
    int count = 0;  // N of "Drop lowest N", M of "Keep highest M"
    Sum sum = Sum::ByPoints;
};

// One counted score of a category: excused scores and blank cells are no scores and never come here.
struct Score {
    std::int32_t assignment = 0;
    double points = 0;
    double maximum = 0;  // 0: extra credit, counted by points only
    double weight = 1;   // the assignment's own weight, in a class that uses weights
    bool neverDrop = false;
    QDate date;
};

struct Outcome {
    std::optional<double> fraction;    // none when nothing counts
    QList<std::int32_t> dropped;       // the assignments left out by the category's rule
};

// The category's result. In a class that uses weights every assignment counts as the fraction of
// its maximum, with its weight; otherwise as its points (by points) or as one equal percentage.
// A rule drops the scores whose leaving gives the highest result, always keeping one that may be
// dropped; among equal choices the earlier date, then the lower assignment number, is dropped.
Outcome Evaluate(const Category& category, const QList<Score>& scores, bool weighted);

// The class's result from its categories' weights and results: the weighted mean over those with a
// result and a weight above 0; none when there is none.
struct Part {
    double weight = 0;
    std::optional<double> fraction;
};
std::optional<double> Combine(const QList<Part>& parts);

}  // namespace categories
