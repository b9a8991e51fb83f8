#include "OtherProgram.h"
#include "platform/i18n/Languages.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <gtest/gtest.h>

// The leak checker of the sanitizer build leaves alone what libcups keeps and never frees: the
// strings of the paper cache it builds for each printer's PPD when Qt's print support asks it
// (_ppdCacheCreateWithPPD), in the tests that run a print system of their own.
extern "C" const char* __lsan_default_suppressions() { return "leak:_ppdCacheCreateWithPPD\n"; }

// Windows are tested without a display.
int main(int argc, char** argv) {
    // Started by a test as the other program on a file: that, and nothing else.
    if (const int code = OtherProgram::RunIfAsked(); code >= 0) return code;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tallyroll");
    // Expected dates and numbers are written for one locale, whatever the machine's; tests of
    // other locales set theirs.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // English as the program speaks it, its plural forms included.
    if (!languages::Install("en")) {
        fprintf(stderr, "The English catalogue (share/tallyroll/translations/tallyroll_en.qm) is missing.\n");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
