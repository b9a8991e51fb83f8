#pragma once

#include "Cipher.h"
#include "DbError.h"
#include "Values.h"

#include <QCoreApplication>
#include <QHash>
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

// Inside the engine: one connection to a data file, its cache of prepared statements and the
// translation of SQLite's errors into the engine's numbers.
namespace engine {

// How long a statement waits for another program that holds the file before it gives up: long
// enough for another program's ordinary change, short enough that a window never seems to hang.
inline constexpr int kBusyWaitMs = 1000;

class DatabaseImpl {
public:
    sqlite3* db = nullptr;
    QString path;
    // The file's lock, shared by this program's connections to it; none when another program
    // holds it and the file was opened all the same.
    std::shared_ptr<QLockFile> lock;
    bool readOnly = false;
    // The key of an encrypted file; null for a plain one.
    cipher::Key key;
    bool inTransaction = false;
    int savepoints = 0;  // transactions open inside the outermost one
    // Work every transaction does just before it commits, and what follows when it landed (true)
    // or was taken back (false) (Database::setBeforeCommit).
    std::function<void()> beforeCommit;
    std::function<void(bool)> afterCommit;
    QHash<QString, sqlite3_stmt*> statements;

    ~DatabaseImpl() { close(); }

    void ensureOpen() const {
        if (!db) throw DbError(ErrObjectInvalid, QCoreApplication::translate("Engine", "Object invalid or no longer set."));
    }

    void close() {
        if (!db) return;
        for (sqlite3_stmt* st : std::as_const(statements)) sqlite3_finalize(st);
        statements.clear();
        if (inTransaction) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        inTransaction = false;
        savepoints = 0;
        sqlite3_close_v2(db);
        db = nullptr;
        lock.reset();  // the last connection's going unlocks and removes the lock file
    }

    [[noreturn]] void fail(int rc, const QString& context = {}) const {
        const int primary = rc & 0xff;
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        if (primary == SQLITE_CONSTRAINT) failConstraint(rc, message, context);
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
            throw DbError(ErrLocked,
                          QCoreApplication::translate("Engine", "Another program is using the file '%1' at the moment.")
                              .arg(path));
        if (primary == SQLITE_FULL)
            throw DbError(ErrDiskFull,
                          QCoreApplication::translate("Engine", "The disk that holds the file '%1' is full.").arg(path));
        if (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR)
            throw DbError(ErrCannotWrite,
                          QCoreApplication::translate("Engine", "The folder that holds the file '%1' cannot be written in.")
                              .arg(path));
        if (rc == SQLITE_READONLY_DBMOVED)
            throw DbError(ErrFileMoved,
                          QCoreApplication::translate("Engine", "The file '%1' was moved or deleted while it was open.")
                              .arg(path));
        // A page of an encrypted file that fails its check was changed since it was written (the
        // key itself was checked on the first page when the file was opened). SQLCipher says so
        // as a corrupt file, or as an error without words of its own.
        const bool unexplained = primary == SQLITE_ERROR && message == QString::fromUtf8(sqlite3_errstr(SQLITE_ERROR));
        if (!key.isNull() && (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || unexplained))
            throw DbError(ErrDamaged,
                          QCoreApplication::translate("Engine", "The file is damaged or was changed outside Tallyroll."));
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
            throw DbError(ErrUnrecognizedFormat,
                          QCoreApplication::translate("Engine", "Unrecognized database format '%1'.").arg(path));
        if (primary == SQLITE_READONLY)
            throw DbError(ErrReadOnly,
                          QCoreApplication::translate("Engine", "Cannot update. Database or object is read-only."));
        if (message.startsWith("no such table"))
            throw DbError(ErrObjectNotFound,
                          QCoreApplication::translate("Engine", "The database engine could not find the object '%1'.")
                              .arg(message.section(':', 1).trimmed()));
        if (primary == SQLITE_ERROR) throw DbError(ErrSyntax, message);
        throw DbError(ErrGeneral, message);
    }

