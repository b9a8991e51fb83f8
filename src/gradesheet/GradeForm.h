#pragma once

#include "GradeSheetState.h"
#include "platform/ui/Form.h"

#include <QHash>
#include <QPalette>
#include <QPoint>
#include <QPointer>
#include <QVector>
#include <cstdint>
#include <optional>
#include <functional>

namespace marks {
struct Cell;
}

namespace engine {
class DbError;
}
namespace classcsv {
struct Sheet;
}
class GridControl;
class HelpItems;
class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QValidator;
class QMenu;
class QPushButton;
class QTimer;
class TextLine;

// The grade sheet: one class at a time, students down, assignments across, an average and a grade
// per student. Every keystroke in a cell or a panel box is stored at once.
class GradeForm : public Form, public GradeSheetState, private GradeSheetWork {
    Q_OBJECT

public:
    explicit GradeForm(Context& ctx);
    ~GradeForm() override;

    // Public procedures.
    void CalculateAverage();
    void FillAssignment();
    void FillClassInfo();
    void FillGradeGrid();
    void HideGradeGrid();
    void PositionGradeGrid();
    void QueryRS();
    void ShowGradeGrid();
    void ShowGradeText();
    void UpdateForm();
    void UpdateMenus();
    // Stores the editor's text as the edit cell's score; false when the file did not take it.
    bool UpdateScore();
    void RecalculateAll();

    // Handlers.
    void GradeGrid_RowColChange();
    void GradeText_Change();
    void GradeTextTimer_Timer();
    void CalculateTimer_Timer();
    void HousekeepingTimer_Timer();
    void ClassNameBox_Change();
    void ClassNameBox_LostFocus();
    void TermBox_Change();
    void NotesBox_Change();
    void UseWeightsBox_Click();
    void DescriptionBox_Change();
    void DescriptionBox_LostFocus();
    void MaxPointsBox_Change();
    void MaxPointsBox_LostFocus();
    void WeightBox_Change();
    void WeightBox_LostFocus();
    void DateBox_Change();
    void DateBox_LostFocus();

    void ChangePWMenu_Click();
    void EncryptMenu_Click();
    void DecryptMenu_Click();
    // The File menu offers to encrypt a plain file and to decrypt an encrypted one.
    void showEncryptionItem();
    void CloseTRMenu_Click();
    void HideClassInfoMenu_Click();
    void HideAsnInfoMenu_Click();
    void ColWidthMenu_Click();
    void AddClassMenu_Click();
    void SelectClassMenu_Click();
    void ChangeClsRstrMenu_Click();
    void AddAssignmentMenu_Click();
    void DeleteClassMenu_Click();
    void NewTermMenu_Click();
    void CategoriesMenu_Click();
    void GradingScaleMenu_Click();
    // The teacher chose the assignment's category or ticked Never drop.
    void CategoryList_Activated();
    void DeleteStudentMenu_Click();
    void DeleteAssignmentMenu_Click();
    void StudentInfoMenu_Click();
    void StudentReportsMenu_Click();
    void AsnReportsMenu_Click();
    void ClassReportsMenu_Click();
    void AddCusRepMenu_Click();
    // The class as a spreadsheet: the grade sheet written out, a class list read in.
    void ExportCsvMenu_Click();
    void ExportXlsxMenu_Click();
    void ImportCsvMenu_Click();
    void ImportScoresMenu_Click();
    // Marks on the current cell, or on every selected cell: excused (left out of the average) and late.
    void MarkExcusedMenu_Click();
    void MarkLateMenu_Click();
    void GiveZeroMenu_Click();
    void GiveAllZeroMenu_Click();
    void CommentMenu_Click();
    void StatisticsMenu_Click();
    // Undo and redo of the last steps, the history of the cell, student, assignment or file.
    void UndoMenu_Click();
    void RedoMenu_Click();
    void HistoryMenu_Click();
    void ClearHistoryMenu_Click();
    // The automatic copies of the file: a second folder they also go to; and a chosen one restored
    // in the file's place or opened as a copy.
    void BackupsMenu_Click();
    void RestoreBackupMenu_Click();
    // Whether a class is shown; if not, the teacher is told to choose one.
    bool classChosen();
    // The class as the grid shows it, in its order, for the exports; asks whether the comments
    // shown to students go out too, when there are any.
    classcsv::Sheet shownSheet() const;

    QList<QAction*> ChildMenus() const override;

