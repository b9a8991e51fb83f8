#include "ClassCsv.h"

#include "Averages.h"
#include "Categories.h"
#include "Comments.h"
#include "Csv.h"
#include "GradingScale.h"
#include "ScoreBlock.h"
#include "StudentEmail.h"
#include "Schema.h"
#include "platform/files/Files.h"
#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QHash>
#include <QSet>

namespace classcsv {
namespace {

QString number(const QVariant& v, const QLocale& locale) {
    if (v.isNull()) return {};
    return locale.toString(double(float(v.toDouble())), 'g', 7);
}

// A heading as letters only, in lower case: "SIS User ID" is "sisuserid".
QString keyOf(const QString& heading) {
    QString key;
    for (QChar c : heading.toLower())
        if (c.isLetter()) key += c;
    return key;
}

// The rows under the grade sheet's heading, labelled in the first column as learning platforms
// label such rows.
QString datesLabel() {
    //: Labels the export's row of assignment dates, in its first column
    return QCoreApplication::translate("ClassCsv", "Date");
}
QString pointsLabel() {
    //: Labels the export's row of the assignments' maximum points, in its first column
    return QCoreApplication::translate("ClassCsv", "Points");
}

}  // namespace

Heading HeadingOf(const QString& heading) {
    static const QHash<QString, Heading> known{
        {"firstname", Heading::First},   {"first", Heading::First},      {"givenname", Heading::First},
        {"forename", Heading::First},    {"vorname", Heading::First},    {"lastname", Heading::Last},
        {"last", Heading::Last},         {"surname", Heading::Last},     {"familyname", Heading::Last},
        {"nachname", Heading::Last},     {"name", Heading::Name},        {"studentname", Heading::Name},
        {"fullname", Heading::Name},     {"student", Heading::Name},     {"sisuserid", Heading::Id},
        {"idnumber", Heading::Id},       {"studentnumber", Heading::Id}, {"studentid", Heading::Id},
        {"id", Heading::PlatformId},     {"notes", Heading::Notes},      {"note", Heading::Notes},
        {"comments", Heading::Notes},    {"matrikelnummer", Heading::Id}, {"schülernummer", Heading::Id},
        {"email", Heading::Email},       {"emailaddress", Heading::Email}, {"mail", Heading::Email},
    };
    const QString key = keyOf(heading);
    // The grade sheet's own export, headed in the teacher's language, reads back too; its other
    // columns are no names, even where a word is one elsewhere (a German grade is a "Note").
    const QStringList own = Sheet().leadingHeadings();
    const QList<Heading> ownKinds{Heading::Last, Heading::First, Heading::Id};
    for (int c = 0; c < own.size() && !key.isEmpty(); ++c)
        if (key == keyOf(own[c]) && !known.contains(key)) return ownKinds.value(c, Heading::Other);
    for (int c = int(ownKinds.size()); c < own.size() && !key.isEmpty(); ++c)
        if (key == keyOf(own[c])) return Heading::Other;
    if (const auto found = known.constFind(key); found != known.constEnd()) return *found;
    return Heading::Other;
}

bool NotAStudent(const QString& name) {
    // Canvas's own rows, and the test student it gives every course (the teacher's view of it).
    static const QStringList rows{"points possible", "manual posting", "muted", "date", "points", "due date", "max points",
                                  "student, test", "test student"};
    const QString key = name.trimmed().toLower();
    // And the rows under the heading of the grade sheet's own export, in the teacher's language.
    return rows.contains(key) || key == datesLabel().toLower() || key == pointsLabel().toLower();
}

std::optional<Rows> ReadRows(const QByteArray& bytes, QString* error) {
    const csv::Text decoded = csv::Decode(bytes);
    const char separator = csv::FindSeparator(decoded.text);
    auto rows = csv::ReadText(decoded.text, separator, error);
    if (!rows) return std::nullopt;
    // A name the grade sheet's export kept from being taken for a formula reads as it was typed.
    for (QStringList& row : *rows)
        for (QString& field : row) field = csv::FromText(field);
    return Rows{std::move(*rows), decoded.encoding,
                separator == ';'    ? QCoreApplication::translate("ClassCsv", "semicolons", "fields separated by")
                : separator == '\t' ? QCoreApplication::translate("ClassCsv", "tabs", "fields separated by")
                                    : QCoreApplication::translate("ClassCsv", "commas", "fields separated by")};
}

std::optional<ClassList> ReadList(const QByteArray& bytes, QString* error) {
    const auto rows = ReadRows(bytes, error);
    if (!rows) return std::nullopt;
    auto list = Students(rows->rows, error);
    if (!list) return std::nullopt;
    list->encoding = rows->encoding;
    list->separator = rows->separator;
    return list;
}

char ListSeparator(const QLocale& locale) { return locale.decimalPoint() == QString(",") ? ';' : ','; }

Sheet ReadSheet(const engine::Database& db, int classId, const QList<int>& students, const QList<int>& assignments) {
    Sheet sheet;
    const QVariantList cls = db.Select("SELECT ClassName, Term FROM Classes WHERE ClassID = ?", {classId}).value(0);
    sheet.className = cls.value(0).toString();
    sheet.term = cls.value(1).toString();
    for (int a : assignments) {
        const QVariantList r = db.Select("SELECT Description, Date, MaximumPoints FROM Assignments WHERE AssignmentID = ?", {a}).value(0);
        sheet.assignments << Sheet::Assignment{r.value(0).toString(),
                                               QDate::fromString(r.value(1).toString().left(10), Qt::ISODate), r.value(2)};
    }
    const QList<categories::Stored> classCategories = categories::OfClass(db, classId);
    for (const categories::Stored& c : classCategories) sheet.categories << c.name;
    //: The uncategorised assignments of a class with categories, as a column of the export
    if (!classCategories.isEmpty()) sheet.categories << QCoreApplication::translate("ClassCsv", "Other");
    const bool weighted = averages::IsWeighted(db, classId);
    const grading::Scale scale = grading::OfClass(db, classId);
    sheet.lettered = !scale.isEmpty();
    const auto classComments = comments::OfClass(db, classId);
    for (int s : students) {
        const QVariantList who = db.Select("SELECT LastName, FirstName, ID FROM Students WHERE StudentID = ?", {s}).value(0);
        const QVariantList standing =
            db.Select("SELECT Average, Grade FROM StudentClass WHERE StudentID = ? AND ClassID = ?", {s, classId}).value(0);
        Sheet::Student row{who.value(0).toString(), who.value(1).toString(), who.value(2).toString(),
                           standing.value(1).toString(), standing.value(0), {}, {}, {}, {}, {}, {}};
        row.letter = grading::Letter(scale, standing.value(0).isNull() ? std::nullopt : std::optional(standing.value(0).toDouble()))
                         .value_or(QString());
        QHash<int, QVariant> scores;
        QSet<int> excused;
        QSet<int> late;
        db.ForEach("SELECT Scores.AssignmentID, Scores.Score, Scores.\"Drop\", Scores.\"Late\" FROM Scores INNER JOIN "
                   "Assignments ON Scores.AssignmentID = Assignments.AssignmentID WHERE Scores.StudentID = ? AND "
                   "Assignments.ClassID = ?",
                   {s, classId}, [&](const engine::Database::Row& r) {
                       scores.insert(r.toInt(0), r.isNull(1) ? QVariant() : QVariant(r.toDouble(1)));
                       if (!r.isNull(2) && r.toInt(2) != 0) excused.insert(r.toInt(0));
                       if (!r.isNull(3) && r.toInt(3) != 0) late.insert(r.toInt(0));
                   });
        for (int a : assignments) {
            row.scores << scores.value(a);
            row.excused << excused.contains(a);
            row.late << late.contains(a);
            // Only what the student is to read: private notes stay in the grade book.
            const comments::Comment comment = classComments.value({s, a});
            row.comments << (comment.shown ? comment.text : QString());
            sheet.hasComments = sheet.hasComments || comment.shown;
        }
        if (!classCategories.isEmpty())
            for (const std::optional<double>& part : averages::FromScores(db, s, classId, weighted).categoryResults)
                row.categoryResults << (part ? QVariant(*part) : QVariant());
        sheet.students << row;
    }
    return sheet;
}

QString Sheet::Student::lateWork(const QList<Assignment>& assignments) const {
    QStringList work;
    for (int a = 0; a < late.size(); ++a)
        if (late[a]) work << assignments.value(a).description;
    return work.join("; ");
}

QVariant Sheet::Shown(const QVariant& fraction) {
    if (fraction.isNull()) return {};
    const auto units = runtime::ShownPercent(fraction.toDouble());
    return units ? QVariant(double(*units) / 10000.0) : QVariant();
}

QStringList Sheet::assignmentHeadings() const {
    QHash<QString, int> sameDescription;
    for (const Assignment& a : assignments) ++sameDescription[a.description.toCaseFolded()];
    QStringList headings;
    QHash<QString, int> seen;
    for (const Assignment& a : assignments) {
        QString heading = a.description;
        if (sameDescription.value(a.description.toCaseFolded()) > 1 && a.date.isValid())
            heading += QString(" (%1)").arg(a.date.toString(Qt::ISODate));
        const int before = seen[heading.toCaseFolded()]++;
        headings << (before ? QString("%1 (%2)").arg(heading).arg(before + 1) : heading);
    }
    return headings;
}

QStringList Sheet::leadingHeadings() const {
    QStringList headings{
        QCoreApplication::translate("ClassCsv", "Last name"),
        QCoreApplication::translate("ClassCsv", "First name"),
        //: Column heading: the student's ID at school
        QCoreApplication::translate("ClassCsv", "ID"),
        //: Column heading: the class, a course the teacher teaches ("Biology")
        QCoreApplication::translate("ClassCsv", "Class"),
        //: Column heading: the school term the class runs in ("Fall 2026")
        QCoreApplication::translate("ClassCsv", "Term"),
        //: Column heading: the student's average in the class, in percent
        QCoreApplication::translate("ClassCsv", "Average (%)"),
        //: Column heading: the grade the teacher gave the student in the class
        QCoreApplication::translate("ClassCsv", "Grade"),
    };
    //: Column heading: what the average earns on the class's grading scale ("B+")
    if (lettered) headings << QCoreApplication::translate("ClassCsv", "Letter");
    return headings;
}

QString Sheet::suggestedFileName(const QString& extension) const {
    QStringList words;
    for (const QString& part : {className.simplified(), term.simplified()})
        if (!part.isEmpty()) words << part;
    //: The last word of the name a save dialog suggests for an export ("Biology Fall 2026 grades.csv")
    words << QCoreApplication::translate("ClassCsv", "grades");
    return files::NamePart(words.join(' ')).left(200) + "." + extension;
}

QList<QStringList> GradeSheet(const Sheet& sheet, QLocale locale) {
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // A percentage as the sheet shows it, in the spreadsheet's own numbers.
    const auto percent = [&](const QVariant& fraction) {
        const QVariant shown = Sheet::Shown(fraction);
        return shown.isNull() ? QString() : locale.toString(shown.toDouble() * 100, 'f', 2);
    };
    // Names, IDs, grades and descriptions come from school systems and families: written as text,
    // never formulas.
    QList<QStringList> rows;
    QStringList heading;
    for (const QString& h : sheet.leadingHeadings()) heading << h;
    for (const QString& h : sheet.assignmentHeadings()) heading << csv::AsText(h);
    //: Column heading: the assignments the student handed in late
    heading << QCoreApplication::translate("ClassCsv", "Late");
    for (const QString& c : sheet.categories) heading << csv::AsText(c + " (%)");
    if (sheet.withComments)
        for (const QString& h : sheet.assignmentHeadings())
            //: Column heading: the comments shown to the students on the assignment %1
            heading << csv::AsText(QCoreApplication::translate("ClassCsv", "Comment: %1").arg(h));
    rows << heading;
    if (sheet.noteRows) {
        // Labelled in the first column as learning platforms label such rows, which a class-list
        // import passes over.
        const qsizetype leading = sheet.leadingHeadings().size();
        QStringList dates{datesLabel()}, points{pointsLabel()};
        for (qsizetype c = 1; c < leading; ++c) dates << QString(), points << QString();
        for (const Sheet::Assignment& a : sheet.assignments) {
            dates << a.date.toString(Qt::ISODate);
            points << number(a.maxPoints, locale);
        }
        while (dates.size() < heading.size()) dates << QString(), points << QString();
        rows << dates << points;
    }
    for (const Sheet::Student& s : sheet.students) {
        QStringList row{csv::AsText(s.last),      csv::AsText(s.first), csv::AsText(s.id),   csv::AsText(sheet.className),
                        csv::AsText(sheet.term), percent(s.average),   csv::AsText(s.grade)};
        if (sheet.lettered) row << csv::AsText(s.letter);
        for (int a = 0; a < s.scores.size(); ++a)
            row << (s.excused.value(a) ? scoreblock::ExcusedMark() : number(s.scores[a], locale));
        row << csv::AsText(s.lateWork(sheet.assignments));
        for (const QVariant& part : s.categoryResults) row << percent(part);
        if (sheet.withComments)
            for (const QString& comment : s.comments) row << csv::AsText(comment);
        rows << row;
    }
    return rows;
}

std::optional<ClassList> Students(const QList<QStringList>& rows, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    if (rows.isEmpty()) return fail(QCoreApplication::translate("ClassCsv", "The file is empty."));
    // The heading row: the first that names the columns (a title row or two may stand above it).
    int heading = -1;
    QHash<Heading, int> at;
    for (int r = 0; r < std::min<qsizetype>(rows.size(), 10) && heading < 0; ++r) {
        at.clear();
        for (int c = 0; c < rows[r].size(); ++c) {
            const Heading kind = HeadingOf(rows[r][c]);
            if (kind != Heading::Other && !at.contains(kind)) at.insert(kind, c);
        }
        if (at.contains(Heading::Name) || (at.contains(Heading::First) && at.contains(Heading::Last))) heading = r;
    }
    if (heading < 0)
        //: The quoted words are the column headings the import reads; it knows them in English too
        return fail(QCoreApplication::translate("ClassCsv", "The first row must name the columns: \"First name\" and \"Last "
                                                            "name\" (or one \"Name\" column written \"Last, First\"), and if "
                                                            "wanted \"ID\" and \"Notes\"."));
    // The school's own number before a platform's internal one.
    if (!at.contains(Heading::Id) && at.contains(Heading::PlatformId)) at.insert(Heading::Id, at.value(Heading::PlatformId));
    const QStringList& headings = rows[heading];
    QStringList keys;
    for (const QString& h : headings) keys << keyOf(h);

    ClassList list;
    QHash<QString, int> seen;  // a student's ID, or name without one, to where it stands in the list
    for (int r = heading + 1; r < rows.size(); ++r) {
        const QStringList& row = rows[r];
        const int n = r + 1;
        bool blank = true;
        for (const QString& f : row) blank = blank && f.trimmed().isEmpty();
        if (blank) {
            ++list.emptyRows;  // Excel's ",,," rows at the end
            continue;
        }
        bool extraBlank = true;
        for (int c = int(headings.size()); c < row.size(); ++c) extraBlank = extraBlank && row[c].trimmed().isEmpty();
        if (row.size() < headings.size() || !extraBlank)
            //: %2 is how many columns the first row names ("3 columns")
            return fail(QCoreApplication::translate("ClassCsv", "Row %1 has %n fields, but the first row names %2.", nullptr,
                                                    int(row.size()))
                            .arg(n)
                            .arg(QCoreApplication::translate("ClassCsv", "%n columns", nullptr, int(headings.size()))));
        auto value = [&](Heading c) { return at.contains(c) ? row[at[c]].trimmed() : QString(); };
        Incoming s;
        s.row = n;
        if (at.contains(Heading::First) && at.contains(Heading::Last)) {
            s.first = value(Heading::First);
            s.last = value(Heading::Last);
        } else {
            const QString name = value(Heading::Name);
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
        const QString shownName = at.contains(Heading::Name) ? value(Heading::Name) : (s.first + " " + s.last).trimmed();
        if (NotAStudent(row.value(0)) || NotAStudent(shownName) || NotAStudent(s.first) || NotAStudent(s.last)) {
            //: A row of the file passed over, with its first cell or the name it gives
            list.passedOver << QCoreApplication::translate("ClassCsv", "row %1 (%2)")
                                   .arg(n)
                                   .arg(NotAStudent(row.value(0)) ? row.value(0).trimmed() : shownName);
            continue;
        }
        s.id = value(Heading::Id);
        s.notes = value(Heading::Notes);
        // An address that is none is left out, and said; the student still comes.
        s.email = value(Heading::Email);
        if (!s.email.isEmpty() && !email::IsAddress(s.email)) {
            list.badAddresses << QCoreApplication::translate("ClassCsv", "row %1 (%2)").arg(n).arg(s.email.left(40));
            s.email.clear();
        }
        if (s.first.isEmpty()) return fail(QCoreApplication::translate("ClassCsv", "Row %1 has no first name.").arg(n));
        if (s.last.isEmpty()) return fail(QCoreApplication::translate("ClassCsv", "Row %1 has no last name.").arg(n));
        const struct {
            const QString& text;
            const char* field;
            const char* tooLong;
        } sized[] = {
            {s.first, "FirstName",
             QT_TRANSLATE_NOOP("ClassCsv", "Row %1: the first name \"%2\" is longer than the %3 characters the file holds.")},
            {s.last, "LastName",
             QT_TRANSLATE_NOOP("ClassCsv", "Row %1: the last name \"%2\" is longer than the %3 characters the file holds.")},
            {s.id, "ID", QT_TRANSLATE_NOOP("ClassCsv", "Row %1: the ID \"%2\" is longer than the %3 characters the file holds.")},
            {s.notes, "Notes",
             QT_TRANSLATE_NOOP("ClassCsv", "Row %1: the notes \"%2\" is longer than the %3 characters the file holds.")},
        };
        for (const auto& f : sized) {
            const int most = schema::TextSize("Students", f.field);
            if (f.text.size() > most)
                return fail(QCoreApplication::translate("ClassCsv", f.tooLong)
                                .arg(QString::number(n), f.text.left(40), QString::number(most)));
        }
        // The same student twice (copied rows, or a list put together from two) is one student.
        const QString key = s.id.isEmpty() ? "name\t" + s.first.toLower() + "\t" + s.last.toLower() : "id\t" + s.id.toLower();
        if (const auto before = seen.find(key); before != seen.end()) {
            Incoming& first = list.students[before.value()];
            if (first.first.compare(s.first, Qt::CaseInsensitive) != 0 || first.last.compare(s.last, Qt::CaseInsensitive) != 0)
                //: %4 %5 and %6 %7 are the two students' first and last names
                return fail(QCoreApplication::translate("ClassCsv",
                                                        "Rows %1 and %2 give the ID %3 to two students: %4 %5 and %6 %7.")
                                .arg(first.row)
                                .arg(n)
                                .arg(s.id, first.first, first.last, s.first, s.last));
            if (first.notes.isEmpty()) first.notes = s.notes;
            ++list.merged;
            continue;
        }
        seen.insert(key, int(list.students.size()));
        list.students << s;
        if (list.students.size() > kMostStudents)
            return fail(QCoreApplication::translate("ClassCsv", "The file holds more than %1 students; a class list can bring "
                                                                "at most %1 at a time.")
                            .arg(kMostStudents));
    }
    if (list.students.isEmpty())
        return fail(QCoreApplication::translate("ClassCsv", "The file names its columns but holds no students."));

    const bool platformRows = !list.passedOver.isEmpty();
    if (keys.contains("sisuserid") || (platformRows && at.contains(Heading::Name) && keys.contains("section")))
        list.layout = "Canvas";
    else if (keys.contains("idnumber") || (keys.contains("surname") && keys.contains("emailaddress")))
        list.layout = "Moodle";
    else if (keys.contains("emailaddress") && platformRows)
        list.layout = "Google Classroom";
    return list;
}

void Match(const engine::Database& db, int classId, QList<Incoming>& students) {
    // Of several students that fit, one already in the class first.
    const QString find = "SELECT Students.StudentID, StudentClass.ClassID IS NOT NULL FROM Students LEFT JOIN StudentClass "
                         "ON StudentClass.StudentID = Students.StudentID AND StudentClass.ClassID = ? WHERE %1 "
                         "ORDER BY StudentClass.ClassID IS NULL, Students.StudentID LIMIT 1";
    for (Incoming& s : students) {
        QVariantList found;
        s.conflict = false;
        s.fileName.clear();
        if (!s.id.isEmpty()) {
            found = db.Select(find.arg("Students.ID = ?"), {classId, s.id}).value(0);
            if (!found.isEmpty()) {
                // The same ID under another name is no match: the teacher is shown both.
                const QVariantList who =
                    db.Select("SELECT FirstName, LastName FROM Students WHERE StudentID = ?", {found[0]}).value(0);
                const QString first = who.value(0).toString(), last = who.value(1).toString();
                if (first.compare(s.first, Qt::CaseInsensitive) != 0 || last.compare(s.last, Qt::CaseInsensitive) != 0) {
                    s.conflict = true;
                    s.chosen = false;
                    s.fileName = last + ", " + first;
                }
            }
        }
        if (found.isEmpty())
            found = db.Select(find.arg("Students.FirstName = ? AND Students.LastName = ?"), {classId, s.first, s.last}).value(0);
        s.existing = found.isEmpty() ? 0 : found[0].toInt();
        s.onRoster = !found.isEmpty() && found[1].toBool();
    }
}

void Import(engine::Database& db, int classId, const QList<Incoming>& students) {
    engine::Transaction step(db);
    for (const Incoming& s : students) {
        if (!s.chosen) continue;
        int id = s.existing;
        if (!id) {
            db.Run("INSERT INTO Students (FirstName, LastName, ID, Notes) VALUES (?, ?, ?, ?)",
                       {s.first, s.last, s.id.isEmpty() ? QVariant() : QVariant(s.id),
                        s.notes.isEmpty() ? QVariant() : QVariant(s.notes)});
            id = db.Select("SELECT last_insert_rowid()").value(0).value(0).toInt();
        }
        if (db.Select("SELECT 1 FROM StudentClass WHERE StudentID = ? AND ClassID = ?", {id, classId}).isEmpty())
            db.Run("INSERT INTO StudentClass (ClassID, StudentID) VALUES (?, ?)", {classId, id});
        if (!s.email.isEmpty() && db.TableExists("StudentEmails")) email::Set(db, id, s.email);
    }
    step.Commit();
}

}  // namespace classcsv
