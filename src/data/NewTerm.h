#pragma once

#include "platform/engine/Engine.h"

#include <QString>
#include <cstdint>

// The next term of a class: a new class of the same name for another term, with the same students,
// its averaging (weights, categories, grading scale) and notes, and no assignments yet.
namespace newterm {

// The term the next one probably is: each year in it one on ("Fall 2026" gives "Fall 2027",
// "2026-27" gives "2027-28"); a term without a year as it is.
QString Suggested(const QString& term);

// Makes the class, all in one transaction, and returns its ClassID. Engine errors are thrown and
// leave the file as it was.
std::int32_t Make(engine::Database& db, std::int32_t classId, const QString& term);

}  // namespace newterm