    [[noreturn]] void failConstraint(int rc, const QString& message, const QString& table) const {
        if (rc == SQLITE_CONSTRAINT_FOREIGNKEY && table.isEmpty())
            throw DbError(ErrRelatedRecordRequired,
                          QCoreApplication::translate(
                              "Engine", "You cannot add or change a record because a related record is required."));
        if (rc == SQLITE_CONSTRAINT_FOREIGNKEY)
            throw DbError(ErrRelatedRecordRequired,
                          QCoreApplication::translate(
                              "Engine", "You cannot add or change a record because a related record is required in table '%1'.")
                              .arg(table));
        if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY)
            throw DbError(ErrDuplicateKey,
                          QCoreApplication::translate("Engine",
                                                      "The changes you requested to the table were not successful because "
                                                      "they would create duplicate values in the index, primary key, or "
                                                      "relationship."));
        if (rc == SQLITE_CONSTRAINT_CHECK) {
            // Check constraints are named <Field>_<rule> so that the refusal can name the field.
            const QString name = message.section(':', 1).trimmed();
            const QString field = name.section('_', 0, -2);
            const QString rule = name.section('_', -1);
            const QString qualified = table.isEmpty() ? field : table + "." + field;
            if (rule == "empty")
                throw DbError(ErrZeroLengthString,
                              QCoreApplication::translate("Engine", "Field '%1' can't be a zero-length string.").arg(qualified),
                              qualified);
            if (rule == "size")
                throw DbError(ErrFieldTooSmall,
                              QCoreApplication::translate(
                                  "Engine", "The field '%1' is too small to accept the amount of data you attempted to add.")
                                  .arg(qualified),
                              qualified);
            if (rule == "range")
                throw DbError(ErrNumericOverflow,
                              QCoreApplication::translate("Engine", "Numeric field overflow in field '%1'.").arg(qualified),
                              qualified);
            throw DbError(ErrConversion,
                          QCoreApplication::translate("Engine", "Data type conversion error in field '%1'.").arg(qualified),
                          qualified);
        }
        throw DbError(ErrGeneral, message);
    }

    // A cached prepared statement, reset and cleared for its next use when the guard ends.
    class Statement {
    public:
        Statement(const DatabaseImpl& owner, sqlite3_stmt* st, bool owned = false)
            : m_owner(owner), m_st(st), m_owned(owned) {}
        ~Statement() {
            if (m_owned) {
                sqlite3_finalize(m_st);
                return;
            }
            sqlite3_reset(m_st);
            sqlite3_clear_bindings(m_st);
        }
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        sqlite3_stmt* get() const { return m_st; }
        bool step(const QString& context = {}) {
            const int rc = sqlite3_step(m_st);
            if (rc == SQLITE_ROW) return true;
            if (rc == SQLITE_DONE) return false;
            const int ext = sqlite3_extended_errcode(m_owner.db);
            sqlite3_reset(m_st);
            m_owner.fail(ext, context);
        }

    private:
        const DatabaseImpl& m_owner;
        sqlite3_stmt* m_st;
        bool m_owned;
    };

    sqlite3_stmt* prepare(const QString& sql) {
        ensureOpen();
        if (auto it = statements.find(sql); it != statements.end()) return it.value();
        sqlite3_stmt* st = nullptr;
        const QByteArray utf8 = sql.toUtf8();
        const int rc = sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr);
        if (rc != SQLITE_OK) fail(sqlite3_extended_errcode(db));
        statements.insert(sql, st);
        return st;
    }

    // A statement used once (query record sets, whose text changes with every class).
    sqlite3_stmt* prepareOnce(const QString& sql) {
        ensureOpen();
        sqlite3_stmt* st = nullptr;
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            fail(sqlite3_extended_errcode(db));
        }
        return st;
    }

    // Runs one change. Outside a transaction, while there is work to do before each commit, the
    // change gets a transaction of its own so that the work lands in the same commit; a failure
    // anywhere leaves the file as it was.
    template <class F>
    void change(F&& run) {
        if (inTransaction || !beforeCommit) {
            run();
            return;
        }
        begin();
        try {
            run();
            commit();
        } catch (...) {
            rollback();
            throw;
        }
    }

    // Begins and commits through kept statements: a keystroke's transaction parses no SQL.
    void begin() {
        Statement(*this, prepare("BEGIN IMMEDIATE")).step();
        inTransaction = true;
    }

    // Commits the outermost transaction, its work before committing first.
    void commit() {
        if (beforeCommit) beforeCommit();
        Statement(*this, prepare("COMMIT")).step();
        inTransaction = false;
        if (afterCommit) afterCommit(true);
    }

    void rollback() {
        if (!inTransaction) return;
        inTransaction = false;
        savepoints = 0;
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        invalidateStatements();
        if (afterCommit) afterCommit(false);
    }

    void exec(const QString& sql) {
        ensureOpen();
        char* err = nullptr;
        const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err);
        sqlite3_free(err);
        if (rc != SQLITE_OK) fail(sqlite3_extended_errcode(db));
    }

    bool objectExists(const QString& type, const QString& name) {
        Statement st(*this, prepare("SELECT 1 FROM sqlite_master WHERE type = ? AND name = ? COLLATE NOCASE"));
        bindValue(st.get(), 1, type, Kind::Text);
        bindValue(st.get(), 2, name, Kind::Text);
        return st.step();
    }

    void invalidateStatements() {
        // Schema changes make cached statements re-prepare themselves; dropping them keeps the
        // cache small after a format upgrade.
        for (sqlite3_stmt* st : std::as_const(statements)) sqlite3_finalize(st);
        statements.clear();
    }
};

}  // namespace engine
