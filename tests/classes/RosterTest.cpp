/*
 * Tests the roster dialog, SelectStudentForm. Each test opens it through modal<>, works its
 * widgets inside the callback and then checks the database rows and the messages that the ui stub
 * recorded. RosterTest's SetUp creates one class and three students and makes that class current,
 * so every dialog edits that class's roster. TransferTest adds helpers that build another data
 * file and run a transfer from it. Answers to message boxes, input prompts and file pickers are
 * queued on ui before the dialog acts, and they are used in the order the questions come.
 */
#include "ClassesFixture.h"
#include "classes/SelectStudentForm.h"
#include "data/Encryption.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// ---------------------------------------------------------------------------------------------
// The roster editor

class RosterTest : public ClassesTest {
protected:
    // The students are added in an order that is not sorted by last name, so the list's "Last,
    // First" ordering (Abel, Jones, Smith) shows in the entries. Setting CurrentClassID is what
    // makes the dialog edit this class.
    void SetUp() override {
        ClassesTest::SetUp();
        cls = addClass(db(), "Biology", "Fall");
        ann = addStudent(db(), "Ann", "Smith");
        bob = addStudent(db(), "Bob", "Jones");
        cy = addStudent(db(), "Cy", "Abel");
        ctx->state.CurrentClassID = cls;
    }
    // Each call fetches the form by type from ctx->forms, so every modal call in a test gets it
    // this way.
    SelectStudentForm& roster() { return ctx->forms.get<SelectStudentForm>(); }
    // Counts the current class's StudentClass rows. cls is an int, so formatting it straight into
    // the SQL gives a plain number.
    int rosterRows() { return count(QString("SELECT COUNT(*) FROM StudentClass WHERE ClassID = %1").arg(cls)); }
    int cls = 0, ann = 0, bob = 0, cy = 0;
};

