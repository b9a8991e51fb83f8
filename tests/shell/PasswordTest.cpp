/*
 * Exercises the password dialogs and the data file's password check through real dialog objects.
 * It covers ChangePassword's rules on trimming, matching, length and storable characters,
 * EnterPassword's untrimmed prompt, and OpenDB's answer to a wrong or too long password. Each test
 * first queues, with ui.onModal, a handler that types into the dialog and clicks its buttons, and
 * then shows the dialog modally. The result is read from ui.messages and ctx->state.FilePassword,
 * or from the Security table of the open file. setNewFileMode is called before each showModal.
 */
#include "data/Crypt.h"
#include "data/DataFile.h"
#include "shell/ChangePassword.h"
#include "shell/EnterPassword.h"
#include "support/Fixtures.h"
#include "support/User.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace fixtures;

namespace {

class PasswordTest : public AppTest {
protected:
    // Shows the change dialog modally and types the two boxes.
    void change(const QString& first, const QString& second, bool newFile, bool thenCancel = false) {
        auto& d = ctx->forms.get<ChangePassword>();
        d.setNewFileMode(newFile);
        // The handler is queued before showModal below, which runs it while the dialog is up; it
        // captures the texts and the flag by copy.
        ui.onModal([=](Form& f) {
            auto& dlg = dynamic_cast<ChangePassword&>(f);
            EXPECT_TRUE(dlg.Text1->text().isEmpty()) << "the boxes start empty";
            dlg.Text1->setText(first);
            dlg.Text2->setText(second);
            dlg.OKCommand->click();
            // A refused OK leaves the dialog visible, so only then can Cancel be pressed. The hide
            // after it makes sure the modal dialog closes and showModal returns.
            if (dlg.isVisible() && thenCancel) dlg.CancelCommand->click();
            if (dlg.isVisible()) dlg.hide();
        });
        ctx->forms.showModal(d);
    }
};

TEST_F(PasswordTest, ChangeDialogRules) {
    struct Case {
        const char* first;
        const char* second;
        QStringList messages;
        const char* password;  // FilePassword afterwards
    };
    const QString mismatch = "Passwords did not match. Your password was not changed. Try again or cancel.";
    // Worked cases: "abc " against "abc" match once trimmed and give "abc"; "  both  " trims to
    // "both"; two empty boxes set an empty password; "Abc" against "abc" shows the match is
    // case-sensitive, so FilePassword stays "before".
    const Case cases[] = {
        {"abc ", "abc", {}, "abc"},
        {"  both  ", "both", {}, "both"},
        {"", "", {}, ""},
        {"abc", "abd", {mismatch}, "before"},
        {"Abc", "abc", {mismatch}, "before"},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        // Reset on each pass, so a refused change shows as "before" and not as the previous case's
        // password.
        ctx->state.FilePassword = "before";
        change(c.first, c.second, true);
        EXPECT_EQ(ui.messages, c.messages) << c.first;
        EXPECT_EQ(ctx->state.FilePassword, c.password) << c.first;
    }
    // The title the dialog has in new-file mode.
    EXPECT_EQ(ctx->forms.get<ChangePassword>().windowTitle(), "Enter New Password");
}

// The boxes say their limit; a key or a paste past it is refused out loud, the note highlighted,
// never cut in silence; the next key that fits takes the highlight away.
TEST_F(PasswordTest, TheBoxesSayTheirLimitAndRefuseWhatGoesPastIt) {
    auto& d = ctx->forms.get<ChangePassword>();
    d.setNewFileMode(true);
    EXPECT_EQ(d.LimitNote->text(), "Up to 10 characters.");
    EXPECT_EQ(d.Text1->accessibleDescription(), "Up to 10 characters.");
    ui.onModal([](Form& f) {
        auto& dlg = dynamic_cast<ChangePassword&>(f);
        ASSERT_EQ(QApplication::focusWidget(), dlg.Text1);
        // Ten characters fill the limit exactly, so the note is not yet bold.
        user::type("abcdefghij");
        EXPECT_FALSE(dlg.LimitNote->font().bold());
        user::type("k");
        EXPECT_EQ(dlg.Text1->text(), "abcdefghij") << "the eleventh key refused";
        EXPECT_TRUE(dlg.LimitNote->font().bold()) << "the note highlighted";
        user::keys("BackSpace");
        EXPECT_FALSE(dlg.LimitNote->font().bold());
        user::type("j");
        user::keys("Tab");
        // Text2 is empty, and the 14-character paste is refused whole rather than cut to 10.
        QApplication::clipboard()->setText("fourteen chars");
        user::keys("ctrl+v");
        EXPECT_EQ(dlg.Text2->text(), "") << "a paste past the limit refused whole";
        EXPECT_TRUE(dlg.LimitNote->font().bold());
        // Text1 is "abcdefghij" again after BackSpace and j, so matching text in Text2 lets Return
        // accept.
        user::type("abcdefghij");
        user::keys("Return");
    });
    ctx->forms.showModal(d);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    EXPECT_EQ(ctx->state.FilePassword, "abcdefghij");
}

// A password typed longer than a password can be is told so at the prompt, not only "incorrect".
TEST_F(PasswordTest, APasswordTypedTooLongIsToldTheLimit) {
    createDataFile(path("f.TLR"));
    // The file's password is exactly 10 characters; closing the file lets each OpenDB below try it
    // afresh.
    openDataFile(ctx->state, ui, path("f.TLR"), "abcdefghij");
    datafile::CloseDataFile(ctx->state);
    // "abcdefghik" has 10 characters and gets only the plain message. The 14-character try also
    // gets the limit and the count typed.
    for (const auto& [typed, message] : {std::pair<QString, QString>{"abcdefghik", "Password is incorrect."},
                                         {"abcdefghijklmn", "Password is incorrect. A password has at most 10 characters, "
                                                            "and 14 were typed."}}) {
        ui.messages.clear();
        ctx->state.FileName = path("f.TLR");
        ctx->state.FilePassword = typed;
        EXPECT_EQ(datafile::OpenDB(ctx->state, ui), datafile::OpenResult::WrongPassword);
        EXPECT_EQ(ui.messages, QStringList{message});
    }
}

TEST_F(PasswordTest, PasswordsThatCannotBeStoredAreRefused) {
    ctx->state.FilePassword = "before";
    // Both boxes match, yet the Ω is refused and FilePassword keeps "before".
    change("Ωmega", "Ωmega", true);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].contains("not changed"));
    EXPECT_EQ(ctx->state.FilePassword, "before");
}

