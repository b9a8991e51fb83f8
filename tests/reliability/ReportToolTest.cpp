// The command-line tools. The report tool and a file with a password, plain or encrypted: nothing
// of it is printed before the password is given, on the command line or on standard input, and a wrong one is
// refused in the program's words; the PDF is the teacher's alone. The demo tool writes a whole file
// or none.

#include "data/Crypt.h"
#include "data/Encryption.h"
#include "support/Fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

using namespace fixtures;

namespace {

class ReportToolTest : public TempFolderTest {};

TEST_F(ReportToolTest, AFileWithAPasswordIsReportedOnlyWithIt) {
    createDataFile(path("locked.TLR"));
    {
        engine::Database db = engine::Workspace::Default().OpenDatabase(path("locked.TLR"));
        addStudent(db, "Ann", "Secret");
        db.Run("INSERT INTO Security (Password) VALUES (?)", {secret::Crypt("apple")});
        // The same file encrypted with its password: nothing of it can be read without.
        const QString part = encryption::WriteBeside(db, engine::cipher::NewKey("apple"));
        QFile::rename(part, path("encrypted.TLR"));
        db.Close();
    }
    const QString tool = QCoreApplication::applicationDirPath() + "/tallyroll-report";
    const QString report = QCoreApplication::applicationDirPath() + "/../share/tallyroll/reports/ASNLIST.RPT";
    struct Case {
        const char* what;
        QStringList options;
        QByteArray input;  // what standard input gives
        bool printed;
    };
    const Case cases[] = {
        {"no password at all", {}, "", false},
        {"a wrong one on standard input", {}, "pear\n", false},
        {"a wrong one on the command line", {"--password", "pear"}, "apple\n", false},
        {"the right one on standard input", {}, "apple\n", true},
        {"the right one on the command line", {"--password", "apple"}, "", true},
        {"the right one written with =", {"--password=apple"}, "", true},
    };
    for (const Case& c : cases) for (const QString file : {"locked.TLR", "encrypted.TLR"}) {
        SCOPED_TRACE(c.what + (" in " + file.toStdString()));
        QFile::remove(path("out.pdf"));
        QProcess run;
        run.start(tool, c.options + QStringList{report, path(file), path("out.pdf")});
        run.write(c.input);
        run.closeWriteChannel();
        ASSERT_TRUE(run.waitForFinished(30000));
        const QString said = QString::fromUtf8(run.readAllStandardError()).trimmed().split(u'\n').last();
        EXPECT_EQ(run.exitCode(), c.printed ? 0 : 1) << said.toStdString();
        EXPECT_EQ(QFile::exists(path("out.pdf")), c.printed);
        if (c.printed) {
            EXPECT_EQ(fileMode(path("out.pdf")), 0600) << "grades are the teacher's alone";
        } else {
            EXPECT_EQ(said, "Password is incorrect.");
        }
    }
}

// A file never opened yet has no password, and a file whose password is empty needs none: the
// tool reads no input for them.
TEST_F(ReportToolTest, AFileWithoutAPasswordNeedsNone) {
    createDataFile(path("open.TLR"));
    const QString tool = QCoreApplication::applicationDirPath() + "/tallyroll-report";
    const QString report = QCoreApplication::applicationDirPath() + "/../share/tallyroll/reports/ASNLIST.RPT";
    for (const char* sql : {"SELECT 1", "INSERT INTO Security (Password) VALUES ('')"}) {
        SCOPED_TRACE(sql);
        rawSql(path("open.TLR"), sql);
        QProcess run;
        run.start(tool, {report, path("open.TLR"), path("out.pdf")});  // standard input left open
        ASSERT_TRUE(run.waitForFinished(30000));
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    }
}

// The report tool reads the teacher's own settings (not a folder of its own) and prints the built-in
// reports in the language chosen there.
TEST_F(ReportToolTest, TheBuiltInReportsPrintInTheLanguageTheTeacherChose) {
    createDataFile(path("open.TLR"));
    QDir().mkpath(path("config/Tallyroll"));
    QFile settings(path("config/Tallyroll/WINKVT.INI"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[TR]\nLanguage=de\n");
    settings.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("TALLYROLL_WINDIR");
    environment.insert("XDG_CONFIG_HOME", path("config"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.start(QCoreApplication::applicationDirPath() + "/tallyroll-report",
              {QCoreApplication::applicationDirPath() + "/../share/tallyroll/reports/CLSSUM.RPT", path("open.TLR"), path("out.pdf")});
    ASSERT_TRUE(run.waitForFinished(30000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    QProcess text;
    text.start("pdftotext", {path("out.pdf"), "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains("Noten und Durchschnitte"));
    EXPECT_FALSE(QDir(path("config/tallyroll-report")).exists()) << "no settings folder of its own";
}

class DemoToolTest : public TempFolderTest {};

TEST_F(DemoToolTest, ARefusedPasswordLeavesNoFileBehind) {
    const QString tool = QCoreApplication::applicationDirPath() + "/tallyroll-demo";
    QProcess run;
    run.start(tool, {path("sample.TLR"), "--password", "fourteen chars"});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(run.readAllStandardError()).trimmed(),
              "could not write " + path("sample.TLR") +
                  ": A password has at most 10 characters, each a letter, digit or sign of Western European text. Nothing was written.");
    EXPECT_EQ(QDir(path("")).entryList(QDir::Files | QDir::Hidden), QStringList()) << "nothing written, nothing left";

    run.start(tool, {path("sample.TLR"), "--password", "ten chars!"});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    EXPECT_EQ(QDir(path("")).entryList(QDir::Files | QDir::Hidden), QStringList{"sample.TLR"});
    EXPECT_EQ(fileMode(path("sample.TLR")), 0600);
}

}  // namespace
