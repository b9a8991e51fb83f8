/*
 * Stores, checks and applies grading scales. Each scale is kept as a compact JSON array of [label,
 * percentage] pairs: one row per class in GradingScales, and one row with ClassID 0 in
 * DefaultGradingScale. The shared read and write helpers serve both tables. Check turns rows the
 * teacher typed into a Scale in hundredths. fromText runs that same Check on what it reads, so a
 * stored scale that breaks the rules reads as none. Letter compares the percentage as shown
 * against the bounds, after putting both in one unit.
 */
#include "GradingScale.h"

#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <cmath>

namespace grading {

namespace {

// The cascade removes a class's scale along with the class. The CHECK keeps DefaultGradingScale to
// a single row with ClassID 0.
const QStringList kCreate{
    "CREATE TABLE GradingScales ("
    "ClassID INTEGER PRIMARY KEY REFERENCES Classes (ClassID) ON DELETE CASCADE, "
    "Scale TEXT NOT NULL)",
    "CREATE TABLE DefaultGradingScale ("
    "ClassID INTEGER PRIMARY KEY CHECK (ClassID = 0), "
    "Scale TEXT NOT NULL)",
};

// The highest bound a scale may have: extra credit can take a result past 100 %.
constexpr qint64 kMostBound = 100000;  // 1000 %

QString toText(const Scale& scale) {
    QJsonArray rows;
    // Bounds are stored as percentages: 8950 is written as 89.5.
    for (const Row& r : scale) rows.append(QJsonArray{r.label, double(r.from) / 100.0});
    return QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact));
}

Scale fromText(const QString& text) {
    Scale scale;
    const QJsonArray rows = QJsonDocument::fromJson(text.toUtf8()).array();
    for (const QJsonValue& v : rows) {
        const QJsonArray row = v.toArray();
        // A single malformed row turns the whole stored scale into none, rather than a partial
        // scale.
        if (row.size() != 2 || !row[0].isString() || !row[1].isDouble()) return {};
        // llround undoes the division even when the double is slightly off: 89.5 * 100 gives 8950.
        scale << Row{row[0].toString(), std::llround(row[1].toDouble() * 100.0)};
    }
    // A scale another tool left unusable is no scale.
    QList<Typed> typed;
    // The bounds go back through FormatBound so that Check, which parses in the same locale, also
    // enforces unique labels, falling bounds and the final 0 on stored scales.
    for (const Row& r : scale) typed << Typed{r.label, FormatBound(r.from)};
    return Check(typed).problem.isEmpty() ? scale : Scale();
}

Scale read(const engine::Database& db, const QString& table, std::int32_t classId) {
    if (!db.TableExists(table)) return {};
    // ClassID is the primary key, so at most one row comes back. The table name is always one of
    // the two constants passed by OfClass and Default.
    const QList<QVariantList> rows = db.Select(QString("SELECT Scale FROM %1 WHERE ClassID = ?").arg(table), {classId});
    return rows.isEmpty() ? Scale() : fromText(rows[0].value(0).toString());
}

void write(engine::Database& db, const QString& table, std::int32_t classId, const Scale& scale) {
    // An empty scale means none, so the row is deleted instead of storing "[]".
    if (scale.isEmpty()) {
        db.Run(QString("DELETE FROM %1 WHERE ClassID = ?").arg(table), {classId});
        return;
    }
    // This is an upsert. The WHERE skips the update when the text is unchanged, so an unchanged
    // scale gives the history triggers no update to record.
    db.Run(QString("INSERT INTO %1 (ClassID, Scale) VALUES (?1, ?2) ON CONFLICT (ClassID) DO UPDATE SET Scale = ?2 "
                   "WHERE Scale IS NOT ?2")
               .arg(table),
           {classId, toText(scale)});
}

}  // namespace

const Scale& UsScale() {
    static const Scale scale{{"A", 9300},  {"A-", 9000}, {"B+", 8700}, {"B", 8300}, {"B-", 8000}, {"C+", 7700},
                             {"C", 7300},  {"C-", 7000}, {"D+", 6700}, {"D", 6000}, {"F", 0}};
    return scale;
}

QString FormatBound(qint64 from) {
    // The number of decimals follows the value: 9000 gives "90", 8950 gives "89.5" and 8955 gives
    // "89.55", with the locale's decimal sign.
    return QLocale().toString(double(from) / 100.0, 'f', from % 100 == 0 ? 0 : from % 10 == 0 ? 1 : 2);
}

