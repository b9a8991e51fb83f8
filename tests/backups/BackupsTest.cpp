#include "data/Backups.h"
#include "data/DataFile.h"
#include "support/Fixtures.h"
#include "support/OtherProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace fixtures;

namespace {

QDateTime at(const char* text) { return QDateTime::fromString(text, "yyyy-MM-dd HH:mm"); }

// The keeping rule on dates, with "now" given: the newest 10, the newest of each of the last 14
// days, the newest of each week of the last year.
TEST(BackupRuleTest, KeepsTheNewestTenOnePerDayAndOnePerWeek) {
    const QDateTime now = at("2026-12-13 12:00");
    QList<QDateTime> tenToday;
    for (int h = 2; h < 12; ++h) tenToday << now.addSecs(-3600 * (12 - h));
    const struct Case {
        const char* what;
        QList<QDateTime> made;
        QList<QDateTime> removed;
    } cases[] = {
        {"twelve copies today: the two oldest go", QList<QDateTime>{at("2026-12-13 00:00"), at("2026-12-13 01:00")} + tenToday,
         {at("2026-12-13 01:00"), at("2026-12-13 00:00")}},
        {"an older day of the last two weeks keeps its newest", tenToday + QList<QDateTime>{at("2026-12-10 09:00"), at("2026-12-10 10:00"), at("2026-12-10 11:00")},
         {at("2026-12-10 10:00"), at("2026-12-10 09:00")}},
        {"an older week keeps its newest", tenToday + QList<QDateTime>{at("2026-11-02 10:00"), at("2026-11-03 10:00"), at("2026-10-20 10:00")},
         {at("2026-11-02 10:00")}},
        {"older than a year goes", tenToday + QList<QDateTime>{at("2025-11-01 10:00")}, {at("2025-11-01 10:00")}},
        {"the newest ten stay however old", {at("2020-01-01 10:00"), at("2020-01-02 10:00"), at("2021-05-01 10:00")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(backups::ToRemove(c.made, now), c.removed);
    }
}

class BackupsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        createDataFile(path("b.TLR"));
        engine::Database db = engine::Workspace::Default().OpenDatabase(path("b.TLR"));
        const int cls = addClass(db, "Biology");
        const int s = addStudent(db, "Ann", "Archer");
        enrol(db, cls, s);
        addScore(db, s, addAssignment(db, cls, "Test", 10, QDate(2026, 9, 1)), 7);
        db.Close();
        db = engine::Workspace::Default().OpenDatabase(path("b.TLR"));
        file = db;
    }
    void TearDown() override {
        file.Close();
        AppTest::TearDown();
    }
    QStringList copies() { return backups::CopiesOf(path("b.TLR")); }
    // Lets the event loop run until the copy begun on opening is done.
    void waitForCopy(backups::Keeper& keeper) { ASSERT_TRUE(QTest::qWaitFor([&] { return !keeper.isCopying(); }, 5000)); }

    engine::Database file;
    QDateTime now = at("2026-12-13 12:00");
};

// A copy on opening (made as the event loop runs), at most one an hour; before a big change always;
// each a complete data file, readable by the teacher alone, in a folder only she can open.
TEST_F(BackupsTest, CopiesAreMadeWhenDueAndAreWholePrivateFiles) {
    backups::Keeper keeper([this] { return now; });
    keeper.Copy(file, path("b.TLR"), backups::Reason::Opened);
    EXPECT_TRUE(keeper.isCopying());
    waitForCopy(keeper);
    ASSERT_EQ(copies().size(), 1);
    EXPECT_EQ(QFileInfo(copies()[0]).fileName(), "b 2026-12-13 12.00.00.TLR");
    EXPECT_EQ(fileMode(copies()[0]), 0600);
    EXPECT_EQ(fileMode(backups::FolderFor(path("b.TLR"))), 0700);
    EXPECT_EQ(fileMode(QFileInfo(backups::FolderFor(path("b.TLR"))).path()), 0700) << "the program's data folder";
    EXPECT_EQ(scalarFile(copies()[0], "SELECT Score FROM Scores").toDouble(), 7.0);
    EXPECT_EQ(scalarFile(copies()[0], "PRAGMA integrity_check").toString(), "ok");

    now = now.addSecs(40 * 60);
    keeper.Copy(file, path("b.TLR"), backups::Reason::Closing);
    EXPECT_EQ(copies().size(), 1) << "not twice within the hour";
    keeper.Copy(file, path("b.TLR"), backups::Reason::BeforeChange);
    EXPECT_EQ(copies().size(), 2) << "before a big change, always";
    now = now.addSecs(61 * 60);
    keeper.Copy(file, path("b.TLR"), backups::Reason::Closing);
    EXPECT_EQ(copies().size(), 3);
    EXPECT_EQ(QFileInfo(copies()[0]).fileName(), "b 2026-12-13 13.41.00.TLR");
}

// Copies made within one second are numbered, and each counts as one copy for the keeping rule:
// the oldest go, never all of them.
TEST_F(BackupsTest, CopiesOfOneSecondAreKeptOneByOne) {
    backups::Keeper keeper([this] { return now; });
    for (int i = 0; i < 12; ++i) {
        file.Run("UPDATE Scores SET Score = ?", {i});
        keeper.Copy(file, path("b.TLR"), backups::Reason::BeforeChange);
    }
    ASSERT_EQ(copies().size(), 10);
    EXPECT_EQ(QFileInfo(copies()[0]).fileName(), "b 2026-12-13 12.00.00 (12).TLR");
    EXPECT_EQ(QFileInfo(copies()[9]).fileName(), "b 2026-12-13 12.00.00 (3).TLR");
    EXPECT_EQ(scalarFile(copies()[0], "SELECT Score FROM Scores").toDouble(), 11.0);
}

// What is typed while the copy is being made is in it: the copy is of the file as it is when done.
TEST_F(BackupsTest, ChangesMadeDuringTheCopyAreInIt) {
    backups::Keeper keeper([this] { return now; });
    keeper.Copy(file, path("b.TLR"), backups::Reason::Opened);
    file.Run("UPDATE Scores SET Score = 9", {});
    waitForCopy(keeper);
    ASSERT_EQ(copies().size(), 1);
    EXPECT_EQ(scalarFile(copies()[0], "SELECT Score FROM Scores").toDouble(), 9.0);
}

// A copy broken off (the program killed while copying) leaves no file under a copy's name, and
// the next copy clears it away.
TEST_F(BackupsTest, ABrokenOffCopyIsNoBackup) {
    const QString folder = backups::FolderFor(path("b.TLR"));
    QDir().mkpath(folder);
    QFile part(QDir(folder).filePath(".b 2026-12-13 11.00.00.TLR.part"));
    ASSERT_TRUE(part.open(QIODevice::WriteOnly));
    part.write("SQLite format 3");
    part.close();
    EXPECT_TRUE(copies().isEmpty());
    backups::Keeper keeper([this] { return now; });
    keeper.Copy(file, path("b.TLR"), backups::Reason::BeforeChange);
    EXPECT_EQ(copies().size(), 1);
    EXPECT_FALSE(part.exists());
}

// The program killed in the middle of its copy: no file carries a backup's name, and the next copy
// clears away what it left.
TEST_F(BackupsTest, KilledWhileCopyingLeavesNoHalfBackup) {
    {
        OtherProgram other(path("b.TLR"), OtherProgram::Holds::HalfABackup);
        ASSERT_TRUE(other.started());
        other.kill();
    }
    const QString folder = backups::FolderFor(path("b.TLR"));
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left[0].endsWith(".part")) << left[0].toStdString();
    EXPECT_TRUE(copies().isEmpty());
    backups::Keeper keeper([this] { return now; });
    keeper.Copy(file, path("b.TLR"), backups::Reason::BeforeChange, "deleting class Chemistry");
    const QString copy = QFileInfo(copies().value(0)).fileName();
    // The copy and the note of why it was made.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"." + copy + ".why", copy}));
    EXPECT_EQ(backups::WhyMade(copies().value(0)), "before deleting class Chemistry");
}

