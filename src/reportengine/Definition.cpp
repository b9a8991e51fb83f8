#include "Definition.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace report {
namespace {

// Far beyond any page (a page of A3 in landscape is 1191 points wide) and any text a band prints.
constexpr double kMostPoints = 5000;
constexpr int kMostTextLength = 10000;

int alignOf(const QString& a) {
    if (a == "right") return int(Qt::AlignRight | Qt::AlignVCenter);
    if (a == "center") return int(Qt::AlignHCenter | Qt::AlignVCenter);
    return int(Qt::AlignLeft | Qt::AlignVCenter);
}

class Reader {
public:
    explicit Reader(const QByteArray& xml) : m_xml(xml) {}

    std::optional<Definition> read(DefinitionError* error) {
        Definition d;
        if (!m_xml.readNextStartElement() || m_xml.name() != QLatin1String("report")) {
            //: An error in a report definition file. <report> is the file's own word and stays as it is.
            fail(QCoreApplication::translate("ReportDefinition", "the file does not start with <report>"));
        } else {
            // A report whose texts the program's catalogue holds (the built-in ones, and copies of
            // them) prints them in the language spoken; a text changed since prints as written.
            m_translated = attr("translated") == "true";
            d.title = text(attr("title"));
            d.source = attr("source");
            d.landscape = attr("orientation") == "landscape";
            static const QStringList sources{"ScoreSummary", "ClassSummary", "NoQuery"};
            if (!sources.contains(d.source))
                //: source, ScoreSummary, ClassSummary and NoQuery are the report file's own words and stay as they are.
                fail(QCoreApplication::translate("ReportDefinition", "source must be ScoreSummary, ClassSummary or NoQuery"));
            d.everyAssignment = attr("missing") == "true";
            if (d.everyAssignment && d.source != "ScoreSummary")
                //: ScoreSummary is the report file's own word and stays as it is.
                fail(QCoreApplication::translate("ReportDefinition", "only ScoreSummary can list missing scores"));
            while (ok() && m_xml.readNextStartElement()) {
                const auto name = m_xml.name();
                if (name == QLatin1String("sort")) {
                    d.sort << attr("field");
                    if (d.sort.last().isEmpty())
                        //: An error in a report definition file: a <sort> element without its field="..." attribute.
                        fail(QCoreApplication::translate("ReportDefinition", "a sort needs a field"));
                    m_xml.skipCurrentElement();
                } else if (name == QLatin1String("pageheader")) {
                    band(&d.pageHeader);
                } else if (name == QLatin1String("header")) {
                    band(&d.reportHeader);
                } else if (name == QLatin1String("detail")) {
                    band(&d.detail);
                } else if (name == QLatin1String("footer")) {
                    band(&d.reportFooter);
                } else if (name == QLatin1String("pagefooter")) {
                    band(&d.pageFooter);
                } else if (name == QLatin1String("group")) {
                    Group g;
                    g.field = attr("field");
                    g.newPage = attr("newpage") == "true";
                    if (g.field.isEmpty())
                        //: An error in a report definition file: a <group> element without its field="..." attribute.
                        fail(QCoreApplication::translate("ReportDefinition", "a group needs a field"));
                    while (ok() && m_xml.readNextStartElement()) {
                        if (m_xml.name() == QLatin1String("header")) {
                            band(&g.header);
                        } else if (m_xml.name() == QLatin1String("footer")) {
                            band(&g.footer);
                        } else {
                            //: %1 is an element name of the report file, such as detail.
                            fail(QCoreApplication::translate("ReportDefinition", "<%1> cannot stand in a group")
                                     .arg(m_xml.name().toString()));
                        }
                    }
                    if (d.groups.size() == 4)
                        fail(QCoreApplication::translate("ReportDefinition", "a report has at most four group levels"));
                    d.groups << g;
                } else {
                    //: %1 is an element name found in the report file.
                    fail(QCoreApplication::translate("ReportDefinition", "unknown part <%1>").arg(name.toString()));
                }
            }
        }
        if (ok() && m_xml.hasError()) fail(m_xml.errorString());
        if (!ok()) {
            if (error) *error = m_error;
            return std::nullopt;
        }
        return d;
    }

private:
    bool ok() const { return m_error.message.isEmpty(); }

