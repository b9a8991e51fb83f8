// What a screen reader finds in each window: every control it can act on has a name, and a control
// with a label is named by that label, not by the frame around it.

#include "WindowsFixture.h"
#include "shell/BackupsForm.h"
#include "shell/RestoreForm.h"
#include "history/HistoryForm.h"
#include "statistics/StatisticsForm.h"
#include "classes/NewAssignment.h"
#include "classes/NewClassForm.h"
#include "classes/SelClassForm.h"
#include "classes/SelectClassesForm.h"
#include "classes/SelectOneStudentForm.h"
#include "classes/SelectStudentForm.h"
#include "platform/help/HelpViewer.h"
#include "platform/ui/GridControl.h"
#include "platform/ui/PreviewWindow.h"
#include "reportengine/Painter.h"
#include "support/Pages.h"
#include "reports/CustomRepForm.h"
#include "reports/ReportInfo.h"
#include "reports/ReportTypeForm.h"
#include "shell/AboutForm.h"
#include "shell/ChangePassword.h"
#include "shell/EnterPassword.h"
#include "student/StudentInfo.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <functional>

namespace {

class AccessibilityTest : public WindowsTest {};

bool actsOn(QAccessible::Role role) {
    switch (role) {
        case QAccessible::EditableText:
        case QAccessible::List:
        case QAccessible::Table:
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::SpinBox:
            return true;
        default:
            return false;
    }
}

QString labelOf(QWidget* window, QWidget* control) {
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy() == control) return QString(l->text()).remove('&').trimmed();
    return {};
}

// Every control of the window a person can act on, with what is wrong with its name.
QStringList namingFaults(QWidget* window) {
    QStringList faults;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* a) {
        if (!a || a->state().invisible) return;
        auto* w = qobject_cast<QWidget*>(a->object());
        if (w && actsOn(a->role())) {
            const QString name = a->text(QAccessible::Name);
            const QString label = labelOf(window, w);
            const QString what = w->metaObject()->className() + QString(" ") + w->objectName();
            if (name.trimmed().isEmpty()) {
                faults << what + " has no name";
            } else if (a->role() == QAccessible::ComboBox) {
                // On Linux a combo box is named by its current entry; its label reaches a screen
                // reader as the label it is labelled by.
                bool labelled = label.isEmpty();
                for (const auto& [other, relation] : a->relations(QAccessible::Label))
                    labelled = labelled || QString(other->text(QAccessible::Name)).remove('&').trimmed() == label;
                if (!labelled) faults << what + " is not labelled by its label '" + label + "'";
            } else if (!label.isEmpty() && name != label) {
                faults << what + " is named '" + name + "', its label says '" + label + "'";
            }
            for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
                if (auto* frame = qobject_cast<QGroupBox*>(p); frame && label.isEmpty() && name == frame->title())
                    faults << what + " carries its frame's title '" + name + "'";
        }
        if (a->role() == QAccessible::Table) return;  // its cells are checked on their own
        for (int i = 0; i < a->childCount(); ++i) walk(a->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(window));
    return faults;
}

TEST_F(AccessibilityTest, EveryControlIsNamedByItsLabel) {
    const report::PrintableReport pages(fixtures::BlankReport("Class summary"));
    ForEveryWindow(*this, pages, [](const CatalogueWindow&, QWidget* window) {
        EXPECT_EQ(namingFaults(window->window()), QStringList());
    });
}

TEST_F(AccessibilityTest, TheGridSpeaksStudentAssignmentAndScore) {
    GradeForm& sheet = *ctx->forms.find<GradeForm>();
    QTableView* table = sheet.GradeGrid->table();
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(table);
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->text(QAccessible::Name).isEmpty());
    QAccessibleTableInterface* cells = grid->tableInterface();
    ASSERT_NE(cells, nullptr);
    // Row 2 of the grid is Lee, Ann (row 1 of the view); column 3 the assignment.
    QAccessibleInterface* cell = cells->cellAt(1, 3);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), "Lee, Ann, Presentation of the project, 100");
    QAccessibleInterface* average = cells->cellAt(1, 1);
    EXPECT_EQ(average->text(QAccessible::Name), "Lee, Ann, Average, 100.00%");

    // The cell editor is named after the cell it edits.
    const QModelIndex index = table->model()->index(1, 3);
    user::click(table->viewport(), table->visualRect(index).center());
    user::waitUntilIdle();
    ASSERT_TRUE(sheet.GradeText->isVisible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(sheet.GradeText)->text(QAccessible::Name),
              "Lee, Ann, Presentation of the project");
}

}  // namespace
