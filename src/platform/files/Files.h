#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// Files and folders written for the teacher: the teacher's alone (files 0600, folders 0700), each
// file written whole or not at all, and a failure said in words a teacher acts on.
namespace files {

// Why a file could not be written, and what to do about it, in the teacher's words.
struct Failure {
    QString why;   // "The disk that holds /media/stick is full."
    QString todo;  // "Make room on it, or choose another disk, and try again."
    // "<what> <why> Nothing was written[; the file that was there is as it was]. <todo>"
    QString message(const QString& what, bool earlierFileKept = false) const;
};

// The failure a system error number means for a file to be written at path.
Failure FailureOf(int error, const QString& path);
// The failure of a write into path's folder whose cause the writer did not say: found by looking at
// the folder (gone, not writable, read-only, full).
Failure FailureIn(const QString& path);

// Writes the bytes to path whole or not at all: into a new file beside it (the teacher's alone),
// flushed to the disk, then renamed over path. Nothing, or why it failed (path unchanged then).
std::optional<Failure> WriteWhole(const QString& path, const QByteArray& bytes);

// The same for a writer that needs a file name: write() fills the file named, beside path, and
// says whether it succeeded; the file is then flushed and renamed over path, or removed.
std::optional<Failure> WriteThrough(const QString& path, const std::function<bool(const QString& partPath)>& write);

// Makes a folder for the program's files: every level made is the teacher's alone. A folder that
// was there already is made hers alone too when it is the program's own (its data, backups and
// settings folders, which earlier versions left readable to all), and left as it is when someone
// chose it (a folder named on the command line or in the environment). False when it is not there
// afterwards.
enum class Existing { MakePrivate, Leave };
bool MakeOwnFolder(const QString& path, Existing existing = Existing::MakePrivate);

// Text made fit to be part of a file name on the teacher's disks or a school's server: characters
// no file name may hold replaced by "-", no trailing dot or space.
QString NamePart(QString text);

// Makes an existing file the teacher's alone (a lock or settings file made by a library).
void MakePrivate(const QString& path);

}  // namespace files
