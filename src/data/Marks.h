#pragma once

#include "platform/engine/Engine.h"

#include <QList>
#include <cstdint>

// The marks a score can carry besides its points: excused (Scores.Drop; the score leaves the
// average, with or without points) and late (Scores.Late; shown, not counted differently). A
// cell can carry a mark without points: its score row then holds no points, so that the mark
// survives.
namespace marks {

enum class Mark { Excused, Late };

// The field of the Scores table that holds the mark.
const char* FieldOf(Mark mark);

struct Cell {
    std::int32_t student;
    std::int32_t assignment;
};

// Sets or clears the mark of every cell, all in one transaction. A cell without a score gets a
// score row without points; a row left with neither points nor marks is removed. A student no
// longer on the class's roster, or an assignment no longer in the class, refuses the whole change
// with engine::ErrRelatedRecordRequired; any other engine error is thrown as it comes, and the file
// is left as it was.
void Set(engine::Database& db, std::int32_t classId, const QList<Cell>& cells, Mark mark, bool on);

// The students on the class's roster without points for the assignment, in no particular order.
// An excused student is not missing.
QList<std::int32_t> Missing(const engine::Database& db, std::int32_t classId, std::int32_t assignmentId);

// Every score of the class that has no points and is not excused, by assignment (in date order)
// and student.
QList<Cell> MissingInClass(const engine::Database& db, std::int32_t classId);

// Gives each cell 0 points, in one transaction; marks already set stay.
void GiveZero(engine::Database& db, std::int32_t classId, const QList<Cell>& cells);

}  // namespace marks
