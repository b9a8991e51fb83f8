/*
 * Implements Database over one SQLite connection kept in a shared DatabaseImpl. Each member
 * reaches the connection through impl(). Statements are prepared, given 1-based parameters and
 * stepped through DatabaseImpl::Statement. Values are converted by each column's declared kind.
 * Transaction nests by numbered savepoints that share the implementation's counter, and stored
 * queries are views that carry their original text in a leading comment. Copying drives SQLite's
 * online backup into a private file, flushes it to the disk once at the end, and removes the file
 * unless the copy finished.
 */
#include "DatabaseImpl.h"
#include "Dialect.h"
#include "Engine.h"
#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QFile>
#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cstring>

namespace engine {

// With no implementation, or with a null connection handle, the database counts as closed; none of
// these three members throws.
bool Database::isOpen() const { return m_impl && m_impl->db; }
bool Database::isReadOnly() const { return isOpen() && m_impl->readOnly; }
// The path is kept in the implementation, so it is still known after Close.
QString Database::Name() const { return m_impl ? m_impl->path : QString(); }

// Every member that needs the connection passes through here. It throws ErrObjectInvalid when
// there is no implementation, and calls ensureOpen before the connection is used.
DatabaseImpl& Database::impl() const {
    if (!m_impl) throw DbError(ErrObjectInvalid, QCoreApplication::translate("Engine", "Object invalid or no longer set."));
    m_impl->ensureOpen();
    return *m_impl;
}

void Database::Close() {
    if (m_impl) m_impl->close();
}

// Cached statements are let go after raw SQL, which may have changed the tables they were prepared
// against.
void Database::Execute(const QString& sql) {
    impl().exec(sql);
    impl().invalidateStatements();
}

// The statement runs inside d.change. sqlite3_changes gives the rows changed by the last
// statement, so an UPDATE that matches 3 rows returns 3.
int Database::Run(const QString& sql, const QVariantList& params) {
    auto& d = impl();
    int changed = 0;
    d.change([&] {
        DatabaseImpl::Statement st(d, d.prepare(sql));
        for (int i = 0; i < params.size(); ++i) bindValue(st.get(), i + 1, params[i], Kind::Any);
        st.step();
        changed = sqlite3_changes(d.db);
    });
    return changed;
}

sqlite3* Database::handle() const { return impl().db; }

QList<QVariantList> Database::Select(const QString& sql, const QVariantList& params) const {
    QList<QVariantList> rows;
    Select(sql, params, [&](QVariantList&& row) { rows << std::move(row); });
    return rows;
}

// Column kinds are read once from the declared types before stepping, so every row converts its
// values the same way. Each row is moved into the callback, not copied.
void Database::Select(const QString& sql, const QVariantList& params, const std::function<void(QVariantList&&)>& each) const {
    auto& d = impl();
    DatabaseImpl::Statement st(d, d.prepare(sql));
    for (int i = 0; i < params.size(); ++i) bindValue(st.get(), i + 1, params[i], Kind::Any);
    const int n = sqlite3_column_count(st.get());
    QList<Kind> kinds;
    for (int i = 0; i < n; ++i) kinds << kindOf(sqlite3_column_decltype(st.get(), i));
    while (st.step()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i) row << readValue(st.get(), i, kinds[i]);
        each(std::move(row));
    }
}

// Returns the first `characters` characters of one text value, found by its key. It returns an
// empty string when no row has that key.
QString Database::TextStart(const QString& table, const QString& column, const QString& keyColumn, const QVariant& key,
                            int characters) const {
    auto& d = impl();
    // The row as SQLite numbers it, which a key column need not be.
    const QList<QVariantList> found =
        Select(QString("SELECT rowid FROM %1 WHERE %2 = ?").arg(quoteName(table), quoteName(keyColumn)), {key});
    if (found.isEmpty()) return {};
    const qint64 rowid = found[0].value(0).toLongLong();
    // Incremental reading takes the first bytes of a value and no more; SQL would load it whole.
    // It reads the file's own bytes, so only a file that keeps its texts in UTF-8 is read so.
    sqlite3_blob* blob = nullptr;
    // Reading the blob directly is tried only when the file's encoding is UTF-8. Otherwise the
    // bytes would be UTF-16, and fromUtf8 would misread them.
    if (Select("PRAGMA encoding").value(0).value(0).toString() == "UTF-8" &&
        sqlite3_blob_open(d.db, "main", table.toUtf8().constData(), column.toUtf8().constData(), rowid, 0, &blob) == SQLITE_OK) {
        // No character takes more than four bytes.
        QByteArray start(std::min(sqlite3_blob_bytes(blob), 4 * characters), Qt::Uninitialized);
        const int read = sqlite3_blob_read(blob, start.data(), int(start.size()), 0);
        sqlite3_blob_close(blob);
        // If the read fails, the code falls through to the SQL query below.
        if (read == SQLITE_OK) return runtime::LeftCharacters(QString::fromUtf8(start), characters);
    } else {
        sqlite3_blob_close(blob);  // a null, a number or a row that is not there: no text to open
    }
    // substr counts characters, not bytes, for a text value, so this fallback yields the same
    // result as the blob path.
    const auto rows = Select(QString("SELECT substr(%1, 1, ?) FROM %2 WHERE rowid = ?").arg(quoteName(column), quoteName(table)),
                             {characters, rowid});
    return rows.isEmpty() ? QString() : rows[0].value(0).toString();
}

