// Pulling the plug while a teacher types: another copy of this program opens a grade book from
// the File menu and types scores into the grid through the event loop, saying on its output
// each score it has shown as stored; this test kills it (SIGKILL) at a random moment and then
// opens the file as the teacher would after the crash. The file must be whole, every score
// acknowledged must be in it with its value, and nothing that was not typed may have changed.
//
// The same on an encrypted grade book; and a kill while a grade book is being encrypted, after
// which the file's name must hold one whole grade book, plain or encrypted.
//
// TALLYROLL_CRASH_TRIALS sets the number of trials (20 by default); tools/crash-trials runs more.

#include "data/Crypt.h"
#include "data/DataFile.h"
#include "data/Encryption.h"
#include "gradesheet/GradeForm.h"
#include "platform/ui/GridControl.h"
#include "shell/MDITallyroll.h"
#include "support/Fixtures.h"
#include "support/User.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QRandomGenerator>
#include <QTableView>
#include <QTest>
#include <cmath>
#include <iostream>

using namespace fixtures;

namespace {

constexpr int kStudents = 12;
constexpr int kAssignments = 6;
constexpr int kFirstScoreColumn = 3;  // the grid's name, average and grade columns come first

// The class the typing goes into: "Name01, Amy" to "Name12, Amy" (so row i is student i) and six
// assignments of 100 points on six days, with no scores yet.
struct Fixture {
    int classId = 0;
    QList<int> students;
    QList<int> assignments;

