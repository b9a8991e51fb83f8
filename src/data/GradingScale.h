#pragma once

#include "platform/engine/Engine.h"

#include <QList>
#include <QString>
#include <optional>

// A class's grading scale: rows of a label ("A-", "5.5", "Meets") and the lowest percentage that
// earns it, highest first, the last at 0 %. The letter of a result is looked up on the percentage
// as it is shown (`runtime::ShownPercent`), so that the letter beside a percentage always agrees
// with it. The file keeps each class's scale in a table of its own (GradingScales) and the scale
// a new class starts with (DefaultGradingScale); a class without a scale shows no letter.
namespace grading {

struct Row {
    QString label;
    qint64 from = 0;  // the lowest percentage that earns the label, in hundredths (89.5 % is 8950)
    bool operator==(const Row&) const = default;
};
using Scale = QList<Row>;

// The longest label.
inline constexpr int kLabelSize = 10;

// A common US scale: A 93, A- 90, B+ 87, B 83, B- 80, C+ 77, C 73, C- 70, D+ 67, D 60, F 0.
const Scale& UsScale();

// A row as the teacher typed it: the label and the lowest percentage in the locale's way ("87,5"
// in German).
struct Typed {
    QString label;
    QString from;
};
// The scale the rows make, or why they make none, naming the row ("Row 3: ...").
struct Checked {
    Scale scale;
    QString problem;
};
Checked Check(const QList<Typed>& rows);
// A bound as the teacher reads it in the locale ("89.5", "89,5").
QString FormatBound(qint64 from);

// The label of the result (a fraction) shown with `decimals` decimals; the lowest row's below
// every bound; none without a scale or a result.
std::optional<QString> Letter(const Scale& scale, std::optional<double> result, int decimals = 2);

// Adds the tables to a file that has none, in one step; a file that has them is left alone.
void AddTables(engine::Database& db);
// The class's scale (empty: none), and the scale new classes start with. Engine errors are
// thrown; a scale the file holds in a shape this program cannot read is none.
Scale OfClass(const engine::Database& db, std::int32_t classId);
Scale Default(const engine::Database& db);
// Stores the class's scale (empty: none) or the default; the caller runs them in a step.
void SetForClass(engine::Database& db, std::int32_t classId, const Scale& scale);
void SetDefault(engine::Database& db, const Scale& scale);

}  // namespace grading
