/*
 * Keeps timestamped copies of a data file in a per-file folder under the user's data location, and
 * optionally in a second folder. Keeper makes a copy of an open database: a copy for Opened or
 * Asked advances a batch of pages per timer tick, while one for Closing or BeforeChange is
 * finished at once in Finish. Each copy is written to a hidden .part file and flushed to disk on a
 * worker thread. Only then is it renamed to its final name, given a one-line .why note, and the
 * folder pruned by ToRemove's rule. PutInPlace restores a copy by writing it beside the data file
 * and renaming it over the file.
 */
#include "Backups.h"

#include "Schema.h"
#include "platform/files/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <filesystem>

namespace backups {
namespace {

// The stamp has no colons, which some file systems refuse in names. MadeAt parses names back with
// the same pattern.
const char* const kStamp = "yyyy-MM-dd HH.mm.ss";

// Only the last suffix is dropped, so "Grades.v2.TLR" gives "Grades.v2".
QString baseName(const QString& dataFile) { return QFileInfo(dataFile).completeBaseName(); }

// A copy being written: hidden, and not a copy's name.
QString partName(const QString& finalName) { return "." + finalName + ".part"; }


// A copy broken off by a program that died is no backup.
void removeParts(const QString& folder) {
    // QDir::Hidden is needed because names starting with a dot are hidden on Unix-like systems and
    // would otherwise not be listed.
    for (const QString& part : QDir(folder).entryList({".*.part"}, QDir::Files | QDir::Hidden)) QFile::remove(QDir(folder).filePath(part));
}

// The note beside a copy that says why it was made: a hidden file of one line.
QString whyPath(const QString& copyPath) {
    const QFileInfo copy(copyPath);
    // A copy named "Name.TLR" gets its note in ".Name.TLR.why" in the same folder.
    return copy.dir().filePath("." + copy.fileName() + ".why");
}

void noteWhy(const QString& copyPath, const QString& why) {
    QFile note(whyPath(copyPath));
    // The note is created readable and writable by the owner only. If it cannot be opened, no note
    // is written and no error is reported.
    if (note.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        note.write(why.toUtf8());
}

// Removes the copies in `folder` beyond the keeping rule.
void prune(const QString& folder, const QString& dataFile, const QDateTime& now) {
    const QStringList copies = CopiesIn(folder, dataFile);
    QList<QDateTime> made;
    for (const QString& path : copies) made << TimeOf(dataFile, QFileInfo(path).fileName());
    // ToRemove gives one timestamp per copy to drop, so equal stamps can appear more than once.
    QList<QDateTime> remove = ToRemove(made, now);
    // Copies of one second are an entry each: each entry removes one of them, the oldest first.
    for (auto path = copies.crbegin(); path != copies.crend(); ++path)
        if (remove.removeOne(TimeOf(dataFile, QFileInfo(*path).fileName()))) {
            QFile::remove(*path);
            QFile::remove(whyPath(*path));
        }
}

// A name for a copy made at `at`: copies within the same second (a step right after opening) are
// numbered after the highest number there, so that the newest is always the last numbered.
QString freeName(const QString& folder, const QString& dataFile, const QDateTime& at) {
    // chopped(4) drops ".TLR", leaving the stem that numbered names extend.
    const QString plain = NameFor(dataFile, at), stem = plain.chopped(4);
    const QDir dir(folder);
    const QRegularExpression numbered("^" + QRegularExpression::escape(stem) + " \\((\\d+)\\)\\.TLR$");
    // The plain name counts as number 1. If "Name T.TLR" and "Name T (2).TLR" both exist, last
    // becomes 2 and the new name is "Name T (3).TLR".
    int last = dir.exists(plain) ? 1 : 0;
    for (const QString& name : dir.entryList({"*.TLR"}, QDir::Files))
        if (const auto match = numbered.match(name); match.hasMatch()) last = std::max(last, match.captured(1).toInt());
    return last == 0 ? plain : QString("%1 (%2).TLR").arg(stem).arg(last + 1);
}

// Copies a closed file to a new private file; why it could not, or empty. Every write is checked:
// a full disk is found here, not in a file cut short.
QString copyFile(const QString& from, const QString& to) {
    QFile in(from), out(to);
    if (!in.open(QIODevice::ReadOnly)) return in.errorString();
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) return out.errorString();
    // Permissions are set after opening, so the new file is restricted to its owner before any
    // data goes in.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    while (!in.atEnd()) {
        // The file is read in chunks of at most 1 << 20 bytes, that is 1,048,576, so a large file
        // is never held whole in memory.
        const QByteArray chunk = in.read(1 << 20);
        // An empty chunk without an error ends the loop through atEnd.
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) return in.errorString();
        // A short write is tried again for the rest, which says why it could not be written.
        for (qint64 done = 0; done < chunk.size();) {
            const qint64 n = out.write(chunk.constData() + done, chunk.size() - done);
            if (n <= 0) return out.errorString();
            done += n;
        }
    }
    // An empty string means the copy is complete.
    return {};
}

}  // namespace

