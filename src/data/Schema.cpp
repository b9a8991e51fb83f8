/*
 * Describes the data file's tables, relations and saved queries, and turns them into SQLite
 * statements. Every column gets CHECK constraints that enforce its type, range or size.
 * CreateSchema builds a new file from these lists in one transaction and records kCurrentVersion
 * in the Version table. ShapeProblem checks an existing file's tables and declared column types
 * against the same lists. RefusalMessage maps an engine error on a field to the message the
 * teacher reads, and TextSize and Shown use the text sizes to fit text for display.
 */
#include "Schema.h"

#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace schema {
namespace {

using FT = FieldType;


// Name columns sort and compare the way a person reads them.
bool isNameColumn(const QString& field) {
    // These are the Text fields that CreateTableSql declares COLLATE NOCASE.
    static const QSet<QString> names{"ClassName", "FirstName", "LastName", "Description"};
    return names.contains(field);
}

// Each constraint is named after its field and rule. Scores.Score, for example, gets "Score_type"
// and "Score_range", so an engine error can name the field it broke. A CHECK whose condition is
// null passes, so every rule below lets a null value through.
QString columnSql(const Table& table, const Field& f) {
    const QString n = engine::quoteName(f.name);
    auto check = [&](const QString& rule, const QString& condition) {
        return QString(" CONSTRAINT %1 CHECK (%2)").arg(engine::quoteName(f.name + "_" + rule), condition);
    };
    QString sql = n + " ";
    switch (f.type) {
        case FT::Counter:
            // The counter is the rowid alias, which SQLite fills itself and which only ever holds
            // integers, so it needs no CHECK.
            return sql + "INTEGER PRIMARY KEY AUTOINCREMENT";
        case FT::Long:
            sql += "INTEGER";
            // INTEGER affinity turns text such as '12' into an integer. A value it cannot turn,
            // such as 'abc' or 1.5, stays text or real and fails this check.
            sql += check("type", QString("typeof(%1) IN ('integer', 'null')").arg(n));
            // The range of a signed 32-bit value, the same as std::int32_t in the code that reads
            // these fields.
            sql += check("range", QString("%1 BETWEEN -2147483648 AND 2147483647").arg(n));
            break;
        case FT::Integer:
            sql += "SMALLINT";
            sql += check("type", QString("typeof(%1) IN ('integer', 'null')").arg(n));
            sql += check("range", QString("%1 BETWEEN -32768 AND 32767").arg(n));
            break;
        case FT::Single:
            sql += "REAL";
            sql += check("type", QString("typeof(%1) IN ('real', 'integer', 'null')").arg(n));
            // An integer is also accepted. The bound is the largest finite 32-bit float, so a
            // Single stays within what a float can hold.
            sql += check("range", QString("abs(%1) <= 3.4028234663852886e38").arg(n));
            break;
        case FT::DateTime:
            sql += "DATETIME";
            // The date must be text that starts with a YYYY-MM-DD shape. For example "2026-09-01
            // 00:00:00" passes, while a number or "1/9/2026" fails.
            sql += check("type", QString("%1 IS NULL OR (typeof(%1) = 'text' AND %1 GLOB "
                                         "'[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]*')").arg(n));
            break;
        case FT::Boolean:
            sql += "BOOLEAN";
            // Only 0, 1 or null; text such as 'true' fails.
            sql += check("type", QString("%1 IS NULL OR %1 IN (0, 1)").arg(n));
            break;
        case FT::Text:
            // SQLite does not enforce a VARCHAR length, so the size CHECK below is the rule that
            // does. length() counts characters, not bytes.
            sql += QString("VARCHAR(%1)").arg(f.size);
            if (isNameColumn(f.name)) sql += " COLLATE NOCASE";
            sql += check("type", QString("typeof(%1) IN ('text', 'null')").arg(n));
            sql += check("size", QString("length(%1) <= %2").arg(n).arg(f.size));
            // An empty string is refused unless the field allows zero length; a null still passes.
            if (!f.allowZeroLength) sql += check("empty", QString("%1 <> ''").arg(n));
            break;
    }
    Q_UNUSED(table);
    return sql;
}

}  // namespace

