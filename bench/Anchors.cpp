/*
 * Runs the anchor work against a grade book file with hand-written SQLite statements and a plain
 * Qt table. Raw owns one connection and caches each prepared statement by its SQL text. Raw::st
 * hands a cached statement out wrapped in a Query, which resets it on destruction, so each method
 * binds, steps, and lets its Query end before the same text is asked for again. The writing
 * methods wrap their work in one transaction and end by storing averages through average and
 * storeAverage. PlainTable reads the class into a StringTable of strings, whose setData calls back
 * into Raw::keystroke and shows the returned average in column 1.
 */
#include "Anchors.h"

#include "data/Averages.h"
#include "data/CategoryRules.h"
#include "platform/runtime/Runtime.h"

#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace anchors {
namespace {

// Bound with a class id, gives the class's student ids in name order, the same order that
// PlainTable::fill uses for its rows.
const char* kRoster =
    "SELECT Students.StudentID FROM Students INNER JOIN StudentClass ON Students.StudentID = StudentClass.StudentID "
    "WHERE StudentClass.ClassID = ? ORDER BY LastName, FirstName";
// Assignment ids in date order, which matches the column order that fill builds from its own
// query.
const char* kAssignments = "SELECT AssignmentID FROM Assignments WHERE ClassID = ? ORDER BY Date";

// The QString is built at once, because the pointer from sqlite3_column_text is only valid until
// the statement steps again or is reset.
QString text(sqlite3_stmt* s, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, column)));
}

// The standard editor, committing every keystroke through the model as it is typed.
class CommitEveryKey final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only line editors get the hook; any other editor the base delegate makes is returned
    // untouched.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            // commitData is a signal on the delegate and connect needs a non-const receiver, but
            // createEditor is const, so the constness is cast away.
            auto* self = const_cast<CommitEveryKey*>(this);
            // textEdited fires for user edits only, not for setText, so each typed key makes the
            // view call setModelData and, through it, the model's setData.
            connect(line, &QLineEdit::textEdited, self, [self, line] { emit self->commitData(line); });
        }
        return editor;
    }
};

}  // namespace

// The class's texts by row and column, as a plain program would keep them.
class StringTable final : public QAbstractTableModel {
public:
    // Each row needs one string per heading, as fill pads them. The edited callback gets the row,
    // the column and the typed text, and returns the text for column 1.
    StringTable(QStringList headings, QList<QStringList> rows, std::function<QString(int, int, const QString&)> edited)
        : m_headings(std::move(headings)), m_rows(std::move(rows)), m_edited(std::move(edited)) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_headings.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        // Display and edit give the same stored string, so the editor opens on the text as shown.
        if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
        return m_rows[index.row()][index.column()];
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
        return m_headings.value(section);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        // Columns 0 to 2 (name, average, grade) are read-only; from column 3 on, each column is an
        // assignment's score.
        return QAbstractTableModel::flags(index) | (index.column() >= 3 ? Qt::ItemIsEditable : Qt::NoItemFlags);
    }
    // A score stored, and the average it gives shown beside it.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        // Rejecting the read-only columns means the callback is only ever asked about score cells.
        if (role != Qt::EditRole || index.column() < 3) return false;
        m_rows[index.row()][index.column()] = value.toString();
        // The callback stores the score and returns the new average text. For example, typing 7 in
        // row 0, column 3 calls edited(0, 3, "7"), and its result goes into row 0, column 1.
        m_rows[index.row()][1] = m_edited(index.row(), index.column(), value.toString());
        emit dataChanged(index, index);
        // The two cells are announced separately because they are not adjacent; one range from
        // column 1 to the edited column would also cover every column between them.
        emit dataChanged(this->index(index.row(), 1), this->index(index.row(), 1));
        return true;
    }

private:
    QStringList m_headings;
    // One QStringList per row, indexed by column just as the headings are.
    QList<QStringList> m_rows;
    std::function<QString(int, int, const QString&)> m_edited;
};

