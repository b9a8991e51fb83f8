/*
 * Lets the user set a new password, typed twice, and choose whether the file is to be encrypted.
 * Form_Activate empties both boxes. Each edit then passes through keepWithinLimit, which keeps the
 * last text within the schema's size for each box in m_kept and flags a refused character on
 * LimitNote. OK trims and checks the pair and records the password in the shared state. Outside
 * new-file mode, storePassword then backs up the file and writes the password, rekeying an
 * encrypted file. accepted and encryptChosen report the outcome, and setNewFileMode and setEncrypt
 * reset it.
 */
#include "ChangePassword.h"

#include "Context.h"
#include "data/Crypt.h"
#include "data/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Ui.h"
#include "platform/ui/Labels.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <functional>

ChangePassword::ChangePassword(Context& ctx) : Form(ctx, nullptr, Qt::Dialog | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Enter New Password"));
    PWLabel = new QLabel(tr("Enter the password"));
    Text1 = new QLineEdit;
    Text1->setObjectName("Text1");
    Text1->setEchoMode(QLineEdit::Password);
    Label2 = new QLabel(tr("Enter the password again to verify it"));
    Text2 = new QLineEdit;
    Text2->setObjectName("Text2");
    Text2->setEchoMode(QLineEdit::Password);
    NameByLabel(PWLabel, Text1);
    NameByLabel(Label2, Text2);
    // The limit is said beside the boxes, and a character past it is refused out loud.
    LimitNote = new QLabel(tr("Up to %n characters.", nullptr, passwordLimit()));
    LimitNote->setObjectName("LimitNote");
    // The label's own palette is saved before any highlight, so showLimitRefused can go back to
    // it.
    m_notePalette = LimitNote->palette();
    for (QLineEdit* box : {Text1, Text2}) {
        box->setAccessibleDescription(LimitNote->text());
        // textEdited fires only for the user's edits, not for setText, so putting the kept text
        // back does not call keepWithinLimit again.
        connect(box, &QLineEdit::textEdited, this, [this, box] { keepWithinLimit(box); });
    }
    EncryptBox = new QCheckBox(tr("Encrypt the file"));
    EncryptBox->setObjectName("EncryptBox");
    EncryptBox->setAccessibleDescription(tr("Only the password opens an encrypted file and its backups. A forgotten "
                                            "password cannot be recovered."));
    EncryptBox->setToolTip(EncryptBox->accessibleDescription());
    OKCommand = new QPushButton(tr("OK"));
    OKCommand->setDefault(true);
    CancelCommand = new QPushButton(tr("Cancel"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(PWLabel, 0, 0, 1, 2);
    layout->addWidget(Text1, 1, 0, 1, 2);
    layout->addWidget(Label2, 2, 0, 1, 2);
    layout->addWidget(Text2, 3, 0, 1, 2);
    layout->addWidget(LimitNote, 4, 0, 1, 2);
    layout->addWidget(EncryptBox, 5, 0, 1, 2);
    layout->addWidget(OKCommand, 6, 0);
    layout->addWidget(CancelCommand, 6, 1);
    setMinimumWidth(340);
    connect(OKCommand, &QPushButton::clicked, this, &ChangePassword::OKCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &ChangePassword::CancelCommand_Click);
}

void ChangePassword::setNewFileMode(bool newFile) {
    m_newFile = newFile;
    // Changing the mode clears the last outcome, so accepted and encryptChosen report only an OK
    // given after it.
    m_accepted = false;
    CancelCommand->setVisible(!newFile);
}

void ChangePassword::setEncrypt(bool encrypt) {
    EncryptBox->setChecked(encrypt);
    m_accepted = false;
}

// False after Cancel or a close without OK, whatever the box shows.
bool ChangePassword::encryptChosen() const { return m_accepted && EncryptBox->isChecked(); }

void ChangePassword::Form_Activate() {
    Text1->clear();
    Text2->clear();
    // Forgetting the kept texts matches the emptied boxes; a box with no entry counts as empty in
    // keepWithinLimit.
    m_kept.clear();
    showLimitRefused(false);
    Text1->setFocus();
}

// The limit is the size schema::TextSize gives for the Password field of Security, asked again on
// each edit.
int ChangePassword::passwordLimit() { return schema::TextSize("Security", "Password"); }

void ChangePassword::keepWithinLimit(QLineEdit* box) {
    const QString typed = box->text();
    if (typed.size() <= passwordLimit()) {
        m_kept.insert(box, typed);
        showLimitRefused(false);
        return;
    }
    // What was there before the key or the paste stays, the caret where it was.
    const QString kept = m_kept.value(box);
    // The caret moves back by the number of characters the edit added. For example, with a limit
    // of 10 and a full box, typing one character at position 3 gives 11 characters with the caret
    // at 4, so it returns to 4 - 1 = 3. The clamp keeps it within the kept text.
    const int caret = box->cursorPosition() - int(typed.size() - kept.size());
    box->setText(kept);
    box->setCursorPosition(std::clamp(caret, 0, int(kept.size())));
    QApplication::beep();
    showLimitRefused(true);
}

void ChangePassword::showLimitRefused(bool refused) {
    QFont font = LimitNote->font();
    // The label's boldness doubles as the shown state, so a repeated call with the same value
    // changes nothing and sends no second alert.
    if (font.bold() == refused) return;
    font.setBold(refused);
    LimitNote->setFont(font);
    QPalette palette = m_notePalette;
    if (refused) {
        // Highlight colours mark the refusal; autoFillBackground below is what makes the Window
        // colour get painted.
        palette.setColor(QPalette::Window, m_notePalette.color(QPalette::Highlight));
        palette.setColor(QPalette::WindowText, m_notePalette.color(QPalette::HighlightedText));
    }
    LimitNote->setAutoFillBackground(refused);
    LimitNote->setPalette(palette);
    // The alert lets a screen reader announce the refusal, and it is sent only while accessibility
    // is active.
    if (refused && QAccessible::isActive()) {
        QAccessibleEvent alert(LimitNote, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void ChangePassword::CloseBox() {
    // In new-file mode the close box does nothing here, since that mode needs the password given
    // through OK.
    if (!m_newFile) CancelCommand_Click();
}

void ChangePassword::OKCommand_Click() {
    auto& st = m_ctx.state;
    const QString first = runtime::Trim(Text1->text());
    const QString second = runtime::Trim(Text2->text());
    // The trimmed texts are put back in the boxes, so after a refusal the user sees what was
    // compared.
    Text1->setText(first);
    Text2->setText(second);
    // On each refusal below, the dialog stays open and nothing is recorded.
    if (first != second) {
        m_ctx.ui.MsgBox(tr("Passwords did not match. Your password was not changed. Try again or cancel."));
        return;
    }
    // The file keeps its password in single-byte codes; a character without one would be stored
    // as something else and the file could never be opened again.
    if (!secret::IsStorablePassword(first)) {
        m_ctx.ui.MsgBox(tr("The password can only use letters, digits and the signs of Western European "
                           "keyboards. Your password was not changed. Try again or cancel."));
        return;
    }
    // An empty password is allowed only when the file is not to be encrypted.
    if (first.isEmpty() && EncryptBox->isChecked()) {
        m_ctx.ui.MsgBox(tr("An encrypted grade book needs a password. Your password was not changed. Try again or cancel."));
        return;
    }
    // previous lets storePassword put the old password back when rekeying fails.
    const QString previous = st.FilePassword;
    st.FilePassword = first;
    m_accepted = true;
    // In new-file mode the password is only recorded in the state.
    if (!m_newFile) storePassword(previous);
    hide();
}

void ChangePassword::storePassword(const QString& previous) {
    auto& st = m_ctx.state;
    // While the security record set is closed nothing is written, and the password stays recorded
    // in the state.
    if (!st.SecurityRS.isOpen()) return;
    // The file as it was, with its old password, is kept first.
    //: why a backup was made, noted beside it and shown as "before changing the password"
    st.Backups.Copy(st.CurrentDB, st.CurrentDB.Name(), backups::Reason::BeforeChange,
                    QCoreApplication::translate("Backups", "changing the password"));
    // Each step's error is shown and the next step runs; a record set that is no longer valid
    // ends the change quietly.
    const std::function<void()> steps[] = {
        [&] { st.SecurityRS.MoveFirst(); },
        [&] { st.SecurityRS.Edit(); },
        [&] { st.SecurityRS.setField("Password", secret::Crypt(st.FilePassword)); },
        [&] { st.SecurityRS.Update(); },
    };
    auto run = [&] {
        for (const auto& step : steps) {
            try {
                step();
            } catch (const engine::DbError& e) {
                // ErrObjectInvalid ends the remaining steps without a message; any other database
                // error is shown and the loop goes on.
                if (e.number() == engine::ErrObjectInvalid) break;
                m_ctx.ui.MsgBox("ChangePassword - " + e.description());
            }
        }
    };
    // A closed file, or an open one whose key is null, takes the unencrypted path.
    const engine::cipher::Key key = st.CurrentDB.isOpen() ? st.CurrentDB.CipherKey() : engine::cipher::Key();
    if (key.isNull()) {
        run();
        return;
    }
    // An encrypted file takes the key of its new password in the same commit as the password.
    try {
        // The new key is derived from the new password with the old key's salt. Inside Rekey the
        // steps have no catch of their own, so the first error leaves the loop and reaches the
        // handler below.
        st.CurrentDB.Rekey(engine::cipher::Derive(st.FilePassword, key.salt), [&] {
            for (const auto& step : steps) step();
        });
    } catch (const engine::DbError& e) {
        m_ctx.ui.MsgBox("ChangePassword - " + e.description() + " " + tr("The password was not changed."));
        // The state goes back to the password it had before OK.
        st.FilePassword = previous;
    }
}

void ChangePassword::CancelCommand_Click() {
    m_ctx.ui.MsgBox(tr("Password was not changed."));
    hide();
}