namespace {

using Function = std::function<QVariant(const QVariantList&)>;

// The user data is the Function that CreateFunction allocated. Exceptions become SQL errors
// carrying their message, so they never cross into SQLite's C code.
void callFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
    const auto& fn = *static_cast<const Function*>(sqlite3_user_data(context));
    QVariantList args;
    args.reserve(argc);
    for (int i = 0; i < argc; ++i) args << argumentValue(argv[i]);
    try {
        setResult(context, fn(args));
    } catch (const std::exception& e) {
        sqlite3_result_error(context, e.what(), -1);
    }
}

}  // namespace

// SQLite owns the Function and deletes it through the destructor callback when the function is
// replaced or the connection closes. Calls::Deterministic lets SQLite treat equal arguments as
// giving equal results.
void Database::CreateFunction(const QString& name, int arguments, std::function<QVariant(const QVariantList&)> fn,
                              Calls calls) {
    auto& d = impl();
    const int flags = SQLITE_UTF8 | (calls == Calls::Deterministic ? SQLITE_DETERMINISTIC : 0);
    const int rc = sqlite3_create_function_v2(
        d.db, name.toUtf8().constData(), arguments, flags, new Function(std::move(fn)),
        callFunction, nullptr, nullptr, [](void* f) { delete static_cast<Function*>(f); });
    if (rc != SQLITE_OK) d.fail(rc);
}

// The single Row wraps the statement and is reused for every step. Its values hold only during the
// callback, since the next step replaces them.
void Database::ForEach(const QString& sql, const QVariantList& params, const std::function<void(const Row&)>& each) const {
    auto& d = impl();
    DatabaseImpl::Statement st(d, d.prepare(sql));
    for (int i = 0; i < params.size(); ++i) bindValue(st.get(), i + 1, params[i], Kind::Any);
    const Row row(st.get());
    while (st.step()) each(row);
}

bool Database::Row::isNull(int column) const {
    return sqlite3_column_type(static_cast<sqlite3_stmt*>(m_st), column) == SQLITE_NULL;
}
int Database::Row::toInt(int column) const { return sqlite3_column_int(static_cast<sqlite3_stmt*>(m_st), column); }
double Database::Row::toDouble(int column) const {
    return sqlite3_column_double(static_cast<sqlite3_stmt*>(m_st), column);
}
QString Database::Row::toString(int column) const {
    auto* st = static_cast<sqlite3_stmt*>(m_st);
    // The byte count is taken after the text pointer, the order SQLite requires. A null column
    // gives an empty string.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column)), sqlite3_column_bytes(st, column));
}

bool Database::TableExists(const QString& table) const { return impl().objectExists("table", table); }

