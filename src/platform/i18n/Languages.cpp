#include "Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace languages {
namespace {

// The translators installed now; each replaced as a whole when another language is installed.
struct Installed {
    std::unique_ptr<QTranslator> english, program, qt;
    QString code = "en";
};
Installed& installed() {
    static Installed now;
    return now;
}

// The program's catalogues: in its share folder, installed or in the build tree.
QString catalogueFolder() {
    const QString appDir = QCoreApplication::applicationDirPath();
    for (const QString& candidate : {appDir + "/../share/tallyroll/translations", appDir + "/share/tallyroll/translations"})
        if (QFileInfo(candidate).isDir()) return QDir::cleanPath(candidate);
    return {};
}

std::unique_ptr<QTranslator> load(const QString& file) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file) || !QCoreApplication::installTranslator(translator.get())) return nullptr;
    return translator;
}

// Takes every translator away: the texts are English, without their plural forms.
void removeAll() {
    Installed& now = installed();
    for (auto* t : {&now.qt, &now.program, &now.english})
        if (*t) QCoreApplication::removeTranslator(t->get());
    now = Installed{};
}

// The English plural forms, beneath everything else: a text another catalogue lacks still reads right.
bool installEnglish() {
    installed().english = load(catalogueFolder() + "/tallyroll_en.qm");
    return installed().english != nullptr;
}

}  // namespace

const QList<Language>& Spoken() {
    static const QList<Language> spoken{{"de", "Deutsch"}, {"en", "English"}, {"es", "Español"}, {"fr", "Français"}};
    return spoken;
}

QString SpokenFor(const QString& choice, const QStringList& desktopLanguages) {
    auto spoken = [](const QString& code) {
        for (const Language& l : Spoken())
            if (l.code == code) return true;
        return false;
    };
    if (spoken(choice)) return choice;
    // "de-AT", "de_DE" and "de" are all German.
    for (const QString& desktop : desktopLanguages) {
        const QString code = desktop.section('-', 0, 0).section('_', 0, 0).toLower();
        if (spoken(code)) return code;
    }
    return "en";
}

bool Install(const QString& code) {
    removeAll();
    bool whole = installEnglish();
    if (code != "en") {
        Installed& now = installed();
        now.program = load(catalogueFolder() + "/tallyroll_" + code + ".qm");
        now.qt = load(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" + code + ".qm");
        whole = whole && now.program && now.qt;
    }
    installed().code = code;
    return whole;
}

bool InstallCatalogue(const QString& path) {
    removeAll();
    const bool english = installEnglish();
    installed().program = load(path);
    installed().code = QFileInfo(path).completeBaseName().section('_', -1);
    return english && installed().program;
}

QString Current() { return installed().code; }

QString HelpFileName(const QString& englishName, const QString& code) {
    if (code == "en") return englishName;
    const QFileInfo name(englishName);
    return name.completeBaseName() + "." + code + "." + name.suffix();
}

}  // namespace languages
