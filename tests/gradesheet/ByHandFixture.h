#pragma once

// The grade sheet as a teacher meets it: the file opened from the File menu, cells clicked, keys
// typed at a typist's speed, and the event loop with its timers left to run until the program is
// idle. Every check reads the data file or what the window shows.

#include "data/Averages.h"
#include "data/Categories.h"
#include "gradesheet/GradeForm.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/GridControl.h"
#include "shell/EnterPassword.h"
#include "shell/MDITallyroll.h"
#include "support/Fixtures.h"
#include "support/User.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace fixtures;

constexpr int kStudents = 8;
constexpr int kQ1 = 3, kQ2 = 4, kQ3 = 5;  // grid columns of the three assignments

// A class of eight students, "Name1, Amy" to "Name8, Amy", and three assignments:
// Q1 (10 points, Sep 1), Q2 (20 points, Sep 5), Q3 (50 points, Sep 10). Student i scored i on Q1
// and 2i on Q2, and the odd ones 5i on Q3. The stored averages are right to begin with.
class GradeSheetByHandTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        m_locale = QLocale();
        createDataFile(path("class.TLR"));
        engine::Database db = engine::Workspace::Default().OpenDatabase(path("class.TLR"));
        bio = addClass(db, "Biology", "Fall", 0);
        q1 = addAssignment(db, bio, "Q1", 10, QDate(2026, 9, 1));
        q2 = addAssignment(db, bio, "Q2", 20, QDate(2026, 9, 5));
        q3 = addAssignment(db, bio, "Q3", 50, QDate(2026, 9, 10));
        for (int i = 1; i <= kStudents; ++i) {
            const int s = addStudent(db, "Amy", QString("Name%1").arg(i));
            enrol(db, bio, s, QVariant(), QString(i % 2 ? "B" : ""));
            students << s;
        }
        db.Close();
        resetScores();
        ctx->state.CurrentClassID = bio;
    }

    // Student i scored i on Q1 and 2i on Q2, and the odd ones 5i on Q3; their averages are right.
    void resetScores() {
        engine::Database db = engine::Workspace::Default().OpenDatabase(path("class.TLR"));
        db.BeginTrans();
        db.Execute("DELETE FROM Scores");
        for (int i = 1; i <= students.size(); ++i) {
            const int s = students[i - 1];
            addScore(db, s, q1, i);
            addScore(db, s, q2, 2 * i);
            if (i % 2) addScore(db, s, q3, 5 * i);
        }
        for (int s : std::as_const(students)) averages::Recompute(db, s, bio);
        db.CommitTrans();
        db.Close();
    }

    void TearDown() override {
        QLocale::setDefault(m_locale);
        AppTest::TearDown();
    }

    // Opens the file as a teacher does: File > Open, the file, an empty password.
    GradeForm* openFromTheMenu(const QString& file = {}) {
        mdi = &ctx->forms.get<MDITallyroll>();
        user::activate(mdi);
        ui.answerFile(file.isEmpty() ? path("class.TLR") : file);
        ui.onModal([](Form& f) { dynamic_cast<EnterPassword&>(f).Command1->click(); });
        EXPECT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Open"}));
        user::waitUntilIdle();
        GradeForm* f = ctx->forms.find<GradeForm>();
        EXPECT_TRUE(f && f->isVisible()) << ui.messages.join(" | ").toStdString();
        return f;
    }

    // The average a student should have: total points over the total maximum of what they scored.
    QString expectedAverageSql(const QString& student) const {
        return "SELECT CASE WHEN SUM(a.MaximumPoints) > 0 THEN SUM(s.Score) / SUM(a.MaximumPoints) ELSE 0 END "
               "FROM Scores s JOIN Assignments a ON a.AssignmentID = s.AssignmentID WHERE a.ClassID = " +
               QString::number(bio) + " AND s.StudentID = " + student;
    }

    QTableView* table() const { return sheet().GradeGrid->table(); }
    GradeForm& sheet() const { return *ctx->forms.find<GradeForm>(); }
    QModelIndex cell(int row, int col) const { return table()->model()->index(row - 1, col); }

    // Clicks a cell and waits for the editor to take the keyboard.
    void clickCell(int row, int col) {
        table()->scrollTo(cell(row, col));
        user::click(table()->viewport(), table()->visualRect(cell(row, col)).center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == sheet().GradeText; }, 2000))
            << "the keyboard is on " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing")
            << " " << (QApplication::focusWidget() && QApplication::focusWidget()->parentWidget() ? QApplication::focusWidget()->parentWidget()->metaObject()->className() : "")
            << " after a click on row " << row << " column " << col << " current " << sheet().GradeGrid->Row() << "," << sheet().GradeGrid->Col()
            << " editor visible " << sheet().GradeText->isVisible();
        user::waitUntilIdle();
    }
    void clickBox(QLineEdit* box) {
        user::click(box);
        user::keys("ctrl+a");
    }

    QVariant fileValue(const QString& sql) { return scalar(ctx->state.CurrentDB, sql); }
    QString allScores() {
        return fileValue("SELECT group_concat(StudentID || ':' || AssignmentID || '=' || Score, ' ') FROM "
                         "(SELECT * FROM Scores ORDER BY StudentID, AssignmentID)").toString();
    }
    QVariant storedScore(int student, int assignment) {
        return fileValue(QString("SELECT Score FROM Scores WHERE StudentID = %1 AND AssignmentID = %2").arg(student).arg(assignment));
    }
    QString storedDate(int assignment) {
        return fileValue(QString("SELECT Date || '' FROM Assignments WHERE AssignmentID = %1").arg(assignment)).toString();
    }

    // What must hold whatever was typed: each cell shows the score the file holds, and each
    // student's stored and shown average is the one their stored scores give.
    void expectSheetMatchesTheFile(const std::string& what) {
        GridControl* grid = sheet().GradeGrid;
        for (int r = 1; r < grid->Rows(); ++r) {
            const QString name = grid->TextMatrix(r, 0);
            const int student = fileValue("SELECT StudentID FROM Students WHERE LastName || ', ' || FirstName = '" + name + "'").toInt();
            for (auto [col, assignment] : {std::pair{kQ1, q1}, std::pair{kQ2, q2}, std::pair{kQ3, q3}}) {
                const QVariant score = storedScore(student, assignment);
                EXPECT_EQ(grid->TextMatrix(r, col), score.isNull() ? QString() : runtime::FormatSingle(score.toDouble()))
                    << what << ": " << name.toStdString() << " column " << col;
            }
            const double stored = fileValue(QString("SELECT Average FROM StudentClass WHERE StudentID = %1").arg(student)).toDouble();
            const double expected = fileValue(expectedAverageSql(QString::number(student))).toDouble();
            EXPECT_NEAR(stored, expected, 1e-6 * std::max(1.0, expected)) << what << ": stored average of " << name.toStdString();
            EXPECT_EQ(grid->TextMatrix(r, 1), runtime::FormatPercent(stored)) << what << ": shown average of " << name.toStdString();
        }
    }

    // Enters a cell from another one, as a teacher comes to it (the editor lies over the current
    // cell: a click there is a click in the editor).
    void enterCell(int row, int col) {
        const GridControl* grid = sheet().GradeGrid;
        const int from = row == 1 ? 2 : 1;
        if (grid->Row() != from || grid->Col() != col) clickCell(from, col);
        else clickCell(row, col == kQ1 ? kQ2 : kQ1);
        clickCell(row, col);
    }
    // Once the cell's menu is open, presses keys in it (on the window system's path). Looks for it
    // now and then without waiting in between, so that the menu's own loop is never held up.
    void inTheCellMenu(const QString& keysThere) {
        auto* poll = new QTimer;
        auto tries = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout, [poll, tries, keysThere] {
            if (!qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                if (++*tries < 200) return;
                ADD_FAILURE() << "no menu opened";
            } else {
                user::keys(keysThere);
            }
            poll->stop();
            poll->deleteLater();
        });
        poll->start(10);
    }
    void choose(const QStringList& menu) {
        ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), menu));
        user::waitUntilIdle();
    }
    void press(const QString& keys) {
        user::keys(keys);
        user::waitUntilIdle();
    }
    bool categorised() { return !categories::OfClass(ctx->state.CurrentDB, ctx->state.CurrentClassID).isEmpty(); }
    // Every enrolled student's stored average is the one their stored scores give: the points over
    // the maximum points of what counts, or the weighted mean of its fractions (written here in SQL).
    void expectStoredAveragesFollowTheScores(const std::string& what) {
        const int classId = ctx->state.CurrentClassID;
        const bool weighted = fileValue(QString("SELECT UseWeight = 1 FROM Classes WHERE ClassID = %1").arg(classId)).toBool();
        const QString counted = "FROM Scores s JOIN Assignments a ON a.AssignmentID = s.AssignmentID WHERE a.ClassID = "
                                "sc.ClassID AND s.StudentID = sc.StudentID AND s.Score IS NOT NULL AND "
                                "coalesce(s.\"Drop\", 0) = 0";
        const QString sum = weighted ? "SELECT sum(s.Score * coalesce(a.Weight, 1) / a.MaximumPoints) / "
                                       "sum(coalesce(a.Weight, 1)) " + counted + " AND a.MaximumPoints > 0"
                                     : "SELECT sum(s.Score) / sum(a.MaximumPoints) " + counted;
        ctx->state.CurrentDB.ForEach(
            QString("SELECT sc.StudentID, sc.Average, (%1) FROM StudentClass sc WHERE sc.ClassID = ?").arg(sum), {classId},
            [&](const engine::Database::Row& r) {
                const double stored = r.isNull(1) ? 0.0 : r.toDouble(1);
                // A class with categories adds them up by the rules its own tests check by hand.
                const double scores = categorised() ? averages::FromScores(ctx->state.CurrentDB, r.toInt(0), classId, weighted).average
                                      : r.isNull(2) ? 0.0
                                                    : r.toDouble(2);
                EXPECT_NEAR(stored, scores, 1e-6) << what << ": the stored average of student " << r.toInt(0);
            });
    }
    // Every student's stored average is the one the program computes from the stored scores, and
    // the sheet shows it; every shown score is the stored one.
    void expectAveragesFollowTheScores(const std::string& what) {
        expectStoredAveragesFollowTheScores(what);
        GridControl* grid = sheet().GradeGrid;
        if (!grid->isVisible()) return;
        const bool weighted = averages::IsWeighted(ctx->state.CurrentDB, ctx->state.CurrentClassID);
        for (int r = 1; r < grid->Rows(); ++r) {
            const int student = sheet().StudentIDs.value(r);
            if (student <= 0) continue;
            averages::Running running(weighted);
            ctx->state.CurrentDB.ForEach(averages::kScoresInClass, {student, ctx->state.CurrentClassID},
                                         [&](const engine::Database::Row& row) {
                                             auto number = [&](int c) { return row.isNull(c) ? std::nullopt : std::optional(float(row.toDouble(c))); };
                                             running.add(number(1), number(2), row.isNull(3) ? std::optional(1.0f) : number(3),
                                                         !row.isNull(4) && row.toInt(4) != 0);
                                         });
            const double stored = fileValue(QString("SELECT Average FROM StudentClass WHERE StudentID = %1 AND ClassID = %2")
                                                .arg(student)
                                                .arg(ctx->state.CurrentClassID))
                                      .toDouble();
            const double computed =
                categorised() ? averages::FromScores(ctx->state.CurrentDB, student, ctx->state.CurrentClassID, weighted).average
                              : running.value();
            EXPECT_EQ(stored, double(runtime::ToSingle(computed))) << what << ": row " << r;
            EXPECT_EQ(grid->TextMatrix(r, 1), runtime::FormatPercent(stored)) << what << ": row " << r;
            for (int c = kQ1; c < grid->Cols(); ++c) {
                const QVariant score = storedScore(student, sheet().AssignmentIDs.value(c));
                const QString shown = grid->TextMatrix(r, c);
                if (shown != "EX") {
                    EXPECT_EQ(shown, score.isNull() ? QString() : runtime::FormatSingle(score.toDouble()))
                        << what << ": row " << r << " col " << c;
                }
            }
        }
    }

    MDITallyroll* mdi = nullptr;
    int bio = 0, q1 = 0, q2 = 0, q3 = 0;
    QList<int> students;
    QLocale m_locale;
};
