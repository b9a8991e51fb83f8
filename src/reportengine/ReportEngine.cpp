#include "ReportEngine.h"

#include "platform/engine/Engine.h"
#include "platform/runtime/Runtime.h"

#include <QHash>
#include <algorithm>
#include <numeric>
#include <vector>

namespace report {
namespace {

QString quoted(const QString& name) { return "\"" + name + "\""; }

// The tables the assignment list reads directly, with the names its rows give their fields.
struct Direct {
    const char* table;
    const char* field;
    const char* as;
};
const Direct kDirect[] = {
    {"Classes", "ClassID", "ClassID"},       {"Classes", "ClassName", "ClassName"},
    {"Classes", "Term", "Term"},             {"Classes", "Notes", "ClassNotes"},
    {"Classes", "UseWeight", "UseWeight"},   {"Assignments", "AssignmentID", "AssignmentID"},
    {"Assignments", "Description", "Description"}, {"Assignments", "MaximumPoints", "MaximumPoints"},
    {"Assignments", "Date", "Date"},         {"Assignments", "Weight", "Weight"},
};

}  // namespace

QString SourceSelect(const QString& source, const QStringList& columns) {
    if (source != "NoQuery") {
        QStringList named;
        for (const QString& c : columns) named << quoted(c);
        return "SELECT " + (named.isEmpty() ? QString("*") : named.join(", ")) + " FROM " + quoted(source);
    }
    QStringList cols;
    for (const Direct& d : kDirect)
        if (columns.isEmpty() || columns.contains(QLatin1String(d.as)))
            cols << QString("%1.%2 AS %3").arg(quoted(d.table), quoted(d.field), quoted(d.as));
    return "SELECT " + cols.join(", ") + " FROM \"Classes\" LEFT JOIN \"Assignments\" ON \"Assignments\".\"ClassID\" = "
                                         "\"Classes\".\"ClassID\"";
}

QList<formula::Field> FormulaFields(const engine::Database& db, const QString& source) {
    QList<formula::Field> out;
    if (source == "NoQuery") {
        for (const char* table : {"Classes", "Assignments"}) {
            for (const QString& f : db.FieldNames(table))
                out << formula::Field{QString("%1.%2").arg(table, f), quoted(table) + "." + quoted(f), f == "Date"};
        }
        return out;
    }
    const auto columns = db.Select(QString("SELECT name, type FROM pragma_table_info('%1')").arg(source));
    for (const QVariantList& c : columns) {
        const QString name = c[0].toString();
        out << formula::Field{source + "." + name, quoted(source) + "." + quoted(name), name == "Date"};
    }
    return out;
}

Rows ReadRows(const engine::Database& db, const Definition& definition, const formula::Compiled& selection) {
    engine::Database copy = db;
    // Only the fields the definition uses are read: a report of a large file holds every row.
    const QStringList available = copy.OpenDynaset(SourceSelect(definition.source) + " LIMIT 0").fieldNames();
    QStringList used;
    for (const FieldUse& use : FieldsUsed(definition))
        if (available.contains(use.field) && !used.contains(use.field)) used << use.field;
    const QString select = SourceSelect(definition.source, used.isEmpty() ? available : used);
    QString sql = select;
    if (!selection.where.isEmpty()) sql += " WHERE " + selection.where;
    Rows rows;
    // Column names come from a query that returns no row, so that an empty report still has them.
    engine::Recordset shape = copy.OpenDynaset(select + " LIMIT 0");
    rows.columns = shape.fieldNames();
    rows.rows = db.Select(sql, selection.params);
    // Sorted here rather than by SQLite, so that names order the way a person reads them. The
    // distinct texts of each column are put in order once, and rows compare their ranks.
    QList<int> keys;
    for (const QString& s : definition.sort)
        if (const int k = int(rows.columns.indexOf(s)); k >= 0) keys << k;
    if (keys.isEmpty() || rows.rows.size() < 2) return rows;
    const QCollator collator = runtime::NameCollator();
    QList<QHash<QString, int>> ranks;
    for (int k : keys) {
        QHash<QString, int> rank;
        for (const QVariantList& row : rows.rows)
            if (row[k].typeId() == QMetaType::QString) rank.insert(row[k].toString(), 0);
        QStringList texts = rank.keys();
        std::sort(texts.begin(), texts.end(), [&](const QString& x, const QString& y) { return collator.compare(x, y) < 0; });
        for (int i = 0, r = 0; i < texts.size(); ++i) {
            if (i > 0 && collator.compare(texts[i - 1], texts[i]) != 0) ++r;  // texts the collator holds equal share a rank
            rank[texts[i]] = r;
        }
        ranks << rank;
    }
    // The ranks of each row's texts, looked up once.
    std::vector<int> rowRanks(size_t(rows.rows.size()) * size_t(keys.size()), 0);
    for (qsizetype r = 0; r < rows.rows.size(); ++r)
        for (int i = 0; i < keys.size(); ++i)
            if (const QVariant& v = rows.rows[r][keys[i]]; v.typeId() == QMetaType::QString)
                rowRanks[size_t(r) * size_t(keys.size()) + size_t(i)] = ranks[i].value(v.toString());
    std::vector<qsizetype> order(size_t(rows.rows.size()));
    std::iota(order.begin(), order.end(), 0);
    const size_t width = size_t(keys.size());
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        for (size_t i = 0; i < width; ++i) {
            const QVariant& x = rows.rows[a][keys[int(i)]];
            const QVariant& y = rows.rows[b][keys[int(i)]];
            int c = 0;
            if (x.typeId() == QMetaType::QString && y.typeId() == QMetaType::QString) {
                const int rx = rowRanks[size_t(a) * width + i], ry = rowRanks[size_t(b) * width + i];
                c = rx < ry ? -1 : rx > ry ? 1 : 0;
            } else {
                const auto order = QVariant::compare(x, y);
                c = order == QPartialOrdering::Less ? -1 : order == QPartialOrdering::Greater ? 1 : 0;
            }
            if (c != 0) return c < 0;
        }
        return false;
    });
    QList<QVariantList> sorted;
    sorted.reserve(rows.rows.size());
    for (qsizetype i : order) sorted << std::move(rows.rows[i]);
    rows.rows = std::move(sorted);
    return rows;
}