// A full disk where the copies go: said once, the half copy gone, the file as it was.
TEST_F(BackupsTest, AFullDiskIsSaidOnceAndLeavesNoHalfCopy) {
    const QString home = qEnvironmentVariable("XDG_DATA_HOME") + "/Tallyroll";
    QDir().mkpath(home);
    SmallDisk disk(home, 64);
    if (!disk.available()) GTEST_SKIP() << "this machine cannot mount a small disk";
    file.Execute("CREATE TABLE Filler (x); INSERT INTO Filler VALUES (zeroblob(200000))");
    const QByteArray before = fileBytes("b.TLR");
    QStringList told;
    backups::Keeper keeper([this] { return now; });
    keeper.onProblem = [&](const QString& problem) { told << problem; };
    EXPECT_FALSE(keeper.Copy(file, path("b.TLR"), backups::Reason::BeforeChange));
    EXPECT_FALSE(keeper.Copy(file, path("b.TLR"), backups::Reason::BeforeChange));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(QDir(backups::FolderFor(path("b.TLR"))).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(fileBytes("b.TLR"), before);
}

// A backups folder that cannot be written: the teacher hears of it once, and the file is as it was.
TEST_F(BackupsTest, AnUnwritableFolderIsSaidOnceAndChangesNothing) {
    const QString folder = backups::FolderFor(path("b.TLR"));
    QDir().mkpath(QFileInfo(folder).absolutePath());
    QFile blocker(folder);  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray before = fileBytes("b.TLR");
    QStringList told;
    backups::Keeper keeper([this] { return now; });
    keeper.onProblem = [&](const QString& problem) { told << problem; };
    keeper.Copy(file, path("b.TLR"), backups::Reason::BeforeChange);
    now = now.addSecs(7200);
    keeper.Copy(file, path("b.TLR"), backups::Reason::Opened);
    waitForCopy(keeper);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("b.TLR")) << told[0].toStdString();
    EXPECT_EQ(fileBytes("b.TLR"), before);
}

