/*
 * Builds the grade sheet window and ties it to its handlers. The window holds a grid with a
 * floating one-line cell editor, two panels of class and assignment boxes, a panel shown when no
 * class is chosen, the menus and three timers. The constructor creates these in a fixed order and
 * wires them last. Each menu command passes through connectMenu, so any box being edited is
 * finished before the command runs. Form_Load resets the sheet, Form_Activate refreshes it once
 * when asked and runs the housekeeping timer, and Form_Deactivate and Form_Unload stop the timers
 * and finish typed edits.
 */
#include "GradeForm.h"
#include "GradeFormShared.h"

#include "data/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/GridControl.h"
#include "platform/ui/Labels.h"
#include "platform/ui/Twips.h"
#include "shell/Context.h"
#include "shell/MDITallyroll.h"
#include "shell/HelpItems.h"

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QTimer>

using namespace gradesheet;


namespace {

// Makes a named line edit. A maxLength of zero or less leaves Qt's default limit in place, which
// is how the number and date boxes are made.
QLineEdit* box(const char* name, int maxLength) {
    auto* b = new QLineEdit;
    b->setObjectName(name);
    if (maxLength > 0) b->setMaxLength(maxLength);
    return b;
}

// A box wide enough for this many average characters of its own font.
void widthFor(QLineEdit* box, int characters) {
    // Width is average character width times the count, plus two spaces and 8 pixels of frame. For
    // example, with a 7-pixel average and a 4-pixel space, 30 characters gives 210 + 8 + 8 = 226
    // pixels.
    const QFontMetrics metrics(box->font());
    box->setMinimumWidth(metrics.averageCharWidth() * characters + 2 * metrics.horizontalAdvance(' ') + 8);
}

// A panel at least as large as its arrangement in twips, larger when its texts need it.
void sizePanel(QGroupBox* frame, int widthTwips, int heightTwips) {
    // The size hint comes from the frame's layout, so this is called only after the layout and its
    // widgets are in place.
    const QSize needed = frame->sizeHint();
    frame->resize(std::max(twips::toPixels(widthTwips), needed.width()), std::max(twips::toPixels(heightTwips), needed.height()));
}

}  // namespace

// Made with no parent and as a sub-window, so it can live inside the MDI area.
GradeForm::GradeForm(Context& ctx) : Form(ctx, nullptr, Qt::SubWindow) {
    //: The grade sheet: a class's scores, averages and grades
    setWindowTitle(tr("Grades"));
    setMinimumSize(320, 240);
    // The starting size is set in twips and converted, as the panels are; the minimum size of 320
    // by 240 is in plain pixels.
    resize(twips::toPixels(9500), twips::toPixels(7000));

    // 20 rows and 20 columns are only a starting size.
    GradeGrid = new GridControl(this);
    GradeGrid->setObjectName("GradeGrid");
    GradeGrid->setRows(20);
    GradeGrid->setCols(20);
    GradeText = new QLineEdit(this);
    GradeText->setObjectName("GradeText");
    GradeText->setFrame(false);
    GradeText->setAlignment(Qt::AlignCenter);
    // It covers its cell: opaque, so that a keystroke repaints the editor and not the grid under it.
    GradeText->setAutoFillBackground(true);
    GradeText->hide();
    // Both the editor and the grid's table send their events to eventFilter, so the form sees keys
    // before those widgets handle them.
    GradeText->installEventFilter(this);
    GradeGrid->table()->installEventFilter(this);  // the keyboard coming to the grid: see keyboardToCurrentCell
    // A copy of the editor's palette as it is when the form is built.
    m_editorPalette = GradeText->palette();
    // Accepts from zero up to the schema's grade length of any characters except a newline. With a
    // length of 5, "A-" passes and "ABCDEF" does not. It is parented to the editor, so it is
    // deleted with it.
    m_gradeLength = new QRegularExpressionValidator(
        QRegularExpression(QString("^.{0,%1}$").arg(schema::TextSize("StudentClass", "Grade"))), GradeText);
    GradeGrid->table()->setAccessibleName(tr("Grades"));

    // buildMenus must come before buildNoClassPanel, whose buttons connect to SelectClassMenu and
    // AddClassMenu, the actions it creates.
    buildPanels();
    buildMenus();
    buildNoClassPanel();
    buildNotStoredBars();

    // Both single-shot timers fire once per start, and starting one again restarts its count.
    // CalculateTimer waits 10 ms, GradeTextTimer 100 ms.
    CalculateTimer = new QTimer(this);
    CalculateTimer->setInterval(10);
    CalculateTimer->setSingleShot(true);
    GradeTextTimer = new QTimer(this);
    GradeTextTimer->setInterval(100);
    GradeTextTimer->setSingleShot(true);
    // Not single-shot, so it fires every 100 ms from Form_Activate until one of the stop calls.
    HousekeepingTimer = new QTimer(this);
    HousekeepingTimer->setInterval(100);

    // Runs last because it connects to every widget, timer and action created above.
    connectHandlers();
}