    // Controls.
    GridControl* GradeGrid;
    QLineEdit* GradeText;
    QGroupBox* ClassInfoFrame;
    QLabel* NameLabel;
    QLineEdit* ClassNameBox;
    QLabel* TermLabel;
    QLineEdit* TermBox;
    QLabel* NotesLabel;
    QLineEdit* NotesBox;
    QLabel* WeigtLabel;
    QCheckBox* UseWeightsBox;
    QGroupBox* AsnInfoFrame;
    QLabel* DescriptionLabel;
    QLineEdit* DescriptionBox;
    QLabel* MaxPointsLabel;
    QLineEdit* MaxPointsBox;
    QLabel* AsnWeightLabel;
    QLineEdit* WeightBox;
    QLabel* DateLabel;
    QLineEdit* DateBox;
    TextLine* AsnStatsLabel;  // how the class did on the assignment shown
    // The assignment's category and whether its score is never dropped, in a class with categories.
    QLabel* CategoryLabel;
    QComboBox* CategoryList;
    QCheckBox* NeverDropBox;
    QTimer* CalculateTimer;
    QTimer* GradeTextTimer;
    QTimer* HousekeepingTimer;

    // Menus.
    QMenu* FileMenu;
    QAction* ChangePWMenu;
    QAction* EncryptMenu;  // shown for a plain file
    QAction* DecryptMenu;  // shown for an encrypted one
    QAction* CloseTRMenu;
    // Above the grid while the file refuses changes, and after, while values typed meanwhile wait.
    QFrame* NotStoredBar;
    QLabel* NotStoredLabel;
    QFrame* StoreLaterBar;
    QLabel* StoreLaterLabel;
    QPushButton* StoreThemCommand;
    QPushButton* ForgetThemCommand;
    void StoreThemCommand_Click();
    void ForgetThemCommand_Click();
    // In the blank area while no class is shown: what to do, as buttons.
    QWidget* NoClassPanel;
    QLabel* NoClassLabel;
    QPushButton* SelectClassCommand;
    QPushButton* AddClassCommand;

