#include "ReportEngine.h"

#include "ComputedFields.h"

#include "platform/engine/Engine.h"
#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace report {
namespace {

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

// The fields a source gives beyond its query: a score's marks, its points when they count (not
// excused), whether it is missing, its categories, its comment and its letter; a class's row its
// letter. Read through the score itself, so that every file has them, and only when a report asks
// for them.
QStringList markFields(const QString& source) {
    if (source == "ScoreSummary")
        return QStringList{"Late", "Drop", "CountedScore", "Missing"} + CategoryFieldNames() + CommentFieldNames() +
               LetterFieldNames();
    if (source == "ClassSummary") return LetterFieldNames();
    return {};
}

QString computedColumns(const QString& source, const QStringList& fields) {
    QString columns;
    for (const QString& f : fields) columns += ", " + ComputedFieldSql(f, engine::quoteName(source)) + " AS " + engine::quoteName(f);
    return columns;
}

// The file's ScoreSummary query, and after its rows one for every assignment of a student's class
// that has no score for them: the same columns in the same order, the Score empty. The query itself
// keeps its shape, which teachers' own reports read.
const char* const kEveryAssignment =
    "(SELECT * FROM \"ScoreSummary\" UNION ALL "
    "SELECT coalesce(\"Students\".\"LastName\", '') || ', ' || coalesce(\"Students\".\"FirstName\", ''), \"Students\".\"ID\", \"Students\".\"Notes\", "
    "\"StudentClass\".\"Average\", \"Students\".\"StudentID\", \"StudentClass\".\"Grade\", \"Classes\".\"ClassID\", "
    "\"Classes\".\"ClassName\", \"Classes\".\"Term\", \"Classes\".\"Notes\", \"Assignments\".\"AssignmentID\", "
    "\"Assignments\".\"Description\", \"Assignments\".\"Date\", \"Assignments\".\"MaximumPoints\", "
    "\"Assignments\".\"Weight\", \"Classes\".\"UseWeight\", NULL "
    "FROM \"StudentClass\" JOIN \"Students\" ON \"Students\".\"StudentID\" = \"StudentClass\".\"StudentID\" "
    "JOIN \"Classes\" ON \"Classes\".\"ClassID\" = \"StudentClass\".\"ClassID\" "
    "JOIN \"Assignments\" ON \"Assignments\".\"ClassID\" = \"Classes\".\"ClassID\" "
    "WHERE NOT EXISTS (SELECT 1 FROM \"Scores\" WHERE \"Scores\".\"StudentID\" = \"Students\".\"StudentID\" AND "
    "\"Scores\".\"AssignmentID\" = \"Assignments\".\"AssignmentID\"))";

QString fromSource(const QString& source, bool withMarks, bool everyAssignment) {
    const QString rows = everyAssignment && source == "ScoreSummary" ? QString(kEveryAssignment) : engine::quoteName(source);
    if (!withMarks || markFields(source).isEmpty()) return rows == engine::quoteName(source) ? rows : rows + " AS \"ScoreSummary\"";
    if (source == "ClassSummary")
        return "(SELECT \"ClassSummary\".*" + computedColumns(source, LetterFieldNames()) +
               " FROM \"ClassSummary\") AS \"ClassSummary\"";
    return "(SELECT \"ScoreSummary\".*, \"Scores\".\"Late\" AS \"Late\", \"Scores\".\"Drop\" AS \"Drop\", "
           "CASE WHEN coalesce(\"Scores\".\"Drop\", 0) = 0 THEN \"ScoreSummary\".\"Score\" END AS \"CountedScore\", "
           "CASE WHEN \"ScoreSummary\".\"Score\" IS NULL AND coalesce(\"Scores\".\"Drop\", 0) = 0 THEN 1 ELSE 0 END AS "
           "\"Missing\"" +
           computedColumns(source, CategoryFieldNames() + CommentFieldNames() + LetterFieldNames()) + " FROM " + rows +
           " AS \"ScoreSummary\" LEFT JOIN \"Scores\" ON \"Scores\".\"StudentID\" = \"ScoreSummary\".\"StudentID\" AND "
           "\"Scores\".\"AssignmentID\" = \"ScoreSummary\".\"AssignmentID\") AS \"ScoreSummary\"";
}

}  // namespace