    // Encrypted with the password when there is one.
    static Fixture make(const QString& file, const QString& password) {
        Fixture f;
        createDataFile(file);
        engine::Database db = engine::Workspace::Default().OpenDatabase(file);
        f.classId = addClass(db, "Biology", "Fall");
        for (int i = 1; i <= kStudents; ++i) {
            f.students << addStudent(db, "Amy", QString("Name%1").arg(i, 2, 10, QChar('0')));
            enrol(db, f.classId, f.students.last(), QVariant(), QVariant());
        }
        for (int j = 1; j <= kAssignments; ++j)
            f.assignments << addAssignment(db, f.classId, QString("Q%1").arg(j), 100, QDate(2026, 9, j));
        // Opened before, with its password.
        db.Run("INSERT INTO Security (Password) VALUES (?)", {secret::Crypt(password)});
        if (!password.isEmpty()) {
            const engine::cipher::Key key = engine::cipher::NewKey(password);
            encryption::PutInPlace(encryption::WriteBeside(db, key), file);
            engine::cipher::Remember(key);  // this test's own looks into the file need no password
        }
        db.Close();
        return f;
    }
};

// What is in the file besides scores and averages: the typing must leave it alone.
QString everythingButScores(const engine::Database& db) {
    QString out;
    for (const QString sql : {"SELECT group_concat(ClassID || ClassName || Term, '|') FROM Classes",
                              "SELECT group_concat(StudentID || FirstName || LastName, '|') FROM Students",
                              "SELECT group_concat(ClassID || '/' || StudentID || '/' || IFNULL(Grade, '-'), '|') FROM StudentClass",
                              "SELECT group_concat(AssignmentID || Description || MaximumPoints || Date, '|') FROM Assignments",
                              "SELECT group_concat(SecurityID || Password, '|') FROM Security"})
        out += scalar(db, sql).toString() + "\n";
    return out;
}

// The students whose stored average is not what their stored scores give, with both: the points
// over the maximum points of the scored assignments, computed here in SQL.
QStringList averagesBehindScores(const engine::Database& db) {
    QStringList wrong;
    db.ForEach("SELECT sc.StudentID, sc.Average, (SELECT sum(s.Score) / sum(a.MaximumPoints) FROM Scores s JOIN "
               "Assignments a ON a.AssignmentID = s.AssignmentID WHERE s.StudentID = sc.StudentID AND a.ClassID = "
               "sc.ClassID AND s.Score IS NOT NULL) FROM StudentClass sc",
               {}, [&](const engine::Database::Row& r) {
                   const double stored = r.isNull(1) ? 0.0 : r.toDouble(1);
                   const double scores = r.isNull(2) ? 0.0 : r.toDouble(2);
                   if (std::abs(stored - scores) > 1e-6)
                       wrong << QString("student %1: stored %2, the scores give %3").arg(r.toInt(0)).arg(stored).arg(scores);
               });
    return wrong;
}

class CrashTest : public AppTest {};

// The typist: not a test of its own, but the program the test below starts and kills.
TEST_F(CrashTest, Typist) {
    const QString file = qEnvironmentVariable("TALLYROLL_CRASH_FILE");
    if (file.isEmpty()) GTEST_SKIP() << "started by CrashTest.EveryAcknowledgedScoreSurvivesAKill";
    QRandomGenerator random(qEnvironmentVariable("TALLYROLL_CRASH_SEED").toUInt());
    ctx->state.CurrentClassID = qEnvironmentVariable("TALLYROLL_CRASH_CLASS").toInt();
    const QString password = qEnvironmentVariable("TALLYROLL_CRASH_PASSWORD");

    auto& mdi = ctx->forms.get<MDITallyroll>();
    user::activate(&mdi);
    ui.answerFile(file);
    ui.onModal([password](Form&) {
        if (!password.isEmpty()) user::type(password);
        user::keys("Return");
    });
    ASSERT_TRUE(user::chooseMenu(mdi.menuBar(), {"File", "Open"}));
    ASSERT_TRUE(user::waitUntilIdle());
    GradeForm* sheet = ctx->forms.find<GradeForm>();
    ASSERT_TRUE(sheet && sheet->isVisible()) << ui.messages.join(" | ").toStdString();
    QTableView* table = sheet->GradeGrid->table();

    for (int col = kFirstScoreColumn; col < kFirstScoreColumn + kAssignments; ++col) {
        const QModelIndex top = table->model()->index(0, col);
        table->scrollTo(top);
        user::click(table->viewport(), table->visualRect(top).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == sheet->GradeText; }, 2000));
        for (int row = 1; row <= kStudents; ++row) {
            const QString value = QString::number(random.bounded(101));
            std::cout << "typing " << row << ' ' << col << ' ' << value.toStdString() << std::endl;
            // A fast typist's burst, or keys with the event loop and its timers running between them.
            const int delayMs = random.bounded(2) ? 0 : int(random.bounded(8));
            user::type(value, delayMs);
            std::cout << "stored " << row << ' ' << col << ' ' << value.toStdString() << std::endl;
            user::keys("Down", delayMs);
        }
    }
    std::cout << "done" << std::endl;
    ASSERT_TRUE(user::waitUntilIdle());
}

constexpr const char* kEncryptPassword = "Lock42";

// The encrypter: not a test of its own either, but the program the test at the end starts and
// kills while it encrypts a grade book.
TEST_F(CrashTest, Encrypter) {
    const QString file = qEnvironmentVariable("TALLYROLL_ENCRYPT_FILE");
    if (file.isEmpty()) GTEST_SKIP() << "started by CrashTrial.AKillWhileEncryptingLeavesOneWholeGradeBook";
    ctx->state.FileName = file;
    ctx->state.FilePassword = kEncryptPassword;
    ASSERT_EQ(datafile::OpenDB(ctx->state, ui), datafile::OpenResult::Opened);
    ui.answerMsgBox(Ui::Answer::Yes);
    std::cout << "encrypting" << std::endl;
    ctx->forms.get<MDITallyroll>().SetEncrypted(true);
    ASSERT_TRUE(engine::cipher::LooksEncrypted(file)) << ui.messages.join(" | ").toStdString();
    std::cout << "done" << std::endl;
}

struct Typed {
    int row = 0, col = 0;
    QString value;
};

