/*
 * Lists entries sorted by a name collator, each carrying an integer in Qt::UserRole. Lookups by
 * position give an empty string, 0 or false where there is no entry.
 */
#include "ListBox.h"

#include "platform/runtime/Runtime.h"

#include <QItemSelectionModel>

namespace {

// Entries order themselves as names are looked up: case and accents do not scatter them.
class CollatedItem final : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem& other) const override {
        // It is built at the first comparison and shared by every entry after that.
        static const QCollator collator = runtime::NameCollator();
        return collator.compare(text(), other.text()) < 0;
    }
};

}  // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent) { setSortingEnabled(true); }

int ListBox::AddItem(const QString& text, int itemData) {
    auto* item = new CollatedItem(text);
    item->setData(Qt::UserRole, itemData);
    addItem(item);
    // The row is read after adding, because sorting may place the entry anywhere.
    return row(item);
}

QString ListBox::List(int index) const {
    const QListWidgetItem* i = item(index);
    return i ? i->text() : QString();
}

int ListBox::ItemData(int index) const {
    const QListWidgetItem* i = item(index);
    return i ? i->data(Qt::UserRole).toInt() : 0;
}

bool ListBox::Selected(int index) const {
    const QListWidgetItem* i = item(index);
    return i && i->isSelected();
}

void ListBox::setSelected(int index, bool selected) {
    if (QListWidgetItem* i = item(index)) i->setSelected(selected);
}

int ListBox::IndexOfData(int itemData) const {
    // When entries share a number, the first one wins.
    for (int i = 0; i < count(); ++i)
        if (ItemData(i) == itemData) return i;
    return -1;
}

int ListBox::SelectedCount() const {
    int n = 0;
    for (int i = 0; i < count(); ++i) n += Selected(i) ? 1 : 0;
    return n;
}

void ListBox::focusInEvent(QFocusEvent* e) {
    if (currentRow() < 0 && count() > 0) {
        const QModelIndex first = model()->index(0, 0);
        const bool oneChoice = selectionMode() == QAbstractItemView::SingleSelection;
        // NoUpdate moves the current entry without selecting it.
        selectionModel()->setCurrentIndex(first, oneChoice ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate);
    }
    QListWidget::focusInEvent(e);
}