TEST_F(PasswordTest, ChangingTheOpenFilesPassword) {
    createDataFile(path("f.TLR"));
    openDataFile(ctx->state, ui, path("f.TLR"), "old");
    change("new", "new", false);
    EXPECT_TRUE(ui.messages.isEmpty());
    // Compares secret::Crypt of the stored Password with "new", so the change reached the file
    // itself, not only FilePassword.
    EXPECT_EQ(secret::Crypt(scalar(ctx->state.CurrentDB, "SELECT Password FROM Security").toString()), "new");
    datafile::CloseDataFile(ctx->state);

    ctx->state.FilePassword = "old";
    // The old password no longer opens the file.
    EXPECT_EQ(datafile::OpenDB(ctx->state, ui), datafile::OpenResult::WrongPassword);
    ctx->state.FileName = path("f.TLR");
    ctx->state.FilePassword = "new";
    EXPECT_EQ(datafile::OpenDB(ctx->state, ui), datafile::OpenResult::Opened);
}

TEST_F(PasswordTest, CancelChangesNothing) {
    createDataFile(path("f.TLR"));
    openDataFile(ctx->state, ui, path("f.TLR"), "old");
    auto& d = ctx->forms.get<ChangePassword>();
    // Open-file mode, where Cancel is shown.
    d.setNewFileMode(false);
    EXPECT_FALSE(d.CancelCommand->isHidden());
    ui.onModal([](Form& f) {
        auto& dlg = dynamic_cast<ChangePassword&>(f);
        dlg.Text1->setText("x");
        dlg.Text2->setText("x");
        dlg.CancelCommand->click();
    });
    ctx->forms.showModal(d);
    // Cancel reports that nothing changed, and both the state and the file keep "old".
    EXPECT_EQ(ui.messages, QStringList{"Password was not changed."});
    EXPECT_EQ(ctx->state.FilePassword, "old");
    EXPECT_EQ(secret::Crypt(scalar(ctx->state.CurrentDB, "SELECT Password FROM Security").toString()), "old");
}

TEST_F(PasswordTest, ChangeWithoutAnOpenFileHidesQuietly) {
    // With no file open, matching boxes only set FilePassword, with no message.
    change("pw", "pw", false);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(ctx->state.FilePassword, "pw");
}

TEST_F(PasswordTest, PromptKeepsWhatWasTyped) {
    auto& prompt = ctx->forms.get<EnterPassword>();
    EXPECT_EQ(prompt.windowTitle(), "Enter Password");
    EXPECT_EQ(prompt.EnterPWLabel->text(), "Enter the password.");
    EXPECT_EQ(prompt.PWText->echoMode(), QLineEdit::Password);
    ui.onModal([](Form& f) {
        auto& p = dynamic_cast<EnterPassword&>(f);
        p.PWText->setText(" spaced ");
        // Command2 records help topic 20 without closing the prompt, so Command1 then accepts the
        // typed text.
        p.Command2->click();
        p.Command1->click();
    });
    ctx->forms.showModal(prompt);
    EXPECT_EQ(ctx->state.FilePassword, " spaced ") << "the prompt is not trimmed";
    EXPECT_EQ(ui.helpTopics, QList<int>{20});
    // Cleared so that the second showing proves the box still holds " spaced ", rather than the
    // state supplying it.
    ctx->state.FilePassword.clear();
    ui.onModal([](Form& f) {
        auto& p = dynamic_cast<EnterPassword&>(f);
        EXPECT_EQ(p.PWText->text(), " spaced ");
        p.Command1->click();
    });
    ctx->forms.showModal(prompt);
    EXPECT_EQ(ctx->state.FilePassword, " spaced ");
}

}  // namespace
