#pragma once

#include "ProgramState.h"

#include <optional>

class Ui;

// Creating, opening, upgrading and closing data files. Callers learn the outcome through
// FileName: non-empty means a file is open and ready.
namespace datafile {

// The filter of the dialogs that choose a data file, "Tallyroll Files|*.TLR", its description in the
// teacher's language; it is a QString wherever one is wanted.
struct FileFilter {
    operator QString() const;
};
inline constexpr FileFilter kFileFilter;
inline constexpr const char* kDefaultExt = "TLR";

// Accepts a name whose extension is TLR in any letter case and sets LockFileName; otherwise shows
// "File must have .TLR as extension" and returns false (FileName is left to the caller).
bool CheckName(ProgramState& st, Ui& ui, const QString& name);

// Why a chosen file cannot be opened at all (it is not there, is a folder, or cannot be read), or
// an empty text when it can be tried.
QString WhyNotOpenable(const QString& path);

// What File > Open tells the teacher about a file that is not a data file it can open (missing, a
// folder, unreadable, no database, or a database of another shape), or an empty text when the
// file is one. Reads the file only. An encrypted file is taken to be one until its password is
// given (IsLocked).
QString WhyNotADataFile(const QString& path);

// Whether a file is encrypted and its password has not been given in this run: nothing of it can
// be read before it is.
bool IsLocked(const QString& path);

// Gives an encrypted file its password: true when it is the file's (the file can then be opened
// and read for the rest of the run), false when it is not. DbError when the file cannot be read.
bool Unlock(const QString& path, const QString& password);

// Builds a new data file at FileName and closes it; DbError 3204 when the file exists.
void CreateDB(ProgramState& st);

enum class OpenResult { Opened, WrongPassword, Failed };

// Opens FileName: upgrades older formats in one transaction, adds the Security row on the first
// opening, checks FilePassword and opens the table record sets. On success the previous file (if
// any) is released. A wrong password is told so (WrongPassword) and leaves no file open. Any
// other failure shows "OpenDB " and the reason and leaves the previous file fully in place (or no
// file, when none was open); FileName then names whatever is open.
OpenResult OpenDB(ProgramState& st, Ui& ui);

// What a wrong password is told: "Password is incorrect.", and when more was typed than a password
// can hold, that passwords have at most 10 characters.
QString WrongPassword(const QString& typed);

// The password a file was given, read without changing anything; none when the file has never
// been opened (its first opening sets it). DbError when the file cannot be read, among them
// ErrNotValidPassword for an encrypted file that is locked.
std::optional<QString> StoredPassword(const QString& path);

// Closes the data file and deletes its lock file; errors are ignored.
void CloseDataFile(ProgramState& st);

// Releases every record set and the database, leaving FileName empty: the "no file" state.
void ForgetDataFile(ProgramState& st);

// Whether two paths name the same file (relative spellings, "..", symbolic links).
bool SameFile(const QString& a, const QString& b);

// CloseDataFile, SaveSettings, then the end of the program.
void ShutDown(ProgramState& st);

}  // namespace datafile
