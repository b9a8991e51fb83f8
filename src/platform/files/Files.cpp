/*
 * Writes the teacher's files whole or not at all, readable by their owner only, and turns a failed
 * write into words. WriteWhole and WriteThrough each fill a hidden file that partBeside names
 * beside the target. They then hand its descriptor to putInPlace, which sets mode 0600, flushes,
 * renames the file over the target and flushes the folder. FailureOf turns a known error number
 * into words, and FailureIn looks at the folder when the writer gave none.
 */
#include "Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace files {
namespace {

QString folderOf(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absolutePath()); }

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// A name beside path for the file being written: hidden, and not taken.
QString partBeside(const QString& path) {
    const QFileInfo target(path);
    QString part;
    do {
        // For grades.tr a name looks like .grades.tr.0000a3f1.part: the dot hides it, the random
        // 32-bit number is written as 8 hex digits, and the loop draws again while that name
        // exists.
        part = target.absoluteDir().filePath(
            QString(".%1.%2.part").arg(target.fileName()).arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0')));
    } while (QFileInfo::exists(part));
    return part;
}

// Flushes the finished part to the disk and renames it over path, then flushes the folder's entry:
// a crash at any moment leaves the earlier file or the new one, whole.
std::optional<Failure> putInPlace(int fd, const QString& part, const QString& path) {
    int error = 0;
    // The mode is set again because a WriteThrough writer may have made the part with wider
    // rights; the fsync comes before the rename so a crash cannot leave a renamed file whose bytes
    // never reached the disk.
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0 || ::fsync(fd) != 0) error = errno;
    // The first error wins: close's own error counts only when nothing failed before it.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(native(part).constData(), native(path).constData()) != 0) error = errno;
    // The part is removed; path was never renamed over, so it is unchanged.
    if (error != 0) {
        ::unlink(native(part).constData());
        return FailureOf(error, path);
    }
    // This flush makes the rename durable; a folder that cannot be opened is skipped, and the
    // write still succeeds.
    const int folder = ::open(native(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return std::nullopt;
}

}  // namespace

QString Failure::message(const QString& what, bool earlierFileKept) const {
    //: %1 says what could not be written, %2 why, %3 what to do: each a whole sentence
    const QString kept =
        QCoreApplication::translate("Files", "%1 %2 Nothing was written; the file that was there is as it was. %3");
    //: %1 says what could not be written, %2 why, %3 what to do: each a whole sentence
    const QString plain = QCoreApplication::translate("Files", "%1 %2 Nothing was written. %3");
    return (earlierFileKept ? kept : plain).arg(what, why, todo).trimmed();
}

Failure FailureOf(int error, const QString& path) {
    const QString folder = folderOf(path);
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return {QCoreApplication::translate("Files", "The disk that holds %1 is full.").arg(folder),
                    QCoreApplication::translate("Files", "Make room on it, or choose another disk, and try again.")};
        case EROFS:
            return {QCoreApplication::translate("Files", "The disk that holds %1 can only be read.").arg(folder),
                    QCoreApplication::translate("Files", "Choose another disk, and try again.")};
        case EACCES:
        case EPERM:
            return {QCoreApplication::translate("Files", "You may not write in the folder %1.").arg(folder),
                    QCoreApplication::translate("Files",
                                                "Choose a folder of your own, such as your Documents, and try again.")};
        case ENOENT:
        case ENOTDIR:
            return {QCoreApplication::translate("Files", "The folder %1 is not there (any more).").arg(folder),
                    QCoreApplication::translate("Files", "Choose another folder, and try again.")};
        case EISDIR:
            return {QCoreApplication::translate("Files", "%1 is a folder.").arg(QDir::toNativeSeparators(path)),
                    QCoreApplication::translate("Files", "Choose another name, and try again.")};
        case ENAMETOOLONG:
            return {QCoreApplication::translate("Files", "The name is too long for the disk."),
                    QCoreApplication::translate("Files", "Choose a shorter name, and try again.")};
        case EIO:
            return {QCoreApplication::translate("Files", "The disk that holds %1 failed while it was written.").arg(folder),
                    QCoreApplication::translate(
                        "Files", "Check the disk (a memory stick may have been pulled out), and try again.")};
        default: {
            const QString system = QString::fromLocal8Bit(std::strerror(error));
            //: %1 is the system's own words for the error
            return {QCoreApplication::translate("Files", "The system refused the file (%1).").arg(system),
                    QCoreApplication::translate("Files", "Choose another folder or disk, and try again.")};
        }
    }
}

