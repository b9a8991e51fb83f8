// The settings files: whatever the general settings file and the reports' settings file hold, the
// program reads them without failing, and what it reads back stays within the sizes it asked for.

#include "data/Settings.h"
#include "reports/ReportCatalog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) std::abort();
    f.write(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    static const bool set = qputenv("TALLYROLL_WINDIR", dir.path().toUtf8());
    Q_UNUSED(set);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    write(settings::GeneralSettingsPath(), bytes);
    write(settings::ReportSettingsPath(), bytes);

    ProgramState st;
    settings::LoadSettings(st);
    // A recent file is read whole up to the longest path the system takes, never longer.
    for (const QString& file : st.RecentFiles)
        if (file.size() > settings::kMostPathLength) std::abort();

    const reports::Settings reports;
    Q_UNUSED(reports.reportPath());
    for (const QString category : {"Student", "Assignment", "Class"}) {
        const int n = reports.count(category);
        for (int i = 1; i <= qMin(n, 50); ++i) Q_UNUSED(reports.custom(category, i));
    }
    return 0;
}
