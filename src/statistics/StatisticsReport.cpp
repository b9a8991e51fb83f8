/*
 * Lays out the class statistics as report pages: a title and footer on every page, a nine-column
 * table with one row per assignment, then one or two histograms kept together. Pages builds one
 * page at a time, and each finished page is appended to a PageStore that the returned document
 * shares. Printout opens that store before any page is finished. The table breaks onto new pages
 * and repeats its headings there. Item coordinates are page units, with y measured from the page's
 * top and x from kLeft.
 */
#include "StatisticsReport.h"

#include "platform/runtime/Runtime.h"
#include "reportengine/PageStore.h"

#include <QCoreApplication>
#include <algorithm>

namespace stats {
namespace {

// The page is taken as 792 units tall: the footer sits at 792 - 40 and the table stops at kBottom
// = 744. kLeft + kWidth = 576 is the right edge of the content.
constexpr double kLeft = 36, kTop = 36, kWidth = 540, kBottom = 792 - 48, kRow = 16;

// Where each column of the table goes, in the order of its headings.
struct Column {
    double x, width;
    Qt::Alignment align;
};

// The x values are offsets from kLeft, and the last column ends at 500 + 40 = 540, which is
// kWidth. The nine entries pair with the nine strings of TableHeadings() and TableRow().
const Column kColumns[] = {
    {0, 150, Qt::AlignLeft},    {152, 64, Qt::AlignLeft},   {218, 40, Qt::AlignRight},
    {262, 52, Qt::AlignRight},  {316, 44, Qt::AlignRight},  {364, 42, Qt::AlignRight},
    {410, 42, Qt::AlignRight},  {456, 40, Qt::AlignRight},  {500, 40, Qt::AlignRight},
};

// Only x is shifted by kLeft, while y is used as given. Every text is centred vertically in its
// rectangle, whatever horizontal alignment is passed.
report::Item text(double x, double y, double w, double h, const QString& s, Qt::Alignment align = Qt::AlignLeft,
                  report::FontSpec font = {}) {
    report::Item i;
    i.kind = report::Item::Text;
    i.rect = QRectF(kLeft + x, y, w, h);
    i.text = s;
    i.align = int(align | Qt::AlignVCenter);
    i.font = font;
    return i;
}

report::Item box(double x, double y, double w, double h, bool shaded) {
    report::Item i;
    i.kind = report::Item::Box;
    i.rect = QRectF(kLeft + x, y, w, h);
    i.shaded = shaded;
    return i;
}

report::Item line(double x1, double y, double x2) {
    report::Item i;
    i.kind = report::Item::Line;
    i.rect = QRectF(QPointF(kLeft + x1, y), QPointF(kLeft + x2, y));
    i.lineWidth = 0.25;
    return i;
}

// Holds the page being built, the running y position of the next item, and the page count used in
// the footers. The order is start, then items added at y, then finish, for each page.
class Pages {
public:
    Pages(const QString& title, QDate today) : m_title(title), m_today(today) {}
    // This must succeed before finish, because finish appends to the store.
    bool open(QString* error) { return m_store->open(error); }

    // A new page with the title and the page's footer.
    void start() {
        // Clearing the page drops whatever the previous page held, so finish has to come before
        // the next start.
        m_page = {};
        m_page.items << text(0, kTop, kWidth, 22, m_title, Qt::AlignLeft, {16, true, false});
        m_page.items << line(0, kTop + 25, kWidth);
        //: Page footer: %1 is the date the statistics were printed
        const QString printed =
            QCoreApplication::translate("StatisticsReport", "Printed %1").arg(runtime::FormatShortDate(m_today));
        //: Page footer: the page's number, then how many pages there are
        const QString number =
            QCoreApplication::translate("StatisticsReport", "Page %1 of %2").arg(QString::number(m_number + 1), report::kPagesMark);
        // The total in "Page %1 of %2" is given as report::kPagesMark, since the number of pages
        // is not known while the pages are being laid out.
        m_page.items << text(0, 792 - 40, kWidth / 2, 12, printed, Qt::AlignLeft, {8});
        m_page.items << text(kWidth / 2, 792 - 40, kWidth / 2, 12, number, Qt::AlignRight, {8});
        // Content starts 34 units below kTop, under the title (22 tall) and its rule (at 25), so
        // the first row begins at y = 70.
        y = kTop + 34;
    }
    bool finish(QString* error) {
        // Counting before the append keeps the next start's page number one ahead, as "Page 2"
        // follows page 1.
        ++m_number;
        return m_store->append(m_page, 0, error);
    }
    report::Page& page() { return m_page; }
    std::shared_ptr<report::PageStore> store() const { return m_store; }

