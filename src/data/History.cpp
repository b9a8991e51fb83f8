/*
 * Keeps an undoable log of changes to the grade book's tables in a History table. Temporary
 * triggers made by Recorder::Attach fill it on this connection. Each entry holds the row's kept
 * fields as JSON before and after, up to four key columns, and a step number from history_step,
 * which reads the Recorder's shared State. Begin, Continue and Close group entries into named
 * steps, and Close puts a step on the undo list only if an entry of it survived. When the file's
 * History cannot be used, a temp History takes the entries, so undo still works for the run.
 */
#include "History.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace history {
namespace {

using engine::DbError;

// Names the columns whose values are recorded for a table, and the columns that identify its row.
struct Kept {
    QString table;
    QStringList keys;  // among kKeyColumns
    QStringList fields;
};

// This list decides which triggers Attach makes and which columns they record.
const QList<Kept>& keptTables() {
    static const QList<Kept> tables{
        {"Classes", {"ClassID"}, {"ClassName", "Term", "Notes", "UseWeight"}},
        {"Students", {"StudentID"}, {"FirstName", "LastName", "ID", "Notes"}},
        {"Assignments", {"AssignmentID"}, {"Description", "ClassID", "MaximumPoints", "Date", "Weight"}},
        {"StudentClass", {"StudentID", "ClassID"}, {"Grade"}},
        {"Scores", {"StudentID", "AssignmentID"}, {"Score", "Late", "Drop"}},
        {"Categories", {"CategoryID"}, {"ClassID", "Name", "Weight", "Rule", "RuleCount", "SumBy", "Position"}},
        {"AssignmentCategories", {"AssignmentID"}, {"CategoryID", "NeverDrop"}},
        {"CategoryOther", {"ClassID"}, {"Weight"}},
        {"GradingScales", {"ClassID"}, {"Scale"}},
        {"DefaultGradingScale", {"ClassID"}, {"Scale"}},
        {"ScoreComments", {"StudentID", "AssignmentID"}, {"Comment", "Shown"}},
        {"StudentEmails", {"StudentID"}, {"Email"}},
    };
    return tables;
}

// The trigger's INSERT writes key values in this order, so it must match StudentID, AssignmentID,
// ClassID, CategoryID in History.
const QStringList kKeyColumns{"StudentID", "AssignmentID", "ClassID", "CategoryID"};


// The History table as this program makes it.
const char* const kCreateTable =
    "CREATE TABLE History ("
    "Id INTEGER PRIMARY KEY, "
    "Step INTEGER NOT NULL, "
    "At TEXT NOT NULL, "
    "TableName TEXT NOT NULL, "
    "StudentID INTEGER NOT NULL DEFAULT 0, "
    "AssignmentID INTEGER NOT NULL DEFAULT 0, "
    "ClassID INTEGER NOT NULL DEFAULT 0, "
    "Old TEXT, "
    "New TEXT, "
    "CategoryID INTEGER NOT NULL DEFAULT 0)";
// A history kept before categories lacks the column of their key; it gets it when the file is
// first written to.
const char* const kAddCategoryColumn = "ALTER TABLE main.History ADD COLUMN CategoryID INTEGER NOT NULL DEFAULT 0";
// IF NOT EXISTS lets Attach run these on every attach, including on files that already have them.
const QStringList kIndexes{
    "CREATE INDEX IF NOT EXISTS HistoryStudent ON History (StudentID, AssignmentID)",
    "CREATE INDEX IF NOT EXISTS HistoryAssignment ON History (AssignmentID)",
};
// CategoryID is left out because older histories lack it. TableProblem checks only these columns,
// and Attach adds the missing one.
const QStringList kColumns{"Id", "Step", "At", "TableName", "StudentID", "AssignmentID", "ClassID", "Old", "New"};

bool hasCategoryColumn(const engine::Database& db) {
    return db.FieldNames("History").contains("CategoryID", Qt::CaseInsensitive);
}

// The trigger that records one kind of change of a table's rows. The keystrokes of a step on one
// row change the step's last entry instead of adding one; an entry that ends where it began goes.
QString triggerSql(const Kept& t, const QString& event) {
    const bool deleting = event == "DELETE";
    const QString row = deleting ? "OLD" : "NEW";
    auto json = [&](const QString& var) {
        QStringList values;
        for (const QString& f : t.fields) values << var + "." + engine::quoteName(f);
        return "json_array(" + values.join(", ") + ")";
    };
    const QString before = event == "INSERT" ? "NULL" : json("OLD");
    const QString after = deleting ? "NULL" : json("NEW");
    QStringList keys, keyMatch;
    for (const QString& k : kKeyColumns) {
        // A key that a table lacks is stored as 0, the column default. For a Scores entry that
        // means StudentID and AssignmentID from the row, with ClassID 0 and CategoryID 0.
        const QString value = t.keys.contains(k) ? row + "." + engine::quoteName(k) : "0";
        keys << value;
        keyMatch << QString("%1 = %2").arg(k, value);
    }
    // The argument is the Id the next entry would get, and history_step keeps the first such value
    // as the step's number. So a step's number is never above the Id of any of its entries, which
    // is why lookups use Id >= step.
    const QString step = "history_step((SELECT ifnull(max(Id), 0) + 1 FROM History))";
    const QString now = "strftime('%Y-%m-%d %H:%M:%S', 'now')";
    // Only the newest entry may be merged into; a change to another row starts a new entry.
    const QString last = "Id = (SELECT max(Id) FROM History)";
    QString on = QString("%1 ON main.%2").arg(event, engine::quoteName(t.table));
    if (event == "UPDATE") {
        // A student's average follows the scores: computing it again is no change of its own.
        QStringList kept = t.keys + t.fields;
        kept.removeDuplicates();
        for (QString& f : kept) f = engine::quoteName(f);
        // UPDATE OF fires only for the kept columns, so updating any other column records nothing.
        on = QString("UPDATE OF %1 ON main.%2").arg(kept.join(", "), engine::quoteName(t.table));
    }
    // The UPDATE merges into the newest entry of the same step, table and keys, keeping its Old.
    // When the merge changed nothing (changes() = 0), the INSERT adds a new entry. The DELETE
    // drops the newest entry when Old IS New, which holds even when both are NULL. Temp triggers
    // exist only on this connection.
    return QString("CREATE TEMP TRIGGER IF NOT EXISTS %1 AFTER %2 BEGIN "
                   "UPDATE History SET New = %3, At = %4 WHERE %5 AND Step = %6 AND TableName = '%7' AND %8; "
                   "INSERT INTO History (Step, At, TableName, StudentID, AssignmentID, ClassID, CategoryID, Old, New) "
                   "SELECT %6, %4, '%7', %9, %10, %3 WHERE changes() = 0; "
                   "DELETE FROM History WHERE %5 AND Old IS New; "
                   "END")
        .arg(engine::quoteName("history_" + t.table + "_" + event.toLower()), on, after, now, last, step, t.table,
             keyMatch.join(" AND "), keys.join(", "), before);
}

Change changeFrom(const QVariantList& r) {
    Change c;
    c.id = r.value(0).toLongLong();
    c.step = r.value(1).toLongLong();
    // "YYYY-MM-DD HH:MM:SS", read by hand: a parser with a format costs more than the query.
    const QString at = r.value(2).toString();
    auto part = [&](int from, int size) { return QStringView(at).mid(from, size).toInt(); };
    // strftime with 'now' gives UTC, hence Qt::UTC.
    c.at = QDateTime(QDate(part(0, 4), part(5, 2), part(8, 2)), QTime(part(11, 2), part(14, 2), part(17, 2)), Qt::UTC);
    c.table = r.value(3).toString();
    c.student = r.value(4).toInt();
    c.assignment = r.value(5).toInt();
    c.classId = r.value(6).toInt();
    // A NULL stays a null QString, so Values gives nullopt for the missing side of an insert or
    // delete.
    c.before = r.value(7).isNull() ? QString() : r.value(7).toString();
    c.after = r.value(8).isNull() ? QString() : r.value(8).toString();
    c.category = r.value(9).toInt();
    return c;
}

// What the Edit menu calls a step no command named.
QString unnamedStep() {
    //: A change that can be undone, as the Edit menu names it: "Undo Change"
    return QCoreApplication::translate("History", "Change");
}

// The start of a query of changes; a history kept before categories (a file open only for
// reading) reads as if every change had no category.
QString selectChanges(const engine::Database& db) {
    // Selecting 0 in place of the column keeps the column order that changeFrom reads.
    return QString("SELECT Id, Step, At, TableName, StudentID, AssignmentID, ClassID, Old, New, %1 FROM History ")
        .arg(hasCategoryColumn(db) ? "CategoryID" : "0");
}

}  // namespace

