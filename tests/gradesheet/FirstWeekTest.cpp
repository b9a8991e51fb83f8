// A teacher's first week on the grade sheet, through the keys, clicks and menus a new user takes:
// adding classes and assignments, pasting and copying blocks of scores, clicking and typing as in
// a spreadsheet, a slip of the keys far above the maximum, and where the teacher is.

#include "ByHandFixture.h"
#include "classes/NewAssignment.h"
#include "classes/NewClassForm.h"
#include "classes/SelectStudentForm.h"
#include "platform/ui/GridModel.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <functional>

namespace {

class FirstWeekTest : public GradeSheetByHandTest {
protected:
    QVariant score(int student, int assignment) { return storedScore(student, assignment); }
    bool excused(int student, int assignment) {
        return fileValue(QString("SELECT \"Drop\" FROM Scores WHERE StudentID = %1 AND AssignmentID = %2").arg(student).arg(assignment))
            .toBool();
    }
    QString classes() {
        return fileValue("SELECT group_concat(ClassName || '/' || Term, ' ') FROM (SELECT * FROM Classes ORDER BY ClassID)").toString();
    }
    // Classes > Add Class: `type` runs in the dialog; the roster that follows is closed as it is.
    void addClass(const std::function<void(NewClassForm&)>& type, bool added = true) {
        ui.onModal([type](Form& f) {
            auto& d = dynamic_cast<NewClassForm&>(f);
            user::activate(&d);
            type(d);
        });
        if (added) ui.onModal([](Form& f) { dynamic_cast<SelectStudentForm&>(f).OKCommand->click(); });
        choose({"Classes", "Add Class"});
    }
};

// The dialog reopens with the last class's name and term: the keyboard is in the name box with
// the name selected, so that typing a new name and Enter makes the class intended.
TEST_F(FirstWeekTest, AddClassTypesIntoTheNameAndAsksAboutATwin) {
    ASSERT_TRUE(openFromTheMenu());
    addClass([](NewClassForm& d) {
        EXPECT_EQ(QApplication::focusWidget(), d.NameBox);
        user::type("Chemistry");
        user::keys("Tab");
        user::type("Spring");
        user::keys("Return");
    });
    addClass([](NewClassForm& d) {
        EXPECT_EQ(QApplication::focusWidget(), d.NameBox);
        EXPECT_EQ(d.NameBox->selectedText(), "Chemistry");
        user::type("Physics");
        user::keys("Tab");
        EXPECT_EQ(d.TermBox->selectedText(), "Spring") << "the term is selected when it gets the keyboard";
        user::keys("Return");
    });
    EXPECT_EQ(classes(), "Biology/Fall Chemistry/Spring Physics/Spring");

    // The same name and term again: asked first; No leaves the dialog open, with nothing added.
    ui.answerMsgBox(Ui::Answer::No);
    addClass(
        [](NewClassForm& d) {
            user::keys("Return");
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), d.NameBox);
            user::keys("Escape");
        },
        false);
    EXPECT_EQ(ui.messages, QStringList{"A class named Physics for the term Spring is already in the file. Add another one "
                                       "of the same name and term?"});
    EXPECT_EQ(classes(), "Biology/Fall Chemistry/Spring Physics/Spring");
    ui.messages.clear();
    ui.answerMsgBox(Ui::Answer::Yes);
    addClass([](NewClassForm&) { user::keys("Return"); });
    EXPECT_EQ(classes(), "Biology/Fall Chemistry/Spring Physics/Spring Physics/Spring");
    ui.messages.clear();
}

