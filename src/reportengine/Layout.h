#pragma once

#include "Definition.h"
#include "PageModel.h"

#include <QDate>
#include <QStringList>
#include <QVariantList>

// Lays the rows of a report out on pages: group headers and footers, details, summaries, page
// headers and footers with "Page N of M" for the report or for each group that starts a new
// page, page breaks (repeating the headers marked to repeat, and keeping footers marked to keep
// together with their group), and cross-tabs split across pages when their columns do not fit.
namespace report {

struct Rows {
    QStringList columns;
    QList<QVariantList> rows;
};

Document Layout(const Definition& definition, const Rows& data, QDate today = QDate::currentDate());

// Where a text is printed: the page, whether it is a header printed again on a page its group
// runs onto, and the report's title and date.
struct Place {
    int page = 1;
    bool continued = false;
    QString title;
    QDate today;
};

// One text of a band with its {…} parts filled in from a row and the rows it summarises.
QString Substitute(const QString& text, const QStringList& columns, const QVariantList* row,
                   const QList<const QVariantList*>& scope, const Place& place);

}  // namespace report
