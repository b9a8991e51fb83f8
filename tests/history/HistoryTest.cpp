/*
 * Checks the undo history of a grade book file. The fixture opens a fresh file with one class, two
 * enrolled students, two assignments and three scores, recomputes the averages, then clears the
 * history and attaches the recorder, so only the tests' own steps are recorded. Each step runs
 * between the recorder's Begin and Close, or inside a StepGuard. checkUndoAndRedo compares the
 * whole book's text before the step, after it, after undo, after redo and after undo again. Other
 * tests read entries back through Changes and Describer, erase a student's entries, and reopen
 * files whose History table was rebuilt in an older shape or replaced by an unrelated one.
 */
#include "data/Averages.h"
#include "data/Categories.h"
#include "data/Comments.h"
#include "data/DataFile.h"
#include "data/GradingScale.h"
#include "data/History.h"
#include "data/Marks.h"
#include "data/StudentEmail.h"
#include "data/Undo.h"
#include "history/HistoryText.h"
#include "support/Fixtures.h"
#include "support/OtherProgram.h"

#include <QFile>
#include <functional>
#include <tuple>
#include <vector>

using namespace fixtures;

namespace {

// SetUp gives every test the same book: Biology with Ann and Bob enrolled, Test 1 and Test 2, and
// three scores (Ann 8 and Bob 6.5 on Test 1, Ann 15.3 on Test 2). Bob's Test 2 cell therefore
// starts empty, and a step there inserts a row rather than changing one.
class HistoryTest : public AppTest {
public:
    using AppTest::ctx;
    void SetUp() override {
        AppTest::SetUp();
        createDataFile(path("h.TLR"));
        openDataFile(ctx->state, ui, path("h.TLR"));
        cls = addClass(db(), "Biology", "Fall", 0);
        ann = addStudent(db(), "Ann", "Archer");
        bob = addStudent(db(), "Bob", "Baker");
        enrol(db(), cls, ann);
        enrol(db(), cls, bob);
        test1 = addAssignment(db(), cls, "Test 1", 10, QDate(2026, 9, 1), 1);
        test2 = addAssignment(db(), cls, "Test 2", 20, QDate(2026, 9, 8), 1);
        addScore(db(), ann, test1, 8);
        addScore(db(), bob, test1, 6.5);
        addScore(db(), ann, test2, 15.3);
        // Averages are recomputed before the history is cleared. As a result neither the setup's
        // rows nor their averages leave an entry, and CanUndo stays false until a test makes its
        // own step.
        recomputeAll();
        // The history starts here.
        history::Clear(db());
        // Attach follows Clear; the damaged-history test uses the same pair to give the recorder a
        // working table again.
        history().Attach(db());
    }
    engine::Database& db() { return ctx->state.CurrentDB; }
    history::Recorder& history() { return ctx->state.History; }
    // Recomputes each pair listed in StudentClass, so a student taken off a class, or any pair of
    // a deleted class, is not visited. Steps call it before Close so the average changes belong to
    // the same step and are undone with it.
    void recomputeAll() {
        for (const QVariantList& r : db().Select("SELECT StudentID, ClassID FROM StudentClass"))
            averages::Recompute(ctx->state.CurrentDB, r[0].toInt(), r[1].toInt());
    }
    // The whole book as text; two equal dumps are what these tests take for an identical file,
    // averages included.
    QString dump() { return gradeBookText(db()); }
    int historyRows() { return scalar(db(), "SELECT count(*) FROM main.History").toInt(); }
    // Each string is the cell's content after one keystroke, and all keystrokes share one step.
    // The cases expect one entry per cell however many writes it took: {"9", "9.", "9.5"} over
    // Bob's 6.5 is a single entry from 6.5 to 9.5.
    void type(int student, int assignment, const QStringList& keystrokes) {
        history().Begin("Score");
        for (const QString& k : keystrokes) {
            // An empty keystroke leaves the cell blank, so the row is deleted. Otherwise the text
            // is rounded through float, the single precision the Score column keeps, and upserted;
            // on an existing row only Score changes, so its Late and Drop stay.
            if (k.isEmpty())
                db().Run("DELETE FROM Scores WHERE StudentID = ? AND AssignmentID = ?", {student, assignment});
            else
                db().Run("INSERT INTO Scores (StudentID, AssignmentID, Score, \"Late\", \"Drop\") VALUES (?, ?, ?, 0, 0) "
                         "ON CONFLICT (StudentID, AssignmentID) DO UPDATE SET Score = excluded.Score",
                         {student, assignment, double(float(k.toDouble()))});
        }
        recomputeAll();
        history().Close();
    }
    // Ids of the setup's class, students and assignments, read by the step lambdas through the
    // fixture.
    int cls = 0, ann = 0, bob = 0, test1 = 0, test2 = 0;
};

// One case of checkUndoAndRedo: a trace label, the number of History rows the step must add, and
// the step itself, run on the fixture.
struct StepCase {
    const char* what;
    int entries;  // rows of history the step leaves
    std::function<void(HistoryTest&)> step;
};

// Each step, done, undone and done again: the file holds exactly what it held before and after,
// averages included, and the history holds one entry per row changed.
void checkUndoAndRedo(HistoryTest& t, const std::vector<StepCase>& cases) {
    // Every case is undone at its end, so each starts from the fixture's state rather than from
    // the previous case's result.
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString before = t.dump();
        const int rows = t.historyRows();
        c.step(t);
        const QString after = t.dump();
        // A step that changed nothing would let every later comparison pass trivially, so the case
        // stops here.
        ASSERT_NE(after, before);
        EXPECT_EQ(t.historyRows() - rows, c.entries);
        ASSERT_TRUE(t.history().CanUndo());

        // Outcome carries done and a problem text, printed when the check fails.
        history::Outcome out = history::Undo(t.ctx->state);
        EXPECT_TRUE(out.done) << out.problem.toStdString();
        EXPECT_EQ(t.dump().toStdString(), before.toStdString());
        ASSERT_TRUE(t.history().CanRedo());
        out = history::Redo(t.ctx->state);
        EXPECT_TRUE(out.done) << out.problem.toStdString();
        EXPECT_EQ(t.dump().toStdString(), after.toStdString());
        // This last Undo returns the file to before, which the next case's own capture of before
        // relies on.
        out = history::Undo(t.ctx->state);
        EXPECT_EQ(t.dump(), before);
        t.history().Forget();
    }
}

