#pragma once

#include "Cipher.h"
#include "DbError.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QList>
#include <QVariantList>
#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_backup;

// The database engine the data files are kept in: SQLite behind the record-set vocabulary the
// windows are written in. Every write is its own durable transaction unless a caller groups several
// with BeginTrans/CommitTrans. Field values are QVariants; a null QVariant is Null.
namespace engine {

// A table's or field's name as SQL text: quoted, so that any name reads as a name.
QString quoteName(const QString& name);

class DatabaseImpl;
class RecordsetImpl;

class Recordset {
public:
    Recordset() = default;

    bool isOpen() const;
    void Close();

    // Table record sets: order and seek by a named index of the table.
    void setIndex(const QString& name);
    QString index() const;
    void Seek(const QString& comparison, const QVariant& key1, const QVariant& key2 = {});
    bool NoMatch() const;

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    bool AtBOF() const;
    bool AtEOF() const;
    int RecordCount() const;

    QString Bookmark() const;
    void setBookmark(const QString& bookmark);
    QString LastModified() const;

    void AddNew();
    void Edit();
    // Writes the pending row; when the file refuses it, nothing is written and nothing stays pending.
    void Update();
    void CancelUpdate();
    void Delete();

    QVariant field(const QString& name) const;
    void setField(const QString& name, const QVariant& value);
    QStringList fieldNames() const;

    // Reads the rows of a query record set again, to see what changed since it was opened.
    void Requery();

private:
    friend class Database;
    explicit Recordset(std::shared_ptr<RecordsetImpl> impl) : m_impl(std::move(impl)) {}
    RecordsetImpl& impl() const;
    std::shared_ptr<RecordsetImpl> m_impl;
};

class Database {
public:
    Database() = default;

    bool isOpen() const;
    bool isReadOnly() const;
    QString Name() const;
    void Close();

    // Runs SQL text as SQLite reads it (schema work, bulk statements).
    void Execute(const QString& sql);
    // One change with ? parameters, prepared once and kept for the next time (a durable commit of
    // its own unless a transaction is open). Refusals are thrown as for record sets. Returns how
    // many rows it changed.
    int Run(const QString& sql, const QVariantList& params);

    Recordset OpenTable(const QString& table);
    // A record set on SQL text in the program's dialect, narrowed by a filter when one is given.
    Recordset OpenDynaset(const QString& sql, const QString& filter = {});

    // Stored queries: views whose original text is kept with them, character for character.
    void CreateQueryDef(const QString& name, const QString& sql);
    void DeleteQueryDef(const QString& name);
    QString QueryDefSql(const QString& name) const;
    QStringList QueryDefNames() const;

    // The rows of a SELECT with ? parameters, read at once. The statement is prepared once and kept,
    // so that a query run again and again (for every student, every keystroke) costs no parsing.
    QList<QVariantList> Select(const QString& sql, const QVariantList& params = {}) const;
    // The same, handing each row on as it is read, so that no more than one row is held.
    void Select(const QString& sql, const QVariantList& params, const std::function<void(QVariantList&&)>& each) const;

    // The same, a row at a time without copying: for reading many rows quickly.
    class Row {
    public:
        bool isNull(int column) const;
        int toInt(int column) const;
        double toDouble(int column) const;
        QString toString(int column) const;

    private:
        friend class Database;
        explicit Row(void* statement) : m_st(statement) {}
        void* m_st;
    };
    void ForEach(const QString& sql, const QVariantList& params, const std::function<void(const Row&)>& each) const;

    // The first `characters` characters of a text in the row of a table whose `keyColumn` holds
    // `key`, read without the rest of it: a text of megabytes costs no more than a short one.
    // Empty for a null or no such row.
    QString TextStart(const QString& table, const QString& column, const QString& keyColumn, const QVariant& key,
                      int characters) const;

    // A function SQL text can call on this connection while it is open, by name with a fixed
    // number of arguments; `fn` gets them as program values and gives the result. A deterministic
    // function gives the same result for the same arguments, so SQLite may call it once for a value
    // used twice; one that keeps state of its own is called every time.
    enum class Calls { Deterministic, EveryTime };
    void CreateFunction(const QString& name, int arguments, std::function<QVariant(const QVariantList&)> fn,
                        Calls calls = Calls::Deterministic);

    bool TableExists(const QString& table) const;
    QStringList TableNames() const;
    QStringList FieldNames(const QString& table) const;
    // Each field's declared type as the file states it ("VARCHAR(20)", "REAL"), keyed by the
    // field's name in lower case.
    QHash<QString, QString> DeclaredTypes(const QString& table) const;

    void BeginTrans();
    void CommitTrans();
    void Rollback();
    bool InTransaction() const;