    QAction* ExportCsvMenu;
    QAction* ExportXlsxMenu;
    QAction* CsvNotesMenu;  // checked: the CSV export has its date and points rows
    QAction* ClearHistoryMenu;
    QAction* BackupsMenu;
    QAction* RestoreBackupMenu;
    QMenu* EditMenu;
    QAction* UndoMenu;
    QAction* RedoMenu;
    QAction* HistoryMenu;
    QMenu* FormatMenu;
    QAction* HideClassInfoMenu;
    QAction* HideAsnInfoMenu;
    QAction* ColWidthMenu;
    QMenu* ReportsMenu;
    QAction* StudentReportsMenu;
    QAction* AsnReportsMenu;
    QAction* ClassReportsMenu;
    QAction* AddCusRepMenu;
    QMenu* ClassesMenu;
    QAction* AddClassMenu;
    QAction* SelectClassMenu;
    QAction* ChangeClsRstrMenu;
    QAction* DeleteClassMenu;
    QAction* NewTermMenu;
    QAction* CategoriesMenu;
    QAction* GradingScaleMenu;
    QMenu* StudentsMenu;
    QAction* DeleteStudentMenu;
    QAction* StudentInfoMenu;
    QAction* ImportCsvMenu;
    QAction* ImportScoresMenu;
    QMenu* AssignmentsMenu;
    QAction* AddAssignmentMenu;
    QAction* DeleteAssignmentMenu;
    QAction* MarkExcusedMenu;
    QAction* MarkLateMenu;
    QAction* GiveZeroMenu;
    QAction* GiveAllZeroMenu;
    QAction* CommentMenu;
    QAction* StatisticsMenu;
    QMenu* CellMenu;  // the cell's context menu
    HelpItems* Help;  // the Help menu's items
    QMenu* HelpMenu;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Resize() override;
    void Form_Unload() override;
    // Closing the window closes its file, as File > Close does.
    void CloseBox() override { CloseTRMenu_Click(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Gives the cells 0 points as one step of the history, and shows them and the averages.
    void giveZero(const QList<marks::Cell>& cells, const QString& step);
    void buildPanels();
    void buildNoClassPanel();
    void buildMenus();
    void buildEditMenu();
    // The Edit menu names the steps undo and redo would take.
    void refreshEditMenu();
    // After an undo, redo or restore: what went wrong is said, and the sheet shows the file again.
    void showHistoryStep(const QString& command, bool done, const QString& problem, std::int32_t restoredClass);
    // The name of the step a keystroke in the edit cell belongs to, with what it stored.
    QString cellStep(const QString& text) const;
    void connectHandlers();
    using Handler = void (GradeForm::*)();
    // A menu command first finishes the edit of a box, as leaving the box would.
    void connectMenu(QAction* item, Handler handler);
    void leaveBoxes();
    // The LostFocus handler of a panel box (null for other widgets).
    Handler lostFocusOf(QObject* box) const;
    void focusMoved(QWidget* now);
    // Whether the data file this sheet shows is still the open one.
    bool onSheetFile() const;
    // The students whose averages the recompute timer shows: each change stores them with it, and
    // the Average column takes them a moment later.
    void queueAverage(int row);
    void calculateRow(int row, bool weighted);
    void showPendingAverages();
    // Scores below zero or above the assignment's maximum are stored, and marked for a second look.
    QString scoreNote(double score, int col) const;
    void markScore(int row, int col);
    void askAboutFarAbove();
    void markColumn(int col);
    void showEditorNote();
    void showStoredGrade();
    // With a screen reader listening, the keyboard coming to the grid goes on to its current cell's
    // editor, the cell scrolled into view: the reader says the cell, not the grid's row read out.
    void keyboardToCurrentCell();
    // Moves the cell editor by keyboard; the new cell is edited as if it had been clicked.
    bool moveEditor(int row, int col);
    // Where the teacher is on the sheet, by class, student and assignment (or column, for the
    // grade), and whether she was in a cell.
    struct Place {
        std::int32_t classId = 0, student = 0, assignment = 0;
        int col = -1;
        bool inCell = false;
    };
    Place place() const;
    // After a dialog has refreshed the sheet, the keyboard is back in the grid: in the cell left,
    // while its class is still the one shown and the cell is still on the sheet.
    void returnToGrid(const Place& left);
    bool editorKey(QKeyEvent* key);
    // Ctrl+C of several cells and Ctrl+V of several values; false: the editor's own copy or paste.
    bool copyBlock();
    bool pasteBlock();
    bool editorMouse(QMouseEvent* mouse);
    // The class's and the assignment's boxes above the grid, in the order Tab takes them.
    QList<QLineEdit*> panelBoxes() const;
    // The weight of the assignment shown, or why a class without weights takes none.
    void showWeight();
    // The assignment record the panel shows, or false when it shows none.
    bool moveToShownAssignment();
    bool storeAssignmentField(const QString& field, const QVariant& value);
    // A field of the class's record, as the step `step`; `notStored` begins what a failure says.
    void storeClassField(const QString& field, const QVariant& value, const QString& step, const QString& notStored);
    // Leaving the maximum points or the weight: a bad number is put back, a good one recomputes all.
    void showReportCatalog(const QString& category);
    void numberBoxLostFocus(QLineEdit* box, bool& changed, const QString& field, const QString& message);
    // Runs one change the teacher's typing makes; a failure is told as `notStored` ("The grade could
    // not be stored: ") and why. The teacher hears of a failure once; the changes after it, while it
    // lasts, try again at once and are not told again. `undone` puts what the file holds back on
    // screen (a cell, marked) when it failed.
    bool storeChange(const QString& notStored, const std::function<void()>& change, const std::function<void()>& undone = {});
    void reportStoreFailure(const QString& notStored, const engine::DbError& e);
    static QString storeFailureNote(int failure);
    // A failure that lasts until the disk, the other program or the folder lets the file change.
    static bool refusalLasts(int failure);
    QString storeFailureCause(int failure) const;  // "the disk that holds Biology.TLR is full"
    void buildNotStoredBars();
    void keepNotStored(std::int32_t student, std::int32_t assignment, const QString& typed, bool stored);
    void showNotStoredBars();
    void markNotStoredCells();
    void showStoredScore();
    void showNotStored(const QString& stored);
    void markTypedBox();
    void clearBoxMarks();

    // The marks of the score cells, by grid row and column; most cells have none.
    enum CellMarkFlag { kExcused = 1, kLate = 2, kDropped = 4 };
    int cellMarks(int row, int col) const { return m_cellMarks.value({row, col}); }
    void setCellMarks(int row, int col, int flags);
    void showCellMarks(int row, int col);
    // The columns before the Grade column: the names, the average and, in a class with a
    // grading scale, the letter it earns.
    static constexpr int kAverageCol = 1, kLetterCol = 2;
    // Shows the row's average, the letter it earns and whether a typed grade stands over it.
    void showAverage(int row, std::optional<double> average);
    void showGradeMark(int row);
    // Reads again whether the row's typed grade was typed before its average last changed.
    void findStaleGrade(int row);
    // Marks the scores of the row that the class's categories drop, and only those.
    void showDrops(int row);
    // The assignment panel's category row, shown in a class with categories.
    void showCategory();
    void toggleMark(int flag);
    // The score cells a command acts on: the selected ones, or the current one.
    QList<QPoint> targetCells() const;
    void showCellMenu(const QPoint& globalPos, bool fromKeyboard);
    void showColumnStatistics();
    // The cell's text changed: the panel's figures take it (when they are of its column).
    void columnScoreChanged(int row, int col);
    void extendSelection(int rows);

};
