// What a screen reader is told as a teacher uses the grade sheet from the keyboard: the
// accessibility events the widgets send, recorded as the desktop's bridge passes them on to Orca.
// Orca speaks a move within the grid from the editor that keeps the keyboard: the editor's new name
// ("<student>, <assignment>") when it changes, then its new text (the value); an event from either
// table (the grid or the view of its fixed columns), a focus that goes elsewhere and back, or an
// editor text set anew under its old name is heard as a value without its cell, or as "selected".

#include "ByHandFixture.h"
#include "support/AccessibleEvents.h"

#include <functional>

namespace {

class ScreenReaderTest : public GradeSheetByHandTest {
protected:
    QString cellName(int row, int col) const {
        return sheet().GradeGrid->TextMatrix(row, 0) + ", " + sheet().GradeGrid->TextMatrix(0, col);
    }
    bool fromATable(const AccessibleEvents::Event& e) const { return qobject_cast<QTableView*>(e.object.data()); }
    // An event a screen reader speaks from (a table's model changing it reads anew, silently).
    static bool spoken(const AccessibleEvents::Event& e) {
        switch (e.type) {
            case QAccessible::Focus:
            case QAccessible::Selection:
            case QAccessible::SelectionAdd:
            case QAccessible::SelectionRemove:
            case QAccessible::SelectionWithin:
            case QAccessible::NameChanged:
            case QAccessible::StateChanged:
                return true;
            default:
                return false;
        }
    }
};

// Each move with the keyboard is heard as the keyboard going to the new cell: the editor comes to it
// as an object of its own (another identity than before), named for the cell and holding its value,
// and takes the focus once; nothing of the cell left, nothing of either table, and no name or text
// of the editor changing where it is (Orca 43 does not speak the first, and takes the second for a
// change typed in the cell).
TEST_F(ScreenReaderTest, EachMoveSaysTheCellThenItsValueOnce) {
    ASSERT_TRUE(openFromTheMenu());
    clickCell(2, kQ1);
    const struct Move {
        const char* keys;
        int row, col;
    } moves[] = {
        {"Down", 3, kQ1}, {"Tab", 3, kQ2}, {"Up", 2, kQ2}, {"Shift+Tab", 2, kQ1}, {"Return", 3, kQ1},
        {"Right", 3, kQ2}, {"Left", 3, kQ1}, {"Tab Tab", 3, kQ3}, {"Home", 3, 2}, {"End", 3, kQ3},
    };
    AccessibleEvents heard;
    for (const Move& m : moves) {
        SCOPED_TRACE(m.keys);
        const QAccessible::Id before = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(sheet().GradeText));
        heard.clear();
        user::keys(m.keys);
        user::waitUntilIdle();
        ASSERT_EQ(sheet().GradeGrid->Row(), m.row);
        ASSERT_EQ(sheet().GradeGrid->Col(), m.col);
        EXPECT_EQ(QApplication::focusWidget(), sheet().GradeText);
        EXPECT_NE(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(sheet().GradeText)), before);
        QStringList focus, stray;
        for (const AccessibleEvents::Event& e : heard.events) {
            if (spoken(e) && fromATable(e)) stray << e.role + ": " + e.name;
            if (e.type == QAccessible::Focus) focus << e.name + " = " + e.value;
            else if (focus.isEmpty() && e.object == sheet().GradeText &&
                     (e.type == QAccessible::NameChanged || e.type == QAccessible::TextUpdated))
                stray << "before its focus: " + e.name + " = " + e.value;
        }
        EXPECT_EQ(stray, QStringList()) << heard.dump().toStdString();
        ASSERT_FALSE(focus.isEmpty()) << heard.dump().toStdString();
        EXPECT_EQ(focus.last(), cellName(m.row, m.col) + " = " + sheet().GradeGrid->TextMatrix(m.row, m.col));
        EXPECT_EQ(focus.size(), QString(m.keys).count(' ') + 1) << "once a move";
    }
}

// Back on the grid after a menu, a window of the menus or an undo: the cell left is heard once.
TEST_F(ScreenReaderTest, BackFromAMenuAWindowOrAnUndoSaysTheCellLeft) {
    ASSERT_TRUE(openFromTheMenu());
    clickCell(2, kQ1);
    user::type("7");
    user::keys("Down Up");
    user::waitUntilIdle();
    const QString cell = cellName(2, kQ1);
    struct Way {
        const char* what;
        std::function<void()> go;
        QString value;
    };
    const QList<Way> ways{
        {"a menu opened and left", [] { user::keys("alt+a Escape Escape"); }, "7"},
        {"the statistics window", [this] {
             ui.onModal([](Form&) { user::keys("Escape"); });
             ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Assignments", "Statistics..."}));
         }, "7"},
        {"undo", [] { user::keys("ctrl+z"); }, "2"},
    };
    AccessibleEvents heard;
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        heard.clear();
        w.go();
        user::waitUntilIdle();
        ASSERT_EQ(QApplication::focusWidget(), sheet().GradeText);
        QStringList focus;
        for (const AccessibleEvents::Event& e : heard.events)
            if (e.type == QAccessible::Focus && e.object == sheet().GradeText) focus << e.name + " = " + e.value;
        ASSERT_FALSE(focus.isEmpty()) << heard.dump().toStdString();
        EXPECT_EQ(focus.last(), cell + " = " + w.value) << heard.dump().toStdString();
    }
}

