// The grade sheet and spreadsheets, through the menus: a class exported to CSV, a class list
// imported from one after its preview, and the round trip between two data files.

#include "classes/ImportStudentsForm.h"
#include "gradesheet/GradeForm.h"
#include "platform/ui/GridControl.h"
#include "shell/MDITallyroll.h"
#include "support/Fixtures.h"
#include "support/User.h"

#include <QLabel>
#include <QMenuBar>
#include <QTableWidget>

using namespace fixtures;

namespace {

// Biology: Ann Lee (S1), Bob Ray (S2) and Zoë O'Hara, who has a note; Q1 (10 points, Sep 1) and
// Q2 (20 points, Sep 5). Ann scored 9 and 15.5, Bob 7 on Q1 only. A second class, Chemistry,
// has nobody yet.
class ExchangeTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        createDataFile(path("school.TLR"));
        engine::Database db = engine::Workspace::Default().OpenDatabase(path("school.TLR"));
        bio = addClass(db, "Biology", "Fall");
        chem = addClass(db, "Chemistry", "Fall");
        ann = addStudent(db, "Ann", "Lee", "S1");
        bob = addStudent(db, "Bob", "Ray", "S2");
        zoe = addStudent(db, "Zoë", "O'Hara, Jr.");
        db.Execute(QString("UPDATE Students SET Notes = 'Sits \"front\"' WHERE StudentID = %1").arg(zoe));
        enrol(db, bio, ann, 24.5 / 30, "B");
        enrol(db, bio, bob, 0.7, "C");
        enrol(db, bio, zoe, QVariant(), QVariant());
        const int q1 = addAssignment(db, bio, "Q1", 10, QDate(2026, 9, 1));
        const int q2 = addAssignment(db, bio, "Q2, part 1", 20, QDate(2026, 9, 5));
        addScore(db, ann, q1, 9);
        addScore(db, ann, q2, 15.5);
        addScore(db, bob, q1, 7);
        db.Close();
        mdi = &ctx->forms.get<MDITallyroll>();
        user::activate(mdi);
    }

    void openClass(const QString& file, int classId) {
        ctx->state.CurrentClassID = classId;
        ui.answerFile(path(file));
        ui.onModal([](Form&) { user::keys("Return"); });
        ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Open"}));
        ASSERT_TRUE(user::waitUntilIdle());
        ASSERT_TRUE(ctx->forms.find<GradeForm>());
    }
    void exportTo(const QString& csv) {
        ui.answerSaveFile(path(csv));
        ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Export Grade Sheet to CSV..."}));
        user::waitUntilIdle();
    }
    // Students > Import, the file chosen; the preview is looked at, then answered with the keys.
    void importFrom(const QString& csv, const QString& keys, std::function<void(ImportStudentsForm&)> look = {}) {
        ui.answerFile(path(csv));
        ui.onModal([=](Form& f) {
            if (look) look(dynamic_cast<ImportStudentsForm&>(f));
            user::keys(keys);
        });
        ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Students", "Import Class List from CSV..."}));
        user::waitUntilIdle();
    }
    QString roster(int classId) {
        return scalar(ctx->state.CurrentDB,
                      QString("SELECT group_concat(LastName || '/' || FirstName || '/' || IFNULL(ID, ''), ' ') FROM "
                              "(SELECT * FROM Students JOIN StudentClass USING (StudentID) WHERE ClassID = %1 "
                              "ORDER BY LastName)").arg(classId))
            .toString();
    }
    int count(const QString& sql) { return scalar(ctx->state.CurrentDB, sql).toInt(); }

    MDITallyroll* mdi = nullptr;
    int bio = 0, chem = 0, ann = 0, bob = 0, zoe = 0;
};

TEST_F(ExchangeTest, TheGradeSheetIsExportedAsItShowsInTheGridsOrder) {
    openClass("school.TLR", bio);
    exportTo("biology.csv");
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    EXPECT_EQ(QString::fromUtf8(fileBytes("biology.csv")),
              "Last name,First name,ID,Average (%),Grade,\"Q1 (2026-09-01, out of 10)\",\"Q2, part 1 (2026-09-05, out of 20)\"\r\n"
              "Lee,Ann,S1,81.66666,B,9,15.5\r\n"
              "\"O'Hara, Jr.\",Zoë,,,,,\r\n"
              "Ray,Bob,S2,70,C,7,\r\n");
}

