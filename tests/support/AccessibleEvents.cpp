/*
 * Records accessibility updates while an instance lives. The constructor makes Qt call the static
 * record for each update, and record appends to whichever instance the shared static pointer
 * names. said and dump then turn the collected list into text. A second instance built while one
 * lives takes over the pointer, and each destructor turns accessibility off and puts back the
 * handler it replaced.
 */
#include "AccessibleEvents.h"

#include "platform/ui/LineEditAccessible.h"

#include <QMetaEnum>

AccessibleEvents* AccessibleEvents::s_current = nullptr;


AccessibleEvents::AccessibleEvents() {
    s_current = this;
    // The replaced handler is kept only so the destructor can reinstall it; record does not pass
    // events on to it.
    m_previous = QAccessible::installUpdateHandler(&AccessibleEvents::record);
    QAccessible::setActive(true);
}

AccessibleEvents::~AccessibleEvents() {
    QAccessible::setActive(false);
    QAccessible::installUpdateHandler(m_previous);
    s_current = nullptr;
}

void AccessibleEvents::record(QAccessibleEvent* event) {
    // What the program keeps from screen readers never reaches the desktop's bridge.
    if (!s_current || LineEditAccessible::isQuiet(event->object())) return;
    Event e;
    e.type = event->type();
    e.object = event->object();
    e.child = event->child();
    if (QAccessibleInterface* a = event->accessibleInterface()) {
        // The role is stored as its enum key, for example "EditableText".
        e.role = QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(a->role()));
        e.name = a->text(QAccessible::Name);
        // Only editable text gets a value, so said adds a bracket for text boxes alone.
        if (a->role() == QAccessible::EditableText) e.value = a->text(QAccessible::Value);
        e.invisible = a->state().invisible;
    }
    s_current->events << e;
}

QStringList AccessibleEvents::said(QAccessible::Event type) const {
    QStringList lines;
    for (const Event& e : events)
        if (e.type == type) lines << e.role + ": " + e.name + (e.value.isEmpty() ? QString() : " [" + e.value + "]");
    return lines;
}

QString AccessibleEvents::dump() const {
    const QMetaEnum types = QMetaEnum::fromType<QAccessible::Event>();
    QStringList lines;
    for (const Event& e : events)
        lines << QString("%1 %2 %3%4: %5 [%6]%7")
                     .arg(QString::fromLatin1(types.valueToKey(e.type)),
                          e.object ? QString::fromLatin1(e.object->metaObject()->className()) : "-",
                          e.object ? e.object->objectName() : "")
                     .arg(e.child >= 0 ? QString(" child %1").arg(e.child) : QString())
                     .arg(e.role + " " + e.name, e.value, e.invisible ? " invisible" : "");
    return lines.join('\n');
}
