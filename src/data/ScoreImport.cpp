/*
 * Turns a delimited file into a table of candidate score rows and then pairs each row with a
 * student of the class. Read gets raw rows from classcsv::ReadRows and finds the naming and ID
 * columns in the heading row. It keeps every other column as a possible score column, drops empty
 * and non-student rows, and records each kept row's number in the file. Match takes that Table,
 * the chosen column and the class list, and looks each row up by ID and then by name through
 * normalised keys. It parses the score cell, gives each row a status, and turns repeated students
 * into conflicts.
 */
#include "ScoreImport.h"

#include "ClassCsv.h"
#include "ScoreBlock.h"
#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QHash>

namespace scoreimport {
namespace {

// The name a row gives, as "First Last", whichever columns give it.
QString nameOf(const Table& t, const QStringList& row) {
    // Separate first and last columns win over a single name column; with neither, t.name is -1
    // and row.value gives an empty name.
    if (t.first >= 0 && t.last >= 0) return (row.value(t.first).trimmed() + " " + row.value(t.last).trimmed()).trimmed();
    const QString name = row.value(t.name).trimmed();
    // A name written "Smith, Ann" is turned around to "Ann Smith", the order the class's names are
    // keyed in.
    const int comma = int(name.indexOf(','));
    if (comma < 0) return name;
    return (name.mid(comma + 1).trimmed() + " " + name.left(comma).trimmed()).trimmed();
}

// Matching ignores case and runs of spaces: "Ann  Smith " and "ann smith" give the same key.
QString key(const QString& name) { return name.simplified().toLower(); }

}  // namespace

std::optional<Table> Read(const QByteArray& bytes, QString* error) {
    const auto read = classcsv::ReadRows(bytes, error);
    if (!read) return std::nullopt;
    const QList<QStringList>& rows = read->rows;
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    if (rows.isEmpty()) return fail(QCoreApplication::translate("ScoreImport", "The file is empty."));
    Table t;
    t.encoding = read->encoding;
    t.separator = read->separator;
    t.headings = rows[0];
    int platformId = -1;
    for (int c = 0; c < t.headings.size(); ++c) {
        int* slot = nullptr;
        switch (classcsv::HeadingOf(t.headings[c])) {
            case classcsv::Heading::First: slot = &t.first; break;
            case classcsv::Heading::Last: slot = &t.last; break;
            case classcsv::Heading::Name: slot = &t.name; break;
            case classcsv::Heading::Id: slot = &t.id; break;
            case classcsv::Heading::PlatformId: slot = &platformId; break;
            default: break;
        }
        // Only the first column of each kind is used; a second "ID" column becomes a score column.
        if (slot && *slot < 0) *slot = c;
    }
    // The school's own number before a platform's internal one.
    if (t.id < 0) t.id = platformId;
    // Refused only when no way of naming a student is left: a Name column, both First and Last, or
    // an ID.
    if (t.name < 0 && (t.first < 0 || t.last < 0) && t.id < 0)
        //: The quoted words are the column headings the import reads; it knows them in English too
        return fail(QCoreApplication::translate("ScoreImport", "The first row must name the columns that say who each row is: "
                                                               "\"First name\" and \"Last name\", a \"Name\", or an \"ID\"."));
    for (int c = 0; c < t.headings.size(); ++c)
        if (c != t.first && c != t.last && c != t.name && c != t.id && c != platformId) t.scoreColumns << c;
    if (t.scoreColumns.isEmpty())
        return fail(QCoreApplication::translate("ScoreImport",
                                                "The file has no column besides the students' names and IDs to take scores from."));

    for (int r = 1; r < rows.size(); ++r) {
        const QStringList& row = rows[r];
        bool blank = true;
        for (const QString& f : row) blank = blank && f.trimmed().isEmpty();
        // A row is passed over when all its fields are blank, or when classcsv::NotAStudent
        // rejects its first cell or the name built from it. Such rows are only counted.
        if (blank || classcsv::NotAStudent(row.value(0)) || classcsv::NotAStudent(nameOf(t, row))) {
            ++t.passedOver;
            continue;
        }
        // A row far wider than the headings fails the whole read: with 5 headings, any row of more
        // than 20 fields does.
        if (row.size() > t.headings.size() * 2 + 10)
            return fail(QCoreApplication::translate("ScoreImport", "Row %1 has %2 fields, far more than the %n columns the first "
                                                                   "row names.", nullptr, int(t.headings.size()))
                            .arg(r + 1)
                            .arg(row.size()));
        t.rows << row;
        // Index 0 is the heading row, numbered 1, so the row at index r is row r + 1.
        t.fileRows << r + 1;
    }
    if (t.rows.isEmpty())
        return fail(QCoreApplication::translate("ScoreImport", "The file names its columns but holds no students."));
    // The suggestion is the first score column, in file order, in which any kept row parses as a
    // number; if there is none, it is the first score column.
    for (int c : std::as_const(t.scoreColumns)) {
        for (const QStringList& row : std::as_const(t.rows)) {
            if (runtime::ParseNumber(row.value(c))) {
                t.suggested = c;
                break;
            }
        }
        if (t.suggested >= 0) break;
    }
    if (t.suggested < 0) t.suggested = t.scoreColumns.first();
    return t;
}

QList<Line> Match(const Table& table, int column, const QList<Student>& students, const QVariant& maximumPoints) {
    // byId skips students without an ID; byName keys every student as "First Last", the same order
    // nameOf gives.
    QHash<QString, QList<int>> byId, byName;  // to indexes into students
    for (int i = 0; i < students.size(); ++i) {
        if (!students[i].id.trimmed().isEmpty()) byId[key(students[i].id)] << i;
        byName[key(students[i].first + " " + students[i].last)] << i;
    }
    auto nameOfStudent = [&](int i) { return students[i].last + ", " + students[i].first; };
    QList<Line> lines;
    QHash<int, int> lineOfStudent;  // a student's first line, to find a second
    for (int r = 0; r < table.rows.size(); ++r) {
        const QStringList& row = table.rows[r];
        Line line;
        line.row = table.fileRows.value(r);
        line.name = nameOf(table, row);
        line.id = table.id >= 0 ? row.value(table.id).trimmed() : QString();
        line.text = row.value(column).trimmed();
        // An empty ID or name fits no one, so it can neither match nor conflict.
        const QList<int> idFits = line.id.isEmpty() ? QList<int>{} : byId.value(key(line.id));
        const QList<int> nameFits = line.name.isEmpty() ? QList<int>{} : byName.value(key(line.name));
        int who = -1;
        // A single ID fit decides the student. The name contradicts it only if it fits someone
        // else and not this student; a name that fits no one is ignored.
        if (idFits.size() == 1) {
            who = idFits[0];
            if (!nameFits.isEmpty() && !nameFits.contains(who)) {
                line.status = Line::Conflict;
                //: Why a row of the file is not taken: its ID is one student's (%1), its name another's (%2)
                line.why = QCoreApplication::translate("ScoreImport", "the ID is %1's, the name %2's")
                               .arg(nameOfStudent(who), nameOfStudent(nameFits[0]));
            }
        } else if (idFits.size() > 1) {
            line.status = Line::Conflict;
            line.why = QCoreApplication::translate("ScoreImport", "two students of the class have this ID");
        } else if (nameFits.size() == 1) {
            who = nameFits[0];
        } else if (nameFits.size() > 1) {
            line.status = Line::Conflict;
            line.why = QCoreApplication::translate("ScoreImport", "two students of the class have this name");
        }
        // The student is recorded even for an ID-versus-name conflict, so the row can still show
        // whom its ID points to.
        if (who >= 0) {
            line.studentId = students[who].studentId;
            line.student = nameOfStudent(who);
        }
        // Rows that fit no one keep the default NotInClass, and conflicting rows are not read for
        // a score.
        if (line.status != Line::Conflict && who >= 0) {
            const std::optional<double> score = runtime::ParseNumber(line.text);
            // The order of checks makes empty text NoScore and "EX" excused before any number is
            // considered.
            if (line.text.isEmpty()) line.status = Line::NoScore;
            else if (line.text.compare("EX", Qt::CaseInsensitive) == 0 ||
                     line.text.compare(scoreblock::ExcusedMark(), Qt::CaseInsensitive) == 0) {
                line.status = Line::Matched;
                line.excused = true;
            } else if (!score || !runtime::FitsSingle(*score)) line.status = Line::NotANumber;
            else {
                line.status = Line::Matched;
                line.score = *score;
                // A score above the maximum is still Matched and only flagged: with 10 points
                // possible, 12 sets aboveMaximum; with a null maximum nothing is flagged.
                line.aboveMaximum = !maximumPoints.isNull() && *score > maximumPoints.toDouble();
            }
            // Only a student's first row is remembered, so a third row for the same student also
            // conflicts and rewrites the first row's reason to name the latest pair.
            if (const auto before = lineOfStudent.constFind(who); before != lineOfStudent.constEnd()) {
                // Two rows for one student: neither is taken.
                for (Line* l : {&lines[before.value()], &line}) {
                    l->status = Line::Conflict;
                    //: Why two rows of the file are not taken: both are the same student (%3)
                    l->why = QCoreApplication::translate("ScoreImport", "rows %1 and %2 are both %3")
                                 .arg(lines[before.value()].row)
                                 .arg(line.row)
                                 .arg(nameOfStudent(who));
                }
            } else {
                // The index is the position this line takes once it is appended below.
                lineOfStudent.insert(who, int(lines.size()));
            }
        }
        lines << line;
    }
    return lines;
}

}  // namespace scoreimport
