#pragma once

#include "platform/engine/Engine.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>

// A grade the teacher typed goes stale when the student's average changes after it: the history
// the file keeps tells when the grade was typed and which scores and assignments changed since, and
// taking those changes back gives the average the grade was typed at.
namespace stalegrades {

struct Stale {
    // The average when the grade was typed; none in a class with categories, whose rules the
    // history does not give back.
    std::optional<double> then;
    double now = 0;
    QString grade;
};

// The student's typed grade in the class, if it was typed before the average last changed and
// the average then differs from the stored one. None for a file without a history, a grade typed
// before the history began, or no grade.
std::optional<Stale> Of(const engine::Database& db, std::int32_t studentId, std::int32_t classId);

// Every stale grade of the class, by student.
QHash<std::int32_t, Stale> OfClass(const engine::Database& db, std::int32_t classId);

// What the grade sheet says of it: "typed when the average was 77.63%; now 62.10%".
QString Describe(const Stale& stale);

}  // namespace stalegrades
