#include "Layout.h"

#include "PageStore.h"
#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace report {
namespace {

// A text box keeps no more of its text than it could ever show: a field or a definition text of
// any length costs the painter, and the page store, no more than a box's worth. No character is
// narrower than a fifth of its size, no line lower than its size, and a wrapped text is set no
// smaller than 5 points.
void keepVisiblePart(Item& item) {
    const bool wrapped = item.align & Qt::TextWordWrap;
    const double size = std::max(1.0, wrapped ? std::min(item.font.size, 5.0) : item.font.size);
    const double perLine = std::max(0.0, item.rect.width()) / (0.2 * size) + 2;
    const double lines = wrapped ? std::max(0.0, item.rect.height()) / size + 1 : 1;
    const qsizetype most = qsizetype(std::min(perLine * lines, 20000.0));
    if (item.text.size() > most) item.text.truncate(most);
}

constexpr double kMargin = 36;

// About how wide a cross-tab heading's text is at its 8 points, bold, without a font at hand: a
// little more than the average letter of the report's font, so that a text estimated to fit does.
double headingWidth(const QString& text) { return 0.62 * 8 * double(text.size()); }

std::optional<double> numberOf(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok) return std::nullopt;
    return d;
}

QVariant valueOf(const QString& expr, const QStringList& columns, const QVariantList* row) {
    if (!row) return {};
    const int slash = int(expr.indexOf('/'));
    if (slash > 0) {
        const auto a = numberOf(valueOf(expr.left(slash).trimmed(), columns, row));
        const auto b = numberOf(valueOf(expr.mid(slash + 1).trimmed(), columns, row));
        if (!a || !b || *b == 0) return {};
        return *a / *b;
    }
    const int i = int(columns.indexOf(expr.trimmed()));
    return i >= 0 && i < row->size() ? row->at(i) : QVariant();
}

QString formatted(const QVariant& v, const QString& format) {
    if (v.isNull() || !v.isValid()) return {};
    if (format == "percent") return numberOf(v) ? runtime::FormatPercent(*numberOf(v)) : QString();
    if (format == "date" || v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) {
        const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        return d.isValid() ? runtime::FormatShortDate(d) : v.toString();
    }
    if (format.startsWith("0")) {
        const int decimals = format.contains('.') ? int(format.size() - format.indexOf('.') - 1) : 0;
        return numberOf(v) ? QString::number(*numberOf(v), 'f', decimals) : v.toString();
    }
    if (v.typeId() == QMetaType::Double) return runtime::FormatSingle(v.toDouble());
    if (v.typeId() == QMetaType::Bool) {
        //: The value of a yes/no field printed in a report
        if (v.toBool()) return QCoreApplication::translate("ReportEngine", "Yes");
        //: The value of a yes/no field printed in a report
        return QCoreApplication::translate("ReportEngine", "No");
    }
    return v.toString();
}

QVariant aggregate(const QString& fn, const QString& arg, const QStringList& columns,
                   const QList<const QVariantList*>& scope) {
    if (fn == "count") {
        if (arg.trimmed().isEmpty()) return int(scope.size());
        int n = 0;
        for (const QVariantList* r : scope) n += valueOf(arg, columns, r).isNull() ? 0 : 1;
        return n;
    }
    QList<double> values;
    for (const QVariantList* r : scope)
        if (const auto v = numberOf(valueOf(arg, columns, r))) values << *v;
    if (values.isEmpty()) return {};
    double sum = 0;
    for (double v : values) sum += v;
    if (fn == "sum") return sum;
    if (fn == "mean") return sum / values.size();
    if (fn == "median") {
        std::sort(values.begin(), values.end());
        const qsizetype half = values.size() / 2;
        return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
    }
    if (fn == "min") return *std::min_element(values.begin(), values.end());
    if (fn == "max") return *std::max_element(values.begin(), values.end());
    if (fn == "stddev") {
        if (values.size() < 2) return {};
        const double mean = sum / values.size();
        double squares = 0;
        for (double v : values) squares += (v - mean) * (v - mean);
        return std::sqrt(squares / (values.size() - 1));
    }
    return {};
}

}  // namespace

