#pragma once

#include "HelpTopics.h"
#include "platform/ui/Form.h"

#include <optional>

class HelpItems;
class QStackedWidget;
class StartPanel;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;

// The main window: holds the grade sheet and the student window as child windows, and offers File
// and Help while no child window is active.
class MDITallyroll : public Form {
    Q_OBJECT

public:
    explicit MDITallyroll(Context& ctx);
    ~MDITallyroll() override;

    void CreateTR();
    void OpenTR();
    // Opens a named file as File > Open opens the chosen one: the same checks, password prompt
    // and messages.
    void OpenTR(const QString& file);

    // Opens the sample grade book (a school year of four classes), writing it to the user's data
    // folder first when it is not there yet.
    void OpenSample();

    // Saves everything the open file holds to a new file the teacher names, and goes on in that
    // one: the way out when the open file was moved or deleted under the program.
    void SaveOpenFileAs();
    // Puts a backup in the place of a data file that is not open (the file as it is is copied
    // first) and opens it; or copies a backup to a file the teacher names and opens that.
    void RestoreBackup(const QString& copy, const QString& dataFile);
    void OpenBackupAsCopy(const QString& copy);
    // Before the open file is closed: when it was moved or deleted while open, offers to save what
    // the program still holds to a new file.
    void OfferToKeepMovedFile();

    // Opens a file, as File > Open would, once this window is first shown (a file named on the
    // command line).
    void OpenWhenShown(const QString& file) { m_openWhenShown = file; }

    void NewMenu_Click();
    void OpenMenu_Click();
    // The file's own commands, whether or not a grade book is open: a second folder for the
    // automatic copies; a copy restored in a file's place or opened as a copy (of `dataFile`, or of
    // the file open or opened last); the open file's history emptied.
    void BackupsMenu_Click();
    void RestoreBackupMenu_Click(const QString& dataFile = {});
    void ClearHistoryMenu_Click();
    // The open file written anew encrypted with its password (asked for first, twice), or plain
    // again; a backup is made first, and the file is opened again as what it now is.
    void EncryptMenu_Click();
    void DecryptMenu_Click();
    void SetEncrypted(bool encrypted);
    void RecentMenu_Click(int index);
    void ExitMenu_Click();

    // Shows a window as a child of this one and makes it the active child; a window of a fixed
    // size (the student window) opens at that size, the others fill the main window.
    void ShowChild(Form& child);
    // Shows the window where it was when the program last ended, maximised if it was then, as
    // long as that place is on a screen now.
    void ShowAsBefore();
    // The title names where the teacher is: the class shown (none: no class), the open file, the
    // program ("Biology 9b \u2014 Grades 2026.TLR \u2014 Tallyroll").
    void ShowTitle(const QString& className = {});

    // The child windows work on the open file; a newly opened (or lost) file ends them.
    void UnloadChildren();

    QMenuBar* menuBar() const { return m_menuBar; }
    QMdiArea* mdiArea() const { return m_mdi; }

    QMenu* FileMenu;
    QAction* NewMenu;
    QAction* OpenMenu;
    QAction* BackupsMenu;
    QAction* RestoreBackupMenu;
    QAction* ClearHistoryMenu;
    QList<QAction*> RecentMenus;  // the four files opened last, shown when there are any
    QAction* ExitMenu;
    HelpItems* Help;  // the Help menu's items
    QMenu* HelpMenu;
    StartPanel* Start;  // shown while no grade book is open

    int HelpTopic() const override { return help::GettingStarted; }

protected:
    void Form_Activate() override;
    void showEvent(QShowEvent* e) override;
    void Form_Unload() override;
    bool followsWindowActivation() const override { return true; }
    void CloseBox() override { ExitMenu_Click(); }

private:
    void subWindowActivated(QMdiSubWindow* window);
    // When a child goes or hides, the menus and the activation pass to a child still shown.
    void activateRemainingChild();
    void showMenusOf(Form* child);
    // The window a newly opened file is shown in (the grade sheet).
    void showFileWindow();
    // After a refused choice: FileName names the file that is still open, if any.
    void keepOpenFileName(const QString& previous, const QString& previousLock);
    // After a file is opened or made: it goes first among the recent files.
    void rememberOpenFile();
    void showRecentFiles();
    void showOpenedFile();
    void openAndShow(const QString& file);
    // After a file could not be opened: its backups are offered, when there are any.
    void offerBackups(const QString& file);
    void openRecent(const QString& file);
    // Asks for a new file's name and copies the open file there; the copy's path, or nothing.
    std::optional<QString> saveCopy();

    QMenuBar* m_menuBar;
    QAction* m_recentEnd;  // the separator after the recent files
    QString m_openWhenShown;
    QMdiArea* m_mdi;
    QStackedWidget* m_stack;  // the start panel, or the child windows
};