const QList<Table>& Tables() {
    // Each table is listed with its fields and indexes. A field's size and its zero-length flag
    // are used only by Text fields. An index with unique set is made UNIQUE, so Scores holds at
    // most one row for each student and assignment.
    static const QList<Table> tables{
        {"Assignments",
         {{"AssignmentID", FT::Counter},
          {"Description", FT::Text, 50, false},
          {"ClassID", FT::Long},
          {"MaximumPoints", FT::Single},
          {"Date", FT::DateTime},
          {"Weight", FT::Single}},
         {{"AssignmentID", true, true, {"AssignmentID"}}, {"ClassID", false, false, {"ClassID"}}}},
        {"Classes",
         {{"ClassID", FT::Counter},
          {"ClassName", FT::Text, 30, false},
          {"Term", FT::Text, 20, true},
          {"Notes", FT::Text, 50, true},
          {"UseWeight", FT::Integer}},
         {{"ClassID", true, true, {"ClassID"}}}},
        {"Scores",
         {{"StudentID", FT::Long},
          {"AssignmentID", FT::Long},
          {"Score", FT::Single},
          {"Late", FT::Boolean},
          {"Drop", FT::Boolean}},
         {{"ScoreIndex", true, true, {"StudentID", "AssignmentID"}}}},
        {"StudentClass",
         {{"ClassID", FT::Long}, {"StudentID", FT::Long}, {"Grade", FT::Text, 50, true}, {"Average", FT::Single}},
         {{"StudentClassIndex", true, true, {"StudentID", "ClassID"}}}},
        {"Students",
         {{"StudentID", FT::Counter},
          {"FirstName", FT::Text, 20, false},
          {"LastName", FT::Text, 30, false},
          {"ID", FT::Text, 20, true},
          {"Notes", FT::Text, 100, true}},
         {{"StudentID", true, true, {"StudentID"}}}},
        {"Security", {{"SecurityID", FT::Counter}, {"Password", FT::Text, 10, true}}, {{"SecurityID", true, true, {"SecurityID"}}}},
        {"Version", {{"VersionID", FT::Counter}, {"VersionNumber", FT::Single}}, {{"VersionID", true, true, {"VersionID"}}}},
    };
    return tables;
}

const QList<Relation>& Relations() {
    // Each relation is the primary table, the dependent table and their shared field.
    // CreateTableSql declares each one on the dependent table as a foreign key with ON DELETE
    // CASCADE.
    static const QList<Relation> relations{
        {"Class_StudentClass", "Classes", "StudentClass", "ClassID"},
        {"Class_Assignment", "Classes", "Assignments", "ClassID"},
        {"Assignment_Score", "Assignments", "Scores", "AssignmentID"},
        {"Student_StudentClass", "Students", "StudentClass", "StudentID"},
        {"Student_Score", "Students", "Scores", "StudentID"},
    };
    return relations;
}

const QList<Query>& Queries() {
    // CreateSchema stores these as query definitions under their names, and QueryText finds them
    // by name.
    static const QList<Query> queries{
        {"ClassSummary",
         "SELECT Students.LastName & ', ' & Students.FirstName AS Name, Students.ID AS ID, Students.Notes AS Notes, "
         "StudentClass.Average AS Average, Students.StudentID As StudentID, StudentClass.Grade AS Grade, Classes.ClassID "
         "AS ClassID, Classes.ClassName AS Class, Classes.Term AS Term FROM (StudentClass INNER JOIN Students ON "
         "StudentClass.StudentID = Students.StudentID) INNER JOIN Classes ON StudentClass.ClassID = Classes.ClassID "
         "ORDER BY Classes.ClassID, Students.LastName, Students.FirstName"},
        {"ScoreSummary",
         "SELECT Students.LastName & ', ' & Students.FirstName AS Name, Students.ID AS ID, Students.Notes AS Notes, "
         "StudentClass.Average AS Average, Students.StudentID As StudentID, StudentClass.Grade AS Grade, Classes.ClassID "
         "AS ClassID, Classes.ClassName AS Class, Classes.Term AS Term, Classes.Notes As ClassNotes, "
         "Assignments.AssignmentID AS AssignmentID, Assignments.Description, Assignments.Date, "
         "Assignments.MaximumPoints, Assignments.Weight AS Weight, Classes.UseWeight AS UseWeight, Scores.Score FROM "
         "(((StudentClass INNER JOIN Students ON StudentClass.StudentID = Students.StudentID) INNER JOIN Classes ON "
         "StudentClass.ClassID = Classes.ClassID) INNER JOIN Assignments ON Assignments.ClassID = Classes.ClassID) INNER "
         "JOIN Scores ON (Scores.AssignmentID = Assignments.AssignmentID) AND (Scores.StudentID = Students.StudentID) "
         "ORDER BY Classes.ClassID, Students.LastName, Students.FirstName, Assignments.Date"},
    };
    return queries;
}