QString Substitute(const QString& text, const QStringList& columns, const QVariantList* row,
                   const QList<const QVariantList*>& scope, const Place& place) {
    static const QRegularExpression braces(R"(\{([^{}]*)\})");
    static const QRegularExpression call(R"(^\s*(count|sum|mean|median|min|max|stddev)\s*\((.*)\)\s*$)",
                                         QRegularExpression::CaseInsensitiveOption);
    QString out;
    int last = 0;
    auto it = braces.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        last = int(m.capturedEnd());
        const QString inner = m.captured(1);
        const QString expr = inner.section(':', 0, 0).trimmed();
        const QString format = inner.section(':', 1).trimmed();
        const QString word = expr.toLower();
        if (word == "page") {
            out += QString::number(place.page);
        } else if (word == "pages") {
            out += kPagesMark;
        } else if (word == "grouppage") {
            out += kGroupPageMark;
        } else if (word == "grouppages") {
            out += kGroupPagesMark;
        } else if (word == "continued") {
            //: After a heading printed again at the top of a page its group runs onto
            out += place.continued ? QCoreApplication::translate("ReportEngine", "(continued)") : QString();
        } else if (word == "today") {
            out += runtime::FormatShortDate(place.today);
        } else if (word == "title") {
            out += place.title;
        } else if (const auto c = call.match(expr); c.hasMatch()) {
            out += formatted(aggregate(c.captured(1).toLower(), c.captured(2), columns, scope), format);
        } else {
            out += formatted(valueOf(expr, columns, row), format);
        }
    }
    out += text.mid(last);
    return out;
}

namespace {

// Whether a band summarises the rows it is given: a cross-tab, or a total of some field.
bool summarises(const Band& band) {
    static const QRegularExpression total(R"(\{\s*(count|sum|mean|median|min|max|stddev)\s*\()",
                                          QRegularExpression::CaseInsensitiveOption);
    for (const Element& e : band.elements)
        if (e.kind == Element::CrossTab || e.text.contains(total) || ("{" + e.showIf).contains(total) ||
            ("{" + e.hideIf).contains(total))
            return true;
    return false;
}

}  // namespace

class Layouter {
public:
    Layouter(const Definition& d, const QStringList& columns, QDate today)
        : m_def(d), m_columns(columns), m_today(today), m_pages(std::make_shared<PageStore>()) {
        m_doc.title = d.title;
        m_doc.pageSize = d.landscape ? QSizeF(792, 612) : QSizeF(612, 792);
        // The pages of each run of the first group that starts new pages are numbered apart.
        for (int l = 0; l < d.groups.size() && m_pageGroup < 0; ++l)
            if (d.groups[l].newPage) m_pageGroup = l;
        for (const Group& g : m_def.groups) m_groupColumn << int(m_columns.indexOf(g.field));
        m_open.resize(m_def.groups.size());
        m_keys.resize(m_def.groups.size());
        m_holdAll = summarises(m_def.reportHeader) || summarises(m_def.reportFooter);
        if (!m_pages->open(&m_error)) m_failed = true;
    }

    bool add(QVariantList&& row, QString* error) {
        if (!m_failed) {
            // The rows held so far are laid out once the next row starts another outermost group.
            if (!m_held.isEmpty() && !m_holdAll && startsAnother(row)) layOut(false);
            m_held << std::move(row);
        }
        if (m_failed && error) *error = m_error;
        return !m_failed;
    }

    std::optional<Document> finish(QString* error) {
        if (!m_failed) layOut(true);
        if (!m_failed) {
            finishPage();
            keepPage();
        }
        if (m_failed) {
            if (error) *error = m_error;
            return std::nullopt;
        }
        m_doc.pages = m_pages;
        return m_doc;
    }

private:
    QVariant key(const QVariantList& row, int level) const {
        return m_groupColumn[level] >= 0 ? row.at(m_groupColumn[level]) : QVariant();
    }

