/*
 * Reads and writes key=value entries grouped under [section] headers in a text file, matching
 * section and key names without regard to case. Both public functions start from readLines, which
 * loads the whole file; isSection and keyOf then classify each line. Reading searches every
 * section of the wanted name; writing edits only the first one and rewrites the whole file through
 * files::WriteWhole. WindowsDirectory returns the folder these files live in and creates it first.
 */
#include "Profile.h"

#include "platform/files/Files.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

namespace profile {
namespace {

// A file that can't be opened reads as no lines, so reading gives the default and writing starts
// from nothing. "a\r\nb\r\n" becomes ["a", "b"]: the empty piece after the last newline is
// dropped, and the join plus "\n" on writing restores exactly one.
QStringList readLines(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(f.readAll());
    text.replace("\r\n", "\n");
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// The name lies between '[' and the first ']', trimmed; text after ']' is ignored, so "  [ Grades
// ] x" names "Grades". "[abc" without ']' is no header.
bool isSection(const QString& line, QString* name = nullptr) {
    const QString t = line.trimmed();
    if (!t.startsWith('[')) return false;
    const int close = int(t.indexOf(']'));
    if (close < 0) return false;
    if (name) *name = t.mid(1, close - 1).trimmed();
    return true;
}

// Splits at the first '=', so a value may hold '=' itself: "a = b=c" gives key "a" and value
// "b=c".
bool keyOf(const QString& line, QString* key, QString* value) {
    const int eq = int(line.indexOf('='));
    if (eq < 0) return false;
    *key = line.left(eq).trimmed();
    *value = line.mid(eq + 1).trimmed();
    return true;
}

}  // namespace

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                int bufferSize, const QString& file) {
    QString result = defaultValue;
    bool inSection = false;
    for (const QString& line : readLines(file)) {
        QString name, k, v;
        // Each header sets inSection afresh, so a second header of the same name is searched too;
        // the first matching key wins.
        if (isSection(line, &name)) {
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
        } else if (inSection && keyOf(line, &k, &v) && k.compare(key, Qt::CaseInsensitive) == 0) {
            // A value in matching quotes is read without them.
            if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.mid(1, v.size() - 2);
            result = v;
            break;
        }
    }
    // bufferSize counts one place more than the characters returned: 5 gives at most 4, and 0 or
    // less gives an empty text, even in place of the default.
    if (bufferSize <= 0) return {};
    return result.left(bufferSize - 1);
}

bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value, const QString& file) {
    QStringList lines = readLines(file);
    int sectionStart = -1;
    int sectionEnd = int(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        QString name;
        if (!isSection(lines[i], &name)) continue;
        // Once the section is found, the next header ends it; later sections of the same name are
        // left alone.
        if (sectionStart >= 0) {
            sectionEnd = i;
            break;
        }
        if (name.compare(section, Qt::CaseInsensitive) == 0) sectionStart = i;
    }
    const QString entry = key + "=" + value;
    if (sectionStart < 0) {
        lines << "[" + section + "]" << entry;
    } else {
        int found = -1;
        // Starting at the header puts a new key directly below it in an empty section; otherwise
        // it goes after the last entry, ahead of any blank or other lines that close the section.
        int lastEntry = sectionStart;
        for (int i = sectionStart + 1; i < sectionEnd; ++i) {
            QString k, v;
            if (keyOf(lines[i], &k, &v)) {
                lastEntry = i;
                if (k.compare(key, Qt::CaseInsensitive) == 0) {
                    found = i;
                    break;
                }
            }
        }
        if (found >= 0) {
            // The whole line is replaced, so the key takes the caller's casing, and the old
            // spacing or quotes are lost.
            lines[found] = entry;
        } else {
            lines.insert(lastEntry + 1, entry);
        }
    }
    // Written whole and renamed into place, the teacher's alone (it names the files opened last).
    return !files::WriteWhole(file, (lines.join("\n") + "\n").toUtf8());
}

QString WindowsDirectory() {
    QString dir = qEnvironmentVariable("TALLYROLL_WINDIR");
    // A folder chosen in the environment may be shared (the temporary folder): its mode is its own.
    const auto existing = dir.isEmpty() ? files::Existing::MakePrivate : files::Existing::Leave;
    if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (dir.isEmpty()) dir = QDir::homePath() + "/.config/Tallyroll";
    // The folder is made before trailing slashes are chopped; the chop keeps a lone "/", and
    // "/tmp/x//" comes back as "/tmp/x".
    files::MakeOwnFolder(dir, existing);
    while (dir.size() > 1 && dir.endsWith('/')) dir.chop(1);
    return dir;
}

}  // namespace profile
