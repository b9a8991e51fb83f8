#include "Printing.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QCoreApplication>
#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cups/cups.h>

namespace printing {
namespace {

// Paints with the painter scaled so that one unit is one point.
void paintScaled(const Printable& pages, QPainter& painter, int page, double unitsPerPoint) {
    painter.save();
    painter.scale(unitsPerPoint, unitsPerPoint);
    pages.paintPage(painter, page);
    painter.restore();
}

}  // namespace

QImage RenderPage(const Printable& pages, int page, double dotsPerPoint) {
    QImage image((pages.pageSize() * dotsPerPoint).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    if (page < 0 || page >= pages.pageCount()) return image;
    QPainter painter(&image);
    paintScaled(pages, painter, page, dotsPerPoint);
    return image;
}

std::optional<files::Failure> WritePdf(const Printable& pages, const QString& path) {
    // Made in memory, then written whole.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(pages.pageSize(), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(288);
        writer.setTitle(pages.title());
        writer.setCreator("Tallyroll");
        QPainter painter(&writer);
        const double unitsPerPoint = writer.resolution() / 72.0;
        for (int i = 0; i < pages.pageCount(); ++i) {
            if (i > 0) writer.newPage();
            paintScaled(pages, painter, i, unitsPerPoint);
        }
    }
    return files::WriteWhole(path, pdf.data());
}

double FitOnPaper(const QSizeF& page, const QSizeF& paper) {
    if (page.isEmpty() || paper.isEmpty()) return 1.0;
    return std::min({1.0, paper.width() / page.width(), paper.height() / page.height()});
}

QString PaperNote(const QSizeF& page, const QPageSize& paper) {
    if (!paper.isValid()) return {};
    const bool across = page.width() > page.height();
    QSizeF size = paper.size(QPageSize::Point);
    if (across != (size.width() > size.height())) size.transpose();
    const int percent = int(std::floor(100 * FitOnPaper(page, size)));
    const QString name = paper.id() == QPageSize::Custom ? paper.name() : paper.key();
    if (percent < 100)
        //: %1 is the paper's name (A4, Letter), %2 a percentage
        return QCoreApplication::translate("Printing", "Prints on %1 paper, at %2% of its size so that nothing is cut.")
            .arg(name, QString::number(percent));
    //: %1 is the paper's name (A4, Letter)
    return QCoreApplication::translate("Printing", "Prints on %1 paper.").arg(name);
}

bool Print(const Printable& pages, QPrinter& printer, int current, QString* error) {
    const int count = pages.pageCount();
    int first = 0, last = count - 1;
    switch (printer.printRange()) {
        case QPrinter::PageRange:
            if (printer.fromPage() > 0) {
                first = printer.fromPage() - 1;
                last = std::min(last, printer.toPage() - 1);
            }
            break;
        case QPrinter::CurrentPage:
            first = last = std::clamp(current, 0, std::max(0, count - 1));
            break;
        default:
            break;
    }
    auto refused = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    // Pages typed as a list ("1, 3, 5-7") print those pages alone; the range spans them.
    const QPageRanges typed = printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
    auto wanted = [&](int page) { return typed.isEmpty() || typed.contains(page + 1); };
    while (first <= last && !wanted(first)) ++first;
    //: completes "The report could not be printed: "
    if (first > last) return refused(QCoreApplication::translate("Printing", "there is no such page in the report"));
    printer.setDocName(pages.title());
    // On the paper the printer holds (or the print window chose), turned as the report's pages are.
    const QSizeF report = pages.pageSize();
    printer.setPageOrientation(report.width() > report.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) {
        //: completes "The report could not be printed: "
        if (printer.outputFileName().isEmpty())
            return refused(QCoreApplication::translate("Printing", "the printer did not take the job"));
        //: completes "The report could not be printed: "; %1 is the file
        return refused(QCoreApplication::translate("Printing", "%1 cannot be written").arg(printer.outputFileName()));
    }
    const double unitsPerPoint = printer.resolution() / 72.0;
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Point).size();
    const double fit = FitOnPaper(report, paper);
    // Centred on the paper, shrunk to fit when the paper is smaller: nothing is cut.
    painter.translate(unitsPerPoint * (paper.width() - fit * report.width()) / 2,
                      unitsPerPoint * (paper.height() - fit * report.height()) / 2);
    for (int i = first; i <= last; ++i) {
        if (!wanted(i)) continue;
        if (i > first && !printer.newPage()) {
            painter.end();
            //: completes "The report could not be printed: "
            return refused(QCoreApplication::translate("Printing", "the printer stopped taking pages"));
        }
        paintScaled(pages, painter, i, fit * unitsPerPoint);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        //: completes "The report could not be printed: "
        return refused(QCoreApplication::translate("Printing", "the printer did not take the job"));
    // A job for a printer of the print system is handed to it as the painter ends, and Qt does not
    // say whether it was taken: the print system's answer to the last request is asked for here.
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty() &&
        cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        QString why = QString::fromUtf8(cupsLastErrorString()).trimmed();
        if (why.endsWith('.')) why.chop(1);  // the caller ends the sentence
        return refused(why);
    }
    return true;
}

}  // namespace printing