    bool startsAnother(const QVariantList& row) const {
        return m_def.groups.isEmpty() || key(row, 0) != key(m_held.first(), 0);
    }

    // Lays out the rows held; the last time, the report's footer too.
    void layOut(bool last) {
        QList<const QVariantList*> all;
        for (const QVariantList& r : m_held) all << &r;
        if (!m_started) {
            m_started = true;
            newPage(nullptr);
            place(m_def.reportHeader, all.isEmpty() ? nullptr : all.first(), all);
        }
        const int levels = int(m_def.groups.size());
        for (int i = 0; i < all.size() && !m_failed; ++i) {
            const QVariantList* row = all[i];
            int changed = levels;
            for (int l = 0; l < levels; ++l) {
                if (m_open[l].isEmpty() || key(*row, l) != m_keys[l]) {
                    changed = l;
                    break;
                }
            }
            if (changed < levels) {
                closeFrom(changed);
                for (int l = changed; l < levels; ++l) {
                    m_keys[l] = key(*row, l);
                    // The rows of this group: from here while the keys up to this level stay.
                    QList<const QVariantList*> rows;
                    for (int j = i; j < all.size(); ++j) {
                        bool same = true;
                        for (int m = 0; m <= l && same; ++m) same = key(*all[j], m) == m_keys[m];
                        if (!same) break;
                        rows << all[j];
                    }
                    if (l == m_pageGroup) ++m_run;
                    if (m_def.groups[l].newPage && m_placedSomething) newPage(row);
                    if (l == m_pageGroup) m_pageRun = m_run;
                    m_groupRow[l] = row;
                    m_scope[l] = rows;
                    place(m_def.groups[l].header, row, rows, m_def.groups[l].header.repeat ? l : -1);
                }
            }
            for (int l = 0; l < levels; ++l) m_open[l] << row;
            place(m_def.detail, row, {row});
        }
        // The outermost group held is whole: it closes before its rows are let go.
        closeFrom(0);
        if (last) place(m_def.reportFooter, all.isEmpty() ? nullptr : all.last(), all);
        m_groupRow.clear();
        m_scope.clear();
        m_held.clear();
    }

    void closeFrom(int level) {
        for (int l = int(m_def.groups.size()) - 1; l >= level; --l) {
            if (m_open[l].isEmpty()) continue;
            const Band& footer = m_def.groups[l].footer;
            if (footer.present && footer.keepTogether && m_y + footer.height > limit()) {
                // The footer goes over with its group's header, and the headers around it.
                const auto repeating = m_repeat;
                for (int k = 0; k <= l; ++k)
                    if (!m_repeat.value(k)) m_repeat[k] = m_groupRow.value(k);
                newPage(m_open[l].last());
                m_repeat = repeating;
            }
            place(footer, m_open[l].last(), m_open[l]);
            m_open[l].clear();
            m_repeat[l] = nullptr;
        }
    }

    double limit() const {
        return m_doc.pageSize.height() - kMargin - (m_def.pageFooter.present ? m_def.pageFooter.height : 0);
    }

    void finishPage() {
        if (m_pageNo == 0) return;
        if (m_def.pageFooter.present) {
            const double y = m_doc.pageSize.height() - kMargin - m_def.pageFooter.height;
            draw(m_def.pageFooter, y, lastRow(), {});
        }
    }

    // The page laid out goes to the page store.
    void keepPage() {
        if (m_pageNo > 0 && !m_failed && !m_pages->append(m_page, m_pageRun, &m_error)) m_failed = true;
        m_page = Page();
    }

    const QVariantList* lastRow() const { return m_last.isEmpty() ? nullptr : &m_last; }

