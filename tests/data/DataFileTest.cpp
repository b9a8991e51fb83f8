#include "data/Categories.h"
#include "data/Crypt.h"
#include "data/DataFile.h"
#include "data/Schema.h"
#include "support/BadFiles.h"
#include "support/Fixtures.h"
#include "support/OtherProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QScopeGuard>
#include <sys/stat.h>
#include <QTest>
#include <sqlite3.h>

using namespace fixtures;
using datafile::OpenResult;

namespace {

QString schemaDump(const QString& file) {
    engine::Database db = engine::Workspace::Default().OpenDatabase(file, engine::Workspace::Mode::ReadOnly);
    engine::Recordset rs = db.OpenDynaset("SELECT type || ' ' || name || ' ' || IFNULL(sql, '') AS s FROM sqlite_master ORDER BY name");
    QString out;
    while (!rs.AtEOF()) {
        out += rs.field("s").toString() + "\n";
        rs.MoveNext();
    }
    db.Close();
    return out;
}

class DataFileTest : public TempFolderTest {
protected:
    OpenResult open(const QString& name, const QString& password = {}) {
        st.FileName = path(name);
        st.LockFileName = engine::Workspace::LockFilePath(st.FileName);
        st.FilePassword = password;
        return datafile::OpenDB(st, ui);
    }

    // A file as the earliest format wrote it: no Version table, no UseWeight, no stored queries.
    void makeEarliestFormat(const QString& name) {
        createDataFile(path(name));
        {
            engine::Database db = engine::Workspace::Default().OpenDatabase(path(name));
            const int cls = addClass(db, "Old class", "1998", QVariant());
            const int s = addStudent(db, "Ann", "Lee");
            enrol(db, cls, s, 0.5);
            db.Close();
        }
        rawSql(path(name), "DROP VIEW ClassSummary; DROP VIEW ScoreSummary; DROP TABLE Version; "
                           "ALTER TABLE Classes DROP COLUMN UseWeight;");
    }

