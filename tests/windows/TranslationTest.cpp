// Every window in a pseudo-language that brackets, accents and lengthens each text by 40 %, and in
// each language the program speaks: no text escapes translation, every text fits, and each window's
// keyboard accelerators are its own.

#include "WindowsFixture.h"
#include "platform/i18n/Languages.h"
#include "platform/ui/GridControl.h"
#include "reportengine/Painter.h"
#include "support/Pages.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

namespace {

// A text a window shows of its own, and where.
struct Shown {
    QString where;
    QString text;
};

bool visibleIn(QWidget* w, QWidget* window) { return w->isVisibleTo(window) && w->width() > 0; }

// The captions a window shows: its title, labels, buttons, frames, grid headings, its menu bar's
// menus and their items.
QList<Shown> captions(QWidget* window) {
    QList<Shown> shown;
    if (window->isWindow()) shown << Shown{"title", window->windowTitle()};
    for (QLabel* l : window->findChildren<QLabel*>())
        if (visibleIn(l, window) && l->pixmap().isNull()) shown << Shown{"label", l->text()};
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (visibleIn(b, window)) shown << Shown{"button", b->text()};
    for (QGroupBox* g : window->findChildren<QGroupBox*>())
        if (visibleIn(g, window)) shown << Shown{"frame", g->title()};
    for (GridControl* grid : window->findChildren<GridControl*>())
        if (visibleIn(grid, window))
            for (int c = 0; c < grid->Cols(); ++c) shown << Shown{"heading", grid->TextMatrix(0, c)};
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        if (!visibleIn(bar, window)) continue;
        for (QAction* title : bar->actions()) {
            if (!title->isVisible()) continue;
            shown << Shown{"menu", title->text()};
            if (title->menu())
                for (QAction* item : title->menu()->actions())
                    if (item->isVisible() && !item->isSeparator()) shown << Shown{"menu item", item->text()};
        }
    }
    return shown;
}

// Whether a caption is the grade book's own words (names, classes, assignments, the product, the
// languages' own names) or figures: nothing a catalogue translates.
bool isData(const QString& caption) {
    static const QStringList words{"Presentation of the project", "Chemistry", "Biology", "Spring", "Fall", "Lab", "Ann", "Lee",
                                   "Bob", "Ray", "Zed", "Abel", "Tallyroll", "Great thesis; cite your sources",
                                   "Class summary", "Deutsch", "English", "Español", "Français"};
    if (caption.contains(".TLR")) return true;  // a recent file
    QString rest = caption;
    for (const QString& w : words) rest.remove(w);
    return !rest.contains(QRegularExpression("[^\\W\\d_]"));
}

QString pseudoCatalogue() {
    return QCoreApplication::applicationDirPath() + "/../share/tallyroll/translations/pseudo/tallyroll_pseudo.qm";
}

class PseudoLanguageTest : public WindowsTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(languages::InstallCatalogue(pseudoCatalogue())) << pseudoCatalogue().toStdString();
        WindowsTest::SetUp();
    }
    void TearDown() override {
        WindowsTest::TearDown();
        languages::Install("en");
    }
};

// Every caption of every window comes from the catalogue, and fits 40 % longer.
TEST_F(PseudoLanguageTest, EveryCaptionIsTranslatedAndFits) {
    const report::PrintableReport pages(fixtures::BlankReport("Class summary"));
    ForEveryWindow(*this, pages, [&](const CatalogueWindow&, QWidget* window) {
        QStringList untranslated;
        for (const Shown& s : captions(window))
            if (!s.text.trimmed().isEmpty() && !isData(s.text) && !s.text.contains('['))
                untranslated << s.where + " '" + s.text + "'";
        EXPECT_EQ(untranslated, QStringList());
        EXPECT_EQ(CutTexts(window), QStringList());
    });
}

class LanguageTest : public WindowsTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(languages::Install(GetParam()));
        WindowsTest::SetUp();
    }
    void TearDown() override {
        WindowsTest::TearDown();
        languages::Install("en");
    }
};

// In each language every caption fits, and the accelerators (Alt and a letter) of one window's
// captions and menu titles, and of each menu's items, lead to one place each.
TEST_P(LanguageTest, EveryCaptionFitsAndEachWindowsAcceleratorsAreItsOwn) {
    const report::PrintableReport pages(fixtures::BlankReport("Class summary"));
    auto clashes = [](const QStringList& texts) {
        QHash<QString, QStringList> byKey;
        for (const QString& t : texts) {
            const QString key = QKeySequence::mnemonic(t).toString();
            if (!key.isEmpty()) byKey[key.toLower()] << t;
        }
        QStringList clash;
        for (auto it = byKey.begin(); it != byKey.end(); ++it)
            if (it.value().size() > 1) clash << it.value().join(" / ");
        clash.sort();
        return clash;
    };
    ForEveryWindow(*this, pages, [&](const CatalogueWindow&, QWidget* window) {
        QStringList windowTexts;
        for (const Shown& s : captions(window))
            if (s.where != "menu item") windowTexts << s.text;
        EXPECT_EQ(CutTexts(window), QStringList());
        EXPECT_EQ(clashes(windowTexts), QStringList()) << "in the window";
        for (QMenu* menu : window->findChildren<QMenu*>()) {
            // Qt's own menu of a window inside the main window speaks Qt's catalogue.
            if (qobject_cast<QMdiSubWindow*>(menu->parentWidget())) continue;
            QStringList items;
            for (QAction* a : menu->actions())
                if (a->isVisible() && !a->isSeparator()) items << a->text();
            EXPECT_EQ(clashes(items), QStringList()) << "in the menu " << menu->title().toStdString();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, ::testing::Values("en", "de", "fr", "es"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