const Table& TableNamed(const QString& name) {
    for (const Table& t : Tables())
        if (t.name == name) return t;
    // An unknown name throws instead of returning, so TextSize, CreateIndexSql and RefusalMessage
    // never see a missing table.
    throw engine::DbError(engine::ErrObjectNotFound, QString("No table '%1' in the data file's shape.").arg(name));
}

int TextSize(const QString& table, const QString& field) {
    for (const Field& f : TableNamed(table).fields)
        if (f.name == field) return f.size;
    // Gives 0 when the table has no such field.
    return 0;
}

QString Shown(const QString& text, const QString& table, const QString& field) {
    const int size = TextSize(table, field);
    if (size <= 0 || text.size() <= size) return text;  // never more characters than halves
    const QString kept = runtime::LeftCharacters(text, size);
    // When text.size() is over size but LeftCharacters still keeps all of it, the text is returned
    // whole. Otherwise it is cut to size - 1 characters and ends in "…", so it stays within size.
    // For example, 25 plain characters with a size of 20 give the first 19 and the ellipsis.
    return kept.size() == text.size() ? text : runtime::LeftCharacters(kept, size - 1) + QChar(0x2026);
}

QString QueryText(const QString& name) {
    for (const Query& q : Queries())
        if (q.name == name) return q.sql;
    // Gives an empty string for an unknown name.
    return {};
}

QString CreateTableSql(const Table& table) {
    QStringList parts;
    // The field columns come first, then one FOREIGN KEY for each relation whose dependent table
    // is this one. Scores, for example, gets Assignment_Score and Student_Score.
    for (const Field& f : table.fields) parts << columnSql(table, f);
    for (const Relation& r : Relations()) {
        if (r.foreignTable != table.name) continue;
        parts << QString("CONSTRAINT %1 FOREIGN KEY (%2) REFERENCES %3 (%2) ON DELETE CASCADE")
                     .arg(engine::quoteName(r.name), engine::quoteName(r.field), engine::quoteName(r.primaryTable));
    }
    return QString("CREATE TABLE %1 (\n  %2\n)").arg(engine::quoteName(table.name), parts.join(",\n  "));
}

QStringList CreateIndexSql(const Table& table) {
    QStringList out;
    for (const Index& ix : table.indexes) {
        // A counter key is the table's own row key and needs no index of its own.
        if (ix.fields.size() == 1 && TableNamed(table.name).fields.first().name == ix.fields.first() &&
            TableNamed(table.name).fields.first().type == FT::Counter)
            continue;
        // Each index is named "<table>_<index>", so Scores gets a UNIQUE index Scores_ScoreIndex
        // on (StudentID, AssignmentID).
        QStringList cols;
        for (const QString& f : ix.fields) cols << engine::quoteName(f);
        out << QString("CREATE %1INDEX %2 ON %3 (%4)")
                   .arg(ix.unique ? "UNIQUE " : "", engine::quoteName(table.name + "_" + ix.name), engine::quoteName(table.name), cols.join(", "));
    }
    // Each relation's foreign field is indexed too, so that cascading deletes find the dependent
    // rows directly instead of reading the whole table.
    for (const Relation& r : Relations()) {
        if (r.foreignTable != table.name) continue;
        bool covered = false;
        // An index whose first column is the field already serves lookups on it. In Scores,
        // ScoreIndex starts with StudentID, so only Scores_fk_AssignmentID is added. In
        // StudentClass, only StudentClass_fk_ClassID is added.
        for (const Index& ix : table.indexes) covered = covered || ix.fields.first() == r.field;
        if (!covered)
            out << QString("CREATE INDEX %1 ON %2 (%3)")
                       .arg(engine::quoteName(table.name + "_fk_" + r.field), engine::quoteName(table.name), engine::quoteName(r.field));
    }
    return out;
}

// Makes only the Version table. Its one index is its counter key, which CreateIndexSql would skip,
// so no index statement is needed.
void CreateVersionTable(engine::Database& db) { db.Execute(CreateTableSql(TableNamed("Version"))); }

