// A student report saved as one PDF per student from its preview: each file named for its student
// and holding that student's pages only, read back with pdftotext; twins and names a file system
// cannot hold; stopping half-way; a folder gone before the saving.

#include "data/DataFile.h"
#include "data/StudentEmail.h"
#include "gradesheet/GradeForm.h"
#include "reports/PerStudent.h"
#include "reports/ReportInfo.h"
#include "reports/ReportTypeForm.h"
#include "shell/MDITallyroll.h"
#include "support/Fixtures.h"
#include "support/OtherProgram.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <tuple>

using namespace fixtures;

namespace {

// Six students go through reports::FileNames with the title "Grades", and each gets "Surname,
// First - Grades.pdf". Rows 1 and 2 share a name and differ in their fourth field, so that field
// goes in parentheses. Rows 4 and 5 share a name and leave it empty, so they are numbered (1) and
// (2) in list order. '/', ':' and '*' become '-', so "O'Hara/Brien" gives "O'Hara-Brien", while
// the quote, the dot and "ë" stay.
TEST(PerStudentNames, EachStudentsFileIsNamedForThemAlone) {
    const QList<reports::Named> students{{1, "Smith", "Ann", "S1", ""}, {2, "Smith", "Ann", "S2", ""},
                                         {3, "O'Hara/Brien", "Zoë", "", ""}, {4, "Lee", "Kim", "", ""},
                                         {5, "Lee", "Kim", "", ""},        {6, "Dot.", "Al:x*", "", ""}};
    EXPECT_EQ(reports::FileNames(students, "Grades"),
              (QStringList{"Smith, Ann (S1) - Grades.pdf", "Smith, Ann (S2) - Grades.pdf", "O'Hara-Brien, Zoë - Grades.pdf",
                           "Lee, Kim (1) - Grades.pdf", "Lee, Kim (2) - Grades.pdf", "Dot., Al-x- - Grades.pdf"}));
}

// Each test starts with a new data file holding one class, Biology Fall, and three students. Two
// of them are both Ann Smith and differ only in their IDs, S1 and S2.
class PerStudentTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The file is created and opened first, because every add and enrol call below writes into
        // ctx->state.CurrentDB.
        createDataFile(path("r.TLR"));
        openDataFile(ctx->state, ui, path("r.TLR"));
        auto& db = ctx->state.CurrentDB;
        bio = addClass(db, "Biology", "Fall");
        const QList<QStringList> people{{"Ann", "Smith", "S1"}, {"Ann", "Smith", "S2"}, {"Zoë", "O'Hara/Brien", "S3"}};
        students.clear();
        const int work = addAssignment(db, bio, "Work", 10, QDate(2026, 9, 1));
        // Scores go 5, 6, 7 in the order of people, one per student on the single assignment.
        int points = 5;
        for (const QStringList& p : people) {
            const int s = addStudent(db, p[0], p[1], p[2]);
            // students keeps the new IDs in the order of people, so students[0] is Ann Smith S1
            // and students[2] is Zoë.
            students << s;
            enrol(db, bio, s, 0.5);
            addScore(db, s, work, points++);
        }
        // Only "out" is made here; the folders "gone" and "small" depend on not existing yet.
        QDir(m_dir.path()).mkdir("out");
    }
    // Student Reports > the report with scores > OK, in whose preview "Save per Student..." is clicked.
    void saveFromThePreview(const QString& folder) {
        fromThePreview("Save per Student...");
        ui.answerFolder(folder);
        ctx->forms.get<GradeForm>().StudentReportsMenu->trigger();
    }
    void fromThePreview(const QString& command) {
        auto& mdi = ctx->forms.get<MDITallyroll>();
        mdi.show();
        // The class is set before the sheet is shown, so both the sheet and the reports work on
        // Biology.
        ctx->state.CurrentClassID = bio;
        auto& sheet = ctx->forms.get<GradeForm>();
        mdi.ShowChild(sheet);
        // The two handlers are used in order, one per modal window: first the report catalog, then
        // the criteria window.
        ui.onModal([&](Form& form) {
            auto& catalog = dynamic_cast<ReportTypeForm&>(form);
            for (QRadioButton* o : catalog.Opt)
                if (o->text() == "Student grade report including assignment scores") o->click();
            catalog.OKCommand->click();
        });
        ui.onModal([&](Form& form) {
            auto& w = dynamic_cast<ReportInfo&>(form);
            // OK produces the report and its preview. Cancel then closes the criteria window.
            w.OKCommand->click();
            w.CancelCommand->click();
        });
        // The command is only queued here; nothing runs until the caller triggers
        // StudentReportsMenu.
        ui.inPreviewClick(command);
    }
    // Runs pdftotext with "-" as the output, so the text comes back on standard output. If
    // pdftotext is not found, the path is empty, the wait fails its expectation, and the empty
    // text fails every check that reads it.
    QString text(const QString& pdf) {
        QProcess p;
        p.start(QStandardPaths::findExecutable("pdftotext"), {pdf, "-"});
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    int bio = 0;
    QList<int> students;
};

