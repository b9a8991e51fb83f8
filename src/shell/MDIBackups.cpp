// The main window's commands for the open grade book's automatic copies: offered after a
// crash, chosen and restored, opened as a copy, and its history cleared.
#include "BackupsForm.h"
#include "Context.h"
#include "EnterPassword.h"
#include "MDITallyroll.h"
#include "RestoreForm.h"
#include "data/DataFile.h"
#include "platform/ui/Steps.h"
#include "platform/ui/Ui.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

void MDITallyroll::offerBackups(const QString& file) {
    const QStringList copies = backups::CopiesOf(file);
    if (copies.isEmpty()) return;
    const QDateTime newest = backups::TimeOf(file, QFileInfo(copies.first()).fileName());
    if (m_ctx.ui.MsgBox(tr("Tallyroll keeps %n backups of %1, the newest made %2. Look at them to restore one?", nullptr,
                           int(copies.size()))
                            .arg(QFileInfo(file).fileName(), QLocale().toString(newest, QLocale::ShortFormat)),
                        Ui::Buttons::YesNo) == Ui::Answer::Yes)
        RestoreBackupMenu_Click(file);
}

void MDITallyroll::BackupsMenu_Click() {
    m_ctx.forms.showModal(m_ctx.forms.get<BackupsForm>());
    m_ctx.forms.unload<BackupsForm>();
}

void MDITallyroll::RestoreBackupMenu_Click(const QString& dataFile) {
    auto& st = m_ctx.state;
    auto& window = m_ctx.forms.get<RestoreForm>();
    const QString recent = st.isFileOpen() ? st.FileName : st.RecentFiles[0];
    window.showFor(dataFile.isEmpty() ? recent : dataFile);
    m_ctx.forms.showModal(window);
    const RestoreForm::Action action = window.action();
    const QString copy = window.chosenCopy(), file = window.dataFile();
    m_ctx.forms.unload<RestoreForm>();
    if (action == RestoreForm::Action::None) return;
    if (action == RestoreForm::Action::Restore && st.isFileOpen() && datafile::SameFile(file, st.CurrentDB.Name())) {
        // The windows go with their file, which is replaced.
        OfferToKeepMovedFile();
        UnloadChildren();
        datafile::CloseDataFile(st);
        showMenusOf(nullptr);
    }
    if (action == RestoreForm::Action::Restore) RestoreBackup(copy, file);
    else OpenBackupAsCopy(copy);
}

void MDITallyroll::ClearHistoryMenu_Click() {
    auto& st = m_ctx.state;
    if (!st.isFileOpen()) return;
    const QString file = QFileInfo(st.FileName).fileName();
    if (m_ctx.ui.MsgBox(tr("Clear the history of %1? Every change recorded in the file is removed, and what "
                           "was done until now can no longer be undone. Scores and classes stay as they are.")
                            .arg(file),
                        Ui::Buttons::YesNo) != Ui::Answer::Yes)
        return;
    st.History.Close();
    if (!steps::Report(m_ctx.ui, tr("The history could not be cleared:") + " ", [&] { history::Clear(st.CurrentDB); })) return;
    st.History.Attach(st.CurrentDB);
    if (!st.History.Problem().isEmpty())
        m_ctx.ui.MsgBox(tr("The history was cleared, but it cannot be kept: %1").arg(st.History.Problem()));
}