QString SourceSelect(const QString& source, const QStringList& columns, const QString& where, bool everyAssignment) {
    if (source != "NoQuery") {
        QStringList named;
        for (const QString& c : columns) named << engine::quoteName(c);
        bool withMarks = columns.isEmpty();
        for (const QString& mark : markFields(source))
            withMarks = withMarks || columns.contains(mark) || where.contains(engine::quoteName(mark));
        return "SELECT " + (named.isEmpty() ? QString("*") : named.join(", ")) + " FROM " + fromSource(source, withMarks, everyAssignment);
    }
    QStringList cols;
    for (const Direct& d : kDirect)
        if (columns.isEmpty() || columns.contains(QLatin1String(d.as)))
            cols << QString("%1.%2 AS %3").arg(engine::quoteName(d.table), engine::quoteName(d.field), engine::quoteName(d.as));
    return "SELECT " + cols.join(", ") + " FROM \"Classes\" LEFT JOIN \"Assignments\" ON \"Assignments\".\"ClassID\" = "
                                         "\"Classes\".\"ClassID\"";
}

QList<formula::Field> FormulaFields(const engine::Database& db, const QString& source) {
    QList<formula::Field> out;
    if (source == "NoQuery") {
        for (const char* table : {"Classes", "Assignments"}) {
            for (const QString& f : db.FieldNames(table))
                out << formula::Field{QString("%1.%2").arg(table, f), engine::quoteName(table) + "." + engine::quoteName(f), f == "Date"};
        }
        return out;
    }
    const auto columns = db.Select(QString("SELECT name, type FROM pragma_table_info('%1')").arg(source));
    for (const QVariantList& c : columns) {
        const QString name = c[0].toString();
        out << formula::Field{source + "." + name, engine::quoteName(source) + "." + engine::quoteName(name), name == "Date"};
    }
    for (const QString& mark : markFields(source)) out << formula::Field{source + "." + mark, engine::quoteName(source) + "." + engine::quoteName(mark), false};
    return out;
}

QStringList ReportFields(const engine::Database& db, const Definition& definition) {
    engine::Database copy = db;
    AddComputedFunctions(copy);
    // Names come from a query that returns no row, so that an empty report still has them.
    const QStringList available = copy.OpenDynaset(SourceSelect(definition.source, {}, {}, definition.everyAssignment) + " LIMIT 0").fieldNames();
    QStringList used;
    for (const FieldUse& use : FieldsUsed(definition))
        if (available.contains(use.field) && !used.contains(use.field)) used << use.field;
    if (used.isEmpty()) return available;
    return copy.OpenDynaset(SourceSelect(definition.source, used, {}, definition.everyAssignment) + " LIMIT 0").fieldNames();
}

void ReadRows(const engine::Database& db, const Definition& definition, const QStringList& fields,
              const formula::Compiled& selection, const std::function<void(QVariantList&&)>& each) {
    // Each reading computes the categories afresh.
    engine::Database connection = db;
    AddComputedFunctions(connection);
    QString selected = SourceSelect(definition.source, fields, selection.where, definition.everyAssignment);
    if (!selection.where.isEmpty()) selected += " WHERE " + selection.where;
    QStringList keys;
    for (const QString& s : definition.sort)
        if (fields.contains(s) && !keys.contains(s)) keys << s;
    if (keys.isEmpty()) {
        db.Select(selected, selection.params, each);
        return;
    }
    // SQLite sorts, keeping no more than a little of the rows in memory, but names must order the way
    // a person reads them. So the distinct texts of each sort field are put in order once, and the
    // sort is on their ranks: the same text always has the same rank, texts the collator holds
    // equal share one, and a rank sorts after every number, as a text does.
    const QString from = " FROM (" + selected + ")";
    QStringList quotedKeys;
    for (const QString& k : keys) quotedKeys << engine::quoteName(k);
    QList<QSet<QString>> texts(keys.size());
    db.Select("SELECT " + quotedKeys.join(", ") + from, selection.params, [&](QVariantList&& row) {
        for (int i = 0; i < keys.size(); ++i)
            if (row[i].typeId() == QMetaType::QString) texts[i].insert(row[i].toString());
    });
    const QCollator collator = runtime::NameCollator();
    auto ranks = std::make_shared<QList<QHash<QString, QString>>>();
    QStringList order;
    for (int i = 0; i < keys.size(); ++i) {
        if (texts[i].isEmpty()) {
            order << quotedKeys[i];
            continue;
        }
        QStringList sorted = texts[i].values();
        std::sort(sorted.begin(), sorted.end(), [&](const QString& x, const QString& y) { return collator.compare(x, y) < 0; });
        QHash<QString, QString> rank;
        for (int t = 0, r = 0; t < sorted.size(); ++t) {
            if (t > 0 && collator.compare(sorted[t - 1], sorted[t]) != 0) ++r;
            rank.insert(sorted[t], QString("%1").arg(r, 8, 10, QChar('0')));
        }
        order << QString("report_rank(%1, %2)").arg(ranks->size()).arg(quotedKeys[i]);
        *ranks << rank;
    }
    engine::Database(db).CreateFunction("report_rank", 2, [ranks](const QVariantList& args) -> QVariant {
        if (args[1].typeId() != QMetaType::QString) return args[1];
        const QHash<QString, QString>& rank = ranks->at(args[0].toInt());
        const auto found = rank.constFind(args[1].toString());
        return found == rank.constEnd() ? args[1] : QVariant(*found);
    });
    db.Select("SELECT *" + from + " ORDER BY " + order.join(", "), selection.params, each);
}

