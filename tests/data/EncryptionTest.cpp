// Encrypted grade books: what a lost laptop gives away (nothing without the password), what the
// teacher sees with the right and a wrong password, a file changed outside the program, copies and
// backups, a new password, and a disk that fills while the file is written anew.

#include "data/Crypt.h"
#include "data/DataFile.h"
#include "data/Encryption.h"
#include "support/Fixtures.h"
#include "support/OtherProgram.h"
#include "support/ScriptedUi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <functional>

using namespace fixtures;
using engine::cipher::LooksEncrypted;

namespace {

constexpr const char* kPassword = "Secret1";

// What another program prints and its exit code, given a file and what it reads on its input.
struct ToolRun {
    int code = -1;
    QString out, err;
};
ToolRun runTool(const QString& program, const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted()) return {};
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished();
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

class EncryptionTest : public TempFolderTest {
protected:
    // A grade book with the password, a class of three students and their scores, left plain.
    void makePlain(const QString& name, const QString& password = kPassword) {
        createDataFile(path(name));
        openDataFile(st, ui, path(name), password);
        const int cls = addClass(st.CurrentDB, "Biology", "Fall");
        const int q1 = addAssignment(st.CurrentDB, cls, "Q1", 10, QDate(2026, 9, 1));
        for (const QString last : {"Zwölfer", "Adler", "Brandt"}) {
            const int s = addStudent(st.CurrentDB, "Kim", last);
            enrol(st.CurrentDB, cls, s);
            addScore(st.CurrentDB, s, q1, 7.5);
        }
        datafile::CloseDataFile(st);
        st.CurrentDB = engine::Database();
    }
    // The same, written anew encrypted with the password.
    void makeEncrypted(const QString& name, const QString& password = kPassword) {
        makePlain(name, password);
        engine::Database db = engine::Workspace::Default().OpenDatabase(path(name));
        const QString part = encryption::WriteBeside(db, engine::cipher::NewKey(password));
        db.Close();
        encryption::PutInPlace(part, path(name));
    }
    datafile::OpenResult open(const QString& name, const QString& password) {
        st.FileName = path(name);
        st.FilePassword = password;
        return datafile::OpenDB(st, ui);
    }