TEST_F(ExchangeTest, AClassListGoesFromOneFileToAnotherWithTheSameNamesAndIds) {
    openClass("school.TLR", bio);
    exportTo("biology.csv");
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Close "}));
    user::waitUntilIdle();

    createDataFile(path("next.TLR"));
    int next = 0;
    {
        engine::Database db = engine::Workspace::Default().OpenDatabase(path("next.TLR"));
        next = addClass(db, "Biology II", "Spring");
        db.Close();
    }
    openClass("next.TLR", next);
    importFrom("biology.csv", "Return", [](ImportStudentsForm& preview) {
        EXPECT_EQ(preview.StudentTable->rowCount(), 3);
        EXPECT_EQ(preview.SummaryLabel->text(),
                  "3 students for Biology II: 3 new to this file, 0 already in it, 0 already in the class.");
    });
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    EXPECT_TRUE(ui.allAnswersUsed());
    EXPECT_EQ(roster(next), "Lee/Ann/S1 O'Hara, Jr./Zoë/ Ray/Bob/S2");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Scores"), 0) << "a class list brings names, not scores";
    EXPECT_EQ(ctx->forms.get<GradeForm>().GradeGrid->Rows(), 4) << "the sheet shows them at once";
}

TEST_F(ExchangeTest, StudentsTheFileKnowsAreAskedAboutAndCancelLeavesEverything) {
    writeFile("chem.csv", "Name,Student ID\n\"Lee, Ann\",S1\n\"Ray, Bob\",\n\"New, Nina\",S9\n");
    openClass("school.TLR", chem);

    // Cancel at the first question: nothing is written.
    ui.answerMsgBox(Ui::Answer::Cancel);
    importFrom("chem.csv", "Return", [](ImportStudentsForm& preview) {
        EXPECT_EQ(preview.SummaryLabel->text(),
                  "3 students for Chemistry: 1 new to this file, 2 already in it, 0 already in the class. You will be "
                  "asked about each student already in the file.");
    });
    EXPECT_EQ(ui.messages, QStringList{"Current tallyroll already has a student named Ann Lee. Do you want to add another?"});
    EXPECT_EQ(roster(chem), "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Students"), 3);

    // Escape at the preview: nothing either.
    importFrom("chem.csv", "Escape");
    EXPECT_EQ(count("SELECT COUNT(*) FROM StudentClass WHERE ClassID = " + QString::number(chem)), 0);

    // Ann is the one the file has (found by her ID); Bob (found by name) is another Bob Ray.
    ui.messages.clear();
    ui.answerMsgBox(Ui::Answer::No);
    ui.answerMsgBox(Ui::Answer::Yes);
    importFrom("chem.csv", "Return");
    EXPECT_EQ(ui.messages.size(), 2);
    EXPECT_TRUE(ui.allAnswersUsed());
    EXPECT_EQ(roster(chem), "Lee/Ann/S1 New/Nina/S9 Ray/Bob/");
    EXPECT_EQ(count(QString("SELECT COUNT(*) FROM StudentClass WHERE ClassID = %1 AND StudentID = %2").arg(chem).arg(ann)), 1);
    EXPECT_EQ(count(QString("SELECT COUNT(*) FROM StudentClass WHERE ClassID = %1 AND StudentID = %2").arg(chem).arg(bob)), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Students"), 5);

    // Again: everyone is in the class already, and nobody is asked about.
    ui.messages.clear();
    importFrom("chem.csv", "Return", [](ImportStudentsForm& preview) {
        EXPECT_EQ(preview.StudentTable->item(0, 4)->text(), "already in the class");
    });
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Students"), 5);
}

TEST_F(ExchangeTest, WithoutAClassThereIsNothingToExportOrImportInto) {
    openClass("school.TLR", 0);
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Export Grade Sheet to CSV..."}));
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Students", "Import Class List from CSV..."}));
    user::waitUntilIdle();
    EXPECT_EQ(ui.messages, QStringList(2, "Choose a class first, with Classes > Select Class or Classes > Add Class."));
    EXPECT_TRUE(ui.allAnswersUsed()) << "no file was asked for";
}

TEST_F(ExchangeTest, ABadListIsRefusedWithItsReasonAndChangesNothing) {
    writeFile("bad.csv", "First name,Last name\nAnn,Lee\nBob\n");
    openClass("school.TLR", chem);
    ui.answerFile(path("bad.csv"));
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Students", "Import Class List from CSV..."}));
    user::waitUntilIdle();
    EXPECT_EQ(ui.messages, QStringList{"The class list " + path("bad.csv") +
                                       " was not imported. Row 3 has 1 field, but the first row names 2 columns."});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Students"), 3);
    EXPECT_EQ(roster(chem), "");
}

// A file far larger than any class list (a database export picked by mistake) is refused by its
// size, before any of it is read.
TEST_F(ExchangeTest, AFileTooLargeToBeAClassListIsRefusedUnread) {
    QByteArray big = "First name,Last name\n";
    const QByteArray row = "Ann,Lee\n";
    while (big.size() <= 5 * 1024 * 1024) big += row;
    writeFile("big.csv", big);
    openClass("school.TLR", chem);
    ui.answerFile(path("big.csv"));
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Students", "Import Class List from CSV..."}));
    user::waitUntilIdle();
    EXPECT_EQ(ui.messages, QStringList{"The class list " + path("big.csv") +
                                       " was not imported. At 5.0 MB the file is too large to be a class list (at most 4 MB)."});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Students"), 3);
    EXPECT_EQ(roster(chem), "");
}

}  // namespace
