// Every built-in report laid out and written as PDF, as the teacher waits for it, on three files
// of exactly 10 thousand, 100 thousand and a million scores: the time should grow no faster than
// the rows, and the memory stay bounded. bench/report-growth prints the table.

#include "data/DemoFile.h"
#include "platform/ui/Printing.h"
#include "reportengine/Painter.h"
#include "reportengine/ReportEngine.h"
#include "reports/ReportCatalog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

constexpr std::int64_t kScores[] = {10000, 100000, 1000000};

// The built-in reports, as the report windows offer them.
const QStringList& builtIn() {
    static const QStringList files = [] {
        QStringList out;
        for (const char* category : {"Student", "Assignment", "Class"})
            for (const reports::Entry& e : reports::BuiltIn(category)) out << e.file;
        return out;
    }();
    return files;
}

struct Files {
    QTemporaryDir dir;
    QString files[3];
};

// The school year of the demo, filled with archive scores up to exactly the size.
Files& files() {
    static Files f = [] {
        Files made;
        const QString probe = made.dir.filePath("base.TLR");
        const std::int64_t base = demo::Generate(probe, demo::SchoolYear()).scores;
        for (int i = 0; i < 3; ++i) {
            made.files[i] = made.dir.filePath(QString("r%1.TLR").arg(i));
            demo::Spec spec = demo::SchoolYear();
            spec.fillerScores = kScores[i] - base;
            demo::Generate(made.files[i], spec);
        }
        return made;
    }();
    return f;
}

// The most memory the process has held since the last reset, in megabytes (Linux). The memory
// an earlier report freed is handed back to the system first, so that it is not counted again.
void resetPeak() {
    malloc_trim(0);
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}
double peakMegabytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

void BM_Report(benchmark::State& state) {
    const QString name = builtIn().value(int(state.range(1)));
    const QString report = reports::InstalledReportFolder() + name;
    state.SetLabel(name.toStdString());
    const QString out = files().dir.filePath("out.pdf");
    int pages = 0;
    resetPeak();
    for (auto _ : state) {
        QString error;
        const auto doc = report::Run(report, files().files[state.range(0)], {}, &error);
        if (!doc) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        if (!printing::WritePdf(report::PrintableReport(*doc), out, &error)) state.SkipWithError(error.toStdString().c_str());
        pages = doc->pageCount();
    }
    state.counters["pages"] = pages;
    state.counters["peak_mb"] = peakMegabytes();
    state.counters["scores"] = double(kScores[state.range(0)]);
}
BENCHMARK(BM_Report)
    ->ArgNames({"file", "report"})
    ->ArgsProduct({{0, 1, 2}, benchmark::CreateDenseRange(0, int(builtIn().size()) - 1, 1)})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    files();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
