/*
 * Removes windows from the registry and switches the active child window. The QPointer entries
 * turn null once a window is deleted. Because of that, the destructor skips windows already
 * unloaded, and showModal and setActiveChild reach only windows that still exist.
 */
#include "Forms.h"

#include "Context.h"
#include "HelpTopics.h"
#include "platform/ui/Ui.h"

#include <QMdiSubWindow>
#include <algorithm>

Forms::~Forms() {
    // Newest first, so child windows go before the main window that holds them.
    for (auto it = m_created.rbegin(); it != m_created.rend(); ++it) {
        if (Form* f = it->data()) {
            f->Unload();
            delete f;
        }
    }
}

void Forms::connectHelp(Form& form) {
    QObject::connect(&form, &Form::helpRequested, [this](int topic) {
        // A topic of zero or below falls back to Getting Started.
        m_ctx.ui.ShowHelp(help::kFile, Ui::HelpCommand::Context, topic > 0 ? topic : help::GettingStarted);
    });
}

void Forms::unload(Form& form) {
    for (auto it = m_forms.begin(); it != m_forms.end(); ++it) {
        if (it->second == &form) {
            m_forms.erase(it);
            // The map entry goes first, so a get during the deferred deletion creates a new
            // window.
            destroy(&form);
            return;
        }
    }
}

void Forms::destroy(Form* form) {
    if (m_activeChild == form) m_activeChild = nullptr;
    QWidget* victim = form;
    // A window inside an MDI sub-window is hidden and deleted together with its frame.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) victim = sub;
    victim->hide();
    form->Unload();
    victim->deleteLater();
}

void Forms::showModal(Form& form) {
    QPointer<Form> previous = m_activeChild;
    m_ctx.ui.ShowModal(form);
    // A previous window that was closed or hidden in the meantime is not activated.
    if (previous && previous->isVisible()) previous->Activate();
}

void Forms::setActiveChild(Form* form) {
    if (m_activeChild == form) return;
    QPointer<Form> previous = m_activeChild;
    m_activeChild = form;
    // The old window is deactivated before the new one is activated.
    if (previous) previous->Deactivate();
    if (form) form->Activate();
}