// A box's text is given as one run of one style from its first character to its last, whatever
// the offset asked about (Orca, given the runs of Qt's own interface, read 9.5 as "9."); a
// password box gives its text masked, to the text interface as to its value.
TEST_F(ScreenReaderTest, BoxesGiveTheirTextAsOneRunAndPasswordsMasked) {
    ASSERT_TRUE(openFromTheMenu());
    clickCell(2, kQ1);
    user::type("9.5");
    user::waitUntilIdle();
    sheet().MaxPointsBox->setText("12.5");
    sheet().WeightBox->setText("0.25");
    for (QLineEdit* box : {sheet().GradeText, sheet().MaxPointsBox, sheet().WeightBox}) {
        SCOPED_TRACE(box->objectName().toStdString());
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
        ASSERT_NE(text, nullptr);
        const int n = int(box->text().size());
        ASSERT_EQ(text->characterCount(), n);
        EXPECT_EQ(text->text(0, n), box->text());
        for (int offset = 0; offset <= n; ++offset) {
            int start = -1, end = -1;
            text->attributes(offset, &start, &end);
            EXPECT_EQ(start, 0) << "at " << offset;
            EXPECT_EQ(end, n) << "at " << offset;
        }
    }
    QLineEdit password;
    password.setEchoMode(QLineEdit::Password);
    password.setText("secret");
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&password);
    ASSERT_NE(box->textInterface(), nullptr);
    EXPECT_TRUE(box->state().passwordEdit);
    EXPECT_FALSE(box->text(QAccessible::Value).contains("secret"));
    EXPECT_FALSE(box->textInterface()->text(0, 6).contains("secret"));
    EXPECT_EQ(box->textInterface()->characterCount(), 6);
}

// Coming into the grade sheet: the grid takes the keyboard, and hands it on to the editor of its
// current cell (the last one filled), scrolled into view. A screen reader hears the table and then
// the cell with its value; not the cell of the grid (Orca 43 reads a table's cell come to from
// outside it as its whole row, and passes over a cell out of view). The view of the fixed columns
// (the names and averages laid over the grid) is never heard of.
TEST_F(ScreenReaderTest, OpeningTheSheetSaysTheCurrentCell) {
    ctx->forms.get<MDITallyroll>().resize(520, 420);  // the current cell out of view
    AccessibleEvents heard;
    ASSERT_TRUE(openFromTheMenu());
    user::waitUntilIdle();
    const int row = sheet().GradeGrid->Row(), col = sheet().GradeGrid->Col();
    ASSERT_EQ(row, sheet().GradeGrid->Rows() - 1);
    ASSERT_EQ(QApplication::focusWidget(), sheet().GradeText);
    QStringList focus;
    for (const AccessibleEvents::Event& e : heard.events) {
        EXPECT_FALSE(spoken(e) && fromATable(e) && e.object != table()) << "the fixed columns' view: " << heard.dump().toStdString();
        EXPECT_FALSE(e.type == QAccessible::Focus && e.role == "Cell") << heard.dump().toStdString();
        if (e.type == QAccessible::Focus) focus << e.role + ": " + e.name + " = " + e.value + (e.invisible ? " (out of view)" : "");
    }
    ASSERT_GE(focus.size(), 2) << heard.dump().toStdString();
    EXPECT_EQ(focus.mid(focus.size() - 2),
              (QStringList{"Table: Grades = ", "EditableText: " + cellName(row, col) + " = " + sheet().GradeGrid->TextMatrix(row, col)}))
        << heard.dump().toStdString();
    EXPECT_TRUE(table()->viewport()->rect().contains(sheet().GradeText->geometry().center() -
                                                     table()->viewport()->mapTo(&sheet(), QPoint(0, 0))));
}

// A grade book without a class: the keyboard is on the panel's button, and the hidden grid is
// never announced nor shown to a screen reader.
TEST_F(ScreenReaderTest, AGradeBookWithoutAClassAnnouncesNoTable) {
    createDataFile(path("empty.TLR"));
    AccessibleEvents heard;
    ASSERT_TRUE(openFromTheMenu(path("empty.TLR")));
    user::waitUntilIdle();
    EXPECT_EQ(QApplication::focusWidget(), sheet().AddClassCommand);
    for (const AccessibleEvents::Event& e : heard.events)
        EXPECT_FALSE(e.type == QAccessible::Focus && (e.role == "Table" || e.role == "Cell")) << heard.dump().toStdString();
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(table());
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->state().invisible);
}

}  // namespace
