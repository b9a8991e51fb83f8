#include "DatabaseImpl.h"
#include "Engine.h"
#include "platform/files/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace engine {

Workspace& Workspace::Default() {
    static Workspace workspace;
    return workspace;
}

QString Workspace::LockFilePath(const QString& path) {
    const int slash = int(path.lastIndexOf('/'));
    const int dot = int(path.lastIndexOf('.'));
    const QString stem = dot > slash ? path.left(dot) : path;
    return stem + ".LDB";
}

namespace {

std::shared_ptr<DatabaseImpl> connect(const QString& path, int flags, cipher::Key key = {}) {
    auto impl = std::make_shared<DatabaseImpl>();
    impl->path = path;
    // A connection is only ever used from the thread that opened it: SQLite need not lock it on
    // every call (each column read of a row took and released a lock).
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &impl->db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(impl->db);
        impl->db = nullptr;
        throw DbError(ErrCannotOpen,
                      QCoreApplication::translate("Engine", "Cannot open the file '%1': %2.")
                          .arg(path, QString::fromUtf8(sqlite3_errstr(rc))));
    }
    static bool quiet = false;
    if (!quiet) {
        // SQLCipher's own log (the whole program's) would print every wrong password on the terminal.
        sqlite3_exec(impl->db, "PRAGMA cipher_log_source = NONE", nullptr, nullptr, nullptr);
        quiet = true;
    }
    sqlite3_extended_result_codes(impl->db, 1);
    sqlite3_busy_timeout(impl->db, kBusyWaitMs);
    // The connection's own tables (what a change notes for its commit, a sort of a report) stay
    // in memory: nothing of an encrypted file is ever written to a temporary file in the clear,
    // and nothing of any file at every keystroke.
    sqlite3_exec(impl->db, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
    const bool encrypted = cipher::LooksEncrypted(path);
    if (encrypted && key.isNull()) key = cipher::Known(cipher::SaltOf(path));
    if (encrypted && key.isNull())
        throw DbError(ErrNotValidPassword,
                      QCoreApplication::translate("Engine", "The file '%1' is encrypted: it opens only with its password.")
                          .arg(path));
    if (encrypted) {
        impl->key = key;
        impl->exec("PRAGMA key = \"" + QString::fromLatin1(key.literal()) + "\"");
        // The first page tells a wrong key: nothing of the file can be read with it.
        const int first = sqlite3_exec(impl->db, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if ((first & 0xff) == SQLITE_NOTADB)
            throw DbError(ErrNotValidPassword, QCoreApplication::translate("Engine", "Not a valid password."));
    }
    return impl;
}

// One file is one lock, whatever path names it: a symbolic link or another spelling of the path
// leads to the lock beside the file itself.
QString lockPathOf(const QString& path) {
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    return Workspace::LockFilePath(canonical.isEmpty() ? QDir::cleanPath(file.absoluteFilePath()) : canonical);
}

// This program's locks, by lock file: two connections to one file share its lock, and the lock
// goes when the last of them closes.
QHash<QString, std::weak_ptr<QLockFile>>& heldLocks() {
    static QHash<QString, std::weak_ptr<QLockFile>> held;
    return held;
}

bool takeLock(DatabaseImpl& impl) {
    const QString lockPath = lockPathOf(impl.path);
    if ((impl.lock = heldLocks().value(lockPath).lock())) return true;
    auto lock = std::make_shared<QLockFile>(lockPath);
    lock->setStaleLockTime(0);  // a lock goes stale when its program is gone, however old it is
    if (!lock->tryLock(0)) return false;
    files::MakePrivate(lockPath);  // it names the teacher, the machine and the program
    heldLocks().insert(lockPath, lock);
    impl.lock = std::move(lock);
    return true;
}

// Connections opened while another program held the lock (the teacher chose to open the file
// anyway). Each takes the lock over as soon as that program lets go, so that a third program is
// still warned while this one has the file open.
QList<std::weak_ptr<DatabaseImpl>>& lockless() {
    static QList<std::weak_ptr<DatabaseImpl>> waiting;
    return waiting;
}

void retryLocks() {
    auto& waiting = lockless();
    waiting.removeIf([](const std::weak_ptr<DatabaseImpl>& w) {
        const auto impl = w.lock();
        return !impl || !impl->db || takeLock(*impl);
    });
}

void waitForLock(const std::shared_ptr<DatabaseImpl>& impl) {
    static QTimer* timer = nullptr;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setInterval(1000);
        QObject::connect(timer, &QTimer::timeout, [] {
            retryLocks();
            if (lockless().isEmpty()) timer->stop();
        });
    }
    lockless() << impl;
    if (QCoreApplication::instance()) timer->start();
}

void lockOrWait(const std::shared_ptr<DatabaseImpl>& impl) {
    if (!takeLock(*impl)) waitForLock(impl);
}

}  // namespace