QList<QVariantList> DistinctSelected(const QString& dataFile, const QString& source, const QString& selectionFormula,
                                     const QStringList& fields, QString* error) {
    QList<QVariantList> out;
    engine::Database db;
    try {
        db = engine::Workspace::Default().OpenDatabase(dataFile, engine::Workspace::Mode::ReadOnly);
        AddComputedFunctions(db);
        formula::Error formulaError;
        const auto selection = formula::Compile(selectionFormula, FormulaFields(db, source), &formulaError);
        if (!selection) {
            if (error)
                //: %1 says what is wrong in the formula and where
                *error = QCoreApplication::translate("ReportEngine", "The selection formula cannot be read: %1.")
                             .arg(formulaError.text());
            db.Close();
            return out;
        }
        QString selected = SourceSelect(source, fields, selection->where);
        if (!selection->where.isEmpty()) selected += " WHERE " + selection->where;
        QStringList quoted;
        for (const QString& f : fields) quoted << engine::quoteName(f);
        db.Select("SELECT DISTINCT " + quoted.join(", ") + " FROM (" + selected + ") ORDER BY " + quoted.join(", "),
                  selection->params, [&](QVariantList&& row) { out << row; });
        db.Close();
    } catch (const engine::DbError& e) {
        db.Close();
        if (error) *error = e.description();
        out.clear();
    }
    return out;
}

std::optional<Document> Run(const QString& reportFile, const QString& dataFile, const QString& selectionFormula,
                            QString* error, QDate today) {
    DefinitionError definitionError;
    const auto definition = LoadDefinition(reportFile, &definitionError);
    if (!definition) {
        if (error)
            //: %1 is the report file, %2 says where in it the error is and what it is
            *error = QCoreApplication::translate("ReportEngine", "The report %1 cannot be used: %2.")
                         .arg(reportFile, definitionError.text());
        return std::nullopt;
    }
    engine::Database db;
    // Closed however the run ends: the connection's functions hold on to it until then.
    struct Closer {
        engine::Database& db;
        ~Closer() { db.Close(); }
    } closer{db};
    try {
        db = engine::Workspace::Default().OpenDatabase(dataFile, engine::Workspace::Mode::ReadOnly);
        AddComputedFunctions(db);  // the source's shape names them
        engine::Recordset shape = db.OpenDynaset(SourceSelect(definition->source, {}, {}, definition->everyAssignment) + " LIMIT 0");
        const QStringList columns = shape.fieldNames();
        for (const FieldUse& use : FieldsUsed(*definition)) {
            if (!columns.contains(use.field)) {
                if (error)
                    //: %4 is the report's source (ScoreSummary, ClassSummary or NoQuery), %5 the field the report file names
                    *error = QCoreApplication::translate("ReportEngine",
                                                         "The report %1 cannot be used: line %2, column %3: %4 has no field %5.")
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
            if (error)
                //: %1 says what is wrong in the formula and where
                *error = QCoreApplication::translate("ReportEngine", "The selection formula cannot be read: %1.")
                             .arg(formulaError.text());
            return std::nullopt;
        }
        const QStringList fields = ReportFields(db, *definition);
        Layout layout(*definition, fields, today);
        bool laidOut = true;
        QString layoutError;
        ReadRows(db, *definition, fields, *selection, [&](QVariantList&& row) {
            if (laidOut) laidOut = layout.add(std::move(row), &layoutError);
        });
        db.Close();
        auto document = layout.finish(&layoutError);
        if (!document && error) *error = layoutError;
        return document;
    } catch (const engine::DbError& e) {
        db.Close();
        if (error) *error = e.description();
        return std::nullopt;
    }
}

}  // namespace report
