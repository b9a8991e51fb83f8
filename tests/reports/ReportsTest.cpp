/*
 * Tests the report catalog, the criteria window, the custom report dialog and the settings file
 * that records the report folder and custom entries. Each test starts from a data file with three
 * classes, each holding one student with one scored assignment. A test queues handlers with
 * ui.onModal; these run in order as each modal window opens, which a showModal call or a menu
 * trigger starts. Results are read from ui.messages, ui.reports and the settings file, read back
 * through reports::Settings or profile::GetPrivateProfileString. Forms from ctx->forms keep fields
 * such as Tag and ReportFileName between showings until they are unloaded.
 */
#include "data/DataFile.h"
#include "gradesheet/GradeForm.h"
#include "platform/profile/Profile.h"
#include "platform/ui/GridControl.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Twips.h"
#include "reports/CustomRepForm.h"
#include "reports/ReportCatalog.h"
#include "reports/ReportInfo.h"
#include "reports/ReportTypeForm.h"
#include "shell/MDITallyroll.h"
#include "support/Fixtures.h"
#include "support/Pages.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace fixtures;

namespace {

// ---------------------------------------------------------------------------------------------

class ReportsTest : public AppTest {
protected:
    // Three classes, each with exactly one student, so a report's student names show which classes
    // it covers: Ann is in Biology, Bob in Chemistry, Cy in Art.
    void SetUp() override {
        AppTest::SetUp();
        createDataFile(path("r.TLR"));
        openDataFile(ctx->state, ui, path("r.TLR"));
        auto& db = ctx->state.CurrentDB;
        bio = addClass(db, "Biology", "Fall");
        chem = addClass(db, "Chemistry", "Spring");
        art = addClass(db, "Art", "Spring");
        ann = addStudent(db, "Ann", "Smith");
        bob = addStudent(db, "Bob", "Jones");
        cy = addStudent(db, "Cy", "Abel");
        enrol(db, bio, ann, 0.9);
        enrol(db, chem, bob, 0.6);
        enrol(db, art, cy, 0.7);
        // Each class gets its own "Work" assignment worth 10, and its one student scores 8 on it.
        for (auto [cls, student] : {std::pair{bio, ann}, std::pair{chem, bob}, std::pair{art, cy}})
            addScore(db, student, addAssignment(db, cls, "Work", 10, QDate(2026, 9, 1)), 8);
    }
    // The settings file lives in the test's folder, so every test starts without one unless it
    // writes one.
    QString ini() const { return path("TLYROLL.INI"); }
    // Collects the texts of the options that are not hidden, in the order of Opt.
    QStringList visibleRows(ReportTypeForm& f) {
        QStringList out;
        for (QRadioButton* o : f.Opt)
            if (!o->isHidden()) out << o->text();
        return out;
    }
    // Replaces the whole settings file. A failed open ends only this helper, not the test that
    // called it.
    void writeIni(const QByteArray& text) {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // A copy of the installed reports in a folder of the test's own.
    void copyBuiltInReports(const QString& folder) {
        QDir(m_dir.path()).mkdir(folder);
        const QDir installed(reports::InstalledReportFolder());
        for (const QString& name : installed.entryList({"*.RPT"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(installed.filePath(name), path(folder + "/" + name)));
    }
    // The selected entries of ClassList, in list order.
    static QStringList chosen(ReportInfo& w) {
        QStringList out;
        for (int i = 0; i < w.ClassList->ListCount(); ++i)
            if (w.ClassList->Selected(i)) out << w.ClassList->List(i);
        return out;
    }
    static QStringList entries(ListBox* list) {
        QStringList out;
        for (int i = 0; i < list->ListCount(); ++i) out << list->List(i);
        return out;
    }
    // Sends a real mouse click to the centre of every item whose text matches, so the window
    // reacts as it would to the teacher.
    static void clickItem(ListBox* list, const QString& text) {
        for (int i = 0; i < list->ListCount(); ++i)
            if (list->List(i) == text)
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
    }
    int bio = 0, chem = 0, art = 0, ann = 0, bob = 0, cy = 0;
};

TEST_F(ReportsTest, CatalogListsEachCategoryAndSizesItself) {
    struct Case {
        QString category;
        int rows, heightTwips;
        QString first;
    };
    // The expected heights follow 575 twips per entry plus 1000; for Student, 5 * 575 + 1000 =
    // 3875.
    const QList<Case> cases{{"Student", 5, 3875, "Student grade report"},
                            {"Assignment", 2, 2150, "List of assignment scores by student name"},
                            {"Class", 8, 5600, "List of assignments for class"}};
    for (const Case& c : cases) {
        // Tag picks the category before showing. Unloading after each case makes the next get()
        // build a fresh form.
        auto& f = ctx->forms.get<ReportTypeForm>();
        f.Tag = c.category;
        ui.onModal([&](Form& form) {
            auto& catalog = dynamic_cast<ReportTypeForm&>(form);
            EXPECT_EQ(catalog.windowTitle(), "Report Type");
            const QStringList rows = visibleRows(catalog);
            EXPECT_EQ(rows.size(), c.rows);
            EXPECT_EQ(rows.value(0), c.first);
            EXPECT_EQ(catalog.height(), twips::toPixels(c.heightTwips));
            EXPECT_TRUE(catalog.Opt[0]->isChecked());
            catalog.CancelCommand->click();
        });
        ctx->forms.showModal(f);
        ctx->forms.unload<ReportTypeForm>();
    }
    // No settings file before: it now names the installed report folder.
    EXPECT_EQ(profile::GetPrivateProfileString("AppPath", "RepPath", "", 200, ini()), reports::InstalledReportFolder());
    EXPECT_TRUE(ui.messages.isEmpty()) << "the built-in reports are found where they are installed";
    EXPECT_EQ(ctx->forms.get<ReportInfo>().Tag, "NoQuery") << "opening prepares the first entry: the assignment list";
    EXPECT_EQ(ctx->forms.get<ReportInfo>().ReportFileName, reports::InstalledReportFolder() + "ASNLIST.RPT");
}

TEST_F(ReportsTest, CustomEntriesComeFirstAndOnlyTwelveRowsShow) {
    // The file names the installed folder and adds two Student entries and six Class entries.
    QByteArray text = "[AppPath]\nRepPath=" + reports::InstalledReportFolder().toUtf8() + "\n[NumReports]\nStudent=2\nClass=6\n";
    for (int n = 1; n <= 6; ++n)
        text += QString("[Class%1]\nFile=CLSSUM.RPT\nQuery=ClassSummary\nLabel=My list %1\n").arg(n).toUtf8();
    text += "[Student1]\nFile=RPT_S.RPT\nQuery=ClassSummary\nLabel=Mine one\n[Student2]\nFile=RPT_S.RPT\nQuery=ClassSummary\nLabel=Mine two\n";
    writeIni(text);
    auto& f = ctx->forms.get<ReportTypeForm>();
    f.Tag = "Student";
    ui.onModal([&](Form& form) {
        auto& catalog = dynamic_cast<ReportTypeForm&>(form);
        // The custom entries come before the built-in ones.
        EXPECT_EQ(visibleRows(catalog).mid(0, 3), (QStringList{"Mine one", "Mine two", "Student grade report"}));
        // Seven Student entries: 7 * 575 + 1000 = 5025.
        EXPECT_EQ(catalog.height(), twips::toPixels(5025));
        catalog.CancelCommand->click();
    });
    ctx->forms.showModal(f);
    ctx->forms.unload<ReportTypeForm>();

    auto& c = ctx->forms.get<ReportTypeForm>();
    c.Tag = "Class";
    ui.onModal([&](Form& form) {
        auto& catalog = dynamic_cast<ReportTypeForm&>(form);
        const QStringList rows = visibleRows(catalog);
        // 8 built-in plus 6 custom gives 14 entries. Only 12 show, and the last built-in row is
        // not among them.
        EXPECT_EQ(rows.size(), 12);
        EXPECT_EQ(catalog.EntryCount, 14);
        EXPECT_FALSE(rows.contains("Tallyroll style report of student scores"));
        // The height still counts all 14 entries: 14 * 575 + 1000 = 9050 twips.
        EXPECT_EQ(catalog.height(), twips::toPixels(14 * 575 + 1000));
        catalog.CancelCommand->click();
    });
    ctx->forms.showModal(c);
}

TEST_F(ReportsTest, ACustomReportRegisteredFirstLeavesTheBuiltInReportsFound) {
    // Two ways of starting with a custom entry but without a report folder on record. Each must
    // still find the built-in reports without a message.
    const std::pair<const char*, std::function<void()>> starts[] = {
        {"registered before any settings file", [&] { reports::Settings(ini()).append("Class", {"CLSSUM.RPT", "ClassSummary", "Mine"}); }},
        {"a settings file without a report folder",
         [&] { writeIni("[NumReports]\nClass=1\n[Class1]\nFile=CLSSUM.RPT\nQuery=ClassSummary\nLabel=Mine\n"); }},
    };
    for (const auto& [what, start] : starts) {
        // Removing the file first lets each start begin without a settings file.
        QFile::remove(ini());
        ui.messages.clear();
        start();
        auto& f = ctx->forms.get<ReportTypeForm>();
        f.Tag = "Class";
        ui.onModal([&](Form& form) {
            auto& catalog = dynamic_cast<ReportTypeForm&>(form);
            EXPECT_EQ(visibleRows(catalog).value(0), "Mine") << what;
            // Opt[0] is the custom entry "Mine", so Opt[1] is the first built-in one.
            catalog.Opt[1]->click();  // the first built-in report
            catalog.CancelCommand->click();
        });
        ctx->forms.showModal(f);
        ctx->forms.unload<ReportTypeForm>();
        EXPECT_TRUE(ui.messages.isEmpty()) << what << ": " << ui.messages.join(" / ").toStdString();
        EXPECT_EQ(ctx->forms.get<ReportInfo>().ReportFileName, reports::InstalledReportFolder() + "ASNLIST.RPT") << what;
        // The report folder on record ends up as the installed one in both cases.
        EXPECT_EQ(reports::Settings(ini()).reportPath(), reports::InstalledReportFolder()) << what;
    }
}

TEST_F(ReportsTest, AMissingReportAsksForItsFolder) {
    // A report folder of its own, where one built-in report has gone missing.
    copyBuiltInReports("old");
    // The copied folder now lacks one built-in report, ASNNAME.RPT.
    ASSERT_TRUE(QFile::remove(path("old/ASNNAME.RPT")));
    writeIni("[AppPath]\nRepPath=" + path("old/").toUtf8() + "\n");
    auto& f = ctx->forms.get<ReportTypeForm>();
    f.Tag = "Assignment";
    // The file picked when asked to locate the missing report. It lies in the installed folder,
    // under a different name.
    ui.answerFile(reports::InstalledReportFolder() + "ASNID.RPT");
    ui.onModal([&](Form& form) {
        auto& catalog = dynamic_cast<ReportTypeForm&>(form);
        // The missing file is reported before the catalog is shown, so the message is already
        // there when the handler runs.
        EXPECT_EQ(ui.messages, QStringList{"Can't find " + path("old/") + "ASNNAME.RPT. Please locate the report file."});
        // The entry keeps its own file name, in the folder just located.
        EXPECT_EQ(ctx->forms.get<ReportInfo>().ReportFileName, reports::InstalledReportFolder() + "ASNNAME.RPT");
        catalog.Opt[1]->click();
        // Other entries now resolve in the located folder as well.
        EXPECT_EQ(ctx->forms.get<ReportInfo>().ReportFileName, reports::InstalledReportFolder() + "ASNID.RPT");
        catalog.CancelCommand->click();
    });
    ctx->forms.showModal(f);
    // The located folder replaces RepPath in the settings file.
    EXPECT_EQ(profile::GetPrivateProfileString("AppPath", "RepPath", "", 200, ini()), reports::InstalledReportFolder());
}

// The program moved or was upgraded, and the report folder it had is gone: the installed reports
// are used, the teacher is told once, and the teacher's own reports are still found.
TEST_F(ReportsTest, AReportFolderWithoutTheReportsGivesWayToTheInstalledOneOnce) {
    QDir(m_dir.path()).mkdir("old");
    // "old" holds only the custom report, none of the built-in ones.
    writeFile("old/MINE.RPT", "<report source=\"ClassSummary\"/>");
    writeIni("[AppPath]\nRepPath=" + path("old/").toUtf8() + "\n[NumReports]\nClass=1\n[Class1]\nFile=MINE.RPT\n"
             "Query=ClassSummary\nLabel=Mine\n");
    const QString installed = reports::InstalledReportFolder();
    // Opens the catalog twice: the first time tells the teacher about the folder, the second says
    // nothing.
    for (int time = 1; time <= 2; ++time) {
        ui.messages.clear();
        auto& f = ctx->forms.get<ReportTypeForm>();
        f.Tag = "Class";
        ui.onModal([&](Form& form) {
            auto& catalog = dynamic_cast<ReportTypeForm&>(form);
            // The custom entry, Opt[0], is selected on opening and still comes from "old".
            EXPECT_EQ(ctx->forms.get<ReportInfo>().ReportFileName, path("old/MINE.RPT"));
            catalog.Opt[1]->click();
            EXPECT_EQ(ctx->forms.get<ReportInfo>().ReportFileName, installed + "ASNLIST.RPT");
            catalog.CancelCommand->click();
        });
        ctx->forms.showModal(f);
        ctx->forms.unload<ReportTypeForm>();
        const QStringList told{"The report folder " + path("old/") + " no longer holds Tallyroll's reports. The reports "
                               "installed with Tallyroll, in " + installed + ", are used from now on."};
        EXPECT_EQ(ui.messages, time == 1 ? told : QStringList{}) << "time " << time;
        EXPECT_EQ(reports::Settings(ini()).reportPath(), installed);
        EXPECT_TRUE(ui.allAnswersUsed());
    }
}

// A report of the teacher's own, kept in a folder of its own, is found there, and locating it
// again when it moved moves nothing else.
TEST_F(ReportsTest, ACustomReportOutsideTheReportFolderIsFoundWhereItIs) {
    copyBuiltInReports("reports");
    writeIni("[AppPath]\nRepPath=" + path("reports/").toUtf8() + "\n");
    QDir(m_dir.path()).mkpath("own/moved");
    // MINE.RPT exists in both places, so it can be moved later by removing the first copy.
    for (const QString name : {"own/MINE.RPT", "own/moved/MINE.RPT", "reports/INSIDE.RPT"})
        writeFile(name, "<report source=\"ClassSummary\"/>");
    // Registers INSIDE.RPT from the report folder and MINE.RPT from outside it. Each file answer
    // is queued before the Browse click that uses it, and the name doubles as the description.
    for (const QString name : {"INSIDE.RPT", "MINE.RPT"}) {
        ui.answerFile(path(name == "MINE.RPT" ? "own/MINE.RPT" : "reports/INSIDE.RPT"));
        ui.onModal([&](Form& form) {
            auto& d = dynamic_cast<CustomRepForm&>(form);
            d.BrowseCommand->click();
            d.DescriptionText->setPlainText(name);
            d.OKCommand->click();
        });
        ctx->forms.showModal(ctx->forms.get<CustomRepForm>());
    }
    const reports::Settings settings(ini());
    ASSERT_EQ(settings.count("Class"), 2);
    // An entry inside the report folder is stored by its bare name, one outside by its full path.
    EXPECT_EQ(settings.custom("Class", 1).file, "INSIDE.RPT") << "a report in the folder keeps its name";
    EXPECT_EQ(settings.custom("Class", 2).file, path("own/MINE.RPT"));

    // Opens the Class catalog, clicks Opt[row] and returns the ReportFileName that click set.
    // Opt[0] is INSIDE, Opt[1] is MINE and Opt[2] is the first built-in report.
    auto pick = [&](int row, std::function<void()> before = {}) {
        auto& f = ctx->forms.get<ReportTypeForm>();
        f.Tag = "Class";
        QString chosen;
        ui.onModal([&](Form& form) {
            auto& catalog = dynamic_cast<ReportTypeForm&>(form);
            if (before) before();
            catalog.Opt[row]->click();
            chosen = ctx->forms.get<ReportInfo>().ReportFileName;
            catalog.CancelCommand->click();
        });
        ctx->forms.showModal(f);
        ctx->forms.unload<ReportTypeForm>();
        return chosen;
    };
    EXPECT_EQ(pick(1), path("own/MINE.RPT"));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();

    // It moved: the teacher locates it, and only its entry follows.
    ASSERT_TRUE(QFile::remove(path("own/MINE.RPT")));
    // The answer used by the "Can't find" request when MINE.RPT is picked again.
    ui.answerFile(path("own/moved/MINE.RPT"));
    EXPECT_EQ(pick(1), path("own/moved/MINE.RPT"));
    EXPECT_EQ(ui.messages, QStringList{"Can't find " + path("own/MINE.RPT") + ". Please locate the report file."});
    // Only the second custom entry takes the new path; RepPath stays on "reports/".
    EXPECT_EQ(reports::Settings(ini()).custom("Class", 2).file, path("own/moved/MINE.RPT"));
    EXPECT_EQ(reports::Settings(ini()).reportPath(), path("reports/"));
    ui.messages.clear();
    EXPECT_EQ(pick(2), path("reports/ASNLIST.RPT")) << "the built-in reports stay where they were";
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(ReportsTest, CriteriaWindowLaysItselfOutByQueryKind) {
    struct Case {
        QString kind;
        bool students, assignments;
    };
    // Which frames show for each query kind: ScoreSummary shows both, ClassSummary the students
    // only, NoQuery the assignments only.
    const QList<Case> cases{{"ScoreSummary", true, true}, {"ClassSummary", true, false}, {"NoQuery", false, true}};
    auto& info = ctx->forms.get<ReportInfo>();
    QMap<QString, int> heights;
    for (const Case& c : cases) {
        info.Tag = c.kind;
        ui.onModal([&](Form& form) {
            auto& w = dynamic_cast<ReportInfo&>(form);
            const std::string kind = c.kind.toStdString();
            EXPECT_EQ(w.windowTitle(), "Report Information");
            EXPECT_EQ(!w.StudentFrame->isHidden(), c.students) << kind;
            EXPECT_EQ(!w.AssignmentsFrame->isHidden(), c.assignments) << kind;
            // Shown frames stack from the top in their order, whole, each at least as wide as designed.
            QList<QGroupBox*> shown;
            // ClassFrame is in the list for every kind, so shown is never empty and shown.first()
            // is valid.
            for (QGroupBox* f : {w.StudentFrame, w.ClassFrame, w.AssignmentsFrame})
                if (!f->isHidden()) shown << f;
            // The first shown frame starts within 300 twips of the top.
            EXPECT_LT(shown.first()->y(), twips::toPixels(300)) << kind;
            for (int i = 0; i < shown.size(); ++i) {
                EXPECT_GE(shown[i]->width(), twips::toPixels(5415)) << kind;
                EXPECT_TRUE(w.rect().contains(shown[i]->geometry())) << kind;
                if (i > 0) {
                    // Each shown frame starts below the bottom of the one before, so no two
                    // overlap.
                    EXPECT_GT(shown[i]->y(), shown[i - 1]->geometry().bottom()) << kind;
                }
            }
            EXPECT_GT(w.OKCommand->x(), w.ClassFrame->geometry().right()) << "the buttons are right of the frames";
            heights[c.kind] = w.height();
            EXPECT_TRUE(w.AllStudentsOption->isChecked());
            // While the window is open the data file is closed and a snapshot file exists. After
            // Cancel the snapshot is gone and the file is open again.
            EXPECT_FALSE(ctx->state.isFileOpen()) << "the file is closed while the window is open";
            EXPECT_TRUE(QFile::exists(ReportInfo::SnapshotPath()));
            w.CancelCommand->click();
        });
        ctx->forms.showModal(info);
        EXPECT_FALSE(QFile::exists(ReportInfo::SnapshotPath()));
        EXPECT_TRUE(ctx->state.isFileOpen()) << "and open again after Close";
    }
    EXPECT_GT(heights["ScoreSummary"], heights["ClassSummary"]) << "the window is as tall as what it shows";
    EXPECT_GT(heights["ScoreSummary"], heights["NoQuery"]);
}

TEST_F(ReportsTest, ListsTypingAndInvalidDates) {
    auto& info = ctx->forms.get<ReportInfo>();
    info.Tag = "ScoreSummary";
    info.ReportFileName = reports::InstalledReportFolder() + "ASNNAME.RPT";
    ui.onModal([&](Form& form) {
        auto& w = dynamic_cast<ReportInfo&>(form);
        QStringList students;
        for (int i = 0; i < w.StudentList->ListCount(); ++i) students << w.StudentList->List(i);
        EXPECT_EQ(students, (QStringList{"Abel, Cy", "Jones, Bob", "Smith, Ann"}));
        EXPECT_EQ(w.ClassList->ListCount(), 3);
        // Typing a lower average switches the choice to some students.
        w.LowerAverage->setText("50");
        EXPECT_TRUE(w.SomeStudentsOption->isChecked());
        // Typing dates switches to some assignments; the upper date is invalid on purpose.
        w.LowerDate->setText("9/1/2026");
        w.UpperDate->setText("not a date");
        EXPECT_TRUE(w.SomeAssignmentsOption->isChecked());
        w.OKCommand->click();
        EXPECT_EQ(ui.messages, QStringList{"Please enter two valid dates for assignment selection."});
        EXPECT_TRUE(ui.reports.isEmpty()) << "no report runs";
        // The refused OK leaves the program not busy.
        EXPECT_FALSE(ui.busy);
        // The printer button opens one printer dialog, counted by ui.
        w.PrinterCommand->click();
        w.CancelCommand->click();
    });
    ctx->forms.showModal(info);
    EXPECT_EQ(ui.printerDialogs, 1);
    // On the second showing the typed texts remain, but both choices are back to All.
    ui.onModal([&](Form& form) {
        auto& w = dynamic_cast<ReportInfo&>(form);
        EXPECT_EQ(w.LowerAverage->text(), "50") << "typed texts stay for the next time";
        EXPECT_TRUE(w.AllStudentsOption->isChecked());
        EXPECT_TRUE(w.AllAssignmentsOption->isChecked());
        w.CancelCommand->click();
    });
    ctx->forms.showModal(info);
}

TEST_F(ReportsTest, ClassReportForTwoSelectedClassesHoldsTheirStudentsOnly) {
    auto& mdi = ctx->forms.get<MDITallyroll>();
    mdi.show();
    ctx->state.CurrentClassID = bio;
    auto& sheet = ctx->forms.get<GradeForm>();
    mdi.ShowChild(sheet);
    ui.onModal([&](Form& form) {
        auto& catalog = dynamic_cast<ReportTypeForm&>(form);
        // The row is found by its text and used as an index into Opt, since visibleRows keeps the
        // order of Opt.
        const int row = int(visibleRows(catalog).indexOf("List of student grades and averages for class"));
        ASSERT_GE(row, 0);
        catalog.Opt[row]->click();
        catalog.OKCommand->click();
    });
    ui.onModal([&](Form& form) {
        auto& w = dynamic_cast<ReportInfo&>(form);
        // It opens on the class on screen; Chemistry is added with a click.
        EXPECT_TRUE(w.SelectedClassesOption->isChecked());
        EXPECT_EQ(chosen(w), QStringList{"Biology (Fall)"});
        // Adding Chemistry by a click keeps the selected-classes choice.
        clickItem(w.ClassList, "Chemistry (Spring)");
        EXPECT_TRUE(w.SelectedClassesOption->isChecked());
        w.OKCommand->click();
        // The formula joins the chosen class IDs with Or, in the order of ClassList.
        EXPECT_EQ(w.SelectionFormula,
                  QString("({ClassSummary.ClassID} = %1 Or {ClassSummary.ClassID} = %2)").arg(bio).arg(chem));
        w.CancelCommand->click();
    });
    sheet.ClassReportsMenu->trigger();
    ASSERT_EQ(ui.reports.size(), 1) << ui.messages.join("|").toStdString();
    QStringList texts;
    // The report's text shows Ann from Biology and Bob from Chemistry, but not Cy from Art.
    for (const report::Page& p : ReadBack(ui.reports[0]).pages) texts << p.texts();
    EXPECT_TRUE(texts.contains("Smith, Ann"));
    EXPECT_TRUE(texts.contains("Jones, Bob"));
    EXPECT_FALSE(texts.contains("Abel, Cy"));
    EXPECT_FALSE(ctx->forms.isLoaded<ReportTypeForm>()) << "the catalog is unloaded after each use";
    EXPECT_TRUE(ctx->state.isFileOpen());
    // After the report the file is open again and the grade sheet still shows its grid.
    EXPECT_TRUE(sheet.GradeGrid->isVisible());
    // The grade sheet works on the reopened file: a score typed now is stored.
    sheet.GradeGrid->setCurrentCell(1, 2);
    sheet.GradeGrid->setCurrentCell(1, 3);
    sheet.GradeTextTimer_Timer();
    QTest::keyClicks(sheet.GradeText, "6");
    // Ann has a single score row, so this reads the 6 just typed, which replaced her 8.
    EXPECT_EQ(scalar(ctx->state.CurrentDB, QString("SELECT Score FROM Scores WHERE StudentID = %1").arg(ann)).toDouble(), 6);
}

// Next term's Biology, without a score yet, and two students called Jensen, Lena: every one of
// them can be told apart and chosen, and the window opens on the class on screen, or on the
// choice made last for it.
TEST_F(ReportsTest, ClassesOfOneNameAndStudentsOfOneNameAreToldApart) {
    auto& db = ctx->state.CurrentDB;
    const int nextBio = addClass(db, "Biology", "Spring");
    // Two students with the same name, told apart only by their IDs, both in next term's Biology.
    for (const char* id : {"S-104", "S-230"}) enrol(db, nextBio, addStudent(db, "Lena", "Jensen", id));
    auto& mdi = ctx->forms.get<MDITallyroll>();
    mdi.show();
    ctx->state.CurrentClassID = nextBio;
    auto& sheet = ctx->forms.get<GradeForm>();
    mdi.ShowChild(sheet);
    auto& info = ctx->forms.get<ReportInfo>();
    info.Tag = "ClassSummary";
    info.ReportFileName = reports::InstalledReportFolder() + "CLSSUM.RPT";
    ui.onModal([&](Form& form) {
        auto& w = dynamic_cast<ReportInfo&>(form);
        // Classes are listed by name and term, so the two Biology classes can be told apart.
        EXPECT_EQ(entries(w.ClassList), (QStringList{"Art (Spring)", "Biology (Fall)", "Biology (Spring)", "Chemistry (Spring)"}));
        EXPECT_EQ(chosen(w), QStringList{"Biology (Spring)"});
        EXPECT_EQ(entries(w.StudentList),
                  (QStringList{"Abel, Cy", "Jensen, Lena (S-104)", "Jensen, Lena (S-230)", "Jones, Bob", "Smith, Ann"}));
        w.OKCommand->click();
        EXPECT_EQ(w.SelectionFormula, QString("({ClassSummary.ClassID} = %1)").arg(nextBio));
        w.CancelCommand->click();
    });
    ctx->forms.showModal(info);
    ASSERT_EQ(ui.reports.size(), 1) << ui.messages.join("|").toStdString();
    QStringList texts;
    for (const report::Page& p : ReadBack(ui.reports[0]).pages) texts << p.texts();
    // The report prints both Lenas under the name alone, without IDs.
    EXPECT_EQ(texts.count("Jensen, Lena"), 2) << "next term's class, not last term's";
    EXPECT_FALSE(texts.contains("Smith, Ann"));
    // All classes chosen for it: the next time, with the same class on screen, all again.
    ui.onModal([&](Form& form) {
        auto& w = dynamic_cast<ReportInfo&>(form);
        // All classes is chosen for this class on screen, and OK records it.
        w.AllClassesOption->click();
        w.OKCommand->click();
        w.CancelCommand->click();
    });
    ctx->forms.showModal(info);
    ui.onModal([&](Form& form) {
        auto& w = dynamic_cast<ReportInfo&>(form);
        EXPECT_TRUE(w.AllClassesOption->isChecked());
        w.CancelCommand->click();
    });
    ctx->forms.showModal(info);
    // Another class on screen: the window opens on it.
    ctx->state.CurrentClassID = chem;
    ui.onModal([&](Form& form) {
        auto& w = dynamic_cast<ReportInfo&>(form);
        // With Chemistry on screen, the window opens on Chemistry and not on the all-classes
        // choice made for Biology.
        EXPECT_TRUE(w.SelectedClassesOption->isChecked());
        EXPECT_EQ(chosen(w), QStringList{"Chemistry (Spring)"});
        w.CancelCommand->click();
    });
    ctx->forms.showModal(info);
}

TEST_F(ReportsTest, ADataFileThatCannotBeReopenedClosesTheGradeSheet) {
    auto& mdi = ctx->forms.get<MDITallyroll>();
    mdi.show();
    ctx->state.CurrentClassID = bio;
    mdi.ShowChild(ctx->forms.get<GradeForm>());
    auto& info = ctx->forms.get<ReportInfo>();
    info.Tag = "ClassSummary";
    ui.onModal([&](Form& form) {
        // Another program takes the file away while the report window is open.
        ASSERT_TRUE(QFile::rename(path("r.TLR"), path("moved.TLR")));
        dynamic_cast<ReportInfo&>(form).CancelCommand->click();
    });
    ctx->forms.showModal(info);
    ASSERT_EQ(ui.messages.size(), 2);
    // Two messages: the failed reopen, then the closing of the grade sheet; the snapshot is
    // removed all the same.
    EXPECT_TRUE(ui.messages[0].startsWith("OpenDB "));
    EXPECT_TRUE(ui.messages[1].contains("grade sheet has been closed"));
    EXPECT_FALSE(ctx->forms.isLoaded<GradeForm>());
    EXPECT_FALSE(QFile::exists(ReportInfo::SnapshotPath()));
}

// The same through the grade sheet's menu: the sheet that opened the reports is gone when they close.
TEST_F(ReportsTest, AFileLostWhileReportingFromTheMenuClosesTheSheetThatOpenedThem) {
    auto& mdi = ctx->forms.get<MDITallyroll>();
    mdi.show();
    ctx->state.CurrentClassID = bio;
    auto& sheet = ctx->forms.get<GradeForm>();
    mdi.ShowChild(sheet);
    // OK on the catalog's default first row is enough to reach the criteria window.
    ui.onModal([&](Form& form) { dynamic_cast<ReportTypeForm&>(form).OKCommand->click(); });
    ui.onModal([&](Form& form) {
        ASSERT_TRUE(QFile::rename(path("r.TLR"), path("moved.TLR")));
        dynamic_cast<ReportInfo&>(form).CancelCommand->click();
    });
    // QPointer becomes null once the sheet is deleted.
    const QPointer<GradeForm> shown(&sheet);
    sheet.ClassReportsMenu->trigger();
    // Runs the deletions posted with deleteLater, so the sheet's deletion has taken effect before
    // it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(ctx->forms.isLoaded<GradeForm>());
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_TRUE(ui.messages[1].contains("grade sheet has been closed"));
}

TEST_F(ReportsTest, CustomReportsAreAppendedToTheSettings) {
    QFile report(path("mine.RPT"));
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.write("<report source=\"ClassSummary\"/>");
    report.close();
    auto& dialog = ctx->forms.get<CustomRepForm>();
    EXPECT_EQ(dialog.windowTitle(), "Custom Report");
    ui.onModal([&](Form& form) {
        auto& d = dynamic_cast<CustomRepForm&>(form);
        // A path that does not exist: OK refuses it, says so, and writes no settings file.
        d.FileText->setText(path("missing.RPT"));
        d.OKCommand->click();
        EXPECT_EQ(ui.messages, QStringList{"Can't find the file " + path("missing.RPT") + ". Please enter the file name again."});
        EXPECT_FALSE(QFile::exists(ini()));
        ui.answerFile(path("mine.RPT"));
        d.BrowseCommand->click();
        // The field shows only the file name, while the stored entry has the full path, as the
        // file lies outside the report folder.
        EXPECT_EQ(d.FileText->text(), "mine.RPT");
        d.DescriptionText->setPlainText("My list\nof things");
        EXPECT_EQ(d.DescriptionText->toPlainText(), "My list of things") << "no line breaks";
        d.OKCommand->click();
    });
    ctx->forms.showModal(dialog);
    ui.onModal([&](Form& form) {
        auto& d = dynamic_cast<CustomRepForm&>(form);
        // The counts below show that TypeOpt[0] gives the Student category, and that StyleOpt[1]
        // gives the query ClassSummary.
        d.TypeOpt[0]->setChecked(true);
        d.StyleOpt[1]->setChecked(true);
        d.OKCommand->click();
    });
    ctx->forms.showModal(dialog);
    ui.onModal([&](Form& form) {
        // Help is opened with topic 30, then OK adds a second Student entry with the same file and
        // choices.
        dynamic_cast<CustomRepForm&>(form).HelpCommand->click();
        dynamic_cast<CustomRepForm&>(form).OKCommand->click();
    });
    ctx->forms.showModal(dialog);
    const reports::Settings s(ini());
    EXPECT_EQ(s.count("Class"), 1) << "no type chosen: Class";
    EXPECT_EQ(s.count("Student"), 2) << "the dialog keeps its last choices";
    const reports::Entry first = s.custom("Class", 1);
    EXPECT_EQ(first.file, path("mine.RPT")) << "kept outside the report folder: by its full path";
    EXPECT_EQ(first.query, "NoQuery");
    EXPECT_EQ(first.description, "My list of things");
    EXPECT_EQ(s.custom("Student", 1).query, "ClassSummary");
    EXPECT_EQ(s.custom("Student", 2).file, path("mine.RPT"));
    EXPECT_EQ(ui.helpTopics, QList<int>{30});
}

TEST_F(ReportsTest, ACustomReportThatDoesNotParseShowsWhereAndTheProgramGoesOn) {
    QFile report(path("broken.RPT"));
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.write("<report source=\"ClassSummary\">\n<detail height=\"14\">\n<text>{Nmae}</text>\n</detail>\n</report>\n");
    report.close();
    auto& info = ctx->forms.get<ReportInfo>();
    info.Tag = "ClassSummary";
    info.ReportFileName = path("broken.RPT");
    ui.onModal([&](Form& form) {
        auto& w = dynamic_cast<ReportInfo&>(form);
        w.OKCommand->click();
        ASSERT_EQ(ui.messages.size(), 1);
        // The message names the line the fault is on.
        EXPECT_TRUE(ui.messages[0].contains("line 3")) << ui.messages[0].toStdString();
        w.CancelCommand->click();
    });
    ctx->forms.showModal(info);
    // After the failed report the data file is open again.
    EXPECT_TRUE(ctx->state.isFileOpen());
}

}  // namespace
