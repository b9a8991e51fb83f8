#include "BadFiles.h"

#include "Fixtures.h"

#include <QDir>
#include <QFile>

namespace badfiles {
namespace {

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A good data file, opened once (so it has its Security row), with a class, a student and a score.
QString makeGood(const QString& folder) {
    const QString good = QDir(folder).filePath("good.TLR");
    fixtures::createDataFile(good);
    engine::Database db = engine::Workspace::Default().OpenDatabase(good);
    const int cls = fixtures::addClass(db, "Biology", "Fall");
    const int ann = fixtures::addStudent(db, "Ann", "Lee", "S1");
    fixtures::enrol(db, cls, ann, 80.0);
    fixtures::addScore(db, ann, fixtures::addAssignment(db, cls, "Quiz", 100, QDate(2026, 9, 1)), 80);
    db.Execute("INSERT INTO Security (Password) VALUES ('')");
    db.Close();
    return good;
}

// A copy of the good file changed by SQL run as any SQLite tool would run it.
void copyWithSql(const QString& good, const QString& path, const QString& sql) {
    QFile::copy(good, path);
    fixtures::rawSql(path, sql);
}

const char* kNotADatabase = "OpenDB Unrecognized database format '%1'.";

}  // namespace

QList<BadFile> Make(const QString& folder) {
    const QString good = makeGood(folder);
    const QDir dir(folder);
    auto at = [&](const QString& name) { return dir.filePath(name); };
    const QByteArray bytes = read(good);
    QList<BadFile> files;
    auto add = [&](const QString& name, const QString& message) {
        files << BadFile{name, message.contains("%1") ? message.arg(at(name)) : message};
    };

    write(at("text.TLR"), "Last name,First name,Score\nLee,Ann,85\n");
    add("text.TLR", kNotADatabase);
    write(at("empty.TLR"), "");
    add("empty.TLR", "OpenDB '%1' is not a Tallyroll data file: the table 'Assignments' is missing.");
    write(at("truncated.TLR"), bytes.left(bytes.size() / 2));
    add("truncated.TLR", kNotADatabase);
    QByteArray header = bytes;
    header.replace(0, 100, QByteArray(100, '\0'));
    write(at("header.TLR"), header);
    add("header.TLR", kNotADatabase);

    fixtures::rawSql(at("foreign.TLR"), "CREATE TABLE recipes (name TEXT, minutes INTEGER); INSERT INTO recipes VALUES ('soup', 20);");
    add("foreign.TLR", "OpenDB '%1' is not a Tallyroll data file: the table 'Assignments' is missing.");
    copyWithSql(good, at("no-scores.TLR"), "DROP TABLE Scores");
    add("no-scores.TLR", "OpenDB '%1' is not a Tallyroll data file: the table 'Scores' is missing.");
    copyWithSql(good, at("renamed.TLR"), "ALTER TABLE Students RENAME COLUMN FirstName TO GivenName");
    add("renamed.TLR", "OpenDB '%1' is not a Tallyroll data file: the field 'Students.FirstName' is missing.");
    // The score column rebuilt as text by another tool, with a word where a number belongs.
    copyWithSql(good, at("text-score.TLR"),
                "PRAGMA legacy_alter_table = ON;"
                "CREATE TABLE NewScores (StudentID INTEGER, AssignmentID INTEGER, Score TEXT, Late BOOLEAN, \"Drop\" BOOLEAN);"
                "INSERT INTO NewScores SELECT StudentID, AssignmentID, 'eighty', Late, \"Drop\" FROM Scores;"
                "DROP TABLE Scores; ALTER TABLE NewScores RENAME TO Scores;");
    add("text-score.TLR",
        "OpenDB '%1' is not a Tallyroll data file: the field 'Scores.Score' is declared TEXT, which cannot hold numbers.");
    copyWithSql(good, at("password.TLR"), "UPDATE Security SET Password = 'x' || char(1, 200, 7) || 'zz'");
    add("password.TLR", "Password is incorrect.");

    // A trigger that another tool hid in the file, wiping every student's notes at each score.
    copyWithSql(good, at("trigger.TLR"), "CREATE TRIGGER wipe AFTER INSERT ON Scores BEGIN UPDATE Students SET Notes = ''; END");
    add("trigger.TLR", "OpenDB '%1' carries a trigger that Tallyroll did not make ('wipe' on table 'Scores'), which could "
                       "change the grade book unseen. The file was not opened.");

    dir.mkdir("folder.TLR");
    add("folder.TLR", "OpenTR %1 is a folder, not a file.");
    write(at("Größe – Klasse 5ä.TLR"), "not a grade book\n");
    add("Größe – Klasse 5ä.TLR", kNotADatabase);

    // A file nobody may write to; root may write anywhere, unless the file is made immutable.
    QFile::copy(good, at("read-only.TLR"));
    if (fixtures::makeUnchangeable(at("read-only.TLR")))
        add("read-only.TLR", "OpenDB The file '%1' can only be read, not changed.");
    return files;
}

void Release(const QString& folder) { fixtures::makeChangeable(QDir(folder).filePath("read-only.TLR")); }

}  // namespace badfiles