// Opens an existing file for reading and writing, without creating one. It turns on foreign keys
// and a rollback journal, and starts with durable commits.
Raw::Raw(const QString& path) {
    sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(m_db, "PRAGMA foreign_keys = ON; PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    setDurable(true);
}

Raw::~Raw() {
    // Every cached statement is finalized before the connection closes, because sqlite3_close will
    // not close a connection that still has unfinalized statements.
    for (auto& [sql, st] : m_cache) sqlite3_finalize(st);
    sqlite3_close(m_db);
}

void Raw::setDurable(bool durable) {
    // FULL waits for the disk at each commit; OFF hands the writes to the OS without waiting.
    sqlite3_exec(m_db, durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
}

// Resetting lets the cached statement run again from the start and ends any read it still holds.
// Bindings survive a reset, so every user binds its parameters anew.
Query::~Query() { sqlite3_reset(m_st); }

Query Raw::st(const std::string& sql) {
    // The map entry starts out null on first use and is filled by prepare; later calls with the
    // same text reuse it. Two live Query objects on one text would share a statement, which is why
    // the methods close each Query in inner braces before the next one.
    sqlite3_stmt*& s = m_cache[sql];
    if (!s) sqlite3_prepare_v2(m_db, sql.c_str(), -1, &s, nullptr);
    return Query(s);
}

// Binds the class id to the first parameter and collects column 0 of every row; a class with no
// rows gives an empty vector.
std::vector<int> Raw::ids(const std::string& sql, int classId) {
    std::vector<int> out;
    const Query s = st(sql);
    sqlite3_bind_int(s, 1, classId);
    while (sqlite3_step(s) == SQLITE_ROW) out.push_back(sqlite3_column_int(s, 0));
    return out;
}

std::vector<int> Raw::roster(int classId) { return ids(kRoster, classId); }
std::vector<int> Raw::assignments(int classId) { return ids(kAssignments, classId); }

void Raw::ensureScore(int student, int assignment) {
    // The INSERT adds nothing when the pair already has a row, so repeating the call changes
    // nothing. A new row gets score 5 and is neither late nor dropped. The numbered parameters ?1
    // and ?2 are each bound once but used twice.
    const Query s = st("INSERT INTO Scores (StudentID, AssignmentID, Score, Late, \"Drop\") SELECT ?1, ?2, 5, 0, 0 "
                         "WHERE NOT EXISTS (SELECT 1 FROM Scores WHERE StudentID = ?1 AND AssignmentID = ?2)");
    sqlite3_bind_int(s, 1, student);
    sqlite3_bind_int(s, 2, assignment);
    sqlite3_step(s);
}

// Runs the grid's four reads and touches every column of every row by its stored type, so the
// reads' cost is paid without building strings. DoNotOptimize keeps the unused values from being
// optimized away.
void Raw::fillReads(int classId) {
    for (const char* sql :
         {"SELECT Students.StudentID, LastName, FirstName FROM Students INNER JOIN StudentClass ON "
          "Students.StudentID = StudentClass.StudentID WHERE StudentClass.ClassID = ? ORDER BY LastName, FirstName",
          "SELECT AssignmentID, Description, MaximumPoints FROM Assignments WHERE ClassID = ? ORDER BY Date",
          "SELECT StudentID, Average, Grade FROM StudentClass WHERE ClassID = ?",
          "SELECT Scores.StudentID, Scores.AssignmentID, Scores.Score FROM Scores INNER JOIN Assignments ON "
          "Scores.AssignmentID = Assignments.AssignmentID WHERE Assignments.ClassID = ?"}) {
        const Query s = st(sql);
        sqlite3_bind_int(s, 1, classId);
        while (sqlite3_step(s) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(s); ++c) switch (sqlite3_column_type(s, c)) {
                    case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(s, c)); break;
                    case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(s, c)); break;
                    case SQLITE_TEXT: benchmark::DoNotOptimize(sqlite3_column_text(s, c)); break;
                    // NULL and blob columns are stepped past without being read.
                    default: break;
                }
    }
}

