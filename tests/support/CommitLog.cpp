/*
 * Sorts the changes on one SQLite connection into commits using three hooks. The update hook
 * collects table names in m_open, the commit hook moves a non-empty m_open into m_commits, and the
 * rollback hook throws it away. The destructor clears all three hooks on the same handle.
 */
#include "CommitLog.h"

#include <sqlite3.h>

CommitLog::CommitLog(const engine::Database& db) : m_handle(db.handle()) {
    auto* handle = static_cast<sqlite3*>(m_handle);
    sqlite3_update_hook(
        handle,
        [](void* self, int, const char* database, const char* table, sqlite3_int64) {
            // Rows changed in attached or temporary databases are ignored, so only the file's own
            // tables count.
            if (QString::fromUtf8(database) == "main") static_cast<CommitLog*>(self)->m_open.insert(QString::fromUtf8(table));
        },
        this);
    sqlite3_commit_hook(
        handle,
        [](void* self) {
            auto* log = static_cast<CommitLog*>(self);
            if (!log->m_open.isEmpty()) log->m_commits << log->m_open;
            log->m_open.clear();
            // Returning zero lets the commit go ahead, since SQLite turns a nonzero return into a
            // rollback.
            return 0;
        },
        this);
    sqlite3_rollback_hook(handle, [](void* self) { static_cast<CommitLog*>(self)->m_open.clear(); }, this);
}

CommitLog::~CommitLog() {
    auto* handle = static_cast<sqlite3*>(m_handle);
    sqlite3_update_hook(handle, nullptr, nullptr);
    sqlite3_commit_hook(handle, nullptr, nullptr);
    sqlite3_rollback_hook(handle, nullptr, nullptr);
}

QList<QSet<QString>> CommitLog::averagesApart() const {
    QList<QSet<QString>> apart;
    for (const QSet<QString>& tables : m_commits)
        if (tables == QSet<QString>{"StudentClass"}) apart << tables;
    return apart;
}
