// Classes > Categories as a teacher uses it: two categories made from the boxes, a bad weight
// refused, the assignments put in them, and the grade sheet's averages following.

#include "ByHandFixture.h"
#include "classes/CategoriesForm.h"
#include "data/Categories.h"
#include "data/StoredAverages.h"
#include "classes/NewAssignment.h"
#include "platform/ui/GridModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace {

using CategoriesByHandTest = GradeSheetByHandTest;

// Quizzes 40 (Q1, Q2, the lowest dropped) and Tests 60 (Q3): the first student, with 10/10 typed
// on Q1, has Quizzes 100 % (the 2/20 dropped) and Tests 5/50 = 10 %: 46 %, where points over
// maximum gave 17/80.
TEST_F(CategoriesByHandTest, CategoriesMadeInTheWindowCountInTheAverages) {
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    enterCell(1, kQ1);
    user::type("10");
    clickCell(2, kQ1);
    ASSERT_EQ(storedScore(students[0], q1).toDouble(), 10.0);
    EXPECT_EQ(f->GradeGrid->TextMatrix(1, f->GradeGrid->FixedCols() - 1), runtime::FormatPercent(17.0 / 80));

    EXPECT_FALSE(f->CategoryList->isVisible()) << "no categories, no category in the assignment panel";
    QStringList notes, rows, order;
    ui.onModal([&](Form& form) {
        auto& w = dynamic_cast<CategoriesForm&>(form);
        user::activate(&w);
        notes << w.SharesNote->text();
        const auto make = [&](const QString& name, const QString& weight, bool dropOne) {
            user::click(w.NameBox);
            user::keys("Ctrl+A");
            user::type(name);
            user::click(w.WeightBox);
            user::keys("Ctrl+A");
            user::type(weight);
            w.RuleList->setFocus();
            user::keys(dropOne ? "Down" : "Home");
            EXPECT_EQ(w.RuleList->currentText(), dropOne ? "Drop lowest" : "None");
            user::click(w.AddCommand);
        };
        make("Quizzes", "-2", false);  // refused
        EXPECT_EQ(w.Table->rowCount(), 1) << "only Other";
        make("Quizzes", "40", true);
        make("Tests", "60", false);
        notes << w.SharesNote->text();
        for (int r = 0; r < w.Table->rowCount(); ++r)
            rows << w.Table->item(r, 0)->text() + " | " + w.Table->item(r, 1)->text() + " | " + w.Table->item(r, 3)->text();
        // Q1 and Q2 in Quizzes, Q3 in Tests.
        for (int r = 0; r < 3; ++r) {
            user::click(w.AssignmentTable->viewport(), w.AssignmentTable->visualItemRect(w.AssignmentTable->item(r, 0)).center());
            w.PutList->setFocus();
            user::keys(r < 2 ? "Home" : "End");
            user::keys("Down");  // past Other to the first category, or staying at the last
            user::click(w.PutCommand);
        }
        notes << w.SharesNote->text();
        // Quizzes moved below Tests, and back.
        user::click(w.Table->viewport(), w.Table->visualItemRect(w.Table->item(0, 0)).center());
        user::click(w.DownCommand);
        order << w.Table->item(0, 0)->text() + ", " + w.Table->item(1, 0)->text();
        EXPECT_EQ(w.Table->currentRow(), 1) << "the moved category stays chosen";
        user::click(w.UpCommand);
        order << w.Table->item(0, 0)->text() + ", " + w.Table->item(1, 0)->text();
        user::click(w.CloseCommand);
    });
    choose({"Classes", "Categories..."});
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], "A weight is a number of 0 or more.");
    ui.messages.clear();
    EXPECT_EQ(rows, (QStringList{"Quizzes | 40 | Drop lowest 1", "Tests | 60 | None", "Other (no category) | 0 | None"}));
    EXPECT_EQ(order, (QStringList{"Tests, Quizzes", "Quizzes, Tests"}));
    ASSERT_EQ(notes.size(), 3);
    EXPECT_TRUE(notes[0].startsWith("The class has no categories")) << notes[0].toStdString();
    EXPECT_TRUE(notes[1].startsWith("Other weighs 0")) << notes[1].toStdString();
    EXPECT_EQ(notes[2], "The weights add up to 100.");
    EXPECT_FLOAT_EQ(fileValue(QString("SELECT Average FROM StudentClass WHERE StudentID = %1").arg(students[0])).toFloat(), 0.46f);
    EXPECT_EQ(f->GradeGrid->TextMatrix(1, f->GradeGrid->FixedCols() - 1), runtime::FormatPercent(0.46));
    const auto heading = [&](int col) { return f->GradeGrid->table()->model()->headerData(col, Qt::Horizontal).toString(); };
    EXPECT_EQ(heading(kQ1), "Q1\nQuizzes") << "the category's name under the heading";
    EXPECT_EQ(heading(kQ3), "Q3\nTests");
    EXPECT_EQ(f->GradeGrid->table()->model()->headerData(kQ1, Qt::Horizontal, Qt::AccessibleTextRole).toString(), "Q1, Quizzes");
    EXPECT_GT(f->GradeGrid->table()->horizontalHeader()->height(), 3 * f->GradeGrid->fontMetrics().height())
        << "three lines of heading";

    // The dropped score is drawn struck through and said so; it follows each keystroke.
    const auto dropped = [&](int row, int col) {
        const QModelIndex i = cell(row, col);
        return i.data(GridModel::StruckRole).toBool() && i.data(Qt::ToolTipRole).toString().endsWith("dropped") &&
               i.data(Qt::AccessibleTextRole).toString().endsWith("dropped");
    };
    EXPECT_TRUE(dropped(1, kQ2));
    EXPECT_FALSE(dropped(1, kQ1));
    EXPECT_FALSE(dropped(1, kQ3)) << "Tests drops nothing";
    enterCell(1, kQ2);
    user::type("20");
    ASSERT_TRUE(user::waitUntilIdle());
    EXPECT_TRUE(QTest::qWaitFor([&] { return dropped(1, kQ1); }, 2000)) << "10/10 and 20/20: the earlier one goes";
    EXPECT_FALSE(dropped(1, kQ2));
    enterCell(1, kQ1);
    EXPECT_TRUE(f->GradeText->accessibleName().endsWith(", dropped")) << f->GradeText->accessibleName().toStdString();

    // The assignment panel puts Q3 in Quizzes: with 10/10, 20/20 and 5/50 the 5/50 goes, and
    // Tests, left without a score, counts for nothing: 100 %.
    clickCell(1, kQ3);
    ASSERT_TRUE(f->CategoryList->isVisible());
    EXPECT_EQ(f->CategoryList->currentText(), "Tests");
    f->CategoryList->setFocus();
    user::keys("Up");
    ASSERT_TRUE(user::waitUntilIdle());
    EXPECT_FLOAT_EQ(fileValue(QString("SELECT Average FROM StudentClass WHERE StudentID = %1").arg(students[0])).toFloat(), 1.0f);
    EXPECT_EQ(f->GradeGrid->TextMatrix(1, f->GradeGrid->FixedCols() - 1), runtime::FormatPercent(1.0));
    EXPECT_TRUE(dropped(1, kQ3));
    EXPECT_EQ(f->CategoryList->currentText(), "Quizzes");
    EXPECT_EQ(QApplication::focusWidget(), f->CategoryList) << "the keyboard stays in the list";
    EXPECT_EQ(heading(kQ3), "Q3\nQuizzes");

    // A new assignment is put in a category as it is added.
    bool listed = false;
    ui.onModal([&](Form& form) {
        auto& d = dynamic_cast<NewAssignment&>(form);
        user::activate(&d);
        listed = d.CategoryList->isVisible() && d.CategoryList->count() == 3;
        user::type("Q4");
        user::keys("Tab");
        user::type("10");
        user::keys("Tab");
        user::type(runtime::FormatShortDate(QDate(2026, 9, 20)));
        d.CategoryList->setFocus();
        user::keys("Down");  // None to Quizzes
        user::click(d.AddCommand);
    });
    choose({"Assignments", "Add Assignment"});
    EXPECT_TRUE(listed);
    EXPECT_EQ(fileValue("SELECT Name FROM Categories JOIN AssignmentCategories USING (CategoryID) JOIN Assignments USING "
                        "(AssignmentID) WHERE Description = 'Q4'")
                  .toString(),
              "Quizzes");
    EXPECT_TRUE(ui.allAnswersUsed());
}

