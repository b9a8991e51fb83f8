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

// The folder that keeps the copies of every data file, one folder for each.
QString Folder();
// The folder that keeps the copies of a data file (made when a copy is written).
QString FolderFor(const QString& dataFile);
// Where the copies of a data file go in a second folder of the teacher's choice.
QString SecondFolderFor(const QString& secondFolder, const QString& dataFile);
// Why copies cannot be written to a second folder (it is not there, or cannot be written); empty
// when they can. Tries it with a file of its own, which it removes.
QString SecondFolderProblem(const QString& secondFolder);
// A copy's file name: the data file's name and the local time it was made.
QString NameFor(const QString& dataFile, const QDateTime& at);
// When a copy of the data file was made, read from its name; invalid when the name is no copy's.
QDateTime TimeOf(const QString& dataFile, const QString& copyName);

// Which copies to remove, given when each was made: the newest 10 stay, and so does the newest of
// each day of the last 14 days and the newest of each week of the last year; the rest go.
QList<QDateTime> ToRemove(const QList<QDateTime>& made, const QDateTime& now);

// The copies of a data file in `folder`, newest first, as paths.
QStringList CopiesIn(const QString& folder, const QString& dataFile);
// The copies of a data file in its backups folder, newest first, as paths.
QStringList CopiesOf(const QString& dataFile);
// The copies of a data file on this computer and in the second folder (when there is one), newest
// first, as paths.
QStringList CopiesEverywhere(const QString& dataFile, const QString& secondFolder);
// The copies of any data file in a folder the teacher points at (a stick from another computer): in
// it, and in the folders of copies a second folder holds beneath it; newest first, as paths.
QStringList CopiesUnder(const QString& folder);
// The name of the data file a copy is of ("Biology.TLR"), and when it was made, from its name;
// empty and invalid for a file that is no copy.
QString DataFileNameOf(const QString& copyPath);
QDateTime MadeAt(const QString& copyPath);

// What a copy holds, read without changing it; `problem` says why it is no data file this
// program can open (and then nothing else is read).
struct Contents {
    QString problem;
    int classes = 0, students = 0, scores = 0;
    QDate lastScore;  // the date of the latest assignment with a score
    // A copy encrypted with a password not given in this run: it can be restored, and its
    // contents are seen once it is opened with its password.
    bool locked = false;
};
Contents Describe(const QString& copyPath);

// Keeps a data file that is no database this program can open (spoilt by another program) among
// its backups as it is, byte for byte, so that replacing it loses nothing; why it could not, or
// empty.
QString KeepAsItIs(const QString& dataFile, const QDateTime& now, const QString& why);

// Puts a copy in the place of a closed data file: the copy is written beside it under another
// name and renamed over it only when complete. DbError when it cannot be.
void PutInPlace(const QString& copyPath, const QString& dataFile);

// Why a copy is made: `Asked` is the teacher's own (a second folder was just chosen).
enum class Reason { Opened, Closing, BeforeChange, Asked };

// Why a copy was made, in the teacher's words ("on opening", "before deleting class Chemistry"),
// as noted beside it when it was made; empty for a copy made before such notes were kept.
QString WhyMade(const QString& copyPath);

// Makes the copies of the open file: on opening and when asked (a few pages at a time as the event
// loop runs, so that typing is never held up), on closing and before a step that changes much at
// once (at once, before it). The opening and closing copies are made at most once an hour. The
// copy is of the file as the program's connection sees it; changes made while it is being copied
// are in it. Each copy is also written to the second folder, when there is one.
class Keeper : public QObject {
    Q_OBJECT

public:
    explicit Keeper(std::function<QDateTime()> clock = &QDateTime::currentDateTime);
    ~Keeper() override;

    // Copies the open file `db` (named `dataFile`) when a copy is due for `reason`; false when it
    // could not be made. `step` names the step a copy before a change is for ("deleting class
    // Chemistry"), noted beside the copy.
    bool Copy(engine::Database& db, const QString& dataFile, Reason reason, const QString& step = {});
    // Completes a copy in progress at once (the file is about to close or change much).
    bool Finish();
    bool isCopying() const;
    // Called with what went wrong, once per run of the program for the backups folder and once for
    // the second folder; the teacher's work goes on.
    std::function<void(const QString&)> onProblem;
    // The second folder each copy is also written to (a USB stick, a synchronised folder); empty for none.
    void setSecondFolder(const QString& folder) { m_secondFolder = folder; }
    QString secondFolder() const { return m_secondFolder; }
    // How many pages a step copies (the event loop runs between steps).
    static constexpr int kPagesPerStep = 256;

private:
    // What the thread that writes a complete copy out found.
    struct Written {
        bool flushed = false;
        QString secondProblem;  // why the copy is not in the second folder; empty when it is
    };
    static Written writeOut(const QString& partPath, const QString& secondFolder, const QString& secondPart);

    void step();
    std::future<Written> writingOut(std::launch how) const;
    bool completed(const Written& written);
    bool failed(const QString& why);
    void tellOnce(bool& told, const QString& problem);

    std::function<QDateTime()> m_clock;
    QTimer* m_timer;
    std::unique_ptr<engine::Database::Copying> m_copy;
    std::future<Written> m_flushing;  // a complete copy on its way to the disk, before its renaming
    QString m_dataFile, m_partPath, m_finalPath;
    QString m_why;  // noted beside the copy once it is complete
    QString m_secondFolder, m_secondPart, m_secondFinal;
    bool m_told = false, m_toldSecond = false;
};

}  // namespace backups
