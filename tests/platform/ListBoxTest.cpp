// A list the keyboard enters says where it is: it has a current entry, chosen when the list takes
// one choice, only pointed at when it takes several.

#include "platform/ui/ListBox.h"
#include "support/User.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

TEST(ListBox, TheKeyboardFindsACurrentEntry) {
    const struct {
        const char* what;
        QAbstractItemView::SelectionMode mode;
        bool chosen;
    } cases[] = {
        {"one choice", QAbstractItemView::SingleSelection, true},
        {"several choices", QAbstractItemView::MultiSelection, false},
        {"several, extended", QAbstractItemView::ExtendedSelection, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        auto* before = new QLineEdit;
        auto* list = new ListBox;
        list->setSelectionMode(c.mode);
        for (const char* name : {"Chemistry", "art", "Biology"}) list->AddItem(name, 1);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(list);
        user::activate(&window);
        before->setFocus();
        ASSERT_EQ(list->ListIndex(), -1);
        user::keys("Tab");
        ASSERT_EQ(QApplication::focusWidget(), list);
        EXPECT_EQ(list->ListIndex(), 0);
        EXPECT_EQ(list->List(0), "art");
        EXPECT_EQ(list->Selected(0), c.chosen);
        // A current entry already there stays.
        list->setCurrentRow(2);
        user::keys("shift+Tab Tab");
        EXPECT_EQ(list->ListIndex(), 2);
    }
}

}  // namespace
