#include "data/DataFile.h"
#include "data/Settings.h"
#include "platform/i18n/Languages.h"
#include "platform/ui/Printing.h"
#include "reportengine/Painter.h"
#include "reportengine/ReportEngine.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <cstring>
#include <optional>
#include <unistd.h>

// tallyroll-report [--password TEXT] REPORT.RPT DATA.TLR OUT.pdf [SELECTION FORMULA]
// Lays a report definition out against a data file (read only, never changed) and writes a PDF:
// for trying out a report definition of one's own. A file with a password is reported on only
// with it: from --password, or else a line read from standard input. An encrypted file is read
// with the key of that password.
namespace {

// The arguments without --password and its value; the password, when one was given.
QStringList takePassword(QStringList args, std::optional<QString>* password) {
    for (int i = 0; i < args.size(); ++i) {
        if (args[i].startsWith("--password=")) {
            *password = args[i].mid(int(strlen("--password=")));
            args.removeAt(i);
            break;
        }
        if (args[i] == "--password" && i + 1 < args.size()) {
            *password = args[i + 1];
            args.remove(i, 2);
            break;
        }
    }
    return args;
}

QString readPassword() {
    if (isatty(STDIN_FILENO)) QTextStream(stderr) << "Password: " << Qt::flush;
    return QTextStream(stdin).readLine();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The program's settings folder, whose choice of language the built-in reports print in.
    QGuiApplication::setApplicationName("Tallyroll");
    languages::Install(languages::SpokenFor(settings::LanguageChoice()));
    QTextStream err(stderr);
    std::optional<QString> given;
    const QStringList args = takePassword(app.arguments().mid(1), &given);
    if (args.size() < 3 || args.size() > 4) {
        err << "usage: tallyroll-report [--password TEXT] REPORT.RPT DATA.TLR OUT.pdf [SELECTION FORMULA]\n";
        return 2;
    }
    // A file the program would not open is no file to report on either, and is said so in its words.
    if (const QString problem = datafile::WhyNotADataFile(args[1]); !problem.isEmpty()) {
        err << problem << "\n";
        return 1;
    }
    // Nothing of a file with a password is shown or printed before the password is given; nothing of
    // an encrypted one can even be read before.
    try {
        std::optional<QString> typed = given;
        if (datafile::IsLocked(args[1])) {
            if (!typed) typed = readPassword();
            if (!datafile::Unlock(args[1], *typed)) {
                err << datafile::WrongPassword(*typed) << "\n";
                return 1;
            }
            if (const QString problem = datafile::WhyNotADataFile(args[1]); !problem.isEmpty()) {
                err << problem << "\n";
                return 1;
            }
        }
        const QString password = datafile::StoredPassword(args[1]).value_or(QString());
        if (!password.isEmpty() && !typed) typed = readPassword();
        if (!password.isEmpty() && *typed != password) {
            err << datafile::WrongPassword(*typed) << "\n";
            return 1;
        }
    } catch (const engine::DbError& e) {
        err << "OpenDB " << e.description() << "\n";
        return 1;
    }
    QString error;
    const auto doc = report::Run(args[0], args[1], args.value(3), &error);
    if (!doc) {
        err << error << "\n";
        return 1;
    }
    if (const auto failed = printing::WritePdf(report::PrintableReport(*doc), args[2])) {
        err << failed->message(QString("%1 could not be written.").arg(args[2]), QFileInfo::exists(args[2])) << "\n";
        return 1;
    }
    QTextStream(stdout) << "wrote " << args[2] << ": " << doc->pageCount() << " pages\n";
    return 0;
}