    ProgramState st;
    ScriptedUi ui;
};

TEST_F(EncryptionTest, WithoutItsPasswordAnEncryptedFileIsNoDatabaseToAnyTool) {
    makePlain("plain.TLR");
    makeEncrypted("secret.TLR");
    EXPECT_FALSE(LooksEncrypted(path("plain.TLR")));
    EXPECT_TRUE(fileBytes("plain.TLR").startsWith(QByteArray("SQLite format 3\0", 16)));
    EXPECT_TRUE(LooksEncrypted(path("secret.TLR")));
    EXPECT_TRUE(datafile::IsLocked(path("secret.TLR")));
    // Not a name of it in the bytes, as there is in the plain file.
    EXPECT_TRUE(fileBytes("plain.TLR").contains("Brandt"));
    EXPECT_FALSE(fileBytes("secret.TLR").contains("Brandt"));

    const ToolRun plain = runTool("sqlite3", {path("plain.TLR"), ".tables"});
    EXPECT_EQ(plain.code, 0);
    EXPECT_TRUE(plain.out.contains("Students")) << plain.out.toStdString();
    const ToolRun secret = runTool("sqlite3", {path("secret.TLR"), ".tables"});
    EXPECT_NE(secret.code, 0);
    EXPECT_TRUE(secret.err.contains("file is not a database")) << secret.err.toStdString();

    // SQLCipher's own tool opens it with the password alone, as any tool that knows the format.
    const ToolRun cipher = runTool("sqlcipher", {path("secret.TLR")},
                               QByteArray("PRAGMA key = '") + kPassword + "';\nSELECT group_concat(LastName) FROM Students;\n");
    EXPECT_TRUE(cipher.out.contains("Zwölfer,Adler,Brandt")) << cipher.out.toStdString() << cipher.err.toStdString();
    const ToolRun wrong = runTool("sqlcipher", {path("secret.TLR")}, "PRAGMA key = 'secret1';\nSELECT count(*) FROM Students;\n");
    EXPECT_TRUE(wrong.err.contains("file is not a database")) << wrong.err.toStdString();
}

TEST_F(EncryptionTest, ItOpensWithItsPasswordAloneAndAWrongOneChangesNothing) {
    makeEncrypted("secret.TLR");
    const QByteArray before = fileBytes("secret.TLR");
    // Wrong ones first: until the right one is given, no key of the file is known in this run.
    for (const QString typed : {"secret1", "", "Secret1 ", "Secret12345"}) {
        SCOPED_TRACE(typed.toStdString());
        ui.messages.clear();
        EXPECT_EQ(open("secret.TLR", typed), datafile::OpenResult::WrongPassword);
        EXPECT_EQ(ui.messages, QStringList{datafile::WrongPassword(typed)});
        EXPECT_FALSE(st.isFileOpen());
        EXPECT_TRUE(st.FileName.isEmpty());
        EXPECT_FALSE(QFile::exists(path("secret.LDB")));
        EXPECT_EQ(fileBytes("secret.TLR"), before);
        EXPECT_TRUE(datafile::IsLocked(path("secret.TLR")));
    }
    ui.messages.clear();
    ASSERT_EQ(open("secret.TLR", kPassword), datafile::OpenResult::Opened) << ui.messages.join("|").toStdString();
    EXPECT_EQ(scalar(st.CurrentDB, "SELECT group_concat(LastName) FROM Students").toString(), "Zwölfer,Adler,Brandt");
    EXPECT_FALSE(st.CurrentDB.CipherKey().isNull());
    EXPECT_FALSE(datafile::IsLocked(path("secret.TLR")));
    datafile::CloseDataFile(st);
}

TEST_F(EncryptionTest, EveryRowSurvivesEncryptingAndDecryptingAgain) {
    makePlain("book.TLR");
    ASSERT_EQ(open("book.TLR", kPassword), datafile::OpenResult::Opened);
    const QString text = gradeBookText(st.CurrentDB);
    const QString part = encryption::WriteBeside(st.CurrentDB, engine::cipher::NewKey(kPassword));
    datafile::ForgetDataFile(st);
    encryption::PutInPlace(part, path("book.TLR"));
    EXPECT_FALSE(QFile::exists(part));
    ASSERT_TRUE(LooksEncrypted(path("book.TLR")));

    ASSERT_EQ(open("book.TLR", kPassword), datafile::OpenResult::Opened) << ui.messages.join("|").toStdString();
    EXPECT_EQ(gradeBookText(st.CurrentDB), text);
    EXPECT_EQ(scalar(st.CurrentDB, "PRAGMA integrity_check").toString(), "ok");
    const QString plainPart = encryption::WriteBeside(st.CurrentDB, {});
    datafile::ForgetDataFile(st);
    encryption::PutInPlace(plainPart, path("book.TLR"));
    ASSERT_FALSE(LooksEncrypted(path("book.TLR")));
    EXPECT_EQ(runTool("sqlite3", {path("book.TLR"), "SELECT count(*) FROM Scores"}).out.trimmed(), "3");

    ASSERT_EQ(open("book.TLR", kPassword), datafile::OpenResult::Opened);
    EXPECT_EQ(gradeBookText(st.CurrentDB), text);
    datafile::CloseDataFile(st);
}

// Bytes changed or cut off outside the program: the pages they touch no longer authenticate.
TEST_F(EncryptionTest, AFileChangedOutsideTheProgramIsSaidToBeDamaged) {
    constexpr int page = engine::cipher::kPageSize;
    struct Case {
        const char* what;
        std::function<QByteArray(QByteArray)> change;
    };
    const QList<Case> cases = {
        {"a byte changed in the last page", [](QByteArray b) { b[b.size() - 700] = char(b[b.size() - 700] ^ 0x20); return b; }},
        {"a byte changed in the second page", [](QByteArray b) { b[page + 40] = char(b[page + 40] ^ 1); return b; }},
        {"cut in the middle of the last page", [](QByteArray b) { return b.left(b.size() - page / 2); }},
        {"the last page cut off", [](QByteArray b) { return b.left(b.size() - page); }},
    };
    makeEncrypted("secret.TLR");
    const QByteArray whole = fileBytes("secret.TLR");
    ASSERT_GE(whole.size(), 4 * page);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("secret.TLR", c.change(whole));
        const QByteArray before = fileBytes("secret.TLR");
        ui.messages.clear();
        const auto result = open("secret.TLR", kPassword);
        QString said = ui.messages.join("|");
        if (result == datafile::OpenResult::Opened) {
            // Opening read only what it needs; reading the rest finds the change.
            try {
                scalar(st.CurrentDB, "PRAGMA integrity_check");
            } catch (const engine::DbError& e) {
                said = e.description();
            }
            datafile::ForgetDataFile(st);
        }
        EXPECT_TRUE(said.endsWith("The file is damaged or was changed outside Tallyroll.")) << said.toStdString();
        EXPECT_EQ(fileBytes("secret.TLR"), before);
    }
}

