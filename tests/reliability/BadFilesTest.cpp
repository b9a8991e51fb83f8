// Files that are no grade book, or a spoilt one, opened as a teacher opens a file: File > Open,
// the file chosen, the password prompt answered with Return. Each is refused with words that say
// why, and the file is left byte for byte as it was, with no lock file beside it.

#include "shell/MDITallyroll.h"
#include "support/BadFiles.h"
#include "support/Fixtures.h"
#include "support/User.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QScopeGuard>

namespace {

QByteArray sha256(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "unreadable";
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result().toHex();
}

class BadFilesTest : public AppTest {
protected:
    // File > Open as the teacher does it; the password prompt, if any, gets an empty password.
    void openFromTheMenu(const QString& file, bool asksForPassword) {
        ui.answerFile(file);
        if (asksForPassword) ui.onModal([](Form&) { user::keys("Return"); });
        EXPECT_TRUE(user::chooseMenu(ctx->forms.get<MDITallyroll>().menuBar(), {"File", "Open"}));
        EXPECT_TRUE(user::waitUntilIdle());
        EXPECT_TRUE(ui.allAnswersUsed());
    }
};

TEST_F(BadFilesTest, EachIsRefusedWithItsReasonAndLeftAsItWas) {
    const QList<badfiles::BadFile> files = badfiles::Make(m_dir.path());
    auto release = qScopeGuard([&] { badfiles::Release(m_dir.path()); });
    ASSERT_GE(files.size(), 12);
    user::activate(&ctx->forms.get<MDITallyroll>());

    for (const badfiles::BadFile& bad : files) {
        SCOPED_TRACE(bad.name.toStdString());
        const QString file = path(bad.name);
        const QByteArray before = sha256(file);
        ui.messages.clear();
        openFromTheMenu(file, !bad.message.startsWith("OpenTR"));
        EXPECT_EQ(ui.messages, QStringList{bad.message});
        EXPECT_FALSE(ctx->state.CurrentDB.isOpen());
        EXPECT_EQ(sha256(file), before);
        EXPECT_FALSE(QFile::exists(engine::Workspace::LockFilePath(file)));
    }

    // The good file they were made from opens, under a name with letters beyond ASCII too.
    ASSERT_TRUE(QFile::copy(path("good.TLR"), path("Grundschule Größe 5ä.TLR")));
    ui.messages.clear();
    openFromTheMenu(path("Grundschule Größe 5ä.TLR"), true);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    EXPECT_TRUE(ctx->state.CurrentDB.isOpen());
}

// The report tool reads a file only if the program would open it (a file with a password only
// with it), and says why not in the same words.
TEST_F(BadFilesTest, TheReportToolRefusesThemInTheSameWords) {
    const QList<badfiles::BadFile> files = badfiles::Make(m_dir.path());
    auto release = qScopeGuard([&] { badfiles::Release(m_dir.path()); });
    const QString tool = QCoreApplication::applicationDirPath() + "/tallyroll-report";
    const QString report = QCoreApplication::applicationDirPath() + "/../share/tallyroll/reports/SCORESUM.RPT";
    ASSERT_TRUE(QFile::exists(report));
    for (const badfiles::BadFile& bad : files) {
        if (bad.name == "read-only.TLR") continue;  // a readable data file
        SCOPED_TRACE(bad.name.toStdString());
        const QByteArray before = sha256(path(bad.name));
        QProcess run;
        run.start(tool, {report, path(bad.name), path("out.pdf")});
        run.closeWriteChannel();  // no password to give
        ASSERT_TRUE(run.waitForFinished(30000));
        EXPECT_EQ(run.exitCode(), 1);
        EXPECT_EQ(QString::fromUtf8(run.readAllStandardError()).trimmed().split(u'\n').last(), bad.message);
        EXPECT_FALSE(QFile::exists(path("out.pdf")));
        EXPECT_EQ(sha256(path(bad.name)), before);
    }
}

}  // namespace