double Raw::keystroke(int student, int assignment, int classId, double score) {
    // BEGIN IMMEDIATE takes the write lock up front, so every read and write below forms one unit.
    // The COMMIT at the end is the single durable commit.
    sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_int64 rowid = 0;
    std::string before;
    {
        // The old Score, Late and Drop, as a JSON array, become the history entry's Old. The rowid
        // lets the update reach the same row without a second lookup.
        const Query s = st("SELECT rowid, json_array(Score, \"Late\", \"Drop\") FROM Scores WHERE StudentID = ? AND AssignmentID = ?");
        sqlite3_bind_int(s, 1, student);
        sqlite3_bind_int(s, 2, assignment);
        // When the pair has no row, rowid stays 0 and before stays empty; ensureScore gives the
        // pair a row beforehand.
        if (sqlite3_step(s) == SQLITE_ROW) {
            rowid = sqlite3_column_int64(s, 0);
            before = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        }
    }
    {
        const Query s = st("UPDATE Scores SET Score = ? WHERE rowid = ?");
        sqlite3_bind_double(s, 1, score);
        sqlite3_bind_int64(s, 2, rowid);
        sqlite3_step(s);
    }
    // The change's history: the keystrokes in one cell make one entry, its last one changed; an
    // entry back where it began goes.
    {
        // Extends the latest history entry only when it belongs to this same cell. New holds the
        // score with Late and Drop as 0, and At holds the time of this key, so typing 7 and then 8
        // in one cell leaves one entry whose New holds 8.
        const Query s = st("UPDATE History SET New = json_array(?1, 0, 0), At = strftime('%Y-%m-%d %H:%M:%S', 'now') "
                           "WHERE Id = (SELECT max(Id) FROM History) AND TableName = 'Scores' AND StudentID = ?2 AND "
                           "AssignmentID = ?3");
        sqlite3_bind_double(s, 1, score);
        sqlite3_bind_int(s, 2, student);
        sqlite3_bind_int(s, 3, assignment);
        sqlite3_step(s);
    }
    // sqlite3_changes counts the rows of the last UPDATE. A count of 0 means the latest entry
    // belongs to another cell, or there is none, so a new entry is added with the old values read
    // above.
    if (sqlite3_changes(m_db) == 0) {
        // An aggregate without GROUP BY always yields one row, so this inserts exactly one entry
        // even when History is empty. Its Step is then 1.
        const Query s = st("INSERT INTO History (Step, At, TableName, StudentID, AssignmentID, ClassID, Old, New) SELECT "
                           "ifnull(max(Id), 0) + 1, strftime('%Y-%m-%d %H:%M:%S', 'now'), 'Scores', ?2, ?3, 0, ?4, "
                           "json_array(?1, 0, 0) FROM History");
        sqlite3_bind_double(s, 1, score);
        sqlite3_bind_int(s, 2, student);
        sqlite3_bind_int(s, 3, assignment);
        sqlite3_bind_text(s, 4, before.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(s);
    }
    {
        // When the latest entry's Old IS New, the entry is removed, so retyping a cell to exactly
        // what its entry started from leaves no history.
        const Query s = st("DELETE FROM History WHERE Id = (SELECT max(Id) FROM History) AND Old IS New");
        sqlite3_step(s);
    }
    // The weight choice and the scores are read inside the same transaction, so the average
    // includes the score just written.
    const double result = average(student, classId, weighted(classId));
    storeAverage(student, classId, result);
    sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    return result;
}

void Raw::backupTo(const QString& path) {
    sqlite3* target = nullptr;
    // The target may be created, and it is written with syncing and journaling off, because the
    // copy is flushed once at the end instead.
    sqlite3_open_v2(path.toUtf8().constData(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_exec(target, "PRAGMA synchronous = OFF; PRAGMA journal_mode = OFF", nullptr, nullptr, nullptr);
    sqlite3_backup* copy = sqlite3_backup_init(target, "main", m_db, "main");
    // A page count of -1 copies every page in one step.
    sqlite3_backup_step(copy, -1);
    sqlite3_backup_finish(copy);
    sqlite3_close(target);
    // After the connection closes, the file is reopened only to fsync it, so the timed work
    // includes getting the copy onto the disk.
    const int fd = ::open(path.toUtf8().constData(), O_RDONLY);
    ::fsync(fd);
    ::close(fd);
}

void Raw::recomputeClass(int classId) {
    // One transaction covers every store, and weighted is read once, so each student costs one
    // score read and one update.
    sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr);
    const bool w = weighted(classId);
    for (int s : roster(classId)) storeAverage(s, classId, average(s, classId, w));
    sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
}

void Raw::recomputeClassByCategories(int classId) {
    sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr);
    const bool w = weighted(classId);
    QList<categories::Category> all;
    {
        // Reads the categories in Position order. A nonzero SumBy means every score counts
        // equally; zero means the scores add up by points.
        const Query s = st("SELECT CategoryID, Weight, Rule, RuleCount, SumBy FROM Categories WHERE ClassID = ? ORDER BY Position");
        sqlite3_bind_int(s, 1, classId);
        while (sqlite3_step(s) == SQLITE_ROW)
            all.append({sqlite3_column_int(s, 0), sqlite3_column_double(s, 1), categories::Rule(sqlite3_column_int(s, 2)),
                        sqlite3_column_int(s, 3), sqlite3_column_int(s, 4) ? categories::Sum::EachEqual : categories::Sum::ByPoints});
    }
    // An extra category with id 0 and weight 0 collects the scores of uncategorized assignments.
    // The LEFT JOIN gives them a NULL CategoryID, which sqlite3_column_int reads as 0.
    all.append({0, 0});
    for (int student : roster(classId)) {
        // CROSS JOIN makes SQLite keep Assignments as the outer loop. Each assignment the student
        // has a score row for comes with its category and NeverDrop flag, if it has any.
        const Query s = st("SELECT Assignments.AssignmentID, Scores.Score, Assignments.MaximumPoints, Assignments.Weight, "
                           "Scores.\"Drop\", AssignmentCategories.CategoryID, AssignmentCategories.NeverDrop, Assignments.Date "
                           "FROM Assignments CROSS JOIN Scores ON Scores.StudentID = ? AND Scores.AssignmentID = "
                           "Assignments.AssignmentID LEFT JOIN AssignmentCategories ON AssignmentCategories.AssignmentID = "
                           "Assignments.AssignmentID WHERE Assignments.ClassID = ?");
        sqlite3_bind_int(s, 1, student);
        sqlite3_bind_int(s, 2, classId);
        QHash<int, QList<categories::Score>> scores;
        while (sqlite3_step(s) == SQLITE_ROW) {
            // Dropped scores and missing scores are left out before the category rules see them.
            if (sqlite3_column_int(s, 4) != 0 || sqlite3_column_type(s, 1) == SQLITE_NULL) continue;
            const char* date = reinterpret_cast<const char*>(sqlite3_column_text(s, 7));
            scores[sqlite3_column_int(s, 5)].append(
                {sqlite3_column_int(s, 0), double(float(sqlite3_column_double(s, 1))), double(float(sqlite3_column_double(s, 2))),
                 sqlite3_column_type(s, 3) == SQLITE_NULL ? 1.0 : double(float(sqlite3_column_double(s, 3))),
                 sqlite3_column_int(s, 6) != 0, runtime::DateFromStorage(QString::fromUtf8(date ? date : "")).toDate()});
        }
        QList<categories::Part> parts;
        for (const categories::Category& c : std::as_const(all))
            parts.append({c.weight, categories::Evaluate(c, scores.value(c.id), w).fraction});
        // When Combine gives no value, the stored average is 0.
        storeAverage(student, classId, categories::Combine(parts).value_or(0.0));
    }
    sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
}

Raw::SavedAssignment Raw::saveAssignment(int assignmentId) {
    SavedAssignment a;
    {
        const Query s = st("SELECT AssignmentID, ClassID, Description, Date, MaximumPoints, Weight FROM Assignments WHERE AssignmentID = ?");
        sqlite3_bind_int(s, 1, assignmentId);
        // An unknown id returns the default SavedAssignment: id 0, weight 1, no scores.
        if (sqlite3_step(s) != SQLITE_ROW) return a;
        a.id = sqlite3_column_int(s, 0);
        a.classId = sqlite3_column_int(s, 1);
        a.description = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
        a.date = reinterpret_cast<const char*>(sqlite3_column_text(s, 3));
        a.maximumPoints = sqlite3_column_double(s, 4);
        a.weight = sqlite3_column_double(s, 5);
    }
    // Every score row of the assignment, with Late and Drop kept as integers.
    const Query s = st("SELECT StudentID, Score, \"Late\", \"Drop\" FROM Scores WHERE AssignmentID = ?");
    sqlite3_bind_int(s, 1, assignmentId);
    while (sqlite3_step(s) == SQLITE_ROW)
        a.scores.push_back({sqlite3_column_int(s, 0), sqlite3_column_double(s, 1), sqlite3_column_int(s, 2), sqlite3_column_int(s, 3)});
    return a;
}

void Raw::restoreAssignment(const SavedAssignment& a) {
    // The assignment goes back under its old id before its scores, so the scores' assignment
    // exists when they are inserted. The roster's averages are then recomputed in the same
    // transaction.
    sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr);
    {
        const Query s = st("INSERT INTO Assignments (AssignmentID, ClassID, Description, Date, MaximumPoints, Weight) VALUES (?, ?, ?, ?, ?, ?)");
        sqlite3_bind_int(s, 1, a.id);
        sqlite3_bind_int(s, 2, a.classId);
        sqlite3_bind_text(s, 3, a.description.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 4, a.date.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(s, 5, a.maximumPoints);
        sqlite3_bind_double(s, 6, a.weight);
        sqlite3_step(s);
    }
    for (const auto& score : a.scores) {
        const Query s = st("INSERT INTO Scores (StudentID, AssignmentID, Score, \"Late\", \"Drop\") VALUES (?, ?, ?, ?, ?)");
        sqlite3_bind_int(s, 1, score.student);
        sqlite3_bind_int(s, 2, a.id);
        sqlite3_bind_double(s, 3, score.score);
        sqlite3_bind_int(s, 4, score.late);
        sqlite3_bind_int(s, 5, score.drop);
        sqlite3_step(s);
    }
    const bool w = weighted(a.classId);
    for (int s : roster(a.classId)) storeAverage(s, a.classId, average(s, a.classId, w));
    sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
}

void Raw::deleteAssignment(const SavedAssignment& a) {
    sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr);
    {
        // Only the Assignments row is deleted here; the averages that follow are computed inside
        // the same transaction.
        const Query s = st("DELETE FROM Assignments WHERE AssignmentID = ?");
        sqlite3_bind_int(s, 1, a.id);
        sqlite3_step(s);
    }
    const bool w = weighted(a.classId);
    for (int s : roster(a.classId)) storeAverage(s, a.classId, average(s, a.classId, w));
    sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
}