// Deleting a category asks first, saying how many assignments go to Other in plain words (it
// said "2 The assignments in it will count in Other."); No keeps it.
TEST_F(CategoriesByHandTest, DeletingACategorySaysWhereItsAssignmentsGo) {
    {
        engine::Database db = engine::Workspace::Default().OpenDatabase(path("class.TLR"));
        categories::AddTables(db);
        QList<int> ids;
        for (const char* name : {"Quizzes", "Tests", "Projects"}) {
            categories::Stored c;
            c.name = name;
            c.rules.weight = 30;
            ids << categories::Add(db, bio, c);
        }
        categories::Assign(db, q1, ids[0], false);
        categories::Assign(db, q2, ids[0], false);
        categories::Assign(db, q3, ids[1], false);
        db.Close();
    }
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    ui.onModal([&](Form& form) {
        auto& w = dynamic_cast<CategoriesForm&>(form);
        user::activate(&w);
        for (int row = 0; row < 3; ++row) {
            user::click(w.Table->viewport(), w.Table->visualItemRect(w.Table->item(row, 0)).center());
            ui.answerMsgBox(Ui::Answer::No);
            user::click(w.DeleteCommand);
        }
        user::click(w.CloseCommand);
    });
    choose({"Classes", "Categories..."});
    EXPECT_EQ(ui.messages, (QStringList{"Delete the category Quizzes? Its 2 assignments will count in Other.",
                                        "Delete the category Tests? Its assignment will count in Other.",
                                        "Delete the category Projects?"}));
    EXPECT_EQ(fileValue("SELECT count(*) FROM Categories").toInt(), 3) << "No keeps each";
}

