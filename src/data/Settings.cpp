/*
 * Loads and saves the program's general settings as entries of the "TR" section of an INI file in
 * the Windows directory, through the profile read and write calls. LoadSettings fills a
 * ProgramState from the file and SaveSettings writes the state back. The language and backup
 * folder are each read or written on their own, one entry per call. ReportSettingsPath only names
 * a second file.
 */
#include "Settings.h"

#include "platform/profile/Profile.h"

#include <QFile>
#include <limits>

namespace settings {
namespace {

constexpr const char* kSection = "TR";
constexpr const char* kBackupFolder = "BackupFolder";
constexpr const char* kWindow = "Window";        // x,y,width,height of the main window
constexpr const char* kMaximized = "Maximized";  // 1 when it was maximised
constexpr const char* kCsvNotes = "CsvNotes";    // 1: the CSV export has its date and points rows
constexpr const char* kLanguage = "Language";    // the language chosen; empty for the desktop's

template <typename Int>
bool toInt(const QString& text, Int* out) {
    // Numbers are read as 64-bit and checked against the target type's range, so " 300 " gives
    // 300, while "abc" or a value too big returns false and leaves *out untouched.
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok || v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max()) return false;
    *out = Int(v);
    return true;
}

}  // namespace

QString GeneralSettingsPath() { return profile::WindowsDirectory() + "/WINKVT.INI"; }
QString ReportSettingsPath() { return profile::WindowsDirectory() + "/TLYROLL.INI"; }

void LoadSettings(ProgramState& st) {
    const QString path = GeneralSettingsPath();
    QFile probe(path);
    // No settings yet: the program's first start for this teacher.
    st.FirstStart = !probe.exists();
    // If the file exists but cannot be opened, FirstStart stays false and every other field keeps
    // its value.
    if (!probe.open(QIODevice::ReadOnly)) return;
    probe.close();
    // Recent files are the entries File1 to File4.
    for (int i = 0; i < 4; ++i)
        st.RecentFiles[i] =
            profile::GetPrivateProfileString(kSection, QString("File%1").arg(i + 1), "", kMostPathLength + 1, path);
    toInt(profile::GetPrivateProfileString(kSection, "CW", "800", 10, path), &st.ColumnWidth);
    // An absent CID reads as "", which toInt rejects, so CurrentClassID keeps its prior value.
    toInt(profile::GetPrivateProfileString(kSection, "CID", "", 10, path), &st.CurrentClassID);
    QList<int> rect;
    for (const QString& part : profile::GetPrivateProfileString(kSection, kWindow, "", 60, path).split(',')) {
        int v = 0;
        // Parts that do not parse are dropped, so "10,x,800,600" leaves three numbers and sets no
        // window rect.
        if (toInt(part, &v)) rect << v;
    }
    // "10,20,800,600" gives QRect(10, 20, 800, 600); a width or height of zero or less is refused.
    if (rect.size() == 4 && rect[2] > 0 && rect[3] > 0) st.WindowRect = QRect(rect[0], rect[1], rect[2], rect[3]);
    // Only an exact 1, after trimming, counts as on.
    st.WindowMaximized = profile::GetPrivateProfileString(kSection, kMaximized, "0", 10, path).trimmed() == "1";
    st.CsvNoteRows = profile::GetPrivateProfileString(kSection, kCsvNotes, "0", 10, path).trimmed() == "1";
    st.Backups.setSecondFolder(profile::GetPrivateProfileString(kSection, kBackupFolder, "", kMostPathLength + 1, path));
}

void SaveSettings(const ProgramState& st) {
    const QString path = GeneralSettingsPath();
    for (int i = 0; i < 4; ++i)
        profile::WritePrivateProfileString(kSection, QString("File%1").arg(i + 1), st.RecentFiles[i], path);
    profile::WritePrivateProfileString(kSection, "CW", QString::number(st.ColumnWidth), path);
    profile::WritePrivateProfileString(kSection, "CID", QString::number(st.CurrentClassID), path);
    // Written once the teacher has chosen the rows, so that an untouched file keeps its shape.
    if (st.CsvNoteRows || !profile::GetPrivateProfileString(kSection, kCsvNotes, "", 10, path).isEmpty())
        profile::WritePrivateProfileString(kSection, kCsvNotes, st.CsvNoteRows ? "1" : "0", path);
    // Window and Maximized are written together, and only for a rect with positive width and
    // height.
    if (st.WindowRect.isValid()) {
        const QRect& r = st.WindowRect;
        profile::WritePrivateProfileString(kSection, kWindow, QString("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()),
                                           path);
        profile::WritePrivateProfileString(kSection, kMaximized, st.WindowMaximized ? "1" : "0", path);
    }
}

// The value is read up to a 16-character limit and trimmed; an empty result means no choice is
// stored.
QString LanguageChoice() { return profile::GetPrivateProfileString(kSection, kLanguage, "", 16, GeneralSettingsPath()).trimmed(); }

bool SaveLanguageChoice(const QString& code) {
    // Written at once, apart from SaveSettings; the result says whether the profile write
    // succeeded.
    return profile::WritePrivateProfileString(kSection, kLanguage, code, GeneralSettingsPath());
}

bool SaveBackupFolder(const QString& folder) {
    // Written at once, apart from SaveSettings; the result says whether the profile write
    // succeeded.
    return profile::WritePrivateProfileString(kSection, kBackupFolder, folder, GeneralSettingsPath());
}

}  // namespace settings
