#pragma once

#include "Backups.h"
#include "History.h"
#include "StoredAverages.h"
#include "platform/engine/Engine.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// The state every window shares: the open data file with its record sets, the current class and
// student, the refresh flags, the plot's class lists and the settings read at start-up.
struct ProgramState {
    engine::Workspace* MainWorkspace = nullptr;
    engine::Database CurrentDB;

    engine::Recordset ClassesRS;
    engine::Recordset AssignmentsRS;
    engine::Recordset StudentsRS;
    engine::Recordset StudentClassRS;
    engine::Recordset ScoresRS;
    engine::Recordset SecurityRS;
    engine::Recordset RosterRS;
    engine::Recordset ClassAssignmentsRS;

    QString FileName;
    QString LockFileName;
    QString FilePassword;

    std::int32_t CurrentClassID = 0;
    std::int32_t SelectedStudentID = 0;

    bool Loading = false;
    bool NeedRefresh = false;
    // The settings file did not exist when the program started: a new teacher.
    bool FirstStart = false;

    std::int16_t NumClasses = 0;
    QStringList ClassNameList;
    QList<bool> ClassSelected;

    std::int16_t ColumnWidth = 0;
    // Where the main window was when the program last ended (not maximised), and whether it was
    // maximised; an empty rectangle before it ever ended.
    QRect WindowRect;
    bool WindowMaximized = false;
    // The grade sheet's CSV export has a row of dates and a row of maximum points under its heading.
    bool CsvNoteRows = false;
    std::array<QString, 4> RecentFiles;
    std::int32_t StartTime = 0;

    QString ReportPath;

    // The history of the open file and the steps this run can undo.
    history::Recorder History;
    // The stored averages of the open file, kept equal to its scores at every commit.
    averages::Keeper Averages;
    // The automatic copies of the open file.
    backups::Keeper Backups;

    // A data file is open and its record sets can be used.
    bool isFileOpen() const { return CurrentDB.isOpen(); }
};