// Names starting with sqlite_ are SQLite's own tables and are left out.
QStringList Database::TableNames() const {
    QStringList names;
    DatabaseImpl::Statement st(impl(), impl().prepare(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"));
    while (st.step()) names << readValue(st.get(), 0, Kind::Text).toString();
    return names;
}

QStringList Database::FieldNames(const QString& table) const {
    QStringList names;
    DatabaseImpl::Statement st(impl(), impl().prepare("SELECT name FROM pragma_table_info(?)"));
    bindValue(st.get(), 1, table, Kind::Text);
    while (st.step()) names << readValue(st.get(), 0, Kind::Text).toString();
    return names;
}

QHash<QString, QString> Database::DeclaredTypes(const QString& table) const {
    QHash<QString, QString> types;
    DatabaseImpl::Statement st(impl(), impl().prepare("SELECT name, type FROM pragma_table_info(?)"));
    bindValue(st.get(), 1, table, Kind::Text);
    while (st.step()) types.insert(readValue(st.get(), 0, Kind::Text).toString().toLower(), readValue(st.get(), 1, Kind::Text).toString());
    return types;
}

namespace {
// The original text of a stored query rides in the view's definition as a leading comment, so the
// file keeps it character for character and any SQLite tool shows it beside the translation.
const char* kQueryTextMark = "/* query text: ";
}

void Database::CreateQueryDef(const QString& name, const QString& sql) {
    if (sql.contains("*/"))
        throw DbError(ErrSyntax, QCoreApplication::translate("Engine", "A stored query's text cannot contain '*/'."));
    impl().exec(QString("CREATE VIEW %1 AS %2%3 */ %4")
                    .arg(quoteName(name), kQueryTextMark, sql, dialect::translate(sql)));
    impl().invalidateStatements();
}

void Database::DeleteQueryDef(const QString& name) {
    if (!impl().objectExists("view", name))
        throw DbError(ErrObjectNotFound,
                      QCoreApplication::translate("Engine", "The database engine could not find the object '%1'.")
                          .arg(name));
    impl().exec("DROP VIEW " + quoteName(name));
    impl().invalidateStatements();
}

QString Database::QueryDefSql(const QString& name) const {
    DatabaseImpl::Statement st(impl(), impl().prepare(
        "SELECT sql FROM sqlite_master WHERE type = 'view' AND name = ? COLLATE NOCASE"));
    bindValue(st.get(), 1, name, Kind::Text);
    if (!st.step())
        throw DbError(ErrObjectNotFound,
                      QCoreApplication::translate("Engine", "The database engine could not find the object '%1'.")
                          .arg(name));
    const QString def = readValue(st.get(), 0, Kind::Text).toString();
    const int start = def.indexOf(kQueryTextMark);
    // A view without the mark, made by another tool, gives back everything after its first " AS ".
    if (start < 0) return def.section(" AS ", 1);
    const int from = start + int(strlen(kQueryTextMark));
    return def.mid(from, def.indexOf(" */", from) - from);
}

QStringList Database::QueryDefNames() const {
    QStringList names;
    DatabaseImpl::Statement st(impl(), impl().prepare("SELECT name FROM sqlite_master WHERE type = 'view' ORDER BY name"));
    while (st.step()) names << readValue(st.get(), 0, Kind::Text).toString();
    return names;
}

void Database::BeginTrans() {
    auto& d = impl();
    // Unlike Transaction, BeginTrans does not nest; it refuses a second begin.
    if (d.inTransaction)
        throw DbError(ErrGeneral, QCoreApplication::translate("Engine", "A transaction is already in progress."));
    d.begin();
}

void Database::CommitTrans() { impl().commit(); }

void Database::Rollback() {
    // When nothing is open this does nothing and never throws, so cleanup code can call it at any
    // time.
    if (m_impl && m_impl->db) m_impl->rollback();
}

bool Database::InTransaction() const { return isOpen() && m_impl->inTransaction; }

void Database::setBeforeCommit(std::function<void(Database&)> work, std::function<void(bool)> done) {
    auto& d = impl();
    // done is replaced on every call, even when work is empty, and empty work clears the hook.
    d.afterCommit = std::move(done);
    if (!work) {
        d.beforeCommit = {};
        return;
    }
    // The connection does not keep itself alive through its own work.
    std::weak_ptr<DatabaseImpl> self = m_impl;
    d.beforeCommit = [self, work = std::move(work)] {
        if (const auto impl = self.lock()) {
            // The hook is handed a temporary Database that shares the same implementation.
            Database db(impl);
            work(db);
        }
    };
}

// The outermost Transaction begins a real transaction. A nested one takes a savepoint named part1,
// part2 and so on from the shared counter.
Transaction::Transaction(Database& db) : m_db(db) {
    auto& d = db.impl();
    if (!d.inTransaction) {
        d.begin();
        return;
    }
    // Inside another step: a part of it that can be taken back alone.
    m_savepoint = QString("part%1").arg(++d.savepoints);
    try {
        d.exec("SAVEPOINT " + m_savepoint);
    } catch (...) {
        // The counter is undone when SAVEPOINT fails, so the next name follows on from the last
        // one.
        --d.savepoints;
        throw;
    }
}

// Without Commit, the outermost Transaction rolls back everything, and a nested one only its
// savepoint. Errors are ignored here, so the destructor never throws.
Transaction::~Transaction() {
    if (m_done || !m_db.m_impl || !m_db.m_impl->db) return;
    auto& d = *m_db.m_impl;
    if (m_savepoint.isEmpty()) {
        d.rollback();
        return;
    }
    if (!d.inTransaction) return;  // the outer step is gone already
    // ROLLBACK TO undoes the changes but keeps the savepoint open; RELEASE then removes it.
    sqlite3_exec(d.db, ("ROLLBACK TO " + m_savepoint + "; RELEASE " + m_savepoint).toUtf8().constData(), nullptr,
                 nullptr, nullptr);
    --d.savepoints;
    d.invalidateStatements();
}

void Transaction::Commit() {
    auto& d = m_db.impl();
    if (m_savepoint.isEmpty()) {
        try {
            // If the commit fails, the transaction is rolled back here and marked done, so the
            // destructor does not roll back a second time.
            d.commit();
        } catch (...) {
            d.rollback();
            m_done = true;
            throw;
        }
    } else {
        // RELEASE folds the part into the enclosing transaction; nothing reaches the file until
        // the outermost one commits.
        d.exec("RELEASE " + m_savepoint);
        --d.savepoints;
    }
    m_done = true;
}

bool Database::HasMoved() const {
    int moved = 0;
    // This is true only when the file control succeeds and reports that the file was moved,
    // renamed or deleted after it was opened.
    return sqlite3_file_control(impl().db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}

// A zero timeout makes a locked file fail at once with SQLITE_BUSY instead of waiting.
void Database::setWaitForOthers(bool wait) { sqlite3_busy_timeout(impl().db, wait ? kBusyWaitMs : 0); }

const cipher::Key& Database::CipherKey() const { return impl().key; }

// Attaches the target file with the key (an empty one for a plain file) and copies schema and data
// with sqlcipher_export. Any DbError removes the file. A full disk is rethrown as it is, so the
// caller can tell it apart; any other error is rewrapped with the path.
void Database::ExportTo(const QString& path, const cipher::Key& key) const {
    auto& d = impl();
    Workspace::CreatePrivateFile(path);
    try {
        // The attachment is named after this object's address, so two Database objects exporting
        // at once use different names.
        const QString name = "export_" + QString::number(reinterpret_cast<quintptr>(this), 16);
        {
            DatabaseImpl::Statement attach(d, d.prepareOnce(QString("ATTACH ? AS %1 KEY ?").arg(name)), true);
            bindValue(attach.get(), 1, path, Kind::Text);
            bindValue(attach.get(), 2, key.isNull() ? QString("") : QString::fromLatin1(key.literal()), Kind::Text);
            attach.step();
        }
        try {
            d.exec(QString("SELECT sqlcipher_export('%1')").arg(name));
            const QVariant version = Select("PRAGMA main.user_version").value(0).value(0);
            // user_version is copied by hand after the export.
            d.exec(QString("PRAGMA %1.user_version = %2").arg(name).arg(version.toInt()));
        } catch (const DbError&) {
            d.exec("DETACH " + name);
            throw;
        }
        d.exec("DETACH " + name);
    } catch (const DbError& e) {
        QFile::remove(path);
        if (e.number() == ErrDiskFull) throw;
        throw DbError(ErrGeneral,
                      QCoreApplication::translate("Engine", "The file '%1' could not be written: %2")
                          .arg(path, e.description()));
    }
    // The export is flushed to the disk only after the target is detached; a file that cannot be
    // flushed is removed.
    if (!Copying::FlushToDisk(path)) {
        QFile::remove(path);
        throw DbError(ErrGeneral,
                      QCoreApplication::translate("Engine", "The file '%1' could not be written to the disk.").arg(path));
    }
}

void Database::Rekey(const cipher::Key& key, const std::function<void()>& alongWith) {
    auto& d = impl();
    // Both the current key and the new key must be encrypted ones.
    if (d.key.isNull() || key.isNull())
        throw DbError(ErrNotSupported, QCoreApplication::translate("Engine", "Only an encrypted file takes a new key."));
    if (d.inTransaction)
        throw DbError(ErrGeneral, QCoreApplication::translate("Engine", "A transaction is already in progress."));
    // BEGIN IMMEDIATE takes the write lock at once. inTransaction is set by hand, so the
    // beforeCommit hook and alongWith run as part of the same commit as the new key.
    d.exec("BEGIN IMMEDIATE");
    d.inTransaction = true;
    try {
        alongWith();
        if (d.beforeCommit) d.beforeCommit();
        // SQLCipher writes every page with the new key and commits them, and with them the rows the
        // transaction changed; the connection's own transaction is then only to be ended.
        d.exec("PRAGMA rekey = \"" + QString::fromLatin1(key.literal()) + "\"");
        d.exec("COMMIT");
    } catch (...) {
        d.rollback();
        throw;
    }
    d.inTransaction = false;
    // The key is stored and remembered only after COMMIT succeeds, so a copy made later with the
    // new salt opens without a password.
    d.key = key;
    cipher::Remember(key);
    if (d.afterCommit) d.afterCommit(true);
}

void Database::CopyTo(const QString& path) const {
    Copying copy(*this, path);
    // Step(-1) copies every page in one step. A false result means the source was busy or locked,
    // and that is reported as SQLITE_BUSY.
    if (!copy.Step(-1)) impl().fail(SQLITE_BUSY);
    if (!Copying::FlushToDisk(path))
        throw DbError(ErrGeneral,
                      QCoreApplication::translate("Engine", "The copy '%1' could not be written to the disk.").arg(path));
}

Database::Copying::Copying(const Database& source, const QString& path) : m_source(source.m_impl), m_path(path) {
    source.impl();  // open, or ErrObjectInvalid
    Workspace::CreatePrivateFile(path);
    // The file is opened without SQLITE_OPEN_CREATE, so it must already exist; CreatePrivateFile
    // makes it on the line above.
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_target, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        // The copy is flushed to the disk once, when complete, not at every step.
        // A copy of an encrypted file is encrypted with the same key and salt: the same password opens it.
        if (!m_source->key.isNull())
            sqlite3_exec(m_target, ("PRAGMA key = \"" + m_source->key.literal() + "\"").constData(), nullptr, nullptr, nullptr);
        // With no journal and no syncing, a failed copy leaves only a broken file, and that file
        // is removed.
        sqlite3_exec(m_target, "PRAGMA synchronous = OFF; PRAGMA journal_mode = OFF", nullptr, nullptr, nullptr);
        m_backup = sqlite3_backup_init(m_target, "main", m_source->db, "main");
        if (!m_backup) rc = sqlite3_errcode(m_target);
    }
    // On any failure the target is closed and the file removed before the throw, so the destructor
    // has nothing left to do.
    if (rc != SQLITE_OK) {
        const QString why = QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(m_target);
        m_target = nullptr;
        QFile::remove(path);
        throw DbError(ErrGeneral,
                      QCoreApplication::translate("Engine", "The copy '%1' could not be written: %2.").arg(path, why));
    }
}

Database::Copying::~Copying() {
    if (m_backup) sqlite3_backup_finish(m_backup);
    if (m_target) sqlite3_close_v2(m_target);
    // A copy that never finished is removed, even when no error was thrown.
    if (!m_done) QFile::remove(m_path);
}

// Returns false while pages remain or while the source is busy or locked, so the caller may step
// again; it returns true once the copy is complete.
bool Database::Copying::Step(int pages) {
    if (m_done) return true;
    const int rc = sqlite3_backup_step(m_backup, pages);
    // Extended result codes keep their primary code in the low byte, so BUSY_SNAPSHOT still counts
    // as busy.
    if (rc == SQLITE_OK || (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) return false;
    const int finished = sqlite3_backup_finish(m_backup);
    m_backup = nullptr;
    const int closed = sqlite3_close_v2(m_target);
    m_target = nullptr;
    // The first failure is reported: the step's own, then the finish's, then the close's.
    const int failed = rc != SQLITE_DONE ? rc : finished != SQLITE_OK ? finished : closed;
    if (failed != SQLITE_OK) {
        QFile::remove(m_path);
        throw DbError((failed & 0xff) == SQLITE_FULL ? ErrDiskFull : ErrGeneral,
                      QCoreApplication::translate("Engine", "The copy '%1' could not be written: %2.")
                          .arg(m_path, QString::fromUtf8(sqlite3_errstr(failed))));
    }
    m_done = true;
    return true;
}

bool Database::Copying::FlushToDisk(const QString& path) {
    // The file is opened only to be synced; it returns false if the open or the fsync fails.
    const int fd = ::open(path.toUtf8().constData(), O_RDONLY);
    if (fd < 0) return false;
    const bool flushed = ::fsync(fd) == 0;
    ::close(fd);
    return flushed;
}

// Once the copy is finished, both counts are zero.
int Database::Copying::Remaining() const { return m_backup ? sqlite3_backup_remaining(m_backup) : 0; }
int Database::Copying::PageCount() const { return m_backup ? sqlite3_backup_pagecount(m_backup) : 0; }

}  // namespace engine