// Expected counts follow the rows touched. The mark writes two cells. Deleting Test 1 removes it
// and its two scores, 3. Deleting the class removes the class, two assignments, two roster rows
// and three scores, 8. The weights step changes the class and two assignments, 3.
TEST_F(HistoryTest, EveryKindOfStepIsUndoneAndRedoneExactly) {
    checkUndoAndRedo(*this, {
        {"a score typed over", 1, [](HistoryTest& t) { t.type(t.bob, t.test1, {"9", "9.", "9.5"}); }},
        {"a score typed into an empty cell", 1, [](HistoryTest& t) { t.type(t.bob, t.test2, {"1", "17"}); }},
        {"a score cleared and typed again", 1, [](HistoryTest& t) { t.type(t.ann, t.test1, {"", "7"}); }},
        {"a score deleted", 1, [](HistoryTest& t) { t.type(t.ann, t.test2, {"1", ""}); }},
        {"a mark", 2,
         [](HistoryTest& t) {
             t.history().Begin("Excused");
             marks::Set(t.db(), t.cls, {{t.ann, t.test1}, {t.bob, t.test2}}, marks::Mark::Excused, true);
             t.recomputeAll();
             t.history().Close();
         }},
        {"an assignment deleted with its scores", 3,
         [](HistoryTest& t) {
             t.history().Begin("Delete");
             // No score is deleted by this statement, yet three entries are expected, so the
             // engine's cascade to Test 1's scores is recorded with the step.
             t.db().Run("DELETE FROM Assignments WHERE AssignmentID = ?", {t.test1});
             t.recomputeAll();
             t.history().Close();
         }},
        {"a class deleted with everything in it", 8,
         [](HistoryTest& t) {
             t.history().Begin("Delete class");
             // No recomputeAll here: the cascade removes the class's StudentClass rows, leaving no
             // pair to recompute.
             t.db().Run("DELETE FROM Classes WHERE ClassID = ?", {t.cls});
             t.history().Close();
         }},
        {"weights switched on", 3,
         [](HistoryTest& t) {
             t.history().Begin("Weights");
             t.db().Run("UPDATE Classes SET UseWeight = 1 WHERE ClassID = ?", {t.cls});
             t.db().Run("UPDATE Assignments SET Weight = 3 WHERE AssignmentID = ?", {t.test2});
             t.db().Run("UPDATE Assignments SET MaximumPoints = 25 WHERE AssignmentID = ?", {t.test1});
             t.recomputeAll();
             t.history().Close();
         }},
        {"a roster change", 1,
         [](HistoryTest& t) {
             t.history().Begin("Roster");
             // Likewise no recompute, since Bob's pair is gone from StudentClass.
             t.db().Run("DELETE FROM StudentClass WHERE StudentID = ? AND ClassID = ?", {t.bob, t.cls});
             t.history().Close();
         }},
    });
}