    void fail(const QString& message) {
        if (!ok()) return;
        m_error = {int(m_xml.lineNumber()), int(m_xml.columnNumber()), message};
        m_xml.raiseError(message);
    }

    QString attr(const char* name) const { return m_xml.attributes().value(QLatin1String(name)).toString(); }

    // A text of the report as it prints: in the language spoken when the report is translated.
    QString text(const QString& written) const {
        if (!m_translated || written.isEmpty()) return written;
        return QCoreApplication::translate("Report", written.toUtf8().constData());
    }

    // Every number of a definition is checked where it is read, so that nothing later meets a
    // size no page could have (a column of width 0, a text a billion points wide).
    double number(const char* name, double fallback, double least, double most) {
        const QString v = attr(name);
        if (v.isEmpty()) return fallback;
        bool isNumber = false;
        const double d = v.toDouble(&isNumber);
        if (!isNumber) {
            //: %1 is the report file's attribute name, %2 its value as written.
            fail(QCoreApplication::translate("ReportDefinition", "%1=\"%2\" is not a number").arg(name, v));
            return fallback;
        }
        if (!(d >= least && d <= most)) {
            //: %1 is the report file's attribute name, %2 its value as written.
            fail(QCoreApplication::translate("ReportDefinition", "%1=\"%2\" must be a number from %3 to %4")
                     .arg(name, v)
                     .arg(least)
                     .arg(most));
            return fallback;
        }
        return d;
    }
    double position(const char* name, double fallback = 0) { return number(name, fallback, -kMostPoints, kMostPoints); }
    double size(const char* name, double fallback) { return number(name, fallback, 0, kMostPoints); }

    void band(Band* b) {
        b->present = true;
        b->height = size("height", 0);
        b->repeat = attr("repeat") == "true";
        b->keepTogether = attr("keeptogether") == "true";
        b->showIf = attr("showif");
        while (ok() && m_xml.readNextStartElement()) {
            Element e;
            e.line = int(m_xml.lineNumber());
            e.column = int(m_xml.columnNumber());
            e.x = position("x");
            e.y = position("y");
            e.width = size("width", 200);
            e.height = size("height", 12);
            e.font.size = number("size", 10, 1, 200);
            e.font.bold = attr("bold") == "true";
            e.font.italic = attr("italic") == "true";
            e.align = alignOf(attr("align")) | (attr("wrap") == "true" ? int(Qt::TextWordWrap) : 0);
            e.lineWidth = number("linewidth", 0.5, 0, 50);
            e.shaded = attr("shaded") == "true";
            e.showIf = attr("showif");
            e.hideIf = attr("hideif");
            const auto name = m_xml.name();
            if (name == QLatin1String("text")) {
                e.kind = Element::Text;
                e.text = text(m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement));
                if (e.text.size() > kMostTextLength)
                    fail(QCoreApplication::translate("ReportDefinition",
                                                     "a text of %1 characters is longer than any page can show (at most %2)")
                             .arg(e.text.size())
                             .arg(kMostTextLength));
            } else if (name == QLatin1String("line")) {
                e.kind = Element::Line;
                e.x2 = position("x2", e.x);
                e.y2 = position("y2", e.y);
                m_xml.skipCurrentElement();
            } else if (name == QLatin1String("box")) {
                e.kind = Element::Box;
                m_xml.skipCurrentElement();
            } else if (name == QLatin1String("crosstab")) {
                e.kind = Element::CrossTab;
                e.rowField = attr("rows");
                e.rowTitle = text(attr("rowtitle"));
                e.columnField = attr("columns");
                e.columnOrder = attr("columnorder");
                e.valueField = attr("value");
                e.valueFormat = attr("valueformat");
                e.rowValue = attr("rowvalue");
                e.rowValueTitle = text(attr("rowvaluetitle"));
                e.rowValueFormat = attr("rowvalueformat");
                e.columnNote = text(attr("columnnote"));
                e.excusedField = attr("excused");
                e.lateField = attr("late");
                e.rowWidth = size("rowwidth", 140);
                e.columnWidth = number("columnwidth", 40, 1, kMostPoints);
                e.rowHeight = number("rowheight", 14, 1, kMostPoints);
                if (e.rowField.isEmpty() || e.columnField.isEmpty() || e.valueField.isEmpty())
                    //: crosstab, rows, columns and value are the report file's own words and stay as they are.
                    fail(QCoreApplication::translate("ReportDefinition", "a crosstab needs rows, columns and value"));
                m_xml.skipCurrentElement();
            } else {
                //: %1 is an element name found in the report file.
                fail(QCoreApplication::translate("ReportDefinition", "unknown element <%1>").arg(name.toString()));
                return;
            }
            b->elements << e;
        }
    }