Raw::Statistics Raw::classStatistics(int classId) {
    Statistics out;
    {
        // The stored average of every student in the class, in the order SQLite returns them.
        const Query s = st("SELECT Average FROM StudentClass WHERE ClassID = ?");
        sqlite3_bind_int(s, 1, classId);
        while (sqlite3_step(s) == SQLITE_ROW) out.averages.push_back(sqlite3_column_double(s, 0));
    }
    {
        const Query s = st("SELECT AssignmentID, Description, Date, MaximumPoints FROM Assignments WHERE ClassID = ? "
                           "ORDER BY Date");
        sqlite3_bind_int(s, 1, classId);
        while (sqlite3_step(s) == SQLITE_ROW) {
            out.assignments.push_back({sqlite3_column_int(s, 0), reinterpret_cast<const char*>(sqlite3_column_text(s, 1)),
                                       reinterpret_cast<const char*>(sqlite3_column_text(s, 2)), sqlite3_column_double(s, 3)});
        }
    }
    // Per assignment, the roster's scores that count: how many, mean, median, lowest, highest,
    // how many are excused, and how many fall in each 10 % bin.
    const char* scores =
        "SELECT Scores.AssignmentID AS a, Scores.Score AS v, coalesce(Scores.\"Drop\", 0) AS x FROM Assignments CROSS JOIN "
        "Scores ON Scores.AssignmentID = Assignments.AssignmentID CROSS JOIN StudentClass ON StudentClass.StudentID = "
        "Scores.StudentID AND StudentClass.ClassID = Assignments.ClassID WHERE Assignments.ClassID = ?1";
    // r ranks each assignment's counted scores from the lowest, and n counts them; the WHERE
    // filter applies before the window functions. The median averages ranks (n+1)/2 and (n+2)/2
    // with integer division: n = 4 gives ranks 2 and 3, and n = 5 gives rank 3 twice, the middle
    // score.
    const std::string counted =
        std::string("WITH c AS (SELECT a, v, row_number() OVER (PARTITION BY a ORDER BY v) AS r, count(*) OVER (PARTITION "
                    "BY a) AS n FROM (") + scores + ") WHERE x = 0 AND v IS NOT NULL) "
        "SELECT a, count(*), avg(v), min(v), max(v), avg(CASE WHEN r IN ((n + 1) / 2, (n + 2) / 2) THEN v END) FROM c "
        "GROUP BY a";
    {
        const Query s = st(counted);
        sqlite3_bind_int(s, 1, classId);
        while (sqlite3_step(s) == SQLITE_ROW)
            out.figures.push_back({sqlite3_column_int(s, 0), sqlite3_column_int(s, 1), sqlite3_column_double(s, 2),
                                   sqlite3_column_double(s, 3), sqlite3_column_double(s, 4), sqlite3_column_double(s, 5), 0});
    }
    {
        // Every figure starts with excused set to 0, and each count found is written into the
        // entry of the same assignment.
        const Query s = st(std::string("SELECT a, count(*) FROM (") + scores + ") WHERE x <> 0 GROUP BY a");
        sqlite3_bind_int(s, 1, classId);
        while (sqlite3_step(s) == SQLITE_ROW)
            for (auto& f : out.figures)
                if (f.assignment == sqlite3_column_int(s, 0)) f.excused = sqlite3_column_int(s, 1);
    }
    // The bin is the score's tenth of the maximum, clamped to 0..9. For example, 7.5 of 10 gives
    // bin 7, and 10 of 10 gives 10, which is clamped to 9. Assignments whose maximum is not
    // positive are left out, so nothing is divided by zero.
    const char* bins =
        "SELECT Scores.AssignmentID, min(9, max(0, CAST(floor(10.0 * Scores.Score / Assignments.MaximumPoints) AS INTEGER))), "
        "count(*) FROM Assignments CROSS JOIN Scores ON Scores.AssignmentID = Assignments.AssignmentID CROSS JOIN "
        "StudentClass ON StudentClass.StudentID = Scores.StudentID AND StudentClass.ClassID = Assignments.ClassID WHERE "
        "Assignments.ClassID = ?1 AND Scores.Score IS NOT NULL AND coalesce(Scores.\"Drop\", 0) = 0 AND "
        "Assignments.MaximumPoints > 0 GROUP BY 1, 2";
    {
        const Query s = st(bins);
        sqlite3_bind_int(s, 1, classId);
        while (sqlite3_step(s) == SQLITE_ROW)
            out.bins.push_back({sqlite3_column_int(s, 0), sqlite3_column_int(s, 1), sqlite3_column_int(s, 2)});
    }
    return out;
}