QString Folder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath("Tallyroll/backups");
}

// The folder is named by file name only, so data files of the same name in different folders share
// one backup folder.
QString FolderFor(const QString& dataFile) { return QDir(Folder()).filePath(QFileInfo(dataFile).fileName()); }

QString SecondFolderFor(const QString& secondFolder, const QString& dataFile) {
    return QDir(secondFolder).filePath("Tallyroll backups/" + QFileInfo(dataFile).fileName());
}

QString SecondFolderProblem(const QString& secondFolder) {
    if (!QFileInfo(secondFolder).isDir()) return QCoreApplication::translate("Backups", "%1 cannot be found").arg(secondFolder);
    // Taking the folder part of a per-file path yields the shared "… backups" folder inside the
    // chosen folder.
    const QString folder = QFileInfo(SecondFolderFor(secondFolder, "x")).absolutePath();
    if (!files::MakeOwnFolder(folder)) return QCoreApplication::translate("Backups", "%1 cannot be written to").arg(secondFolder);
    QFile trial(QDir(folder).filePath(".trial.part"));
    // A short trial file is written and flushed to prove the folder takes writes, then removed.
    // The file's .part name lets removeParts clear it if it is ever left behind.
    if (!trial.open(QIODevice::WriteOnly) || trial.write("Tallyroll") != 9 || !trial.flush())
        return QCoreApplication::translate("Backups", "%1 cannot be written to: %2").arg(secondFolder, trial.errorString());
    trial.close();
    trial.remove();
    return {};
}

QString NameFor(const QString& dataFile, const QDateTime& at) {
    // The stamp is taken in local time, so names follow the clock the user sees.
    return QString("%1 %2.TLR").arg(baseName(dataFile), at.toLocalTime().toString(kStamp));
}

QDateTime TimeOf(const QString& dataFile, const QString& copyName) {
    // A copy of another data file, or a name that is not a copy's, gives an invalid time. CopiesIn
    // uses that invalid time to skip the file.
    return DataFileNameOf(copyName) == baseName(dataFile) + ".TLR" ? MadeAt(copyName) : QDateTime();
}

// The ten newest copies are always kept. Within 14 days of now, the newest copy of each day is
// kept. Within 365 days, the newest copy of each ISO week is kept. Every other copy is removed.
// Because day and week keys are recorded even for copies being dropped, only the first copy met in
// each day or week earns its keep. For example, the eleventh newest copy, 20 days old, whose week
// already has a newer copy, is removed.
QList<QDateTime> ToRemove(const QList<QDateTime>& made, const QDateTime& now) {
    QList<QDateTime> newest = made;
    std::sort(newest.begin(), newest.end(), std::greater<>());
    QSet<qint64> days, weeks;
    QList<QDateTime> remove;
    for (int i = 0; i < newest.size(); ++i) {
        const QDateTime& at = newest[i];
        const QDate date = at.date();
        int weekYear = 0;
        const int week = date.weekNumber(&weekYear);
        // The week key joins the ISO week-year and the week: week 3 of year Y gives Y*100+3, so
        // weeks of different years never collide.
        const qint64 day = date.toJulianDay(), weekKey = qint64(weekYear) * 100 + week;
        bool keep = i < 10;
        if (at >= now.addDays(-14) && !days.contains(day)) keep = true;
        if (at >= now.addDays(-365) && !weeks.contains(weekKey)) keep = true;
        days.insert(day);
        weeks.insert(weekKey);
        if (!keep) remove << at;
    }
    return remove;
}

