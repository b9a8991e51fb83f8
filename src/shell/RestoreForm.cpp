/*
 * Lists backup copies with when, where and why each was made and what it holds, and lets the
 * teacher pick one to put in a data file's place or to open as a copy. showFor,
 * FolderCommand_Click and OtherFileCommand_Click all fill the table through list. list resets the
 * chosen action and copy, and records one problem text per row alongside m_copies. rowChosen
 * enables the two commands from those problems and from m_dataFile, the file the window is for.
 * choose stores the chosen copy and action, then closes the window.
 */
#include "RestoreForm.h"

#include "data/Backups.h"
#include "data/DataFile.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Tables.h"
#include "platform/ui/Ui.h"
#include "Context.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

RestoreForm::RestoreForm(Context& ctx) : Form(ctx, nullptr, Qt::Dialog) {
    setWindowTitle(tr("Restore from Backup"));
    Caption = new QLabel;
    Caption->setObjectName("Caption");
    Caption->setWordWrap(true);
    ListLabel = new QLabel(tr("&Backups, newest first:"));
    // The columns: when a copy was made, where it is, why it was made, what it holds.
    Table = RowList({tr("Made", "backups column: when the copy was made"), tr("Where", "backups column: where the copy is"),
                     tr("Why", "backups column: why the copy was made"), tr("Classes", "backups column: how many"),
                     tr("Students", "backups column: how many"), tr("Scores", "backups column: how many"),
                     tr("Last score / note", "backups column: the date of the latest score")},
                    tr("Backups, newest first:"));
    // Column 6, the last, takes the remaining width. The long texts for encrypted or unusable
    // copies land there.
    Table->horizontalHeader()->setSectionResizeMode(6, QHeaderView::Stretch);
    ListLabel->setBuddy(Table);
    Note = new QLabel(tr("A backup opens with the password the file had when the copy was made."));
    Note->setObjectName("Note");
    Note->setWordWrap(true);
    RestoreCommand = new QPushButton(tr("&Restore"));
    RestoreCommand->setObjectName("RestoreCommand");
    OpenCopyCommand = new QPushButton(tr("Open as a &Copy..."));
    OpenCopyCommand->setObjectName("OpenCopyCommand");
    OtherFileCommand = new QPushButton(tr("&Other File..."));
    OtherFileCommand->setObjectName("OtherFileCommand");
    FolderCommand = new QPushButton(tr("Open a Copy from a &Folder..."));
    FolderCommand->setObjectName("FolderCommand");
    CloseCommand = new QPushButton(tr("Close"));
    CloseCommand->setObjectName("CloseCommand");
    // Enter closes the window rather than restoring, which would replace a file.
    CloseCommand->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(RestoreCommand);
    buttons->addWidget(OpenCopyCommand);
    buttons->addWidget(OtherFileCommand);
    buttons->addWidget(FolderCommand);
    buttons->addStretch();
    buttons->addWidget(CloseCommand);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Caption);
    layout->addWidget(ListLabel);
    layout->addWidget(Table, 1);
    layout->addWidget(Note);
    layout->addLayout(buttons);
    setMinimumSize(860, 420);

    connect(RestoreCommand, &QPushButton::clicked, this, &RestoreForm::RestoreCommand_Click);
    connect(OpenCopyCommand, &QPushButton::clicked, this, &RestoreForm::OpenCopyCommand_Click);
    connect(OtherFileCommand, &QPushButton::clicked, this, &RestoreForm::OtherFileCommand_Click);
    connect(FolderCommand, &QPushButton::clicked, this, &RestoreForm::FolderCommand_Click);
    connect(CloseCommand, &QPushButton::clicked, this, &RestoreForm::CloseBox);
    // Each move to another row checks again which commands apply.
    connect(Table, &QTableWidget::currentCellChanged, this, &RestoreForm::rowChosen);
}