// After New Assignment the next score typed goes to the new assignment's first student.
TEST_F(FirstWeekTest, ANewAssignmentIsWhereTheNextScoreGoes) {
    ASSERT_TRUE(openFromTheMenu());
    enterCell(3, kQ2);
    ui.onModal([](Form& f) {
        auto& d = dynamic_cast<NewAssignment&>(f);
        user::activate(&d);
        // The class does not use weights: the box says so and takes none.
        EXPECT_FALSE(d.WeightBox->isEnabled());
        EXPECT_EQ(d.WeightBox->placeholderText(), kWeightsNotUsed);
        user::type("Lab");
        user::keys("Tab");
        user::type("30");
        user::keys("Tab");
        user::type(runtime::FormatShortDate(QDate(2026, 9, 20)));
        user::click(d.AddCommand);
    });
    choose({"Assignments", "Add Assignment"});
    const int lab = fileValue("SELECT AssignmentID FROM Assignments WHERE Description = 'Lab'").toInt();
    GradeForm& f = sheet();
    EXPECT_EQ(f.AssignmentIDs.value(f.EditCol), lab);
    EXPECT_EQ(f.EditRow, 1);
    EXPECT_EQ(f.DescriptionBox->text(), "Lab");
    user::type("25");
    user::keys("Return");
    user::type("27");
    user::waitUntilIdle();
    EXPECT_EQ(score(students[0], lab).toDouble(), 25.0);
    EXPECT_EQ(score(students[1], lab).toDouble(), 27.0);
    EXPECT_EQ(score(students[2], q2).toDouble(), 6.0) << "the old column is left alone";
    expectAveragesFollowTheScores("typed into the new assignment");
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// A block copied from a spreadsheet fills the cells down and across from the current one, each
// value read as a typed one in the teacher's locale, as one step; Ctrl+C copies a block back.
TEST_F(FirstWeekTest, ABlockOfScoresIsPastedAsOneStep) {
    struct Case {
        QLocale locale;
        QString block;
    };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "7.5\tEX\r\n\t12.25\r\n"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "7.5\tex\n\t12.25\n"},
        {QLocale(QLocale::German, QLocale::Germany), "7,5\tEx\n\t12,25\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        resetScores();
        ASSERT_TRUE(openFromTheMenu());
        const QString before = gradeBookText(ctx->state.CurrentDB);
        enterCell(2, kQ1);
        QGuiApplication::clipboard()->setText(c.block);
        press("ctrl+v");
        EXPECT_EQ(score(students[1], q1).toDouble(), 7.5);
        EXPECT_TRUE(excused(students[1], q2));
        EXPECT_EQ(score(students[1], q2).toDouble(), 4.0) << "excused keeps the points";
        EXPECT_TRUE(score(students[2], q1).isNull()) << "a blank value clears the score";
        EXPECT_EQ(score(students[2], q2).toDouble(), 12.25);
        EXPECT_EQ(cell(2, kQ2).data().toString(), "EX");
        EXPECT_EQ(sheet().GradeGrid->TextMatrix(3, kQ2), runtime::FormatSingle(12.25));
        expectAveragesFollowTheScores("pasted");
        EXPECT_EQ(sheet().UndoMenu->text().remove('&'), "Undo Paste 4 Scores");
        press("ctrl+z");
        EXPECT_EQ(gradeBookText(ctx->state.CurrentDB), before) << "one step, undone whole";

        // A bad value refuses the block, naming the value and its row.
        const QString bad = c.locale.decimalPoint() == "," ? "1,5\t2\n3\tzwei\n" : "1.5\t2\n3\ttwo\n";
        QGuiApplication::clipboard()->setText(bad);
        press("ctrl+v");
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].startsWith("Nothing was pasted: \"" + bad.section('\t', -1).trimmed() +
                                              "\" (row 2 of the block, for Name3, Amy on Q2) is not a number."))
            << ui.messages[0].toStdString();
        EXPECT_EQ(gradeBookText(ctx->state.CurrentDB), before);
        ui.messages.clear();

        // Copied back: the selected cells as lines of tab-separated values.
        enterCell(1, kQ1);
        press("shift+Down shift+Down");
        press("ctrl+c");
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "1\n2\n3\n");
        ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Close "}));
        user::waitUntilIdle();
    }
}

