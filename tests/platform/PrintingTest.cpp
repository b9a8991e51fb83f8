// What reaches the printer: the pages the print dialog asked for, under the report's name, and a
// reason when the printer does not take the job. The printer is Qt's own, writing PDF, set up as
// the print dialog leaves it.

#include "platform/ui/Printing.h"
#include "support/PrintServer.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Pages that say their number.
class Numbered final : public Printable {
public:
    explicit Numbered(int pages) : m_pages(pages) {}
    QString title() const override { return "Student Scores - Biology"; }
    int pageCount() const override { return m_pages; }
    QSizeF pageSize() const override { return {612, 792}; }
    void paintPage(QPainter& painter, int page) const override {
        // Sized in the page's points, as the reports' texts are.
        QFont font("DejaVu Sans");
        font.setPixelSize(12);
        painter.setFont(font);
        painter.drawText(QRectF(72, 72, 300, 20), QString("Page number %1").arg(page + 1));
    }

private:
    int m_pages;
};

// A page of a given size with a word in each corner, inside the margins a report keeps.
class Cornered final : public Printable {
public:
    explicit Cornered(QSizeF size) : m_size(size) {}
    QString title() const override { return "Cornered"; }
    int pageCount() const override { return 1; }
    QSizeF pageSize() const override { return m_size; }
    void paintPage(QPainter& painter, int) const override {
        painter.drawText(QRectF(36, 36, 100, 20), "Topleft");
        painter.drawText(QRectF(m_size.width() - 136, m_size.height() - 56, 100, 20), Qt::AlignRight, "Bottomright");
    }

private:
    QSizeF m_size;
};

// The page size of a PDF's first page, in points, as pdfinfo reads it ("595 x 842").
QString pdfPageSize(const QString& pdf) {
    QProcess p;
    p.start(QStandardPaths::findExecutable("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Page size:")) {
            const QStringList words = line.simplified().split(' ');
            return QString("%1 x %2").arg(qRound(words.value(2).toDouble())).arg(qRound(words.value(4).toDouble()));
        }
    return "no page size";
}

// The text of a PDF, page by page.
QStringList pageTexts(const QString& pdf) {
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty()) return {"pdftotext is missing: poppler-utils is part of the set-up"};
    QProcess p;
    p.start(tool, {pdf, "-"});
    p.waitForFinished(30000);
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    for (QString& page : pages) page = page.simplified();
    return pages;
}

struct Range {
    const char* what;
    QPrinter::PrintRange range;
    int from, to, current;
    QStringList expected;
    const char* pages = "";  // what the print window's "Pages" box holds, when it is used
};

TEST(Printing, PrintsThePagesTheDialogAskedFor) {
    const QList<Range> cases{
        {"all pages", QPrinter::AllPages, 0, 0, 0, {"Page number 1", "Page number 2", "Page number 3"}},
        {"pages 2 to 2", QPrinter::PageRange, 2, 2, 0, {"Page number 2"}},
        {"pages 2 to 3", QPrinter::PageRange, 2, 3, 0, {"Page number 2", "Page number 3"}},
        {"pages 2 to 9: as far as there are pages", QPrinter::PageRange, 2, 9, 0, {"Page number 2", "Page number 3"}},
        {"the page shown", QPrinter::CurrentPage, 0, 0, 2, {"Page number 3"}},
        {"pages 1, 3", QPrinter::PageRange, 0, 0, 0, {"Page number 1", "Page number 3"}, "1,3"},
        {"pages 3, 2-2", QPrinter::PageRange, 0, 0, 0, {"Page number 2", "Page number 3"}, "3,2-2"},
    };
    QTemporaryDir dir;
    const Numbered report(3);
    for (const Range& c : cases) {
        SCOPED_TRACE(c.what);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("out.pdf"));
        printer.setPrintRange(c.range);
        if (c.range == QPrinter::PageRange) {
            if (*c.pages) printer.setPageRanges(QPageRanges::fromString(c.pages));
            else printer.setFromTo(c.from, c.to);
        }
        QString error;
        EXPECT_TRUE(printing::Print(report, printer, c.current, &error)) << error.toStdString();
        EXPECT_EQ(pageTexts(dir.filePath("out.pdf")), c.expected);
    }
}