void CreateSchema(engine::Database& db) {
    // The tables, indexes, query definitions and version row all go into one transaction,
    // committed only after the last of them.
    engine::Transaction step(db);
    for (const Table& t : Tables()) {
        db.Execute(CreateTableSql(t));
        for (const QString& sql : CreateIndexSql(t)) db.Execute(sql);
    }
    for (const Query& q : Queries()) db.CreateQueryDef(q.name, q.sql);
    engine::Recordset version = db.OpenTable("Version");
    version.AddNew();
    // The version is stored as a double because VersionNumber is a Single field.
    version.setField("VersionNumber", double(kCurrentVersion));
    version.Update();
    version.Close();
    step.Commit();
}

QString RefusalMessage(const engine::DbError& error) {
    // What the teacher is told of each field the file may refuse, by the rule it broke: a text field
    // that must not be blank, a text too long for its field, a number too large for it.
    struct Refusals {
        const char* blank = nullptr;
        const char* tooLong = nullptr;  // %1: the most characters the field holds
        const char* tooLarge = nullptr;
    };
    // QT_TRANSLATE_NOOP only marks the texts for translation. They are translated when used, with
    // the same "Schema" context, which is why the table holds const char*. A rule with nullptr has
    // no message of its own and falls back to the engine's description.
    static const QHash<QString, Refusals> refusals{
        {"Classes.ClassName",
         {QT_TRANSLATE_NOOP("Schema", "The class name cannot be empty or only blanks."),
          QT_TRANSLATE_NOOP("Schema", "The class name can have at most %1 characters.")}},
        //: The school term the class runs in ("Fall 2026")
        {"Classes.Term", {nullptr, QT_TRANSLATE_NOOP("Schema", "The term can have at most %1 characters.")}},
        {"Classes.Notes", {nullptr, QT_TRANSLATE_NOOP("Schema", "The class notes can have at most %1 characters.")}},
        {"Students.FirstName",
         {QT_TRANSLATE_NOOP("Schema", "The first name cannot be empty or only blanks."),
          QT_TRANSLATE_NOOP("Schema", "The first name can have at most %1 characters.")}},
        {"Students.LastName",
         {QT_TRANSLATE_NOOP("Schema", "The last name cannot be empty or only blanks."),
          QT_TRANSLATE_NOOP("Schema", "The last name can have at most %1 characters.")}},
        {"Students.ID", {nullptr, QT_TRANSLATE_NOOP("Schema", "The student ID can have at most %1 characters.")}},
        {"Students.Notes", {nullptr, QT_TRANSLATE_NOOP("Schema", "The student notes can have at most %1 characters.")}},
        {"Assignments.Description",
         {QT_TRANSLATE_NOOP("Schema", "The description cannot be empty or only blanks."),
          QT_TRANSLATE_NOOP("Schema", "The description can have at most %1 characters.")}},
        {"Assignments.MaximumPoints",
         {nullptr, nullptr, QT_TRANSLATE_NOOP("Schema", "The maximum number of points is too large a number to be stored.")}},
        //: The weight of an assignment: how much it counts in the average
        {"Assignments.Weight", {nullptr, nullptr, QT_TRANSLATE_NOOP("Schema", "The weight is too large a number to be stored.")}},
        //: The grade the teacher gives a student in a class ("B+")
        {"StudentClass.Grade", {nullptr, QT_TRANSLATE_NOOP("Schema", "The grade can have at most %1 characters.")}},
        //: The points a student scored on an assignment
        {"Scores.Score", {nullptr, nullptr, QT_TRANSLATE_NOOP("Schema", "The score is too large a number to be stored.")}},
    };
    const auto found = refusals.constFind(error.field());
    if (found == refusals.constEnd()) return error.description();
    // The error's field is "Table.Field", so section splits at the first dot. For example,
    // "Students.FirstName" gives Students and FirstName.
    const QString table = error.field().section('.', 0, 0);
    const QString name = error.field().section('.', 1);
    switch (error.number()) {
        case engine::ErrZeroLengthString:
            if (found->blank) return QCoreApplication::translate("Schema", found->blank);
            break;
        case engine::ErrFieldTooSmall:
            // The size comes from Tables(). ErrFieldTooSmall on Students.FirstName gives "The
            // first name can have at most 20 characters."
            if (found->tooLong)
                for (const Field& f : TableNamed(table).fields)
                    if (f.name == name) return QCoreApplication::translate("Schema", found->tooLong).arg(f.size);
            break;
        case engine::ErrNumericOverflow:
            if (found->tooLarge) return QCoreApplication::translate("Schema", found->tooLarge);
            break;
        default:
            break;
    }
    // A field that is in the table but has no message for the rule it broke also gets the engine's
    // own text. An example is ErrZeroLengthString on Classes.Term.
    return error.description();
}

