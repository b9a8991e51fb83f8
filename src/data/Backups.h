#pragma once

#include "platform/engine/Engine.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <future>
#include <memory>

class QTimer;

// Automatic copies of the open data file, made with SQLite's online backup (a consistent file even
// while it is open), kept in the user's data folder, Tallyroll/backups/<file name>/, readable by
// the teacher alone. A copy is written under a temporary name and renamed once complete, so that
// no half copy ever carries a backup's name.
namespace backups {

// The folder that keeps the copies of a data file (made when a copy is written).
QString FolderFor(const QString& dataFile);
// A copy's file name: the data file's name and the local time it was made.
QString NameFor(const QString& dataFile, const QDateTime& at);
// When a copy of the data file was made, read from its name; invalid when the name is no copy's.
QDateTime TimeOf(const QString& dataFile, const QString& copyName);

// Which copies to remove, given when each was made: the newest 10 stay, and so does the newest of
// each day of the last 14 days and the newest of each week of the last year; the rest go.
QList<QDateTime> ToRemove(const QList<QDateTime>& made, const QDateTime& now);

// The copies of a data file, newest first, as paths.
QStringList CopiesOf(const QString& dataFile);

// What a copy holds, read without changing it; `problem` says why it is no data file this
// program can open (and then nothing else is read).
struct Contents {
    QString problem;
    int classes = 0, students = 0, scores = 0;
    QDate lastScore;  // the date of the latest assignment with a score
};
Contents Describe(const QString& copyPath);

// Puts a copy in the place of a closed data file: the copy is written beside it under another
// name and renamed over it only when complete. DbError when it cannot be.
void PutInPlace(const QString& copyPath, const QString& dataFile);

enum class Reason { Opened, Closing, BeforeChange };

// Makes the copies of the open file: on opening (a few pages at a time as the event loop runs,
// so that typing is never held up), on closing and before a step that changes much at once (at
// once, before it). The opening and closing copies are made at most once an hour. The copy is
// of the file as the program's connection sees it; changes made while it is being copied are in it.
class Keeper : public QObject {
    Q_OBJECT

public:
    explicit Keeper(std::function<QDateTime()> clock = &QDateTime::currentDateTime);
    ~Keeper() override;

    // Copies the open file `db` (named `dataFile`) when a copy is due for `reason`; false when it
    // could not be made.
    bool Copy(engine::Database& db, const QString& dataFile, Reason reason);
    // Completes a copy in progress at once (the file is about to close or change much).
    bool Finish();
    bool isCopying() const;
    // Called with what went wrong, once per run of the program; the teacher's work goes on.
    std::function<void(const QString&)> onProblem;
    // How many pages a step copies (the event loop runs between steps).
    static constexpr int kPagesPerStep = 256;

private:
    void step();
    bool completed(bool flushed);
    bool failed(const QString& why);

    std::function<QDateTime()> m_clock;
    QTimer* m_timer;
    std::unique_ptr<engine::Database::Copying> m_copy;
    std::future<bool> m_flushing;  // a complete copy on its way to the disk, before its renaming
    QString m_dataFile, m_partPath, m_finalPath;
    bool m_told = false;
};

}  // namespace backups