TEST_F(PerStudentTest, EachFileHoldsItsStudentsPagesOnly) {
    saveFromThePreview(path("out"));
    EXPECT_EQ(ui.previewCommands, (QStringList{"Save per Student...", "Email to Students..."}));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], "3 reports were saved in " + path("out") + ", one for each student.");
    // Sorted by name, so the "O'Hara-Brien" file comes before both "Smith" files.
    const QStringList files = QDir(path("out")).entryList(QDir::Files, QDir::Name);
    const QString title = " - Student Grade Report with Scores.pdf";
    EXPECT_EQ(files, (QStringList{"O'Hara-Brien, Zoë" + title, "Smith, Ann (S1)" + title, "Smith, Ann (S2)" + title}));
    // For each file: a text that must be in it, and one that must not. Zoë's report shows her name
    // with the slash as stored; only her file name replaces it.
    const struct {
        QString file, mine, others;
    } expected[] = {{"Smith, Ann (S1)", "S1", "S2"}, {"Smith, Ann (S2)", "S2", "S1"}, {"O'Hara-Brien, Zoë", "O'Hara/Brien, Zoë", "Smith"}};
    for (const auto& e : expected) {
        const QString pdf = path("out/" + e.file + title);
        const QString read = text(pdf);
        EXPECT_TRUE(read.contains(e.mine)) << e.file.toStdString() << ": " << read.toStdString();
        EXPECT_FALSE(read.contains(e.others)) << e.file.toStdString() << ": " << read.toStdString();
        // No read or write bit for group or others may be set on any saved file.
        EXPECT_EQ(QFile(pdf).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                  QFile::Permissions()) << "the teacher's alone";
    }
    EXPECT_TRUE(ui.allAnswersUsed()) << ui.unusedAnswers().toStdString();
}

TEST_F(PerStudentTest, StoppedHalfWayOrWithNowhereToWriteWhatIsWrittenIsWholeAndSaid) {
    // The saving stops after the first report, so one whole file is left and the message counts
    // one.
    ui.stopProgressAt = 1;
    saveFromThePreview(path("out"));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], "Stopped: one report was saved in " + path("out") + ", each whole.");
    const QStringList files = QDir(path("out")).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // pdftotext must read the remaining file as a full report.
    EXPECT_TRUE(text(path("out/" + files[0])).contains("Student Grade Report with Scores"));

    ui.messages.clear();
    // With -1 the second run is not stopped; it fails instead on "gone", which was never made.
    ui.stopProgressAt = -1;
    saveFromThePreview(path("gone"));
    ASSERT_EQ(ui.messages.size(), 1);
    // Smith, Ann is the first student, so the very first report fails and none is saved. The
    // message names her without her ID.
    EXPECT_TRUE(ui.messages[0].startsWith("The report of Smith, Ann could not be saved to")) << ui.messages[0].toStdString();
    EXPECT_TRUE(ui.messages[0].endsWith("No report was saved.")) << ui.messages[0].toStdString();
    // The saving does not create a missing folder.
    EXPECT_FALSE(QDir(path("gone")).exists());
}

// A disk that fills up half-way: the saving stops, says so, and every file left is whole.
TEST_F(PerStudentTest, ADiskThatFillsHalfWayLeavesOnlyWholeFiles) {
    // A full first save measures a real report, so the small disk can be sized from it.
    saveFromThePreview(path("out"));
    const QFileInfoList saved = QDir(path("out")).entryInfoList(QDir::Files);
    ASSERT_EQ(saved.size(), 3);
    // Room for the first report and part of the second.
    SmallDisk disk(path("small"), int(saved[0].size() * 3 / 2 / 1024) + 4);
    if (!disk.available()) GTEST_SKIP() << "a small disk needs the right to mount one";
    ui.messages.clear();
    saveFromThePreview(path("small"));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].contains("could not be saved")) << ui.messages[0].toStdString();
    const QStringList left = QDir(path("small")).entryList(QDir::Files);
    EXPECT_LT(left.size(), 3);
    // The message ends one of two ways, depending on whether any file was left.
    EXPECT_TRUE(ui.messages[0].endsWith(left.isEmpty() ? QString("No report was saved.")
                                                       : QString("saved before it, each whole, in %1.").arg(path("small"))))
        << ui.messages[0].toStdString();
    // Every file that is left must read as a full report, so nothing half-written remains.
    for (const QString& f : left) EXPECT_TRUE(text(path("small/" + f)).contains("Student Grade Report with Scores")) << f.toStdString();
}