void GradeForm::buildNoClassPanel() {
    // What to do first, in the blank area, while no class is shown.
    NoClassPanel = new QWidget(this);
    NoClassPanel->setObjectName("NoClassPanel");
    NoClassPanel->setAccessibleName(tr("No class shown"));
    NoClassLabel = new QLabel(tr("No class is shown. Choose one of the grade book's classes, or add a new class."));
    NoClassLabel->setWordWrap(true);
    // No mnemonics: Alt+S and Alt+A open the Students and Assignments menus.
    SelectClassCommand = new QPushButton(tr("Select Class..."));
    AddClassCommand = new QPushButton(tr("Add Class..."));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SelectClassCommand);
    buttons->addWidget(AddClassCommand);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(NoClassPanel);
    layout->addWidget(NoClassLabel);
    layout->addLayout(buttons);
    layout->addStretch();
    // Starts hidden; it stays out of view until something shows it.
    NoClassPanel->hide();
    // The buttons trigger the menu actions instead of calling handlers, so they go through
    // connectMenu's wrapper and finish any box edit first.
    connect(SelectClassCommand, &QPushButton::clicked, SelectClassMenu, &QAction::trigger);
    connect(AddClassCommand, &QPushButton::clicked, AddClassMenu, &QAction::trigger);
}

