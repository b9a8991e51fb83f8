#pragma once

#include "platform/engine/Engine.h"

#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

// The averages a data file stores (StudentClass.Average) always agree with its scores: whatever
// changes a score, a mark, an assignment's maximum points or weight, a class's weighting or a
// roster, the averages it changes are computed and stored in the same transaction. A program
// that stops between two keystrokes leaves no average behind its scores.
namespace averages {

class Keeper {
public:
    Keeper();
    ~Keeper();
    Keeper(const Keeper&) = delete;
    Keeper& operator=(const Keeper&) = delete;

    // Starts keeping the averages of a file open for writing through `db`: triggers of the
    // connection note the students whose averages a change touches, and each commit computes them.
    void Attach(engine::Database& db);
    // Stops (the file is closing).
    void Detach();
    bool isAttached() const;
    // The average the last commit that computed it stored for the student in the class, as a
    // single-precision fraction; none when no commit has computed it since the file was opened.
    std::optional<double> Stored(std::int32_t student, std::int32_t classId) const;
    // The scores its categories dropped when that average was computed.
    std::optional<QList<std::int32_t>> Dropped(std::int32_t student, std::int32_t classId) const;

private:
    struct State;
    std::unique_ptr<State> m;
};

// Has the average of every student on the classes' rosters computed and stored as the open
// transaction commits (at once where the connection does not keep its averages): after a change
// whose rows may come back in any order, such as an undo.
void ClassesDue(engine::Database& db, const QList<std::int32_t>& classes);

// What a check of a file's stored averages found and put right.
struct Mended {
    int averages = 0;     // stored averages that did not agree with the scores
    QStringList classes;  // the classes they are in, as "name (term)"
};

// Checks every stored average of the file against its scores and stores the right ones, all in
// one transaction; nothing is written when all of them are right. An average never computed
// (none stored) of a student with nothing to count is right.
Mended Mend(engine::Database& db);

}  // namespace averages
