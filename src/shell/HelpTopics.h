#pragma once

// The help file and the context numbers of its topics, as the Help buttons, the Help menus and F1
// ask for them.
namespace help {

inline constexpr const char* kFile = "Tlyroll.hlp";

enum Topic : int {
    NewAssignment = 1,
    AddClass = 2,
    Roster = 6,
    Password = 20,
    TechSupport = 22,
    GettingStarted = 26,
    CustomReportFormat = 28,
    CustomReport = 30,
    Reports = 40,
    StudentWindow = 41,
    Deleting = 42,
    ImportExport = 43,
    Backups = 44,
    PasswordProtection = 45,
    NotStored = 46,
    Statistics = 47,
    UndoHistory = 48,
    Categories = 50,
    GradingScale = 51,
    Comments = 52,
    Encryption = 54,
    Languages = 55,
};

}  // namespace help