    // Work every transaction of this connection does just before it commits (figures kept in the
    // file that follow from the rows changed); when it fails, the transaction is taken back whole.
    // While it is set, a change made outside a transaction gets one of its own, so that the work
    // lands in the same commit as the change. `done` hears whether each transaction landed (true)
    // or was taken back (false). Empty functions remove them.
    void setBeforeCommit(std::function<void(Database&)> work, std::function<void(bool)> done = {});

    // Whether a statement waits about a second for another program that holds the file (the
    // default) or gives up at once; either way ErrLocked says the file was busy.
    void setWaitForOthers(bool wait);

    // The key of an encrypted file; null for a plain one.
    const cipher::Key& CipherKey() const;

    // Writes the whole database to a new file, readable by its owner only, encrypted with `key`
    // or plain when the key is null, and flushes it to the disk. DbError when it cannot be (the
    // new file is then removed): error 3204 when the file exists, ErrDiskFull when the disk fills.
    void ExportTo(const QString& path, const cipher::Key& key) const;

    // Encrypts an encrypted file with another key, in one commit with the changes `alongWith`
    // makes (SQLCipher commits the new key with whatever the transaction holds). When anything
    // fails, the file keeps its key and its rows.
    void Rekey(const cipher::Key& key, const std::function<void()>& alongWith);

    // Whether the file was moved, deleted or replaced since this connection opened it.
    bool HasMoved() const;

    // Writes a consistent copy of the database as this connection sees it to a new file (encrypted
    // with the same key when the file is), readable by its owner only (SQLite's online backup: safe while the file is open, and it still works
    // when the file was moved or deleted under the connection). Error 3204 when the file exists.
    void CopyTo(const QString& path) const;

    // The same copy made a few pages at a time, so that a large file is copied without holding up
    // the program: between steps the connection may go on changing the file, and what it changes
    // is in the copy too. The new file is readable by its owner only; it is removed again unless
    // the copy is complete (DbError when it cannot be written). The copy is written without
    // waiting for the disk: the caller flushes it (FlushToDisk) before relying on it.
    class Copying {
    public:
        Copying(const Database& source, const QString& path);
        ~Copying();
        Copying(const Copying&) = delete;
        Copying& operator=(const Copying&) = delete;
        // Copies up to `pages` more pages (-1: all); true once the copy is complete and closed.
        // A file busy with another program's change is tried again at the next step.
        bool Step(int pages);
        bool isDone() const { return m_done; }
        // Pages left to copy and pages in all, as of the last step.
        int Remaining() const;
        int PageCount() const;
        // Waits until a file's contents are on the disk; false when they could not be written.
        static bool FlushToDisk(const QString& path);

    private:
        std::shared_ptr<DatabaseImpl> m_source;
        QString m_path;
        sqlite3* m_target = nullptr;
        sqlite3_backup* m_backup = nullptr;
        bool m_done = false;
    };

    sqlite3* handle() const;

private:
    friend class Workspace;
    friend class Transaction;
    explicit Database(std::shared_ptr<DatabaseImpl> impl) : m_impl(std::move(impl)) {}
    DatabaseImpl& impl() const;
    std::shared_ptr<DatabaseImpl> m_impl;
};

// The changes of one step as one transaction: begun when made, committed by Commit(), taken back
// when it goes out of scope without. Made inside another step's transaction, it is a part of
// that step that is taken back alone, and lands when the step commits.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    // DbError when the file refuses the commit; the step is then taken back whole.
    void Commit();

private:
    Database m_db;
    QString m_savepoint;
    bool m_done = false;
};

// Runs `change` as one transaction: all of it lands, or none.
template <class F>
void InTransaction(Database& db, F&& change) {
    Transaction step(db);
    change();
    step.Commit();
}

class Workspace {
public:
    enum class Mode { ReadWrite, ReadOnly };

    static Workspace& Default();

    // Creates a new, empty database file, readable by its owner only; error 3204 when the file exists.
    Database CreateDatabase(const QString& path, const QString& locale);
    // Creates an empty file readable by its owner only; error 3204 when the file exists.
    static void CreatePrivateFile(const QString& path);
    // Opens an existing file; a read-write open keeps a lock file (.LDB) beside it while open. An
    // encrypted file opens with `key`, or without one with the key that opened a file of the same
    // salt in this run; ErrNotValidPassword when neither is its key.
    Database OpenDatabase(const QString& path, Mode mode = Mode::ReadWrite, const cipher::Key& key = {});

    // The lock file's path for a data file: same name, extension .LDB.
    static QString LockFilePath(const QString& path);
    // Who else has the data file open for changes, as a phrase ("tallyroll (process 4711 on
    // desk-3)"); empty when no other running program does. A lock left by a program that is no
    // longer running does not count.
    static QString OtherHolder(const QString& path);
    // Whether the program that last had the file open for changes stopped without closing it: its
    // lock file is there while no running program holds it, or its last change never finished.
    static bool WasLeftOpen(const QString& path);
};

}  // namespace engine
