/*
 * Gives every QLineEdit its own accessibility interface, with offsets and pieces taken from the
 * text the box shows, and lets a box be kept silent while it changes identity. An update handler
 * placed in front of the one before it drops the events of objects flagged quiet. renew flags a
 * box and swaps in a new interface under a new id. announce lifts the flag and, if the box has
 * focus, sends one focus event. The flag silences nothing until install has run.
 */
#include "LineEditAccessible.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

// Any object that is not a QLineEdit gets null here.
QAccessibleInterface* lineEditFactory(const QString&, QObject* object) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    return edit ? new LineEditAccessible(edit) : nullptr;
}

// The places where the text divides into pieces of the kind asked for, first 0 and last its end.
QList<int> boundaries(const QString& text, QAccessible::TextBoundaryType type) {
    // An empty text yields only {0}, so it has no piece. For "9.5" this gives {0, 1, 2, 3} by
    // characters and {0, 3} by line.
    QList<int> at{0};
    const int n = int(text.size());
    switch (type) {
        case QAccessible::CharBoundary:
            for (int i = 1; i < n; ++i) at << i;
            break;
        case QAccessible::WordBoundary:
        case QAccessible::SentenceBoundary: {
            QTextBoundaryFinder finder(type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Sentence,
                                       text);
            // toNextBoundary gives -1 after the last boundary. The end is left out here because it
            // is added once below.
            for (int p = int(finder.toNextBoundary()); p > 0 && p < n; p = int(finder.toNextBoundary())) at << p;
            break;
        }
        default:  // a line, a paragraph, the whole: one line of text is one piece
            break;
    }
    if (n > 0) at << n;
    return at;
}

// The piece `shift` pieces away from the one holding `offset`.
QString piece(const QString& text, int offset, QAccessible::TextBoundaryType type, int shift, int* start, int* end) {
    *start = *end = -1;
    const QList<int> at = boundaries(text, type);
    // An offset outside 0 to size, or an empty text, returns empty with both offsets at -1.
    if (at.size() < 2 || offset < 0 || offset > text.size()) return {};
    // i is the piece that starts at the last boundary not after offset. In "ab cd" by characters,
    // offset 2 gives i = 2, the space from 2 to 3.
    int i = int(std::upper_bound(at.begin(), at.end(), offset) - at.begin()) - 1;
    // Offset 5 in "ab cd" would give index 5, which has no piece after it, so it becomes 4, the
    // "d". By line, offset 3 in "9.5" gives the whole "9.5".
    if (offset == text.size()) i = int(at.size()) - 2;  // the end belongs to the last piece
    i += shift;
    if (i < 0 || i + 1 >= at.size()) return {};
    *start = at[i];
    *end = at[i + 1];
    return text.mid(*start, *end - *start);
}

// A box whose new identity is not to be heard yet: hidden and without the keyboard, for a screen
// reader, until it is announced.
const char* const kQuiet = "tallyroll-quiet";

QAccessible::UpdateHandler previousHandler = nullptr;

// Passes on every accessibility event but those of a box kept quiet: a screen reader would take
// the name and text it is given, and the caret's moves in it, for the focus having come to it.
void quietFilter(QAccessibleEvent* event) {
    if (LineEditAccessible::isQuiet(event->object())) return;
    // The earlier handler is restored for this one call, so the event goes where it went before
    // install and not back into this filter. Then the filter goes back in front.
    QAccessible::installUpdateHandler(previousHandler);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&quietFilter);
}

// Holds an identity while the box's is given up, so that the box's next one is another.
class Placeholder final : public QAccessibleInterface {
public:
    // isValid is true so that it can be registered and take an id.
    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override { return {}; }
};

}  // namespace

void LineEditAccessible::renew(QLineEdit* edit) {
    // Here nothing is renewed and no flag is set, so a later announce does nothing.
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* before = QAccessible::queryAccessibleInterface(edit);
    if (!before) return;
    // The placeholder takes an id while the old interface still holds its own, and it is freed
    // only after the new interface has one.
    const QAccessible::Id holder = QAccessible::registerAccessibleInterface(new Placeholder);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
    // From here until announce, quietFilter drops every event the box raises.
    edit->setProperty(kQuiet, true);
    QAccessible::queryAccessibleInterface(edit);  // the new identity, while the placeholder holds the old's neighbour
    QAccessible::deleteAccessibleInterface(holder);
}

void LineEditAccessible::announce(QLineEdit* edit) {
    if (!edit->property(kQuiet).toBool()) return;
    edit->setProperty(kQuiet, false);
    // The flag is cleared even when no event is sent, so a box renewed without focus simply speaks
    // again.
    if (!QAccessible::isActive() || !edit->hasFocus()) return;
    QAccessibleEvent focus(edit, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

LineEditAccessible::LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

void LineEditAccessible::install() {
    QAccessible::installFactory(lineEditFactory);
    previousHandler = QAccessible::installUpdateHandler(&quietFilter);
}

bool LineEditAccessible::isQuiet(const QObject* object) { return object && object->property(kQuiet).toBool(); }

void LineEditAccessible::setQuiet(QObject* object, bool quiet) { object->setProperty(kQuiet, quiet); }

QLineEdit* LineEditAccessible::edit() const { return static_cast<QLineEdit*>(widget()); }

QString LineEditAccessible::shown() const { return edit()->displayText(); }

QString LineEditAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return shown();
    // With no accessible description of its own, the box gives its tool tip.
    if (t == QAccessible::Description && edit()->accessibleDescription().isEmpty()) return edit()->toolTip();
    return QAccessibleWidget::text(t);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !edit()->isReadOnly();
    s.readOnly = edit()->isReadOnly();
    s.selectableText = true;
    // Any echo mode but Normal, no echo included, counts as a password box.
    s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
    return s;
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType t) {
    // Without this, a screen reader finds no text interface, and none of the offset methods below
    // are reached.
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // A QLineEdit holds at most one selection. Without one, both offsets are 0.
    if (selectionIndex != 0 || !edit()->hasSelectedText()) return;
    *startOffset = edit()->selectionStart();
    *endOffset = *startOffset + edit()->selectionLength();
}

int LineEditAccessible::selectionCount() const { return edit()->hasSelectedText() ? 1 : 0; }

void LineEditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) edit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) edit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const { return edit()->cursorPosition(); }

void LineEditAccessible::setCursorPosition(int position) { edit()->setCursorPosition(position); }

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset) return {};
    // mid stops at the text's end, so an end offset past it is cut short.
    return shown().mid(startOffset, endOffset - startOffset);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                             int* endOffset) const {
    return piece(shown(), offset, boundaryType, -1, startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                            int* endOffset) const {
    return piece(shown(), offset, boundaryType, 1, startOffset, endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const {
    return piece(shown(), offset, boundaryType, 0, startOffset, endOffset);
}

int LineEditAccessible::characterCount() const { return int(shown().size()); }

QRect LineEditAccessible::characterRect(int offset) const {
    const QString text = shown();
    if (offset < 0 || offset >= text.size()) return {};
    const QFontMetrics metrics = edit()->fontMetrics();
    const QRect inside = edit()->contentsRect();
    // x is the contents' left edge, plus a fixed inset, plus the advance of the text before the
    // offset. For offset 2 in "9.5", that advance is the width of "9.".
    const int x = inside.left() + 2 + metrics.horizontalAdvance(text.left(offset));
    const QRect r(x, inside.top(), metrics.horizontalAdvance(text.at(offset)), inside.height());
    // Rectangles go to screen readers in screen coordinates.
    return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int, int) {}

QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run, one style, the whole text.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