// This is the synchronous path for a closed file. A failed copy is deleted, so only a complete
// copy ever carries a copy's name.
QString KeepAsItIs(const QString& dataFile, const QDateTime& now, const QString& why) {
    const QString folder = FolderFor(dataFile);
    if (!files::MakeOwnFolder(folder)) return QCoreApplication::translate("Backups", "%1 cannot be written to").arg(folder);
    const QString copy = QDir(folder).filePath(freeName(folder, dataFile, now));
    if (const QString problem = copyFile(dataFile, copy); !problem.isEmpty()) {
        QFile::remove(copy);
        return problem;
    }
    noteWhy(copy, why);
    return {};
}

QString WhyMade(const QString& copyPath) {
    QFile note(whyPath(copyPath));
    if (!note.open(QIODevice::ReadOnly)) return {};
    // At most 200 bytes of the note are read, and a missing note gives an empty reason.
    return QString::fromUtf8(note.read(200)).trimmed();
}

QStringList CopiesOf(const QString& dataFile) { return CopiesIn(FolderFor(dataFile), dataFile); }

namespace {

// A copy's name: the data file's base name, the time it was made, a number for a second copy of
// the same second.
const QRegularExpression& copyName() {
    // Capture 1 is the base name and capture 2 the stamp. The optional " (n)" belongs to the
    // second and later copies of one second.
    static const QRegularExpression name("^(.+) (\\d{4}-\\d{2}-\\d{2} \\d{2}\\.\\d{2}\\.\\d{2})(?: \\(\\d+\\))?\\.TLR$");
    return name;
}

// Newest first; within one second, the numbered copy is the later one.
void newestFirst(QStringList& copies) {
    std::stable_sort(copies.begin(), copies.end(), [](const QString& a, const QString& b) {
        const QDateTime ta = MadeAt(a), tb = MadeAt(b);
        if (ta != tb) return ta > tb;
        const QString na = QFileInfo(a).fileName(), nb = QFileInfo(b).fileName();
        // Comparing lengths first puts "(10)" after "(9)", and the plain name, being shortest,
        // sorts as the oldest of its second.
        return na.size() != nb.size() ? na.size() > nb.size() : na > nb;
    });
}

}  // namespace

QString DataFileNameOf(const QString& copyPath) {
    const auto match = copyName().match(QFileInfo(copyPath).fileName());
    return match.hasMatch() ? match.captured(1) + ".TLR" : QString();
}

QDateTime MadeAt(const QString& copyPath) {
    const auto match = copyName().match(QFileInfo(copyPath).fileName());
    // The stamp is parsed as local time, matching NameFor. A name that does not match gives an
    // invalid time.
    return match.hasMatch() ? QDateTime::fromString(match.captured(2), kStamp) : QDateTime();
}

QStringList CopiesEverywhere(const QString& dataFile, const QString& secondFolder) {
    QStringList copies = CopiesOf(dataFile);
    // Copies from both folders are sorted together, so a copy present in each appears twice, one
    // after the other.
    if (!secondFolder.isEmpty()) copies += CopiesIn(SecondFolderFor(secondFolder, dataFile), dataFile);
    newestFirst(copies);
    return copies;
}

