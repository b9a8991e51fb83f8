#include "HistoryText.h"

#include "platform/runtime/Runtime.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

namespace history {
namespace {

QString number(const QVariant& v) { return v.isNull() ? QString() : runtime::FormatSingle(v.toDouble()); }
bool set(const QVariant& v) { return !v.isNull() && v.toInt() != 0; }

// A scale as the file keeps it ([["A", 93], ...]) in a line: "A 93, A- 90, ..., F 0".
QString scaleText(const QString& json) {
    QStringList rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(json.toUtf8()).array())
        rows << row.toArray().at(0).toString() + " " + QLocale().toString(row.toArray().at(1).toDouble());
    return rows.join(", ");
}

}  // namespace

Describer::Describer(const engine::Database& db) : m_db(db), m_format(m_locale.dateTimeFormat(QLocale::ShortFormat)) {}

QString Describer::name(const QString& sql, std::int32_t id, QHash<std::int32_t, QString>& cache, const QString& missing) {
    if (const auto found = cache.constFind(id); found != cache.constEnd()) return *found;
    QString text = missing.arg(id);
    try {
        const QList<QVariantList> rows = m_db.Select(sql, {id});
        if (!rows.isEmpty()) text = rows[0].value(0).toString();
    } catch (const engine::DbError&) {
    }
    cache.insert(id, text);
    return text;
}

QString Describer::StudentName(std::int32_t id) {
    return name("SELECT LastName || ', ' || FirstName FROM Students WHERE StudentID = ?", id, m_students, "student %1 (deleted)");
}

QString Describer::AssignmentName(std::int32_t id) {
    return name("SELECT Description FROM Assignments WHERE AssignmentID = ?", id, m_assignments, "assignment %1 (deleted)");
}

QString Describer::ClassName(std::int32_t id) {
    return name("SELECT ClassName FROM Classes WHERE ClassID = ?", id, m_classes, "class %1 (deleted)");
}

QString Describer::CategoryName(std::int32_t id) {
    return name("SELECT Name FROM Categories WHERE CategoryID = ?", id, m_categories, "category %1 (deleted)");
}

QString Describer::values(const Change& c, const std::optional<QVariantList>& v) {
    if (!v) {
        if (c.table == "StudentClass") return "not on the roster";
        return "(none)";
    }
    QStringList parts;
    if (c.table == "Scores") {
        parts << (v->value(0).isNull() ? QString("no points") : number(v->value(0)));
        if (set(v->value(2))) parts << "excused";
        if (set(v->value(1))) parts << "late";
    } else if (c.table == "StudentClass") {
        parts << "on the roster";
        if (!v->value(0).toString().isEmpty()) parts << "grade " + v->value(0).toString();
    } else if (c.table == "Students") {
        parts << v->value(1).toString() + ", " + v->value(0).toString();
        if (!v->value(2).toString().isEmpty()) parts << "ID " + v->value(2).toString();
        if (!v->value(3).toString().isEmpty()) parts << v->value(3).toString();
    } else if (c.table == "Assignments") {
        parts << v->value(0).toString();
        if (!v->value(2).isNull()) parts << number(v->value(2)) + " points";
        const QDate date = QDate::fromString(v->value(3).toString().left(10), Qt::ISODate);
        if (date.isValid()) parts << runtime::FormatShortDate(date);
        if (!v->value(4).isNull()) parts << "weight " + number(v->value(4));
    } else if (c.table == "Categories") {
        parts << v->value(1).toString() << "weight " + number(v->value(2));
        const int count = v->value(4).toInt();
        if (v->value(3).toInt() == 1) parts << QString("drop lowest %1").arg(count);
        if (v->value(3).toInt() == 2) parts << QString("keep highest %1").arg(count);
        parts << (v->value(5).toInt() == 1 ? "each assignment equal" : "by points");
        parts << QString("place %1").arg(v->value(6).toInt());
    } else if (c.table == "AssignmentCategories") {
        parts << (v->value(0).isNull() ? QString("None") : CategoryName(v->value(0).toInt()));
        if (set(v->value(1))) parts << "never dropped";
    } else if (c.table == "CategoryOther") {
        parts << "weight " + number(v->value(0));
    } else if (c.table == "GradingScales" || c.table == "DefaultGradingScale") {
        parts << scaleText(v->value(0).toString());
    } else if (c.table == "ScoreComments") {
        parts << v->value(0).toString() << (set(v->value(1)) ? "shown to the student" : "private");
    } else if (c.table == "StudentEmails") {
        parts << v->value(0).toString();
    } else {
        parts << v->value(0).toString();
        if (!v->value(1).toString().isEmpty()) parts << v->value(1).toString();
        if (!v->value(2).toString().isEmpty()) parts << v->value(2).toString();
        parts << (set(v->value(3)) ? "weighted" : "not weighted");
    }
    return parts.join(", ");
}

Line Describer::Describe(const Change& c) {
    Line line;
    line.when = m_locale.toString(c.at.toLocalTime(), m_format);
    const std::optional<QVariantList> before = Values(c.before), after = Values(c.after);
    // A row that is gone is named from what it held.
    const QVariantList& row = before ? *before : after ? *after : QVariantList();
    auto held = [&](int field) { return row.value(field).toString(); };
    if (c.table == "Scores") {
        line.what = QString("Score of %1 for %2").arg(StudentName(c.student), AssignmentName(c.assignment));
    } else if (c.table == "StudentClass") {
        line.what = QString("%1 in %2").arg(StudentName(c.student), ClassName(c.classId));
    } else if (c.table == "Students") {
        line.what = "Student " + held(1) + ", " + held(0);
    } else if (c.table == "Assignments") {
        line.what = QString("Assignment %1 of %2").arg(held(0), ClassName(row.value(1).toInt()));
    } else if (c.table == "Categories") {
        line.what = QString("Category %1 of %2").arg(held(1), ClassName(row.value(0).toInt()));
    } else if (c.table == "AssignmentCategories") {
        line.what = "Category of " + AssignmentName(c.assignment);
    } else if (c.table == "CategoryOther") {
        line.what = "Other of " + ClassName(c.classId);
    } else if (c.table == "StudentEmails") {
        line.what = "E-mail address of " + StudentName(c.student);
    } else if (c.table == "ScoreComments") {
        line.what = QString("Comment on %1 for %2").arg(StudentName(c.student), AssignmentName(c.assignment));
    } else if (c.table == "GradingScales") {
        line.what = "Grading scale of " + ClassName(c.classId);
    } else if (c.table == "DefaultGradingScale") {
        line.what = "Grading scale of new classes";
    } else {
        line.what = "Class " + held(0);
    }
    line.before = values(c, before);
    line.after = values(c, after);
    return line;
}

}  // namespace history
