// Files written for the teacher: the teacher's alone whatever the umask, whole or not at all, and a
// failure said in words a teacher acts on, with the earlier file as it was and nothing left behind.

#include "platform/files/Files.h"
#include "platform/profile/Profile.h"
#include "support/Fixtures.h"
#include "support/OtherProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

class FilesTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        m_umask = ::umask(022);  // as a desktop session sets it: new files readable by everyone
    }
    void TearDown() override { ::umask(m_umask); }

    static int modeOf(const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }
    // What a folder holds, hidden files too.
    static QStringList listing(const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    mode_t m_umask = 0;
};

// Each way of writing gives a file of the teacher's alone, and the folders made for the program
// are the teacher's alone, every level made and the folder itself when it was there already.
TEST_F(FilesTest, WhatIsWrittenIsTheTeachersAlone) {
    EXPECT_EQ(files::WriteWhole(path("whole.csv"), "a,b\r\n"), std::nullopt);
    EXPECT_EQ(files::WriteThrough(path("through.xlsx"), [](const QString& part) {
                  QFile f(part);
                  return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
              }),
              std::nullopt);
    writeFile("earlier.csv", "old");
    QFile::setPermissions(path("earlier.csv"), QFile::permissions(path("earlier.csv")) | QFileDevice::ReadOther);
    EXPECT_EQ(files::WriteWhole(path("earlier.csv"), "new"), std::nullopt);
    for (const char* name : {"whole.csv", "through.xlsx", "earlier.csv"}) EXPECT_EQ(modeOf(path(name)), 0600) << name;
    EXPECT_EQ(fileBytes("earlier.csv"), "new");
    EXPECT_EQ(listing(path("")), (QStringList{"earlier.csv", "through.xlsx", "whole.csv"})) << "no part left behind";

    ASSERT_TRUE(files::MakeOwnFolder(path("data/Tallyroll/backups")));
    for (const char* name : {"data", "data/Tallyroll", "data/Tallyroll/backups"}) EXPECT_EQ(modeOf(path(name)), 0700) << name;
    QDir().mkpath(path("shared"));
    QFile::setPermissions(path("shared"), QFileDevice::Permissions(0x7755));
    ASSERT_TRUE(files::MakeOwnFolder(path("shared")));
    EXPECT_EQ(modeOf(path("shared")), 0700) << "a folder of the program's own left readable to all";
    // A folder someone chose keeps its mode: the temporary folder named as the settings folder is
    // everybody's.
    QDir().mkpath(path("everybody's"));
    QFile::setPermissions(path("everybody's"), QFileDevice::Permissions(0x7777));
    ASSERT_TRUE(files::MakeOwnFolder(path("everybody's"), files::Existing::Leave));
    EXPECT_EQ(modeOf(path("everybody's")), 0777);
    ASSERT_TRUE(files::MakeOwnFolder(path("everybody's/mine"), files::Existing::Leave));
    EXPECT_EQ(modeOf(path("everybody's/mine")), 0700) << "a folder made is the teacher's alone";
    const QByteArray chosen = qgetenv("TALLYROLL_WINDIR");
    qputenv("TALLYROLL_WINDIR", path("everybody's").toUtf8());
    profile::WindowsDirectory();
    qputenv("TALLYROLL_WINDIR", chosen);
    EXPECT_EQ(modeOf(path("everybody's")), 0777) << "the settings folder named in the environment";

    // The settings file names the files opened last.
    const QByteArray windir = qgetenv("TALLYROLL_WINDIR");
    qputenv("TALLYROLL_WINDIR", path("config").toUtf8());
    const QString settings = profile::WindowsDirectory() + "/Tallyroll.ini";
    qputenv("TALLYROLL_WINDIR", windir);
    ASSERT_TRUE(profile::WritePrivateProfileString("Recent", "File1", "/home/t/Biology.TLR", settings));
    EXPECT_EQ(modeOf(path("config")), 0700);
    EXPECT_EQ(modeOf(path("config/Tallyroll.ini")), 0600);
}

// A write that fails leaves the earlier file as it was and nothing beside it, and says why and what
// to do in the teacher's words.
TEST_F(FilesTest, AFailedWriteLeavesTheEarlierFileAndSaysWhy) {
    SmallDisk disk(path("disk"), 256);
    if (!disk.available()) GTEST_SKIP() << "this machine cannot mount a file system of its own";
    const QString folder = path("disk");
    writeFile("disk/grades.csv", "the earlier export");
    const QByteArray big(512 * 1024, 'x');
    struct Case {
        const char* what;
        std::function<std::optional<files::Failure>(const QString&)> write;
    };
    const Case writes[] = {
        {"whole", [&](const QString& to) { return files::WriteWhole(to, big); }},
        {"through a writer", [&](const QString& to) {
             return files::WriteThrough(to, [&](const QString& part) {
                 QFile f(part);
                 return f.open(QIODevice::WriteOnly) && f.write(big) == big.size() && f.flush();
             });
         }},
    };
    for (const Case& w : writes) {
        SCOPED_TRACE(w.what);
        const auto failed = w.write(path("disk/grades.csv"));
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->message("The grade sheet could not be saved.", true),
                  QString("The grade sheet could not be saved. The disk that holds %1 is full. Nothing was written; the file "
                          "that was there is as it was. Make room on it, or choose another disk, and try again.")
                      .arg(folder));
        EXPECT_EQ(fileBytes("disk/grades.csv"), "the earlier export");
        EXPECT_EQ(listing(folder), QStringList{"grades.csv"});
    }

    const auto gone = files::WriteWhole(path("no such folder/grades.csv"), "x");
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->why, QString("The folder %1 is not there (any more).").arg(path("no such folder")));

    ASSERT_TRUE(disk.makeReadOnly());
    for (const Case& w : writes) {
        SCOPED_TRACE(w.what);
        const auto failed = w.write(path("disk/grades.csv"));
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->why, QString("The disk that holds %1 can only be read.").arg(folder));
        EXPECT_EQ(fileBytes("disk/grades.csv"), "the earlier export");
    }
}

}  // namespace