QStringList CopiesUnder(const QString& folder) {
    QStringList copies;
    QStringList folders{folder};
    // The folder's own copies and every per-file folder of a second-folder tree are scanned.
    // Copies of any data file are accepted, as long as the name carries a stamp.
    const QDir second(QDir(folder).filePath("Tallyroll backups"));
    for (const QString& sub : second.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) folders << second.filePath(sub);
    for (const QString& f : std::as_const(folders))
        for (const QString& name : QDir(f).entryList({"*.TLR"}, QDir::Files))
            if (MadeAt(name).isValid()) copies << QDir(f).filePath(name);
    newestFirst(copies);
    return copies;
}

QStringList CopiesIn(const QString& folderPath, const QString& dataFile) {
    QStringList copies;
    const QDir folder(folderPath);
    for (const QString& name : folder.entryList({"*.TLR"}, QDir::Files))
        if (TimeOf(dataFile, name).isValid()) copies << folder.filePath(name);
    newestFirst(copies);
    return copies;
}

Contents Describe(const QString& copyPath) {
    Contents c;
    try {
        // The copy is opened read-only, so describing it never changes it.
        engine::Database db = engine::Workspace::Default().OpenDatabase(copyPath, engine::Workspace::Mode::ReadOnly);
        c.problem = schema::ShapeProblem(db);
        if (c.problem.isEmpty()) {
            const QVariantList counts = db.Select("SELECT (SELECT count(*) FROM Classes), (SELECT count(*) FROM Students), "
                                                  "(SELECT count(*) FROM Scores), (SELECT max(a.Date) FROM Scores s JOIN "
                                                  "Assignments a ON a.AssignmentID = s.AssignmentID)")
                                            .value(0);
            c.classes = counts.value(0).toInt();
            c.students = counts.value(1).toInt();
            c.scores = counts.value(2).toInt();
            // Only the first ten characters of the stored date are read, the date part in ISO
            // form. A null maximum gives an invalid date.
            c.lastScore = QDate::fromString(counts.value(3).toString().left(10), Qt::ISODate);
        }
        db.Close();
    } catch (const engine::DbError& e) {
        // A password error marks the copy as locked rather than giving it a problem text.
        if (e.number() == engine::ErrNotValidPassword) c.locked = true;
        else c.problem = e.description();
    }
    return c;
}

void PutInPlace(const QString& copyPath, const QString& dataFile) {
    // Any leftover file from an earlier restore is removed first, so the copy starts from an empty
    // file.
    const QString incoming = dataFile + ".restoring";
    QFile::remove(incoming);
    // On the disk before it takes the file's name: a power cut leaves the file or the copy whole.
    QString why = copyFile(copyPath, incoming);
    if (why.isEmpty() && !engine::Database::Copying::FlushToDisk(incoming))
        why = QCoreApplication::translate("Backups", "it could not be written to the disk");
    if (!why.isEmpty()) {
        QFile::remove(incoming);
        throw engine::DbError(engine::ErrGeneral,
                              QCoreApplication::translate("Backups", "The copy could not be written beside %1: %2.")
                                  .arg(dataFile, why));
    }
    std::error_code error;
    // std::filesystem::rename replaces an existing target. When it fails, the data file is still
    // the one that was there before.
    std::filesystem::rename(incoming.toStdString(), dataFile.toStdString(), error);
    if (error) {
        QFile::remove(incoming);
        throw engine::DbError(engine::ErrGeneral, QCoreApplication::translate("Backups", "%1 could not be replaced: %2.")
                                                      .arg(dataFile, QString::fromStdString(error.message())));
    }
}

Keeper::Keeper(std::function<QDateTime()> clock) : m_clock(std::move(clock)), m_timer(new QTimer(this)) {
    // With an interval of 0, step runs whenever the event loop has nothing else to do, so the copy
    // goes on between user actions.
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, &Keeper::step);
}

Keeper::~Keeper() = default;

bool Keeper::isCopying() const { return m_copy != nullptr || m_flushing.valid(); }