void GradeForm::buildPanels() {
    // Two lines: the name and the term, then the notes and the choice of weights.
    ClassInfoFrame = new QGroupBox(tr("Class Information"), this);
    ClassInfoFrame->setObjectName("ClassInfoFrame");
    //: The class's name
    NameLabel = new QLabel(tr("Name"));
    ClassNameBox = box("ClassNameBox", schema::TextSize("Classes", "ClassName"));
    //: Term = school term: the part of the year the class runs
    TermLabel = new QLabel(tr("Term"));
    TermBox = box("TermBox", schema::TextSize("Classes", "Term"));
    NotesLabel = new QLabel(tr("Notes"));
    NotesBox = box("NotesBox", schema::TextSize("Classes", "Notes"));
    WeigtLabel = new QLabel(tr("Use Weights"));
    UseWeightsBox = new QCheckBox;
    UseWeightsBox->setObjectName("UseWeightsBox");
    widthFor(ClassNameBox, 30);
    widthFor(TermBox, 24);
    widthFor(NotesBox, 48);
    // Row 0 holds Name and its box, then Term with its box spanning columns 3 and 4. Row 1 holds
    // Notes with its box spanning columns 1 and 2, then the weights label and checkbox in columns
    // 3 and 4.
    auto* classLayout = new QGridLayout(ClassInfoFrame);
    classLayout->addWidget(NameLabel, 0, 0);
    classLayout->addWidget(ClassNameBox, 0, 1);
    classLayout->addWidget(TermLabel, 0, 2);
    classLayout->addWidget(TermBox, 0, 3, 1, 2);
    classLayout->addWidget(NotesLabel, 1, 0);
    classLayout->addWidget(NotesBox, 1, 1, 1, 2);
    classLayout->addWidget(WeigtLabel, 1, 3, Qt::AlignRight);
    classLayout->addWidget(UseWeightsBox, 1, 4);
    // Extra width is shared between the name column and the term column.
    classLayout->setColumnStretch(1, 1);
    classLayout->setColumnStretch(3, 1);
    // The panel is placed at kClassFrameTop twips down, at the window's left edge.
    sizePanel(ClassInfoFrame, kClassFrameWidth, kClassFrameHeight);
    ClassInfoFrame->move(0, twips::toPixels(kClassFrameTop));

    // One line, left to right.
    AsnInfoFrame = new QGroupBox(tr("Assignment Information"), this);
    AsnInfoFrame->setObjectName("AsnInfoFrame");
    DescriptionLabel = new QLabel(tr("Description:"));
    DescriptionBox = box("DescriptionBox", schema::TextSize("Assignments", "Description"));
    MaxPointsLabel = new QLabel(tr("Max Points:"));
    MaxPointsBox = box("MaxPointsBox", 0);
    //: Weight = how much the assignment counts in the average
    AsnWeightLabel = new QLabel(tr("Weight:"));
    WeightBox = box("WeightBox", 0);
    DateLabel = new QLabel(tr("Date:"));
    DateBox = box("DateBox", 0);
    widthFor(DescriptionBox, 20);
    widthFor(MaxPointsBox, 6);
    widthFor(WeightBox, 5);
    // The width of a formatted date with a two-digit day and month, plus the width of "00" as
    // margin, so the date format in use fits whatever the locale.
    DateBox->setMinimumWidth(QFontMetrics(DateBox->font()).horizontalAdvance(runtime::FormatShortDate(QDate(2026, 12, 31)) + "00"));
    auto* asnLayout = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{DescriptionLabel, DescriptionBox, MaxPointsLabel, MaxPointsBox,
                                                      AsnWeightLabel, WeightBox, DateLabel, DateBox})
        asnLayout->addWidget(w);
    // The description box takes whatever width the fixed-size boxes leave.
    asnLayout->setStretchFactor(DescriptionBox, 1);
    // Below the fields: how the class did on the assignment, as scores are typed.
    AsnStatsLabel = new TextLine;
    AsnStatsLabel->setObjectName("AsnStatsLabel");
    AsnStatsLabel->setAccessibleName(tr("How the class did"));
    CategoryLabel = new QLabel(tr("Category:"));
    CategoryList = new QComboBox;
    CategoryList->setObjectName("CategoryList");
    CategoryList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CategoryList->setMinimumContentsLength(10);
    //: Drop = leave the lowest scores out of the average; this assignment's score never is
    NeverDropBox = new QCheckBox(tr("Never drop"));
    NeverDropBox->setObjectName("NeverDropBox");
    auto* asnLines = new QVBoxLayout(AsnInfoFrame);
    asnLines->addLayout(asnLayout);
    auto* secondLine = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{CategoryLabel, CategoryList, NeverDropBox}) {
        secondLine->addWidget(w);
        w->hide();  // until the class has categories
    }
    // Stretch 1 gives the statistics label the rest of the second line, whether or not the
    // category widgets are shown.
    secondLine->addWidget(AsnStatsLabel, 1);
    asnLines->addLayout(secondLine);
    // The combo box and the checkbox both run CategoryList_Activated, so that handler covers the
    // category and the Never drop choice together.
    connect(CategoryList, &QComboBox::activated, this, &GradeForm::CategoryList_Activated);
    connect(NeverDropBox, &QCheckBox::clicked, this, &GradeForm::CategoryList_Activated);
    sizePanel(AsnInfoFrame, kAsnFrameWidth, kAsnFrameHeight);
    // The two panels are as wide as each other, as designed.
    const int panelWidth = std::max(ClassInfoFrame->width(), AsnInfoFrame->width());
    ClassInfoFrame->resize(panelWidth, ClassInfoFrame->height());
    AsnInfoFrame->resize(panelWidth, AsnInfoFrame->height());

    NameByLabel(NameLabel, ClassNameBox);
    NameByLabel(TermLabel, TermBox);
    NameByLabel(NotesLabel, NotesBox);
    NameByLabel(WeigtLabel, UseWeightsBox);
    NameByLabel(DescriptionLabel, DescriptionBox);
    NameByLabel(MaxPointsLabel, MaxPointsBox);
    NameByLabel(AsnWeightLabel, WeightBox);
    NameByLabel(DateLabel, DateBox);
    NameByLabel(CategoryLabel, CategoryList);
    // These filters are removed again in the destructor, together with the editor's.
    for (QLineEdit* b : panelBoxes()) b->installEventFilter(this);
}