    void newPage(const QVariantList* row) {
        finishPage();
        keepPage();
        ++m_pageNo;
        m_pageRun = m_run;
        m_y = kMargin;
        if (m_def.pageHeader.present) {
            draw(m_def.pageHeader, m_y, row ? row : lastRow(), {});
            m_y += m_def.pageHeader.height;
        }
        // Headers marked to repeat are printed again on each page their group continues on.
        for (int l = 0; l < m_def.groups.size(); ++l) {
            if (const QVariantList* r = m_repeat.value(l)) {
                draw(m_def.groups[l].header, m_y, r, m_scope.value(l), true);
                m_y += m_def.groups[l].header.height;
            }
        }
        m_placedSomething = false;
    }

    // Places a band, on a new page when it does not fit; a group header that repeats (repeatLevel)
    // repeats from here on, on the pages its own cross-tab runs onto too.
    void place(const Band& band, const QVariantList* row, const QList<const QVariantList*>& scope, int repeatLevel = -1) {
        if (!band.present || (!band.showIf.isEmpty() && !holds(band.showIf, row, scope))) return;
        if (m_y + band.height > limit() && m_placedSomething) newPage(row);
        draw(band, m_y, row, scope);
        m_y += band.height;
        if (repeatLevel >= 0) m_repeat[repeatLevel] = row;
        m_placedSomething = true;
        if (row) m_last = *row;
        for (const Element& e : band.elements)
            if (e.kind == Element::CrossTab) crossTab(e, scope);
    }

    // Whether a {…} expression gives something other than nothing or 0; a yes/no field holds when
    // it is yes.
    bool holds(const QString& expr, const QVariantList* row, const QList<const QVariantList*>& scope) const {
        if (const QVariant flag = valueOf(expr, m_columns, row); flag.typeId() == QMetaType::Bool) return flag.toBool();
        const Place at{m_pageNo, false, m_def.title, m_today};
        const QString v = Substitute("{" + expr + "}", m_columns, row, scope, at).trimmed();
        return !v.isEmpty() && v != "0";
    }

    void draw(const Band& band, double top, const QVariantList* row, const QList<const QVariantList*>& scope,
              bool continued = false) {
        const Place at{m_pageNo, continued, m_def.title, m_today};
        for (const Element& e : band.elements) {
            if ((!e.showIf.isEmpty() && !holds(e.showIf, row, scope)) || (!e.hideIf.isEmpty() && holds(e.hideIf, row, scope)))
                continue;
            Item item;
            switch (e.kind) {
                case Element::Text:
                    item.kind = Item::Text;
                    item.rect = QRectF(kMargin + e.x, top + e.y, e.width, e.height);
                    item.text = Substitute(e.text, m_columns, row, scope, at);
                    // A part that came out empty ("{continued}" on a first page) leaves no blank behind.
                    while (item.text.endsWith(' ')) item.text.chop(1);
                    item.align = e.align;
                    item.font = e.font;
                    keepVisiblePart(item);
                    break;
                case Element::Line:
                    item.kind = Item::Line;
                    item.rect = QRectF(QPointF(kMargin + e.x, top + e.y), QPointF(kMargin + e.x2, top + e.y2));
                    item.lineWidth = e.lineWidth;
                    break;
                case Element::Box:
                    item.kind = Item::Box;
                    item.rect = QRectF(kMargin + e.x, top + e.y, e.width, e.height);
                    item.lineWidth = e.lineWidth;
                    item.shaded = e.shaded;
                    break;
                case Element::CrossTab:
                    continue;
            }
            m_page.items << item;
        }
    }

    void text(double x, double y, double w, double h, const QString& t, int align, bool bold = false, int group = 0,
              bool turned = false) {
        Item item;
        item.kind = Item::Text;
        item.rect = QRectF(x + 2, y, w - 4, h);
        item.text = t;
        item.align = align;
        item.font.size = 8;
        item.font.bold = bold;
        item.sizeGroup = group;
        item.turned = turned;
        keepVisiblePart(item);
        Item box;
        box.kind = Item::Box;
        box.rect = QRectF(x, y, w, h);
        box.lineWidth = 0.4;
        box.shaded = bold;
        m_page.items << box << item;
    }