void MDITallyroll::RestoreBackup(const QString& copy, const QString& dataFile) {
    auto& st = m_ctx.state;
    try {
        // Never replaced without a copy of it as it is: a grade book through SQLite, a file that no
        // longer is one byte for byte.
        bool kept = !QFileInfo::exists(dataFile);
        // An encrypted file whose password was not given is kept as it is: it is whole, and stays encrypted.
        if (!kept && !datafile::IsLocked(dataFile) && datafile::WhyNotADataFile(dataFile).isEmpty()) {
            engine::Database now = engine::Workspace::Default().OpenDatabase(dataFile, engine::Workspace::Mode::ReadOnly);
            //: why a backup was made, noted beside it and shown as "before restoring a backup"
            kept = st.Backups.Copy(now, dataFile, backups::Reason::BeforeChange,
                                   QCoreApplication::translate("Backups", "restoring a backup"));
            now.Close();
        } else if (!kept) {
            //: why a backup was made, noted beside it
            const QString why = QCoreApplication::translate("Backups", "before restoring a backup (it could not be opened)");
            kept = backups::KeepAsItIs(dataFile, QDateTime::currentDateTime(), why).isEmpty();
        }
        if (!kept) {
            m_ctx.ui.MsgBox(tr("The backup was not restored: %1 as it is now could not be copied first.")
                                .arg(QFileInfo(dataFile).fileName()));
            return;
        }
        backups::PutInPlace(copy, dataFile);
    } catch (const engine::DbError& e) {
        m_ctx.ui.MsgBox(tr("The backup was not restored: %1").arg(e.description()));
        return;
    }
    // The restored file may have another password than the one typed last: the prompt names the
    // file, and a wrong password may be tried again.
    auto& prompt = m_ctx.forms.get<EnterPassword>();
    const QString name = QFileInfo(dataFile).fileName();
    prompt.setFileName(name);
    for (;;) {
        auto& st = m_ctx.state;
        st.FileName = dataFile;
        st.LockFileName = engine::Workspace::LockFilePath(dataFile);
        m_ctx.forms.showModal(prompt);
        const auto result = datafile::OpenDB(st, m_ctx.ui);
        if (result != datafile::OpenResult::Failed) UnloadChildren();
        if (result == datafile::OpenResult::Opened) rememberOpenFile();
        if (result != datafile::OpenResult::WrongPassword ||
            m_ctx.ui.MsgBox(tr("%1 was restored, but the password was not its password. Try again?").arg(name),
                            Ui::Buttons::YesNo) != Ui::Answer::Yes)
            break;
    }
    prompt.setFileName({});
    showOpenedFile();
}

void MDITallyroll::OpenBackupAsCopy(const QString& copy) {
    const auto choice = m_ctx.ui.SaveFile(datafile::kFileFilter, datafile::kDefaultExt);
    if (!choice) return;
    const QString target = choice->path;
    if (QFileInfo::exists(target)) {
        m_ctx.ui.MsgBox(tr("%1 already exists. Choose a new name for the copy.").arg(target));
        return;
    }
    if (!QFile::copy(copy, target)) {
        m_ctx.ui.MsgBox(tr("The backup could not be copied to %1.").arg(target));
        return;
    }
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    openAndShow(target);
}

std::optional<QString> MDITallyroll::saveCopy() {
    auto& st = m_ctx.state;
    auto& ui = m_ctx.ui;
    if (!st.CurrentDB.isOpen()) return std::nullopt;
    const auto choice = ui.SaveFile(datafile::kFileFilter, datafile::kDefaultExt);
    if (!choice) return std::nullopt;
    const QString previous = st.FileName;
    const QString previousLock = st.LockFileName;
    const bool named = datafile::CheckName(st, ui, choice->path);
    keepOpenFileName(previous, previousLock);
    if (!named) return std::nullopt;
    const QString target = choice->path;
    const QString holder = engine::Workspace::OtherHolder(target);
    try {
        //: completes "The grade book could not be saved to <file>: "
        if (!holder.isEmpty())
            throw engine::DbError(engine::ErrGeneral, tr("it is open in another Tallyroll window: %1.").arg(holder));
        // The save dialog has asked about replacing a file that is there.
        //: completes "The grade book could not be saved to <file>: "
        if (QFileInfo::exists(target) && !QFile::remove(target))
            throw engine::DbError(engine::ErrGeneral, tr("the file there could not be replaced."));
        st.CurrentDB.CopyTo(target);
    } catch (const engine::DbError& e) {
        ui.MsgBox(tr("The grade book could not be saved to %1: %2").arg(target, e.description()));
        return std::nullopt;
    }
    return target;
}
