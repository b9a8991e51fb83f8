// What a desktop user expects of the program: a file named on the command line, the files opened
// last in the File menu, and the usual keys (Ctrl+Q, F1, Ctrl+P), all met through real windows.

#include "classes/NewClassForm.h"
#include "data/Settings.h"
#include "gradesheet/GradeForm.h"
#include "platform/ui/PreviewWindow.h"
#include "platform/ui/Printable.h"
#include "shell/HelpTopics.h"
#include "shell/MDITallyroll.h"
#include "support/Fixtures.h"
#include "support/PrintServer.h"
#include "support/User.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QScrollArea>
#include <QTimer>

using namespace fixtures;

namespace {

class DesktopTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        for (const char* name : {"Biology.TLR", "Chemistry.TLR", "Art.TLR"}) createDataFile(path(name));
        mdi = &ctx->forms.get<MDITallyroll>();
    }

    // The password prompt, answered with Return.
    void answerPassword() {
        ui.onModal([](Form&) { user::keys("Return"); });
    }
    void openFromTheMenu(const QString& name) {
        ui.answerFile(path(name));
        answerPassword();
        ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Open"}));
        user::waitUntilIdle();
    }
    void closeTheFile() {
        ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Close "}));
        user::waitUntilIdle();
    }
    // The recent files as the File menu shows them, by their names.
    QStringList recentInTheMenu() {
        QStringList out;
        for (QAction* a : mdi->RecentMenus)
            if (a->isVisible()) out << a->text().section(' ', 1, 1);
        return out;
    }
    bool gradeSheetShown() const {
        const GradeForm* f = ctx->forms.find<GradeForm>();
        return f && f->isVisible();
    }

    MDITallyroll* mdi = nullptr;
};

TEST_F(DesktopTest, AFileNamedAtStartOpensOnceTheMainWindowShowsAndABadOneIsSaidSo) {
    mdi->OpenWhenShown(path("Biology.TLR"));
    answerPassword();
    user::activate(mdi);
    user::waitUntilIdle();
    EXPECT_TRUE(ui.allAnswersUsed()) << "the password is asked for, as File > Open asks";
    EXPECT_TRUE(gradeSheetShown());
    EXPECT_EQ(ctx->state.FileName, path("Biology.TLR"));
    EXPECT_TRUE(ui.messages.isEmpty());

    // A file that is not there: the same words as File > Open, and the program goes on.
    closeTheFile();
    mdi->OpenWhenShown(path("Gone.TLR"));
    mdi->hide();
    user::activate(mdi);
    user::waitUntilIdle();
    EXPECT_EQ(ui.messages, QStringList{"OpenTR The file " + path("Gone.TLR") + " does not exist."});
    EXPECT_FALSE(ctx->state.isFileOpen());
    EXPECT_TRUE(mdi->isVisible());
    EXPECT_TRUE(user::chooseMenu(mdi->menuBar(), {"File"})) << "the main window still answers";
}

TEST_F(DesktopTest, HelpAndVersionPrintWithoutAWindow) {
    const QString program = QCoreApplication::applicationDirPath() + "/tallyroll";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");  // no display here: any window would fail
    env.remove("DISPLAY");
    for (const auto& [argument, words] : {std::pair{"--help", "Usage: tallyroll [options] [FILE.TLR]"},
                                          std::pair{"--version", "Tallyroll "}}) {
        QProcess run;
        run.setProcessEnvironment(env);
        run.start(program, {argument});
        ASSERT_TRUE(run.waitForFinished(10000)) << argument;
        EXPECT_EQ(run.exitCode(), 0) << argument;
        EXPECT_TRUE(run.readAllStandardOutput().startsWith(words)) << argument;
    }
}

TEST_F(DesktopTest, TheFileMenuOffersTheFilesOpenedLastMostRecentFirst) {
    user::activate(mdi);
    for (const char* name : {"Biology.TLR", "Chemistry.TLR", "Art.TLR", "Biology.TLR"}) {
        openFromTheMenu(name);
        closeTheFile();
    }
    EXPECT_EQ(recentInTheMenu(), (QStringList{"Biology.TLR", "Art.TLR", "Chemistry.TLR"}));

    // The third entry opens its file.
    answerPassword();
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", mdi->RecentMenus[2]->text().remove('&')}));
    user::waitUntilIdle();
    EXPECT_EQ(ctx->state.FileName, path("Chemistry.TLR"));
    EXPECT_TRUE(gradeSheetShown());
    closeTheFile();
    EXPECT_EQ(recentInTheMenu(), (QStringList{"Chemistry.TLR", "Biology.TLR", "Art.TLR"}));

    // A file gone since is said so and taken off the list.
    ASSERT_TRUE(QFile::remove(path("Biology.TLR")));
    ui.messages.clear();
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", mdi->RecentMenus[1]->text().remove('&')}));
    user::waitUntilIdle();
    EXPECT_EQ(ui.messages, QStringList{"The file " + path("Biology.TLR") + " no longer exists. It is taken off the list "
                                       "of recent files."});
    EXPECT_FALSE(ctx->state.isFileOpen());
    EXPECT_EQ(recentInTheMenu(), (QStringList{"Chemistry.TLR", "Art.TLR"}));

    // Kept in the settings at the end, and offered again at the next start.
    user::keys("ctrl+q");
    user::waitUntilIdle();
    ProgramState next;
    settings::LoadSettings(next);
    EXPECT_EQ(next.RecentFiles[0], path("Chemistry.TLR"));
    EXPECT_EQ(next.RecentFiles[1], path("Art.TLR"));
    EXPECT_TRUE(next.RecentFiles[2].isEmpty());
}

