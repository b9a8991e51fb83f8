#pragma once

#include <QString>
#include <memory>

class QProcess;

// Another program working on a data file, in a process of its own, for as long as the object
// lives: another Tallyroll window keeping the file open (with its lock), a tool in the middle
// of a long change holding SQLite's exclusive lock (as `sqlite3` does after BEGIN EXCLUSIVE), or
// Tallyroll in the middle of its automatic copy of the file.
class OtherProgram {
public:
    enum class Holds { TallyrollWindow, ExclusiveLock, HalfABackup };

    // Starts the program and waits until it holds the file; started() says whether it does.
    OtherProgram(const QString& file, Holds how);
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    bool started() const;
    qint64 pid() const;
    // Lets go of the file and ends, as the program closing would.
    void quit();
    // Ends without letting go, as a program that crashed: its lock file stays behind.
    void kill();

    // The other program's side: when the test program was started as one, holds the file as asked
    // until its input closes and returns the exit code; otherwise returns -1 at once.
    static int RunIfAsked();

private:
    std::unique_ptr<QProcess> m_process;
    bool m_held = false;
};

// A small file system of its own (tmpfs) mounted on a folder: a disk that fills up, or one that
// can only be read. Mounting needs root's right to mount; available() is false where it is missing.
class SmallDisk {
public:
    SmallDisk(const QString& folder, int kilobytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool available() const { return m_mounted; }
    // From now on the disk can only be read.
    bool makeReadOnly();

private:
    QString m_folder;
    bool m_mounted = false;
};
