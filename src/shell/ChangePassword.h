#pragma once

#include "platform/ui/Form.h"
#include "shell/HelpTopics.h"

#include <QHash>
#include <QPalette>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Sets a new password: for a file just created (only recorded, the first opening stores it) or,
// in its normal mode, for the open file.
class ChangePassword : public Form {
    Q_OBJECT

public:
    explicit ChangePassword(Context& ctx);
    int HelpTopic() const override { return help::PasswordProtection; }

    // New-file mode offers no Cancel: the teacher decides the new file's password here.
    void setNewFileMode(bool newFile);
    bool newFileMode() const { return m_newFile; }
    // Whether "Encrypt the file" is ticked when the dialog opens; after it closed, whether OK set a
    // password and the box was ticked.
    void setEncrypt(bool encrypt);
    bool accepted() const { return m_accepted; }
    bool encryptChosen() const;

    void OKCommand_Click();
    void CancelCommand_Click();

    QLabel* PWLabel;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    QLabel* LimitNote;  // "Up to 10 characters.", highlighted when a character past them is refused
    QCheckBox* EncryptBox;  // "Encrypt the file": its contents readable only with the password
    QPushButton* OKCommand;
    QPushButton* CancelCommand;

protected:
    void Form_Activate() override;
    void CloseBox() override;

private:
    static int passwordLimit();
    void keepWithinLimit(QLineEdit* box);
    void showLimitRefused(bool refused);

    // Gives the open file its new password, and an encrypted file the key that goes with it.
    void storePassword(const QString& previous);

    bool m_newFile = false;
    bool m_accepted = false;
    QHash<QLineEdit*, QString> m_kept;  // each box's text within the limit
    QPalette m_notePalette;
};