    // Rows by the row field, columns by the column field (ordered by columnOrder), a cell per pair.
    void crossTab(const Element& e, const QList<const QVariantList*>& scope) {
        const QStringList& cols = m_columns;
        const int rowCol = int(cols.indexOf(e.rowField));
        const int colCol = int(cols.indexOf(e.columnField));
        const int orderCol = int(cols.indexOf(e.columnOrder.isEmpty() ? e.columnField : e.columnOrder));
        const int valueCol = int(cols.indexOf(e.valueField));
        const int extraCol = e.rowValue.isEmpty() ? -1 : int(cols.indexOf(e.rowValue));
        const int excusedCol = e.excusedField.isEmpty() ? -1 : int(cols.indexOf(e.excusedField));
        const int lateCol = e.lateField.isEmpty() ? -1 : int(cols.indexOf(e.lateField));
        if (rowCol < 0 || colCol < 0 || valueCol < 0) return;
        auto isSet = [](const QVariantList* r, int col) { return col >= 0 && !r->at(col).isNull() && r->at(col).toInt() != 0; };
        QStringList rowKeys;
        QHash<QString, QVariant> extra;
        struct Column {
            QString key;
            QVariant order;
            const QVariantList* first;  // the column's first row, for its note
        };
        QList<Column> columns;
        QHash<QString, QString> cells;
        // Rows and columns are found by key, however many there are.
        QSet<QString> knownRows, knownColumns;
        for (const QVariantList* r : scope) {
            const QString rk = r->at(rowCol).toString();
            const QString ck = r->at(colCol).toString();
            if (!knownRows.contains(rk)) {
                knownRows.insert(rk);
                rowKeys << rk;
            }
            if (extraCol >= 0) extra.insert(rk, r->at(extraCol));
            if (!knownColumns.contains(ck)) {
                knownColumns.insert(ck);
                columns << Column{ck, orderCol >= 0 ? r->at(orderCol) : QVariant(), r};
            }
            // A cell says what the score's marks say: excused in place of its points, late after them.
            //: EX = excused: printed in a score's cell in place of its points, which do not count
            QString cell = isSet(r, excusedCol) ? QCoreApplication::translate("ReportEngine", "EX")
                                                : formatted(r->at(valueCol), e.valueFormat);
            if (isSet(r, lateCol)) {
                if (cell.isEmpty())
                    //: Printed in a score's cell that has no points: the score was handed in late
                    cell = QCoreApplication::translate("ReportEngine", "late");
                else
                    //: Printed in a score's cell after its points (%1): the score was handed in late
                    cell = QCoreApplication::translate("ReportEngine", "%1 late").arg(cell);
            }
            cells.insert(rk + QChar(0) + ck, cell);
        }
        std::stable_sort(columns.begin(), columns.end(), [](const Column& a, const Column& b) {
            return QVariant::compare(a.order, b.order) == QPartialOrdering::Less;
        });
        const double x0 = kMargin + e.x;
        const double width = m_doc.pageSize.width() - kMargin - x0;
        const double extraWidth = extraCol >= 0 ? e.columnWidth + 10 : 0;
        const int perChunk = std::max(1, int((width - e.rowWidth - extraWidth) / e.columnWidth));
        auto heading = [&](const Column& c) {
            if (e.columnNote.isEmpty()) return c.key;
            const Place at{m_pageNo, false, m_def.title, m_today};
            return c.key + "\n" + Substitute(e.columnNote, cols, c.first, {c.first}, at);
        };
        // Headings get two lines, and a third for the note under them. Where a word of one is
        // wider than its column, every heading is turned upwards, in a header as tall as the
        // longest line needs (up to a limit), and all are set at one size.
        double headerHeight = (e.columnNote.isEmpty() ? 2 : 3) * e.rowHeight;
        double longestLine = 0, widestWord = 0;
        for (const Column& c : columns) {
            for (const QString& line : heading(c).split('\n')) {
                longestLine = std::max(longestLine, headingWidth(line));
                for (const QString& word : line.split(' ', Qt::SkipEmptyParts)) widestWord = std::max(widestWord, headingWidth(word));
            }
        }
        const bool turned = widestWord > e.columnWidth - 4;
        if (turned) headerHeight = std::clamp(longestLine + 8, headerHeight, 150.0);
        const int group = ++m_headingGroups;
        const int center = int(Qt::AlignCenter | Qt::TextWordWrap);
        const int left = int(Qt::AlignLeft | Qt::AlignVCenter);
        for (int start = 0; start < columns.size() || start == 0; start += perChunk) {
            const int end = std::min<int>(int(columns.size()), start + perChunk);
            auto header = [&] {
                text(x0, m_y, e.rowWidth, headerHeight, e.rowTitle, left, true);
                for (int c = start; c < end; ++c)
                    text(x0 + e.rowWidth + (c - start) * e.columnWidth, m_y, e.columnWidth, headerHeight, heading(columns[c]),
                         center, true, group, turned);
                if (extraCol >= 0)
                    text(x0 + e.rowWidth + (end - start) * e.columnWidth + 10, m_y, e.columnWidth, headerHeight,
                         e.rowValueTitle, center, true, group, turned);
                m_y += headerHeight;
            };
            // Columns that did not fit go on a page of their own, beside the same rows.
            if (start > 0 || m_y + headerHeight + e.rowHeight > limit()) newPage(lastRow());
            header();
            for (const QString& rk : rowKeys) {
                if (m_y + e.rowHeight > limit()) {
                    newPage(lastRow());
                    header();
                }
                text(x0, m_y, e.rowWidth, e.rowHeight, rk, left);
                for (int c = start; c < end; ++c)
                    text(x0 + e.rowWidth + (c - start) * e.columnWidth, m_y, e.columnWidth, e.rowHeight,
                         cells.value(rk + QChar(0) + columns[c].key), center);
                if (extraCol >= 0)
                    text(x0 + e.rowWidth + (end - start) * e.columnWidth + 10, m_y, e.columnWidth, e.rowHeight,
                         formatted(extra.value(rk), e.rowValueFormat), center);
                m_y += e.rowHeight;
            }
            m_y += e.rowHeight;
            if (columns.isEmpty()) break;
        }
        m_placedSomething = true;
    }

