#pragma once

#include "platform/engine/Engine.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <optional>

// A class as a spreadsheet sees it: the grade sheet written out, and a class list read in.
namespace classcsv {

// A class's grade sheet as values, in the orders given: what the exports write.
struct Sheet {
    struct Assignment {
        QString description;
        QDate date;
        QVariant maxPoints;  // null when none
    };
    struct Student {
        QString last, first, id, grade;
        QVariant average;        // a fraction (0.875); null when none
        QList<QVariant> scores;  // one per assignment; null where there is none
        QList<bool> excused;     // one per assignment: the score is excused, written "EX"
        QList<bool> late;        // one per assignment: handed in late, listed in the "Late" column
        QList<QVariant> categoryResults;  // one per category: a fraction, null when none
        QString letter;                   // what the average earns on the class's grading scale
        QStringList comments;             // one per assignment: the comment shown to the student, if any
        // The assignments handed in late, by description ("Q1; Lab 2").
        QString lateWork(const QList<Assignment>& assignments) const;
    };
    QString className, term;
    QList<Assignment> assignments;
    QList<Student> students;
    QStringList categories;  // the class's categories and "Other", when it has categories
    bool lettered = false;   // the class has a grading scale: each student's letter is written
    bool hasComments = false;   // some score has a comment shown to its student
    bool withComments = false;  // those comments are written, a column per assignment at the end
    // Under the CSV's heading, a "Date" row and a "Points" row (each assignment's maximum): what the
    // teacher's own copy wants and a school office's import does not.
    bool noteRows = false;
    // Each assignment's column heading: its description, with its date where two share one (and a
    // number where they share that too), so that every column is named once.
    QStringList assignmentHeadings() const;
    // The columns before the assignments', as both exports head them: last name, first name, ID,
    // class, term, the average (at kAverageColumn), the grade, and the letter with a grading scale.
    QStringList leadingHeadings() const;
    static constexpr int kAverageColumn = 5;
    // The name a save dialog offers: "<class> <term> grades.<extension>".
    QString suggestedFileName(const QString& extension) const;
    // The average or a category's result as the sheet shows it: a fraction of the percentage
    // rounded to two decimals (0.7650 for 76.50 %), none without one.
    static QVariant Shown(const QVariant& fraction);
};
Sheet ReadSheet(const engine::Database& db, int classId, const QList<int>& students, const QList<int>& assignments);

// The grade sheet as CSV rows, as a school office's import reads it: one heading row (last name,
// first name, ID, class, term, average, grade, then each assignment by its description, then the
// work handed in late), then a row per student; with noteRows, the assignments' dates and maximum
// points in two rows under the heading. Numbers are written as the locale writes them (a decimal
// comma in German), the average in percent to two decimals, as the grade sheet shows it; an excused
// score is written "EX". A class with categories ends with a column of each category's result, in
// percent.
QList<QStringList> GradeSheet(const Sheet& sheet, QLocale locale);

// What a spreadsheet in the locale reads as fields: commas, or semicolons where the decimal
// separator is a comma.
char ListSeparator(const QLocale& locale);

// A student of a class list, and what the file already knows of them.
struct Incoming {
    QString first, last, id, notes;
    QString email;        // an address from an "Email" column; empty when none, or not an address
    int row = 0;          // in the file, the heading row being 1
    int existing = 0;     // the student of the file with this ID, or else this name; 0 if none
    bool onRoster = false;  // the existing student is in the class already
    // The ID belongs to a student of another name in the file ("Last, First" in fileName): a
    // conflict the teacher decides, never an import of the other student unseen.
    bool conflict = false;
    QString fileName;
    bool chosen = true;  // ticked in the preview: to be imported
};

// The most students one class list may bring, and the largest file read as one: a list of that
// many students with long notes is well under it, and a larger file is refused before it is read.
inline constexpr int kMostStudents = 2000;
inline constexpr qint64 kMostClassListBytes = 4 * 1024 * 1024;

// A class list as read, with what the reading found out about the file.
struct ClassList {
    QList<Incoming> students;
    QString layout;           // "Canvas", "Moodle", "Google Classroom", or empty for a plain list
    QStringList passedOver;   // rows that are not students: "row 2 (Points Possible)"
    int emptyRows = 0;
    int merged = 0;           // rows that named a student listed before, and were taken as one
    QStringList badAddresses;  // rows whose Email is no address, left without one: "row 4 (ann@)"
    QString encoding;         // "UTF-8", "UTF-16" or "Windows-1252"
    QString separator;        // "commas", "semicolons" or "tabs"
};

// What a column heading names, as teachers' tools write it: "First name", "Vorname", "Surname",
// "Student" ("Last, First"), the school's "SIS User ID", "ID number" or "Student number", a
// platform's own "ID", "Notes".
enum class Heading { First, Last, Name, Id, PlatformId, Notes, Email, Other };
Heading HeadingOf(const QString& heading);

// Whether a name cell is one of the rows learning platforms put among the students: Canvas's
// "Points Possible" (and its posting rows), Google Classroom's "Date" and "Points".
bool NotAStudent(const QString& name);

// A file's rows, in whatever encoding and with whatever separator it was saved.
struct Rows {
    QList<QStringList> rows;
    QString encoding;   // "UTF-8", "UTF-16" or "Windows-1252"
    QString separator;  // "commas", "semicolons" or "tabs"
};
std::optional<Rows> ReadRows(const QByteArray& bytes, QString* error);

// Reads a class list from its rows: a heading row names the columns (first name, last name, or
// one "Last, First" name column; an ID, the school's own preferred to a platform's, and notes if
// wanted, in any order; other columns are passed over). Rows that are not students (empty rows,
// the "Points Possible" of Canvas, the "Date" and "Points" of Google Classroom) are passed over,
// and rows naming the same student again merged. Nothing, with the reason, when the rows do not
// make a class list the file can hold.
std::optional<ClassList> Students(const QList<QStringList>& rows, QString* error);

// The same from a file's bytes, in whatever encoding and with whatever separator it was saved.
std::optional<ClassList> ReadList(const QByteArray& bytes, QString* error);

// Finds each student already in the file: by ID when the list gives one, else by name.
void Match(const engine::Database& db, int classId, QList<Incoming>& students);

// Puts the chosen students on the class roster, adding those marked new (existing 0) to the
// file. All of it or nothing: one transaction. Throws engine::DbError.
void Import(engine::Database& db, int classId, const QList<Incoming>& students);

}  // namespace classcsv
