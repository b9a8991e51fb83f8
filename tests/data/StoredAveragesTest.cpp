// The averages a file stores agree with its scores: each commit of the program stores those it
// changes, and a file a program left open (it stopped without closing it) has its averages
// checked and put right when it is opened again.

#include "data/Averages.h"
#include "data/DataFile.h"
#include "data/StoredAverages.h"
#include "support/Fixtures.h"
#include "support/OtherProgram.h"

#include <QCryptographicHash>
#include <QFile>
#include <functional>
#include <sqlite3.h>

using namespace fixtures;

namespace {

class StoredAveragesTest : public AppTest {
public:
    // Biology (Fall): Ann 8/10 and 6/10, Bob 5/10; Chemistry (Spring): Ann 18/20; Art (no term):
    // Cy with no scores. The file was opened and closed by the program once, so it has everything
    // an opening adds, and its averages are right.
    void SetUp() override {
        AppTest::SetUp();
        make("g");
    }

    void make(const QString& name) {
        file = name;
        createDataFile(tlr());
        {
            engine::Database db = engine::Workspace::Default().OpenDatabase(tlr());
            bio = addClass(db, "Biology", "Fall");
            chem = addClass(db, "Chemistry", "Spring");
            art = addClass(db, "Art");
            ann = addStudent(db, "Ann", "Lee");
            bob = addStudent(db, "Bob", "Ray");
            cy = addStudent(db, "Cy", "Ode");
            enrol(db, bio, ann);
            enrol(db, bio, bob);
            enrol(db, chem, ann);
            enrol(db, art, cy);
            const int q1 = addAssignment(db, bio, "Q1", 10, QDate(2026, 9, 1));
            const int q2 = addAssignment(db, bio, "Q2", 10, QDate(2026, 9, 2));
            const int lab = addAssignment(db, chem, "Lab", 20, QDate(2026, 9, 3));
            addScore(db, ann, q1, 8);
            addScore(db, ann, q2, 6);
            addScore(db, bob, q1, 5);
            addScore(db, ann, lab, 18);
            db.Close();
        }
        openDataFile(ctx->state, ui, tlr());
        auto& db = ctx->state.CurrentDB;
        for (const QVariantList& r : db.Select("SELECT StudentID, ClassID FROM StudentClass"))
            averages::Recompute(db, r[0].toInt(), r[1].toInt());
        datafile::CloseDataFile(ctx->state);
        ui.messages.clear();
    }

    QString tlr() const { return path(file + ".TLR"); }
    QVariant average(int student, int classId) {
        return scalarFile(tlr(), QString("SELECT Average FROM StudentClass WHERE StudentID = %1 AND ClassID = %2")
                                             .arg(student)
                                             .arg(classId));
    }
    QByteArray sha256() const { return QCryptographicHash::hash(fileBytes(file + ".TLR"), QCryptographicHash::Sha256); }

    // Three wrong averages in two classes, one of them never computed, as a program stopped between
    // a score and its average left them; and one never computed with nothing to count, which is right.
    void spoilAverages() {
        rawSql(tlr(), QString("UPDATE StudentClass SET Average = 0.25 WHERE StudentID = %1 AND ClassID = %2; "
                                      "UPDATE StudentClass SET Average = NULL WHERE StudentID = %3 AND ClassID = %2; "
                                      "UPDATE StudentClass SET Average = 0.5 WHERE StudentID = %1 AND ClassID = %4; "
                                      "UPDATE StudentClass SET Average = NULL WHERE StudentID = %5")
                                  .arg(ann)
                                  .arg(bio)
                                  .arg(bob)
                                  .arg(chem)
                                  .arg(cy));
    }

    // The lock file of a program that was killed with the file open stays behind.
    void leaveLockBehind() {
        OtherProgram other(tlr(), OtherProgram::Holds::TallyrollWindow);
        ASSERT_TRUE(other.started());
        other.kill();
        ASSERT_TRUE(QFile::exists(path(file + ".LDB")));
    }

