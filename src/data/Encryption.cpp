/*
 * Rewrites a data file as a new file beside it and swaps that file in by renaming. WriteBeside
 * exports the open database to PartPath and reopens the copy read-only with the key. It accepts
 * the copy only if SQLite's quick_check says "ok" and every table has the same row count as the
 * source; otherwise it deletes the copy and rethrows with the file's name. PutInPlace renames the
 * copy over the data file and then flushes the folder. EncryptCopies applies both steps to each
 * plain backup in turn.
 */
#include "Encryption.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <fcntl.h>
#include <unistd.h>

namespace encryption {

using engine::DbError;

// The suffix is fixed, so a copy left by a run that was cut short is found at the same path next
// time.
QString PartPath(const QString& dataFile) { return dataFile + ".rewriting"; }

namespace {
// Every table's rows, by name: what the new file must hold too.
QHash<QString, qint64> rowCounts(const engine::Database& db) {
    // Equal hashes need the same table names with the same count for each, so a table that was
    // lost or added in the export makes them differ.
    QHash<QString, qint64> counts;
    for (const QString& table : db.TableNames())
        counts.insert(table, db.Select("SELECT COUNT(*) FROM " + engine::quoteName(table)).value(0).value(0).toLongLong());
    return counts;
}

// Waits until the folder's entries (a renamed file) are on the disk.
void flushFolder(const QString& path) {
    // Opening the folder itself and calling fsync on it writes its entries to the disk. When the
    // folder cannot be opened, the flush is skipped.
    const int fd = ::open(QFileInfo(path).absolutePath().toUtf8().constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

QString WriteBeside(const engine::Database& db, const engine::cipher::Key& key) {
    const QString part = PartPath(db.Name());
    QFile::remove(part);  // what an earlier try that did not finish left behind
    db.ExportTo(part, key);
    try {
        // Opening with the same key shows that the key reads the copy. A DbError from the open
        // goes to the catch below, just like a failed check.
        engine::Database written = engine::Workspace::Default().OpenDatabase(part, engine::Workspace::Mode::ReadOnly, key);
        const QString check = written.Select("PRAGMA quick_check").value(0).value(0).toString();
        const bool whole = check == "ok" && rowCounts(written) == rowCounts(db);
        // It is closed before any throw, so the copy is not held open when the catch removes it.
        written.Close();
        if (!whole)
            throw DbError(engine::ErrGeneral,
                          QCoreApplication::translate("Encryption", "the new file does not hold everything the grade book holds"));
    } catch (const DbError& e) {
        // This also catches the mismatch thrown just above, so no failure leaves a copy beside the
        // file.
        QFile::remove(part);
        throw DbError(e.number(), QCoreApplication::translate("Encryption", "%1 could not be written anew: %2")
                                      .arg(QFileInfo(db.Name()).fileName(), e.description()));
    }
    return part;
}

void PutInPlace(const QString& part, const QString& dataFile) {
    std::error_code error;
    // The error_code overload reports failure instead of throwing. On success the data file's name
    // moves from the old file to the new one in a single rename.
    std::filesystem::rename(part.toStdString(), dataFile.toStdString(), error);
    if (error) {
        QFile::remove(part);
        throw DbError(engine::ErrGeneral,
                      QCoreApplication::translate("Encryption", "%1 could not be replaced: %2.")
                          .arg(dataFile, QString::fromStdString(error.message())));
    }
    // Flushed only after the rename, so that the new name is what reaches the disk.
    flushFolder(dataFile);
}

QStringList EncryptCopies(const QStringList& copies, const engine::cipher::Key& key) {
    QStringList failed;
    for (const QString& copy : copies) {
        // Backups that are already encrypted are left as they are.
        if (engine::cipher::LooksEncrypted(copy)) continue;
        try {
            engine::Database plain = engine::Workspace::Default().OpenDatabase(copy);
            const QString part = WriteBeside(plain, key);
            // The plain copy is closed before PutInPlace, which needs the file it replaces to be
            // closed.
            plain.Close();
            PutInPlace(part, copy);
        } catch (const DbError&) {
            // One failed copy is noted, and the loop goes on with the rest.
            failed << copy;
        }
    }
    return failed;
}

}  // namespace encryption
