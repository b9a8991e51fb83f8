// What a screen reader is told as a teacher uses the grade sheet from the keyboard: the
// accessibility events the widgets send, recorded as the desktop's bridge passes them on to Orca.
// Orca speaks a move within the grid from the editor that keeps the keyboard: the editor's new name
// ("<student>, <assignment>") when it changes, then its new text (the value); an event from either
// table (the grid or the view of its fixed columns), a focus that goes elsewhere and back, or an
// editor text set anew under its old name is heard as a value without its cell, or as "selected".

#include "ByHandFixture.h"
#include "support/AccessibleEvents.h"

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

// Each move with the keyboard: the editor keeps the keyboard, says its new cell once and then the
// cell's value; neither table says anything and nothing else takes the focus.
TEST_F(ScreenReaderTest, EachMoveSaysTheCellThenItsValueOnce) {
    ASSERT_TRUE(openFromTheMenu());
    clickCell(2, kQ1);
    const struct Move {
        const char* keys;
        int row, col;
    } moves[] = {
        {"Down", 3, kQ1}, {"Tab", 3, kQ2}, {"Up", 2, kQ2}, {"Shift+Tab", 2, kQ1},
        {"Return", 3, kQ1}, {"Right", 3, kQ2}, {"Left", 3, kQ1}, {"Tab Tab", 3, kQ3},
    };
    AccessibleEvents heard;
    for (const Move& m : moves) {
        SCOPED_TRACE(m.keys);
        heard.clear();
        user::keys(m.keys);
        user::waitUntilIdle();
        ASSERT_EQ(sheet().GradeGrid->Row(), m.row);
        ASSERT_EQ(sheet().GradeGrid->Col(), m.col);
        EXPECT_EQ(QApplication::focusWidget(), sheet().GradeText);
        QStringList names, values, stray;
        for (const AccessibleEvents::Event& e : heard.events) {
            if ((spoken(e) && fromATable(e)) || e.type == QAccessible::Focus) stray << e.role + ": " + e.name;
            if (e.object != sheet().GradeText) continue;
            if (e.type == QAccessible::NameChanged) names << e.name;
            if (e.type == QAccessible::TextUpdated) values << e.name + " = " + e.value;
        }
        EXPECT_EQ(stray, QStringList()) << heard.dump().toStdString();
        // One name for each cell passed, the last the cell arrived at; every text the editor was
        // given is that of a cell under its own name.
        ASSERT_FALSE(names.isEmpty()) << heard.dump().toStdString();
        EXPECT_EQ(names.last(), cellName(m.row, m.col));
        const QString value = sheet().GradeGrid->TextMatrix(m.row, m.col);
        ASSERT_FALSE(values.isEmpty()) << heard.dump().toStdString();
        EXPECT_EQ(values.last(), cellName(m.row, m.col) + " = " + value);
        for (const QString& v : values) EXPECT_TRUE(names.contains(v.section(" = ", 0, 0))) << v.toStdString();
    }
}

// Coming into the grade sheet: what takes the keyboard is the grid, and what a screen reader reads
// of it (its selected cell, which Orca speaks for a table that takes the focus) is the cell shown
// current; the view of the fixed columns (the names and averages laid over the grid) is never
// heard of.
TEST_F(ScreenReaderTest, OpeningTheSheetSaysTheCellShownCurrent) {
    AccessibleEvents heard;
    ASSERT_TRUE(openFromTheMenu());
    user::waitUntilIdle();
    const int row = sheet().GradeGrid->Row(), col = sheet().GradeGrid->Col();
    QStringList focus;
    for (const AccessibleEvents::Event& e : heard.events) {
        EXPECT_FALSE(spoken(e) && fromATable(e) && e.object != table()) << "the fixed columns' view: " << heard.dump().toStdString();
        if (e.type == QAccessible::Focus) focus << e.role + ": " + e.name;
    }
    ASSERT_FALSE(focus.isEmpty()) << heard.dump().toStdString();
    EXPECT_EQ(focus.last(), "Table: Grades") << heard.dump().toStdString();
    ASSERT_EQ(QApplication::focusWidget(), table());
    QAccessibleTableInterface* grid = QAccessible::queryAccessibleInterface(table())->tableInterface();
    ASSERT_NE(grid, nullptr);
    QStringList selected;
    for (QAccessibleInterface* cell : grid->selectedCells()) selected << cell->text(QAccessible::Name);
    const QString value = sheet().GradeGrid->TextMatrix(row, col);
    EXPECT_EQ(selected, QStringList{cellName(row, col) + (value.isEmpty() ? QString() : ", " + value)});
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
