/*
 * Keeps the four-entry recent-files array up to date. The helper without drops empty entries and
 * every entry that datafile::SameFile takes for the given path. store then writes the list back
 * into the array. Remember puts the path, made absolute, at the front first.
 */
#include "RecentFiles.h"

#include "DataFile.h"

#include <QDir>
#include <QFileInfo>
#include <QList>

namespace recent {
namespace {

QList<QString> without(const Files& files, const QString& path) {
    QList<QString> kept;
    for (const QString& f : files)
        if (!f.isEmpty() && !datafile::SameFile(f, path)) kept << f;
    return kept;
}

void store(Files& files, const QList<QString>& list) {
    // list.value(i) gives an empty string past the list's end, and entries after the fourth are
    // dropped, so the oldest file falls off.
    for (int i = 0; i < int(files.size()); ++i) files[i] = list.value(i);
}

}  // namespace

void Remember(Files& files, const QString& path) {
    QList<QString> list = without(files, path);
    list.prepend(QFileInfo(path).absoluteFilePath());
    store(files, list);
}

void Forget(Files& files, const QString& path) { store(files, without(files, path)); }

QString MenuText(int index, const QString& path) {
    const QFileInfo file(path);
    QString name = file.fileName();
    // A single '&' would be read as a mnemonic marker, so it is doubled to show as itself. The one
    // '&' before the number makes index + 1 the mnemonic.
    name.replace('&', "&&");
    QString folder = QDir::toNativeSeparators(file.absolutePath());
    folder.replace('&', "&&");
    return QString("&%1 %2   (%3)").arg(index + 1).arg(name, folder);
}

}  // namespace recent