// A report of Letter pages printed where the paper is A4 goes on A4, shrunk a little and centred,
// with nothing cut; a landscape report is turned; a page that fits is printed at its size.
TEST(Printing, ThePagesGoOnThePrintersPaperWhole) {
    const struct {
        const char* what;
        QSizeF report;
        QPageSize::PageSizeId paper;
        QString pdfSize;
        QString note;
    } cases[] = {
        {"Letter on A4", {612, 792}, QPageSize::A4, "595 x 842", "Prints on A4 paper, at 97% of its size so that nothing is cut."},
        {"landscape Letter on A4", {792, 612}, QPageSize::A4, "842 x 595",
         "Prints on A4 paper, at 97% of its size so that nothing is cut."},
        {"Letter on Letter", {612, 792}, QPageSize::Letter, "612 x 792", "Prints on Letter paper."},
        {"A4 on Letter", {595, 842}, QPageSize::Letter, "612 x 792", "Prints on Letter paper, at 94% of its size so that nothing is cut."},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(printing::PaperNote(c.report, QPageSize(c.paper)), c.note);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("out.pdf"));
        printer.setPageSize(QPageSize(c.paper));  // as the print window leaves it
        QString error;
        ASSERT_TRUE(printing::Print(Cornered(c.report), printer, 0, &error)) << error.toStdString();
        EXPECT_EQ(pdfPageSize(dir.filePath("out.pdf")), c.pdfSize);
        EXPECT_EQ(pageTexts(dir.filePath("out.pdf")), QStringList{"Topleft Bottomright"}) << "both corners on the paper";
    }
}

TEST(Printing, TheJobIsNamedAfterTheReport) {
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("out.pdf"));
    QString error;
    ASSERT_TRUE(printing::Print(Numbered(1), printer, 0, &error));
    EXPECT_EQ(printer.docName(), "Student Scores - Biology");
}

TEST(Printing, AJobThePrinterDoesNotTakeIsToldWithItsReason) {
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("no such folder/out.pdf"));
    QString error = "untouched";
    EXPECT_FALSE(printing::Print(Numbered(2), printer, 0, &error));
    EXPECT_NE(error, "untouched");
    EXPECT_FALSE(error.isEmpty());
}

// Through a print system as on a teacher's desktop (a CUPS queue of its own, the default, printing
// to PDF on A4): the pages asked for, on the queue's paper, under the report's name; and a queue
// that refuses jobs is told with the print system's reason, not lost without a word.
TEST(Printing, ThroughTheDesktopsPrintSystem) {
    PrintServer cups;
    if (!cups.available()) GTEST_SKIP() << cups.why().toStdString();
    {
        QPrinter printer(QPrinter::HighResolution);
        ASSERT_EQ(printer.printerName(), "Classroom");
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 2);
        QString error;
        ASSERT_TRUE(printing::Print(Numbered(3), printer, 0, &error)) << error.toStdString();
    }
    ASSERT_TRUE(cups.waitForJobs());
    EXPECT_EQ(cups.jobs(), QStringList{"Student Scores - Biology: 1"});
    EXPECT_EQ(pageTexts(cups.output()), QStringList{"Page number 2"});
    EXPECT_EQ(pdfPageSize(cups.output()), "595 x 842");

    ASSERT_TRUE(cups.rejectJobs());
    QPrinter printer(QPrinter::HighResolution);
    QString error;
    EXPECT_FALSE(printing::Print(Numbered(1), printer, 0, &error));
    EXPECT_TRUE(error.contains("not accepting jobs") && !error.endsWith('.')) << error.toStdString();
}

}  // namespace