class CrashTrial : public AppTest {
protected:
    // Starts the typist on a fresh copy of the class and kills it killAfterMs after its first key,
    // however long it took to start, or after it started; returns what it said it typed and stored.
    void runTypist(quint32 seed, int killAfterMs, bool fromFirstKey, const QString& password) {
        QProcess typist;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TALLYROLL_CRASH_FILE", path("class.TLR"));
        env.insert("TALLYROLL_CRASH_SEED", QString::number(seed));
        env.insert("TALLYROLL_CRASH_CLASS", QString::number(fixture.classId));
        env.insert("TALLYROLL_CRASH_PASSWORD", password);
        typist.setProcessEnvironment(env);
        typist.setProcessChannelMode(QProcess::SeparateChannels);
        typist.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=CrashTest.Typist"});
        ASSERT_TRUE(typist.waitForStarted());
        QByteArray said;
        QElapsedTimer starting;
        starting.start();
        while (fromFirstKey && !said.contains("typing ") && typist.state() == QProcess::Running &&
               starting.elapsed() < 60000) {
            typist.waitForReadyRead(50);
            said += typist.readAllStandardOutput();
        }
        QTest::qWait(killAfterMs);
        typist.kill();
        typist.waitForFinished();
        said += typist.readAllStandardOutput();
        finished = said.contains("\ndone\n");
        for (const QByteArray& line : said.split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() != 4) continue;
            const Typed t{words[1].toInt(), words[2].toInt(), QString::fromLatin1(words[3])};
            if (words[0] == "typing") begun = t;
            if (words[0] == "stored") stored << t;
        }
    }

    void runTrials(const QString& password);

    Fixture fixture;
    QList<Typed> stored;
    std::optional<Typed> begun;
    bool finished = false;
};

int trials() {
    const int n = qEnvironmentVariable("TALLYROLL_CRASH_TRIALS").toInt();
    return n > 0 ? n : 20;
}