// Each copy is also written to the second folder, whole and private, under the same name, and the
// keeping rule holds there too; no half copy is left behind.
TEST_F(BackupsTest, EachCopyIsAlsoWrittenToTheSecondFolder) {
    const QString stick = path("stick");
    QDir().mkpath(stick);
    QStringList told;
    backups::Keeper keeper([this] { return now; });
    keeper.onProblem = [&](const QString& problem) { told << problem; };
    keeper.setSecondFolder(stick);
    const QString second = backups::SecondFolderFor(stick, path("b.TLR"));
    keeper.Copy(file, path("b.TLR"), backups::Reason::Opened);
    waitForCopy(keeper);
    ASSERT_EQ(backups::CopiesIn(second, path("b.TLR")).size(), 1);
    EXPECT_EQ(fileMode(backups::CopiesIn(second, path("b.TLR"))[0]), 0600);
    for (int i = 0; i < 11; ++i) {
        now = now.addSecs(60);
        file.Run("UPDATE Scores SET Score = ?", {i});
        keeper.Copy(file, path("b.TLR"), backups::Reason::BeforeChange);
    }
    const QStringList there = backups::CopiesIn(second, path("b.TLR"));
    ASSERT_EQ(there.size(), 10) << "the newest ten of one day";
    ASSERT_EQ(copies().size(), 10);
    for (int i = 0; i < there.size(); ++i) {
        EXPECT_EQ(QFileInfo(there[i]).fileName(), QFileInfo(copies()[i]).fileName());
        QFile a(there[i]), b(copies()[i]);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll()) << there[i].toStdString();
    }
    EXPECT_EQ(scalarFile(there[0], "SELECT Score FROM Scores").toDouble(), 10.0);
    EXPECT_EQ(QDir(second).entryList(QDir::Files | QDir::Hidden).size(), 20) << "nothing but the copies and their notes";
    EXPECT_EQ(backups::WhyMade(there[0]), "before a change");
    EXPECT_TRUE(told.isEmpty()) << told.join(" | ").toStdString();
}

// A second folder that is not there (the USB stick left at home) or is full: said once in a run,
// whatever the number of copies; each copy is still made in the backups folder, none is left half
// written in the second folder, and the data file is as it was.
TEST_F(BackupsTest, ASecondFolderMissingOrFullIsSaidOnceAndTheCopiesGoOn) {
    file.Execute("CREATE TABLE Filler (x); INSERT INTO Filler VALUES (zeroblob(200000))");
    const QString full = path("full");
    SmallDisk disk(full, 64);
    const struct Case {
        const char* what;
        QString folder;
        const char* said;
    } cases[] = {
        {"not there", path("gone"), "cannot be found"},
        {"full", full, "space"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.folder == full && !disk.available()) GTEST_SKIP() << "this machine cannot mount a small disk";
        QDir(backups::FolderFor(path("b.TLR"))).removeRecursively();
        const QByteArray before = fileBytes("b.TLR");
        QStringList told;
        backups::Keeper keeper([this] { return now; });
        keeper.onProblem = [&](const QString& problem) { told << problem; };
        keeper.setSecondFolder(c.folder);
        EXPECT_TRUE(keeper.Copy(file, path("b.TLR"), backups::Reason::BeforeChange));
        EXPECT_TRUE(keeper.Copy(file, path("b.TLR"), backups::Reason::BeforeChange));
        EXPECT_TRUE(keeper.Copy(file, path("b.TLR"), backups::Reason::Asked));
        waitForCopy(keeper);
        EXPECT_EQ(copies().size(), 3);
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].contains("second backup folder") && told[0].contains(c.said)) << told[0].toStdString();
        EXPECT_TRUE(QDir(backups::SecondFolderFor(c.folder, path("b.TLR"))).entryList(QDir::Files | QDir::Hidden).isEmpty());
        EXPECT_EQ(fileBytes("b.TLR"), before);
    }
}

// Opening a file through the program makes its copy; closing it within the hour does not.
TEST_F(BackupsTest, OpeningAFileCopiesIt) {
    file.Close();
    openDataFile(ctx->state, ui, path("b.TLR"));
    waitForCopy(ctx->state.Backups);
    EXPECT_EQ(copies().size(), 1);
    datafile::CloseDataFile(ctx->state);
    EXPECT_EQ(copies().size(), 1);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

}  // namespace