    // A file and its journal as a program that died in the middle of a change left them: a change
    // too big for the cache, part of it already in the file, the journal holding the rest. The
    // classes were "Before" and were being changed.
    void leaveInTheMiddleOfAChange(const QString& name) {
        createDataFile(path("live.TLR"));
        rawSql(path("live.TLR"), "INSERT INTO Classes (ClassName) VALUES ('Before')");
        sqlite3* writer = nullptr;
        ASSERT_EQ(sqlite3_open(path("live.TLR").toUtf8().constData(), &writer), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(writer,
                               "PRAGMA journal_mode = DELETE; PRAGMA cache_size = 2; BEGIN; UPDATE Classes SET ClassName = "
                               "'During'; WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 3000) "
                               "INSERT INTO Classes (ClassName, Notes) SELECT 'During', printf('%.40c', 'x') FROM n",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        ASSERT_TRUE(QFile::copy(path("live.TLR"), path(name)));
        ASSERT_TRUE(QFile::copy(path("live.TLR-journal"), path(name + "-journal")));
        sqlite3_close(writer);
    }

    ProgramState st;
    ScriptedUi ui;
};

TEST_F(DataFileTest, EarliestFormatIsUpgradedOnceAndKeepsItsRows) {
    makeEarliestFormat("old.TLR");
    ASSERT_EQ(open("old.TLR"), OpenResult::Opened) << ui.messages.join("|").toStdString();
    EXPECT_EQ(float(scalar(st.CurrentDB, "SELECT VersionNumber FROM Version").toDouble()), 2.01f);
    EXPECT_EQ(scalar(st.CurrentDB, "SELECT COUNT(*) FROM Version").toInt(), 1);
    EXPECT_TRUE(st.CurrentDB.FieldNames("Classes").contains("UseWeight"));
    EXPECT_TRUE(scalar(st.CurrentDB, "SELECT UseWeight FROM Classes").isNull());
    EXPECT_EQ(scalar(st.CurrentDB, "SELECT Class FROM ClassSummary").toString(), "Old class");
    EXPECT_EQ(st.CurrentDB.QueryDefSql("ScoreSummary"), schema::QueryText("ScoreSummary"));
    datafile::CloseDataFile(st);

    const QString upgraded = schemaDump(path("old.TLR"));
    ASSERT_EQ(open("old.TLR"), OpenResult::Opened);
    datafile::CloseDataFile(st);
    EXPECT_EQ(schemaDump(path("old.TLR")), upgraded) << "a second opening changes nothing";
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(DataFileTest, IntermediateFormatGetsTheNewScoreSummary) {
    createDataFile(path("v2.TLR"));
    rawSql(path("v2.TLR"), "UPDATE Version SET VersionNumber = 2; DROP VIEW ScoreSummary; "
                           "CREATE VIEW ScoreSummary AS SELECT StudentID FROM Scores;");
    ASSERT_EQ(open("v2.TLR"), OpenResult::Opened);
    EXPECT_EQ(st.CurrentDB.QueryDefSql("ScoreSummary"), schema::QueryText("ScoreSummary"));
    EXPECT_EQ(float(scalar(st.CurrentDB, "SELECT VersionNumber FROM Version").toDouble()), 2.01f);
}

TEST_F(DataFileTest, CurrentFormatGetsItsHistoryCategoriesAndScalesOnceAndNothingElse) {
    createDataFile(path("new.TLR"));
    const QString before = schemaDump(path("new.TLR"));
    ASSERT_EQ(open("new.TLR"), OpenResult::Opened);
    datafile::CloseDataFile(st);
    const QString opened = schemaDump(path("new.TLR"));
    QStringList added = opened.split('\n');
    QStringList kept = added;
    const QStringList additions{"History",        "Categories",    "AssignmentCategories", "CategoryOther",
                                "AveragingRules", "GradingScales", "DefaultGradingScale", "ScoreComments",
                                "StudentEmails"};
    added.removeIf([&](const QString& line) {
        for (const QString& table : additions)
            if (line.contains(" ON " + table + " ") || line.startsWith("table " + table + " ") ||
                line.startsWith("index sqlite_autoindex_" + table + "_"))
                return false;
        return true;
    });
    kept.removeIf([&](const QString& line) { return added.contains(line); });
    EXPECT_EQ(kept.join(QChar(10)).toStdString(), before.toStdString()) << "every table, index and query stays as it was";
    // The tables and their indexes: History's two, one for the categories of a class, one for the
    // assignments of a category, and the comments' key and their index by assignment.
    EXPECT_EQ(added.size(), 15) << added.join('\n').toStdString();
    {
        engine::Database db = engine::Workspace::Default().OpenDatabase(path("new.TLR"), engine::Workspace::Mode::ReadOnly);
        EXPECT_EQ(scalar(db, "SELECT Version FROM AveragingRules").toInt(), categories::kRulesVersion);
    }
    ASSERT_EQ(open("new.TLR"), OpenResult::Opened);
    datafile::CloseDataFile(st);
    EXPECT_EQ(schemaDump(path("new.TLR")), opened) << "a second opening changes nothing";
}

// A file whose averages a newer version computed by rules of its own is not opened for writing,
// and nothing in it changes.
TEST_F(DataFileTest, AFileOfNewerAveragingRulesIsLeftAsItIs) {
    createDataFile(path("newer.TLR"));
    ASSERT_EQ(open("newer.TLR"), OpenResult::Opened);
    datafile::CloseDataFile(st);
    rawSql(path("newer.TLR"), QString("UPDATE AveragingRules SET Version = %1").arg(categories::kRulesVersion + 1));
    const QByteArray before = fileBytes("newer.TLR");
    ui.messages.clear();
    EXPECT_EQ(open("newer.TLR"), OpenResult::Failed);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("newer.TLR was last written by a newer version of Tallyroll")) << ui.messages[0].toStdString();
    EXPECT_FALSE(st.CurrentDB.isOpen());
    EXPECT_EQ(fileBytes("newer.TLR"), before);
}

TEST_F(DataFileTest, UpgradeThatFailsHalfWayLeavesTheFileAsItWas) {
    makeEarliestFormat("broken.TLR");
    // Another tool left a table where the upgrade must put a stored query.
    rawSql(path("broken.TLR"), "CREATE TABLE ClassSummary (x)");
    const QByteArray before = fileBytes("broken.TLR");
    EXPECT_EQ(open("broken.TLR"), OpenResult::Failed);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("OpenDB ")) << ui.messages[0].toStdString();
    EXPECT_EQ(fileBytes("broken.TLR"), before);
    EXPECT_FALSE(st.isFileOpen());
    EXPECT_TRUE(st.FileName.isEmpty());
    EXPECT_FALSE(QFile::exists(path("broken.LDB")));
}

TEST_F(DataFileTest, FirstOpeningStoresThePasswordScrambled) {
    createDataFile(path("p.TLR"));
    ASSERT_EQ(open("p.TLR", "Secret"), OpenResult::Opened);
    const QString stored = scalar(st.CurrentDB, "SELECT Password FROM Security").toString();
    EXPECT_NE(stored, "Secret");
    EXPECT_EQ(secret::Crypt(stored), "Secret");
    datafile::CloseDataFile(st);

    struct Case {
        const char* typed;
        OpenResult result;
    };
    for (const Case& c : {Case{"Secret", OpenResult::Opened}, Case{"secret", OpenResult::WrongPassword},
                          Case{"", OpenResult::WrongPassword}, Case{"Secret ", OpenResult::WrongPassword}}) {
        ui.messages.clear();
        EXPECT_EQ(open("p.TLR", c.typed), c.result) << c.typed;
        if (c.result == OpenResult::WrongPassword) {
            EXPECT_EQ(ui.messages, QStringList{"Password is incorrect."});
            EXPECT_TRUE(st.FileName.isEmpty());
            EXPECT_FALSE(st.isFileOpen());
            EXPECT_FALSE(st.ClassesRS.isOpen());
            EXPECT_FALSE(QFile::exists(path("p.LDB")));
        }
        datafile::CloseDataFile(st);
    }
}

TEST_F(DataFileTest, EmptyPasswordOpensOnlyWithAnEmptyPrompt) {
    createDataFile(path("e.TLR"));
    ASSERT_EQ(open("e.TLR", ""), OpenResult::Opened);
    datafile::CloseDataFile(st);
    EXPECT_EQ(open("e.TLR", "x"), OpenResult::WrongPassword);
    EXPECT_EQ(open("e.TLR", ""), OpenResult::Opened);
}

TEST_F(DataFileTest, FilesThatAreNoDataFilesAreRefusedUntouched) {
    createDataFile(path("open.TLR"));
    ASSERT_EQ(open("open.TLR"), OpenResult::Opened);
    const int cls = addClass(st.CurrentDB, "Kept");
    st.CurrentClassID = cls;

    const QList<badfiles::BadFile> files = badfiles::Make(m_dir.path());
    auto release = qScopeGuard([&] { badfiles::Release(m_dir.path()); });
    for (const badfiles::BadFile& bad : files) {
        if (bad.message == "Password is incorrect.") continue;  // that one closes the open file, as it should
        const QString name = bad.name;
        const QByteArray before = fileBytes(name);
        const bool existed = QFile::exists(path(name));
        ui.messages.clear();
        EXPECT_EQ(open(name), OpenResult::Failed) << name.toStdString();
        ASSERT_EQ(ui.messages.size(), 1) << name.toStdString();
        if (!bad.message.startsWith("OpenTR")) {
            EXPECT_EQ(ui.messages[0], bad.message);
        }
        EXPECT_EQ(fileBytes(name), before) << name.toStdString();
        EXPECT_EQ(QFile::exists(path(name)), existed) << name.toStdString();
        EXPECT_FALSE(QFile::exists(engine::Workspace::LockFilePath(path(name)))) << name.toStdString();
        // The file that was open is still fully open.
        EXPECT_EQ(st.FileName, path("open.TLR"));
        EXPECT_EQ(st.LockFileName, path("open.LDB"));
        ASSERT_TRUE(st.ClassesRS.isOpen());
        st.ClassesRS.setIndex("ClassID");
        st.ClassesRS.Seek("=", cls);
        EXPECT_FALSE(st.ClassesRS.NoMatch());
    }
}

// A program that died in the middle of a change leaves its journal beside the file; opening the
// file puts it back as it was before that change.
TEST_F(DataFileTest, AFileLeftInTheMiddleOfAChangeOpensAsItWasBefore) {
    leaveInTheMiddleOfAChange("died.TLR");

    ASSERT_EQ(open("died.TLR"), OpenResult::Opened) << ui.messages.join(" | ").toStdString();
    EXPECT_EQ(scalar(st.CurrentDB, "SELECT group_concat(ClassName) FROM Classes").toString(), "Before");
    EXPECT_EQ(scalar(st.CurrentDB, "PRAGMA integrity_check").toString(), "ok");
    datafile::CloseDataFile(st);
    EXPECT_FALSE(QFile::exists(path("died.TLR-journal")));
}

TEST_F(DataFileTest, OpeningAnotherFileReleasesThePreviousOne) {
    createDataFile(path("a.TLR"));
    createDataFile(path("b.TLR"));
    ASSERT_EQ(open("a.TLR"), OpenResult::Opened);
    engine::Recordset oldClasses = st.ClassesRS;
    ASSERT_EQ(open("b.TLR"), OpenResult::Opened);
    EXPECT_FALSE(oldClasses.isOpen());
    EXPECT_FALSE(QFile::exists(path("a.LDB")));
    EXPECT_TRUE(QFile::exists(path("b.LDB")));
    EXPECT_EQ(st.CurrentDB.Name(), path("b.TLR"));
    datafile::CloseDataFile(st);
    EXPECT_FALSE(QFile::exists(path("b.LDB")));
    EXPECT_EQ(st.FileName, path("b.TLR")) << "closing keeps the name";
}

TEST_F(DataFileTest, NamesMustEndInTlr) {
    struct Case {
        const char* name;
        bool accepted;
        const char* lock;
    };
    const Case cases[] = {
        {"/w/Work.2024/marks.tlr", true, "/w/Work.2024/marks.LDB"},
        {"/w/marks.TlR", true, "/w/marks.LDB"},
        {"/w/marks.txt", false, ""},
        {"/w/marks", false, ""},
        {"/w/Work.TLR/marks", false, ""},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        st.LockFileName.clear();
        EXPECT_EQ(datafile::CheckName(st, ui, c.name), c.accepted) << c.name;
        EXPECT_EQ(st.LockFileName, c.lock);
        EXPECT_EQ(ui.messages, c.accepted ? QStringList{} : QStringList{"File must have .TLR as extension"});
    }
}

TEST_F(DataFileTest, SameFileSeesThroughSpellings) {
    createDataFile(path("same.TLR"));
    ASSERT_TRUE(QFile::link(path("same.TLR"), path("link.TLR")));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("sub"));
    EXPECT_TRUE(datafile::SameFile(path("same.TLR"), path("sub/../same.TLR")));
    EXPECT_TRUE(datafile::SameFile(path("same.TLR"), path("link.TLR")));
    EXPECT_FALSE(datafile::SameFile(path("same.TLR"), path("other.TLR")));
}

TEST_F(DataFileTest, AFileOpenInAnotherProgramIsOpenedOnlyIfTheTeacherSaysSo) {
    createDataFile(path("shared.TLR"));
    OtherProgram other(path("shared.TLR"), OtherProgram::Holds::TallyrollWindow);
    ASSERT_TRUE(other.started());
    const QByteArray before = fileBytes("shared.TLR");

    // The teacher is told who has the file, and says no: nothing opens, nothing changes.
    ui.answerMsgBox(Ui::Answer::No);
    EXPECT_EQ(open("shared.TLR"), OpenResult::Failed);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].contains("shared.TLR is already open in another Tallyroll window")) << ui.messages[0].toStdString();
    EXPECT_TRUE(ui.messages[0].contains(QString::number(other.pid()))) << ui.messages[0].toStdString();
    EXPECT_FALSE(st.isFileOpen());
    EXPECT_EQ(fileBytes("shared.TLR"), before);

    // Says yes: it opens, and closing it leaves the other program's lock alone.
    ui.answerMsgBox(Ui::Answer::Yes);
    EXPECT_EQ(open("shared.TLR"), OpenResult::Opened);
    datafile::CloseDataFile(st);
    EXPECT_TRUE(QFile::exists(path("shared.LDB")));

    // A lock left by a program that died is no reason to ask.
    other.kill();
    ASSERT_TRUE(QFile::exists(path("shared.LDB")));
    ui.messages.clear();
    EXPECT_EQ(open("shared.TLR"), OpenResult::Opened);
    EXPECT_TRUE(ui.messages.isEmpty());
    datafile::CloseDataFile(st);
    EXPECT_FALSE(QFile::exists(path("shared.LDB")));
    EXPECT_TRUE(ui.allAnswersUsed());
}