QStringList KeptFields(const QString& table) {
    for (const Kept& t : keptTables())
        if (t.table == table) return t.fields;
    return {};
}

QStringList KeyColumns(const QString& table) {
    for (const Kept& t : keptTables())
        if (t.table == table) return t.keys;
    return {};
}

// A null row means there is no row on that side; otherwise the values come back in the KeptFields
// order.
std::optional<QVariantList> Values(const QString& row) {
    if (row.isNull()) return std::nullopt;
    return QJsonDocument::fromJson(row.toUtf8()).array().toVariantList();
}

void AddTable(engine::Database& db) {
    // An existing History is left as it is, even in an older shape; Attach adds the missing
    // column.
    if (db.TableExists("History")) return;
    engine::Transaction step(db);
    db.Execute(kCreateTable);
    for (const QString& sql : kIndexes) db.Execute(sql);
    step.Commit();
}

QString TableProblem(const engine::Database& db) {
    // A missing table is no problem here; Attach gives its own message for that case.
    if (!db.TableExists("History")) return {};
    try {
        const QStringList fields = db.FieldNames("History");
        for (const QString& column : kColumns)
            if (!fields.contains(column, Qt::CaseInsensitive))
                //: Why the file's history cannot be kept; %1 names a field of its History table
                return QCoreApplication::translate("History", "its field %1 is missing").arg(column);
        // Reading it end to end finds damage a look at its shape cannot.
        db.Select("SELECT count(*), max(Id) FROM History WHERE Step >= 0");
    } catch (const DbError& e) {
        return e.description();
    }
    return {};
}

