// Every built-in report laid out and written as PDF, as the teacher waits for it, on three files
// of exactly 10 thousand, 100 thousand and a million scores: the time should grow no faster than
// the rows, and the memory stay bounded; each size paired with the next smaller one in rounds.
// And the pages of each report at 100 thousand scores painted into a PDF, paired with cairo
// drawing the same texts, lines and boxes into a PDF. bench/report-growth prints the tables.

#include "CairoPages.h"
#include "Paired.h"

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

#include <chrono>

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

struct DataFiles {
    QTemporaryDir dir;
    QString files[3];
};

// The school year of the demo, filled with archive scores up to exactly the size.
DataFiles& dataFiles() {
    static DataFiles f = [] {
        DataFiles made;
        const QString probe = made.dir.filePath("base.TLR");
        const std::int64_t base = demo::Generate(probe, demo::SchoolYear()).scores;
        for (int i = 0; i < 3; ++i) {
            made.files[i] = made.dir.filePath(QString("r%1.TLR").arg(i));
            demo::Plan plan = demo::SchoolYear();
            plan.fillerScores = kScores[i] - base;
            demo::Generate(made.files[i], plan);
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

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

QString reportPath(const benchmark::State& state) { return reports::InstalledReportFolder() + builtIn().value(int(state.range(0))); }

// The whole report as the teacher waits for it: laid out over the file and written as PDF.
paired::Side wholeReport(const QString& report, const QString& file, benchmark::State& state, int* pages) {
    return [&state, report, file, pages] {
        const double start = wallSeconds();
        QString error;
        const auto doc = report::Run(report, file, {}, &error);
        if (!doc) state.SkipWithError(error.toStdString().c_str());
        else if (const auto failed = printing::WritePdf(report::PrintableReport(*doc), dataFiles().dir.filePath("out.pdf")))
            state.SkipWithError(failed->why.toStdString().c_str());
        if (doc && pages) *pages = doc->pageCount();
        return wallSeconds() - start;
    };
}

// A report on a file paired with the same report on the file of a tenth the scores: the ratio is
// how much the time grows for ten times the rows. The larger file's peak memory is its own.
void BM_Growth(benchmark::State& state) {
    state.SetLabel(builtIn().value(int(state.range(0))).toStdString());
    const int larger = int(state.range(1));
    const QString report = reportPath(state);
    int pages = 0;
    double peak = 0;
    const paired::Side measured = wholeReport(report, dataFiles().files[larger], state, &pages);
    paired::Round(state, [&] {
        resetPeak();
        const double t = measured();
        peak = std::max(peak, peakMegabytes());
        return t;
    }, wholeReport(report, dataFiles().files[larger - 1], state, nullptr), paired::OneTurnEach());
    state.counters["pages"] = pages;
    state.counters["peak_mb"] = peak;
    state.counters["scores"] = double(kScores[larger]);
}
BENCHMARK(BM_Growth)
    ->ArgNames({"report", "file"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(builtIn().size()) - 1, 1), {1, 2}})
    ->Apply([](benchmark::internal::Benchmark* b) { paired::Rounds(b, 5); });

// The pages of a report laid out over the 100-thousand-score file, painted into a PDF, against
// cairo drawing the same pages' items into a PDF.
void BM_PagesPdf(benchmark::State& state) {
    state.SetLabel(builtIn().value(int(state.range(0))).toStdString());
    QString error;
    const auto doc = report::Run(reportPath(state), dataFiles().files[1], {}, &error);
    if (!doc) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    const QString ours = dataFiles().dir.filePath("ours.pdf"), anchor = dataFiles().dir.filePath("cairo.pdf");
    paired::Round(state, [&] {
        const double start = wallSeconds();
        if (const auto failed = printing::WritePdf(report::PrintableReport(*doc), ours))
            state.SkipWithError(failed->why.toStdString().c_str());
        return wallSeconds() - start;
    }, [&] {
        const double start = wallSeconds();
        if (!anchors::CairoPdf(*doc, anchor)) state.SkipWithError("cairo could not write the PDF");
        return wallSeconds() - start;
    }, paired::OneTurnEach());
    state.counters["pages"] = doc->pageCount();
}
BENCHMARK(BM_PagesPdf)
    ->ArgNames({"report"})
    ->DenseRange(0, int(builtIn().size()) - 1, 1)
    ->Apply([](benchmark::internal::Benchmark* b) { paired::Rounds(b, 5); });

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    dataFiles();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