Failure FailureIn(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    // Causes are tried from the coarsest down: a missing folder, then a read-only or full file
    // system, then write permission, then a folder standing at path itself.
    if (!QFileInfo(folder).isDir()) return FailureOf(ENOENT, path);
    struct statvfs disk {};
    if (::statvfs(native(folder).constData(), &disk) == 0) {
        if (disk.f_flag & ST_RDONLY) return FailureOf(EROFS, path);
        // f_bavail counts blocks free to ordinary users; running out of inodes also stops a new
        // file, where the file system reports an inode total at all.
        if (disk.f_bavail == 0 || (disk.f_favail == 0 && disk.f_files > 0)) return FailureOf(ENOSPC, path);
    }
    if (::access(native(folder).constData(), W_OK) != 0) return FailureOf(errno, path);
    if (QFileInfo(path).isDir()) return FailureOf(EISDIR, path);
    return {QCoreApplication::translate("Files", "The file could not be written."),
            QCoreApplication::translate("Files", "Choose another folder or disk, and try again.")};
}

std::optional<Failure> WriteWhole(const QString& path, const QByteArray& bytes) {
    const QString part = partBeside(path);
    // O_EXCL refuses a part that appeared after its name was chosen; the 0600 mode holds from
    // creation, before any byte is written.
    const int fd = ::open(native(part).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return FailureOf(errno, path);
    // write may take fewer bytes than asked, so the loop goes on from done; with no bytes the loop
    // is skipped and an empty file is put in place.
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that takes nothing yet reports no error is treated as a full disk.
            const int error = n < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(native(part).constData());
            return FailureOf(error, path);
        }
        done += n;
    }
    return putInPlace(fd, part, path);
}

std::optional<Failure> WriteThrough(const QString& path, const std::function<bool(const QString& partPath)>& write) {
    const QString part = partBeside(path);
    // Cleared so that errno afterwards holds only what this writer left, not an older error.
    errno = 0;
    const bool written = write(part);
    const int error = errno;
    // Reopened only for a descriptor to flush; a writer that said it succeeded but left no file
    // also ends in the failure branch.
    const int fd = written ? ::open(native(part).constData(), O_RDONLY | O_CLOEXEC) : -1;
    if (fd < 0) {
        QFile::remove(part);
        // The writer's own error number where it is a disk's; else what the folder shows.
        switch (error) {
            case ENOSPC:
            case EDQUOT:
            case EROFS:
            case EACCES:
            case EIO:
                return FailureOf(error, path);
            default:
                return FailureIn(path);
        }
    }
    return putInPlace(fd, part, path);
}

bool MakeOwnFolder(const QString& path, Existing existing) {
    const QString folder = QFileInfo(path).absoluteFilePath();
    QStringList missing;
    // Collects each missing level from the folder upward, stopping at an existing one or at the
    // root, whose parent path is itself; prepending puts parents first so each is made before its
    // child.
    for (QString level = folder; !QFileInfo::exists(level) && level != QFileInfo(level).path(); level = QFileInfo(level).path())
        missing.prepend(level);
    for (const QString& level : std::as_const(missing))
        if (::mkdir(native(level).constData(), S_IRWXU) != 0 && errno != EEXIST) return false;
    // Only the requested folder itself is set to 0700: always for MakePrivate, and for Leave only
    // when this call made some level.
    if (existing == Existing::MakePrivate || !missing.isEmpty()) ::chmod(native(folder).constData(), S_IRWXU);
    return QFileInfo(folder).isDir();
}

void MakePrivate(const QString& path) { ::chmod(native(path).constData(), S_IRUSR | S_IWUSR); }

QString NamePart(QString text) {
    for (QChar& c : text)
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c)) c = '-';
    text = text.trimmed();
    while (text.endsWith('.')) text.chop(1);  // a name ending in a dot is refused on some systems
    return text;
}

}  // namespace files