// One file is one lock, whatever path names it: a link to the file or another spelling of its
// path finds the other program all the same, and no second lock file is made.
TEST_F(DataFileTest, EveryPathToAFileOpenElsewhereFindsTheOtherProgram) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("sub"));
    createDataFile(path("shared.TLR"));
    ASSERT_TRUE(QFile::link(path("shared.TLR"), path("sub/link.TLR")));
    OtherProgram other(path("shared.TLR"), OtherProgram::Holds::TallyrollWindow);
    ASSERT_TRUE(other.started());
    for (const char* spelling : {"sub/link.TLR", "sub/../shared.TLR", "sub//../shared.TLR"}) {
        SCOPED_TRACE(spelling);
        ui.messages.clear();
        ui.answerMsgBox(Ui::Answer::No);
        EXPECT_EQ(open(spelling), OpenResult::Failed);
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].contains("is already open in another Tallyroll window")) << ui.messages[0].toStdString();
        EXPECT_TRUE(ui.messages[0].contains(QString::number(other.pid()))) << ui.messages[0].toStdString();
    }
    EXPECT_FALSE(QFile::exists(path("sub/link.LDB")));
    EXPECT_TRUE(ui.allAnswersUsed());
}

// After "Open anyway" the file is open in two programs; when the first lets go, the second takes
// the lock over, so that a third is still warned.
TEST_F(DataFileTest, AFileOpenedAnywayIsLockedOnceTheOtherProgramLetsGo) {
    createDataFile(path("shared.TLR"));
    auto holder = [&] {
        QLockFile probe(path("shared.LDB"));
        qint64 pid = 0;
        QString host, program;
        return probe.getLockInfo(&pid, &host, &program) ? pid : 0;
    };
    OtherProgram other(path("shared.TLR"), OtherProgram::Holds::TallyrollWindow);
    ASSERT_TRUE(other.started());
    ui.answerMsgBox(Ui::Answer::Yes);
    ASSERT_EQ(open("shared.TLR"), OpenResult::Opened);
    EXPECT_EQ(holder(), other.pid());

    other.quit();
    EXPECT_TRUE(QTest::qWaitFor([&] { return holder() == QCoreApplication::applicationPid(); }, 5000))
        << "the lock is held by process " << holder();
    datafile::CloseDataFile(st);
    EXPECT_FALSE(QFile::exists(path("shared.LDB")));
}

