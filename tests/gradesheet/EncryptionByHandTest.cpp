// Encrypting a grade book as a teacher does it: from the grade sheet's File menu, the password
// typed twice, the question answered; then typing into the encrypted file, opening it again, a new
// password, and decrypting it; and a new file encrypted from the start.

#include "ByHandFixture.h"
#include "data/DataFile.h"
#include "reports/ReportInfo.h"
#include "reports/ReportTypeForm.h"
#include "shell/ChangePassword.h"

#include <QCheckBox>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>

namespace {

using engine::cipher::LooksEncrypted;

// The students SQLCipher's own tool counts in a file with a password; -1 when it cannot read it.
int countWithSqlcipher(const QString& file, const QString& password) {
    QProcess p;
    p.start("sqlcipher", {file});
    if (!p.waitForStarted()) return -1;
    p.write(("PRAGMA key = '" + password + "';\nSELECT count(*) FROM Students;\n").toUtf8());
    p.closeWriteChannel();
    p.waitForFinished();
    const QList<QByteArray> lines = p.readAllStandardOutput().trimmed().split('\n');
    bool ok = false;
    const int n = lines.last().toInt(&ok);
    return ok ? n : -1;
}

class EncryptionByHandTest : public GradeSheetByHandTest {
protected:
    // The password dialog answered with keys: the password, Tab, the password again, the check
    // box ticked or cleared with Space when it is not as wanted, OK.
    void typePasswordTwice(const QString& password, bool encrypt) {
        ui.onModal([=](Form& f) {
            auto& d = dynamic_cast<ChangePassword&>(f);
            user::activate(&d);
            user::type(password);
            user::keys("Tab");
            user::type(password);
            if (d.EncryptBox->isChecked() != encrypt) user::keys("Tab space");
            user::click(d.OKCommand);
        });
    }
    bool choose(const QString& item) { return user::chooseMenu(mdi->menuBar(), {"File", item}) && user::waitUntilIdle(); }
    bool offered(const QString& item) const {
        for (QAction* a : sheet().FileMenu->actions())
            if (a->text().remove('&') == item) return a->isVisible();
        return false;
    }
    // File > Open with a password typed into the prompt.
    void openWith(const QString& password) {
        ui.answerFile(path("class.TLR"));
        ui.onModal([=](Form& f) {
            auto& prompt = dynamic_cast<EnterPassword&>(f);
            prompt.PWText->setText(password);
            prompt.Command1->click();
        });
        ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Open"}));
        user::waitUntilIdle();
    }
};

TEST_F(EncryptionByHandTest, EncryptTypeReopenChangeThePasswordAndDecrypt) {
    ASSERT_TRUE(openFromTheMenu());
    EXPECT_TRUE(offered("Encrypt Grade Book..."));
    EXPECT_FALSE(offered("Decrypt Grade Book..."));

    typePasswordTwice("Owl7", true);
    ui.answerMsgBox(Ui::Answer::Yes);  // encrypt, a forgotten password being lost for good
    ASSERT_TRUE(choose("Encrypt Grade Book..."));
    ASSERT_TRUE(ui.allAnswersUsed()) << ui.unusedAnswers().toStdString();
    ASSERT_EQ(ui.messages.size(), 2) << ui.messages.join(" | ").toStdString();
    EXPECT_TRUE(ui.messages.first().contains("A forgotten password cannot be recovered by anyone"));
    EXPECT_EQ(ui.messages.last(), "class.TLR is encrypted: it opens only with its password, and so do its backups.");
    EXPECT_TRUE(LooksEncrypted(path("class.TLR")));
    EXPECT_FALSE(QFile::exists(path("class.TLR.rewriting")));
    // The sheet is back on its class, every score as it was, and its menu offers the way back.
    ASSERT_TRUE(ctx->forms.find<GradeForm>() && sheet().isVisible());
    expectSheetMatchesTheFile("encrypted");
    EXPECT_TRUE(offered("Decrypt Grade Book..."));
    EXPECT_FALSE(offered("Encrypt Grade Book..."));
    for (const QString& copy : backups::CopiesOf(path("class.TLR"))) EXPECT_TRUE(LooksEncrypted(copy)) << copy.toStdString();

    // A keystroke is stored in the encrypted file at once.
    clickCell(1, kQ1);
    user::keys("9");
    ASSERT_TRUE(user::waitUntilIdle());
    EXPECT_DOUBLE_EQ(storedScore(students[0], q1).toDouble(), 9);
    // A report reads its snapshot of the encrypted file.
    ui.onModal([](Form& f) {
        auto& catalog = dynamic_cast<ReportTypeForm&>(f);
        for (QRadioButton* o : catalog.Opt)
            if (o->text() == "List of student grades and averages for class") o->click();
        catalog.OKCommand->click();
    });
    ui.onModal([](Form& f) {
        auto& w = dynamic_cast<ReportInfo&>(f);
        w.OKCommand->click();
        w.CancelCommand->click();
    });
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Reports", "Class Reports"}));
    ASSERT_TRUE(user::waitUntilIdle());
    ASSERT_EQ(ui.reports.size(), 1) << ui.messages.join(" | ").toStdString();
    EXPECT_GE(ui.reports[0].pageCount(), 1);
    EXPECT_FALSE(QFile::exists(ReportInfo::SnapshotPath()));

    ASSERT_TRUE(choose("Close "));
    EXPECT_EQ(countWithSqlcipher(path("class.TLR"), "Owl7"), kStudents);

    ui.messages.clear();
    openWith("owl7");
    EXPECT_EQ(ui.messages, QStringList{"Password is incorrect."});
    EXPECT_FALSE(ctx->state.isFileOpen());
    openWith("Owl7");
    ASSERT_TRUE(ctx->forms.find<GradeForm>() && sheet().isVisible()) << ui.messages.join(" | ").toStdString();
    EXPECT_DOUBLE_EQ(storedScore(students[0], q1).toDouble(), 9);

    // A new password: the file's key changes with it.
    typePasswordTwice("Fox9", true);
    ASSERT_TRUE(choose("Change Password"));
    EXPECT_EQ(countWithSqlcipher(path("class.TLR"), "Fox9"), kStudents);
    EXPECT_EQ(countWithSqlcipher(path("class.TLR"), "Owl7"), -1);

    ui.messages.clear();
    ui.answerMsgBox(Ui::Answer::Yes);
    ASSERT_TRUE(choose("Decrypt Grade Book..."));
    EXPECT_TRUE(ui.allAnswersUsed());
    EXPECT_FALSE(LooksEncrypted(path("class.TLR")));
    EXPECT_TRUE(ui.messages.last().startsWith("class.TLR is no longer encrypted.")) << ui.messages.join(" | ").toStdString();
    ASSERT_TRUE(ctx->forms.find<GradeForm>() && sheet().isVisible());
    expectSheetMatchesTheFile("decrypted");
    EXPECT_EQ(datafile::StoredPassword(path("class.TLR")), std::optional<QString>("Fox9"));
}

// Clearing the box in the password dialog decrypts; a file without a password cannot be encrypted.
TEST_F(EncryptionByHandTest, TheBoxInThePasswordDialogEncryptsOnlyWithAPassword) {
    ASSERT_TRUE(openFromTheMenu());
    ui.onModal([](Form& f) {
        auto& d = dynamic_cast<ChangePassword&>(f);
        user::activate(&d);
        user::keys("Tab Tab space");  // both boxes left empty, "Encrypt the file" ticked
        user::click(d.OKCommand);
        if (d.isVisible()) user::click(d.CancelCommand);
    });
    ASSERT_TRUE(choose("Change Password"));
    EXPECT_EQ(ui.messages, (QStringList{"An encrypted grade book needs a password. Your password was not changed. "
                                        "Try again or cancel.",
                                        "Password was not changed."}));
    EXPECT_FALSE(LooksEncrypted(path("class.TLR")));

    typePasswordTwice("Owl7", true);
    ui.answerMsgBox(Ui::Answer::Yes);
    ASSERT_TRUE(choose("Change Password"));
    EXPECT_TRUE(LooksEncrypted(path("class.TLR")));
    typePasswordTwice("Owl7", false);
    ui.answerMsgBox(Ui::Answer::Yes);
    ASSERT_TRUE(choose("Change Password"));
    EXPECT_FALSE(LooksEncrypted(path("class.TLR")));
    ASSERT_TRUE(ctx->forms.find<GradeForm>() && sheet().isVisible());
    expectSheetMatchesTheFile("encrypted and decrypted from the password dialog");
}

}  // namespace
