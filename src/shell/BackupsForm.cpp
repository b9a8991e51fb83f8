/*
 * Edits the second folder each backup is also copied to. Form_Load fills the box from the running
 * state, and Choose and None change only the box. OK normalises the typed path, does nothing more
 * when it is unchanged, and refuses a folder that backups::SecondFolderProblem objects to.
 * Otherwise it writes the choice to the settings and the state, and copies the open file there at
 * once. Cancel closes without saving.
 */
#include "BackupsForm.h"

#include "data/Backups.h"
#include "data/Settings.h"
#include "platform/ui/Ui.h"
#include "Context.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

BackupsForm::BackupsForm(Context& ctx) : Form(ctx, nullptr, Qt::Dialog) {
    setWindowTitle(tr("Backups"));
    Caption = new QLabel;
    Caption->setObjectName("Caption");
    Caption->setWordWrap(true);
    // Set here, so that the window is sized for it before it is shown.
    Caption->setText(tr("Tallyroll keeps copies of each data file in %1, made when the file is opened or "
                        "closed (at most once an hour) and before a step that changes much.")
                         .arg(QDir::toNativeSeparators(backups::Folder())));
    // Selectable, so the teacher can copy the backup folder's path out of the caption.
    Caption->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FolderLabel = new QLabel(tr("&Also copy each backup to this folder:"));
    FolderBox = new QLineEdit;
    FolderBox->setObjectName("FolderBox");
    FolderBox->setPlaceholderText(tr("No second folder"));
    // The label's &A shortcut then moves the focus into the box.
    FolderLabel->setBuddy(FolderBox);
    ChooseCommand = new QPushButton(tr("&Choose..."));
    ChooseCommand->setObjectName("ChooseCommand");
    NoneCommand = new QPushButton(tr("&None"));
    NoneCommand->setObjectName("NoneCommand");
    // The folder's name is the one the copies are written to, in every language.
    Note = new QLabel(
        tr("Choose a USB stick or a folder this computer keeps in step with another place (a school or "
           "cloud drive), so that the backups outlive a lost or broken computer. The copies go in its "
           "folder \"%1\"; whoever can read that folder can read them.")
            .arg("Tallyroll backups"));
    Note->setObjectName("Note");
    Note->setWordWrap(true);
    OKCommand = new QPushButton(tr("OK"));
    OKCommand->setObjectName("OKCommand");
    OKCommand->setDefault(true);
    CancelCommand = new QPushButton(tr("Cancel"));
    CancelCommand->setObjectName("CancelCommand");

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(FolderBox, 1);
    folderRow->addWidget(ChooseCommand);
    folderRow->addWidget(NoneCommand);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKCommand);
    buttons->addWidget(CancelCommand);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Caption);
    layout->addSpacing(8);
    layout->addWidget(FolderLabel);
    layout->addLayout(folderRow);
    layout->addWidget(Note);
    layout->addStretch();
    layout->addLayout(buttons);
    setMinimumWidth(560);

    connect(ChooseCommand, &QPushButton::clicked, this, &BackupsForm::ChooseCommand_Click);
    connect(NoneCommand, &QPushButton::clicked, this, &BackupsForm::NoneCommand_Click);
    connect(OKCommand, &QPushButton::clicked, this, &BackupsForm::OKCommand_Click);
    // Cancel goes through CloseBox, so whatever was typed or chosen is dropped.
    connect(CancelCommand, &QPushButton::clicked, this, &BackupsForm::CloseBox);
}

void BackupsForm::Form_Load() {
    // An empty stored folder leaves the box empty, showing its placeholder.
    FolderBox->setText(QDir::toNativeSeparators(m_ctx.state.Backups.secondFolder()));
    FolderBox->setFocus();
}

void BackupsForm::ChooseCommand_Click() {
    // The chooser starts at the typed folder, or the home folder when the box is blank. Cancelling
    // the chooser leaves the box as it was.
    const QString start = FolderBox->text().trimmed().isEmpty() ? QDir::homePath() : FolderBox->text().trimmed();
    if (const auto folder = m_ctx.ui.ChooseFolder(start)) FolderBox->setText(QDir::toNativeSeparators(*folder));
    FolderBox->setFocus();
}

void BackupsForm::NoneCommand_Click() {
    // Only the box changes; the stored folder stays until OK.
    FolderBox->clear();
    FolderBox->setFocus();
}

void BackupsForm::OKCommand_Click() {
    auto& st = m_ctx.state;
    // Back to '/' separators and made absolute, so that it compares equal to the stored form. For
    // example, typed "E:\Tallyroll" becomes "E:/Tallyroll".
    const QString typed = QDir::fromNativeSeparators(FolderBox->text().trimmed());
    const QString folder = typed.isEmpty() ? QString() : QFileInfo(typed).absoluteFilePath();
    // An unchanged choice, including none both times, closes without writing the settings or
    // making a copy.
    if (folder == st.Backups.secondFolder()) {
        hide();
        return;
    }
    // An empty folder means no second copy, and is not checked.
    if (!folder.isEmpty()) {
        const QString problem = backups::SecondFolderProblem(folder);
        if (!problem.isEmpty()) {
            //: None is the button that leaves the second folder out
            m_ctx.ui.MsgBox(tr("Backups cannot be copied there: %1.\n\nIf the folder is on a USB stick or another "
                               "drive, connect it first; or choose another folder, or None.")
                                .arg(problem));
            // The window stays open, so the teacher can correct the folder or choose None.
            FolderBox->setFocus();
            return;
        }
    }
    // A failed save is only reported; the line below still applies the choice for this run.
    if (!settings::SaveBackupFolder(folder))
        m_ctx.ui.MsgBox(tr("The choice could not be written to %1; it holds until Tallyroll ends.")
                            .arg(QDir::toNativeSeparators(settings::GeneralSettingsPath())));
    st.Backups.setSecondFolder(folder);
    hide();
    // The teacher sees a copy there at once, made as she goes on working.
    if (!folder.isEmpty() && st.isFileOpen()) st.Backups.Copy(st.CurrentDB, st.FileName, backups::Reason::Asked);
}
