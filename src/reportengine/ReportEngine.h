#pragma once

#include "Definition.h"
#include "Formula.h"
#include "Layout.h"
#include "PageModel.h"
#include "platform/engine/Engine.h"

#include <QString>
#include <functional>
#include <optional>

// What the report windows ask of the report engine: name a report definition file, give a
// selection formula, and get the laid-out report of a data file, read without being changed.
namespace report {

// The fields of a report source, as the formula names them ("ScoreSummary.Average").
QList<formula::Field> FormulaFields(const engine::Database& db, const QString& source);

// The SELECT that gives a source's rows: the columns named, or all of them. A score's source also
// gives its marks, Late and Drop, CountedScore (its points when they count in the average, not
// excused) and what `ComputedFields` computes (categories, the comment, the letter); a class's
// source the letter; when all columns are asked for, or those, or the WHERE clause names them. The
// computed ones need `AddComputedFunctions` on the connection that reads them. With
// `everyAssignment`, ScoreSummary also gives a row for each assignment a student has no score for,
// its Score empty and Missing 1 (Missing is 1 too for a score marked late that has no points).
QString SourceSelect(const QString& source, const QStringList& columns = {}, const QString& where = {},
                     bool everyAssignment = false);

// The fields a report reads from its source: those its definition uses, or all when it names none.
QStringList ReportFields(const engine::Database& db, const Definition& definition);

// Reads those fields of the rows the formula selects, in the definition's order, handing each row
// on as it is read. Throws engine::DbError.
void ReadRows(const engine::Database& db, const Definition& definition, const QStringList& fields,
              const formula::Compiled& selection, const std::function<void(QVariantList&&)>& each);

// The distinct values of some fields in the rows a formula selects from a source, in their order;
// none, with `error` said, when the formula cannot be read.
QList<QVariantList> DistinctSelected(const QString& dataFile, const QString& source, const QString& selectionFormula,
                                     const QStringList& fields, QString* error);

// Loads the definition, checks its fields against its source, compiles the formula, reads the
// data file (opened read-only) and lays the report out. On failure, `error` says what went wrong
// and where (the definition's line and column, or the formula's position).
std::optional<Document> Run(const QString& reportFile, const QString& dataFile, const QString& selectionFormula,
                            QString* error, QDate today = QDate::currentDate());

}  // namespace report
