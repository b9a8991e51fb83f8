/*
 * Starts a CUPS scheduler of its own in a temporary folder, points this process and the tools it
 * starts at it, and wraps the command-line tools the tests need. The constructor stops at the
 * first missing prerequisite and leaves the reason in m_why. The queue is set up only once the
 * scheduler's socket exists. A file device writes printed jobs to out.pdf, and the scheduler logs
 * them to page_log, which jobs() parses.
 */
#include "PrintServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <cups/cups.h>
#include <unistd.h>

namespace {

const char* const kScheduler = "/usr/sbin/cupsd";
const char* const kQueue = "Classroom";

bool writeFile(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

}  // namespace

PrintServer::PrintServer() {
    if (!QFileInfo(kScheduler).isExecutable()) {
        m_why = "the CUPS scheduler is not installed (package cups)";
        return;
    }
    if (::geteuid() != 0) {
        m_why = "a scheduler of one's own needs root's rights";
        return;
    }
    const QString dir = m_dir.path();
    for (const char* sub : {"spool", "tmp", "cache", "state", "ppd"}) QDir(dir).mkpath(sub);
    // Qt's permission flags use one hex digit for each of owner, user, group and other. So 0x7777
    // lets everyone read, write and enter tmp, and 0x7755 leaves the folder writable only by its
    // owner and the current user.
    QFile::setPermissions(dir + "/tmp", QFileDevice::Permissions(0x7777));
    QFile::setPermissions(dir, QFileDevice::Permissions(0x7755));
    const QString files = QString(
                              "ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\nStateDir %1/state\n"
                              "ErrorLog %1/error_log\nAccessLog %1/access_log\nPageLog %1/page_log\nFileDevice Yes\n"
                              "User lp\nGroup lp\nSystemGroup root\n")
                              .arg(dir);
    // The scheduler listens only on a socket in the folder and allows every request without
    // authentication.
    const QString server = QString(
                               "Listen %1/cups.sock\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                               "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n  </Limit>\n</Policy>\n")
                               .arg(dir);
    if (!writeFile(dir + "/cups-files.conf", files) || !writeFile(dir + "/cupsd.conf", server)) {
        m_why = "the scheduler's settings could not be written";
        return;
    }
    m_scheduler = std::make_unique<QProcess>();
    m_scheduler->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_scheduler->start(kScheduler, {"-f", "-c", dir + "/cupsd.conf", "-s", dir + "/cups-files.conf"});
    const QString socket = dir + "/cups.sock";
    // Polls every 20 ms, for up to 10 seconds, for the socket to appear, and gives up early if the
    // scheduler exits.
    QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(socket) && !deadline.hasExpired() && m_scheduler->state() != QProcess::NotRunning)
        QThread::msleep(20);
    if (!QFileInfo::exists(socket)) {
        m_why = "the scheduler did not start";
        return;
    }
    qputenv("CUPS_SERVER", socket.toLocal8Bit());  // for the tools started here
    cupsSetServer(socket.toLocal8Bit().constData());  // for this process, which may have asked another
    // CUPS_SERVER already points at this scheduler here, so lpadmin sets up the queue on it rather
    // than on the system's. -E enables the queue, and the second call makes it the default.
    if (!run("lpadmin", {"-p", kQueue, "-E", "-v", "file://" + dir + "/out.pdf", "-m",
                         "lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd", "-o", "PageSize=A4"}) ||
        !run("lpadmin", {"-d", kQueue}))
        m_why = "the queue could not be set up (package cups-filters gives its driver)";
}

PrintServer::~PrintServer() {
    if (m_scheduler && m_scheduler->state() != QProcess::NotRunning) {
        // Asks the scheduler to stop, and kills it if it has not stopped within 5 seconds.
        m_scheduler->terminate();
        if (!m_scheduler->waitForFinished(5000)) m_scheduler->kill();
        m_scheduler->waitForFinished(5000);
    }
    qunsetenv("CUPS_SERVER");
    // A null server makes libcups go back to its default server for the rest of the process.
    cupsSetServer(nullptr);
}

bool PrintServer::run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    // True only when the tool starts, ends normally within 30 seconds and exits with 0.
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool PrintServer::waitForJobs() {
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        QProcess p;
        p.start("lpstat", {"-W", "not-completed", "-o", kQueue});
        // lpstat prints nothing when the queue has no unfinished jobs. It is polled every 100 ms
        // until the 30 seconds run out.
        if (p.waitForFinished(10000) && p.exitCode() == 0 && p.readAllStandardOutput().trimmed().isEmpty()) return true;
        QThread::msleep(100);
    }
    return false;
}

QString PrintServer::output() const { return m_dir.filePath("out.pdf"); }

QStringList PrintServer::jobs() const {
    // Each line: queue user job-id [date] total pages billing host job-name media sides.
    QFile log(m_dir.filePath("page_log"));
    QStringList jobs;
    if (!log.open(QIODevice::ReadOnly)) return jobs;
    // The job name may hold spaces, so it is the greedy middle between the host and the last two
    // fields. For example, a line ending "total 1 - localhost Student Scores - Biology A4
    // one-sided" gives "Student Scores - Biology: 1". A missing log gives an empty list, and lines
    // that do not match are skipped.
    static const QRegularExpression line("^\\S+ \\S+ \\d+ \\[[^]]*\\] total (\\d+) \\S+ \\S+ (.*) \\S+ \\S+$");
    for (const QString& text : QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts))
        if (const auto match = line.match(text); match.hasMatch()) jobs << match.captured(2) + ": " + match.captured(1);
    return jobs;
}

bool PrintServer::rejectJobs() { return run("cupsreject", {kQueue}); }
