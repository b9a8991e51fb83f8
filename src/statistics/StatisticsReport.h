#pragma once

#include "ClassStatistics.h"
#include "reportengine/PageModel.h"

#include <QDate>
#include <optional>

// The statistics window on paper: the table of every assignment, then the distribution of the
// class's averages and the histogram of one assignment's percentages, as bars.
namespace stats {

// `histogram` is the index of the assignment whose percentages are drawn (none when out of range).
// Nothing, with the reason, when the pages cannot be kept.
std::optional<report::Document> Printout(const Class& c, const QString& className, int histogram, QDate today,
                                         QString* error);

}  // namespace stats
