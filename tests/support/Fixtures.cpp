/*
 * Test scaffolding. TempFolderTest points the program's window folder and XDG data home at fresh
 * temporary folders. AppTest builds a Context over the scripted UI and wires its windows. The
 * fixtures functions create, open and fill data files through the engine, read single values back,
 * and print whole grade books as sorted text so two files can be compared. rawSql and the
 * permission helpers bypass the engine and change files directly.
 */
#include "Fixtures.h"

#include "app/Windows.h"
#include "data/DataFile.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <sys/stat.h>
#include <unistd.h>
#include <sqlite3.h>

void TempFolderTest::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    // Set before AppTest builds its Context, so anything the program reads from these variables
    // points into this test's folders.
    qputenv("TALLYROLL_WINDIR", m_dir.path().toUtf8());
    ASSERT_TRUE(m_dataHome.isValid());
    qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
}

QByteArray TempFolderTest::fileBytes(const QString& name) const {
    QFile f(path(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void TempFolderTest::writeFile(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
    f.write(bytes);
}

void AppTest::SetUp() {
    TempFolderTest::SetUp();
    ctx = std::make_unique<Context>(ui);
    ConnectWindows(*ctx);
}

void AppTest::TearDown() {
    // A question never asked or a window that never opened means the test did not do what it says.
    EXPECT_TRUE(ui.allAnswersUsed()) << "a scripted answer or window was never used: " << ui.unusedAnswers().toStdString();
    // The scripted answers are checked first, and the context is destroyed before deferred
    // deletions are flushed.
    ctx.reset();
    // Windows unloaded with deleteLater go now, before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

namespace fixtures {

void createDataFile(const QString& path) {
    ProgramState st;
    st.FileName = path;
    datafile::CreateDB(st);
}

void openDataFile(ProgramState& st, ScriptedUi& ui, const QString& path, const QString& password) {
    st.FileName = path;
    st.LockFileName = engine::Workspace::LockFilePath(path);
    st.FilePassword = password;
    // ASSERT in a void helper returns only from the helper, so the calling test goes on unless it
    // checks for a fatal failure.
    ASSERT_EQ(datafile::OpenDB(st, ui), datafile::OpenResult::Opened) << ui.messages.join(" | ").toStdString();
}

void rawSql(const QString& file, const QString& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    // EXPECT rather than ASSERT, so the error text is still freed and the handle closed when the
    // SQL fails.
    EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

bool makeUnchangeable(const QString& path) {
    const bool folder = QFileInfo(path).isDir();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                    (folder ? QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther
                                            : QFileDevice::Permissions()));
    // Without root, the permission bits alone stop writes, so this returns true. Root ignores
    // those bits, so the result depends on chattr +i exiting with zero, and false tells the caller
    // to skip the case.
    return geteuid() != 0 || QProcess::execute("chattr", {"+i", path}) == 0;
}

void makeChangeable(const QString& path) {
    // The immutable flag must come off before the chmod, because the permissions of an immutable
    // file cannot be changed.
    if (geteuid() == 0) QProcess::execute("chattr", {"-i", path});
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    (QFileInfo(path).isDir() ? QFileDevice::ExeOwner : QFileDevice::Permissions()));
}

int fileMode(const QString& path) {
    struct stat info {};
    // Keeps only the permission bits: a file with mode 0644 gives 420 in decimal. The result is -1
    // when stat fails.
    return stat(path.toUtf8().constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

namespace {
int addRow(engine::Database& db, const QString& table, const QList<QPair<QString, QVariant>>& fields) {
    engine::Recordset rs = db.OpenTable(table);
    rs.AddNew();
    for (const auto& [name, value] : fields) rs.setField(name, value);
    rs.Update();
    // Moving to the last modified record makes the field read come from the new row. Its first
    // column is returned as the key.
    rs.setBookmark(rs.LastModified());
    const QString key = rs.fieldNames().first();
    return rs.field(key).toInt();
}
}  // namespace

int addClass(engine::Database& db, const QString& name, const QString& term, QVariant useWeight) {
    return addRow(db, "Classes", {{"ClassName", name}, {"Term", term}, {"UseWeight", useWeight}});
}

int addStudent(engine::Database& db, const QString& first, const QString& last, const QString& id) {
    return addRow(db, "Students", {{"FirstName", first}, {"LastName", last}, {"ID", id}});
}

void enrol(engine::Database& db, int classId, int studentId, QVariant average, QVariant grade) {
    // The value addRow returns is dropped here.
    addRow(db, "StudentClass", {{"ClassID", classId}, {"StudentID", studentId}, {"Average", average}, {"Grade", grade}});
}

int addAssignment(engine::Database& db, int classId, const QString& description, QVariant maxPoints, QDate date,
                  QVariant weight) {
    return addRow(db, "Assignments", {{"ClassID", classId}, {"Description", description}, {"MaximumPoints", maxPoints},
                                      {"Date", date}, {"Weight", weight}});
}

void addScore(engine::Database& db, int studentId, int assignmentId, double score) {
    addRow(db, "Scores", {{"StudentID", studentId}, {"AssignmentID", assignmentId}, {"Score", score}, {"Late", false},
                          {"Drop", false}});
}

QVariant scalar(const engine::Database& db, const QString& sql) {
    // db is const, so the dynaset is opened on a copy.
    engine::Database copy = db;
    engine::Recordset rs = copy.OpenDynaset(sql);
    // An empty result gives an invalid QVariant.
    if (rs.RecordCount() == 0) return {};
    return rs.field(rs.fieldNames().first());
}

QVariant scalarFile(const QString& path, const QString& sql) {
    engine::Database db = engine::Workspace::Default().OpenDatabase(path, engine::Workspace::Mode::ReadOnly);
    QVariant v = scalar(db, sql);
    db.Close();
    return v;
}

QString gradeBookText(const engine::Database& db, Averages averages) {
    QString out;
    for (const char* table : {"Classes", "Students", "Assignments", "StudentClass", "Scores", "Categories",
                              "AssignmentCategories", "CategoryOther"}) {
        if (!db.TableExists(table)) continue;
        // With Averages::Left the stored Average column is left out, so files that differ only in
        // their averages print the same.
        const QString columns = QString(table) == "StudentClass" && averages == Averages::Left ? "ClassID, StudentID, Grade" : "*";
        // Sorting by the first two columns keeps the output independent of the order in which rows
        // were inserted.
        for (const QVariantList& r : db.Select(QString("SELECT %1 FROM \"%2\" ORDER BY 1, 2").arg(columns, table))) {
            QStringList values;
            for (const QVariant& v : r)
                values << (v.isNull() ? QString("null")
                           : v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 17)
                                                             : v.toString());
            out += QString(table) + ": " + values.join(" | ") + "\n";
        }
    }
    return out;
}

}  // namespace fixtures