// Any copy in progress is finished before a new one starts. Opened and Closing are skipped,
// returning true, when the newest copy is less than an hour old. A newest copy stamped in the
// future, as after the clock was moved back, does not count.
bool Keeper::Copy(engine::Database& db, const QString& dataFile, Reason reason, const QString& step) {
    Finish();
    if (!db.isOpen()) return false;
    const QDateTime now = m_clock();
    if (reason == Reason::Opened || reason == Reason::Closing) {
        const QStringList copies = CopiesOf(dataFile);
        const QDateTime last = copies.isEmpty() ? QDateTime() : TimeOf(dataFile, QFileInfo(copies.first()).fileName());
        if (last.isValid() && last > now.addSecs(-3600) && last <= now) return true;
    }
    const QString folder = FolderFor(dataFile);
    // Its result is not checked here; a folder that cannot be made shows up when the copy's file
    // is opened below.
    files::MakeOwnFolder(folder);
    removeParts(folder);
    m_dataFile = dataFile;
    // The note is written in the language the program runs in, and shown later as it was written.
    switch (reason) {
        //: Why a backup was made: when the file was opened (shown in the list of backups)
        case Reason::Opened: m_why = tr("on opening"); break;
        case Reason::Closing: m_why = tr("on closing"); break;
        case Reason::BeforeChange:
            //: Why a backup was made; %1 is the step it was made before ("deleting class Chemistry")
            m_why = !step.isEmpty() ? tr("before %1").arg(step) : tr("before a change");
            break;
        case Reason::Asked: m_why = tr("when the second folder was chosen"); break;
    }
    const QString name = freeName(folder, dataFile, now);
    m_finalPath = QDir(folder).filePath(name);
    m_partPath = QDir(folder).filePath(partName(name));
    // The second folder's paths are cleared first, so a copy made after the second folder was
    // unset does not write to it.
    m_secondPart.clear();
    m_secondFinal.clear();
    if (!m_secondFolder.isEmpty()) {
        const QDir second(SecondFolderFor(m_secondFolder, dataFile));
        m_secondFinal = second.filePath(name);
        m_secondPart = second.filePath(partName(name));
    }
    try {
        m_copy = std::make_unique<engine::Database::Copying>(db, m_partPath);
    } catch (const engine::DbError& e) {
        return failed(e.description());
    }
    // Closing and BeforeChange finish before returning, so the copy exists before the file closes
    // or the change runs.
    if (reason == Reason::Closing || reason == Reason::BeforeChange) return Finish();
    m_timer->start(0);
    return true;
}

bool Keeper::Finish() {
    // With nothing in progress there is nothing to finish, which counts as success.
    if (!m_copy && !m_flushing.valid()) return true;
    m_timer->stop();
    if (m_copy) {
        try {
            // Another program's change in the middle is waited out, as a statement waits for it.
            for (int tries = 0; !m_copy->Step(-1); ++tries)
                if (tries > 100) throw engine::DbError(engine::ErrLocked, tr("another program kept the file busy"));
        } catch (const engine::DbError& e) {
            return failed(e.description());
        }
        m_copy.reset();
        // A deferred task runs on the get() below, in this thread, so Finish returns only once the
        // disk is done.
        m_flushing = writingOut(std::launch::deferred);
    }
    return completed(m_flushing.get());
}

std::future<Keeper::Written> Keeper::writingOut(std::launch how) const {
    // The paths are passed by value to a static function, so the worker thread never touches this
    // Keeper's members.
    return std::async(how, &Keeper::writeOut, m_partPath, m_secondFolder, m_secondPart);
}

