// Whatever changes a score, a mark or what an average is computed from stores the averages it
// changes in the same commit: a program stopped between any two commits leaves no average behind
// its scores. Each step is taken as a teacher takes it; each check reads the file.

#include "ByHandFixture.h"
#include "classes/SelectStudentForm.h"
#include "history/HistoryForm.h"
#include "platform/ui/ListBox.h"
#include "support/CommitLog.h"

#include <QCheckBox>
#include <QTableWidget>
#include <functional>

namespace {

// Makes the fixture's protected helpers public, since each case's lambda calls them through a
// reference to the test object from outside the class.
class AveragesCommitTest : public GradeSheetByHandTest {
public:
    using GradeSheetByHandTest::choose;
    using GradeSheetByHandTest::clickBox;
    using GradeSheetByHandTest::enterCell;
    using GradeSheetByHandTest::press;
    using GradeSheetByHandTest::sheet;
    using GradeSheetByHandTest::ui;
    using GradeSheetByHandTest::path;

    // Takes Name3 off the roster, or puts her back, in Classes > Change Class Roster.
    void toggleOnRoster(const QString& name) {
        // The dialog's answer is registered before the menu command that opens it, because the
        // dialog is modal and runs its own loop; clicking the name changes whether she is chosen,
        // so one call both removes and restores her.
        ui.onModal([name](Form& form) {
            // A reference dynamic_cast throws std::bad_cast if some other form opens first, which
            // fails the test rather than clicking the wrong window.
            auto& d = dynamic_cast<SelectStudentForm&>(form);
            for (int i = 0; i < d.StudentList->count(); ++i)
                if (d.StudentList->item(i)->text() == name)
                    QTest::mouseClick(d.StudentList->viewport(), Qt::LeftButton, {},
                                      d.StudentList->visualItemRect(d.StudentList->item(i)).center());
            d.OKCommand->click();
        });
        choose({"Classes", "Change Class Roster"});
    }
};

TEST_F(AveragesCommitTest, EveryChangeStoresItsAveragesInItsOwnCommit) {
    // The names are quoted because they hold a comma; Name1 gets 3 and Name4 gets 9 on the
    // assignment the import targets.
    writeFile("quiz.csv", "Name,Total\n\"Name1, Amy\",3\n\"Name4, Amy\",9\n");
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    struct Case {
        const char* what;
        std::function<void(AveragesCommitTest&)> step;
    };
    // The cases run in this order on one file, each starting from what the previous left: case
    // five takes back the excuse of case four, "undone" reverses the import, and the roster
    // removal is reversed by the case after it.
    const QList<Case> cases{
        {"a score typed over", [](AveragesCommitTest& t) { t.enterCell(2, kQ1); user::type("9.5", 5); }},
        {"a score typed into an empty cell", [](AveragesCommitTest& t) { t.enterCell(2, kQ3); user::type("44"); }},
        {"a score cleared", [](AveragesCommitTest& t) { t.enterCell(3, kQ2); t.press("Delete"); }},
        {"excused with the shortcut", [](AveragesCommitTest& t) { t.enterCell(5, kQ2); t.press("ctrl+e"); }},
        {"excused taken back from the menu bar",
         [](AveragesCommitTest& t) {
             t.enterCell(5, kQ2);
             t.choose({"Assignments", "Excused (not counted)"});
         }},
        {"zeros for the missing scores",
         [](AveragesCommitTest& t) {
             t.enterCell(1, kQ3);
             // Queued before the command so the confirmation it raises finds its Yes waiting.
             t.ui.answerMsgBox(Ui::Answer::Yes);
             t.choose({"Assignments", "Give Zero to Missing Scores..."});
         }},
        {"scores imported",
         [](AveragesCommitTest& t) {
             t.enterCell(1, kQ1);
             t.ui.answerFile(t.path("quiz.csv"));
             // Return accepts the import dialog as soon as it opens.
             t.ui.onModal([](Form&) { user::keys("Return"); });
             t.choose({"Assignments", "Import Scores from CSV..."});
         }},
        {"undone", [](AveragesCommitTest& t) { t.press("ctrl+z"); }},
        {"redone", [](AveragesCommitTest& t) { t.press("ctrl+shift+z"); }},
        {"an earlier value restored from the history",
         [](AveragesCommitTest& t) {
             t.enterCell(2, kQ1);
             t.ui.onModal([](Form& form) {
                 auto& w = dynamic_cast<HistoryForm&>(form);
                 user::activate(&w);
                 // Clicks the second column of the history table's first row, choosing the value
                 // to restore.
                 QTest::mouseClick(w.Table->viewport(), Qt::LeftButton, {}, w.Table->visualItemRect(w.Table->item(0, 1)).center());
                 user::click(w.RestoreCommand);
                 user::click(w.CloseCommand);
             });
             t.choose({"Edit", "History..."});
         }},
        {"a student taken off the roster", [](AveragesCommitTest& t) {
             // Taking a student off the roster asks for confirmation first; Yes lets it go ahead.
             t.ui.answerMsgBox(Ui::Answer::Yes);
             t.toggleOnRoster("Name3, Amy");
         }},
        {"and put back, with her scores", [](AveragesCommitTest& t) { t.toggleOnRoster("Name3, Amy"); }},
        {"maximum points typed", [](AveragesCommitTest& t) {
             t.enterCell(1, kQ2);
             t.clickBox(t.sheet().MaxPointsBox);
             user::type("40");
             // Moving to another cell takes the keyboard out of the box so the typed maximum is
             // stored.
             t.enterCell(2, kQ1);
         }},
        {"Use Weights switched on", [](AveragesCommitTest& t) { user::click(t.sheet().UseWeightsBox); }},
        {"a weight typed", [](AveragesCommitTest& t) {
             t.enterCell(1, kQ3);
             t.clickBox(t.sheet().WeightBox);
             user::type("3");
             t.enterCell(2, kQ1);
         }},
        {"an assignment deleted with its scores", [](AveragesCommitTest& t) {
             t.enterCell(1, kQ3);
             t.ui.answerMsgBox(Ui::Answer::Yes);
             t.choose({"Assignments", "Delete Assigment"});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the step, so a step that stores nothing is caught below.
        const QString before = gradeBookText(ctx->state.CurrentDB, Averages::Left);
        // Opened before the step so the log sees only the commits this step makes.
        CommitLog log(ctx->state.CurrentDB);
        c.step(*this);
        // Before the timer that shows them has run, as after a kill: the file holds them.
        expectStoredAveragesFollowTheScores(c.what);
        // Timers are let run only after the file check above, so that check sees the file as a
        // kill at that moment would leave it.
        user::waitUntilIdle();
        EXPECT_NE(gradeBookText(ctx->state.CurrentDB, Averages::Left), before) << "the step changed nothing";
        // A commit holding averages apart from the scores they follow would leave a gap in which a
        // stop leaves averages behind their scores.
        EXPECT_EQ(log.averagesApart().size(), 0) << "averages stored in a commit of their own";
        EXPECT_FALSE(log.commits().isEmpty());
        expectAveragesFollowTheScores(c.what);
        EXPECT_TRUE(ui.allAnswersUsed());
        // Cleared so one case's messages are not counted against the next.
        ui.messages.clear();
    }
}

}  // namespace