bool Raw::weighted(int classId) {
    const Query s = st("SELECT UseWeight FROM Classes WHERE ClassID = ?");
    sqlite3_bind_int(s, 1, classId);
    // Only a UseWeight of exactly 1 means weighted; a missing class reads as unweighted.
    return sqlite3_step(s) == SQLITE_ROW && sqlite3_column_int(s, 0) == 1;
}

// Weighted, the average sums each score's fraction of its maximum times its weight and divides by
// the total weight. Unweighted, it divides points by maximum points. For example, 9/10 and 5/20,
// both with weight 1, give (0.9 + 0.25) / 2 = 0.575 weighted and 14/30 ≈ 0.467 unweighted. Sums
// are kept in float, and no counted rows give 0.
double Raw::average(int student, int classId, bool weighted) {
    const Query s = st(averages::kScoresInClass);
    sqlite3_bind_int(s, 1, student);
    sqlite3_bind_int(s, 2, classId);
    float points = 0, total = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        if (sqlite3_column_int(s, 4) != 0) continue;  // excused
        const float score = float(sqlite3_column_double(s, 1)), max = float(sqlite3_column_double(s, 2));
        const float weight = sqlite3_column_type(s, 3) == SQLITE_NULL ? 1.0f : float(sqlite3_column_double(s, 3));
        // In weighted mode, a zero maximum skips the row entirely, weight included.
        if (weighted && max != 0) points += score * weight / max, total += weight;
        if (!weighted) points += score, total += max;
    }
    return total > 0 ? points / total : 0;
}

