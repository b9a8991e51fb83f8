#include "CategoryRules.h"

#include <algorithm>
#include <numeric>

namespace categories {

namespace {

// What a score adds to a category's result: its part of the numerator and of the denominator.
struct Term {
    const Score* score;
    double top = 0, bottom = 0;
};

// The earlier date, then the lower assignment number, is the one dropped of two equal choices.
bool droppedFirst(const Score& a, const Score& b) {
    if (a.date != b.date) {
        if (!a.date.isValid() || !b.date.isValid()) return a.date.isValid();  // an undated one last
        return a.date < b.date;
    }
    return a.assignment < b.assignment;
}

double ratio(double top, double bottom) { return top / bottom; }

}  // namespace

Outcome Evaluate(const Category& category, const QList<Score>& scores, bool weighted) {
    QList<Term> terms;
    for (const Score& s : scores) {
        if (weighted || category.sum == Sum::EachEqual) {
            if (!(s.maximum > 0)) continue;  // a fraction needs a maximum
            const double w = weighted ? s.weight : 1.0;
            terms.append({&s, w * s.points / s.maximum, w});
        } else {
            terms.append({&s, s.points, s.maximum});
        }
    }
    const double top = std::accumulate(terms.cbegin(), terms.cend(), 0.0, [](double t, const Term& x) { return t + x.top; });
    const double bottom = std::accumulate(terms.cbegin(), terms.cend(), 0.0, [](double t, const Term& x) { return t + x.bottom; });
    Outcome outcome;
    if (!(bottom > 0)) return outcome;

    QList<const Term*> droppable;
    for (const Term& t : std::as_const(terms))
        if (!t.score->neverDrop) droppable << &t;
    const qsizetype mayDrop = std::max<qsizetype>(0, droppable.size() - 1);  // one always kept
    qsizetype drop = 0;
    if (category.rule == Rule::DropLowest) drop = std::min<qsizetype>(category.count, mayDrop);
    if (category.rule == Rule::KeepHighest) drop = std::min<qsizetype>(std::max<qsizetype>(0, droppable.size() - category.count), mayDrop);
    if (drop == 0) {
        outcome.fraction = ratio(top, bottom);
        return outcome;
    }

    // The best set to drop, found as the ratio's fixed point: at the best result r, the scores to
    // drop are those that add least above r (top - r * bottom). Each round the result rises until
    // the set no longer changes; it ends at the best set of all, whatever the points and maxima.
    double best = -1;
    QList<const Term*> chosen;
    for (int round = 0; round < 100; ++round) {
        const double r = best < 0 ? ratio(top, bottom) : best;
        std::stable_sort(droppable.begin(), droppable.end(), [r](const Term* a, const Term* b) {
            const double ka = a->top - r * a->bottom, kb = b->top - r * b->bottom;
            if (ka != kb) return ka < kb;
            return droppedFirst(*a->score, *b->score);
        });
        double t = top, b = bottom;
        for (qsizetype i = 0; i < drop; ++i) t -= droppable[i]->top, b -= droppable[i]->bottom;
        // Only extra credit left: not a result to prefer.
        const double value = b > 0 ? ratio(t, b) : -1;
        if (!chosen.isEmpty() && !(value > best + 1e-12)) break;
        best = value;
        chosen = droppable.mid(0, drop);
    }
    if (best < 0) {
        outcome.fraction = ratio(top, bottom);
        return outcome;
    }
    outcome.fraction = best;
    for (const Term* t : std::as_const(chosen)) outcome.dropped << t->score->assignment;
    std::sort(outcome.dropped.begin(), outcome.dropped.end());
    return outcome;
}

std::optional<double> Combine(const QList<Part>& parts) {
    double top = 0, bottom = 0;
    for (const Part& p : parts) {
        if (!p.fraction || !(p.weight > 0)) continue;
        top += p.weight * *p.fraction;
        bottom += p.weight;
    }
    if (!(bottom > 0)) return std::nullopt;
    return top / bottom;
}

}  // namespace categories