std::optional<Document> Run(const QString& reportFile, const QString& dataFile, const QString& selectionFormula,
                            QString* error, QDate today) {
    DefinitionError definitionError;
    const auto definition = LoadDefinition(reportFile, &definitionError);
    if (!definition) {
        if (error) *error = QString("The report %1 cannot be used: %2.").arg(reportFile, definitionError.text());
        return std::nullopt;
    }
    engine::Database db;
    try {
        db = engine::Workspace::Default().OpenDatabase(dataFile, engine::Workspace::Mode::ReadOnly);
        engine::Recordset shape = db.OpenDynaset(SourceSelect(definition->source) + " LIMIT 0");
        const QStringList columns = shape.fieldNames();
        for (const FieldUse& use : FieldsUsed(*definition)) {
            if (!columns.contains(use.field)) {
                if (error)
                    *error = QString("The report %1 cannot be used: line %2, column %3: %4 has no field %5.")
                                 .arg(reportFile)
                                 .arg(use.line)
                                 .arg(use.column)
                                 .arg(definition->source, use.field);
                return std::nullopt;
            }
        }
        formula::Error formulaError;
        const auto selection = formula::Compile(selectionFormula, FormulaFields(db, definition->source), &formulaError);
        if (!selection) {
            if (error) *error = "The selection formula cannot be read: " + formulaError.text() + ".";
            return std::nullopt;
        }
        const Rows rows = ReadRows(db, *definition, *selection);
        db.Close();
        return Layout(*definition, rows, today);
    } catch (const engine::DbError& e) {
        db.Close();
        if (error) *error = e.description();
        return std::nullopt;
    }
}

}  // namespace report
