#pragma once

#include "platform/engine/Engine.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// The history of every change in a data file, and the undo and redo that go back along it.
//
// The file keeps one table, History: a row for each row of the grade book a step changed, with
// what the row held before and after the step (JSON arrays of its fields; null where there was
// no row), when, and which step. Triggers of the program's own connection write it in the same
// transaction as the change itself, so that whatever writes the grade book — a keystroke, a
// dialog, an import — is recorded, and nothing is recorded that did not land. The keystrokes of
// one step on one row become one entry.
namespace history {

// The fields a change keeps of a row of the table, in the order of its JSON arrays. A student's
// average is not kept: it follows the scores and is computed again.
QStringList KeptFields(const QString& table);
// The columns that find the table's row (among StudentID, AssignmentID, ClassID, CategoryID).
QStringList KeyColumns(const QString& table);

struct Change {
    std::int64_t id = 0;
    std::int64_t step = 0;
    QDateTime at;  // UTC
    QString table;
    std::int32_t student = 0;     // the row's keys; 0 where the table has no such key
    std::int32_t assignment = 0;
    std::int32_t classId = 0;
    std::int32_t category = 0;
    // What the row held before and after, as the file keeps it: a JSON array of the row's
    // fields in the order of KeptFields, or a null text where there was no row.
    QString before;
    QString after;
};

// The fields of a row as a JSON array of the file holds them (none for a null text).
std::optional<QVariantList> Values(const QString& row);

// One step that can be undone: a name for the Edit menu and the step it recorded.
struct Step {
    std::int64_t id = 0;
    QString what;
};

// Keeps the history of one open data file and the steps this run of the program can undo.
class Recorder {
public:
    Recorder();

    // Starts recording the changes made through `db`, a file open for writing whose History table
    // was made (AddTable). A file whose history cannot be kept there (its History table is damaged)
    // keeps this run's changes in memory for undo alone; Problem() then says why. Forgets the steps
    // of any file recorded before.
    void Attach(engine::Database& db);
    // Stops recording (the file is closing) and forgets every step.
    void Detach();
    bool isAttached() const;
    // Why the file keeps no history (empty when it does).
    QString Problem() const;

    // Ends the open step and opens another one named `what`.
    void Begin(const QString& what);
    // Names the open step (its name grows with the keystrokes: "Score 85 for ...").
    void Name(const QString& what);
    // The same step while `key` is the same (a box typed into), else a new one named `what`.
    void Continue(const QString& key, const QString& what);
    // Ends the open step: if it changed anything, it can be undone, and what was undone before can
    // no longer be redone.
    void Close();
    // Forgets every step (after a change that cannot be undone, such as deleting a student).
    void Forget();

    bool CanUndo() const;
    bool CanRedo() const;
    QString UndoWhat() const;
    QString RedoWhat() const;

    // The step undo takes back next, taken off the list (Close first); none when there is none.
    std::optional<Step> TakeUndo();
    std::optional<Step> TakeRedo();
    // Puts a step on the lists again after its undo or redo, or after either failed.
    void PushUndo(const Step& step);
    void PushRedo(const Step& step);
    // Runs `change` as a step of its own that is not put on either list (an undo, a redo, a
    // restore) and returns the step, 0 when it changed nothing.
    std::int64_t RecordApart(const std::function<void()>& change);
    // A new change, made apart: it can be undone, and nothing can be redone any more.
    void Recorded(const Step& step);

    // The changes one step recorded, oldest first.
    QList<Change> StepChanges(std::int64_t step) const;

private:
    struct State;
    std::shared_ptr<State> m;
};

// One command's changes as one step: begun when made, ended when it goes out of scope.
class StepGuard {
public:
    StepGuard(Recorder& recorder, const QString& what) : m_recorder(recorder) { m_recorder.Begin(what); }
    ~StepGuard() { m_recorder.Close(); }
    StepGuard(const StepGuard&) = delete;
    StepGuard& operator=(const StepGuard&) = delete;

private:
    Recorder& m_recorder;
};

// Adds an empty History table with its indexes to a file that has none; nothing when it has one.
void AddTable(engine::Database& db);
// Why the file's History table cannot hold the history (empty when it can, or when there is none).
QString TableProblem(const engine::Database& db);

enum class Scope { Cell, Student, Assignment, File };

// The changes of a cell (a student's score on an assignment), a student, an assignment or the whole
// file, newest first, at most `limit` of them.
QList<Change> Changes(const engine::Database& db, Scope scope, std::int32_t student, std::int32_t assignment, int limit);

// Removes a student's history from the file, in the transaction that deletes the student.
void EraseStudent(engine::Database& db, std::int32_t student);
// Empties the file's history; a damaged History table is made anew.
void Clear(engine::Database& db);

}  // namespace history
