#pragma once

#include "platform/engine/Engine.h"

#include <QList>
#include <QSet>
#include <QString>

// Which tables of the data file each commit of a connection changed, in the order they landed:
// what a program killed between two commits leaves behind is the file as of one of them.
class CommitLog {
public:
    explicit CommitLog(const engine::Database& db);
    ~CommitLog();
    CommitLog(const CommitLog&) = delete;
    CommitLog& operator=(const CommitLog&) = delete;

    // The tables of the file (not the connection's own) each commit that changed any changed.
    QList<QSet<QString>> commits() const { return m_commits; }
    void clear() { m_commits.clear(); }
    // Commits that changed the enrolments alone, with no history of a change: averages stored
    // apart from the change they follow.
    QList<QSet<QString>> averagesApart() const;

private:
    void* m_handle;
    QSet<QString> m_open;
    QList<QSet<QString>> m_commits;
};
