/*
 * Builds the layout the pickers share on the given form and hands back the list and its two
 * buttons for the form to connect. With a caption, the caption takes row 0 and everything else
 * moves down one row; without one, the list takes its accessible name from spokenName.
 */
#include "Picker.h"

#include "platform/ui/Labels.h"
#include "platform/ui/ListBox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

Picker Picker::Build(QWidget* form, const QString& listName, QAbstractItemView::SelectionMode mode, QLabel* caption,
                     const QString& spokenName, QSize size) {
    Picker p{new ListBox, new QPushButton(QCoreApplication::translate("Picker", "OK")),
             new QPushButton(QCoreApplication::translate("Picker", "Cancel"))};
    p.list->setObjectName(listName);
    p.list->setSelectionMode(mode);
    p.ok->setDefault(true);
    auto* layout = new QGridLayout(form);
    const int top = caption ? 1 : 0;
    if (caption) {
        layout->addWidget(caption, 0, 0);
        NameByLabel(caption, p.list);
    } else {
        p.list->setAccessibleName(spokenName);
    }
    // The list spans three rows, so OK and Cancel stack in its first two, beside its top.
    layout->addWidget(p.list, top, 0, 3, 1);
    layout->addWidget(p.ok, top, 1);
    layout->addWidget(p.cancel, top + 1, 1);
    form->resize(size);
    return p;
}