void Raw::storeAverage(int student, int classId, double average) {
    const Query s = st("UPDATE StudentClass SET Average = ? WHERE StudentID = ? AND ClassID = ?");
    // Rounded to float precision before it is stored.
    sqlite3_bind_double(s, 1, double(float(average)));
    sqlite3_bind_int(s, 2, student);
    sqlite3_bind_int(s, 3, classId);
    sqlite3_step(s);
}

PlainTable::PlainTable(const QString& path, int classId, const GridShape& shape)
    : m_raw(path), m_classId(classId), m_shape(shape) {
    // The delegate is parented to the view, which deletes it. The view's size, row height and
    // heading height copy the grade sheet's shape, so both show as many cells.
    m_view.setItemDelegate(new CommitEveryKey(&m_view));
    m_view.resize(shape.size);
    m_view.verticalHeader()->hide();
    m_view.verticalHeader()->setDefaultSectionSize(shape.rowHeight);
    m_view.horizontalHeader()->setFixedHeight(shape.headingHeight);
    const Query s = m_raw.st("SELECT UseWeight FROM Classes WHERE ClassID = ?");
    sqlite3_bind_int(s, 1, classId);
    // Reads the class's weight choice once, the same test that Raw::weighted makes.
    m_weighted = sqlite3_step(s) == SQLITE_ROW && sqlite3_column_int(s, 0) == 1;
}