// After OK with Jones and Smith picked, two roster rows exist and NeedRefresh is set. When the
// dialog is reopened it preselects the saved roster ({false, true, true} for Abel, Jones, Smith).
// A second OK with no change keeps two rows and asks nothing.
TEST_F(RosterTest, OkWritesTheSelectionAsRosterRows) {
    modal<SelectStudentForm>(roster(), [&](SelectStudentForm& d) {
        EXPECT_EQ(d.windowTitle(), "Select Students");
        EXPECT_EQ(entries(d.StudentList), (QStringList{"Abel, Cy", "Jones, Bob", "Smith, Ann"}));
        click(d.StudentList, "Jones, Bob");
        click(d.StudentList, "Smith, Ann");
        EXPECT_TRUE(d.SelectAllCommand->isEnabled());
        EXPECT_TRUE(d.DeselectAllCommand->isEnabled());
        d.OKCommand->click();
    });
    EXPECT_EQ(rosterRows(), 2);
    EXPECT_TRUE(ctx->state.NeedRefresh);
    modal<SelectStudentForm>(roster(), [&](SelectStudentForm& d) {
        EXPECT_EQ(selection(d.StudentList), (QList<bool>{false, true, true}));
        d.OKCommand->click();
    });
    EXPECT_EQ(rosterRows(), 2);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(RosterTest, RemovingAStudentAsksAndKeepsTheirScores) {
    enrol(db(), cls, ann);
    const int q = addAssignment(db(), cls, "Quiz", 10, QDate(2026, 9, 1));
    addScore(db(), ann, q, 7);
    // The same removal runs twice. No keeps Ann's row (1) and Yes then removes it (0). Each pass
    // clears the messages so that exactly one confirmation is expected, and its answer is queued
    // before the dialog opens.
    for (Ui::Answer answer : {Ui::Answer::No, Ui::Answer::Yes}) {
        ui.messages.clear();
        ui.answerMsgBox(answer);
        modal<SelectStudentForm>(roster(), [&](SelectStudentForm& d) {
            click(d.StudentList, "Smith, Ann");
            d.OKCommand->click();
        });
        EXPECT_EQ(ui.messages, QStringList{"Are you sure you want to remove Smith, Ann from the class?"});
        EXPECT_EQ(rosterRows(), answer == Ui::Answer::Yes ? 0 : 1);
    }
    // The roster row is gone, but Ann's single score remains in Scores.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Scores"), 1);
}

// Each bulk button disables itself once its work is done and enables the other one.
TEST_F(RosterTest, SelectAndDeselectAll) {
    modal<SelectStudentForm>(roster(), [&](SelectStudentForm& d) {
        d.SelectAllCommand->click();
        EXPECT_EQ(selection(d.StudentList), (QList<bool>{true, true, true}));
        EXPECT_FALSE(d.SelectAllCommand->isEnabled());
        EXPECT_TRUE(d.DeselectAllCommand->isEnabled());
        d.DeselectAllCommand->click();
        EXPECT_EQ(selection(d.StudentList), (QList<bool>{false, false, false}));
        EXPECT_TRUE(d.SelectAllCommand->isEnabled());
        EXPECT_FALSE(d.DeselectAllCommand->isEnabled());
        d.SelectAllCommand->click();
        d.OKCommand->click();
    });
    EXPECT_EQ(rosterRows(), 3);
}

TEST_F(RosterTest, AddingAStudent) {
    modal<SelectStudentForm>(roster(), [&](SelectStudentForm& d) {
        click(d.StudentList, "Abel, Cy");  // not confirmed: the list is rebuilt by Add
        d.FirstNameBox->setText("Dee");
        d.AddCommand->click();
        // An empty last-name box gives this general prompt. Test 107 shows that a box holding only
        // blanks gets a more specific message instead.
        EXPECT_EQ(ui.messages, QStringList{"Enter a first and last name. Then select 'Add'"});
        d.FirstNameBox->setText("  Dee ");
        d.LastNameBox->setText(" Zane  ");
        d.IDText->setText(" S-9 ");
        // The surrounding spaces are trimmed before storing: "  Dee ", " Zane  ", " S-9 " are
        // saved as Dee, Zane, S-9. The rebuilt list then has four entries with none selected, and
        // the name and ID boxes are cleared.
        d.AddCommand->click();
        EXPECT_EQ(entries(d.StudentList), (QStringList{"Abel, Cy", "Jones, Bob", "Smith, Ann", "Zane, Dee"}));
        EXPECT_EQ(selection(d.StudentList), (QList<bool>{false, false, false, false}));
        EXPECT_TRUE(d.FirstNameBox->text().isEmpty());
        EXPECT_TRUE(d.IDText->text().isEmpty());
        d.CancelCommand->click();
    });
    EXPECT_EQ(scalar(db(), "SELECT FirstName || '|' || LastName || '|' || ID FROM Students WHERE LastName = 'Zane'").toString(),
              "Dee|Zane|S-9");
    EXPECT_EQ(rosterRows(), 0) << "Cancel does not take back the new student, but writes no roster";
}

// For each refused case the typed text stays in place and Students keeps its three rows. A valid
// name added afterwards still works, and Cancel keeps that student, so the count becomes 4.
TEST_F(RosterTest, RefusedStudentsWriteNothingAndTheDialogStaysUsable) {
    struct Case {
        QString first, last, id;
        QString message;
    };
    const QList<Case> cases{
        // (Names and IDs longer than their fields cannot be typed: the boxes take no more.)
        {"Blank", "   ", "", "The student was not added. The last name cannot be empty or only blanks."},
        {"  ", "Blank", "", "The student was not added. The first name cannot be empty or only blanks."},
    };
    modal<SelectStudentForm>(roster(), [&](SelectStudentForm& d) {
        for (const Case& c : cases) {
            ui.messages.clear();
            d.FirstNameBox->setText(c.first);
            d.LastNameBox->setText(c.last);
            d.IDText->setText(c.id);
            d.AddCommand->click();
            EXPECT_EQ(ui.messages, QStringList{c.message});
            EXPECT_EQ(d.LastNameBox->text(), c.last) << "the typing stays to be corrected";
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM Students"), 3);
        d.FirstNameBox->setText("Fine");
        d.LastNameBox->setText("Name");
        d.IDText->clear();
        d.AddCommand->click();
        d.CancelCommand->click();
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM Students"), 4);
}

class TransferTest : public RosterTest {
protected:
    // Another teacher's file with the given students.
    QString otherFile(const QList<QPair<QString, QString>>& students) {
        // Creates other.TLR, adds each pair with ID "X1" through the default workspace, and closes
        // it before returning its path.
        const QString file = path("other.TLR");
        createDataFile(file);
        engine::Database other = engine::Workspace::Default().OpenDatabase(file);
        for (const auto& [first, last] : students) addStudent(other, first, last, "X1");
        other.Close();
        return file;
    }
    // Transfer stays disabled while FileText is empty and is enabled once a name is typed. The
    // list after the transfer is kept in shown for checks made outside the callback.
    void transfer(const QString& file) {
        modal<SelectStudentForm>(roster(), [&](SelectStudentForm& d) {
            EXPECT_FALSE(d.TransferCommand->isEnabled());
            d.FileText->setText(file);
            EXPECT_TRUE(d.TransferCommand->isEnabled());
            d.TransferCommand->click();
            shown = entries(d.StudentList);
            d.CancelCommand->click();
            d.FileText->clear();
        });
    }
    QStringList shown;
};

// Ann Smith and Bob Jones already exist here, so each one prompts. No skips Ann (Smith stays at 1)
// and Yes copies Bob (Jones becomes 2). The two Eve News are new to this file, so both are copied
// without a prompt and keep their ID "X1". shown holds 6: the 3 original students, Bob and two
// Eves.
TEST_F(TransferTest, CopiesNewStudentsAndAsksAboutDuplicates) {
    const QString file = otherFile({{"Ann", "Smith"}, {"Bob", "Jones"}, {"Eve", "New"}, {"Eve", "New"}});
    const QByteArray before = fileBytes("other.TLR");
    ui.answerMsgBox(Ui::Answer::No);   // Ann Smith
    ui.answerMsgBox(Ui::Answer::Yes);  // Bob Jones
    transfer(file);
    EXPECT_EQ(ui.messages, (QStringList{"Current tallyroll already has a student named Ann Smith. Do you want to add another?",
                                        "Current tallyroll already has a student named Bob Jones. Do you want to add another?"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Students WHERE LastName = 'New'"), 2) << "same names in the source: both copied";
    EXPECT_EQ(count("SELECT COUNT(*) FROM Students WHERE LastName = 'Jones'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Students WHERE LastName = 'Smith'"), 1);
    EXPECT_EQ(scalar(db(), "SELECT ID FROM Students WHERE LastName = 'New'").toString(), "X1");
    EXPECT_EQ(shown.size(), 6);
    EXPECT_EQ(fileBytes("other.TLR"), before) << "the other file is only read";
    EXPECT_FALSE(QFile::exists(path("other.LDB")));
}

// The Cancel answer at Ann stops the transfer, so Zed Last, listed after her, is never copied and
// only one prompt appears.
TEST_F(TransferTest, CancelAtADuplicateStopsTheTransfer) {
    const QString file = otherFile({{"Ann", "Smith"}, {"Zed", "Last"}});
    ui.answerMsgBox(Ui::Answer::Cancel);
    transfer(file);
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Students"), 3);
}

// Another teacher's encrypted file: its password is asked for until it is right, or the transfer
// is cancelled; the file is only read.
TEST_F(TransferTest, AnEncryptedFileGivesItsStudentsOnlyWithItsPassword) {
    // Builds an encrypted copy with WriteBeside, closes the source and renames the written file to
    // secret.TLR.
    const QString plain = otherFile({{"Eve", "New"}});
    {
        engine::Database other = engine::Workspace::Default().OpenDatabase(plain);
        const QString part = encryption::WriteBeside(other, engine::cipher::NewKey("Key5"));
        other.Close();
        ASSERT_TRUE(QFile::rename(part, path("secret.TLR")));
    }
    const QByteArray before = fileBytes("secret.TLR");
    // Cancelling the first password prompt copies nothing. In the second run "key5" is refused
    // with a message and the prompt is asked again, and "Key5" is accepted, so the password
    // comparison is case-sensitive.
    ui.answerInput(std::nullopt);  // cancelled at once
    transfer(path("secret.TLR"));
    EXPECT_EQ(ui.inputPrompts, QStringList{"secret.TLR is encrypted. Enter its password to copy its students."});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Students"), 3);
    ui.answerInput("key5");
    ui.answerInput("Key5");
    transfer(path("secret.TLR"));
    EXPECT_EQ(ui.messages, QStringList{"Password is incorrect."});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Students WHERE LastName = 'New'"), 1);
    EXPECT_EQ(fileBytes("secret.TLR"), before);
    EXPECT_FALSE(QFile::exists(path("secret.LDB")));
}

// Three spellings of c.TLR: the plain path, a path through sub/.. (sub must exist for the path to
// resolve) and a symbolic link. Each is refused with the same message and copies nothing.
TEST_F(TransferTest, TheOpenFileUnderAnySpellingIsRefused) {
    ASSERT_TRUE(QFile::link(path("c.TLR"), path("link.TLR")));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("sub"));
    for (const QString& spelling : {path("c.TLR"), path("sub/../c.TLR"), path("link.TLR")}) {
        ui.messages.clear();
        transfer(spelling);
        EXPECT_EQ(ui.messages, QStringList{"File name is the same as currrent Tallyroll file. Transfer cancelled."})
            << spelling.toStdString();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Students"), 3);
}

TEST_F(TransferTest, UnreadableSourcesAreReported) {
    struct Case {
        QString file;
        QString message;
    };
    // An empty data file gives "No current record." A missing path and a non-database file give
    // messages that name the path.
    otherFile({});
    QFile junk(path("junk.TLR"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("nothing");
    junk.close();
    const QList<Case> cases{
        {path("other.TLR"), "No current record."},
        {path("missing.TLR"), QString("Could not find file '%1'.").arg(path("missing.TLR"))},
        {path("junk.TLR"), QString("Unrecognized database format '%1'.").arg(path("junk.TLR"))},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        transfer(c.file);
        EXPECT_EQ(ui.messages, QStringList{c.message});
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Students"), 3);
}

// A picked file fills FileText. A cancelled pick (nullopt) leaves the earlier text. Help asks for
// topic 6.
TEST_F(TransferTest, BrowseFillsTheFileName) {
    modal<SelectStudentForm>(roster(), [&](SelectStudentForm& d) {
        ui.answerFile(path("picked.TLR"));
        d.BrowseCommand->click();
        EXPECT_EQ(d.FileText->text(), path("picked.TLR"));
        ui.answerFile(std::nullopt);
        d.BrowseCommand->click();
        EXPECT_EQ(d.FileText->text(), path("picked.TLR"));
        d.HelpCommand->click();
        d.CancelCommand->click();
    });
    EXPECT_EQ(ui.helpTopics, QList<int>{6});
}

}  // namespace