void CrashTrial::runTrials(const QString& password) {
    QRandomGenerator random(QRandomGenerator::global()->generate());
    const int n = trials();
    int killedWhileTyping = 0;
    for (int trial = 0; trial < n; ++trial) {
        QFile::remove(path("class.TLR"));
        fixture = Fixture::make(path("class.TLR"), password);
        QString untouched;
        {
            engine::Database db = engine::Workspace::Default().OpenDatabase(path("class.TLR"));
            untouched = everythingButScores(db);
            db.Close();
        }
        stored.clear();
        begun.reset();
        const quint32 seed = random.generate();
        // The typist types its 72 scores in about a second once it has begun. One kill in four counts
        // from its start instead, and may land while it is still opening the file.
        const bool fromFirstKey = trial % 4 != 0;
        const int killAfterMs = int(random.bounded(1000));
        runTypist(seed, killAfterMs, fromFirstKey, password);
        const std::string what = "trial " + std::to_string(trial) + ", seed " + std::to_string(seed) + ", killed " +
                                 std::to_string(killAfterMs) + (fromFirstKey ? " ms after the first key" : " ms after the start") +
                                 " with " + std::to_string(stored.size()) + " scores stored";
        SCOPED_TRACE(what);
        if (!stored.isEmpty() && !finished) ++killedWhileTyping;

        // Before anything of the program's reads it: every stored average is what the stored
        // scores give (the class is plain, every assignment 100 points).
        {
            engine::Database raw =
                engine::Workspace::Default().OpenDatabase(path("class.TLR"), engine::Workspace::Mode::ReadOnly);
            EXPECT_EQ(averagesBehindScores(raw), QStringList());
            raw.Close();
        }

        // The teacher opens the file again: no question about another window, no complaint.
        ProgramState st;
        ScriptedUi reopen;
        st.FileName = path("class.TLR");
        st.FilePassword = password;
        ASSERT_EQ(engine::cipher::LooksEncrypted(st.FileName), !password.isEmpty());
        ASSERT_EQ(datafile::OpenDB(st, reopen), datafile::OpenResult::Opened) << reopen.messages.join(" | ").toStdString();
        EXPECT_TRUE(reopen.messages.isEmpty());
        const engine::Database& db = st.CurrentDB;
        EXPECT_EQ(scalar(db, "PRAGMA integrity_check").toString(), "ok");
        EXPECT_EQ(scalar(db, "SELECT COUNT(*) FROM pragma_foreign_key_check").toInt(), 0);
        EXPECT_EQ(everythingButScores(db), untouched);

        // Every score acknowledged is there with its value; the one being typed is there in part
        // or not at all; no other score exists.
        QHash<QPair<int, int>, QString> expected;
        for (const Typed& t : stored) expected[{t.row, t.col}] = t.value;
        int found = 0;
        db.ForEach("SELECT StudentID, AssignmentID, Score FROM Scores", {}, [&](const engine::Database::Row& r) {
            ++found;
            const int row = int(fixture.students.indexOf(r.toInt(0))) + 1;
            const int col = int(fixture.assignments.indexOf(r.toInt(1))) + kFirstScoreColumn;
            const QString value = r.isNull(2) ? QString() : QString::number(r.toDouble(2));
            const auto known = expected.find({row, col});
            if (known != expected.end()) {
                EXPECT_EQ(value, *known) << "row " << row << ", column " << col;
            } else {
                ASSERT_TRUE(begun && begun->row == row && begun->col == col)
                    << "row " << row << ", column " << col << " was never typed in, yet holds " << value.toStdString();
                EXPECT_TRUE(begun->value.startsWith(value)) << value.toStdString() << " is not part of " << begun->value.toStdString();
            }
        });
        EXPECT_GE(found, int(expected.size()));

        // The history agrees with the scores: each score's last entry holds what it holds, and no
        // entry holds a score the file does not.
        const QString last = "(SELECT New FROM History h WHERE h.TableName = 'Scores' AND h.StudentID = %1.StudentID AND "
                             "h.AssignmentID = %1.AssignmentID ORDER BY h.Id DESC LIMIT 1)";
        EXPECT_EQ(scalar(db, QString("SELECT count(*) FROM Scores s WHERE %1 IS NOT json_array(s.Score, s.\"Late\", s.\"Drop\")")
                                 .arg(last.arg("s")))
                      .toInt(),
                  0);
        EXPECT_EQ(scalar(db, QString("SELECT count(*) FROM (SELECT DISTINCT StudentID, AssignmentID FROM History WHERE "
                                     "TableName = 'Scores') k WHERE %1 IS NOT NULL AND NOT EXISTS (SELECT 1 FROM Scores s "
                                     "WHERE s.StudentID = k.StudentID AND s.AssignmentID = k.AssignmentID)")
                                 .arg(last.arg("k")))
                      .toInt(),
                  0);
        EXPECT_EQ(averagesBehindScores(db), QStringList());
        datafile::CloseDataFile(st);
    }
    // The kills must land while scores are being typed, or the test proves little.
    EXPECT_GE(killedWhileTyping, n / 2);
}

TEST_F(CrashTrial, EveryAcknowledgedScoreSurvivesAKill) { runTrials({}); }

TEST_F(CrashTrial, EveryAcknowledgedScoreSurvivesAKillInAnEncryptedFile) { runTrials("Crash9"); }

}  // namespace