// The steps of a class's categories, whose averages follow them: each comes back whole, and so do
// the categories of an assignment or a class deleted and brought back.
TEST_F(HistoryTest, CategoryStepsAreUndoneAndRedoneExactly) {
    // Builds a stored category from a name and its rules; the id is left for the caller to set, as
    // the rule change below does.
    auto rules = [](const QString& name, double weight, categories::Rule rule, int count) {
        categories::Stored c;
        c.name = name;
        c.rules.weight = weight;
        c.rules.rule = rule;
        c.rules.count = count;
        return c;
    };
    // A third assignment gives Homework two scored assignments per student, so its drop-lowest
    // rule has a score to drop: Ann's 2 and Bob's 6.5.
    const int test3 = addAssignment(db(), cls, "Test 3", 10, QDate(2026, 9, 15), 1);
    addScore(db(), ann, test3, 2);
    addScore(db(), bob, test3, 9);
    const int homework = categories::Add(db(), cls, rules("Homework", 40, categories::Rule::DropLowest, 1));
    const int tests = categories::Add(db(), cls, rules("Tests", 60, categories::Rule::None, 0));
    categories::Assign(db(), test1, homework, false);
    categories::Assign(db(), test3, homework, false);
    categories::Assign(db(), test2, tests, false);
    history().Forget();
    // Wraps a change in a step and one transaction. The guard is built first and destroyed last,
    // so the commit falls inside the step. A change that throws leaves the transaction
    // uncommitted, and it is taken back.
    auto step = [](const char* what, std::function<void(HistoryTest&)> change) {
        return [what, change](HistoryTest& t) {
            history::StepGuard guard(t.history(), what);
            engine::Transaction one(t.db());
            change(t);
            one.Commit();
        };
    };
    // The reorder moves two categories. Deleting Homework removes it and uncategorises Test 1 and
    // Test 3, 3 entries. Deleting Test 3 removes it, Ann's and Bob's scores on it and its category
    // link, 4 entries.
    checkUndoAndRedo(*this, {
        {"a category added", 1, step("Add", [&](HistoryTest& t) { categories::Add(t.db(), t.cls, rules("Labs", 5, categories::Rule::None, 0)); })},
        {"a rule changed", 1, step("Change", [&](HistoryTest& t) {
             categories::Stored c = rules("Homework", 40, categories::Rule::KeepHighest, 1);
             c.rules.id = homework;
             categories::Change(t.db(), c);
         })},
        {"the categories reordered", 2, step("Order", [&](HistoryTest& t) { categories::Reorder(t.db(), {tests, homework}); })},
        {"a category deleted, its assignments uncategorised", 3,
         step("Delete", [&](HistoryTest& t) { categories::Remove(t.db(), homework); })},
        {"an assignment moved and never dropped", 1,
         step("Move", [&](HistoryTest& t) { categories::Assign(t.db(), t.test1, tests, true); })},
        {"the weight of Other", 1, step("Other", [&](HistoryTest& t) { categories::SetOtherWeight(t.db(), t.cls, 7); })},
        {"an assignment deleted with its scores and category", 4,
         step("Delete", [&](HistoryTest& t) { t.db().Run("DELETE FROM Assignments WHERE AssignmentID = ?", {test3}); })},
        // 16 rows, and the 3 assignments' categories emptied before they go
        {"a class deleted with its categories", 19,
         step("Delete class", [&](HistoryTest& t) { t.db().Run("DELETE FROM Classes WHERE ClassID = ?", {t.cls}); })},
    });

    // Brought back from the history window, a deleted assignment or class has its categories again.
    for (const auto& [table, sql, id] : {std::tuple{"Assignments", "DELETE FROM Assignments WHERE AssignmentID = ?", test3},
                                         std::tuple{"Classes", "DELETE FROM Classes WHERE ClassID = ?", cls}}) {
        SCOPED_TRACE(table);
        const QString before = dump();
        {
            history::StepGuard guard(history(), "Delete");
            db().Run(sql, {id});
        }
        history::Change deleted;
        // The first change of the table with no after value, a deletion, is kept; the id check
        // stops later matches from replacing it.
        for (const history::Change& c : history::Changes(db(), history::Scope::File, 0, 0, 100))
            if (c.table == table && c.after.isNull() && deleted.id == 0) deleted = c;
        ASSERT_NE(deleted.id, 0);
        // The dump compared covers categories, so Restore must bring those back along with the
        // row.
        EXPECT_TRUE(history::Restore(ctx->state, deleted, "Restore").done);
        EXPECT_EQ(dump().toStdString(), before.toStdString());
    }
}

