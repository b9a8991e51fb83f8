#pragma once

#include "reportengine/PageModel.h"

// Laid-out reports for tests: every page read back to look through, and a blank one to show.
namespace fixtures {

struct ReadPages {
    QString title;
    QList<report::Page> pages;
};
ReadPages ReadBack(const report::Document& doc);

// A report of one blank page, for a window that only shows it.
report::Document BlankReport(const QString& title);

}  // namespace fixtures