// Detaching the model first means the view never holds a pointer to m_model while it is destroyed.
// m_model is declared after m_view, so it goes first.
PlainTable::~PlainTable() { m_view.setModel(nullptr); }

void PlainTable::fill() {
    std::map<int, int> rowOf, colOf;
    m_students.clear();
    // Columns 0 to 2 have no assignment. These placeholders keep m_assignments indexed by column,
    // so column 3 maps to index 3.
    m_assignments = {0, 0, 0};
    QStringList headings{"", "Average", "Grade"};
    QList<QStringList> rows;
    {
        const Query q = m_raw.st(
            "SELECT Students.StudentID, LastName || ', ' || FirstName FROM Students INNER JOIN StudentClass ON "
            "Students.StudentID = StudentClass.StudentID WHERE StudentClass.ClassID = ? ORDER BY LastName, FirstName");
        sqlite3_bind_int(q, 1, m_classId);
        while (sqlite3_step(q) == SQLITE_ROW) {
            // rowOf and colOf turn the ids in later reads into grid positions.
            rowOf[sqlite3_column_int(q, 0)] = int(rows.size());
            m_students.push_back(sqlite3_column_int(q, 0));
            rows.append({text(q, 1)});
        }
    }
    {
        const Query q = m_raw.st("SELECT AssignmentID, Description FROM Assignments WHERE ClassID = ? ORDER BY Date");
        sqlite3_bind_int(q, 1, m_classId);
        while (sqlite3_step(q) == SQLITE_ROW) {
            colOf[sqlite3_column_int(q, 0)] = int(headings.size());
            m_assignments.push_back(sqlite3_column_int(q, 0));
            headings << text(q, 1);
        }
    }
    // Pads every row with empty strings to one per heading, so a student with no score keeps a
    // blank cell.
    for (QStringList& r : rows)
        while (r.size() < headings.size()) r << QString();
    {
        const Query q = m_raw.st("SELECT StudentID, Average, Grade FROM StudentClass WHERE ClassID = ?");
        sqlite3_bind_int(q, 1, m_classId);
        while (sqlite3_step(q) == SQLITE_ROW) {
            QStringList& r = rows[rowOf[sqlite3_column_int(q, 0)]];
            // A NULL average leaves its cell blank; a stored one is formatted as a percent.
            if (sqlite3_column_type(q, 1) != SQLITE_NULL) r[1] = runtime::FormatPercent(sqlite3_column_double(q, 1));
            r[2] = text(q, 2);
        }
    }
    {
        const Query q = m_raw.st(
            "SELECT Scores.StudentID, Scores.AssignmentID, Scores.Score FROM Scores INNER JOIN Assignments ON "
            "Scores.AssignmentID = Assignments.AssignmentID WHERE Assignments.ClassID = ?");
        sqlite3_bind_int(q, 1, m_classId);
        // Each score lands at its student's row and its assignment's column.
        while (sqlite3_step(q) == SQLITE_ROW)
            rows[rowOf[sqlite3_column_int(q, 0)]][colOf[sqlite3_column_int(q, 1)]] =
                runtime::FormatSingle(sqlite3_column_double(q, 2));
    }
    auto next = std::make_unique<StringTable>(headings, rows, [this](int row, int column, const QString& score) {
        return runtime::FormatPercent(m_raw.keystroke(m_students[size_t(row)], m_assignments[size_t(column)], m_classId,
                                                      score.toDouble()));
    });
    // The new model is shown before the move releases the old one, so the view never points at a
    // deleted model. Column widths are set after setModel, once the new columns exist.
    m_view.setModel(next.get());
    for (int c = 0; c < m_shape.widths.size(); ++c) m_view.setColumnWidth(c, m_shape.widths[c]);
    m_model = std::move(next);
}

// Making the cell current before edit lets editor find the open editor through currentIndex.
void PlainTable::startEditing(int row, int column) {
    const QModelIndex cell = m_model->index(row, column);
    m_view.setCurrentIndex(cell);
    m_view.edit(cell);
}

// Returns the widget open on the current cell, or null when none is open.
QWidget* PlainTable::editor() const { return m_view.indexWidget(m_view.currentIndex()); }

}  // namespace anchors
