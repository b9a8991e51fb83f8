/*
 * Builds a demo grade book in a new data file, with fabricated students, classes, assignments,
 * scores and stored averages. `Generate` checks the password and has the file written beside its
 * target. `fill` creates the empty schema through `datafile::CreateDB`, reopens the file and
 * writes every row through `Writer` inside one BEGIN…COMMIT. Every random choice comes from one
 * `QRandomGenerator` seeded by `plan.seed`, so the same plan gives the same rows. The named
 * classes share a pool of students, and "Archive" classes are then added until `plan.fillerScores`
 * scores exist.
 */
#include "DemoFile.h"

#include "data/Crypt.h"
#include "data/DataFile.h"
#include "data/Averages.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QStringList>
#include <sqlite3.h>

#include <algorithm>
#include <random>
#include <stdexcept>

namespace demo {
namespace {

// Names are drawn independently with `rng.bounded`, so two students may share a full name; only
// the ID in `addStudent` tells them apart.
const QStringList kFirst{"Ava",   "Liam",  "Noah",  "Emma", "Olivia", "Mia",   "Lucas", "Ethan", "Sofia", "Amara",
                         "Mateo", "Hana",  "Yusuf", "Chloe", "Jonas", "Priya", "Leo",   "Zoe",   "Omar",  "Ines",
                         "Felix", "Maya",  "Aiden", "Nora", "Kenji",  "Lena",  "Tomas", "Ruby",  "Ivan",  "Elif"};
const QStringList kLast{"Smith",  "Garcia", "Nguyen", "Okafor", "Müller", "Rossi",   "Kowalski", "Haddad", "Silva",
                        "Tanaka", "Brown",  "Dubois", "Jensen", "Patel",  "O'Brien", "Novak",    "Çelik",  "Larsen",
                        "Moreau", "Khan",   "Ivanova", "Lopez", "Berg",   "Santos",  "Fischer",  "Yilmaz", "Walker"};
const QStringList kWork{"Quiz", "Homework", "Lab report", "Test", "Essay", "Project", "Worksheet", "Presentation"};

// Thin wrapper over a raw SQLite handle: each SQL text is prepared once and cached for the
// Writer's lifetime. Every cached statement is finalized in the destructor. Any SQLite failure
// becomes an `engine::DbError` carrying SQLite's own message.
class Writer {
public:
    explicit Writer(sqlite3* db) : m_db(db) {}
    ~Writer() {
        for (sqlite3_stmt* s : std::as_const(m_statements)) sqlite3_finalize(s);
    }

