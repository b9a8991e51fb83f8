#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// The languages the program speaks, and the catalogues that make it speak one: its own texts
// (share/tallyroll/translations/tallyroll_<code>.qm, made from the .ts files of translations/) and
// Qt's own dialogs' (Debian's qt6-translations-l10n). English is the language the texts are written
// in; its catalogue holds only their plural forms ("1 student", "3 students"). Numbers and dates
// follow the system's locale whatever the language.
namespace languages {

struct Language {
    QString code;  // "de"
    QString name;  // in the language itself: "Deutsch"
};

// Every language spoken, in the order of their own names: Deutsch, English, Español, Français.
const QList<Language>& Spoken();

// The language spoken for a choice: the choice itself when it is spoken, else (the desktop's
// language, the choice "") the first of the desktop's languages that is spoken, else English.
QString SpokenFor(const QString& choice, const QStringList& desktopLanguages = QLocale::system().uiLanguages());

// Puts every text made from now on in the language (a code of Spoken()): the program's, with the
// English plural forms beneath, and Qt's own dialogs'. False when a catalogue is missing (the
// texts it lacks stay English).
bool Install(const QString& code);

// The same with a catalogue file of the caller's instead of the language's (a test's
// pseudo-language), over the English plural forms.
bool InstallCatalogue(const QString& path);

// The language installed last ("en" before any).
QString Current();

// The help file of a language beside the English one: "Tlyroll.hlp" in German is "Tlyroll.de.hlp";
// English's is the file itself.
QString HelpFileName(const QString& englishName, const QString& code);

}  // namespace languages
