#pragma once

#include "Definition.h"
#include "PageModel.h"

#include <QDate>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <optional>

// Lays the rows of a report out on pages: group headers and footers, details, summaries, page
// headers and footers with "Page N of M" for the report or for each group that starts a new
// page, page breaks (repeating the headers marked to repeat, and keeping footers marked to keep
// together with their group), and cross-tabs split across pages when their columns do not fit.
namespace report {

class Layouter;

// Takes the rows in the report's order, one at a time, and keeps each page as soon as it is laid
// out. Rows are held only as long as a summary needs them: those of the outermost group being
// laid out, or every row when the report's own header or footer summarises them all.
class Layout {
public:
    Layout(const Definition& definition, const QStringList& columns, QDate today = QDate::currentDate());
    ~Layout();
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    // False, with the reason, when the pages can no longer be kept.
    bool add(QVariantList&& row, QString* error);
    // Lays out what is left: the document, or nothing with the reason.
    std::optional<Document> finish(QString* error);

private:
    std::unique_ptr<Layouter> m_layouter;
};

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