namespace {

// Pulling the plug while a grade book is written anew encrypted: whenever it lands, the file's name
// holds one whole grade book, plain or encrypted, that opens with its password and holds all it held.
TEST_F(CrashTrial, AKillWhileEncryptingLeavesOneWholeGradeBook) {
    // Big enough that writing it anew takes a while: 400 students, 40 assignments, every score.
    const QString original = path("original.TLR");
    createDataFile(original);
    {
        engine::Database db = engine::Workspace::Default().OpenDatabase(original);
        db.BeginTrans();
        const int cls = addClass(db, "Biology", "Fall");
        QList<int> assignments;
        for (int j = 1; j <= 40; ++j) assignments << addAssignment(db, cls, QString("A%1").arg(j), 100, QDate(2026, 9, 1).addDays(j));
        for (int i = 1; i <= 400; ++i) {
            const int s = addStudent(db, "Amy", QString("Name%1").arg(i));
            enrol(db, cls, s);
            for (int a : assignments) addScore(db, s, a, (i * 7 + a) % 101);
        }
        db.Run("INSERT INTO Security (Password) VALUES (?)", {secret::Crypt(kEncryptPassword)});
        db.CommitTrans();
        db.Close();
    }
    QString text;
    {
        engine::Database db = engine::Workspace::Default().OpenDatabase(original, engine::Workspace::Mode::ReadOnly);
        text = gradeBookText(db, Averages::Left);
        db.Close();
    }
    const QString file = path("book.TLR");
    // Starts the encrypter on a fresh copy and kills it killAfterMs after it begins; or, for -1,
    // lets it finish and says how long it took.
    auto encrypt = [&](int killAfterMs) {
        QFile::remove(file);
        QFile::remove(encryption::PartPath(file));
        QFile::copy(original, file);
        QProcess encrypter;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TALLYROLL_ENCRYPT_FILE", file);
        encrypter.setProcessEnvironment(env);
        encrypter.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=CrashTest.Encrypter"});
        EXPECT_TRUE(encrypter.waitForStarted());
        QByteArray said;
        while (!said.contains("encrypting") && encrypter.state() == QProcess::Running) {
            encrypter.waitForReadyRead(20);
            said += encrypter.readAllStandardOutput();
        }
        QElapsedTimer running;
        running.start();
        if (killAfterMs >= 0) {
            QTest::qWait(killAfterMs);
            encrypter.kill();
            encrypter.waitForFinished();
            return killAfterMs;
        }
        // Left to finish: how long it took until it said so.
        while (!said.contains("done") && encrypter.state() == QProcess::Running) {
            encrypter.waitForReadyRead(5);
            said += encrypter.readAllStandardOutput();
        }
        const int took = int(running.elapsed());
        encrypter.waitForFinished(120000);
        EXPECT_TRUE(said.contains("done")) << said.toStdString();
        return took;
    };
    const int whole = encrypt(-1);
    ASSERT_TRUE(engine::cipher::LooksEncrypted(file));
    const int n = std::max(4, trials() / 2);
    int plain = 0, encrypted = 0;
    for (int trial = 0; trial < n; ++trial) {
        // Spread over half as long again as the run took, so that a run slowed by a busy machine
        // still meets kills after its rename.
        const int killAfterMs = whole * 3 * (2 * trial + 1) / (4 * n);
        SCOPED_TRACE("killed " + std::to_string(killAfterMs) + " ms into " + std::to_string(whole) + " ms");
        encrypt(killAfterMs);
        ++(engine::cipher::LooksEncrypted(file) ? encrypted : plain);
        ProgramState st;
        ScriptedUi reopen;
        st.FileName = file;
        st.FilePassword = kEncryptPassword;
        ASSERT_EQ(datafile::OpenDB(st, reopen), datafile::OpenResult::Opened) << reopen.messages.join(" | ").toStdString();
        EXPECT_EQ(scalar(st.CurrentDB, "PRAGMA integrity_check").toString(), "ok");
        EXPECT_EQ(gradeBookText(st.CurrentDB, Averages::Left), text);
        datafile::CloseDataFile(st);
    }
    // Kills spread over the run and beyond land before and after the encrypted file takes the name.
    EXPECT_GT(plain, 0);
    EXPECT_GT(encrypted, 0);
}

}  // namespace
