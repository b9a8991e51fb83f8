#include "Csv.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <csv.h>

namespace csv {
namespace {

struct Reading {
    QList<QStringList> rows;
    QStringList row;
    int lines = 1;
};

void field(void* text, size_t size, void* data) {
    auto* r = static_cast<Reading*>(data);
    // Decoded as it stands: a first field that begins with U+FEFF keeps it; only the file's own mark goes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    r->row << utf8.decode(QByteArrayView(static_cast<const char*>(text), qsizetype(size)));
}

void rowEnd(int, void* data) {
    auto* r = static_cast<Reading*>(data);
    // A line with nothing on it is no row.
    if (!(r->row.size() == 1 && r->row.first().isEmpty())) r->rows << r->row;
    r->row.clear();
}

// The line on which the quote left open at the end of the text was opened.
int lineOfOpenQuote(const QByteArray& text, char separator) {
    int line = 1, opened = 1;
    bool quoted = false, fieldStart = true;
    for (const char c : text) {
        if (quoted) {
            if (c == '"') quoted = false;  // a doubled quote closes and opens again: the same field
        } else if (c == '"' && fieldStart) {
            quoted = true;
            opened = line;
        }
        fieldStart = !quoted && (c == separator || c == '\n' || c == '\r');
        if (c == '\n') ++line;
    }
    return opened;
}

// libcsv reads UTF-8 bytes, a line at a time so that a fault can be placed.
std::optional<QList<QStringList>> parse(const QByteArray& text, char separator, QString* error) {
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL) != 0) {
        if (error) *error = QCoreApplication::translate("Csv", "The file could not be read.");
        return std::nullopt;
    }
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    Reading r;
    bool failed = false;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        end = end < 0 ? text.size() : end + 1;
        if (csv_parse(&parser, text.constData() + start, size_t(end - start), field, rowEnd, &r) != size_t(end - start)) {
            failed = true;
            break;
        }
        r.lines += text.at(end - 1) == '\n' ? 1 : 0;
        start = end;
    }
    // What is still open at the end is a quote never closed: said where it opened.
    const bool leftOpen = !failed && csv_fini(&parser, field, rowEnd, &r) != 0;
    const int code = csv_error(&parser);
    csv_free(&parser);
    if (failed || leftOpen) {
        if (!error) return std::nullopt;
        if (code != CSV_EPARSE)
            *error = QCoreApplication::translate("Csv", "The file could not be read: %1.")
                         .arg(QString::fromUtf8(csv_strerror(code)));
        else if (leftOpen)
            *error = QCoreApplication::translate("Csv", "Line %1 opens a quote that is never closed.")
                         .arg(lineOfOpenQuote(text, separator));
        else
            *error = QCoreApplication::translate("Csv", "Line %1 has text right after a closing quote.").arg(r.lines);
        return std::nullopt;
    }
    return r.rows;
}

}  // namespace

std::optional<QList<QStringList>> Read(const QByteArray& bytes, QString* error) {
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(text);
    if (utf8.hasError() || text.contains('\0')) {
        // The first line with a byte that is not UTF-8, for the message.
        int line = 1;
        for (const QByteArray& l : text.split('\n')) {
            QStringDecoder one(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            QString ignored = one.decode(l);
            if (one.hasError() || l.contains('\0')) break;
            ++line;
        }
        //: "CSV (UTF-8)" is the name of the file type in the spreadsheet's Save As dialog
        if (error) *error = QCoreApplication::translate("Csv", "Line %1 is not UTF-8 text. Save the file from the spreadsheet as "
                                                               "\"CSV (UTF-8)\".")
                                .arg(line);
        return std::nullopt;
    }
    return parse(text, ',', error);
}

Text Decode(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        return {utf16.decode(bytes.mid(2)), "UTF-16"};
    }
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(body);
    if (!utf8.hasError()) return {text, "UTF-8"};
    // Windows-1252 reads any bytes; Qt decodes it through ICU.
    QStringDecoder windows("windows-1252", QStringDecoder::Flag::Stateless);
    if (windows.isValid()) return {windows.decode(bytes), "Windows-1252"};
    return {QString::fromLatin1(bytes), "ISO-8859-1"};
}

char FindSeparator(const QString& text) {
    int commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == '"') quoted = !quoted;
        else if (quoted) continue;
        else if (c == '\n' || c == '\r') {
            if (commas + semicolons + tabs > 0) break;  // the first line that has any
        } else if (c == ',') ++commas;
        else if (c == ';') ++semicolons;
        else if (c == '\t') ++tabs;
    }
    if (tabs > commas && tabs >= semicolons) return '\t';
    if (semicolons > commas) return ';';
    return ',';
}

std::optional<QList<QStringList>> ReadText(const QString& text, char separator, QString* error) {
    // Control characters other than line ends and tabs are in no text a spreadsheet saves.
    int line = 1;
    for (const QChar c : text) {
        if (c == '\n') ++line;
        else if (c.unicode() < 0x20 && c != '\t' && c != '\r') {
            if (error)
                *error = QCoreApplication::translate("Csv", "Line %1 holds a character that is not text: the file is not a "
                                                            "CSV file.")
                             .arg(line);
            return std::nullopt;
        }
    }
    QString body = text;
    if (body.startsWith(QChar(0xFEFF))) body.remove(0, 1);
    return parse(body.toUtf8(), separator, error);
}

namespace {
// Text a spreadsheet would take for a formula (or, with a leading tab or carriage return, shift
// into one): its first character after any apostrophes already there.
bool startsAFormula(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == '\'') ++i;
    return i < text.size() && QStringView(u"=+-@\t\r").contains(text[i]);
}
}  // namespace

QString AsText(const QString& text) { return startsAFormula(text) ? '\'' + text : text; }

QString FromText(const QString& field) { return field.startsWith('\'') && startsAFormula(field) ? field.mid(1) : field; }

QByteArray Write(const QList<QStringList>& rows, char separator) {
    QByteArray out;
    for (const QStringList& row : rows) {
        QStringList fields;
        for (const QString& f : row) {
            // Quoted wherever a spreadsheet might divide the field, whatever this file's separator.
            const bool quote = f.contains(QChar(separator)) || f.contains(',') || f.contains(';') || f.contains('\t') ||
                               f.contains('"') || f.contains('\n') || f.contains('\r') || f.startsWith('\'') ||
                               (!f.isEmpty() && (f.front().isSpace() || f.back().isSpace() || f.front() == QChar(0xFEFF)));
            fields << (quote ? '"' + QString(f).replace('"', "\"\"") + '"' : f);
        }
        out += fields.join(QChar(separator)).toUtf8() + "\r\n";
    }
    return out;
}

}  // namespace csv
