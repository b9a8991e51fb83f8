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

    static Picker Build(QWidget* form, const QString& listName, QAbstractItemView::SelectionMode mode, QLabel* caption,
                        QSize size);
};