// m_dataFile is set even when empty; rowChosen then never enables Restore.
void RestoreForm::showFor(const QString& dataFile) {
    m_dataFile = dataFile;
    if (dataFile.isEmpty()) {
        //: Other File and Open a Copy from a Folder are the window's buttons
        const QString none = tr("No grade book has been opened here yet, so there are no backups of one to list. Other File "
                                "lists the backups of a data file; Open a Copy from a Folder lists those in a folder, such as "
                                "a memory stick.");
        list({}, none);
        return;
    }
    const QString second = m_ctx.state.Backups.secondFolder();
    const QString folder = backups::FolderFor(dataFile);
    const QString name = QFileInfo(dataFile).fileName();
    const QStringList copies = backups::CopiesEverywhere(dataFile, second);
    // The folder for this file's copies inside the second folder, named in the caption only when a
    // second folder is set.
    const QString elsewhere =
        second.isEmpty() ? QString() : QFileInfo(backups::SecondFolderFor(second, dataFile)).absolutePath();
    QString caption;
    // Four captions, chosen by whether there are copies and whether a second folder is set. Only
    // the two that name a second folder contain %3.
    if (copies.isEmpty() && second.isEmpty())
        //: Open a Copy from a Folder is one of the window's buttons
        caption = tr("There is no backup of %1 yet. Tallyroll makes one when the file is opened or closed (at most once an "
                     "hour) and before a step that changes much; they are kept in %2. Copies from elsewhere (a memory "
                     "stick) are opened with Open a Copy from a Folder.");
    else if (copies.isEmpty())
        //: Open a Copy from a Folder is one of the window's buttons
        caption = tr("There is no backup of %1 yet. Tallyroll makes one when the file is opened or closed (at most once an "
                     "hour) and before a step that changes much; they are kept in %2 and in %3. Copies from elsewhere (a "
                     "memory stick) are opened with Open a Copy from a Folder.");
    else if (second.isEmpty())
        //: Restore and Open as a Copy are the window's buttons
        caption = tr("The backups of %1, kept in %2. Restore puts the chosen one in the file's place (the file as it is now "
                     "is kept as a backup first); Open as a Copy opens it under a new name.");
    else
        //: Restore and Open as a Copy are the window's buttons
        caption = tr("The backups of %1, kept in %2 and in %3. Restore puts the chosen one in the file's place (the file as "
                     "it is now is kept as a backup first); Open as a Copy opens it under a new name.");
    // The second folder counts as a third argument only for captions that have %3. With no second
    // folder the caption takes name and folder alone.
    list(copies, second.isEmpty() ? caption.arg(name, folder) : caption.arg(name, folder, elsewhere));
}

void RestoreForm::FolderCommand_Click() {
    // The folder chooser starts in the second folder when one is set, since copies there are the
    // likely ones, otherwise in the home folder.
    const QString start = m_ctx.state.Backups.secondFolder().isEmpty() ? QDir::homePath() : m_ctx.state.Backups.secondFolder();
    const auto folder = m_ctx.ui.ChooseFolder(start);
    if (!folder) return;
    const QStringList copies = backups::CopiesUnder(*folder);
    const QString shown = QDir::toNativeSeparators(*folder);
    if (copies.isEmpty()) {
        list(copies, tr("There are no backups in %1.").arg(shown));
        return;
    }
    //: Open as a Copy is one of the window's buttons
    list(copies, tr("The backups in %1. Open as a Copy opens one under a new name; a backup of %2 can also be restored in "
                    "its place.")
                     .arg(shown, QFileInfo(m_dataFile).fileName()));
}

// Looks up the data file each copy names, not the window's file, so a copy of another file from a
// chosen folder is still placed correctly. A copy in that file's own backup folder reads "this
// computer", and one in its second-folder place names the second folder. Any other copy shows its
// folder's path.
QString RestoreForm::whereIs(const QString& copy) const {
    const QString folder = QFileInfo(copy).absolutePath();
    if (folder == QFileInfo(backups::FolderFor(backups::DataFileNameOf(copy))).absoluteFilePath()) return tr("this computer");
    const QString second = m_ctx.state.Backups.secondFolder();
    if (!second.isEmpty() && folder == QFileInfo(backups::SecondFolderFor(second, backups::DataFileNameOf(copy))).absoluteFilePath())
        return tr("second folder: %1").arg(QDir::toNativeSeparators(second));
    return QDir::toNativeSeparators(folder);
}

