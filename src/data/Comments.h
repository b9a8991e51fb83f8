#pragma once

#include "platform/engine/Engine.h"

#include <QHash>
#include <QString>
#include <optional>

// A teacher's comment on a score ("Great thesis; cite your sources"), on a cell with or without
// points: shown to the student (printed on the student's reports, written in an export on request)
// or a private note. Kept in a table of its own (ScoreComments) beside the grade book's, going
// with its student and its assignment.
namespace comments {

// The longest comment, in characters.
inline constexpr int kMostChars = 1000;

struct Comment {
    QString text;
    bool shown = false;  // shown to the student; else a private note
    bool operator==(const Comment&) const = default;
};

// Adds the table to a file that has none; a file that has it is left alone.
void AddTable(engine::Database& db);
// Why a comment cannot be kept (too long), in the teacher's words; empty when it can.
QString Problem(const QString& text);

// The comment on a student's score; none in a file without the table.
std::optional<Comment> Of(const engine::Database& db, std::int32_t student, std::int32_t assignment);
// The comments on the class's scores, by student and assignment.
QHash<std::pair<std::int32_t, std::int32_t>, Comment> OfClass(const engine::Database& db, std::int32_t classId);
// Stores the comment (an empty text removes it); the caller runs it in a step. Engine errors are
// thrown.
void Set(engine::Database& db, std::int32_t student, std::int32_t assignment, const Comment& comment);

}  // namespace comments