// Undo goes back in order, newest first; an undone step that is typed over can no longer be redone.
TEST_F(HistoryTest, StepsAreUndoneNewestFirstAndANewChangeEndsRedo) {
    // The setup cleared the history, so two Undos reach start and leave nothing more to undo.
    const QString start = dump();
    type(ann, test1, {"5"});
    const QString one = dump();
    type(ann, test1, {"4"});
    // UndoWhat gives the name passed to Begin in type.
    EXPECT_EQ(history().UndoWhat(), "Score");
    history::Undo(ctx->state);
    EXPECT_EQ(dump(), one);
    history::Undo(ctx->state);
    EXPECT_EQ(dump(), start);
    EXPECT_FALSE(history().CanUndo());
    history::Redo(ctx->state);
    EXPECT_EQ(dump(), one);
    // A new step after an Undo discards what could have been redone.
    type(bob, test2, {"3"});
    EXPECT_FALSE(history().CanRedo());
}

// Another program changed the row since: undo refuses instead of overwriting, and says so.
TEST_F(HistoryTest, UndoNeverOverwritesAChangeMadeElsewhere) {
    // The step writes 5 over Ann's 8, then another connection writes 2 into the same row. Undo
    // finds 2 where the entry says 5, so it refuses, keeps 2 and, by the last check, leaves no
    // step to undo.
    type(ann, test1, {"5"});
    rawSql(path("h.TLR"), QString("UPDATE Scores SET Score = 2 WHERE StudentID = %1 AND AssignmentID = %2").arg(ann).arg(test1));
    const history::Outcome out = history::Undo(ctx->state);
    EXPECT_FALSE(out.done);
    EXPECT_TRUE(out.problem.contains("changed since")) << out.problem.toStdString();
    EXPECT_EQ(scalar(db(), QString("SELECT Score FROM Scores WHERE StudentID = %1 AND AssignmentID = %2").arg(ann).arg(test1)).toDouble(), 2.0);
    EXPECT_FALSE(history().CanUndo());
}