// A data file holds the grades of a whole class: it is made readable by the teacher alone.
TEST_F(DataFileTest, ANewFileIsTheTeachersAlone) {
    const mode_t before = umask(022);  // the usual: new files readable by everyone
    auto restore = qScopeGuard([&] { umask(before); });
    createDataFile(path("new.TLR"));
    EXPECT_EQ(fileMode(path("new.TLR")), 0600);
    ASSERT_EQ(open("new.TLR"), OpenResult::Opened);
    addClass(st.CurrentDB, "Biology");
    EXPECT_EQ(fileMode(path("new.TLR")), 0600);
}

// A file left in the middle of a change on a disk that can only be read (a CD, a locked USB stick,
// a share mounted read-only) cannot be put right there: the teacher is told what to do.
TEST_F(DataFileTest, AFileLeftInTheMiddleOfAChangeOnAReadOnlyDiskIsExplained) {
    SmallDisk disk(path("stick"), 1024);
    if (!disk.available()) GTEST_SKIP() << "this machine cannot mount a file system of its own";
    leaveInTheMiddleOfAChange("stick/died.TLR");
    ASSERT_TRUE(disk.makeReadOnly());
    const QByteArray before = fileBytes("stick/died.TLR");

    EXPECT_EQ(open("stick/died.TLR"), OpenResult::Failed);
    EXPECT_EQ(ui.messages,
              QStringList{"OpenDB The file '" + path("stick/died.TLR") +
                          "' was left in the middle of a change by a program that stopped, and the change can only be "
                          "undone where the file can be written to. Copy the file, together with 'died.TLR-journal' "
                          "beside it, to a folder you can change, and open it there."});
    EXPECT_EQ(fileBytes("stick/died.TLR"), before);
    EXPECT_FALSE(st.isFileOpen());
}

}  // namespace
