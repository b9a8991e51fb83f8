// Classes > New Term from This Class: the class of the next term with the same students, shown at
// once, in one step that Ctrl+Z takes back.

#include "ByHandFixture.h"

#include "gradesheet/GradeForm.h"

namespace {

// Adds nothing to its fixture and only gives the test its own name.
class NewTermByHandTest : public GradeSheetByHandTest {};

TEST_F(NewTermByHandTest, TheNextTermStartsWithTheRosterAndIsOneStep) {
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    // Cancelled, and a blank term: nothing made.
    ui.answerInput(std::nullopt);
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Classes", "New Term from This Class..."}));
    ui.answerInput("  ");
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Classes", "New Term from This Class..."}));
    user::waitUntilIdle();
    EXPECT_EQ(ui.messages, QStringList{"Please enter the term of the new class."});
    EXPECT_EQ(ui.inputDefaults.value(0), "Fall") << "a term without a year is offered as it is";
    EXPECT_EQ(fileValue("SELECT count(*) FROM Classes").toInt(), 1);

    ui.answerInput("Spring");
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Classes", "New Term from This Class..."}));
    user::waitUntilIdle();
    // A second Biology appears. It is shown at once, with the same roster and no assignments
    // copied.
    EXPECT_EQ(fileValue("SELECT count(*) FROM Classes WHERE ClassName = 'Biology'").toInt(), 2);
    EXPECT_EQ(f->ClassNameBox->text(), "Biology");
    EXPECT_EQ(f->TermBox->text(), "Spring");
    EXPECT_EQ(f->GradeGrid->Rows() - 1, kStudents) << "the same students";
    EXPECT_EQ(f->GradeGrid->TextMatrix(1, 0), "Name1, Amy");
    EXPECT_EQ(fileValue("SELECT count(*) FROM Assignments").toInt(), 3) << "the old class keeps its assignments, the new has none";
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && f->GradeGrid->isAncestorOf(focus)) << "the keyboard is in the grid";

    // The same term again is asked about.
    ui.answerInput("spring");
    ui.answerMsgBox(Ui::Answer::No);
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Classes", "New Term from This Class..."}));
    user::waitUntilIdle();
    EXPECT_EQ(ui.messages.last(), "A class named Biology for the term spring is already in the file. Add another one of the same "
                                  "name and term?");
    EXPECT_EQ(fileValue("SELECT count(*) FROM Classes").toInt(), 2);

    // One step: undone whole.
    EXPECT_EQ(f->UndoMenu->text(), "&Undo New Term Spring of Biology");
    // A single Ctrl+Z removes both the new class and its roster rows, leaving only the original
    // kStudents.
    user::keys("ctrl+z");
    user::waitUntilIdle();
    EXPECT_EQ(fileValue("SELECT count(*) FROM Classes").toInt(), 1);
    EXPECT_EQ(fileValue("SELECT count(*) FROM StudentClass").toInt(), kStudents);
    // Every queued answer, for input and for the message box, must have been asked for.
    EXPECT_TRUE(ui.allAnswersUsed());
}

}  // namespace
