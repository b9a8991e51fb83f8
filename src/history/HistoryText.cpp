#include "HistoryText.h"

#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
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
    return name("SELECT LastName || ', ' || FirstName FROM Students WHERE StudentID = ?", id, m_students,
                //: %1 is the number the file knew the student by
                QCoreApplication::translate("HistoryText", "student %1 (deleted)"));
}

QString Describer::AssignmentName(std::int32_t id) {
    return name("SELECT Description FROM Assignments WHERE AssignmentID = ?", id, m_assignments,
                QCoreApplication::translate("HistoryText", "assignment %1 (deleted)"));
}

QString Describer::ClassName(std::int32_t id) {
    return name("SELECT ClassName FROM Classes WHERE ClassID = ?", id, m_classes,
                QCoreApplication::translate("HistoryText", "class %1 (deleted)"));
}

QString Describer::CategoryName(std::int32_t id) {
    return name("SELECT Name FROM Categories WHERE CategoryID = ?", id, m_categories,
                QCoreApplication::translate("HistoryText", "category %1 (deleted)"));
}

QString Describer::values(const Change& c, const std::optional<QVariantList>& v) {
    if (!v) {
        if (c.table == "StudentClass") return QCoreApplication::translate("HistoryText", "not on the roster");
        //: No such row: before it was added, or after it was deleted
        return QCoreApplication::translate("HistoryText", "(none)");
    }
    QStringList parts;
    if (c.table == "Scores") {
        parts << (v->value(0).isNull() ? QCoreApplication::translate("HistoryText", "no points") : number(v->value(0)));
        //: A mark on the score: left out of the average
        if (set(v->value(2))) parts << QCoreApplication::translate("HistoryText", "excused");
        //: A mark on the score: the work was handed in late
        if (set(v->value(1))) parts << QCoreApplication::translate("HistoryText", "late");
    } else if (c.table == "StudentClass") {
        parts << QCoreApplication::translate("HistoryText", "on the roster");
        //: The grade the teacher typed for the student in the class
        if (!v->value(0).toString().isEmpty())
            parts << QCoreApplication::translate("HistoryText", "grade %1").arg(v->value(0).toString());
    } else if (c.table == "Students") {
        parts << v->value(1).toString() + ", " + v->value(0).toString();
        //: The student's ID
        if (!v->value(2).toString().isEmpty())
            parts << QCoreApplication::translate("HistoryText", "ID %1").arg(v->value(2).toString());
        if (!v->value(3).toString().isEmpty()) parts << v->value(3).toString();
    } else if (c.table == "Assignments") {
        parts << v->value(0).toString();
        //: The assignment's maximum points
        if (!v->value(2).isNull()) parts << QCoreApplication::translate("HistoryText", "%1 points").arg(number(v->value(2)));
        const QDate date = QDate::fromString(v->value(3).toString().left(10), Qt::ISODate);
        if (date.isValid()) parts << runtime::FormatShortDate(date);
        //: Weight = how much the assignment counts in the average
        if (!v->value(4).isNull()) parts << QCoreApplication::translate("HistoryText", "weight %1").arg(number(v->value(4)));
    } else if (c.table == "Categories") {
        parts << v->value(1).toString() << QCoreApplication::translate("HistoryText", "weight %1").arg(number(v->value(2)));
        const int count = v->value(4).toInt();
        //: A category's rule: its lowest scores are left out of the average
        if (v->value(3).toInt() == 1) parts << QCoreApplication::translate("HistoryText", "drop lowest %n", nullptr, count);
        //: A category's rule: only its highest scores count
        if (v->value(3).toInt() == 2) parts << QCoreApplication::translate("HistoryText", "keep highest %n", nullptr, count);
        //: How a category adds up: each assignment counts the same, or by its points
        parts << (v->value(5).toInt() == 1 ? QCoreApplication::translate("HistoryText", "each assignment equal")
                                           : QCoreApplication::translate("HistoryText", "by points"));
        //: The category's place in the class's list of categories
        parts << QCoreApplication::translate("HistoryText", "place %1").arg(v->value(6).toInt());
    } else if (c.table == "AssignmentCategories") {
        //: The assignment is in no category
        parts << (v->value(0).isNull() ? QCoreApplication::translate("HistoryText", "None") : CategoryName(v->value(0).toInt()));
        //: Drop = leave the lowest scores out of the average; this assignment's never is
        if (set(v->value(1))) parts << QCoreApplication::translate("HistoryText", "never dropped");
    } else if (c.table == "CategoryOther") {
        parts << QCoreApplication::translate("HistoryText", "weight %1").arg(number(v->value(0)));
    } else if (c.table == "GradingScales" || c.table == "DefaultGradingScale") {
        parts << scaleText(v->value(0).toString());
    } else if (c.table == "ScoreComments") {
        parts << v->value(0).toString()
              << (set(v->value(1)) ? QCoreApplication::translate("HistoryText", "shown to the student")
                                   : //: A comment kept as a private note, not shown to the student
                                     QCoreApplication::translate("HistoryText", "private"));
    } else if (c.table == "StudentEmails") {
        parts << v->value(0).toString();
    } else {
        parts << v->value(0).toString();
        if (!v->value(1).toString().isEmpty()) parts << v->value(1).toString();
        if (!v->value(2).toString().isEmpty()) parts << v->value(2).toString();
        //: Whether the class uses weights for its assignments
        parts << (set(v->value(3)) ? QCoreApplication::translate("HistoryText", "weighted")
                                   : QCoreApplication::translate("HistoryText", "not weighted"));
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
        //: %1 is the student, %2 the assignment
        line.what = QCoreApplication::translate("HistoryText", "Score of %1 for %2")
                        .arg(StudentName(c.student), AssignmentName(c.assignment));
    } else if (c.table == "StudentClass") {
        //: The student %1 on the roster of the class %2
        line.what = QCoreApplication::translate("HistoryText", "%1 in %2").arg(StudentName(c.student), ClassName(c.classId));
    } else if (c.table == "Students") {
        //: %1 is the last name, %2 the first name
        line.what = QCoreApplication::translate("HistoryText", "Student %1, %2").arg(held(1), held(0));
    } else if (c.table == "Assignments") {
        //: %1 is the assignment, %2 the class
        line.what =
            QCoreApplication::translate("HistoryText", "Assignment %1 of %2").arg(held(0), ClassName(row.value(1).toInt()));
    } else if (c.table == "Categories") {
        //: %1 is the category, %2 the class
        line.what =
            QCoreApplication::translate("HistoryText", "Category %1 of %2").arg(held(1), ClassName(row.value(0).toInt()));
    } else if (c.table == "AssignmentCategories") {
        line.what = QCoreApplication::translate("HistoryText", "Category of %1").arg(AssignmentName(c.assignment));
    } else if (c.table == "CategoryOther") {
        //: Other = the class's category of the assignments in none of its categories; %1 is the class
        line.what = QCoreApplication::translate("HistoryText", "Other of %1").arg(ClassName(c.classId));
    } else if (c.table == "StudentEmails") {
        line.what = QCoreApplication::translate("HistoryText", "E-mail address of %1").arg(StudentName(c.student));
    } else if (c.table == "ScoreComments") {
        //: A teacher's comment on a score: %1 is the student, %2 the assignment
        line.what = QCoreApplication::translate("HistoryText", "Comment on %1 for %2")
                        .arg(StudentName(c.student), AssignmentName(c.assignment));
    } else if (c.table == "GradingScales") {
        line.what = QCoreApplication::translate("HistoryText", "Grading scale of %1").arg(ClassName(c.classId));
    } else if (c.table == "DefaultGradingScale") {
        line.what = QCoreApplication::translate("HistoryText", "Grading scale of new classes");
    } else {
        //: %1 is the class's name
        line.what = QCoreApplication::translate("HistoryText", "Class %1").arg(held(0));
    }
    line.before = values(c, before);
    line.after = values(c, after);
    return line;
}

}  // namespace history
