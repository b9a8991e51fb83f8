#pragma once

#include "platform/engine/Engine.h"

#include <QString>

// A student's e-mail address, where the student's reports are mailed from the teacher's own mail
// program. Kept in a table of its own (StudentEmails) beside the grade book's, going with its
// student.
namespace email {

// Adds the table to a file that has none; a file that has it is left alone.
void AddTable(engine::Database& db);
// Whether the text is an e-mail address (name@example.org): one @, no blanks, a dot in the domain.
bool IsAddress(const QString& text);
// The student's address; empty when none (or in a file without the table).
QString Of(const engine::Database& db, std::int32_t student);
// Stores the student's address (empty: none); the caller checks it is one. Engine errors are thrown.
void Set(engine::Database& db, std::int32_t student, const QString& address);

}  // namespace email
