// A comment on a score as a teacher makes it: from Ctrl+M or the cell's menu, shown to the student
// or a private note, on a cell with or without points; too long and refused; undone and done
// again; gone with its student; and written in an export only when asked, never a private note.

#include "ByHandFixture.h"
#include "data/ClassCsv.h"
#include "data/Comments.h"
#include "gradesheet/CommentForm.h"
#include "platform/ui/GridModel.h"

#include <QCheckBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

class CommentsByHandTest : public GradeSheetByHandTest {
protected:
    // Answers the comment window: types the comment, ticks "shown" as asked, presses OK; a text
    // refused leaves the window open, and it is cancelled.
    void answerComment(const QString& text, bool shown, QStringList* refusals = nullptr) {
        ui.onModal([=, this](Form& form) {
            auto& w = dynamic_cast<CommentForm&>(form);
            user::activate(&w);
            EXPECT_EQ(QApplication::focusWidget(), w.CommentBox) << "the keyboard is in the comment";
            w.CommentBox->setPlainText(text);  // a long text typed key by key would only be slower
            if (w.ShownBox->isChecked() != shown) user::click(w.ShownBox, QPoint(8, w.ShownBox->height() / 2));
            user::click(w.OKCommand);
            if (w.isVisible()) {
                if (refusals) *refusals << ui.messages;
                ui.messages.clear();
                user::click(w.CancelCommand);
            }
        });
    }
    QVariant stored(int student, int assignment, const char* field = "Comment") {
        return fileValue(QString("SELECT %1 FROM ScoreComments WHERE StudentID = %2 AND AssignmentID = %3")
                             .arg(field)
                             .arg(student)
                             .arg(assignment));
    }
};

TEST_F(CommentsByHandTest, ACommentIsKeptShownOrPrivateAndGoesWithItsStudent) {
    GradeForm* f = openFromTheMenu();
    ASSERT_TRUE(f);
    resetScores();

    // Shown to the student, on a scored cell, from Ctrl+M.
    enterCell(1, kQ1);
    answerComment("Great thesis; cite your sources", true);
    press("ctrl+m");
    EXPECT_EQ(stored(students[0], q1).toString(), "Great thesis; cite your sources");
    EXPECT_EQ(stored(students[0], q1, "Shown").toInt(), 1);
    const QModelIndex scored = cell(1, kQ1);
    EXPECT_TRUE(scored.data(GridModel::CommentMarkRole).toBool());
    EXPECT_FALSE(scored.data(GridModel::CornerMarkRole).toBool()) << "not the late mark";
    EXPECT_EQ(scored.data(Qt::DisplayRole).toString(), "1") << "the points stay as they are";
    EXPECT_TRUE(scored.data(Qt::ToolTipRole).toString().endsWith("comment: Great thesis; cite your sources"));
    EXPECT_TRUE(scored.data(Qt::AccessibleTextRole).toString().endsWith("1, comment: Great thesis; cite your sources"))
        << scored.data(Qt::AccessibleTextRole).toString().toStdString();

    // A private note on a cell without points, from the cell's menu.
    enterCell(2, kQ3);
    ASSERT_TRUE(f->GradeGrid->TextMatrix(2, kQ3).isEmpty());
    answerComment("Absent all week", false);
    inTheCellMenu("Down Down Return");  // past Excused and Late to Comment...
    press("shift+F10");
    user::waitUntilIdle();
    EXPECT_EQ(stored(students[1], q3).toString(), "Absent all week");
    EXPECT_EQ(stored(students[1], q3, "Shown").toInt(), 0);
    EXPECT_FALSE(fileValue(QString("SELECT count(*) FROM Scores WHERE StudentID = %1 AND AssignmentID = %2")
                               .arg(students[1])
                               .arg(q3))
                     .toBool())
        << "a comment makes no score";
    EXPECT_TRUE(cell(2, kQ3).data(Qt::ToolTipRole).toString().endsWith("private note: Absent all week"));

    // Too long: refused in words, nothing stored.
    enterCell(3, kQ1);
    QStringList refusals;
    answerComment(QString(1001, 'x'), true, &refusals);
    press("ctrl+m");
    EXPECT_EQ(refusals, QStringList{"A comment can have at most 1,000 characters; this one has 1,001."});
    EXPECT_FALSE(stored(students[2], q1).isValid());

    // Undone and done again with the keys.
    enterCell(4, kQ2);
    answerComment("Redo this one", true);
    press("ctrl+m");
    ASSERT_EQ(stored(students[3], q2).toString(), "Redo this one");
    EXPECT_EQ(f->UndoMenu->text().remove(QChar(38)), QString("Undo Comment on Name4, Amy ") + QChar(0x2014) + " Q2");
    press("ctrl+z");
    EXPECT_FALSE(stored(students[3], q2).isValid());
    EXPECT_FALSE(cell(4, kQ2).data(GridModel::CommentMarkRole).toBool());
    press("ctrl+y");
    EXPECT_EQ(stored(students[3], q2).toString(), "Redo this one");
    EXPECT_TRUE(cell(4, kQ2).data(GridModel::CommentMarkRole).toBool());

    // Exported on request, shown comments only.
    const auto exported = [&](Ui::Answer answer) {
        ui.answerMsgBox(answer);
        return classcsv::GradeSheet(f->shownSheet(), QLocale("en_US"));
    };
    const QList<QStringList> without = exported(Ui::Answer::No);
    EXPECT_TRUE(without[0].filter("Comment").isEmpty());
    const QList<QStringList> with = exported(Ui::Answer::Yes);
    const qsizetype firstComment = with[0].indexOf("Comment: Q1");
    ASSERT_GE(firstComment, 0) << with[0].join(" | ").toStdString();
    EXPECT_EQ(with[0].mid(firstComment), (QStringList{"Comment: Q1", "Comment: Q2", "Comment: Q3"}));
    EXPECT_EQ(with[1].mid(firstComment), (QStringList{"Great thesis; cite your sources", "", ""}));
    EXPECT_EQ(with[2].mid(firstComment), (QStringList{"", "", ""})) << "a private note is never written";
    EXPECT_EQ(with[4].mid(firstComment), (QStringList{"", "Redo this one", ""}));

    // Gone with the student, history and all.
    clickCell(1, kQ2);
    ui.answerMsgBox(Ui::Answer::Yes);
    choose({"Students", "Delete Student"});
    EXPECT_EQ(fileValue(QString("SELECT count(*) FROM ScoreComments WHERE StudentID = %1").arg(students[0])).toInt(), 0);
    EXPECT_EQ(fileValue("SELECT count(*) FROM History WHERE Old LIKE '%Great thesis%' OR New LIKE '%Great thesis%'").toInt(), 0);
    EXPECT_EQ(fileValue("SELECT count(*) FROM ScoreComments").toInt(), 2);
    EXPECT_TRUE(ui.allAnswersUsed());
}

}  // namespace
