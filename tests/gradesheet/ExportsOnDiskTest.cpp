// The exports on the disk: the grade sheet as CSV and .xlsx and a report as PDF are the teacher's
// alone whatever the umask, and an export the disk refuses keeps the earlier file, leaves nothing
// behind, and says why in the teacher's words.

#include "ExchangeFixture.h"
#include "platform/ui/PreviewWindow.h"
#include "support/OtherProgram.h"

#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <sys/stat.h>

namespace {

// One page saying hello.
class OnePage : public Printable {
public:
    QString title() const override { return "Hello"; }
    int pageCount() const override { return 1; }
    QSizeF pageSize() const override { return {612, 792}; }
    void paintPage(QPainter& painter, int) const override { painter.drawText(QPointF(72, 72), "Hello"); }
};

class ExportsOnDiskTest : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        // Under umask 022 a file made without its own mode would come out 0644, so the 0600
        // checked below shows that each export sets its own mode. The old mask is kept so that
        // TearDown can put it back.
        m_umask = ::umask(022);
        openClass("school.TLR", bio);
    }
    void TearDown() override {
        ::umask(m_umask);
        ExchangeTest::TearDown();
    }
    // Keeps the setuid, setgid and sticky bits as well as the permissions, and returns -1 when
    // stat fails, so a missing file fails the 0600 comparison instead of stopping the test.
    static int modeOf(const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }

    // Each export as the teacher makes it, to the file named.
    struct Export {
        const char* what;
        const char* file;
        // Runs one export to the given path. An ASSERT inside the lambda returns only from the
        // lambda, and the loop then checks the results of that export anyway.
        std::function<void(ExportsOnDiskTest&, const QString&)> run;
    };
    static QList<Export> exports() {
        return {
            {"CSV", "biology.csv", [](ExportsOnDiskTest& t, const QString& to) {
                 // The save-file answer is queued before the menu command, so the dialog that the
                 // command opens gets this path.
                 t.ui.answerSaveFile(to);
                 ASSERT_TRUE(user::chooseMenu(t.mdi->menuBar(), {"File", "Export Grade Sheet to CSV..."}));
                 user::waitUntilIdle();
             }},
            {"xlsx", "biology.xlsx", [](ExportsOnDiskTest& t, const QString& to) {
                 t.ui.answerSaveFile(to);
                 ASSERT_TRUE(user::chooseMenu(t.mdi->menuBar(), {"File", "Export Grade Sheet to Spreadsheet (.xlsx)..."}));
                 user::waitUntilIdle();
             }},
            {"PDF", "report.pdf", [](ExportsOnDiskTest& t, const QString& to) {
                 // The page and the preview are locals, so the export has to finish inside the
                 // lambda; waitUntilIdle is where the test waits for it.
                 const OnePage page;
                 PreviewWindow preview(page, t.ui);
                 preview.show();
                 t.ui.answerSaveFile(to);
                 QTest::mouseClick(preview.ExportCommand, Qt::LeftButton);
                 user::waitUntilIdle();
             }},
        };
    }

    mode_t m_umask = 0;
};

TEST_F(ExportsOnDiskTest, EachExportIsTheTeachersAlone) {
    for (const Export& e : exports()) {
        SCOPED_TRACE(e.what);
        e.run(*this, path(e.file));
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
        EXPECT_GT(QFileInfo(path(e.file)).size(), 0);
        EXPECT_EQ(modeOf(path(e.file)), 0600);
    }
}

TEST_F(ExportsOnDiskTest, AnExportToAFullDiskKeepsTheEarlierFileAndSaysSo) {
    SmallDisk disk(path("stick"), 128);
    if (!disk.available()) GTEST_SKIP() << "this machine cannot mount a file system of its own";
    // The earlier files are written before the disk is filled, so each export finds an existing
    // file that it must leave untouched.
    for (const Export& e : exports()) writeFile(QString("stick/") + e.file, "the earlier one");
    {
        QFile filler(path("stick/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1024, 'x');
        // Writes 1 KB blocks until a write comes back short or the flush fails, which means the
        // disk is full. The scope closes the filler before any export runs.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    // Hidden files are listed too, so a temporary file left by a failed export shows up as a
    // difference from this list.
    const QStringList before = QDir(path("stick")).entryList(QDir::Files | QDir::Hidden);
    for (const Export& e : exports()) {
        SCOPED_TRACE(e.what);
        ui.messages.clear();
        const QString to = path(QString("stick/") + e.file);
        e.run(*this, to);
        // Only the PDF export is a report; the CSV and .xlsx exports both name the grade sheet in
        // the message.
        const QString what = QString(e.what) == QString("PDF") ? "The report" : "The grade sheet";
        EXPECT_EQ(ui.messages, QStringList{QString("%1 could not be saved to %2. The disk that holds %3 is full. Nothing was "
                                                   "written; the file that was there is as it was. Make room on it, or choose "
                                                   "another disk, and try again.")
                                               .arg(what, to, path("stick"))});
        EXPECT_EQ(fileBytes(QString("stick/") + e.file), "the earlier one");
        EXPECT_EQ(QDir(path("stick")).entryList(QDir::Files | QDir::Hidden), before) << "nothing left behind";
    }
}

}  // namespace