TEST_F(DesktopTest, CtrlQEndsTheProgramFromTheGradeSheet) {
    user::activate(mdi);
    openFromTheMenu("Biology.TLR");
    ASSERT_TRUE(gradeSheetShown());
    user::keys("ctrl+q");
    user::waitUntilIdle();
    EXPECT_FALSE(ctx->forms.isLoaded<MDITallyroll>());
    EXPECT_FALSE(ctx->forms.isLoaded<GradeForm>());
    EXPECT_FALSE(QFile::exists(path("Biology.LDB"))) << "the file was closed";
    EXPECT_TRUE(QFile::exists(settings::GeneralSettingsPath())) << "the settings were saved";
}

TEST_F(DesktopTest, F1ShowsTheHelpTopicOfTheWindowInFront) {
    user::activate(mdi);
    user::keys("F1");
    openFromTheMenu("Biology.TLR");
    user::click(ctx->forms.get<GradeForm>().ClassNameBox);
    user::keys("F1");
    ui.onModal([](Form&) { user::keys("F1 Escape"); });
    ctx->forms.showModal(ctx->forms.get<NewClassForm>());
    EXPECT_EQ(ui.helpTopics, (QList<int>{help::GettingStarted, help::GettingStarted, help::AddClass}));
    EXPECT_TRUE(ui.allAnswersUsed());
}

// Four Letter pages, each saying its number, enough to turn some.
class FourPages : public Printable {
public:
    QString title() const override { return "Four pages"; }
    int pageCount() const override { return 4; }
    QSizeF pageSize() const override { return {612, 792}; }
    void paintPage(QPainter& painter, int page) const override { painter.drawText(72, 72, QString("Page %1").arg(page + 1)); }
};

TEST_F(DesktopTest, ThePreviewSaysWhenNoPrinterIsSetUp) {
    const FourPages pages;
    PreviewWindow preview(pages, ui);
    user::activate(&preview);
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this machine has a printer set up";
    EXPECT_TRUE(preview.PrinterNote->isVisible());
    EXPECT_EQ(preview.PrinterNote->text(), "No printer is set up; the report can be saved as PDF.");
}

// With a printer of the desktop's print system holding A4, the preview says the Letter pages go on
// A4, shrunk a little so that nothing is cut.
TEST_F(DesktopTest, ThePreviewSaysWhichPaperThePrinterHolds) {
    PrintServer cups;
    if (!cups.available()) GTEST_SKIP() << cups.why().toStdString();
    const FourPages pages;
    PreviewWindow preview(pages, ui);
    user::activate(&preview);
    EXPECT_TRUE(preview.PrinterNote->isVisible());
    EXPECT_EQ(preview.PrinterNote->text(), "Prints on A4 paper, at 97% of its size so that nothing is cut.");
}

// The preview opens with the page as wide as its window, and follows the window when it grows;
// a zoom chosen in the box is kept as the window changes.
TEST_F(DesktopTest, ThePreviewOpensFittedToItsWidth) {
    const FourPages pages;
    PreviewWindow preview(pages, ui);
    user::activate(&preview);
    EXPECT_EQ(preview.ZoomBox->currentText(), "Fit width");
    auto* scroll = preview.findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    auto pageWidth = [&] {
        const auto* image = qobject_cast<QLabel*>(scroll->widget());
        return image ? image->pixmap().width() : 0;
    };
    auto fits = [&] { return pageWidth() <= scroll->viewport()->width() && pageWidth() > scroll->viewport()->width() - 40; };
    EXPECT_TRUE(QTest::qWaitFor(fits, 2000)) << pageWidth() << " in " << scroll->viewport()->width();
    preview.resize(preview.width() + 200, preview.height());
    EXPECT_TRUE(QTest::qWaitFor(fits, 2000)) << pageWidth() << " in " << scroll->viewport()->width();
    preview.ZoomBox->setCurrentIndex(preview.ZoomBox->findText("50%"));
    const int half = pageWidth();
    EXPECT_NEAR(half, 612 * 0.5 * preview.logicalDpiX() / 72.0, 2);
    preview.resize(preview.width() - 200, preview.height());
    QTest::qWait(20);
    EXPECT_EQ(pageWidth(), half);
}

TEST_F(DesktopTest, ThePreviewTurnsPagesWithPageDownAndPrintsWithCtrlP) {
    const FourPages pages;
    PreviewWindow preview(pages, ui);
    user::activate(&preview);
    // Keys pressed quickly, or held down, turn a page each.
    user::keys("Next Next Next");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !preview.NextCommand->isEnabled(); }, 2000)) << "on the last page";
    EXPECT_EQ(preview.PageLabel->text(), "Page 4 of 4");
    user::keys("Prior Prior");
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview.PageLabel->text() == "Page 2 of 4"; }, 2000))
        << preview.PageLabel->text().toStdString();

    bool printDialogShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            printDialogShown = true;
            dialog->reject();
        }
    });
    watch.start(20);
    user::keys("ctrl+p");
    EXPECT_TRUE(QTest::qWaitFor([&] { return printDialogShown; }, 3000)) << "Ctrl+P opened the print dialog";
}

}  // namespace
