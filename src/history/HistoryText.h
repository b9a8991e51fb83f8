#pragma once

#include "data/History.h"

#include <QHash>
#include <QLocale>
#include <QString>

// Recorded changes in the teacher's words: which score, student, assignment or class, and what it
// held before and after ("85, late"; "not on the roster"; "(none)").
namespace history {

struct Line {
    QString when;  // local time, the locale's short date and time
    QString what;
    QString before;
    QString after;
};

// Reads the names of students, assignments and classes once each.
class Describer {
public:
    explicit Describer(const engine::Database& db);
    Line Describe(const Change& change);
    QString StudentName(std::int32_t id);
    QString AssignmentName(std::int32_t id);
    QString ClassName(std::int32_t id);
    QString CategoryName(std::int32_t id);

private:
    QString name(const QString& sql, std::int32_t id, QHash<std::int32_t, QString>& cache, const QString& missing);
    QString values(const Change& change, const std::optional<QVariantList>& row);
    const engine::Database& m_db;
    QLocale m_locale;
    QString m_format;  // the locale's short date and time
    QHash<std::int32_t, QString> m_students, m_assignments, m_classes, m_categories;
};

}  // namespace history
