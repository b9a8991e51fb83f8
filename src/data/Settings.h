#pragma once

#include "ProgramState.h"

// The general settings in WINKVT.INI, section TR, and the reports' TLYROLL.INI, both in the
// Windows directory.
namespace settings {

// A recent file's path is read whole up to the longest path the system takes.
inline constexpr int kMostPathLength = 4096;

QString GeneralSettingsPath();  // .../WINKVT.INI
QString ReportSettingsPath();   // .../TLYROLL.INI

// Reads File1-File4, CW, CID, the main window's place and state and the second backup folder; a missing file keeps the start values, an unreadable value keeps
// the variable as it was.
void LoadSettings(ProgramState& st);

// Writes File1-File4, CW, CID and the main window's place and state back; failures are ignored.
void SaveSettings(const ProgramState& st);

// The language the teacher chose ("de"), empty for the desktop's; and the choice written (false when
// the settings file cannot be written). Read once at the start, before any window is made.
QString LanguageChoice();
bool SaveLanguageChoice(const QString& code);

// Writes the second folder the backups are also copied to (empty for none); false when it cannot.
bool SaveBackupFolder(const QString& folder);

}  // namespace settings
