#pragma once

#include <QAbstractItemView>
#include <QSize>
#include <QString>

class ListBox;
class QLabel;
class QPushButton;
class QWidget;

// The shape the pickers share: a list (under its caption, when there is one) with OK, the default
// button, and Cancel beside it.
struct Picker {
    ListBox* list;
    QPushButton* ok;
    QPushButton* cancel;

    // The list is named by its caption, or else by `spokenName`.
    static Picker Build(QWidget* form, const QString& listName, QAbstractItemView::SelectionMode mode, QLabel* caption,
                        const QString& spokenName, QSize size);
};
