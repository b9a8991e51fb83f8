#pragma once

#include <QDialog>
#include <QList>

class QAction;

class Context;

// A window of the program. Its life follows the events the windows are written in: Load once when
// created, Activate each time it becomes the active window (and each time it is shown modally),
// Deactivate, Resize, and Unload when it is destroyed. A window of the dialog kind (Qt::Dialog)
// behaves as dialogs do on the desktop: Enter presses its default button, Escape does what its
// close box does, and the accessibility bus calls it a dialog. The others (the main window, the
// grade sheet and the student window) keep Enter and Escape for their own controls.
class Form : public QDialog {
    Q_OBJECT

public:
    Form(Context& ctx, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void Load();
    void Activate();
    void Deactivate();
    void Unload();

    // The menu bar entries (menus, or plain commands) a child window puts in the main window's
    // menu bar while it is the active child.
    virtual QList<QAction*> ChildMenus() const { return {}; }

    bool isDialog() const { return windowType() == Qt::Dialog; }

    // The help topic F1 shows for this window: the one its Help button or Help menu shows, or 0
    // for the help file's first topic.
    virtual int HelpTopic() const { return 0; }

signals:
    void hidden();
    void unloaded();
    // F1 was pressed in this window (and no window inside it took the key).
    void helpRequested(int topic);

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Resize() {}
    virtual void Form_Unload() {}
    // The close box of a dialog hides it, as its own buttons do.
    virtual void CloseBox() { hide(); }
    // Top-level windows that are neither modal nor inside the main window follow the window
    // system's activation; the others are activated by the main window and the modal loop.
    virtual bool followsWindowActivation() const { return false; }

    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Escape in a dialog.
    void reject() override { CloseBox(); }
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

    Context& m_ctx;

private:
    bool m_loaded = false;
    bool m_unloaded = false;
};
