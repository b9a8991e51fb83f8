#pragma once

// Every window and dialog of the program, each shown as a teacher meets it on the windows tests'
// grade book: the one list the naming, layout and keys tests go through.

#include <QList>
#include <QString>
#include <functional>

class Context;
class QWidget;
class WindowsTest;
namespace report {
class PrintableReport;
}

struct CatalogueWindow {
    QString what;
    // Makes the window ready to show (a window the registry owns, or a new one the caller deletes).
    std::function<QWidget*(Context&)> show;
};

// The grade book's classes, students and assignments fill the windows that show them; `pages` is
// the report the preview shows.
QList<CatalogueWindow> EveryWindow(WindowsTest& test, const report::PrintableReport& pages);

// Shows each window in turn as it would be shown, runs `check` on it, and puts it away again.
void ForEveryWindow(WindowsTest& test, const report::PrintableReport& pages,
                    const std::function<void(const CatalogueWindow&, QWidget*)>& check);

// What of the window's texts does not fit the room it is given: labels, buttons, frame titles, short
// values in boxes, grid headings and cells.
QStringList CutTexts(QWidget* window);