// The history entry holds when, what, and the values before and after, in the file.
TEST_F(HistoryTest, EntriesSayWhatChangedAndWhen) {
    // A second of slack each way keeps the bounds from depending on how the stored time is
    // rounded.
    const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-1);
    type(bob, test1, {"7", "7.2", "7.25"});
    // Three keystrokes, one entry: before is Bob's 6.5 from the setup and after is the last value,
    // 7.25, compared as float because the column keeps single precision.
    const QList<history::Change> cell = history::Changes(db(), history::Scope::Cell, bob, test1, 10);
    ASSERT_EQ(cell.size(), 1);
    EXPECT_EQ(cell[0].table, "Scores");
    EXPECT_EQ(history::Values(cell[0].before)->value(0).toDouble(), 6.5);
    EXPECT_FLOAT_EQ(float(history::Values(cell[0].after)->value(0).toDouble()), 7.25f);
    EXPECT_GE(cell[0].at, start);
    EXPECT_LE(cell[0].at, QDateTime::currentDateTimeUtc().addSecs(1));
    // Scope picks rows by the ids given: the assignment scope finds Bob's entry, the student scope
    // for Ann finds none, and the whole file holds just this one.
    EXPECT_EQ(history::Changes(db(), history::Scope::Assignment, 0, test1, 10).size(), 1);
    EXPECT_EQ(history::Changes(db(), history::Scope::Student, ann, 0, 10).size(), 0);
    EXPECT_EQ(history::Changes(db(), history::Scope::File, 0, 0, 10).size(), 1);
}

// Deleting a student erases the student's history; other students' stays.
TEST_F(HistoryTest, ErasingAStudentLeavesNoTraceInTheHistory) {
    type(ann, test1, {"3"});
    type(bob, test1, {"4"});
    // The row and its history are erased in one transaction, so both land together.
    db().BeginTrans();
    db().Run("DELETE FROM Students WHERE StudentID = ?", {ann});
    history::EraseStudent(db(), ann);
    db().CommitTrans();
    EXPECT_EQ(scalar(db(), QString("SELECT count(*) FROM History WHERE StudentID = %1").arg(ann)).toInt(), 0);
    EXPECT_EQ(scalar(db(), QString("SELECT count(*) FROM History WHERE StudentID = %1").arg(bob)).toInt(), 1);
    // Besides the StudentID check, no text in any entry may contain Ann's surname.
    EXPECT_EQ(scalar(db(), "SELECT count(*) FROM History WHERE Old LIKE '%Archer%' OR New LIKE '%Archer%'").toInt(), 0);
}

// The history window's words for the changes of categories, scales, comments and addresses.
TEST_F(HistoryTest, TheNewKindsOfChangeAreDescribedInWords) {
    // The cases run in order on one file: the second assigns Test 1 to the class's first category,
    // the Labs added by the first, which is why Labs is at place 1.
    const struct {
        std::function<void(HistoryTest&)> change;
        QStringList line;  // what, before, after
    } cases[] = {
        {[](HistoryTest& t) {
             categories::Stored labs;
             labs.name = "Labs";
             labs.rules = {0, 5, categories::Rule::DropLowest, 2, categories::Sum::ByPoints};
             categories::Add(t.db(), t.cls, labs);
         },
         {"Category Labs of Biology", "(none)", "Labs, weight 5, drop lowest 2, by points, place 1"}},
        {[](HistoryTest& t) {
             categories::Assign(t.db(), t.test1, categories::OfClass(t.db(), t.cls).value(0).rules.id, true);
         },
         {"Category of Test 1", "(none)", "Labs, never dropped"}},
        {[](HistoryTest& t) { categories::SetOtherWeight(t.db(), t.cls, 7); }, {"Other of Biology", "(none)", "weight 7"}},
        {[](HistoryTest& t) { grading::SetForClass(t.db(), t.cls, {{"Pass", 5050}, {"Fail", 0}}); },
         {"Grading scale of Biology", "(none)", "Pass 50.5, Fail 0"}},
        {[](HistoryTest& t) { comments::Set(t.db(), t.ann, t.test1, {"Well done", true}); },
         {"Comment on Archer, Ann for Test 1", "(none)", "Well done, shown to the student"}},
        {[](HistoryTest& t) { email::Set(t.db(), t.ann, "ann@school.org"); },
         {"E-mail address of Archer, Ann", "(none)", "ann@school.org"}},
    };
    // Numbers in the described values follow the default locale, so this makes the expected texts
    // hold on any machine.
    QLocale::setDefault(QLocale("en_US"));
    for (const auto& c : cases) {
        {
            history::StepGuard step(history(), "Change");
            c.change(*this);
        }
        // Asking for one change returns the entry of the step just made.
        const QList<history::Change> last = history::Changes(db(), history::Scope::File, 0, 0, 1);
        ASSERT_EQ(last.size(), 1);
        history::Describer words(db());
        const history::Line line = words.Describe(last[0]);
        EXPECT_EQ((QStringList{line.what, line.before, line.after}), c.line);
    }
}

