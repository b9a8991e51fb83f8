#include "Labels.h"

#include <QLabel>

void NameByLabel(QLabel* label, QWidget* control) {
    label->setBuddy(control);
    control->setAccessibleName(QString(label->text()).remove('&').trimmed());
}