// Shared with the history_step function through a weak_ptr. open holds the step's number, touched
// is set by every trigger call, and key is the one Continue compares.
struct Recorder::State {
    engine::Database db;
    bool attached = false;
    QString problem;
    std::int64_t open = 0;  // the open step, once it changed something
    bool touched = false;
    QString what;
    QString key;
    QList<Step> undo;
    QList<Step> redo;

    void reset() {
        open = 0;
        touched = false;
        what.clear();
        key.clear();
    }
};

Recorder::Recorder() : m(std::make_shared<State>()) {}

void Recorder::Attach(engine::Database& db) {
    Detach();
    m->db = db;
    try {
        // SQLite resolves an unqualified name in temp first, so a temp History left from an
        // earlier attach would hide the file's History. Dropping it gives the file's History back.
        db.Execute("DROP TABLE IF EXISTS temp.History");
    } catch (const DbError&) {
    }
    m->problem = TableProblem(db);
    if (m->problem.isEmpty() && !db.TableExists("History"))
        m->problem = QCoreApplication::translate("History", "the file has no history table");
    if (m->problem.isEmpty()) {
        try {
            // The column is added in place; a failure here makes the temp History take the
            // entries.
            if (!hasCategoryColumn(db)) db.Execute(kAddCategoryColumn);
            for (const QString& sql : kIndexes) db.Execute(sql);
        } catch (const DbError& e) {
            m->problem = e.description();
        }
    }
    try {
        // Without a history in the file this run's changes are kept aside, for undo.
        if (!m->problem.isEmpty()) db.Execute(QString(kCreateTable).replace("CREATE TABLE", "CREATE TEMP TABLE"));
        // A weak_ptr keeps the registered function from keeping State alive. Once State is gone,
        // the function returns the proposed Id as the step number.
        std::weak_ptr<State> state = m;
        db.CreateFunction(
            "history_step", 1,
            [state](const QVariantList& args) -> QVariant {
                const auto s = state.lock();
                if (!s) return args.value(0);
                // The first trigger call of a step fixes its number; later calls reuse it.
                if (!s->open) s->open = args.value(0).toLongLong();
                s->touched = true;
                return qlonglong(s->open);
            },
            engine::Database::Calls::EveryTime);
        // A single-precision number read back from a row's JSON is the number that was stored.
        db.CreateFunction("history_single", 1, [](const QVariantList& args) -> QVariant {
            const QVariant& v = args.value(0);
            return v.typeId() == QMetaType::Double ? QVariant(double(float(v.toDouble()))) : v;
        });
        for (const Kept& t : keptTables()) {
            if (!db.TableExists(t.table)) continue;  // a file without categories
            for (const QString& event : {QString("INSERT"), QString("UPDATE"), QString("DELETE")})
                db.Execute(triggerSql(t, event));
        }
        m->attached = true;
    } catch (const DbError& e) {
        // Nothing is recorded, and nothing can be undone; the grade book works as before.
        m->problem = e.description();
        m->attached = false;
    }
}

