#include "GradeForm.h"
#include "GradeFormShared.h"

#include "platform/ui/GridControl.h"
#include "platform/ui/Twips.h"
#include "shell/Context.h"
#include "shell/HelpItems.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

using namespace gradesheet;


namespace {

QLineEdit* box(QWidget* parent, const char* name, int maxLength, QRect geometry) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    if (maxLength > 0) b->setMaxLength(maxLength);
    b->setGeometry(geometry);
    return b;
}

QLabel* label(QWidget* parent, const QString& text, QRect geometry) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
    return l;
}

}  // namespace

GradeForm::GradeForm(Context& ctx) : Form(ctx, nullptr, Qt::SubWindow) {
    setWindowTitle("Grades");
    setMinimumSize(320, 240);
    resize(twips::toPixels(9500), twips::toPixels(7000));

    GradeGrid = new GridControl(this);
    GradeGrid->setObjectName("GradeGrid");
    GradeGrid->setRows(20);
    GradeGrid->setCols(20);
    GradeText = new QLineEdit(this);
    GradeText->setObjectName("GradeText");
    GradeText->setFrame(false);
    GradeText->setAlignment(Qt::AlignCenter);
    GradeText->hide();
    GradeText->installEventFilter(this);
    m_editorPalette = GradeText->palette();

    buildPanels();
    buildMenus();

    CalculateTimer = new QTimer(this);
    CalculateTimer->setInterval(10);
    CalculateTimer->setSingleShot(true);
    GradeTextTimer = new QTimer(this);
    GradeTextTimer->setInterval(100);
    GradeTextTimer->setSingleShot(true);
    HousekeepingTimer = new QTimer(this);
    HousekeepingTimer->setInterval(100);

    connectHandlers();
}

void GradeForm::buildPanels() {
    ClassInfoFrame = new QGroupBox("Class Information", this);
    ClassInfoFrame->setObjectName("ClassInfoFrame");
    ClassInfoFrame->resize(twips::toPixels(kClassFrameWidth), twips::toPixels(kClassFrameHeight));
    NameLabel = label(ClassInfoFrame, "Name", {8, 20, 40, 22});
    ClassNameBox = box(ClassInfoFrame, "ClassNameBox", 30, {50, 20, 250, 22});
    TermLabel = label(ClassInfoFrame, "Term", {314, 20, 36, 22});
    TermBox = box(ClassInfoFrame, "TermBox", 20, {352, 20, 220, 22});
    NotesLabel = label(ClassInfoFrame, "Notes", {8, 44, 40, 22});
    NotesBox = box(ClassInfoFrame, "NotesBox", 50, {50, 44, 400, 22});
    WeigtLabel = label(ClassInfoFrame, "Use Weights", {466, 44, 80, 22});
    UseWeightsBox = new QCheckBox(ClassInfoFrame);
    UseWeightsBox->setObjectName("UseWeightsBox");
    UseWeightsBox->setGeometry(550, 46, 20, 20);
    ClassInfoFrame->move(0, twips::toPixels(kClassFrameTop));

    AsnInfoFrame = new QGroupBox("Assignment Information", this);
    AsnInfoFrame->setObjectName("AsnInfoFrame");
    AsnInfoFrame->resize(twips::toPixels(kAsnFrameWidth), twips::toPixels(kAsnFrameHeight));
    DescriptionLabel = label(AsnInfoFrame, "Description:", {6, 18, 72, 22});
    DescriptionBox = box(AsnInfoFrame, "DescriptionBox", 50, {78, 18, 170, 22});
    MaxPointsLabel = label(AsnInfoFrame, "Max Points:", {254, 18, 66, 22});
    MaxPointsBox = box(AsnInfoFrame, "MaxPointsBox", 0, {320, 18, 50, 22});
    AsnWeightLabel = label(AsnInfoFrame, "Weight:", {376, 18, 44, 22});
    WeightBox = box(AsnInfoFrame, "WeightBox", 0, {420, 18, 40, 22});
    DateLabel = label(AsnInfoFrame, "Date:", {466, 18, 32, 22});
    DateBox = box(AsnInfoFrame, "DateBox", 0, {498, 18, 78, 22});

    for (QLineEdit* b : {ClassNameBox, DescriptionBox, MaxPointsBox, WeightBox, DateBox}) b->installEventFilter(this);
}

void GradeForm::buildMenus() {
    FileMenu = new QMenu("&File", this);
    ChangePWMenu = FileMenu->addAction("Change Password");
    CloseTRMenu = FileMenu->addAction("Close ");

    FormatMenu = new QMenu("F&ormat", this);
    HideClassInfoMenu = FormatMenu->addAction(kHideClass);
    HideAsnInfoMenu = FormatMenu->addAction(kHideAsn);
    ColWidthMenu = FormatMenu->addAction("Column Width");

    ReportsMenu = new QMenu("&Reports", this);
    StudentReportsMenu = ReportsMenu->addAction("Student Reports");
    AsnReportsMenu = ReportsMenu->addAction("Assignment Reports");
    ClassReportsMenu = ReportsMenu->addAction("Class Reports");
    ReportsMenu->addSeparator();
    AddCusRepMenu = ReportsMenu->addAction("Add Custom Report");

    ClassesMenu = new QMenu("&Classes", this);
    AddClassMenu = ClassesMenu->addAction("Add Class");
    SelectClassMenu = ClassesMenu->addAction("Select Class");
    ChangeClsRstrMenu = ClassesMenu->addAction("Change Class Roster");
    DeleteClassMenu = ClassesMenu->addAction("Delete Class");

    StudentsMenu = new QMenu("&Students", this);
    DeleteStudentMenu = StudentsMenu->addAction("Delete Student");
    StudentInfoMenu = StudentsMenu->addAction("View Information");

    AssignmentsMenu = new QMenu("&Assignments", this);
    AddAssignmentMenu = AssignmentsMenu->addAction("Add Assignment");
    DeleteAssignmentMenu = AssignmentsMenu->addAction("Delete Assigment");

    Help = new HelpItems(m_ctx, this);
    HelpMenu = Help->menu;
}

