#pragma once

#include "ClassCsv.h"
#include "platform/files/Files.h"

#include <QString>

// The grade sheet as a spreadsheet file (.xlsx), written by libxlsxwriter: a sheet named after the
// class with the CSV's columns (names as text, scores as numbers, the average as a percent), the
// heading row and the names frozen in place; then a sheet "Assignments" with each assignment's date
// and maximum points.
namespace xlsx {

// Writes the sheet to path, the teacher's alone, whole or not at all (an earlier file there stays
// as it was when writing fails): nothing, or why it failed.
std::optional<files::Failure> WriteGradeSheet(const classcsv::Sheet& sheet, const QString& path);

}  // namespace xlsx
