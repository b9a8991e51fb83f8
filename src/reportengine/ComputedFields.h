#pragma once

#include "platform/engine/Engine.h"

#include <QStringList>

// What the program computes for a report's rows beyond the file's queries, as the grade sheet
// computes it. A score's row tells of its class's categories: the assignment's category, its
// place, weight, share of the weights and rule, the student's result in it, and whether the score
// is one the rule drops (by the program's own averaging, once per student and class; a class
// without categories gives nothing, and no score of it is dropped). A student's row (of scores or
// of classes) tells the letter the average earns on the class's grading scale (Letter) and the
// grade as a report prints it (GradeAndLetter: the typed grade, then the letter in parentheses; the
// letter alone when none is typed; the typed grade alone in a class without a scale).
namespace report {

// The fields of a score's row (its categories, and the comment shown to the student, Comment),
// and of any student's row, as a report names them.
const QStringList& CategoryFieldNames();
const QStringList& CommentFieldNames();
const QStringList& LetterFieldNames();
// The SQL that gives one of them for the row of a source named `row`.
QString ComputedFieldSql(const QString& field, const QString& row);
// Makes the SQL functions those fields call on the connection the report reads with.
void AddComputedFunctions(engine::Database& db);

}  // namespace report
