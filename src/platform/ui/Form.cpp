/*
 * Gives every window of the program one life cycle: Load and Unload run their hooks at most once
 * each, while Activate and Deactivate forward to theirs on every call. Qt events are routed to the
 * same virtual hooks: resizing calls Form_Resize, the close box and Escape both call CloseBox, and
 * F1 becomes the helpRequested signal. The first Form built installs the accessibility factories
 * for the whole program.
 */
#include "Form.h"
#include "LineEditAccessible.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>

namespace {

// Screen readers learn what kind of window a form is from its role.
QAccessibleInterface* accessibleForm(const QString&, QObject* object) {
    // Qt calls the factory for any object, so anything that isn't a Form gets nullptr and is left
    // to the other factories.
    auto* form = qobject_cast<Form*>(object);
    if (!form) return nullptr;
    return new QAccessibleWidget(form, form->isDialog() ? QAccessible::Dialog : QAccessible::Window);
}

}  // namespace

Form::Form(Context& ctx, QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags), m_ctx(ctx) {
    // A function-local static is set up only on the first construction, so the factories are
    // installed once however many windows are built.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleForm);
        LineEditAccessible::install();
        return true;
    }();
    Q_UNUSED(installed);
}

void Form::Load() {
    // A second call does nothing, so Form_Load runs once even when Load is called again.
    if (m_loaded) return;
    m_loaded = true;
    Form_Load();
}

void Form::Activate() { Form_Activate(); }
void Form::Deactivate() { Form_Deactivate(); }

void Form::Unload() {
    // Form_Unload runs before unloaded is emitted, and both happen only once.
    if (m_unloaded) return;
    m_unloaded = true;
    Form_Unload();
    emit unloaded();
}

bool Form::event(QEvent* e) {
    // Only windows that opt in take activation from the window system; the event always goes on to
    // QDialog.
    if (followsWindowActivation()) {
        if (e->type() == QEvent::WindowActivate) Activate();
        if (e->type() == QEvent::WindowDeactivate) Deactivate();
    }
    return QDialog::event(e);
}

void Form::keyPressEvent(QKeyEvent* e) {
    // Only a bare F1; Shift+F1 and other combinations pass on as ordinary keys.
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        emit helpRequested(HelpTopic());
        return;
    }
    if (isDialog()) {
        QDialog::keyPressEvent(e);
    } else {
        // Skipping QDialog's handler keeps Enter from pressing a default button and Escape from
        // calling reject.
        QWidget::keyPressEvent(e);
    }
}

void Form::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Form_Resize();
}

void Form::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    // Only hides the program makes emit hidden; a spontaneous hide from the window system does
    // not.
    if (!e->spontaneous()) emit hidden();
}

void Form::closeEvent(QCloseEvent* e) {
    // Ignoring the event keeps Qt from closing the window itself; CloseBox alone decides, and by
    // default it hides.
    e->ignore();
    CloseBox();
}
