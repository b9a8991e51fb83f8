/*
 * Drives windows as a user would. Key words and typed text become key events sent to the window
 * that has the keyboard. A click first makes its window active, and a menu is opened by the
 * visible captions of its title and item. waitUntilIdle runs the event loop until no single-shot
 * timer of a top-level widget is pending. A step that cannot be done adds a failure to the current
 * test.
 */
#include "User.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace user {
namespace {

QWindow* keyboardWindow() {
    // The focus window comes first; the active widget's window handle is used only when no window
    // has focus.
    if (QWindow* w = QGuiApplication::focusWindow()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w->windowHandle();
    return nullptr;
}

void afterKey(int delayMs) {
    if (delayMs > 0) QTest::qWait(delayMs);
}

struct Key {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers mods;
    QString text;
};

// A word is a key name, optionally after modifiers joined by '+' and matched without regard to
// case. For example, "ctrl+shift+Tab" gives Backtab with Control and Shift.
Key parseKey(const QString& word) {
    static const QHash<QString, Qt::Key> named{
        {"Down", Qt::Key_Down},       {"Up", Qt::Key_Up},         {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right},     {"Tab", Qt::Key_Tab},       {"BackSpace", Qt::Key_Backspace},
        {"Delete", Qt::Key_Delete},   {"Return", Qt::Key_Return}, {"KP_Enter", Qt::Key_Enter},
        {"Escape", Qt::Key_Escape},   {"Home", Qt::Key_Home},     {"End", Qt::Key_End},
        {"space", Qt::Key_Space},     {"period", Qt::Key_Period}, {"comma", Qt::Key_Comma},
        {"minus", Qt::Key_Minus},     {"slash", Qt::Key_Slash},   {"F1", Qt::Key_F1},
        {"Prior", Qt::Key_PageUp},    {"Next", Qt::Key_PageDown}, {"Menu", Qt::Key_Menu},
        {"F2", Qt::Key_F2},           {"F6", Qt::Key_F6},         {"F10", Qt::Key_F10},
    };
    // Keys that print carry their character as text.
    static const QHash<QString, QString> texts{{"space", " "},   {"period", "."}, {"comma", ","},
                                               {"minus", "-"},   {"slash", "/"}};
    Key k;
    QStringList parts = word.split('+');
    const QString base = parts.takeLast();
    for (const QString& m : parts) {
        const QString mod = m.toLower();
        if (mod == "shift") k.mods |= Qt::ShiftModifier;
        else if (mod == "ctrl") k.mods |= Qt::ControlModifier;
        else if (mod == "alt") k.mods |= Qt::AltModifier;
        else ADD_FAILURE() << "unknown modifier " << m.toStdString();
    }
    if (named.contains(base)) {
        k.key = named.value(base);
        k.text = texts.value(base);
        // The window system reports Shift+Tab as a back tab.
        if (k.key == Qt::Key_Tab && (k.mods & Qt::ShiftModifier)) k.key = Qt::Key_Backtab;
        if (k.key == Qt::Key_Return || k.key == Qt::Key_Enter) k.text = "\r";
        if (k.key == Qt::Key_Escape) k.text = QString(QChar(27));
        // A back tab keeps no text, because its key was changed above.
        if (k.key == Qt::Key_Tab) k.text = "\t";
        return k;
    }
    if (base.size() == 1) {
        const QChar c = base[0];
        // Shift only changes the text: "shift+a" gives Key_A with text "A", and "ctrl+s" gives
        // Key_S with no text. Letters outside ASCII keep Key_unknown and carry only their text.
        k.text = (k.mods & Qt::ShiftModifier) ? QString(c.toUpper()) : QString(c);
        if (c.isLetterOrNumber() && c.unicode() < 128) k.key = Qt::Key(c.toUpper().unicode());
        if (k.mods & (Qt::ControlModifier | Qt::AltModifier)) k.text.clear();
        return k;
    }
    ADD_FAILURE() << "unknown key name " << word.toStdString();
    return k;
}

void press(const Key& k) {
    QWindow* window = keyboardWindow();
    if (!window) {
        ADD_FAILURE() << "no window has the keyboard";
        return;
    }
    // A click sends both the press and the release.
    QTest::sendKeyEvent(QTest::Click, window, k.key, k.text, k.mods);
}

}  // namespace

void activate(QWidget* window) {
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) ADD_FAILURE() << "the window did not become active";
}

void keys(const QString& sequence, int delayMs) {
    // Words are split on spaces, so the space key must be written "space".
    for (const QString& word : sequence.split(' ', Qt::SkipEmptyParts)) {
        press(parseKey(word));
        afterKey(delayMs);
    }
}

void type(const QString& text, int delayMs) {
    for (QChar c : text) {
        Key k;
        k.text = QString(c);
        // Qt's key codes for letters and digits are their upper-case ASCII codes. Any other
        // character is sent as text with Key_unknown, and no Shift is added for capitals.
        if (c.unicode() < 128 && c.isLetterOrNumber()) k.key = Qt::Key(c.toUpper().unicode());
        if (c == ' ') k.key = Qt::Key_Space;
        press(k);
        afterKey(delayMs);
    }
}

void click(QWidget* widget, QPoint pos) {
    // (-1, -1), the default, means the widget's centre.
    if (pos == QPoint(-1, -1)) pos = widget->rect().center();
    // A click into a window that is not the active one makes it active, as the window manager does.
    QWidget* window = widget->window();
    // A popup, such as a menu, is not activated.
    if (!(window->windowType() == Qt::Popup) && !window->isActiveWindow()) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) ADD_FAILURE() << "the clicked window did not become active";
    }
    QTest::mouseMove(widget, pos);
    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
}

bool chooseMenu(QMenuBar* bar, const QStringList& path) {
    auto find = [](const QList<QAction*>& actions, const QString& text) -> QAction* {
        for (QAction* a : actions)
            if (a->isVisible() && a->text().remove('&') == text) return a;
        return nullptr;
    };
    QAction* title = find(bar->actions(), path.value(0));
    // A missing, hidden or disabled title, or one without a menu, returns false before anything is
    // clicked.
    if (!title || !title->isEnabled() || !title->menu()) return false;
    click(bar, bar->actionGeometry(title).center());
    QMenu* menu = title->menu();
    if (!QTest::qWaitFor([&] { return menu->isVisible(); }, 2000)) return false;
    // With only a title given, the menu is left open and true is returned.
    if (path.size() < 2) return true;
    QAction* item = find(menu->actions(), path.value(1));
    if (!item || !item->isEnabled()) {
        menu->close();
        return false;
    }
    click(menu, menu->actionGeometry(item).center());
    // True means the item was clicked, not that its action did anything.
    return true;
}

bool waitUntilIdle(int timeoutMs) {
    // Only active single-shot timers that are children of top-level widgets count; repeating
    // timers never hold the wait up.
    auto pending = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            for (QTimer* t : w->findChildren<QTimer*>())
                if (t->isActive() && t->isSingleShot()) return true;
        return false;
    };
    QElapsedTimer clock;
    clock.start();
    int quiet = 0;
    while (clock.elapsed() < timeoutMs) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // The quiet count starts again at zero whenever a timer is pending. Each round waits 5 ms,
        // and running out of time returns false.
        quiet = pending() ? 0 : quiet + 1;
        // Settled twice in a row, with the loop run in between: nothing more is on its way.
        if (quiet >= 2) return true;
        QTest::qWait(5);
    }
    return false;
}

}  // namespace user