// A history kept before categories had a key of their own: its entries stay, and the file records
// category steps from then on.
TEST_F(HistoryTest, AnEarlierHistoryIsKeptAndGetsRoomForCategories) {
    type(ann, test1, {"5"});
    // The file is closed before another connection rebuilds its History table, then opened again
    // so the check of its history table runs on the older shape.
    datafile::CloseDataFile(ctx->state);
    // Copies the entries into a table with the nine columns listed, none of them a category key,
    // and puts it in History's place.
    rawSql(path("h.TLR"),
           "CREATE TABLE Old (Id INTEGER PRIMARY KEY, Step INTEGER NOT NULL, At TEXT NOT NULL, TableName TEXT NOT NULL, "
           "StudentID INTEGER NOT NULL DEFAULT 0, AssignmentID INTEGER NOT NULL DEFAULT 0, ClassID INTEGER NOT NULL "
           "DEFAULT 0, Old TEXT, New TEXT); "
           "INSERT INTO Old SELECT Id, Step, At, TableName, StudentID, AssignmentID, ClassID, Old, New FROM History; "
           "DROP TABLE History; ALTER TABLE Old RENAME TO History");
    openDataFile(ctx->state, ui, path("h.TLR"));
    EXPECT_TRUE(history().Problem().isEmpty()) << history().Problem().toStdString();
    // The entry made before closing survives the reopen.
    EXPECT_EQ(history::Changes(db(), history::Scope::Cell, ann, test1, 10).size(), 1);
    const QString before = dump();
    {
        history::StepGuard guard(history(), "Add");
        categories::Stored c;
        c.name = "Labs";
        categories::Add(db(), cls, c);
    }
    // The earlier entry plus the category's; Undo then takes back the category alone.
    ASSERT_EQ(history::Changes(db(), history::Scope::File, 0, 0, 10).size(), 2);
    const history::Outcome out = history::Undo(ctx->state);
    EXPECT_TRUE(out.done) << out.problem.toStdString();
    EXPECT_EQ(dump(), before);
}

// A history table another tool spoilt: the file opens and works, undo too, with a clear note; the
// spoilt table is left alone until the teacher clears the history.
TEST_F(HistoryTest, ADamagedHistoryLeavesTheFileWorking) {
    datafile::CloseDataFile(ctx->state);
    // History becomes a table with none of the columns the recorder writes.
    rawSql(path("h.TLR"), "DROP TABLE History; CREATE TABLE History (Id INTEGER PRIMARY KEY, Note TEXT)");
    ui.messages.clear();
    openDataFile(ctx->state, ui, path("h.TLR"));
    ASSERT_TRUE(db().isOpen());
    // Opening shows one message and the recorder keeps a Problem text, yet the file is open.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].contains("cannot be kept")) << ui.messages[0].toStdString();
    EXPECT_FALSE(history().Problem().isEmpty());

    const QString before = dump();
    type(ann, test1, {"2"});
    EXPECT_TRUE(history::Undo(ctx->state).done);
    EXPECT_EQ(dump(), before);
    // Typing and undoing worked, yet the spoilt table got no rows.
    EXPECT_EQ(scalar(db(), "SELECT count(*) FROM main.History").toInt(), 0);

    // Clear replaces the spoilt table; after Attach the Problem is gone and a new step is recorded
    // again.
    history::Clear(db());
    history().Attach(db());
    EXPECT_TRUE(history().Problem().isEmpty());
    type(ann, test1, {"2"});
    EXPECT_EQ(historyRows(), 1);
}

}  // namespace
