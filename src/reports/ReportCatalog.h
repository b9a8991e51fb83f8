#pragma once

#include <QList>
#include <QString>

// The reports a teacher can pick: the custom ones registered in TLYROLL.INI, then the built-in
// ones, by category ("Student", "Assignment", "Class"); and the report folder they are found in.
namespace reports {

struct Entry {
    QString file;   // a name in the report folder, or the full path of a report kept elsewhere
    QString query;  // "ScoreSummary", "ClassSummary" or "NoQuery"
    QString description;  // of a built-in entry: the English text, shown through BuiltInDescription
};

const QList<Entry>& BuiltIn(const QString& category);
// A built-in entry's description in the teacher's language.
QString BuiltInDescription(const Entry& builtIn);

// The folder the program installs its reports in, ending with a separator.
QString InstalledReportFolder();

// Whether a folder holds any of the built-in reports.
bool HoldsBuiltInReports(const QString& folder);

// Where a report's file is: its full path as is, a name within the report folder.
QString ReportFile(const QString& reportFolder, const QString& file);

// How an entry names a report file: by its name when it lies in the report folder, else by its
// full path.
QString EntryFile(const QString& reportFolder, const QString& path);

// TLYROLL.INI: the report folder and the registrations.
class Settings {
public:
    Settings();  // the file in the Windows directory
    explicit Settings(const QString& path) : m_path(path) {}

    const QString& path() const { return m_path; }
    bool exists() const;
    QString reportPath() const;
    void setReportPath(const QString& folder);
    int count(const QString& category) const;
    Entry custom(const QString& category, int n) const;  // n from 1
    void setCustomFile(const QString& category, int n, const QString& file);
    // Appends a registration: its section, then the category's count.
    void append(const QString& category, const Entry& entry);

private:
    QString m_path;
};

}  // namespace reports