    // The cache is keyed by the SQL text, so asking again for the same text returns the same
    // statement object. Reset and clearing bindings make each use start fresh, which means a
    // caller must finish one use before asking for that text again.
    sqlite3_stmt* statement(const char* sql) {
        sqlite3_stmt*& s = m_statements[sql];
        if (!s && sqlite3_prepare_v2(m_db, sql, -1, &s, nullptr) != SQLITE_OK) fail();
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return s;
    }
    // Only statements that produce no rows, such as these INSERTs, reach `SQLITE_DONE` in one
    // step; anything else counts as failure.
    void run(sqlite3_stmt* s) {
        if (sqlite3_step(s) != SQLITE_DONE) fail();
    }
    void exec(const char* sql) {
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
    }
    // The 64-bit rowid is narrowed to int, which is enough for the row counts this file makes.
    int lastId() const { return int(sqlite3_last_insert_rowid(m_db)); }
    // `SQLITE_TRANSIENT` makes SQLite copy the bytes, because `b` is destroyed when this function
    // returns.
    static void text(sqlite3_stmt* s, int i, const QString& v) {
        const QByteArray b = v.toUtf8();
        sqlite3_bind_text(s, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }

private:
    [[noreturn]] void fail() {
        throw engine::DbError(engine::ErrGeneral, QString::fromUtf8(sqlite3_errmsg(m_db)));
    }
    sqlite3* m_db;
    QHash<QByteArray, sqlite3_stmt*> m_statements;
};

// Kept per assignment so scores can refer to its id, and so the average can use its maximum and
// weight.
struct Assignment {
    int id;
    double maximum;
    double weight;
};

// The ID is "S" followed by 10000+n, so n=3 gives S10003. Only students whose n is a multiple of
// 7, starting with n=0, get a note.
int addStudent(Writer& w, QRandomGenerator& rng, int n) {
    sqlite3_stmt* s = w.statement("INSERT INTO Students (FirstName, LastName, ID, Notes) VALUES (?, ?, ?, ?)");
    Writer::text(s, 1, kFirst[int(rng.bounded(kFirst.size()))]);
    Writer::text(s, 2, kLast[int(rng.bounded(kLast.size()))]);
    Writer::text(s, 3, QString("S%1").arg(10000 + n));
    Writer::text(s, 4, n % 7 == 0 ? "Sits near the front; glasses." : "");
    w.run(s);
    return w.lastId();
}

// Fills one class: its assignments across the school year, its roster and its scores, and stores
// each student's average as the grade sheet computes it.
std::int64_t fillClass(Writer& w, QRandomGenerator& rng, const ClassPlan& c, const QList<int>& roster, int* classId) {
    sqlite3_stmt* s = w.statement("INSERT INTO Classes (ClassName, Term, Notes, UseWeight) VALUES (?, ?, ?, ?)");
    Writer::text(s, 1, c.name);
    Writer::text(s, 2, c.term);
    Writer::text(s, 3, "");
    sqlite3_bind_int(s, 4, c.weighted ? 1 : 0);
    w.run(s);
    *classId = w.lastId();

    QList<Assignment> assignments;
    // Due dates spread over 270 days from the start date. With 14 assignments, the last (a=13)
    // falls 13*270/14 = 250 days later, by integer division.
    const QDate start(2026, 9, 1);
    for (int a = 0; a < c.assignments; ++a) {
        const QString kind = kWork[int(rng.bounded(kWork.size()))];
        // Tests are out of 100 and quizzes out of 20; other kinds get 10 to 50 in steps of 10.
        // Tests weigh 3, projects 2 and everything else 1.
        const double maximum = kind == "Test" ? 100 : kind == "Quiz" ? 20 : 10 * (1 + int(rng.bounded(5)));
        const double weight = kind == "Test" ? 3 : kind == "Project" ? 2 : 1;
        s = w.statement("INSERT INTO Assignments (Description, ClassID, MaximumPoints, Date, Weight) VALUES (?, ?, ?, ?, ?)");
        Writer::text(s, 1, QString("%1 %2").arg(kind).arg(a + 1));
        sqlite3_bind_int(s, 2, *classId);
        sqlite3_bind_double(s, 3, maximum);
        Writer::text(s, 4, start.addDays(a * 270 / std::max(1, c.assignments)).toString("yyyy-MM-dd"));
        sqlite3_bind_double(s, 5, weight);
        w.run(s);
        assignments.append({w.lastId(), maximum, weight});
    }

    std::int64_t scores = 0;
    for (int student : roster) {
        const double ability = 0.55 + rng.generateDouble() * 0.45;
        QList<averages::Scored> scored;
        for (const Assignment& a : assignments) {
            // Each assignment is left unscored with probability 1 − `scoredFraction`. A fraction
            // of 1.0 scores every one, since `generateDouble` is below 1.
            if (rng.generateDouble() >= c.scoredFraction) continue;
            // The score sits within ±0.15 of the student's ability (0.55–1.0), clamped to 0–1.05,
            // then rounded to the nearest half point. For example, 0.83 of 20 gives 16.6, doubled
            // 33.2, rounded 33, which becomes 16.5.
            const double fraction = std::clamp(ability + (rng.generateDouble() - 0.5) * 0.3, 0.0, 1.05);
            const double score = std::round(fraction * a.maximum * 2) / 2;
            s = w.statement("INSERT INTO Scores (StudentID, AssignmentID, Score, Late, \"Drop\") VALUES (?, ?, ?, 0, 0)");
            sqlite3_bind_int(s, 1, student);
            sqlite3_bind_int(s, 2, a.id);
            sqlite3_bind_double(s, 3, runtime::ToSingle(score));
            w.run(s);
            scored.append({score, a.maximum, a.weight});
            ++scores;
        }
        const double average = averages::Compute(scored, c.weighted);
        s = w.statement("INSERT INTO StudentClass (ClassID, StudentID, Grade, Average) VALUES (?, ?, ?, ?)");
        sqlite3_bind_int(s, 1, *classId);
        sqlite3_bind_int(s, 2, student);
        // The letter grade uses fixed thresholds on the computed average; for example, 0.85 gives
        // "B".
        Writer::text(s, 3, average >= 0.9 ? "A" : average >= 0.8 ? "B" : average >= 0.7 ? "C" : "D");
        sqlite3_bind_double(s, 4, runtime::ToSingle(average));
        w.run(s);
    }
    return scores;
}

}  // namespace

// Each entry gives, in order, the name, term, student count, assignment count, scored fraction and
// whether weights are used. These are the fields `fillClass` reads.
Plan SchoolYear() {
    Plan plan;
    plan.classes = {
        {"Biology", "2026-27", 26, 14, 0.95, false},
        {"Chemistry", "2026-27", 24, 12, 0.95, true},
        {"Algebra II", "Fall 2026", 28, 16, 0.9, false},
        {"World History", "Fall 2026", 22, 10, 1.0, true},
    };
    return plan;
}

namespace {

// `CreateDB` runs with a throwaway `ProgramState` in its own scope, so no program state is
// touched. The file is then reopened here, and all rows go in a single transaction.
Result fill(const QString& path, const Plan& plan) {
    {
        ProgramState st;
        st.FileName = path;
        datafile::CreateDB(st);
    }
    engine::Database db = engine::Workspace::Default().OpenDatabase(path);
    Writer w(db.handle());
    QRandomGenerator rng(plan.seed);
    Result result;
    w.exec("BEGIN");
    {
        sqlite3_stmt* s = w.statement("INSERT INTO Security (Password) VALUES (?)");
        Writer::text(s, 1, secret::Crypt(plan.password));
        w.run(s);
    }
    // A pool of students, so that some take several classes.
    int largest = 0;
    for (const ClassPlan& c : plan.classes) largest = std::max(largest, c.students);
    QList<int> pool;
    // With several classes the pool is 1.5 times the largest class, so students overlap between
    // classes. In `SchoolYear` the largest class is 28, giving 42 students.
    const int poolSize = plan.classes.size() > 1 ? largest * 3 / 2 : largest;
    for (int i = 0; i < poolSize; ++i) pool.append(addStudent(w, rng, i));
    for (const ClassPlan& c : plan.classes) {
        QList<int> roster = pool;
        std::shuffle(roster.begin(), roster.end(), std::mt19937(rng.generate()));
        roster = roster.mid(0, c.students);
        int id = 0;
        result.scores += fillClass(w, rng, c, roster, &id);
        result.classIds.append(id);
    }
    // Bulk: past classes of 100 students and 100 assignments, taken by the same students as the
    // classes above, so that every one of them has a long history of scores.
    const std::int64_t own = result.scores;
    // Archive classes are added until the filler target is met; each can add up to 100×100 scores.
    // A target of 0 adds none. Their ids are not put in `classIds`.
    for (int n = 1; result.scores - own < plan.fillerScores; ++n) {
        QList<int> roster = pool;
        std::shuffle(roster.begin(), roster.end(), std::mt19937(rng.generate()));
        int id = 0;
        result.scores += fillClass(w, rng, {QString("Archive %1").arg(n), "2019", 100, 100, 1.0, false}, roster.mid(0, 100), &id);
    }
    w.exec("COMMIT");
    db.Close();
    return result;
}

}  // namespace

Result Generate(const QString& path, const Plan& plan) {
    if (!secret::IsStorablePassword(plan.password))
        throw engine::DbError(engine::ErrGeneral, QCoreApplication::translate("DemoFile", "A password has at most 10 characters, "
                                                                                          "each a letter, digit or sign of Western "
                                                                                          "European text. Nothing was written."));
    // Made beside the file under another name and put in its place once whole: a failure leaves nothing.
    Result result;
    std::optional<engine::DbError> refused;
    // On a `DbError` the error is recorded, the partial file's journal is removed, and the writer
    // is told the attempt failed.
    const auto failed = files::WriteThrough(path, [&](const QString& part) {
        try {
            result = fill(part, plan);
            return true;
        } catch (const engine::DbError& e) {
            refused = e;
            QFile::remove(part + "-journal");
            return false;
        }
    });
    if (!failed) return result;
    // The disk's refusals in the teacher's words; anything else as the engine said it.
    if (refused && refused->number() != engine::ErrDiskFull && refused->number() != engine::ErrCannotOpen) throw *refused;
    throw engine::DbError(refused ? refused->number() : engine::ErrGeneral, failed->message({}));
}

}  // namespace demo
