// The languages the program speaks: which one a choice and the desktop give, and the catalogues
// that make the program and Qt's own dialogs speak it while numbers follow the system's locale.

#include "platform/i18n/Languages.h"

#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

TEST(Languages, TheChoiceOrElseTheDesktopsLanguageIsSpoken) {
    struct Case {
        QString choice;
        QStringList desktop;
        QString spoken;
    };
    const Case cases[] = {
        {"de", {"fr-FR"}, "de"},            // the choice comes first
        {"", {"fr-FR", "en-US"}, "fr"},     // the desktop's first language
        {"", {"de_AT"}, "de"},              // any region's German
        {"", {"pt-BR", "es-MX"}, "es"},     // the first the program speaks
        {"", {"pt-BR"}, "en"},              // none spoken: English
        {"", {}, "en"},
        {"xx", {"es"}, "es"},               // a choice the program does not speak (a settings file edited)
        {"en", {"de-DE"}, "en"},
    };
    for (const Case& c : cases) EXPECT_EQ(languages::SpokenFor(c.choice, c.desktop), c.spoken) << c.choice.toStdString() << " " << c.desktop.join(',').toStdString();
}

TEST(Languages, EachLanguagesHelpFileIsNamedAfterIt) {
    EXPECT_EQ(languages::HelpFileName("Tlyroll.hlp", "de"), "Tlyroll.de.hlp");
    EXPECT_EQ(languages::HelpFileName("Tlyroll.hlp", "en"), "Tlyroll.hlp");
}

// Each language's catalogue and Qt's own are installed; numbers and dates keep the system's locale.
TEST(Languages, TheProgramAndQtSpeakTheLanguageAndNumbersKeepTheLocale) {
    struct Case {
        const char* code;
        QString language;  // the language window's title
        QString cancel;    // Qt's own Cancel button
    };
    const Case cases[] = {{"de", "Sprache", "Abbrechen"}, {"fr", "Langue", "Annuler"}, {"es", "Idioma", "Cancelar"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(languages::Install(c.code));
        EXPECT_EQ(languages::Current(), c.code);
        EXPECT_EQ(QCoreApplication::translate("LanguageForm", "Language"), c.language);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), c.cancel);
        EXPECT_EQ(QLocale().toString(9.5), "9.5") << "the locale the tests set, whatever the language";
    }
    ASSERT_TRUE(languages::Install("en"));
    EXPECT_EQ(QCoreApplication::translate("LanguageForm", "Language"), "Language");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

// English texts are written with their plural; the English catalogue gives the singular.
TEST(Languages, EnglishCountsReadRight) {
    ASSERT_TRUE(languages::Install("en"));
    EXPECT_EQ(QCoreApplication::translate("GradeForm", "Store %n Values", nullptr, 1), "Store 1 Value");
    EXPECT_EQ(QCoreApplication::translate("GradeForm", "Store %n Values", nullptr, 3), "Store 3 Values");
    EXPECT_EQ(QCoreApplication::translate("ReportInfo", "%n students have no e-mail address and will be skipped:", nullptr, 1),
              "One student has no e-mail address and will be skipped:");
}

}  // namespace