// As in a spreadsheet: a click on a cell (the current one too) selects its whole value, so that
// typing replaces it; F2 or a double click edits inside it; the arrows and Home and End move
// between cells unless editing inside.
TEST_F(FirstWeekTest, ClicksAndKeysAsInASpreadsheet) {
    ASSERT_TRUE(openFromTheMenu());
    GradeForm& f = sheet();
    enterCell(1, kQ3);
    user::type("26.5");
    user::keys("Return");  // the editor now stands on row 2, over its cell
    user::waitUntilIdle();
    user::click(f.GradeText, QPoint(3, f.GradeText->height() / 2));  // a click on that cell, left of its value
    user::type("44");
    user::keys("Return");
    user::waitUntilIdle();
    EXPECT_EQ(score(students[1], q3).toDouble(), 44.0) << "the click selected the value: typing replaced it";

    // A double click puts the caret where it was clicked.
    enterCell(4, kQ2);  // 8
    const QRect box = f.GradeText->rect();
    QTest::mouseDClick(f.GradeText, Qt::LeftButton, {}, QPoint(box.right() - 2, box.center().y()));
    user::type("5");
    user::waitUntilIdle();
    EXPECT_EQ(score(students[3], q2).toDouble(), 85.0);
    // Editing inside, the arrows move the caret; out of it, the cell.
    user::keys("Left");
    EXPECT_EQ(f.EditCol, kQ2);
    user::keys("Escape Left");
    EXPECT_EQ(f.EditCol, kQ1);
    user::keys("F2 Right");
    EXPECT_EQ(f.EditCol, kQ1);
    user::keys("Escape End");
    EXPECT_EQ(f.EditCol, kQ3);
    user::keys("Home");
    EXPECT_EQ(f.EditCol, f.GradeGrid->FixedCols()) << "the row's first cell: its grade";
    user::keys("ctrl+End");
    EXPECT_EQ(std::pair(f.EditRow, f.EditCol), std::pair(kStudents, kQ3));
    user::keys("ctrl+Home");
    EXPECT_EQ(std::pair(f.EditRow, f.EditCol), std::pair(1, f.GradeGrid->FixedCols()));

    // The current row is tinted; a click on a heading leaves the first student in view.
    enterCell(5, kQ1);
    EXPECT_EQ(f.GradeGrid->table()->model()->index(4, kQ2).data(Qt::BackgroundRole).value<QBrush>().color(),
              GridControl::CurrentRowTint());
    EXPECT_FALSE(f.GradeGrid->table()->model()->index(3, kQ2).data(Qt::BackgroundRole).isValid());
    QHeaderView* headings = table()->horizontalHeader();
    user::click(headings->viewport(), QPoint(headings->sectionViewportPosition(kQ2) + 5, headings->height() / 2));
    user::waitUntilIdle();
    EXPECT_EQ(table()->verticalScrollBar()->value(), 0);
    EXPECT_GE(table()->rowViewportPosition(0), 0);

    // The first right click on a cell opens its menu, and it stays open past the editor's timer.
    const QModelIndex other = cell(6, kQ2);
    QWidget* popup = nullptr;
    QTimer::singleShot(300, [&popup] {
        popup = QApplication::activePopupWidget();
        if (popup) popup->close();
    });
    QTest::mouseClick(f.window()->windowHandle(), Qt::RightButton, {},
                      table()->viewport()->mapTo(f.window(), table()->visualRect(other).center()));
    QTest::qWait(400);
    EXPECT_EQ(popup, f.CellMenu);
    EXPECT_EQ(f.EditRow, 6);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// A slip of the keys (more than twice the maximum) is asked about once, on leaving the cell; Undo
// puts back what the cell held.
TEST_F(FirstWeekTest, AScoreFarAboveTheMaximumIsAskedAboutOnce) {
    ASSERT_TRUE(openFromTheMenu());
    enterCell(2, kQ1);  // 2 of 10
    user::type("825");
    ui.answerMsgBox(Ui::Answer::No);  // Undo
    clickCell(3, kQ1);
    EXPECT_EQ(ui.messages, QStringList{"825 is more than twice the maximum of 10 points for Q1 (Name2, Amy). Keep it?"});
    EXPECT_EQ(score(students[1], q1).toDouble(), 2.0);
    EXPECT_EQ(sheet().GradeGrid->TextMatrix(2, kQ1), "2");
    ui.messages.clear();
    enterCell(2, kQ1);
    user::type("15");  // above the maximum, not far above: marked, not asked
    clickCell(3, kQ1);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    EXPECT_EQ(sheet().GradeGrid->CellNote(2, kQ1), "Above the maximum of 10");
    expectAveragesFollowTheScores("after the slip");
}

// The title says which class of which file is shown.
TEST_F(FirstWeekTest, TheTitleNamesTheClassAndTheFile) {
    ASSERT_TRUE(openFromTheMenu());
    EXPECT_EQ(mdi->windowTitle(), u"Biology \u2014 class.TLR \u2014 Tallyroll"_qs);
    clickBox(sheet().ClassNameBox);
    user::type("Biology 9b");
    EXPECT_EQ(mdi->windowTitle(), u"Biology 9b \u2014 class.TLR \u2014 Tallyroll"_qs);
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Close "}));
    user::waitUntilIdle();
    EXPECT_EQ(mdi->windowTitle(), "Tallyroll");
}

// A new teacher (no settings yet) sees the class's and the assignment's boxes on the first class.
TEST_F(FirstWeekTest, ANewTeacherSeesThePanels) {
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first start" : "settings there");
        ctx->state.FirstStart = first;
        createDataFile(path(first ? "new.TLR" : "new2.TLR"));
        GradeForm* f = openFromTheMenu(path(first ? "new.TLR" : "new2.TLR"));
        ASSERT_TRUE(f);
        EXPECT_FALSE(f->ClassInfoFrame->isVisible());
        addClass([](NewClassForm& d) {
            d.NameBox->clear();
            user::type("Art");
            user::keys("Return");
        });
        EXPECT_EQ(f->ClassInfoFrame->isVisible(), first);
        EXPECT_EQ(f->AsnInfoFrame->isVisible(), first);
        ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Close "}));
        user::waitUntilIdle();
    }
}

}  // namespace
