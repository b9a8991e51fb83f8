#pragma once

#include "ClassCsv.h"
#include "platform/files/Files.h"

#include <QString>

// The grade sheet as a spreadsheet file (.xlsx), written by libxlsxwriter: names as text, scores
// and maximum points as numbers, the average as a percent, dates as dates, the headings and the
// names frozen in place.
namespace xlsx {

// Writes the sheet to path, the teacher's alone, whole or not at all (an earlier file there stays
// as it was when writing fails): nothing, or why it failed.
std::optional<files::Failure> WriteGradeSheet(const classcsv::Sheet& sheet, const QString& path);

}  // namespace xlsx
