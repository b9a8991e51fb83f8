/*
 * Builds a Help menu for its owner and links each item to a help topic or a window. The Main kind
 * adds a custom-reports item and a language item, each with its separator. The student-window kind
 * leaves those pointers null and connects only the items it made. The help items open topics of
 * the help file, the Language item shows its dialog modally, and About shows a window that is not
 * modal.
 */
#include "HelpItems.h"

#include "AboutForm.h"
#include "Context.h"
#include "HelpTopics.h"
#include "LanguageForm.h"
#include "platform/ui/Ui.h"

#include <QAction>
#include <QMenu>

HelpItems::HelpItems(Context& ctx, QWidget* owner, Kind kind) : QObject(owner), m_ctx(ctx) {
    const bool main = kind == Kind::Main;
    menu = new QMenu(tr("&Help"), owner);
    // The student window's item is padded with blanks, as it always was.
    GettingStartedMenu = menu->addAction(main ? tr("Getting Started") : tr("Getting Started") + QString(11, ' '));
    // The second argument of tr disambiguates, so this Index is translated apart from other uses
    // of the word.
    IndexMenu = menu->addAction(main ? tr("Help Index") : tr("Index", "the help file's index of keywords"));
    menu->addSeparator();
    FreeCusRepMenu = main ? menu->addAction(tr("Free Custom Reports")) : nullptr;
    // This separator goes only with the custom-reports item, so the student menu never has two
    // separators in a row.
    if (main) menu->addSeparator();
    TechSupportMenu = menu->addAction(tr("Technical Support"));
    LanguageMenu = main ? menu->addAction(tr("Language...")) : nullptr;
    menu->addSeparator();
    AboutMenu = menu->addAction(tr("About Tallyroll"));
    connect(GettingStartedMenu, &QAction::triggered, this, &HelpItems::GettingStartedMenu_Click);
    connect(IndexMenu, &QAction::triggered, this, &HelpItems::IndexMenu_Click);
    if (FreeCusRepMenu) connect(FreeCusRepMenu, &QAction::triggered, this, &HelpItems::FreeCusRepMenu_Click);
    connect(TechSupportMenu, &QAction::triggered, this, &HelpItems::TechSupportMenu_Click);
    if (LanguageMenu) connect(LanguageMenu, &QAction::triggered, this, &HelpItems::LanguageMenu_Click);
    connect(AboutMenu, &QAction::triggered, this, &HelpItems::AboutMenu_Click);
}

void HelpItems::GettingStartedMenu_Click() { m_ctx.ui.ShowHelp(help::kFile, Ui::HelpCommand::Context, help::GettingStarted); }
// Unlike the other items, the index is asked for with PartialKey and no topic number.
void HelpItems::IndexMenu_Click() { m_ctx.ui.ShowHelp("TLYROLL.HLP", Ui::HelpCommand::PartialKey, 0); }
void HelpItems::FreeCusRepMenu_Click() { m_ctx.ui.ShowHelp(help::kFile, Ui::HelpCommand::Context, help::CustomReportFormat); }
void HelpItems::TechSupportMenu_Click() { m_ctx.ui.ShowHelp(help::kFile, Ui::HelpCommand::Context, help::TechSupport); }

// get creates and loads the dialog on first use and keeps it afterwards.
void HelpItems::LanguageMenu_Click() { m_ctx.forms.showModal(m_ctx.forms.get<LanguageForm>()); }

void HelpItems::AboutMenu_Click() {
    auto& about = m_ctx.forms.get<AboutForm>();
    // get returns the window already open, if there is one, so raise and activateWindow bring it
    // to the front instead of opening a second.
    about.show();
    about.raise();
    about.activateWindow();
}