void Recorder::Detach() {
    // Triggers are dropped only on a connection that is still open.
    if (m->attached && m->db.isOpen()) {
        try {
            for (const Kept& t : keptTables())
                for (const QString& event : {QString("insert"), QString("update"), QString("delete")})
                    m->db.Execute(QString("DROP TRIGGER IF EXISTS temp.%1").arg(engine::quoteName("history_" + t.table + "_" + event)));
        } catch (const DbError&) {
            // A connection that is going away takes its triggers with it.
        }
    }
    m->attached = false;
    m->db = engine::Database();
    m->problem.clear();
    m->reset();
    m->undo.clear();
    m->redo.clear();
}

bool Recorder::isAttached() const { return m->attached; }
QString Recorder::Problem() const { return m->problem; }

// Closing first gives each command a step of its own.
void Recorder::Begin(const QString& what) {
    Close();
    m->what = what;
}

void Recorder::Name(const QString& what) { m->what = what; }

// While the key stays the same, edits join the open step. For example, typing "9" and then "95" in
// one cell becomes one merged entry; a new key closes the step and starts another.
void Recorder::Continue(const QString& key, const QString& what) {
    if (key != m->key) {
        Begin(what);
        m->key = key;
    }
    m->what = what;
}

void Recorder::Close() {
    // A step counts only if a trigger ran during it while attached.
    if (m->touched && m->open && m->attached) {
        bool kept = false;
        try {
            // Keystrokes that ended where they began left nothing to undo.
            kept = !m->db.Select("SELECT 1 FROM History WHERE Id >= ? AND Step = ? LIMIT 1", {qlonglong(m->open), qlonglong(m->open)})
                        .isEmpty();
        } catch (const DbError&) {
            // When the check fails, the step is kept rather than lost from undo.
            kept = true;
        }
        if (kept) Recorded({m->open, m->what.isEmpty() ? unnamedStep() : m->what});
    }
    m->reset();
}

void Recorder::Forget() {
    Close();
    m->undo.clear();
    m->redo.clear();
}

