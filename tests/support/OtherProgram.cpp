/*
 * Runs this test program a second time, as a child process that holds a data file, and mounts
 * small tmpfs disks on folders. The parent passes the file and the way to hold it through two
 * environment variables. In the child, main calls RunIfAsked, which prints "held" once the file is
 * held and then blocks reading standard input. Closing that input lets the child let go of the
 * file and exit, while killing it leaves behind whatever it held.
 */
#include "OtherProgram.h"

#include "data/Backups.h"
#include "platform/engine/Engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <iostream>
#include <sqlite3.h>
#include <string>

namespace {
constexpr const char* kFileVariable = "TALLYROLL_TEST_OTHER_PROGRAM";
constexpr const char* kHowVariable = "TALLYROLL_TEST_OTHER_PROGRAM_HOLDS";
}  // namespace

OtherProgram::OtherProgram(const QString& file, Holds how) : m_process(std::make_unique<QProcess>()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kFileVariable, file);
    // Any Holds value other than the two named here is sent as "exclusive", which the child
    // handles as its default case.
    env.insert(kHowVariable, how == Holds::TallyrollWindow ? "window" : how == Holds::HalfABackup ? "backup" : "exclusive");
    m_process->setProcessEnvironment(env);
    m_process->start(QCoreApplication::applicationFilePath(), {});
    // Standard output is drained on each poll, and the wait also ends early if the child exits.
    // m_held is true only when the child is still running once the wait is over, within 20
    // seconds.
    m_held = QTest::qWaitFor(
        [&] { return m_process->readAllStandardOutput().contains("held") || m_process->state() == QProcess::NotRunning; },
        20000) && m_process->state() == QProcess::Running;
}

OtherProgram::~OtherProgram() { quit(); }

bool OtherProgram::started() const { return m_held && m_process->state() == QProcess::Running; }
qint64 OtherProgram::pid() const { return m_process->processId(); }

void OtherProgram::quit() {
    // Closing the write channel ends the child's getline, so it closes or rolls back and exits.
    // After 10 seconds it is killed instead.
    if (m_process->state() == QProcess::NotRunning) return;
    m_process->closeWriteChannel();
    if (!m_process->waitForFinished(10000)) m_process->kill();
    m_process->waitForFinished();
}

void OtherProgram::kill() {
    // No input is closed, so the child never reaches its Close or ROLLBACK.
    m_process->kill();
    m_process->waitForFinished();
}

int OtherProgram::RunIfAsked() {
    const QString file = qEnvironmentVariable(kFileVariable);
    // An unset or empty variable means this is the ordinary test run.
    if (file.isEmpty()) return -1;
    std::string line;
    if (qEnvironmentVariable(kHowVariable) == "window") {
        engine::Database db = engine::Workspace::Default().OpenDatabase(file);
        std::cout << "held" << std::endl;
        std::getline(std::cin, line);
        db.Close();
        return 0;
    }
    if (qEnvironmentVariable(kHowVariable) == "backup") {
        // The copy begun on opening; its steps never come.
        int argc = 1;
        char name[] = "other";
        char* argv[] = {name, nullptr};
        // main calls this before it makes its own QApplication, so this mode needs an application
        // object of its own.
        QCoreApplication app(argc, argv);
        engine::Database db = engine::Workspace::Default().OpenDatabase(file);
        backups::Keeper keeper;
        keeper.Copy(db, file, backups::Reason::Opened);
        std::cout << "held" << std::endl;
        std::getline(std::cin, line);
        return 0;
    }
    sqlite3* db = nullptr;
    // If the file cannot be opened or the exclusive lock cannot be taken, the child ends with code
    // 1 before printing "held", and started() is false.
    if (sqlite3_open(file.toUtf8().constData(), &db) != SQLITE_OK ||
        sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return 1;
    std::cout << "held" << std::endl;
    std::getline(std::cin, line);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return 0;
}

SmallDisk::SmallDisk(const QString& folder, int kilobytes) : m_folder(folder) {
    QDir().mkpath(folder);
    QProcess mount;
    mount.start("mount", {"-t", "tmpfs", "-o", QString("size=%1k,mode=0755").arg(kilobytes), "tallyroll-test", folder});
    // The disk counts as mounted only when mount exits normally with code 0 within 10 seconds.
    m_mounted = mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
}

SmallDisk::~SmallDisk() {
    // A lazy unmount detaches the folder even while files on it are still open.
    if (m_mounted) QProcess::execute("umount", {"-l", m_folder});
}

bool SmallDisk::makeReadOnly() {
    return m_mounted && QProcess::execute("mount", {"-o", "remount,ro", m_folder}) == 0;
}
