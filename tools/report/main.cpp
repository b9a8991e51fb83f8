#include "data/DataFile.h"
#include "platform/ui/Printing.h"
#include "reportengine/Painter.h"
#include "reportengine/ReportEngine.h"

#include <QGuiApplication>
#include <QTextStream>

// tallyroll-report REPORT.RPT DATA.TLR OUT.pdf [SELECTION FORMULA]
// Lays a report definition out against a data file (read only, never changed) and writes a PDF:
// for trying out a report definition of one's own.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3 || args.size() > 4) {
        err << "usage: tallyroll-report REPORT.RPT DATA.TLR OUT.pdf [SELECTION FORMULA]\n";
        return 2;
    }
    // A file the program would not open is no file to report on either, and is said so in its words.
    if (const QString problem = datafile::WhyNotADataFile(args[1]); !problem.isEmpty()) {
        err << problem << "\n";
        return 1;
    }
    QString error;
    const auto doc = report::Run(args[0], args[1], args.value(3), &error);
    if (!doc) {
        err << error << "\n";
        return 1;
    }
    if (!printing::WritePdf(report::PrintableReport(*doc), args[2], &error)) {
        err << "cannot write " << args[2] << ": " << error << "\n";
        return 1;
    }
    QTextStream(stdout) << "wrote " << args[2] << ": " << doc->pageCount() << " pages\n";
    return 0;
}
