#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>

class QMenuBar;
class QWidget;

// Drives the program the way a person does: key presses go through the window system to whichever
// widget has the keyboard focus, clicks land on real widgets, and the event loop with its timers
// runs in between. Nothing here calls a handler of the program.
namespace user {

// Shows a top-level window and waits until it is the active window, so that keys reach it.
void activate(QWidget* window);

// Presses keys named as xdotool names them, separated by blanks: "5 Down BackSpace Tab
// shift+Tab Escape Return ctrl+a". With delayMs 0 the keys come as one burst, all handled before
// any timer can fire, as a fast typist's keys arrive; otherwise the event loop runs for delayMs
// after each key.
void keys(const QString& sequence, int delayMs = 0);

// Types text character by character (any characters, accented ones included).
void type(const QString& text, int delayMs = 0);

// A left click; the keyboard focus moves as a mouse click moves it. Without a position, the middle.
void click(QWidget* widget, QPoint pos = QPoint(-1, -1));

// Opens a menu of a menu bar by clicking its title and chooses an item by clicking it; an item
// path of only the title leaves the menu open. Returns false when a title or item is not there
// or is disabled.
bool chooseMenu(QMenuBar* bar, const QStringList& path);

// Lets the event loop run until nothing is posted and no one-shot timer of any window is
// pending, so that everything the keys and clicks set going has happened (at most timeoutMs).
// Returns false when the program did not settle in time.
bool waitUntilIdle(int timeoutMs = 5000);

}  // namespace user
