/*
 * Starts the program. It reads the command line before any display is needed, then creates the
 * application and installs the chosen language. It builds the shared context with the file window
 * connected, passes on any data file named, and shows the title page. A bad command line, or more
 * than one file, exits with 2; help and version print and exit with 0.
 */
#include "Windows.h"
#include "data/Settings.h"
#include "platform/i18n/Languages.h"
#include "platform/ui/QtUi.h"
#include "shell/Context.h"
#include "shell/MDITallyroll.h"
#include "shell/TRTitlePage.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char* argv[]) {
    // The command line is read before anything needs a display, so that --help and --version
    // work anywhere.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription("Tallyroll, a grade book for teachers.");
    const QCommandLineOption help({"h", "help"}, "Shows this help and ends.");
    const QCommandLineOption version({"v", "version"}, "Shows the version and ends.");
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument("file", "A data file (.TLR) to open once the program has started.", "[FILE.TLR]");
    QTextStream out(stdout), err(stderr);
    // parse, unlike process, does not end the program on an unknown option, so the error and the
    // help can be printed here with exit code 2.
    if (!parser.parse(arguments)) {
        err << parser.errorText() << "\n" << parser.helpText().replace("<executable_name>", "tallyroll");
        return 2;
    }
    if (parser.isSet(help)) {
        out << parser.helpText().replace("<executable_name>", "tallyroll");
        return 0;
    }
    if (parser.isSet(version)) {
        out << "Tallyroll " << TALLYROLL_VERSION << "\n";
        return 0;
    }
    if (parser.positionalArguments().size() > 1) {
        err << "Only one data file can be opened at a time.\n";
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("Tallyroll");
    QApplication::setApplicationVersion(TALLYROLL_VERSION);
    QApplication::setWindowIcon(QIcon(":/tallyroll/icon.png"));
    // Closing the last window does not end the event loop; ending the program is left to the code
    // that calls quit.
    QApplication::setQuitOnLastWindowClosed(false);
    // The language chosen (or the desktop's), before any window is made.
    languages::Install(languages::SpokenFor(settings::LanguageChoice()));

    QtUi ui;
    Context ctx(ui);
    ConnectWindows(ctx);
    // QFileInfo makes a relative path absolute against the folder the program was started in,
    // before the file is handed on.
    if (!parser.positionalArguments().isEmpty())
        ctx.forms.get<MDITallyroll>().OpenWhenShown(QFileInfo(parser.positionalArguments().first()).absoluteFilePath());
    auto& title = ctx.forms.get<TRTitlePage>();
    title.show();
    return QApplication::exec();
}
