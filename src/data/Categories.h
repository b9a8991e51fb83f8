#pragma once

#include "CategoryRules.h"
#include "platform/engine/Engine.h"

#include <QHash>
#include <QList>
#include <QString>

// A class's categories as the file keeps them, in tables of their own beside the grade book's:
// Categories (each with its class, name, weight, rule and way of adding up, in the teacher's
// order), AssignmentCategories (an assignment's category and whether it is never dropped),
// CategoryOther (the weight of a class's uncategorised assignments) and AveragingRules (the
// version of the rules the file's stored averages follow). A class without categories is averaged
// as it always was.
namespace categories {

// The version of the averaging rules this program computes with.
inline constexpr int kRulesVersion = 1;
// The longest category name.
inline constexpr int kNameSize = 30;

// Adds the tables to a file that has none, in one step; a file that has them is left alone.
void AddTables(engine::Database& db);
bool HasTables(const engine::Database& db);
// The version of the rules the file's averages follow (0 in a file without the tables).
int RulesVersion(const engine::Database& db);

struct Stored {
    Category rules;
    QString name;
    int position = 0;
};

// The class's categories in the teacher's order; none in a file without the tables.
QList<Stored> OfClass(const engine::Database& db, std::int32_t classId);
// The weight of the class's uncategorised assignments ("Other"); 0 when none was given.
double OtherWeight(const engine::Database& db, std::int32_t classId);

// The category's name short enough for a column's heading: the name itself up to 8 characters,
// else the initials of its words but little joining ones ("Labs and homework": "LH"), or a single
// long word's first letters.
QString ShortName(const QString& name);
// The names of the categories of the class's assignments, by assignment.
QHash<std::int32_t, QString> NamesByAssignment(const engine::Database& db, std::int32_t classId);

// What a category may be, in the teacher's words; empty when it may. The name is trimmed first.
QString Problem(const QString& name, double weight, Rule rule, int count);

// Changes, each thrown as engine errors; the caller runs them as one step.
std::int32_t Add(engine::Database& db, std::int32_t classId, const Stored& category);
void Change(engine::Database& db, const Stored& category);
void Remove(engine::Database& db, std::int32_t categoryId);
void Reorder(engine::Database& db, const QList<std::int32_t>& categoryIds);
void SetOtherWeight(engine::Database& db, std::int32_t classId, double weight);
// An assignment's category (0: none) and whether it is never dropped.
void Assign(engine::Database& db, std::int32_t assignmentId, std::int32_t categoryId, bool neverDrop);
struct Assigned {
    std::int32_t categoryId = 0;
    bool neverDrop = false;
};
Assigned AssignmentCategory(const engine::Database& db, std::int32_t assignmentId);

}  // namespace categories