// An open, touched step can be undone before it is pushed. Redo is refused meanwhile, because
// closing that step will clear the redo list.
bool Recorder::CanUndo() const { return !m->undo.isEmpty() || (m->touched && m->open); }
bool Recorder::CanRedo() const { return !m->redo.isEmpty() && !(m->touched && m->open); }

QString Recorder::UndoWhat() const {
    if (m->touched && m->open) return m->what.isEmpty() ? unnamedStep() : m->what;
    return m->undo.isEmpty() ? QString() : m->undo.last().what;
}

QString Recorder::RedoWhat() const { return CanRedo() ? m->redo.last().what : QString(); }

std::optional<Step> Recorder::TakeUndo() {
    // Closing first makes an open step the one that is taken.
    Close();
    if (m->undo.isEmpty()) return std::nullopt;
    return m->undo.takeLast();
}

std::optional<Step> Recorder::TakeRedo() {
    Close();
    if (m->redo.isEmpty()) return std::nullopt;
    return m->redo.takeLast();
}

// Unlike Recorded, these leave the other list alone, so steps can move between undo and redo.
void Recorder::PushUndo(const Step& step) { m->undo << step; }
void Recorder::PushRedo(const Step& step) { m->redo << step; }

void Recorder::Recorded(const Step& step) {
    m->undo << step;
    m->redo.clear();
}

// Runs change as a step of its own that never joins the undo list. Returns its number, or 0 when
// nothing was recorded; on an exception it resets and rethrows.
std::int64_t Recorder::RecordApart(const std::function<void()>& change) {
    Close();
    try {
        change();
    } catch (...) {
        m->reset();
        throw;
    }
    const std::int64_t step = m->touched ? m->open : 0;
    m->reset();
    return step;
}

QList<Change> Recorder::StepChanges(std::int64_t step) const {
    QList<Change> changes;
    // Without triggers attached there is no history to read.
    if (!m->attached) return changes;
    for (const QVariantList& r : m->db.Select(selectChanges(m->db) + "WHERE Id >= ? AND Step = ? ORDER BY Id", {qlonglong(step), qlonglong(step)}))
        changes << changeFrom(r);
    return changes;
}

// Newest first, at most limit entries. Scope picks the key columns to match; File matches every
// entry.
QList<Change> Changes(const engine::Database& db, Scope scope, std::int32_t student, std::int32_t assignment, int limit) {
    QString where;
    QVariantList params;
    switch (scope) {
        case Scope::Cell:
            where = "WHERE StudentID = ? AND AssignmentID = ? ";
            params << student << assignment;
            break;
        case Scope::Student:
            where = "WHERE StudentID = ? ";
            params << student;
            break;
        case Scope::Assignment:
            where = "WHERE AssignmentID = ? ";
            params << assignment;
            break;
        case Scope::File:
            break;
    }
    params << limit;
    QList<Change> changes;
    db.Select(selectChanges(db) + where + "ORDER BY Id DESC LIMIT ?", params, [&](QVariantList&& r) { changes << changeFrom(r); });
    return changes;
}

void EraseStudent(engine::Database& db, std::int32_t student) {
    // Only entries keyed to that student go; entries with StudentID 0 stay.
    db.Run("DELETE FROM History WHERE StudentID = ?", {student});
}

void Clear(engine::Database& db) {
    engine::Transaction step(db);
    db.Execute("DROP TABLE IF EXISTS main.History");
    // Qualifying the names with main makes sure the file's table is dropped and remade, never a
    // temp History of the same name.
    db.Execute(QString(kCreateTable).replace("CREATE TABLE History", "CREATE TABLE main.History"));
    // The replacement turns each index name into main.HistoryStudent or main.HistoryAssignment,
    // which puts the index in the file's schema.
    for (const QString& sql : kIndexes) db.Execute(QString(sql).replace("EXISTS History", "EXISTS main.History"));
    step.Commit();
}

}  // namespace history
