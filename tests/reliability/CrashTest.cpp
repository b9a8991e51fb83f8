// Pulling the plug while a teacher types: another copy of this program opens a grade book from
// the File menu and types scores into the grid through the event loop, saying on its output
// each score it has shown as stored; this test kills it (SIGKILL) at a random moment and then
// opens the file as the teacher would after the crash. The file must be whole, every score
// acknowledged must be in it with its value, and nothing that was not typed may have changed.
//
// TALLYROLL_CRASH_TRIALS sets the number of trials (20 by default); tools/crash-trials runs more.

#include "data/DataFile.h"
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

    static Fixture make(const QString& file) {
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
        db.Execute("INSERT INTO Security (Password) VALUES ('')");  // opened before, with no password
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

    auto& mdi = ctx->forms.get<MDITallyroll>();
    user::activate(&mdi);
    ui.answerFile(file);
    ui.onModal([](Form&) { user::keys("Return"); });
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

struct Typed {
    int row = 0, col = 0;
    QString value;
};

class CrashTrial : public AppTest {
protected:
    // Starts the typist on a fresh copy of the class and kills it killAfterMs after its first key,
    // however long it took to start, or after it started; returns what it said it typed and stored.
    void runTypist(quint32 seed, int killAfterMs, bool fromFirstKey) {
        QProcess typist;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TALLYROLL_CRASH_FILE", path("class.TLR"));
        env.insert("TALLYROLL_CRASH_SEED", QString::number(seed));
        env.insert("TALLYROLL_CRASH_CLASS", QString::number(fixture.classId));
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

    Fixture fixture;
    QList<Typed> stored;
    std::optional<Typed> begun;
    bool finished = false;
};

int trials() {
    const int n = qEnvironmentVariable("TALLYROLL_CRASH_TRIALS").toInt();
    return n > 0 ? n : 20;
}

TEST_F(CrashTrial, EveryAcknowledgedScoreSurvivesAKill) {
    QRandomGenerator random(QRandomGenerator::global()->generate());
    const int n = trials();
    int killedWhileTyping = 0;
    for (int trial = 0; trial < n; ++trial) {
        QFile::remove(path("class.TLR"));
        fixture = Fixture::make(path("class.TLR"));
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
        runTypist(seed, killAfterMs, fromFirstKey);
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

}  // namespace