QList<QLineEdit*> GradeForm::panelBoxes() const {
    // The boxes are listed class panel first, then assignment panel, each left to right.
    return {ClassNameBox, TermBox, NotesBox, DescriptionBox, MaxPointsBox, WeightBox, DateBox};
}

void GradeForm::buildMenus() {
    FileMenu = new QMenu(tr("&File"), this);
    ChangePWMenu = FileMenu->addAction(tr("Change Password"));
    EncryptMenu = FileMenu->addAction(tr("E&ncrypt Grade Book..."));
    DecryptMenu = FileMenu->addAction(tr("&Decrypt Grade Book..."));
    //: File menu: closes the grade book
    CloseTRMenu = FileMenu->addAction(tr("Close "));
    FileMenu->addSeparator();
    ExportCsvMenu = FileMenu->addAction(tr("&Export Grade Sheet to CSV..."));
    ExportXlsxMenu = FileMenu->addAction(tr("Export Grade Sheet to &Spreadsheet (.xlsx)..."));
    CsvNotesMenu = FileMenu->addAction(tr("Dates and &Points Rows in CSV"));
    CsvNotesMenu->setCheckable(true);
    FileMenu->addSeparator();
    ClearHistoryMenu = FileMenu->addAction(tr("Clear &History..."));
    BackupsMenu = FileMenu->addAction(tr("Bac&kups..."));
    RestoreBackupMenu = FileMenu->addAction(tr("Restore from &Backup..."));
    buildEditMenu();

    FormatMenu = new QMenu(tr("F&ormat"), this);
    HideClassInfoMenu = FormatMenu->addAction(tr(kHideClass));
    HideAsnInfoMenu = FormatMenu->addAction(tr(kHideAsn));
    ColWidthMenu = FormatMenu->addAction(tr("Column Width"));

    ReportsMenu = new QMenu(tr("&Reports"), this);
    StudentReportsMenu = ReportsMenu->addAction(tr("Student Reports"));
    AsnReportsMenu = ReportsMenu->addAction(tr("Assignment Reports"));
    ClassReportsMenu = ReportsMenu->addAction(tr("Class Reports"));
    ReportsMenu->addSeparator();
    AddCusRepMenu = ReportsMenu->addAction(tr("Add Custom Report"));

    ClassesMenu = new QMenu(tr("&Classes"), this);
    AddClassMenu = ClassesMenu->addAction(tr("Add Class"));
    //: Term = school term: the part of the year a class runs
    NewTermMenu = ClassesMenu->addAction(tr("New Term from This Class..."));
    SelectClassMenu = ClassesMenu->addAction(tr("Select Class"));
    ChangeClsRstrMenu = ClassesMenu->addAction(tr("Change Class Roster"));
    DeleteClassMenu = ClassesMenu->addAction(tr("Delete Class"));
    ClassesMenu->addSeparator();
    CategoriesMenu = ClassesMenu->addAction(tr("Categories..."));
    GradingScaleMenu = ClassesMenu->addAction(tr("Grading Scale..."));

    StudentsMenu = new QMenu(tr("&Students"), this);
    DeleteStudentMenu = StudentsMenu->addAction(tr("Delete Student"));
    StudentInfoMenu = StudentsMenu->addAction(tr("View Information"));
    StudentsMenu->addSeparator();
    ImportCsvMenu = StudentsMenu->addAction(tr("&Import Class List from CSV..."));

    AssignmentsMenu = new QMenu(tr("&Assignments"), this);
    AddAssignmentMenu = AssignmentsMenu->addAction(tr("Add Assignment"));
    DeleteAssignmentMenu = AssignmentsMenu->addAction(tr("Delete Assigment"));
    AssignmentsMenu->addSeparator();
    ImportScoresMenu = AssignmentsMenu->addAction(tr("Import &Scores from CSV..."));
    AssignmentsMenu->addSeparator();
    // MarkExcusedMenu, MarkLateMenu and CommentMenu are also added to CellMenu. Each action is one
    // object in two menus, so its checked state, shortcut and single triggered connection are
    // shared.
    MarkExcusedMenu = AssignmentsMenu->addAction(tr("E&xcused (not counted)"));
    MarkExcusedMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    //: Late = the work was handed in late: a mark on the score
    MarkLateMenu = AssignmentsMenu->addAction(tr("&Late"));
    MarkLateMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    // Checkable, so the menu can show whether the mark is on.
    for (QAction* mark : {MarkExcusedMenu, MarkLateMenu}) {
        mark->setCheckable(true);
        mark->setShortcutVisibleInContextMenu(true);
    }
    CommentMenu = AssignmentsMenu->addAction(tr("Co&mment..."));
    CommentMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    CommentMenu->setShortcutVisibleInContextMenu(true);
    GiveZeroMenu = AssignmentsMenu->addAction(tr("&Give Zero to Missing Scores..."));
    GiveAllZeroMenu = AssignmentsMenu->addAction(tr("Give &Zero to All Missing Scores..."));
    StatisticsMenu = AssignmentsMenu->addAction(tr("S&tatistics..."));
    // The cell's own menu: the same commands, on the cell or the selected cells.
    CellMenu = new QMenu(this);
    CellMenu->setObjectName("CellMenu");
    CellMenu->addAction(MarkExcusedMenu);
    CellMenu->addAction(MarkLateMenu);
    CellMenu->addAction(CommentMenu);
    CellMenu->addSeparator();
    CellMenu->addAction(GiveZeroMenu);
    CellMenu->addAction(StatisticsMenu);

    Help = new HelpItems(m_ctx, this);
    HelpMenu = Help->menu;
}

