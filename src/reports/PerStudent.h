#pragma once

#include "platform/files/Files.h"
#include "reportengine/PageModel.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// A student report saved as one PDF file per student, as a teacher hands reports out: each file
// named "<Last>, <First> - <report title>.pdf" and holding that student's pages only, whole and
// the teacher's alone, in a folder of the teacher's choosing.
namespace reports {

struct Named {
    std::int32_t id = 0;
    QString last, first, schoolId;  // schoolId: the student's ID in the school
    QString email;                  // where the report is mailed; empty when none
};

// The file name of each student's report: characters a file name cannot hold replaced by "-",
// two students of one name told apart by their school ID (or their place in the file, without
// one).
QStringList FileNames(const QList<Named>& students, const QString& title);

struct Saved {
    int written = 0;
    bool cancelled = false;
    QString failure;  // why the saving stopped early; empty when it did not
};

// Writes one PDF per student: `run` lays out a student's report (none: the student is skipped),
// `step` hears how many are done and says false to stop. A file that cannot be written stops the
// saving; every file written before is whole.
Saved SaveEach(const QString& folder, const QList<Named>& students, const QString& title,
               const std::function<std::optional<report::Document>(std::int32_t)>& run,
               const std::function<bool(int done)>& step);

}  // namespace reports
