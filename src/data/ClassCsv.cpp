#include "ClassCsv.h"

#include "Schema.h"

#include <QDate>
#include <QHash>

namespace classcsv {
namespace {

QString number(const QVariant& v, double factor = 1) {
    if (v.isNull()) return {};
    return QString::number(float(v.toDouble() * factor), 'g', 7);
}

enum class Column { First, Last, Name, Id, Notes, Other };

Column columnOf(const QString& heading) {
    QString key;
    for (QChar c : heading.toLower())
        if (c.isLetter()) key += c;
    static const QHash<QString, Column> known{
        {"firstname", Column::First}, {"first", Column::First},    {"givenname", Column::First},
        {"forename", Column::First},  {"lastname", Column::Last},  {"last", Column::Last},
        {"surname", Column::Last},    {"familyname", Column::Last}, {"name", Column::Name},
        {"studentname", Column::Name}, {"fullname", Column::Name}, {"student", Column::Name},
        {"id", Column::Id},           {"studentid", Column::Id},   {"studentnumber", Column::Id},
        {"notes", Column::Notes},     {"note", Column::Notes},     {"comments", Column::Notes},
    };
    return known.value(key, Column::Other);
}

}  // namespace

QList<QStringList> GradeSheet(const engine::Database& db, int classId, const QList<int>& students,
                              const QList<int>& assignments) {
    QList<QStringList> rows;
    QStringList heading{"Last name", "First name", "ID", "Average (%)", "Grade"};
    for (int a : assignments) {
        const QVariantList r = db.Select("SELECT Description, Date, MaximumPoints FROM Assignments WHERE AssignmentID = ?", {a}).value(0);
        const QString date = r.value(1).toString().left(10);
        heading << QString("%1 (%2, out of %3)").arg(r.value(0).toString(), date, number(r.value(2)));
    }
    rows << heading;
    for (int s : students) {
        const QVariantList who = db.Select("SELECT LastName, FirstName, ID FROM Students WHERE StudentID = ?", {s}).value(0);
        const QVariantList standing =
            db.Select("SELECT Average, Grade FROM StudentClass WHERE StudentID = ? AND ClassID = ?", {s, classId}).value(0);
        QStringList row{who.value(0).toString(), who.value(1).toString(), who.value(2).toString(),
                        number(standing.value(0), 100), standing.value(1).toString()};
        QHash<int, QVariant> scores;
        db.ForEach("SELECT Scores.AssignmentID, Scores.Score FROM Scores INNER JOIN Assignments ON Scores.AssignmentID = "
                   "Assignments.AssignmentID WHERE Scores.StudentID = ? AND Assignments.ClassID = ?",
                   {s, classId}, [&](const engine::Database::Row& r) {
                       scores.insert(r.toInt(0), r.isNull(1) ? QVariant() : QVariant(r.toDouble(1)));
                   });
        for (int a : assignments) row << number(scores.value(a));
        rows << row;
    }
    return rows;
}

std::optional<QList<Incoming>> Students(const QList<QStringList>& rows, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    if (rows.isEmpty()) return fail("The file is empty.");
    QHash<Column, int> at;
    for (int c = 0; c < rows[0].size(); ++c) {
        const Column kind = columnOf(rows[0][c]);
        if (kind != Column::Other && !at.contains(kind)) at.insert(kind, c);
    }
    const bool named = at.contains(Column::Name) || (at.contains(Column::First) && at.contains(Column::Last));
    if (!named)
        return fail("The first row must name the columns: \"First name\" and \"Last name\" (or one \"Name\" column "
                    "written \"Last, First\"), and if wanted \"ID\" and \"Notes\".");
    if (rows.size() == 1) return fail("The file names its columns but holds no students.");
    if (rows.size() - 1 > kMostStudents)
        return fail(QString("The file holds %1 rows; a class list can bring at most %2 students at a time.")
                        .arg(rows.size() - 1)
                        .arg(kMostStudents));

    QList<Incoming> out;
    for (int r = 1; r < rows.size(); ++r) {
        const QStringList& row = rows[r];
        const int n = r + 1;
        if (row.size() != rows[0].size())
            return fail(QString("Row %1 has %2 field%3, but the first row names %4 columns.")
                            .arg(n)
                            .arg(row.size())
                            .arg(row.size() == 1 ? "" : "s")
                            .arg(rows[0].size()));
        auto value = [&](Column c) { return at.contains(c) ? row[at[c]].trimmed() : QString(); };
        Incoming s;
        s.row = n;
        if (at.contains(Column::First) && at.contains(Column::Last)) {
            s.first = value(Column::First);
            s.last = value(Column::Last);
        } else {
            const QString name = value(Column::Name);
            const int comma = int(name.indexOf(','));
            if (comma >= 0) {
                s.last = name.left(comma).trimmed();
                s.first = name.mid(comma + 1).trimmed();
            } else {
                const int space = int(name.lastIndexOf(' '));
                s.first = space > 0 ? name.left(space).trimmed() : QString();
                s.last = name.mid(space + 1).trimmed();
            }
        }
        s.id = value(Column::Id);
        s.notes = value(Column::Notes);
        if (s.first.isEmpty() || s.last.isEmpty())
            return fail(QString("Row %1 has no %2 name.").arg(n).arg(s.first.isEmpty() ? "first" : "last"));
        const struct {
            const QString& text;
            const char* field;
            const char* words;
        } sized[] = {{s.first, "FirstName", "first name"}, {s.last, "LastName", "last name"}, {s.id, "ID", "ID"},
                     {s.notes, "Notes", "notes"}};
        for (const auto& f : sized) {
            const int most = schema::TextSize("Students", f.field);
            if (f.text.size() > most)
                return fail(QString("Row %1: the %2 \"%3\" is longer than the %4 characters the file holds.")
                                .arg(n)
                                .arg(f.words, f.text.left(40))
                                .arg(most));
        }
        out << s;
    }
    return out;
}

void Match(const engine::Database& db, int classId, QList<Incoming>& students) {
    // Of several students that fit, one already in the class first.
    const QString find = "SELECT Students.StudentID, StudentClass.ClassID IS NOT NULL FROM Students LEFT JOIN StudentClass "
                         "ON StudentClass.StudentID = Students.StudentID AND StudentClass.ClassID = ? WHERE %1 "
                         "ORDER BY StudentClass.ClassID IS NULL, Students.StudentID LIMIT 1";
    for (Incoming& s : students) {
        QVariantList found;
        if (!s.id.isEmpty()) found = db.Select(find.arg("Students.ID = ?"), {classId, s.id}).value(0);
        if (found.isEmpty())
            found = db.Select(find.arg("Students.FirstName = ? AND Students.LastName = ?"), {classId, s.first, s.last}).value(0);
        s.existing = found.isEmpty() ? 0 : found[0].toInt();
        s.onRoster = !found.isEmpty() && found[1].toBool();
    }
}

void Import(engine::Database& db, int classId, const QList<Incoming>& students) {
    db.BeginTrans();
    try {
        for (const Incoming& s : students) {
            int id = s.existing;
            if (!id) {
                db.Run("INSERT INTO Students (FirstName, LastName, ID, Notes) VALUES (?, ?, ?, ?)",
                           {s.first, s.last, s.id.isEmpty() ? QVariant() : QVariant(s.id),
                            s.notes.isEmpty() ? QVariant() : QVariant(s.notes)});
                id = db.Select("SELECT last_insert_rowid()").value(0).value(0).toInt();
            }
            if (db.Select("SELECT 1 FROM StudentClass WHERE StudentID = ? AND ClassID = ?", {id, classId}).isEmpty())
                db.Run("INSERT INTO StudentClass (ClassID, StudentID) VALUES (?, ?)", {classId, id});
        }
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}

}  // namespace classcsv
