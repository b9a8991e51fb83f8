/*
 * Keeps the built-in report list, and reads and writes the custom registrations in an INI file
 * through the profile calls. Custom entry n of a category lives in the section "<category><n>"
 * with the keys File, Query and Label, and the NumReports section holds each category's count, so
 * append writes the section before it raises the count. A report file is named relative to the
 * report folder when it lies there and by its full path otherwise, and ReportFile turns either
 * form back into a path.
 */
#include "ReportCatalog.h"

#include "platform/profile/Profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace reports {

const QList<Entry>& BuiltIn(const QString& category) {
    // The descriptions are shown in the teacher's language: see BuiltInDescription.
    static const QHash<QString, QList<Entry>> entries{
        {"Student",
         {{"RPT_S.RPT", "ClassSummary", QT_TRANSLATE_NOOP("ReportCatalog", "Student grade report")},
          {"RPT_SS.RPT", "ClassSummary",
           QT_TRANSLATE_NOOP("ReportCatalog", "Student grade report including student notes and parent's signature space")},
          {"SCORESUM.RPT", "ScoreSummary",
           QT_TRANSLATE_NOOP("ReportCatalog", "Student grade report including assignment scores")},
          {"RPT_NS.RPT", "ScoreSummary",
           QT_TRANSLATE_NOOP("ReportCatalog",
                             "Student grade report including assignment scores, student notes, and parent's signature space")},
          {"GRADECAT.RPT", "ScoreSummary",
           QT_TRANSLATE_NOOP("ReportCatalog", "Grades by category: each category's weight, rule and result, and the average")}}},
        {"Assignment",
         {{"ASNNAME.RPT", "ScoreSummary", QT_TRANSLATE_NOOP("ReportCatalog", "List of assignment scores by student name")},
          {"ASNID.RPT", "ScoreSummary", QT_TRANSLATE_NOOP("ReportCatalog", "List of assignment scores by student ID")}}},
        {"Class",
         {{"ASNLIST.RPT", "NoQuery", QT_TRANSLATE_NOOP("ReportCatalog", "List of assignments for class")},
          {"ASNSTRAW.RPT", "ScoreSummary", QT_TRANSLATE_NOOP("ReportCatalog", "Assignment statistics report")},
          {"ASNSTPER.RPT", "ScoreSummary",
           QT_TRANSLATE_NOOP("ReportCatalog", "Assignment statistics report including percentages")},
          {"CLSSUM.RPT", "ClassSummary", QT_TRANSLATE_NOOP("ReportCatalog", "List of student grades and averages for class")},
          {"CLSSUMID.RPT", "ClassSummary",
           QT_TRANSLATE_NOOP("ReportCatalog", "List of student grades and averages listed by student ID")},
          {"DATAENT.RPT", "ClassSummary",
           QT_TRANSLATE_NOOP("ReportCatalog", "Data entry form - list of student names with a blank grid")},
          {"GSSCORE.RPT", "ScoreSummary", QT_TRANSLATE_NOOP("ReportCatalog", "Tallyroll style report of student scores")},
          {"ASNSTATS.RPT", "ScoreSummary",
           QT_TRANSLATE_NOOP("ReportCatalog", "Assignment statistics with the median: count, mean, median, lowest and highest, "
                                              "excused scores left out")}}},
    };
    // An unknown category gets a reference to this empty static list, so the returned reference
    // stays valid for the whole run.
    static const QList<Entry> none;
    auto it = entries.find(category);
    return it == entries.end() ? none : it.value();
}

QString BuiltInDescription(const Entry& builtIn) {
    // The context must be the same "ReportCatalog" as in the QT_TRANSLATE_NOOP marks; when no
    // translation is found, Qt returns the English text.
    return QCoreApplication::translate("ReportCatalog", builtIn.description.toUtf8().constData());
}

