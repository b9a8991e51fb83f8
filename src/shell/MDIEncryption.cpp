// The main window's commands that turn the open grade book encrypted or plain again.
#include "ChangePassword.h"
#include "Context.h"
#include "MDITallyroll.h"
#include "data/DataFile.h"
#include "data/Encryption.h"
#include "platform/ui/Ui.h"

#include <QCoreApplication>
#include <QFileInfo>

// Does nothing when no file is open or the open file already has a cipher key. The file changes
// only when the teacher leaves the dialog having chosen to encrypt.
void MDITallyroll::EncryptMenu_Click() {
    auto& st = m_ctx.state;
    if (!st.isFileOpen() || !st.CurrentDB.CipherKey().isNull()) return;
    // The password that will open the file, typed twice: a file without one gets it here.
    auto& dialog = m_ctx.forms.get<ChangePassword>();
    dialog.setNewFileMode(false);
    dialog.setEncrypt(true);
    m_ctx.forms.showModal(dialog);
    if (dialog.encryptChosen()) SetEncrypted(true);
}

void MDITallyroll::DecryptMenu_Click() { SetEncrypted(false); }

void MDITallyroll::SetEncrypted(bool encrypted) {
    auto& st = m_ctx.state;
    auto& ui = m_ctx.ui;
    // Goes on only when the call would change the file. Encrypting a plain file: isNull() is true
    // and encrypted is true, so they are equal and the work goes on. Decrypting a plain file: true
    // != false, so it returns.
    if (!st.isFileOpen() || st.CurrentDB.CipherKey().isNull() != encrypted) return;
    const QString path = st.CurrentDB.Name();
    const QString name = QFileInfo(path).fileName();
    auto refused = [&](const QString& why) {
        return (encrypted ? tr("%1 was not encrypted: %2") : tr("%1 was not decrypted: %2")).arg(name, why);
    };
    // Encryption takes its key from FilePassword, so without a password nothing is written or
    // backed up.
    if (encrypted && st.FilePassword.isEmpty()) {
        //: File > Change Password names the menu and its item
        ui.MsgBox(tr("%1 was not encrypted: an encrypted grade book needs a password. "
                     "Give it one with File > Change Password.")
                      .arg(name));
        return;
    }
    const QString question =
        encrypted ? tr("Encrypt %1 with its password?\n\nFrom now on the file and its backups open only with the "
                       "password. A forgotten password cannot be recovered by anyone, not even by the makers "
                       "of Tallyroll: keep it where you keep your other important passwords.")
                        .arg(name)
                  : tr("Decrypt %1?\n\nAnyone who has the file, or a backup made from now on, can then read "
                       "every student's scores without the password.")
                        .arg(name);
    if (ui.MsgBox(question, Ui::Buttons::YesNo) != Ui::Answer::Yes) return;
    //: why a backup was made, noted beside it and shown as "before encrypting the file"
    const QString encrypting = QCoreApplication::translate("Backups", "encrypting the file");
    //: why a backup was made, noted beside it and shown as "before decrypting the file"
    const QString decrypting = QCoreApplication::translate("Backups", "decrypting the file");
    // The backup comes before anything is written. When it fails, the open file and its windows
    // are left exactly as they were.
    if (!st.Backups.Copy(st.CurrentDB, path, backups::Reason::BeforeChange, encrypted ? encrypting : decrypting)) {
        ui.MsgBox(encrypted ? tr("%1 was not encrypted: a backup of it could not be made first.").arg(name)
                            : tr("%1 was not decrypted: a backup of it could not be made first.").arg(name));
        return;
    }
    ui.SetBusy(true);
    // When decrypting, the key is left as constructed, and that is the key WriteBeside and
    // Remember are given.
    engine::cipher::Key key;
    QString part;
    // WriteBeside only writes a new form of the file and returns its path. A failure here still
    // leaves the open file and its windows in use.
    try {
        if (encrypted) key = engine::cipher::NewKey(st.FilePassword);
        part = encryption::WriteBeside(st.CurrentDB, key);
    } catch (const engine::DbError& e) {
        ui.SetBusy(false);
        ui.MsgBox(refused(e.description()));
        return;
    }
    // The windows go with the file, which is opened again as what it now is.
    const int classID = st.CurrentClassID;
    UnloadChildren();
    datafile::ForgetDataFile(st);
    QString failed;
    // A failure is noted rather than returned on, because the windows are already gone and the
    // file must be opened again either way.
    try {
        encryption::PutInPlace(part, path);
        engine::cipher::Remember(key);
    } catch (const engine::DbError& e) {
        failed = e.description();
    }
    st.FileName = path;
    st.LockFileName = engine::Workspace::LockFilePath(path);
    st.CurrentClassID = classID;
    const bool opened = datafile::OpenDB(st, ui) == datafile::OpenResult::Opened;
    QStringList plainCopies;
    // Older copies are encrypted only when the file reopened, nothing failed, and Backups.Finish
    // succeeds. EncryptCopies returns the copies it could not encrypt.
    if (opened && failed.isEmpty() && encrypted && st.Backups.Finish())
        plainCopies = encryption::EncryptCopies(backups::CopiesEverywhere(path, st.Backups.secondFolder()), key);
    ui.SetBusy(false);
    if (opened) rememberOpenFile();
    // Runs even when opening failed: it shows a window only while a file is open.
    showOpenedFile();
    if (!failed.isEmpty()) {
        ui.MsgBox(refused(failed));
        return;
    }
    if (!encrypted) {
        ui.MsgBox(tr("%1 is no longer encrypted. Its backups made while it was encrypted still open only with "
                     "its password.").arg(name));
        return;
    }
    QString done = tr("%1 is encrypted: it opens only with its password, and so do its backups.").arg(name);
    // %n picks the plural form from the count of copies left readable.
    if (!plainCopies.isEmpty())
        done += "\n\n" +
                tr("%n backups made before could not be encrypted and can still be read without the password:", nullptr,
                   int(plainCopies.size())) +
                "\n" + plainCopies.join("\n");
    ui.MsgBox(done);
}
