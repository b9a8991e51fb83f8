#include "Backups.h"

#include "Schema.h"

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

const char* const kStamp = "yyyy-MM-dd HH.mm.ss";

QString baseName(const QString& dataFile) { return QFileInfo(dataFile).completeBaseName(); }

// A copy being written: hidden, and not a copy's name.
QString partName(const QString& finalName) { return "." + finalName + ".part"; }

void makePrivateFolder(const QString& folder) {
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace

QString FolderFor(const QString& dataFile) {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath("Tallyroll/backups/" + QFileInfo(dataFile).fileName());
}

QString NameFor(const QString& dataFile, const QDateTime& at) {
    return QString("%1 %2.TLR").arg(baseName(dataFile), at.toLocalTime().toString(kStamp));
}

QDateTime TimeOf(const QString& dataFile, const QString& copyName) {
    const QString prefix = baseName(dataFile) + " ";
    if (!copyName.startsWith(prefix) || !copyName.endsWith(".TLR")) return {};
    QString stamp = copyName.mid(prefix.size(), copyName.size() - prefix.size() - 4);
    // A second copy within the same second is numbered: "... 12.00.00 (2).TLR".
    stamp.remove(QRegularExpression(" \\(\\d+\\)$"));
    return QDateTime::fromString(stamp, kStamp);
}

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

QStringList CopiesOf(const QString& dataFile) {
    QList<std::pair<QDateTime, QString>> found;
    const QDir folder(FolderFor(dataFile));
    for (const QString& name : folder.entryList({"*.TLR"}, QDir::Files)) {
        const QDateTime at = TimeOf(dataFile, name);
        if (at.isValid()) found.append({at, folder.filePath(name)});
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        // Within one second, the numbered copy is the later one.
        return a.second.size() != b.second.size() ? a.second.size() > b.second.size() : a.second > b.second;
    });
    QStringList paths;
    for (const auto& f : found) paths << f.second;
    return paths;
}

Contents Describe(const QString& copyPath) {
    Contents c;
    try {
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
            c.lastScore = QDate::fromString(counts.value(3).toString().left(10), Qt::ISODate);
        }
        db.Close();
    } catch (const engine::DbError& e) {
        c.problem = e.description();
    }
    return c;
}

void PutInPlace(const QString& copyPath, const QString& dataFile) {
    const QString incoming = dataFile + ".restoring";
    QFile::remove(incoming);
    if (!QFile::copy(copyPath, incoming))
        throw engine::DbError(engine::ErrGeneral, QString("The copy could not be written beside %1.").arg(dataFile));
    QFile::setPermissions(incoming, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    std::error_code error;
    std::filesystem::rename(incoming.toStdString(), dataFile.toStdString(), error);
    if (error) {
        QFile::remove(incoming);
        throw engine::DbError(engine::ErrGeneral, QString("%1 could not be replaced: %2.").arg(dataFile, QString::fromStdString(error.message())));
    }
}

Keeper::Keeper(std::function<QDateTime()> clock) : m_clock(std::move(clock)), m_timer(new QTimer(this)) {
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, &Keeper::step);
}

Keeper::~Keeper() = default;

bool Keeper::isCopying() const { return m_copy != nullptr || m_flushing.valid(); }

bool Keeper::Copy(engine::Database& db, const QString& dataFile, Reason reason) {
    Finish();
    if (!db.isOpen()) return false;
    const QDateTime now = m_clock();
    if (reason != Reason::BeforeChange) {
        const QStringList copies = CopiesOf(dataFile);
        const QDateTime last = copies.isEmpty() ? QDateTime() : TimeOf(dataFile, QFileInfo(copies.first()).fileName());
        if (last.isValid() && last > now.addSecs(-3600) && last <= now) return true;
    }
    const QString folder = FolderFor(dataFile);
    makePrivateFolder(folder);
    // A copy broken off by a program that died is no backup.
    for (const QString& part : QDir(folder).entryList({".*.part"}, QDir::Files | QDir::Hidden)) QFile::remove(QDir(folder).filePath(part));
    m_dataFile = dataFile;
    QString name = NameFor(dataFile, now);
    // Two copies within the same second (a step right after opening) keep both.
    for (int n = 2; QFile::exists(QDir(folder).filePath(name)); ++n)
        name = NameFor(dataFile, now).replace(".TLR", QString(" (%1).TLR").arg(n));
    m_finalPath = QDir(folder).filePath(name);
    m_partPath = QDir(folder).filePath(partName(name));
    try {
        m_copy = std::make_unique<engine::Database::Copying>(db, m_partPath);
    } catch (const engine::DbError& e) {
        return failed(e.description());
    }
    if (reason != Reason::Opened) return Finish();
    m_timer->start(0);
    return true;
}

bool Keeper::Finish() {
    if (!m_copy && !m_flushing.valid()) return true;
    m_timer->stop();
    if (m_copy) {
        try {
            // Another program's change in the middle is waited out, as a statement waits for it.
            for (int tries = 0; !m_copy->Step(-1); ++tries)
                if (tries > 100) throw engine::DbError(engine::ErrLocked, "another program kept the file busy");
        } catch (const engine::DbError& e) {
            return failed(e.description());
        }
        m_copy.reset();
        m_flushing = std::async(std::launch::deferred, &engine::Database::Copying::FlushToDisk, m_partPath);
    }
    return completed(m_flushing.get());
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
        if (!m_copy->Step(kPagesPerStep)) return;
    } catch (const engine::DbError& e) {
        failed(e.description());
        return;
    }
    m_copy.reset();
    m_flushing = std::async(std::launch::async, &engine::Database::Copying::FlushToDisk, m_partPath);
    m_timer->start(10);  // looks now and then whether the disk is done
}

bool Keeper::completed(bool flushed) {
    if (!flushed) return failed("the copy could not be written to the disk");
    if (!QFile::rename(m_partPath, m_finalPath)) {
        QFile::remove(m_partPath);
        return failed(QString("the copy could not be named %1").arg(m_finalPath));
    }
    // Older copies beyond the keeping rule go.
    QList<QDateTime> made;
    for (const QString& path : CopiesOf(m_dataFile)) made << TimeOf(m_dataFile, QFileInfo(path).fileName());
    const QList<QDateTime> remove = ToRemove(made, m_clock());
    for (const QString& path : CopiesOf(m_dataFile))
        if (remove.contains(TimeOf(m_dataFile, QFileInfo(path).fileName()))) QFile::remove(path);
    return true;
}

bool Keeper::failed(const QString& why) {
    m_timer->stop();
    m_copy.reset();
    if (m_flushing.valid()) m_flushing.wait();
    m_flushing = {};
    QFile::remove(m_partPath);
    if (m_told || !onProblem) return false;
    m_told = true;
    onProblem(QString("Tallyroll could not make its automatic copy of %1 in %2: %3\n\nYour work goes on as "
                      "before; this is said once.")
                  .arg(QFileInfo(m_dataFile).fileName(), QFileInfo(m_finalPath).absolutePath(), why));
    return false;
}

}  // namespace backups