QString InstalledReportFolder() {
    const QString appDir = QCoreApplication::applicationDirPath();
    // The candidates are tried in order; when neither exists, the first is returned anyway. For
    // example, an appDir of "/opt/t/bin" gives "/opt/t/share/tallyroll/reports/".
    for (const QString& candidate : {appDir + "/../share/tallyroll/reports", appDir + "/share/tallyroll/reports"}) {
        if (QDir(candidate).exists()) return QDir::cleanPath(candidate) + "/";
    }
    return QDir::cleanPath(appDir + "/../share/tallyroll/reports") + "/";
}

bool HoldsBuiltInReports(const QString& folder) {
    // Returns true at the first built-in file found in any category; a folder holding none of
    // them, or a folder that does not exist, gives false.
    for (const QString category : {"Student", "Assignment", "Class"})
        for (const Entry& e : BuiltIn(category))
            if (QFileInfo(QDir(folder).filePath(e.file)).isFile()) return true;
    return false;
}

QString ReportFile(const QString& reportFolder, const QString& file) {
    // The folder is joined without a separator, so it must already end with one, as the result of
    // InstalledReportFolder does.
    return QFileInfo(file).isAbsolute() ? file : reportFolder + file;
}

QString EntryFile(const QString& reportFolder, const QString& path) {
    const QFileInfo file(path);
    // canonicalFilePath is empty for a folder that does not exist, and then every path is kept in
    // full. With a folder "/r/", "/r/X.RPT" becomes "X.RPT", while "/other/X.RPT" stays whole.
    const QString folder = QFileInfo(reportFolder).canonicalFilePath();
    if (!folder.isEmpty() && file.absoluteDir().canonicalPath() == folder) return file.fileName();
    return file.absoluteFilePath();
}

Settings::Settings() : m_path(profile::WindowsDirectory() + "/TLYROLL.INI") {}

bool Settings::exists() const {
    QFile f(m_path);
    // The file counts as existing only when it opens for reading, so an unreadable file also makes
    // append write the report path again.
    const bool ok = f.open(QIODevice::ReadOnly);
    f.close();
    return ok;
}

QString Settings::reportPath() const { return profile::GetPrivateProfileString("AppPath", "RepPath", "", 200, m_path); }

void Settings::setReportPath(const QString& folder) {
    profile::WritePrivateProfileString("AppPath", "RepPath", folder, m_path);
}

int Settings::count(const QString& category) const {
    bool ok = false;
    // A missing, non-numeric, zero or negative count reads as 0; " 3 " gives 3 once it is trimmed.
    const int n = profile::GetPrivateProfileString("NumReports", category, "0", 10, m_path).trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

Entry Settings::custom(const QString& category, int n) const {
    // The section is the category with the number appended, such as "Student2"; a missing key
    // reads as an empty string.
    const QString section = category + QString::number(n);
    return {profile::GetPrivateProfileString(section, "File", "", 80, m_path),
            profile::GetPrivateProfileString(section, "Query", "", 80, m_path),
            profile::GetPrivateProfileString(section, "Label", "", 80, m_path)};
}

void Settings::setCustomFile(const QString& category, int n, const QString& file) {
    profile::WritePrivateProfileString(category + QString::number(n), "File", file, m_path);
}

void Settings::append(const QString& category, const Entry& entry) {
    // A settings file begun here also says where the built-in reports are.
    if (!exists() || reportPath().isEmpty()) setReportPath(InstalledReportFolder());
    // Each call takes the next number: with a Class count of 2, the entry goes to section "Class3"
    // and the count becomes 3. The report path is written before the entry, so a new file, or one
    // without a path, gets InstalledReportFolder.
    const int n = count(category) + 1;
    const QString section = category + QString::number(n);
    profile::WritePrivateProfileString(section, "File", entry.file, m_path);
    profile::WritePrivateProfileString(section, "Query", entry.query, m_path);
    profile::WritePrivateProfileString(section, "Label", entry.description, m_path);
    profile::WritePrivateProfileString("NumReports", category, QString::number(n), m_path);
}

}  // namespace reports
