#pragma once

#include "platform/engine/Engine.h"

#include <QStringList>

// What a score's row of a report tells of its class's categories: the assignment's category, its
// place, weight, share of the weights and rule, the student's result in it, and whether the score
// is one the rule drops. Each is computed by the program's own averaging, once per student and
// class; a class without categories gives nothing (and no score of it is dropped).
namespace report {

// The fields, as a report names them.
const QStringList& CategoryFieldNames();
// The SQL that gives one of them for the row of a score's source named `row`.
QString CategoryFieldSql(const QString& field, const QString& row);
// Makes the SQL functions those fields call on the connection the report reads with.
void AddCategoryFunctions(engine::Database& db);

}  // namespace report