// The mail hand-off, through a stand-in xdg-email that writes down what it is given: once per
// student with an address, the subject naming the class, the student's own report attached; the
// student without an address named first and skipped. Without xdg-email, the folder is named.
TEST_F(PerStudentTest, EachStudentsReportGoesToTheMailProgram) {
    // Only the first and third students get an address. students[1], the second Ann Smith, has
    // none and is the one skipped.
    email::Set(ctx->state.CurrentDB, students[0], "ann1@school.org");
    email::Set(ctx->state.CurrentDB, students[2], "zoe@school.org");
    QDir(m_dir.path()).mkdir("bin");
    QFile stand(path("bin/xdg-email"));
    ASSERT_TRUE(stand.open(QIODevice::WriteOnly));
    // The script appends each argument followed by '|' to mail.log, then one newline per call, so
    // each log line is one call.
    stand.write(QString("#!/bin/sh\nfor a in \"$@\"; do printf '%s|' \"$a\"; done >> '%1'\necho >> '%1'\n").arg(path("mail.log")).toUtf8());
    stand.close();
    stand.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray searched = qgetenv("PATH");
    // bin goes first on PATH so that this script is the xdg-email found. PATH is restored right
    // after the run.
    qputenv("PATH", path("bin").toUtf8() + ":" + searched);

    // Answers the question about the student without an address, so the hand-off goes on for the
    // others.
    ui.answerMsgBox(Ui::Answer::Ok);  // go on without the student who has no address
    fromThePreview("Email to Students...");
    ctx->forms.get<GradeForm>().StudentReportsMenu->trigger();
    qputenv("PATH", searched);
    ASSERT_EQ(ui.messages.size(), 2) << ui.messages.join(" | ").toStdString();
    EXPECT_EQ(ui.messages[0], "One student has no e-mail address and will be skipped:\n\nSmith, Ann\n\nOpen the mail program for "
                              "the others?");
    EXPECT_EQ(ui.messages[1], "The mail program was opened for 2 students, each with their report attached. Nothing is sent "
                              "until you send it there.");
    QFile log(path("mail.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // trimmed() drops the final newline, so two calls split into exactly two lines.
    const QStringList calls = QString::fromUtf8(log.readAll()).trimmed().split('\n');
    ASSERT_EQ(calls.size(), 2);
    const QString subject = "Biology Fall - Student Grade Report with Scores";
    for (const auto& [call, address, who] : {std::tuple{calls[0], QString("ann1@school.org"), QString("Smith, Ann (S1)")},
                                             std::tuple{calls[1], QString("zoe@school.org"), QString("O'Hara/Brien, Zoë")}}) {
        // Splitting on '|' gives back the arguments, since none of them holds a '|': --utf8,
        // --subject, the subject, --attach, the PDF and the address.
        const QStringList args = call.split('|', Qt::SkipEmptyParts);
        ASSERT_EQ(args.size(), 6) << call.toStdString();
        EXPECT_EQ(args.mid(0, 3), (QStringList{"--utf8", "--subject", subject}));
        EXPECT_EQ(args[3], "--attach");
        EXPECT_TRUE(QFileInfo::exists(args[4])) << args[4].toStdString();
        // section(" (", 0, 0) cuts "Smith, Ann (S1)" down to "Smith, Ann" to match the report's
        // text. Zoë's name has no " (" and stays whole, slash included.
        EXPECT_TRUE(text(args[4]).contains(who.section(" (", 0, 0))) << args[4].toStdString();
        EXPECT_EQ(args[5], address);
    }

    // Without xdg-email: said, and where the reports are.
    ui.messages.clear();
    ui.answerMsgBox(Ui::Answer::Ok);
    // PATH names only a folder that does not exist, so no xdg-email is found.
    qputenv("PATH", path("nowhere").toUtf8());
    fromThePreview("Email to Students...");
    ctx->forms.get<GradeForm>().StudentReportsMenu->trigger();
    qputenv("PATH", searched);
    // The first message is the same question about the student without an address, answered by the
    // Ok queued above.
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_TRUE(ui.messages[1].startsWith("The mail program cannot be opened: xdg-email (from xdg-utils) is not installed."))
        << ui.messages[1].toStdString();
    EXPECT_TRUE(ui.allAnswersUsed()) << ui.unusedAnswers().toStdString();
}

}  // namespace