QString Workspace::OtherHolder(const QString& path) {
    const QString lockPath = lockPathOf(path);
    if (heldLocks().value(lockPath).lock()) return {};
    QLockFile probe(lockPath);
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) {
        probe.unlock();
        return {};
    }
    if (probe.error() != QLockFile::LockFailedError) return {};
    qint64 pid = 0;
    QString host, program;
    const QString another = QCoreApplication::translate("Engine", "another program");
    if (!probe.getLockInfo(&pid, &host, &program)) return another;
    //: who holds a file: a program's name, its process number and the computer it runs on
    return QCoreApplication::translate("Engine", "%1 (process %2 on %3)")
        .arg(program.isEmpty() ? another : program, QString::number(pid), host);
}

bool Workspace::WasLeftOpen(const QString& path) {
    // A journal beside the file holds a change that never finished (SQLite takes it back).
    if (QFileInfo(path + "-journal").size() > 0) return true;
    const QString lockPath = lockPathOf(path);
    return QFileInfo::exists(lockPath) && !heldLocks().value(lockPath).lock() && OtherHolder(path).isEmpty();
}

void Workspace::CreatePrivateFile(const QString& path) {
    if (QFileInfo::exists(path))
        throw DbError(ErrDatabaseExists, QCoreApplication::translate("Engine", "Database already exists."));
    // A grade book is the teacher's alone: the file is made readable by its owner only, from the
    // moment it exists (SQLite's journals take the same mode).
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        if (QFileInfo::exists(path))
            throw DbError(ErrDatabaseExists, QCoreApplication::translate("Engine", "Database already exists."));
        throw DbError(ErrCannotOpen,
                      QCoreApplication::translate("Engine", "Cannot create the file '%1': %2.")
                          .arg(path, file.errorString()));
    }
}

Database Workspace::CreateDatabase(const QString& path, const QString& locale) {
    Q_UNUSED(locale);  // SQLite text is Unicode; names sort without case through NOCASE collations.
    CreatePrivateFile(path);
    std::shared_ptr<DatabaseImpl> impl;
    try {
        impl = connect(path, SQLITE_OPEN_READWRITE);
        impl->exec("PRAGMA foreign_keys = ON");
        impl->exec("PRAGMA journal_mode = DELETE");
        impl->exec("PRAGMA synchronous = FULL");
    } catch (const DbError&) {
        impl.reset();
        QFile::remove(path);  // the empty file made for it is no database
        throw;
    }
    lockOrWait(impl);
    return Database(impl);
}

Database Workspace::OpenDatabase(const QString& path, Mode mode, const cipher::Key& key) {
    if (!QFileInfo(path).isFile())
        throw DbError(ErrFileNotFound, QCoreApplication::translate("Engine", "Could not find file '%1'.").arg(path));
    const bool readOnly = mode == Mode::ReadOnly;
    auto impl = connect(path, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, key);
    impl->readOnly = readOnly;
    if (readOnly && sqlite3_exec(impl->db, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr) ==
                        SQLITE_READONLY_ROLLBACK) {
        // A program that died in the middle of a change left its journal behind. Only a writer can
        // put the file back as it was before that change, which is what every reader must see.
        impl.reset();
        try {
            auto writer = connect(path, SQLITE_OPEN_READWRITE, key);
            if (sqlite3_db_readonly(writer->db, "main") == 1) throw DbError(ErrReadOnly, {});
            writer->exec("SELECT COUNT(*) FROM sqlite_master");
        } catch (const DbError& e) {
            if (e.number() != ErrReadOnly && e.number() != ErrCannotOpen) throw;
            throw DbError(ErrReadOnly,
                          QCoreApplication::translate("Engine",
                                                      "The file '%1' was left in the middle of a change by a program that "
                                                      "stopped, and the change can only be undone where the file can be "
                                                      "written to. Copy the file, together with '%2' beside it, to a folder "
                                                      "you can change, and open it there.")
                              .arg(path, QFileInfo(path).fileName() + "-journal"));
        }
        impl = connect(path, SQLITE_OPEN_READONLY, key);
        impl->readOnly = true;
    }
    // Reading the catalogue tells a database from any other file before anything is written.
    impl->exec("SELECT COUNT(*) FROM sqlite_master");
    if (!readOnly && sqlite3_db_readonly(impl->db, "main") == 1)
        throw DbError(ErrReadOnly,
                      QCoreApplication::translate("Engine", "The file '%1' can only be read, not changed.").arg(path));
    impl->exec("PRAGMA foreign_keys = ON");
    if (!readOnly) {
        impl->exec("PRAGMA journal_mode = DELETE");
        impl->exec("PRAGMA synchronous = FULL");
        lockOrWait(impl);
    }
    return Database(impl);
}

}  // namespace engine
