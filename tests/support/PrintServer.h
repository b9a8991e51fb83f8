#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

class QProcess;

// A print system of its own for as long as the object lives, as on a teacher's desktop: a CUPS
// scheduler on a socket in a temporary folder, with one queue, "Classroom", the default, holding
// A4 paper, that writes what it prints to a PDF file. The program in this process talks to it
// (CUPS_SERVER is set to its socket, as is the server this process asks). Needs the scheduler (package cups) and root's rights;
// available() is false, with the reason in why(), where either is missing.
class PrintServer {
public:
    PrintServer();
    ~PrintServer();
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    bool available() const { return m_why.isEmpty(); }
    QString why() const { return m_why; }

    // Waits until every job is done; false when one is still waiting after 30 seconds.
    bool waitForJobs();
    // The PDF of the last job printed.
    QString output() const;
    // The jobs' names and page counts, as the queue logged them ("Student Scores - Biology: 1").
    QStringList jobs() const;
    // From now on the queue refuses jobs, as a printer an administrator stopped.
    bool rejectJobs();

private:
    bool run(const QString& program, const QStringList& arguments);

    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_scheduler;
    QString m_why;
};
