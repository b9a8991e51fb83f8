// Help > Language... as a teacher uses it: the languages in their own names, the choice kept in the
// settings for the next start and said so, System default back again, and Cancel changing nothing.

#include "data/Settings.h"
#include "shell/LanguageForm.h"
#include "shell/MDITallyroll.h"
#include "support/Fixtures.h"
#include "support/User.h"

#include <QListWidget>
#include <QMenuBar>

using namespace fixtures;

namespace {

class LanguageChoiceTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        mdi = &ctx->forms.get<MDITallyroll>();
        user::activate(mdi);
    }
    // Opens the window from the Help menu; `keys` are typed in it, after `look` has seen it.
    void choose(const QString& keys, const std::function<void(LanguageForm&)>& look = {}) {
        ui.onModal([=](Form& f) {
            auto& w = dynamic_cast<LanguageForm&>(f);
            user::activate(&w);
            if (look) look(w);
            user::keys(keys);
        });
        ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Help", "Language..."}));
        user::waitUntilIdle();
    }
    MDITallyroll* mdi = nullptr;
};

TEST_F(LanguageChoiceTest, TheChoiceIsKeptForTheNextStartAndSaidSo) {
    QStringList offered;
    int current = -1;
    // The list has the keyboard: Down from System default is Deutsch.
    choose("Down Return", [&](LanguageForm& w) {
        for (int i = 0; i < w.LanguageList->count(); ++i) offered << w.LanguageList->item(i)->text();
        current = w.LanguageList->currentRow();
    });
    ASSERT_EQ(offered.size(), 5);
    EXPECT_TRUE(offered[0].startsWith("System default (")) << offered[0].toStdString();
    EXPECT_EQ(offered.mid(1), (QStringList{"Deutsch", "English", "Español", "Français"}));
    EXPECT_EQ(current, 0) << "nothing chosen yet: the desktop's language";
    EXPECT_EQ(settings::LanguageChoice(), "de");
    EXPECT_EQ(ui.messages, QStringList{"Tallyroll will speak Deutsch from its next start."});

    // Opened again on the choice; Escape leaves it.
    ui.messages.clear();
    choose("Down Escape", [&](LanguageForm& w) { current = w.LanguageList->currentRow(); });
    EXPECT_EQ(current, 1);
    EXPECT_EQ(settings::LanguageChoice(), "de");
    EXPECT_TRUE(ui.messages.isEmpty());

    // OK on the same choice says nothing; Home goes back to the desktop's language.
    choose("Return");
    EXPECT_TRUE(ui.messages.isEmpty());
    choose("Home Return");
    EXPECT_EQ(settings::LanguageChoice(), "");
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("Tallyroll will speak ")) << ui.messages[0].toStdString();
    EXPECT_TRUE(ui.allAnswersUsed());
}

}  // namespace
