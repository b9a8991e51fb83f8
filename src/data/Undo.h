#pragma once

#include "History.h"
#include "ProgramState.h"

#include <QList>
#include <QString>
#include <cstdint>

// Taking a step back, and forward again, along the history: the rows a step changed get back what
// they held, in one transaction, and the averages of the classes they belong to are computed again
// and stored as if the scores had been typed.
namespace history {

struct Outcome {
    bool done = false;
    // Why nothing was done (empty when there was simply nothing to do).
    QString problem;
    // The classes whose rows changed; a class the step brought back, if any.
    QList<std::int32_t> classes;
    std::int32_t restoredClass = 0;
};

// Undoes the last step (the open one first). A row that changed since in another way (another
// window on the file) is never overwritten: nothing is undone, and the steps are forgotten.
Outcome Undo(ProgramState& st);
// Does again the step undone last.
Outcome Redo(ProgramState& st);
// Puts back what a row held before the change, as a new step that can be undone. A deleted class
// or assignment comes back with everything deleted with it.
Outcome Restore(ProgramState& st, const Change& change, const QString& what);

}  // namespace history
