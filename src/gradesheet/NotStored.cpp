// What the file did not take: while a refusal lasts (a full disk, another program's lock, a folder
// that takes no writes, the file gone), a bar above the grid says why and how many typed values are
// not stored, the cells stay marked, and once the file takes changes again the bar offers to store
// them.

#include "GradeForm.h"
#include "data/ScoreBlock.h"
#include "platform/ui/GridControl.h"
#include "shell/Context.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// A bar across the sheet, in the colours the desktop gives notes that must be seen.
QFrame* bar(QWidget* parent, const char* name, QLabel*& label) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
    frame->setPalette(palette);
    label = new QLabel;
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(label, 1);
    frame->hide();
    return frame;
}

}  // namespace

void GradeForm::buildNotStoredBars() {
    NotStoredBar = bar(this, "NotStoredBar", NotStoredLabel);
    NotStoredBar->setAccessibleName(tr("Not stored"));
    StoreLaterBar = bar(this, "StoreLaterBar", StoreLaterLabel);
    StoreLaterBar->setAccessibleName(tr("Not stored yet"));
    //: Them = the values typed while the file took no changes
    StoreThemCommand = new QPushButton(tr("Store Them"));
    //: Them = the values typed while the file took no changes
    ForgetThemCommand = new QPushButton(tr("Forget Them"));
    StoreLaterBar->layout()->addWidget(StoreThemCommand);
    StoreLaterBar->layout()->addWidget(ForgetThemCommand);
    connect(StoreThemCommand, &QPushButton::clicked, this, &GradeForm::StoreThemCommand_Click);
    connect(ForgetThemCommand, &QPushButton::clicked, this, &GradeForm::ForgetThemCommand_Click);
}

bool GradeForm::refusalLasts(int failure) {
    switch (failure) {
        case engine::ErrLocked:
        case engine::ErrDiskFull:
        case engine::ErrFileMoved:
        case engine::ErrCannotWrite:
        case engine::ErrReadOnly:
            return true;
        default:
            return false;
    }
}

QString GradeForm::storeFailureCause(int failure) const {
    const QString file = QFileInfo(m_ctx.state.FileName).fileName();
    switch (failure) {
        //: Follows "The file takes no changes: "; %1 is the file's name
        case engine::ErrLocked: return tr("another program is using %1").arg(file);
        //: Follows "The file takes no changes: "; %1 is the file's name
        case engine::ErrDiskFull: return tr("the disk that holds %1 is full").arg(file);
        //: Follows "The file takes no changes: "; %1 is the file's name
        case engine::ErrFileMoved: return tr("%1 was moved or deleted while it was open").arg(file);
        //: Follows "The file takes no changes: "; %1 is the file's name
        case engine::ErrCannotWrite:
        case engine::ErrReadOnly: return tr("the folder that holds %1 cannot be written in").arg(file);
        default: return {};
    }
}

void GradeForm::keepNotStored(std::int32_t student, std::int32_t assignment, const QString& typed, bool stored) {
    const NotStoredKey key{m_ctx.state.CurrentClassID, student, assignment};
    if (stored) m_notStored.remove(key);
    else if (refusalLasts(m_storeFailure)) m_notStored.insert(key, typed);
    showNotStoredBars();
}

void GradeForm::showNotStoredBars() {
    const bool refused = refusalLasts(m_storeFailure);
    if (refused) m_refusal = m_storeFailure;
    const int count = int(m_notStored.size());
    if (refused) {
        //: %1 says why, as "another program is using Biology.TLR"
        QString text = tr("The file takes no changes: %1.").arg(storeFailureCause(m_storeFailure));
        if (count > 0) text += " " + tr("%n values typed are not stored, marked in the grid.", nullptr, count);
        NotStoredLabel->setText(text);
    } else if (count > 0) {
        StoreLaterLabel->setText(tr("The file takes changes again. %n values typed while it did not are not stored, marked in "
                                    "the grid.",
                                    nullptr, count));
    }
    const bool offer = !refused && !m_notStored.isEmpty() && m_refusal != engine::ErrFileMoved;
    if (NotStoredBar->isVisible() == refused && StoreLaterBar->isVisible() == offer) return;
    NotStoredBar->setVisible(refused);
    StoreLaterBar->setVisible(offer);
    PositionGradeGrid();
}

void GradeForm::markNotStoredCells() {
    for (auto it = m_notStored.cbegin(); it != m_notStored.cend(); ++it) {
        const auto [classId, student, assignment] = it.key();
        if (classId != m_ctx.state.CurrentClassID) continue;
        const int row = int(StudentIDs.indexOf(student));
        const int col = assignment ? int(AssignmentIDs.indexOf(assignment)) : GradeGrid->FixedCols();
        if (row > 0 && col >= GradeGrid->FixedCols()) GradeGrid->setCellNote(row, col, storeFailureNote(m_refusal));
    }
}

void GradeForm::StoreThemCommand_Click() {
    auto& st = m_ctx.state;
    QList<scoreblock::Cell> scores;
    for (auto it = m_notStored.cbegin(); it != m_notStored.cend(); ++it) {
        const auto [classId, student, assignment] = it.key();
        if (assignment) scores << scoreblock::Cell{student, assignment, scoreblock::Read(it.value())};
    }
    const Place here = place();
    bool stored = false;
    {
        const history::StepGuard step(st.History, tr("Store %n Values", nullptr, int(m_notStored.size())));
        stored = storeChange(tr("The values could not be stored: "), [&] {
            engine::InTransaction(st.CurrentDB, [&] {
                scoreblock::Store(st.CurrentDB, scores);
                for (auto it = m_notStored.cbegin(); it != m_notStored.cend(); ++it) {
                    const auto [classId, student, assignment] = it.key();
                    if (assignment) continue;
                    if (st.CurrentDB.Run("UPDATE StudentClass SET Grade = ? WHERE StudentID = ? AND ClassID = ?",
                                         {it.value(), student, classId}) == 0)
                        st.CurrentDB.Run("INSERT INTO StudentClass (StudentID, ClassID, Grade) VALUES (?, ?, ?)",
                                         {student, classId, it.value()});
                }
            });
        });
    }
    if (!stored) return;  // the bar says why again
    m_notStored.clear();
    showNotStoredBars();
    UpdateForm();
    returnToGrid(here);
}

void GradeForm::ForgetThemCommand_Click() {
    const Place here = place();
    m_notStored.clear();
    showNotStoredBars();
    UpdateForm();
    returnToGrid(here);
}