    QXmlStreamReader m_xml;
    bool m_translated = false;
    DefinitionError m_error;
};

}  // namespace

namespace {
std::optional<Definition> tooLarge(qint64 size, DefinitionError* error) {
    if (error)
        *error = {0, 0,
                  QCoreApplication::translate(
                      "ReportDefinition", "the report file is %1 bytes long, more than any report definition needs (at most %2)")
                      .arg(size)
                      .arg(kMostDefinitionBytes)};
    return std::nullopt;
}
}  // namespace

QString DefinitionError::text() const {
    //: Where an error stands in a report definition file, then the error (%3).
    return QCoreApplication::translate("ReportDefinition", "line %1, column %2: %3").arg(line).arg(column).arg(message);
}

std::optional<Definition> ParseDefinition(const QByteArray& xml, DefinitionError* error) {
    if (xml.size() > kMostDefinitionBytes) return tooLarge(xml.size(), error);
    return Reader(xml).read(error);
}

std::optional<Definition> LoadDefinition(const QString& path, DefinitionError* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = {0, 0, QCoreApplication::translate("ReportDefinition", "the report file %1 cannot be read").arg(path)};
        return std::nullopt;
    }
    // Refused by its size before any of it is read.
    if (f.size() > kMostDefinitionBytes) return tooLarge(f.size(), error);
    return ParseDefinition(f.readAll(), error);
}

QList<FieldUse> FieldsUsed(const Definition& d) {
    QList<FieldUse> out;
    static const QRegularExpression braces(R"(\{([^{}]*)\})");
    static const QRegularExpression names(R"([A-Za-z_][A-Za-z0-9_]*)");
    static const QStringList words{"page",  "pages", "grouppage", "grouppages", "continued", "today", "title",
                                   "count", "sum",   "mean",      "median",     "min",       "max",       "stddev"};
    auto scanText = [&](const QString& text, const Element& e) {
        auto it = braces.globalMatch(text);
        while (it.hasNext()) {
            const QString inner = it.next().captured(1).section(':', 0, 0);
            auto n = names.globalMatch(inner);
            while (n.hasNext()) {
                const QString name = n.next().captured(0);
                if (!words.contains(name.toLower())) out << FieldUse{name, e.line, e.column};
            }
        }
    };
    auto scanBand = [&](const Band& b) {
        if (!b.showIf.isEmpty()) scanText("{" + b.showIf + "}", Element{});
        for (const Element& e : b.elements) {
            if (e.kind == Element::Text) scanText(e.text, e);
            for (const QString& condition : {e.showIf, e.hideIf})
                if (!condition.isEmpty()) scanText("{" + condition + "}", e);
            if (e.kind == Element::CrossTab) {
                scanText(e.columnNote, e);
                for (const QString& f : {e.rowField, e.columnField, e.columnOrder, e.valueField, e.rowValue, e.excusedField, e.lateField})
                    if (!f.isEmpty()) out << FieldUse{f, e.line, e.column};
            }
        }
    };
    for (const QString& s : d.sort) out << FieldUse{s, 1, 1};
    for (const Band* b : {&d.pageHeader, &d.reportHeader, &d.detail, &d.reportFooter, &d.pageFooter}) scanBand(*b);
    for (const Group& g : d.groups) {
        out << FieldUse{g.field, 1, 1};
        scanBand(g.header);
        scanBand(g.footer);
    }
    return out;
}

}  // namespace report