void RestoreForm::list(const QStringList& copies, const QString& caption) {
    // Every listing drops an earlier choice, so a copy chosen from one list cannot be acted on
    // after the table shows another.
    m_action = Action::None;
    m_copy.clear();
    m_copies = copies;
    // m_problems gets one entry per row, in the same order as m_copies. rowChosen and choose read
    // both by the same row number.
    m_problems.clear();
    Caption->setText(caption);
    Table->setRowCount(int(m_copies.size()));
    const QLocale locale;
    // Copies made a minute apart are told apart by their seconds.
    QString time = locale.timeFormat(QLocale::ShortFormat);
    // A short time format without seconds gets them after the minutes. For example, "HH:mm"
    // becomes "HH:mm:ss" and "h:mm AP" becomes "h:mm:ss AP". A format that already shows seconds
    // is kept.
    if (!time.contains('s')) time.replace("mm", "mm:ss");
    const QString format = locale.dateFormat(QLocale::ShortFormat) + " " + time;
    for (int r = 0; r < m_copies.size(); ++r) {
        const backups::Contents c = backups::Describe(m_copies[r]);
        m_problems << c.problem;
        QString made = locale.toString(backups::MadeAt(m_copies[r]), format);
        // A copy of another data file than the one the window is for says whose it is.
        if (QFileInfo(m_dataFile).fileName() != backups::DataFileNameOf(m_copies[r]))
            made += " (" + backups::DataFileNameOf(m_copies[r]) + ")";
        const QString why = backups::WhyMade(m_copies[r]);
        // Encrypted copies are checked first and leave the counts blank. Whether a row can be used
        // follows only c.problem, so an encrypted copy with no problem can still be chosen.
        const QStringList cells =
            c.locked ? QStringList{made, whereIs(m_copies[r]), why, "", "", "", tr("Encrypted: opens with its password")}
            : c.problem.isEmpty()
                ? QStringList{made, whereIs(m_copies[r]), why, QString::number(c.classes), QString::number(c.students),
                              QString::number(c.scores), c.lastScore.isValid() ? runtime::FormatShortDate(c.lastScore) : QString()}
                : QStringList{made, whereIs(m_copies[r]), why, "", "", "", tr("Cannot be restored: %1").arg(c.problem)};
        for (int col = 0; col < cells.size(); ++col) Table->setItem(r, col, new QTableWidgetItem(cells[col]));
    }
    Table->resizeColumnsToContents();
    // rowChosen is called directly because an empty table, or a current cell already at 0,0, emits
    // no currentCellChanged. The commands would otherwise keep their state from the last listing.
    if (!m_copies.isEmpty()) Table->setCurrentCell(0, 0);
    rowChosen();
    Table->setFocus();
}

void RestoreForm::rowChosen() {
    const int row = Table->currentRow();
    // Restore also needs a data file and a copy made of a file with the same name. A copy of
    // Grades.TLR listed for Other.TLR can only be opened as a copy.
    const bool usable = row >= 0 && row < m_copies.size() && m_problems.value(row).isEmpty();
    // Only a copy of the file the window is for can take its place.
    RestoreCommand->setEnabled(usable && !m_dataFile.isEmpty() &&
                               backups::DataFileNameOf(m_copies[row]) == QFileInfo(m_dataFile).fileName());
    OpenCopyCommand->setEnabled(usable);
}

// Checks the row again before acting, so a row without a usable copy changes nothing. Returns
// false and leaves the window open when the choice is refused.
bool RestoreForm::choose(Action action) {
    const int row = Table->currentRow();
    if (row < 0 || row >= m_copies.size() || !m_problems.value(row).isEmpty()) return false;
    if (action == Action::Restore && !RestoreCommand->isEnabled()) return false;
    m_copy = m_copies[row];
    m_action = action;
    CloseBox();
    return true;
}

void RestoreForm::RestoreCommand_Click() {
    const int row = Table->currentRow();
    if (row < 0 || row >= m_copies.size()) return;
    // Names the copy by the text of its Made cell, the first column, which can include the other
    // file's name.
    const QString question =
        tr("Put the backup of %1 in the place of %2?\n\nThe file as it is now is kept as a backup first. The "
           "backup opens with the password the file had then.")
            .arg(Table->item(row, 0)->text(), QFileInfo(m_dataFile).fileName());
    if (m_ctx.ui.MsgBox(question, Ui::Buttons::YesNo) != Ui::Answer::Yes) return;
    // choose checks the row again and refuses Restore unless the button is enabled.
    choose(Action::Restore);
}

void RestoreForm::OpenCopyCommand_Click() { choose(Action::OpenCopy); }

void RestoreForm::OtherFileCommand_Click() {
    const auto choice = m_ctx.ui.OpenFile(datafile::kFileFilter, datafile::kDefaultExt);
    // Cancelling keeps the current list. A chosen file becomes the file the window is for.
    if (choice) showFor(choice->path);
}