// The primary copy is flushed first. Only a flushed primary is copied to the second folder, after
// that folder is checked again. A second copy that fails is deleted, and its problem is returned
// without touching the primary.
Keeper::Written Keeper::writeOut(const QString& partPath, const QString& secondFolder, const QString& secondPart) {
    Written written;
    written.flushed = engine::Database::Copying::FlushToDisk(partPath);
    if (!written.flushed || secondPart.isEmpty()) return written;
    written.secondProblem = SecondFolderProblem(secondFolder);
    if (!written.secondProblem.isEmpty()) return written;
    const QString folder = QFileInfo(secondPart).absolutePath();
    if (!files::MakeOwnFolder(folder)) {
        written.secondProblem = tr("%1 cannot be made").arg(folder);
        return written;
    }
    removeParts(folder);
    // The complete copy is copied as it is: it is closed, and nothing else writes it.
    written.secondProblem = copyFile(partPath, secondPart);
    if (written.secondProblem.isEmpty() && !engine::Database::Copying::FlushToDisk(secondPart))
        written.secondProblem = tr("the copy could not be written to the disk");
    if (!written.secondProblem.isEmpty()) QFile::remove(secondPart);
    return written;
}

void Keeper::step() {
    if (m_flushing.valid()) {
        // The disk's work is done on a thread of its own; the copy is named when it is over.
        if (m_flushing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        m_timer->stop();
        completed(m_flushing.get());
        return;
    }
    if (!m_copy) {
        m_timer->stop();
        return;
    }
    try {
        // kPagesPerStep pages are copied per tick; a false result means more remain and the timer
        // keeps running.
        if (!m_copy->Step(kPagesPerStep)) return;
    } catch (const engine::DbError& e) {
        failed(e.description());
        return;
    }
    m_copy.reset();
    m_flushing = writingOut(std::launch::async);
    // The timer now polls every 10 ms for the worker to finish instead of copying pages.
    m_timer->start(10);  // looks now and then whether the disk is done
}

// The .part file takes its final name only after a successful flush, so every listed copy is
// whole. Pruning runs after the rename, so the new copy is counted.
bool Keeper::completed(const Written& written) {
    if (!written.flushed) return failed(tr("the copy could not be written to the disk"));
    if (!QFile::rename(m_partPath, m_finalPath)) return failed(tr("the copy could not be named %1").arg(m_finalPath));
    noteWhy(m_finalPath, m_why);
    prune(FolderFor(m_dataFile), m_dataFile, m_clock());
    if (m_secondPart.isEmpty()) return true;
    QString problem = written.secondProblem;
    if (problem.isEmpty() && !QFile::rename(m_secondPart, m_secondFinal))
        problem = tr("the copy could not be named %1").arg(m_secondFinal);
    if (problem.isEmpty()) {
        noteWhy(m_secondFinal, m_why);
        prune(QFileInfo(m_secondFinal).absolutePath(), m_dataFile, m_clock());
        return true;
    }
    // A failure in the second folder is reported once but still returns true, because the primary
    // copy exists.
    QFile::remove(m_secondPart);
    tellOnce(m_toldSecond, tr("Tallyroll could not put its copy of %1 in the second backup folder: %2.\n\nThe "
                              "copy is kept in %3 as always, and your work goes on; this is said once.")
                               .arg(QFileInfo(m_dataFile).fileName(), problem, QFileInfo(m_finalPath).absolutePath()));
    return true;
}

bool Keeper::failed(const QString& why) {
    m_timer->stop();
    m_copy.reset();
    // The worker thread is waited for before its files are deleted beneath it.
    if (m_flushing.valid()) m_flushing.wait();
    m_flushing = {};
    QFile::remove(m_partPath);
    if (!m_secondPart.isEmpty()) QFile::remove(m_secondPart);
    tellOnce(m_told, tr("Tallyroll could not make its automatic copy of %1 in %2: %3\n\nYour work goes on as "
                        "before; this is said once.")
                         .arg(QFileInfo(m_dataFile).fileName(), QFileInfo(m_finalPath).absolutePath(), why));
    return false;
}

void Keeper::tellOnce(bool& told, const QString& problem) {
    // Each kind of problem has its own flag, so each is reported at most once per Keeper, and not
    // at all when no callback is set.
    if (told || !onProblem) return;
    told = true;
    onProblem(problem);
}

}  // namespace backups