// Gives one entry per top-level menu, in this order from File to Help, and leaves out CellMenu.
QList<QAction*> GradeForm::ChildMenus() const {
    QList<QAction*> entries;
    for (QMenu* m : {FileMenu, EditMenu, FormatMenu, ReportsMenu, ClassesMenu, StudentsMenu, AssignmentsMenu, HelpMenu})
        entries << m->menuAction();
    return entries;
}

GradeForm::~GradeForm() {
    // The dialog base hides the window as it goes, which moves the focus: nothing of this window
    // may hear of that once it is no longer whole.
    disconnect(qApp, nullptr, this, nullptr);
    // The same boxes that had filters installed in the constructor and buildPanels.
    for (QObject* watched : std::initializer_list<QObject*>{GradeText, ClassNameBox, TermBox, NotesBox, DescriptionBox, MaxPointsBox, WeightBox, DateBox})
        watched->removeEventFilter(this);
}

void GradeForm::connectHandlers() {
    connect(GradeGrid, &GridControl::RowColChange, this, &GradeForm::GradeGrid_RowColChange);
    // When the editor is already showing, a click on its cell changes nothing; only a hidden
    // editor is brought back.
    connect(GradeGrid, &GridControl::CurrentCellClicked, this, [this] {
        // A click on the current cell edits it too, even when the editor was hidden.
        if (!GradeText->isVisible()) GradeGrid_RowColChange();
    });
    connect(GradeText, &QLineEdit::textChanged, this, &GradeForm::GradeText_Change);
    connect(GradeTextTimer, &QTimer::timeout, this, &GradeForm::GradeTextTimer_Timer);
    connect(CalculateTimer, &QTimer::timeout, this, &GradeForm::CalculateTimer_Timer);
    connect(HousekeepingTimer, &QTimer::timeout, this, &GradeForm::HousekeepingTimer_Timer);
    // focusChanged reports focus moves anywhere in the application, not just in this window;
    // focusMoved gets only the widget that gained focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });

    connect(ClassNameBox, &QLineEdit::textChanged, this, &GradeForm::ClassNameBox_Change);
    connect(TermBox, &QLineEdit::textChanged, this, &GradeForm::TermBox_Change);
    connect(NotesBox, &QLineEdit::textChanged, this, &GradeForm::NotesBox_Change);
    connect(UseWeightsBox, &QCheckBox::clicked, this, &GradeForm::UseWeightsBox_Click);
    connect(DescriptionBox, &QLineEdit::textChanged, this, &GradeForm::DescriptionBox_Change);
    connect(MaxPointsBox, &QLineEdit::textChanged, this, &GradeForm::MaxPointsBox_Change);
    connect(WeightBox, &QLineEdit::textChanged, this, &GradeForm::WeightBox_Change);
    connect(DateBox, &QLineEdit::textChanged, this, &GradeForm::DateBox_Change);

    connectMenu(ChangePWMenu, &GradeForm::ChangePWMenu_Click);
    connectMenu(EncryptMenu, &GradeForm::EncryptMenu_Click);
    connectMenu(DecryptMenu, &GradeForm::DecryptMenu_Click);
    connectMenu(CloseTRMenu, &GradeForm::CloseTRMenu_Click);
    connectMenu(HideClassInfoMenu, &GradeForm::HideClassInfoMenu_Click);
    connectMenu(HideAsnInfoMenu, &GradeForm::HideAsnInfoMenu_Click);
    connectMenu(ColWidthMenu, &GradeForm::ColWidthMenu_Click);
    connectMenu(AddClassMenu, &GradeForm::AddClassMenu_Click);
    connectMenu(SelectClassMenu, &GradeForm::SelectClassMenu_Click);
    connectMenu(ChangeClsRstrMenu, &GradeForm::ChangeClsRstrMenu_Click);
    connectMenu(AddAssignmentMenu, &GradeForm::AddAssignmentMenu_Click);
    connectMenu(DeleteClassMenu, &GradeForm::DeleteClassMenu_Click);
    connectMenu(NewTermMenu, &GradeForm::NewTermMenu_Click);
    connectMenu(CategoriesMenu, &GradeForm::CategoriesMenu_Click);
    connectMenu(GradingScaleMenu, &GradeForm::GradingScaleMenu_Click);
    connectMenu(DeleteStudentMenu, &GradeForm::DeleteStudentMenu_Click);
    connectMenu(DeleteAssignmentMenu, &GradeForm::DeleteAssignmentMenu_Click);
    connectMenu(StudentInfoMenu, &GradeForm::StudentInfoMenu_Click);
    connectMenu(StudentReportsMenu, &GradeForm::StudentReportsMenu_Click);
    connectMenu(AsnReportsMenu, &GradeForm::AsnReportsMenu_Click);
    connectMenu(ClassReportsMenu, &GradeForm::ClassReportsMenu_Click);
    connectMenu(AddCusRepMenu, &GradeForm::AddCusRepMenu_Click);
    connectMenu(ExportCsvMenu, &GradeForm::ExportCsvMenu_Click);
    connectMenu(ExportXlsxMenu, &GradeForm::ExportXlsxMenu_Click);
    // The check writes straight into shared state. Before the File menu opens, the check is read
    // back from the state, so a change made elsewhere shows. setChecked emits toggled only when
    // the value differs, and then writes back the same value.
    connect(CsvNotesMenu, &QAction::toggled, this, [this](bool on) { m_ctx.state.CsvNoteRows = on; });
    connect(FileMenu, &QMenu::aboutToShow, this, [this] { CsvNotesMenu->setChecked(m_ctx.state.CsvNoteRows); });
    connectMenu(ImportCsvMenu, &GradeForm::ImportCsvMenu_Click);
    connectMenu(ImportScoresMenu, &GradeForm::ImportScoresMenu_Click);
    connectMenu(MarkExcusedMenu, &GradeForm::MarkExcusedMenu_Click);
    connectMenu(MarkLateMenu, &GradeForm::MarkLateMenu_Click);
    connectMenu(GiveZeroMenu, &GradeForm::GiveZeroMenu_Click);
    connectMenu(GiveAllZeroMenu, &GradeForm::GiveAllZeroMenu_Click);
    connectMenu(CommentMenu, &GradeForm::CommentMenu_Click);
    connectMenu(StatisticsMenu, &GradeForm::StatisticsMenu_Click);
    connectMenu(UndoMenu, &GradeForm::UndoMenu_Click);
    connectMenu(RedoMenu, &GradeForm::RedoMenu_Click);
    connectMenu(HistoryMenu, &GradeForm::HistoryMenu_Click);
    connectMenu(ClearHistoryMenu, &GradeForm::ClearHistoryMenu_Click);
    connectMenu(BackupsMenu, &GradeForm::BackupsMenu_Click);
    connectMenu(RestoreBackupMenu, &GradeForm::RestoreBackupMenu_Click);
    // The undo and redo entries are renamed each time the Edit menu opens.
    connect(EditMenu, &QMenu::aboutToShow, this, &GradeForm::refreshEditMenu);
    // The editor's own right-click menu is replaced by the cell menu. false passes that the menu
    // was not opened by keyboard.
    GradeText->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(GradeText, &QLineEdit::customContextMenuRequested, this,
            [this](const QPoint& at) { showCellMenu(GradeText->mapToGlobal(at), false); });
    // A table gets the context menu of its cells (its viewport's), with the point in the viewport.
    QTableView* cells = GradeGrid->table();
    cells->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives in viewport coordinates, so it is mapped from the viewport, not the table.
    connect(cells, &QWidget::customContextMenuRequested, this, [this, cells](const QPoint& at) {
        // A click outside the selection makes its cell the current one first.
        const QModelIndex index = cells->indexAt(at);
        // Right-clicking a selected cell keeps the selection, so the menu acts on all of it.
        if (index.isValid() && !cells->selectionModel()->isSelected(index))
            GradeGrid->setCurrentCell(index.row() + 1, index.column());
        showCellMenu(cells->viewport()->mapToGlobal(at), false);
    });
}