namespace {

// How SQLite reads a declared type, by its rules of column affinity.
enum class Affinity { Integer, Text, Blob, Real, Numeric };

// The tests run in SQLite's order, and the first that fits wins. "SMALLINT" gives Integer,
// "VARCHAR(30)" gives Text, "BOOLEAN" and "DATETIME" give Numeric, and "FLOATING POINT" gives
// Integer, because it contains "INT".
Affinity affinityOf(const QString& declared) {
    const QString t = declared.toUpper();
    if (t.contains("INT")) return Affinity::Integer;
    if (t.contains("CHAR") || t.contains("CLOB") || t.contains("TEXT")) return Affinity::Text;
    if (t.isEmpty() || t.contains("BLOB")) return Affinity::Blob;
    if (t.contains("REAL") || t.contains("FLOA") || t.contains("DOUB")) return Affinity::Real;
    return Affinity::Numeric;
}

// Why the column of a field of the type cannot hold the field's values, in the teacher's words:
// '%1.%2' is the field, %3 the type its column is declared with; none when the column holds them.
const char* unfitFor(FieldType type, const QString& declared) {
    const Affinity a = affinityOf(declared);
    // An empty declaration has Blob affinity and chooses the message without a type, which has no
    // %3.
    const bool typed = !declared.isEmpty();
    switch (type) {
        case FT::Text:
            if (a == Affinity::Text) return nullptr;
            return typed ? QT_TRANSLATE_NOOP("Schema", "the field '%1.%2' is declared %3, which cannot hold text")
                         : QT_TRANSLATE_NOOP("Schema", "the field '%1.%2' is declared without a type, which cannot hold text");
        case FT::DateTime:
            // Numeric is accepted because the DATETIME columns this file declares have Numeric
            // affinity, and that affinity keeps text dates as text.
            if (a == Affinity::Text || a == Affinity::Numeric) return nullptr;
            return typed ? QT_TRANSLATE_NOOP("Schema", "the field '%1.%2' is declared %3, which cannot hold dates")
                         : QT_TRANSLATE_NOOP("Schema", "the field '%1.%2' is declared without a type, which cannot hold dates");
        default:
            // Covers the Counter, Long, Integer, Single and Boolean fields. BOOLEAN has Numeric
            // affinity, so a column declared as this file declares it passes.
            if (a == Affinity::Integer || a == Affinity::Real || a == Affinity::Numeric) return nullptr;
            return typed ? QT_TRANSLATE_NOOP("Schema", "the field '%1.%2' is declared %3, which cannot hold numbers")
                         : QT_TRANSLATE_NOOP("Schema", "the field '%1.%2' is declared without a type, which cannot hold numbers");
    }
}

}  // namespace

QString ShapeProblem(const engine::Database& db) {
    const QStringList present = db.TableNames();
    for (const Table& t : Tables()) {
        // Version is not required, so a file without that table still passes.
        if (t.name == "Version") continue;
        //: Why a file is not a data file; %1 names a table of its database
        if (!present.contains(t.name, Qt::CaseInsensitive))
            return QCoreApplication::translate("Schema", "the table '%1' is missing").arg(t.name);
        const QHash<QString, QString> declared = db.DeclaredTypes(t.name);
        for (const Field& f : t.fields) {
            // The declared types are looked up by the lower-cased field name.
            const auto type = declared.find(f.name.toLower());
            if (type == declared.end()) {
                // UseWeight is the only field that may be absent; a Classes table without it still
                // passes.
                if (t.name == "Classes" && f.name == "UseWeight") continue;
                return QCoreApplication::translate("Schema", "the field '%1.%2' is missing").arg(t.name, f.name);
            }
            if (const char* unfit = unfitFor(f.type, *type)) {
                const QString why = QCoreApplication::translate("Schema", unfit);
                // The message for a column without a type has only two placeholders, so only the
                // table and field are passed to it.
                return type->isEmpty() ? why.arg(t.name, f.name) : why.arg(t.name, f.name, *type);
            }
        }
    }
    // The first problem found is the only one returned. An empty result means every required table
    // and field is there with a type that can hold it.
    return {};
}

}  // namespace schema