    double y = 0;

private:
    QString m_title;
    QDate m_today;
    int m_number = 0;
    report::Page m_page;
    std::shared_ptr<report::PageStore> m_store = std::make_shared<report::PageStore>();
};

// Bars of a histogram in 10 % bins, with their counts above and the bins below.
void histogram(report::Page& page, double top, const QString& caption, const std::array<int, 10>& bins) {
    page.items << text(0, top, kWidth, 16, caption, Qt::AlignLeft, {11, true, false});
    const double chartTop = top + 22, height = 120, barWidth = kWidth / 10;
    // The floor of 1 keeps the division below defined when every bin is 0, which leaves every bar
    // at height 0.
    const int most = std::max(1, *std::max_element(bins.begin(), bins.end()));
    for (int b = 0; b < 10; ++b) {
        // The bar is scaled to the fullest bin: with most = 8, a bin of 4 gives 120 * 4 / 8 = 60.
        const double h = height * bins[std::size_t(b)] / most;
        const double x = b * barWidth;
        // Bars stand on the baseline at chartTop + 14 + height. Empty bins get no box, but they
        // still get their count "0" and their label.
        if (bins[std::size_t(b)] > 0) page.items << box(x + 4, chartTop + 14 + height - h, barWidth - 8, h, true);
        // The count's 12-unit box ends 2 units above the top of its bar.
        page.items << text(x, chartTop + height - h, barWidth, 12, QString::number(bins[std::size_t(b)]), Qt::AlignHCenter, {8});
        page.items << text(x, chartTop + 16 + height, barWidth, 12, BinLabel(b) + " %", Qt::AlignHCenter, {8});
    }
    page.items << line(0, chartTop + 14 + height, kWidth);
}

}  // namespace

// The table fills each page until a row would pass kBottom. On the first page that allows 40 rows,
// from y = 90 to 730.
std::optional<report::Document> Printout(const Class& c, const QString& className, int histogramOf, QDate today,
                                         QString* error) {
    //: %1 is the class's name
    const QString title = QCoreApplication::translate("StatisticsReport", "Assignment Statistics - %1").arg(className);
    Pages pages(title, today);
    if (!pages.open(error)) return std::nullopt;
    // The headings draw a shaded 18-unit band and then advance 20. They are redrawn at the top of
    // every table page.
    auto headings = [&] {
        pages.page().items << box(0, pages.y, kWidth, 18, true);
        for (int i = 0; i < 9; ++i)
            pages.page().items << text(kColumns[i].x + 3, pages.y + 2, kColumns[i].width - 4, 14, TableHeadings()[i],
                                       kColumns[i].align, {9, true, false});
        pages.y += 20;
    };
    pages.start();
    headings();
    for (const Assignment& a : c.assignments) {
        // A row needs kRow below y. When it would cross kBottom, the page is finished and a new
        // page with headings is started first.
        if (pages.y + kRow > kBottom) {
            if (!pages.finish(error)) return std::nullopt;
            pages.start();
            headings();
        }
        const QStringList cells = TableRow(a);
        for (int i = 0; i < 9; ++i)
            pages.page().items << text(kColumns[i].x + 3, pages.y + 1, kColumns[i].width - 4, 14, cells[i], kColumns[i].align, {9});
        pages.page().items << line(0, pages.y + kRow - 1, kWidth);
        pages.y += kRow;
    }
    if (c.assignments.isEmpty()) {
        const QString none = QCoreApplication::translate("StatisticsReport", "The class has no assignments.");
        pages.page().items << text(0, pages.y + 2, kWidth, 14, none, Qt::AlignLeft, {9, false, true});
        pages.y += kRow;
    }
    // The charts keep together: on this page when they fit, else on the next.
    const bool withAssignment = histogramOf >= 0 && histogramOf < c.assignments.size();
    // Each histogram takes 180 units: a 16-unit caption, 22 down to the chart, 120 of bars and 12
    // of bin labels. That totals 170 plus a margin.
    const double chartsHeight = withAssignment ? 2 * 180 : 180;
    // Example: with y = 600 and both charts, 600 + 20 + 360 = 980 > 744, so the charts start on a
    // fresh page at y = 70 + 20, without table headings.
    if (pages.y + 20 + chartsHeight > kBottom) {
        if (!pages.finish(error)) return std::nullopt;
        pages.start();
    }
    pages.y += 20;
    histogram(pages.page(), pages.y, AveragesCaption(c), Histogram(c.averages));
    pages.y += 180;
    if (withAssignment) {
        const Assignment& a = c.assignments[histogramOf];
        histogram(pages.page(), pages.y, PercentagesCaption(a), Histogram(a.percents));
    }
    // The last page is appended here. Any failure from the store turns the whole printout into
    // nullopt, with the reason in error.
    if (!pages.finish(error)) return std::nullopt;
    report::Document doc;
    doc.title = title;
    doc.pages = pages.store();
    return doc;
}

}  // namespace stats