void GradeForm::connectMenu(QAction* item, Handler handler) {
    // The member-function pointer is captured by value. leaveBoxes runs first, so a half-typed box
    // is handled before the command acts on the class or assignment.
    connect(item, &QAction::triggered, this, [this, handler] {
        leaveBoxes();
        (this->*handler)();
    });
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void GradeForm::Form_Load() {
    // The housekeeping timer stays off while loading; Form_Activate starts it again.
    HousekeepingTimer->stop();
    // Loading is true only while the hidden controls' pending events are processed.
    m_ctx.state.Loading = true;
    m_ctx.state.ColumnWidth = 800;
    GradeGrid->hide();
    GradeText->hide();
    ClassInfoFrame->hide();
    AsnInfoFrame->hide();
    QCoreApplication::processEvents();
    m_ctx.state.Loading = false;
    // Makes the first Form_Activate fill the form.
    m_ctx.state.NeedRefresh = true;
    // Records the name of the file being shown, so onSheetFile can later tell whether another file
    // has since been opened.
    m_sheetFile = m_ctx.state.CurrentDB.isOpen() ? m_ctx.state.CurrentDB.Name() : QString();
    showEncryptionItem();
    m_notStored.clear();
    // Both failure counters start again at zero with the new file, and the bars are shown for the
    // emptied list.
    m_storeFailure = m_refusal = 0;
    showNotStoredBars();
}

bool GradeForm::onSheetFile() const {
    // False when no file is open or the open file has a different name from the one recorded at
    // load.
    return m_ctx.state.CurrentDB.isOpen() && m_ctx.state.CurrentDB.Name() == m_sheetFile;
}

void GradeForm::Form_Activate() {
    // NeedRefresh is cleared only after UpdateForm, so each request gives one refresh on the next
    // activation.
    if (m_ctx.state.NeedRefresh) {
        UpdateForm();
        m_ctx.state.NeedRefresh = false;
    }
    // Housekeeping runs only while this window is the active one.
    HousekeepingTimer->start();
}

void GradeForm::Form_Deactivate() {
    // Stopped before leaveBoxes, so no housekeeping tick runs while the edits are finished.
    HousekeepingTimer->stop();
    leaveBoxes();  // the teacher went on in the other window
}

// Every resize places the grid again to fit the new size.
void GradeForm::Form_Resize() { PositionGradeGrid(); }

void GradeForm::Form_Unload() {
    // Both timers stop first, so neither can fire while the window is unloading.
    HousekeepingTimer->stop();
    GradeTextTimer->stop();
    // Leaving the program finishes what was typed; after another file was opened there is
    // nothing of this sheet's file left to finish it in.
    if (onSheetFile()) leaveBoxes();
    // Stopped only after leaveBoxes, so no recompute timeout is left pending whatever leaving the
    // boxes did.
    CalculateTimer->stop();
    // The main window's title is reset when it exists; otherwise nothing is done.
    if (auto* mdi = m_ctx.forms.find<MDITallyroll>()) mdi->ShowTitle();
}