QList<QAction*> GradeForm::ChildMenus() const {
    QList<QAction*> entries;
    for (QMenu* m : {FileMenu, FormatMenu, ReportsMenu, ClassesMenu, StudentsMenu, AssignmentsMenu, HelpMenu})
        entries << m->menuAction();
    return entries;
}

void GradeForm::connectHandlers() {
    connect(GradeGrid, &GridControl::RowColChange, this, &GradeForm::GradeGrid_RowColChange);
    connect(GradeGrid, &GridControl::CurrentCellClicked, this, [this] {
        // A click on the current cell edits it too, even when the editor was hidden.
        if (!GradeText->isVisible()) GradeGrid_RowColChange();
    });
    connect(GradeText, &QLineEdit::textChanged, this, &GradeForm::GradeText_Change);
    connect(GradeTextTimer, &QTimer::timeout, this, &GradeForm::GradeTextTimer_Timer);
    connect(CalculateTimer, &QTimer::timeout, this, &GradeForm::CalculateTimer_Timer);
    connect(HousekeepingTimer, &QTimer::timeout, this, &GradeForm::HousekeepingTimer_Timer);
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
    connectMenu(CloseTRMenu, &GradeForm::CloseTRMenu_Click);
    connectMenu(HideClassInfoMenu, &GradeForm::HideClassInfoMenu_Click);
    connectMenu(HideAsnInfoMenu, &GradeForm::HideAsnInfoMenu_Click);
    connectMenu(ColWidthMenu, &GradeForm::ColWidthMenu_Click);
    connectMenu(AddClassMenu, &GradeForm::AddClassMenu_Click);
    connectMenu(SelectClassMenu, &GradeForm::SelectClassMenu_Click);
    connectMenu(ChangeClsRstrMenu, &GradeForm::ChangeClsRstrMenu_Click);
    connectMenu(AddAssignmentMenu, &GradeForm::AddAssignmentMenu_Click);
    connectMenu(DeleteClassMenu, &GradeForm::DeleteClassMenu_Click);
    connectMenu(DeleteStudentMenu, &GradeForm::DeleteStudentMenu_Click);
    connectMenu(DeleteAssignmentMenu, &GradeForm::DeleteAssignmentMenu_Click);
    connectMenu(StudentInfoMenu, &GradeForm::StudentInfoMenu_Click);
    connectMenu(StudentReportsMenu, &GradeForm::StudentReportsMenu_Click);
    connectMenu(AsnReportsMenu, &GradeForm::AsnReportsMenu_Click);
    connectMenu(ClassReportsMenu, &GradeForm::ClassReportsMenu_Click);
    connectMenu(AddCusRepMenu, &GradeForm::AddCusRepMenu_Click);
}

void GradeForm::connectMenu(QAction* item, Handler handler) {
    connect(item, &QAction::triggered, this, [this, handler] {
        leaveBoxes();
        (this->*handler)();
    });
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void GradeForm::Form_Load() {
    HousekeepingTimer->stop();
    m_ctx.state.Loading = true;
    m_ctx.state.ColumnWidth = 800;
    GradeGrid->hide();
    GradeText->hide();
    ClassInfoFrame->hide();
    AsnInfoFrame->hide();
    QCoreApplication::processEvents();
    m_ctx.state.Loading = false;
    m_ctx.state.NeedRefresh = true;
    m_sheetFile = m_ctx.state.CurrentDB.isOpen() ? m_ctx.state.CurrentDB.Name() : QString();
}

bool GradeForm::onSheetFile() const {
    return m_ctx.state.CurrentDB.isOpen() && m_ctx.state.CurrentDB.Name() == m_sheetFile;
}

void GradeForm::Form_Activate() {
    if (m_ctx.state.NeedRefresh) {
        UpdateForm();
        m_ctx.state.NeedRefresh = false;
    }
    HousekeepingTimer->start();
}

void GradeForm::Form_Deactivate() {
    HousekeepingTimer->stop();
    leaveBoxes();  // the teacher went on in the other window
}

void GradeForm::Form_Resize() { PositionGradeGrid(); }

void GradeForm::Form_Unload() {
    HousekeepingTimer->stop();
    GradeTextTimer->stop();
    // Leaving the program finishes what was typed; after another file was opened there is
    // nothing of this sheet's file left to finish it in.
    if (onSheetFile()) {
        leaveBoxes();
        recomputePending();
    }
    CalculateTimer->stop();
}
