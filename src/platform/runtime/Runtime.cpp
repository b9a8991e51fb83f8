/*
 * Turns text a person types into numbers and dates, and shows numbers, percentages and dates in
 * the user's locale. Parsing reads QLocale each time; formatting shares a cached decimal separator
 * and shortDateFormat, and ParseDate first tries that same format, so a date FormatShortDate
 * writes reads back unchanged. ShownPercent rounds in whole integer units, which FormatPercent
 * then prints digit by digit. The storage functions use fixed ISO text whatever the locale, and
 * DateSerial counts days from a fixed epoch.
 */
#include "Runtime.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>

namespace runtime {

// Only U+0020 is stripped; unlike QString::trimmed, a tab or line feed at either end stays.
QString Trim(const QString& text) {
    int b = 0;
    int e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    return text.mid(b, e - b);
}

// A surrogate pair moves end by two units but counts as one character: "a😀b" with 2 gives "a😀",
// three UTF-16 units. A lone high surrogate counts as one; 0 or less gives "".
QString LeftCharacters(const QString& text, qsizetype characters) {
    qsizetype end = 0;
    for (qsizetype n = 0; n < characters && end < text.size(); ++n)
        end += text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate() ? 2 : 1;
    return text.left(end);
}

std::optional<double> ParseNumber(const QString& text) {
    // The first character of the locale's decimal point, or '.' when the locale gives none.
    const QChar dec = QLocale().decimalPoint().isEmpty() ? QChar('.') : QLocale().decimalPoint()[0];
    QString s = text.trimmed();
    if (s.isEmpty()) return std::nullopt;
    // Accepts "1.", ".5" and "1,5e3", but not grouping ("1,000.5"), a lone ".", inner blanks,
    // "inf" or "nan".
    static const QRegularExpression shape(
        R"(^[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?$)");
    if (!shape.match(s).hasMatch()) return std::nullopt;
    // Only the locale's decimal separator and '.' may separate the fraction.
    if (s.contains(',') && dec != ',') return std::nullopt;
    s.replace(',', '.');
    bool ok = false;
    const double v = s.toDouble(&ok);
    // A shape that overflows a double, such as "1e999", fails here rather than reading as
    // infinity.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool IsNumeric(const QString& text) { return ParseNumber(text).has_value(); }

bool FitsSingle(double value) {
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

// The nearest float, widened back: 0.1 comes back as 0.100000001490116….
double ToSingle(double value) { return static_cast<double>(static_cast<float>(value)); }

namespace {

// The decimal separator of the user's locale, looked up again only when the locale changes: the
// grid formats thousands of numbers.
const QString& decimalPoint() {
    // Each call still builds a default QLocale to compare; only a changed locale looks the
    // separator up again.
    static QLocale locale;
    static QString point = locale.decimalPoint();
    if (const QLocale now; now != locale) {
        locale = now;
        point = now.decimalPoint();
    }
    return point;
}

QString withLocalePoint(const char* begin, const char* end) {
    // to_chars writes ASCII only, so Latin-1 reads it exactly; "87.50%" becomes "87,50%" under a
    // comma locale.
    QString s = QString::fromLatin1(begin, end - begin);
    if (decimalPoint() != ".") s.replace('.', decimalPoint());
    return s;
}

}  // namespace

QString FormatSingle(double value) {
    char buf[32];
    // General form with 7 significant digits drops trailing zeros: 0.1f gives "0.1", 12345678
    // gives "1.234568e+07". On failure the text is empty.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(value), std::chars_format::general, 7);
    if (ec != std::errc()) return {};
    // 1e+07 is shown as 1E+07, the way a grade book has always shown large numbers.
    for (char* p = buf; p != end; ++p)
        if (*p == 'e') *p = 'E';
    return withLocalePoint(buf, end);
}

std::optional<qint64> ShownPercent(double fraction, int decimals) {
    constexpr int kSnap = 4;  // decimals of a percent kept before rounding
    // Decimals outside 0..4 are clamped, so step runs from 10000 (no decimals) down to 1 (four).
    decimals = std::clamp(decimals, 0, kSnap);
    // Below 1e9, fraction * 1e6 stays under 1e15: a whole number a double holds exactly and qint64
    // holds easily.
    if (!std::isfinite(fraction) || std::abs(fraction) > 1e9) return std::nullopt;
    // Units of a ten-thousandth of a percent: 0.89995 gives 899950; with two decimals step is 100,
    // lifted is 900000, and the result 9000 is 90.00 %.
    const qint64 snapped = std::llround(fraction * 1e6);
    qint64 step = 1;
    for (int d = decimals; d < kSnap; ++d) step *= 10;
    // Half up: toward the larger number, whatever the sign.
    const qint64 lifted = snapped + step / 2;
    // C++ division truncates toward zero, so negatives are floored by hand: -0.0125 % gives
    // snapped -125, lifted -75, result -1, that is -0.01 %.
    return lifted >= 0 ? lifted / step : -((-lifted + step - 1) / step);
}

QString FormatPercent(double value, int decimals) {
    char buf[64];
    char* end = buf;
    if (const auto units = ShownPercent(value, decimals)) {
        qint64 scale = 1;
        // The same clamp as ShownPercent, so scale matches the units it returns.
        for (int d = 0; d < std::clamp(decimals, 0, 4); ++d) scale *= 10;
        const qint64 whole = *units / scale, part = std::abs(*units % scale);
        // A whole part of 0 prints unsigned, so the sign is added by hand: units -50 at scale 100
        // give "-0.50%".
        if (*units < 0 && whole == 0) *end++ = '-';
        end = std::to_chars(end, buf + 30, whole).ptr;
        if (scale > 1) {
            *end++ = '.';
            // Digits from the highest place down keep leading zeros: part 5 at scale 100 prints
            // "05".
            for (qint64 digit = scale / 10; digit > 0; digit /= 10) *end++ = char('0' + part / digit % 10);
        }
    } else {
        // Used only when ShownPercent gives none; one place is held back for the '%'.
        auto [last, ec] = std::to_chars(buf, buf + sizeof buf - 1, value * 100.0, std::chars_format::fixed, 2);
        if (ec != std::errc()) return {};
        end = last;
    }
    *end++ = '%';
    return withLocalePoint(buf, end);
}

namespace {

// Candidates are the same two digits in the century before, this one and the next. Today 2024: 75
// gives 1975 (49 years off, against 51), and 74 ties 1974 with 2074, the strict comparison keeping
// the earlier 1974.
int expandYear(int yy, int digits, QDate today) {
    if (digits > 2) return yy;
    // The year closest to today with these last two digits, never more than 50 years away.
    const int base = today.year() - today.year() % 100;
    // Candidates in ascending order: on a tie the earlier year wins.
    int best = base - 100 + yy;
    for (int candidate : {base + yy, base + 100 + yy}) {
        if (std::abs(candidate - today.year()) < std::abs(best - today.year())) best = candidate;
    }
    return best;
}

// Lower-cased, dots removed, at least three letters; the user's locale is tried before English. A
// full name, a short name or any prefix of a full name matches, so "sept" gives 9 and "janu" gives
// 1; the first month matched wins.
int monthFromName(const QString& word) {
    const QString w = word.toLower().remove('.');
    if (w.size() < 3) return 0;
    const QLocale locales[] = {QLocale(), QLocale(QLocale::English)};
    for (const QLocale& loc : locales) {
        for (int m = 1; m <= 12; ++m) {
            const QString full = loc.monthName(m, QLocale::LongFormat).toLower();
            const QString shortName = loc.monthName(m, QLocale::ShortFormat).toLower().remove('.');
            if (w == full || w == shortName || (full.startsWith(w) && w.size() >= 3)) return m;
        }
    }
    return 0;
}

// Order of day, month and year in the locale's short date: "MDY", "DMY" or "YMD".
QString localeOrder() {
    // By the first 'd', 'M' and 'y' in the format: "dd.MM.yy" gives DMY, "yyyy-MM-dd" YMD,
    // "M/d/yy" MDY.
    const QString fmt = QLocale().dateFormat(QLocale::ShortFormat);
    const int d = fmt.indexOf('d'), m = fmt.indexOf('M'), y = fmt.indexOf('y');
    if (d < 0 || m < 0 || y < 0 || QLocale().language() == QLocale::C) return "MDY";
    if (y < m && m < d) return "YMD";
    if (d < m) return "DMY";
    return "MDY";
}

}  // namespace

namespace {

// The form dates are shown in: the locale's short date with a four-digit year.
QString shortDateFormat() {
    QString fmt = QLocale().dateFormat(QLocale::ShortFormat);
    // The bare C locale, or a format without day or month, falls back to US order; "dd.MM.yy" is
    // widened to "dd.MM.yyyy".
    if (QLocale().language() == QLocale::C || !fmt.contains('d') || !fmt.contains('M')) fmt = "M/d/yyyy";
    if (!fmt.contains("yyyy")) fmt.replace("yy", "yyyy");
    return fmt;
}

}  // namespace

std::optional<QDate> ParseDate(const QString& text, QDate today) {
    const QString s = text.trimmed();
    if (s.isEmpty()) return std::nullopt;

    // A date exactly as dates are shown always reads back as that date, whatever the locale's form.
    const QString shown = shortDateFormat();
    // The date must format back to exactly the text typed; text that matches only loosely, such as
    // one without the format's leading zeros, goes on to the patterns below.
    if (const QDate d = QLocale().toDate(s, shown); d.isValid() && QLocale().toString(d, shown) == s) return d;

    // One to four digits in each part; the two separators may differ ("5/1-2024").
    static const QRegularExpression numeric(R"(^(\d{1,4})\s*[/.-]\s*(\d{1,2})\s*[/.-]\s*(\d{1,4})$)");
    if (auto m = numeric.match(s); m.hasMatch()) {
        const QString a = m.captured(1), b = m.captured(2), c = m.captured(3);
        int y, mo, d, ydigits;
        // A first part of three or four digits is a year, whatever the locale's order.
        if (a.size() >= 3) {  // year first: ISO
            y = a.toInt(), ydigits = a.size(), mo = b.toInt(), d = c.toInt();
        } else {
            if (c.size() == 3) return std::nullopt;
            const QString order = localeOrder();
            // Every order but DMY, YMD included, reads the first two parts as month and day.
            if (order == "DMY") {
                d = a.toInt(), mo = b.toInt();
            } else {
                mo = a.toInt(), d = b.toInt();
            }
            y = c.toInt(), ydigits = c.size();
        }
        // A three-digit year is ambiguous and refused; four digits are kept as typed, so "0024" is
        // year 24.
        if (ydigits == 3) return std::nullopt;
        y = expandYear(y, ydigits, today);
        const QDate date(y, mo, d);
        // QDate refuses a day or month out of range, such as 2/30/2024.
        if (!date.isValid()) return std::nullopt;
        return date;
    }

    // Month names: "Jan 5, 2024", "5 January 2024", "January 5 24".
    static const QRegularExpression words(R"([\s,]+)");
    // Split on blanks and commas: "Jan 5, 2024" gives three parts.
    const QStringList parts = s.split(words, Qt::SkipEmptyParts);
    if (parts.size() != 3) return std::nullopt;
    int month = 0;
    QList<QString> numbers;
    // Each part is either a number or the one month name; a second word ends the parse.
    for (const QString& p : parts) {
        bool isNum = false;
        p.toInt(&isNum);
        if (isNum) {
            numbers.append(p);
        } else if (month == 0) {
            month = monthFromName(p);
            if (month == 0) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (month == 0 || numbers.size() != 2) return std::nullopt;
    // The day comes first of the two numbers; the year is last.
    QString dayText = numbers[0], yearText = numbers[1];
    // A first number longer than two digits is the year: "2024 January 5" becomes day 5 of 2024.
    if (dayText.size() > 2) std::swap(dayText, yearText);
    if (yearText.size() == 3 || dayText.size() > 2) return std::nullopt;
    const QDate date(expandYear(yearText.toInt(), yearText.size(), today), month, dayText.toInt());
    if (!date.isValid()) return std::nullopt;
    return date;
}

bool IsDate(const QString& text) { return ParseDate(text).has_value(); }

QString FormatShortDate(QDate date) { return QLocale().toString(date, shortDateFormat()); }

// Midnight stores the date alone, so it reads back as a QDate rather than a QDateTime;
// milliseconds are not stored.
QString DateToStorage(const QDateTime& value) {
    if (!value.isValid()) return {};
    if (value.time() == QTime(0, 0)) return value.date().toString("yyyy-MM-dd");
    return value.toString("yyyy-MM-dd HH:mm:ss");
}

namespace {

// Reads exactly `count` digits at `from`, or -1.
int digits(const QString& text, int from, int count) {
    int v = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

// Only "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss" are read; a 'T' between date and time, or fractional
// seconds, give null.
QVariant DateFromStorage(const QString& text) {
    // Read by hand: query record sets turn many stored dates into values at once.
    if (text.size() != 10 && text.size() != 19) return {};
    if (text[4] != '-' || text[7] != '-') return {};
    const QDate d(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
    if (!d.isValid()) return {};
    if (text.size() == 10) return d;
    if (text[10] != ' ' || text[13] != ':' || text[16] != ':') return {};
    const QTime t(digits(text, 11, 2), digits(text, 14, 2), digits(text, 17, 2));
    if (!t.isValid()) return {};
    return QDateTime(d, t);
}

// 1900-01-01 is 2 and noon adds 0.5, giving 2.5. Before the epoch the time still adds: 1899-12-29
// 06:00 is -1 + 0.25 = -0.75.
double DateSerial(const QDateTime& value) {
    static const QDate epoch(1899, 12, 30);
    const double days = static_cast<double>(epoch.daysTo(value.date()));
    return days + value.time().msecsSinceStartOfDay() / 86400000.0;
}

QCollator NameCollator() {
    QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Numeric mode compares digit runs by value: "Room 9" sorts before "Room 10".
    collator.setNumericMode(true);
    return collator;
}

std::int32_t timeGetTime() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // Only the low 32 bits are kept, read as signed, so values go negative past 2^31 ms of the
    // clock's count.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

}  // namespace runtime