    // A program stopped in the middle of a change: its journal, holding what the file held before,
    // stays beside the file.
    void leaveJournalBehind() {
        sqlite3* writer = nullptr;
        ASSERT_EQ(sqlite3_open(tlr().toUtf8().constData(), &writer), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(writer,
                               "PRAGMA journal_mode = DELETE; PRAGMA cache_size = 2; BEGIN; WITH RECURSIVE n(x) AS "
                               "(SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 3000) INSERT INTO Students (FirstName, "
                               "LastName, Notes) SELECT 'During', 'Change', printf('%.40c', 'x') FROM n",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        ASSERT_TRUE(QFile::copy(tlr(), path("during.TLR")));
        ASSERT_TRUE(QFile::copy(tlr() + "-journal", path("during.TLR-journal")));
        sqlite3_close(writer);
        ASSERT_TRUE(QFile::remove(tlr()));
        ASSERT_TRUE(QFile::rename(path("during.TLR"), tlr()));
        ASSERT_TRUE(QFile::rename(path("during.TLR-journal"), tlr() + "-journal"));
    }

    QString file;
    int bio = 0, chem = 0, art = 0, ann = 0, bob = 0, cy = 0;
};

TEST_F(StoredAveragesTest, AFileLeftOpenHasItsAveragesPutRightOnceAndSaysSo) {
    const QString corrected =
        "%1.TLR was not closed properly the last time it was open. 3 students' stored averages did not agree with the "
        "scores; they have been corrected, in Biology (Fall) and Chemistry (Spring).";
    const struct Case {
        const char* what;
        std::function<void(StoredAveragesTest&)> leave;  // how the last program left the file
        bool spoilt;
        QString said;  // on opening
    } cases[] = {
        {"killed, averages wrong", [](StoredAveragesTest& t) { t.leaveLockBehind(); }, true, corrected},
        {"stopped in the middle of a change, averages wrong", [](StoredAveragesTest& t) { t.leaveJournalBehind(); }, true,
         corrected},
        {"killed, averages right", [](StoredAveragesTest& t) { t.leaveLockBehind(); }, false, {}},
        // Another tool's wrong averages wait for the teacher's recalculation.
        {"closed properly, averages wrong", [](StoredAveragesTest&) {}, true, {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        make(QString("case%1").arg(++n));
        if (c.spoilt) spoilAverages();
        c.leave(*this);
        const bool journal = QFile::exists(tlr() + "-journal");
        const QByteArray before = sha256();

        openDataFile(ctx->state, ui, tlr());
        EXPECT_EQ(ui.messages.join(" | "), c.said.isEmpty() ? c.said : c.said.arg(file));
        datafile::CloseDataFile(ctx->state);
        if (c.said.isEmpty() && !journal) {
            EXPECT_EQ(sha256(), before) << "a file with nothing to put right is left as it was";
        }
        const bool mended = !c.said.isEmpty();
        if (mended || !c.spoilt) {
            EXPECT_FLOAT_EQ(average(ann, bio).toFloat(), 0.7f);
            EXPECT_FLOAT_EQ(average(bob, bio).toFloat(), 0.5f);
            EXPECT_FLOAT_EQ(average(ann, chem).toFloat(), 0.9f);
        } else {
            EXPECT_FLOAT_EQ(average(ann, bio).toFloat(), 0.25f);
            EXPECT_TRUE(average(bob, bio).isNull());
        }
        if (c.spoilt) {
            EXPECT_TRUE(average(cy, art).isNull()) << "nothing to count, never computed: left alone";
        }

        // Once: a file closed properly is not checked again.
        ui.messages.clear();
        openDataFile(ctx->state, ui, tlr());
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
        datafile::CloseDataFile(ctx->state);
        ui.messages.clear();
    }
}

// Through the program's connection, whatever writes a score writes its average in the same
// transaction; a change taken back takes its average back too.
TEST_F(StoredAveragesTest, AScoreAndItsAverageLandAndGoTogether) {
    openDataFile(ctx->state, ui, tlr());
    auto& db = ctx->state.CurrentDB;
    const int q3 = addAssignment(db, bio, "Q3", 30, QDate(2026, 9, 4));
    db.Run("INSERT INTO Scores (StudentID, AssignmentID, Score, \"Late\", \"Drop\") VALUES (?, ?, 30, 0, 0)", {bob, q3});
    EXPECT_FLOAT_EQ(scalar(db, QString("SELECT Average FROM StudentClass WHERE StudentID = %1 AND ClassID = %2").arg(bob).arg(bio)).toFloat(),
                    35.0f / 40.0f);
    {
        engine::Transaction step(db);
        db.Run("UPDATE Scores SET Score = 0 WHERE StudentID = ? AND AssignmentID = ?", {bob, q3});
        EXPECT_FLOAT_EQ(scalar(db, QString("SELECT Average FROM StudentClass WHERE StudentID = %1 AND ClassID = %2").arg(bob).arg(bio)).toFloat(),
                        35.0f / 40.0f)
            << "computed as the step commits";
        // Not committed: taken back.
    }
    EXPECT_FLOAT_EQ(scalar(db, QString("SELECT Average FROM StudentClass WHERE StudentID = %1 AND ClassID = %2").arg(bob).arg(bio)).toFloat(),
                    35.0f / 40.0f);
    // Maximum points, a weighting and a deleted assignment change every average they touch.
    db.Run("UPDATE Assignments SET MaximumPoints = 10 WHERE AssignmentID = ?", {q3});
    EXPECT_FLOAT_EQ(scalar(db, QString("SELECT Average FROM StudentClass WHERE StudentID = %1 AND ClassID = %2").arg(bob).arg(bio)).toFloat(),
                    35.0f / 20.0f);
    db.Run("UPDATE Classes SET UseWeight = 1 WHERE ClassID = ?", {bio});
    EXPECT_FLOAT_EQ(scalar(db, QString("SELECT Average FROM StudentClass WHERE StudentID = %1 AND ClassID = %2").arg(bob).arg(bio)).toFloat(),
                    (0.5f + 3.0f) / 2.0f);
    db.Run("DELETE FROM Assignments WHERE AssignmentID = ?", {q3});
    EXPECT_FLOAT_EQ(scalar(db, QString("SELECT Average FROM StudentClass WHERE StudentID = %1 AND ClassID = %2").arg(bob).arg(bio)).toFloat(),
                    0.5f);
    datafile::CloseDataFile(ctx->state);
}

}  // namespace
