#pragma once

#include <QAccessibleWidget>

class QLineEdit;

// What a screen reader is told of a one-line box: its name, its role, and its text as one run of
// one style from the first character to the last. (Orca, reading the runs Qt's own interface
// gives, left out a value's last character: "9." for 9.5.) A password box gives its text masked.
class LineEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Makes the factory give every QLineEdit of the program this interface.
    static void install();
    // Gives the box a new interface, under an identity of its own: a screen reader takes the box
    // for another object from now on (the box then moving to another cell, say). The old identity
    // is never given again at once, as the accessibility layer would give the first free one.
    // The box stays hidden from screen readers until announce(): its name and text can be set
    // meanwhile without a word, and then its focus is heard with both.
    static void renew(QLineEdit* edit);
    static void announce(QLineEdit* edit);
    // Whether what an object does is kept from screen readers for now (a box renewed, not yet
    // announced): its events go nowhere.
    static bool isQuiet(const QObject* object);
    // Keeps what any object does from screen readers, or no longer.
    static void setQuiet(QObject* object, bool quiet);

private:
    QLineEdit* edit() const;
    QString shown() const;  // what the box shows: its text, or the password's mask
};
