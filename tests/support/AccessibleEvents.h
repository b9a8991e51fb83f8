#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QStringList>

// What the program tells a screen reader, recorded as it goes: every accessibility event the
// widgets send (the events the desktop's accessibility bridge passes on to Orca), with what the
// object or cell it is about says of itself at that moment. Accessibility is on while it lives.
class AccessibleEvents {
public:
    struct Event {
        QAccessible::Event type;
        QPointer<QObject> object;
        int child = -1;      // the cell of a table, or -1
        QString role;        // "Table", "Cell", "EditableText", ...
        QString name;        // the accessible name
        QString value;       // the text of a text box, or empty
        bool invisible = false;
    };

    AccessibleEvents();
    ~AccessibleEvents();
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    QList<Event> events;
    void clear() { events.clear(); }
    // Each event of a type, as "role: name [value]".
    QStringList said(QAccessible::Event type) const;
    // Every event, one line each, for a failure's message.
    QString dump() const;

private:
    static void record(QAccessibleEvent* event);
    static AccessibleEvents* s_current;
    QAccessible::UpdateHandler m_previous = nullptr;
};