Checked Check(const QList<Typed>& rows) {
    Checked out;
    QList<int> lineOf;  // the row number the teacher sees, for each row of the scale
    for (int i = 0; i < rows.size(); ++i) {
        const QString label = runtime::Trim(rows[i].label);
        const QString bound = runtime::Trim(rows[i].from);
        // Blank rows are skipped but still counted, so row numbers in messages match the rows on
        // screen.
        if (label.isEmpty() && bound.isEmpty()) continue;  // a blank row is no row
        const int line = i + 1;
        const QString row = QString::number(line);
        // fail clears the scale, so a Checked with a problem never carries a partial scale.
        auto fail = [&](const QString& why) {
            out.scale.clear();
            out.problem = why;
            return out;
        };
        //: A row of the grading scale: a grade's label ("B+") and the lowest percentage that earns it
        if (label.isEmpty()) return fail(QCoreApplication::translate("GradingScale", "Row %1: give the grade a label.").arg(row));
        if (label.size() > kLabelSize)
            return fail(QCoreApplication::translate("GradingScale", "Row %1: a label can have at most %2 characters.")
                            .arg(row, QString::number(kLabelSize)));
        const auto number = runtime::ParseNumber(bound);
        if (!number)
            return fail(QCoreApplication::translate("GradingScale", "Row %1: \"%2\" is not a percentage.").arg(row, bound));
        const double hundredths = *number * 100.0;
        // Written as a negated range, so a NaN also fails this check.
        if (!(hundredths >= 0 && hundredths <= double(kMostBound)))
            return fail(
                QCoreApplication::translate("GradingScale", "Row %1: a lowest percentage is a number from 0 to 1000.").arg(row));
        const qint64 from = std::llround(hundredths);
        // The tolerance absorbs binary error, such as 87.55 * 100 not being exactly 8755. A third
        // decimal such as 87.555 gives 8755.5 and fails.
        if (std::abs(hundredths - double(from)) > 1e-6)
            return fail(
                QCoreApplication::translate("GradingScale", "Row %1: a lowest percentage has at most two decimals.").arg(row));
        for (int j = 0; j < out.scale.size(); ++j) {
            if (out.scale[j].label == label)
                return fail(QCoreApplication::translate("GradingScale", "Row %1: the label %2 is already used in row %3.")
                                .arg(row, label, QString::number(lineOf[j])));
        }
        // Bounds must fall strictly: a row equal to the one above is refused, because it could
        // never be reached.
        if (!out.scale.isEmpty() && from >= out.scale.last().from)
            return fail(QCoreApplication::translate("GradingScale", "Row %1: its lowest percentage must be below row %2's (%3 %).")
                            .arg(row, QString::number(lineOf.last()), FormatBound(out.scale.last().from)));
        out.scale << Row{label, from};
        lineOf << line;
    }
    // Without a 0 % row some results would get no grade, so the whole scale is refused.
    if (!out.scale.isEmpty() && out.scale.last().from != 0) {
        out.scale.clear();
        out.problem =
            QCoreApplication::translate("GradingScale", "The scale needs a last row at 0 %, so that every result gets a grade.");
    }
    return out;
}

std::optional<QString> Letter(const Scale& scale, std::optional<double> result, int decimals) {
    if (scale.isEmpty() || !result) return std::nullopt;
    const auto shown = runtime::ShownPercent(*result, decimals);
    if (!shown) return std::nullopt;
    // Both in units of the finer of the shown decimals and hundredths.
    qint64 shownUnits = *shown, boundScale = 1;
    // The shown value is in units of 10^-decimals percent. With decimals 1, 89.5 % is 895, which
    // becomes 8950 here and reaches a bound of 8950.
    for (int d = decimals; d < 2; ++d) shownUnits *= 10;
    // With decimals 3 the bounds are scaled instead: a bound of 8950 becomes 89500, so a shown
    // 89.499 (89499) stays below it.
    for (int d = 2; d < decimals; ++d) boundScale *= 10;
    for (const Row& r : scale)
        if (shownUnits >= r.from * boundScale) return r.label;
    // Reached only for a shown value below every bound, such as a negative result.
    return scale.last().label;
}

void AddTables(engine::Database& db) {
    // If GradingScales exists, both tables are taken as present.
    if (db.TableExists("GradingScales")) return;
    engine::Transaction step(db);
    for (const QString& sql : kCreate) db.Execute(sql);
    step.Commit();
}

Scale OfClass(const engine::Database& db, std::int32_t classId) { return read(db, "GradingScales", classId); }
Scale Default(const engine::Database& db) { return read(db, "DefaultGradingScale", 0); }
void SetForClass(engine::Database& db, std::int32_t classId, const Scale& scale) { write(db, "GradingScales", classId, scale); }
void SetDefault(engine::Database& db, const Scale& scale) { write(db, "DefaultGradingScale", 0, scale); }

}  // namespace grading