    const Definition& m_def;
    const QStringList m_columns;
    QDate m_today;
    Document m_doc;
    std::shared_ptr<PageStore> m_pages;
    Page m_page;                 // the page being laid out
    int m_pageNo = 0;            // its number
    int m_headingGroups = 0;     // the cross-tab headers laid out so far, each a group of one size
    QString m_error;
    bool m_failed = false;
    QList<QVariantList> m_held;  // rows not yet laid out
    bool m_holdAll = false;      // whether every row is held until the end
    bool m_started = false;
    double m_y = kMargin;
    bool m_placedSomething = false;
    QVariantList m_last;         // the last row placed, for the page header and footer
    QList<int> m_groupColumn;
    QList<QList<const QVariantList*>> m_open;  // the rows of each open group
    QList<QVariant> m_keys;
    QHash<int, const QVariantList*> m_repeat;
    QHash<int, const QVariantList*> m_groupRow;  // the first row of each open group
    QHash<int, QList<const QVariantList*>> m_scope;
    int m_pageGroup = -1;        // the level whose runs are numbered apart, if any
    int m_run = 0;               // the run of that group being laid out
    int m_pageRun = 0;           // the run the page being laid out belongs to
};

Layout::Layout(const Definition& definition, const QStringList& columns, QDate today)
    : m_layouter(std::make_unique<Layouter>(definition, columns, today)) {}

Layout::~Layout() = default;

bool Layout::add(QVariantList&& row, QString* error) { return m_layouter->add(std::move(row), error); }

std::optional<Document> Layout::finish(QString* error) { return m_layouter->finish(error); }

}  // namespace report
