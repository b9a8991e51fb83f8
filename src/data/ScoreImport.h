#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// Scores for one assignment from a file another program wrote (an online quiz's results, a
// learning platform's grade export): the file's rows read, the teacher's chosen column taken as
// the scores, and each row matched to a student of the class by ID, then by name. Reads bytes and
// gives rows; the grade sheet stores what the teacher accepts.
namespace scoreimport {

// A file's rows under its heading row, with the columns that name the students.
struct Table {
    QStringList headings;
    QList<QStringList> rows;
    QList<int> fileRows;  // each row's number in the file, the heading row being 1
    int first = -1, last = -1, name = -1, id = -1;  // columns; -1 when the file has none
    QList<int> scoreColumns;  // the columns that may hold the scores: all but the names and IDs
    int suggested = -1;       // the first of them that holds numbers
    QString encoding, separator;
    int passedOver = 0;       // rows that are not students, and empty rows
};

// Reads the file; nothing, with the reason, when it is no table of students.
std::optional<Table> Read(const QByteArray& bytes, QString* error);

// A student of the class.
struct Student {
    int studentId = 0;
    QString first, last, id;
};

// One row of the file and what becomes of it.
struct Line {
    enum Status { Matched, NotInClass, Conflict, NotANumber, NoScore };
    int row = 0;
    QString name, id, text;  // as the file gives them
    Status status = NotInClass;
    double score = 0;        // when a number
    int studentId = 0;       // when matched
    QString student;         // the class's student, "Last, First", when one was found
    bool aboveMaximum = false;
    bool excused = false;    // "EX" in the file (any case): stored as excused
    QString why;             // for a conflict
};

// Matches every row to the class's students with the scores of the given column, in the locale's
// writing of numbers. A row whose ID and name point to two students, or whose name fits two, and
// two rows for one student, are conflicts; none of them is stored.
QList<Line> Match(const Table& table, int column, const QList<Student>& students, const QVariant& maximumPoints);

}  // namespace scoreimport