// Another program deletes a category while the teacher works: the scores typed go on being stored
// with averages that count the category's assignments as uncategorised, and choosing the deleted
// category from a list shown before says why it is not stored and changes nothing.
TEST_F(CategoriesByHandTest, ACategoryDeletedElsewhereIsToldAndNothingIsStored) {
    int quizzesId = 0;
    {
        engine::Database db = engine::Workspace::Default().OpenDatabase(path("class.TLR"));
        categories::AddTables(db);
        categories::Stored quizzes, tests;
        quizzes.name = "Quizzes";
        quizzes.rules.weight = 40;
        tests.name = "Tests";
        tests.rules.weight = 60;
        quizzesId = categories::Add(db, bio, quizzes);
        const int t = categories::Add(db, bio, tests);
        categories::Assign(db, q1, quizzesId, false);
        categories::Assign(db, q2, quizzesId, false);
        categories::Assign(db, q3, t, false);
        for (int student : std::as_const(students)) averages::Recompute(db, student, bio);
        db.Close();
    }
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    clickCell(1, kQ3);
    EXPECT_EQ(f->CategoryList->currentText(), "Tests");
    {
        // Another Tallyroll window deletes Quizzes, its assignments' averages with it.
        engine::Database other = engine::Workspace::Default().OpenDatabase(path("class.TLR"));
        averages::Keeper keeper;
        keeper.Attach(other);
        engine::InTransaction(other, [&] { categories::Remove(other, quizzesId); });
        keeper.Detach();
        other.Close();
    }

    const QString before = gradeBookText(ctx->state.CurrentDB);
    f->CategoryList->setFocus();
    ASSERT_EQ(f->CategoryList->itemText(f->CategoryList->currentIndex() - 1), "Quizzes") << "the list is the one read before";
    user::keys("Up");
    ASSERT_TRUE(user::waitUntilIdle());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], "The category could not be stored: the category chosen is no longer in the file (another "
                              "window may have deleted it).");
    ui.messages.clear();
    EXPECT_EQ(gradeBookText(ctx->state.CurrentDB), before);
    EXPECT_EQ(f->CategoryList->currentText(), "Tests");
    EXPECT_EQ(f->CategoryList->findText("Quizzes"), -1) << "the list is read again";

    // Scores typed on are stored with averages that count Q1 and Q2 in Other.
    enterCell(1, kQ1);
    user::type("3");
    press("Down");
    EXPECT_EQ(storedScore(students[0], q1).toDouble(), 3.0);
    expectStoredAveragesFollowTheScores("after the category went");
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

}  // namespace