TEST_F(EncryptionTest, CopiesOfAnEncryptedFileAreEncryptedWithItsKey) {
    makePlain("book.TLR");
    ASSERT_EQ(open("book.TLR", kPassword), datafile::OpenResult::Opened);
    ASSERT_TRUE(st.Backups.Copy(st.CurrentDB, path("book.TLR"), backups::Reason::BeforeChange, "a test"));
    const QStringList plainCopies = backups::CopiesOf(path("book.TLR"));  // on opening, and before the test
    ASSERT_EQ(plainCopies.size(), 2);
    for (const QString& copy : plainCopies) ASSERT_FALSE(LooksEncrypted(copy));
    const engine::cipher::Key key = engine::cipher::NewKey(kPassword);
    const QString part = encryption::WriteBeside(st.CurrentDB, key);
    datafile::ForgetDataFile(st);
    encryption::PutInPlace(part, path("book.TLR"));
    // The copies made while the file was plain are encrypted too when it is.
    EXPECT_EQ(encryption::EncryptCopies(plainCopies, key), QStringList());

    ASSERT_EQ(open("book.TLR", kPassword), datafile::OpenResult::Opened);
    const QString text = gradeBookText(st.CurrentDB);
    // A backup made page by page as the program runs, and a copy saved under another name.
    ASSERT_TRUE(st.Backups.Copy(st.CurrentDB, path("book.TLR"), backups::Reason::BeforeChange, "another test"));
    st.CurrentDB.CopyTo(path("saved.TLR"));
    QStringList copies = backups::CopiesOf(path("book.TLR"));
    ASSERT_EQ(copies.size(), 3);
    copies << path("saved.TLR");
    for (const QString& copy : copies) {
        SCOPED_TRACE(copy.toStdString());
        EXPECT_TRUE(LooksEncrypted(copy));
        EXPECT_EQ(engine::cipher::SaltOf(copy), engine::cipher::SaltOf(path("book.TLR")));
        engine::Database db = engine::Workspace::Default().OpenDatabase(copy, engine::Workspace::Mode::ReadOnly);
        EXPECT_EQ(scalar(db, "PRAGMA integrity_check").toString(), "ok");
        EXPECT_EQ(gradeBookText(db), text);
        db.Close();
        const ToolRun cipher = runTool("sqlcipher", {copy}, QByteArray("PRAGMA key = '") + kPassword + "';\nSELECT count(*) FROM Scores;\n");
        EXPECT_EQ(cipher.out.trimmed().split('\n').last(), "3") << cipher.out.toStdString() << cipher.err.toStdString();
    }
    datafile::CloseDataFile(st);
}

TEST_F(EncryptionTest, ANewPasswordReKeysTheFileInTheSameCommit) {
    makeEncrypted("secret.TLR");
    ASSERT_EQ(open("secret.TLR", kPassword), datafile::OpenResult::Opened);
    const QByteArray salt = engine::cipher::SaltOf(path("secret.TLR"));
    auto setPassword = [&](const QString& password) {
        st.CurrentDB.Run("UPDATE Security SET Password = ?", {secret::Crypt(password)});
    };
    // A change that fails on the way takes the new key back with it.
    EXPECT_THROW(st.CurrentDB.Rekey(engine::cipher::Derive("Other3", salt),
                                    [&] {
                                        setPassword("Other3");
                                        st.CurrentDB.Run("INSERT INTO Students (StudentID) VALUES (?)", {"not a number"});
                                    }),
                 engine::DbError);
    EXPECT_EQ(datafile::StoredPassword(path("secret.TLR")), std::optional<QString>(kPassword));

    st.CurrentDB.Rekey(engine::cipher::Derive("New2", salt), [&] { setPassword("New2"); });
    EXPECT_EQ(scalar(st.CurrentDB, "SELECT count(*) FROM Scores").toInt(), 3);
    datafile::CloseDataFile(st);
    EXPECT_EQ(engine::cipher::SaltOf(path("secret.TLR")), salt);
    // Another program knows none of this run's keys.
    const ToolRun oldKey = runTool("sqlcipher", {path("secret.TLR")}, QByteArray("PRAGMA key = '") + kPassword + "';\nSELECT 1 FROM Students;\n");
    EXPECT_TRUE(oldKey.err.contains("file is not a database")) << oldKey.err.toStdString();
    const ToolRun newKey = runTool("sqlcipher", {path("secret.TLR")}, "PRAGMA key = 'New2';\nSELECT count(*) FROM Students;\n");
    EXPECT_EQ(newKey.out.trimmed().split('\n').last(), "3") << newKey.err.toStdString();
    ui.messages.clear();
    EXPECT_EQ(open("secret.TLR", kPassword), datafile::OpenResult::WrongPassword);
    EXPECT_EQ(open("secret.TLR", "New2"), datafile::OpenResult::Opened);
    datafile::CloseDataFile(st);
}

// A disk with room for the plain file but not for the encrypted one beside it.
TEST_F(EncryptionTest, ADiskThatFillsLeavesThePlainFileWhole) {
    const QString folder = path("stick");
    QDir().mkpath(folder);
    makePlain("book.TLR");
    const qint64 size = QFileInfo(path("book.TLR")).size();
    SmallDisk disk(folder, int(size / 1024) + 24);
    if (!disk.available()) GTEST_SKIP() << "this machine cannot mount a small disk";
    ASSERT_TRUE(QFile::copy(path("book.TLR"), folder + "/book.TLR"));
    ASSERT_EQ(open("stick/book.TLR", kPassword), datafile::OpenResult::Opened);
    const QByteArray before = fileBytes("stick/book.TLR");
    try {
        encryption::WriteBeside(st.CurrentDB, engine::cipher::NewKey(kPassword));
        ADD_FAILURE() << "the encrypted file was written on a full disk";
    } catch (const engine::DbError& e) {
        EXPECT_TRUE(e.description().contains("full")) << e.description().toStdString();
    }
    datafile::CloseDataFile(st);
    EXPECT_EQ(fileBytes("stick/book.TLR"), before);
    EXPECT_FALSE(QFile::exists(encryption::PartPath(folder + "/book.TLR")));
}

}  // namespace
