#pragma once

#include "ClassCsv.h"

#include <QString>

// The grade sheet as a spreadsheet file (.xlsx), written by libxlsxwriter: names as text, scores
// and maximum points as numbers, the average as a percent, dates as dates, the headings and the
// names frozen in place.
namespace xlsx {

// Writes the sheet to path, whole or not at all (an earlier file there stays as it was when
// writing fails); false with the reason otherwise.
bool WriteGradeSheet(const classcsv::Sheet& sheet, const QString& path, QString* error);

}  // namespace xlsx
