#pragma once

#include "platform/files/Files.h"

#include "Printable.h"

#include <QImage>
#include <QString>

class QPageSize;
class QPrinter;
class QSizeF;

// One way of putting pages anywhere: on the screen, on a printer, into a PDF file.
namespace printing {

// The page as an image, `dotsPerPoint` pixels to a point (1 = 72 dpi); white when there is no
// such page.
QImage RenderPage(const Printable& pages, int page, double dotsPerPoint);

// Writes every page into a PDF file, the teacher's alone, whole or not at all: nothing, or why it
// could not be written (an earlier file there then as it was).
std::optional<files::Failure> WritePdf(const Printable& pages, const QString& path);

// Sends the pages the printer's range names (all of them, a range of page numbers, or the page
// `current`, counted from 0) to a printer set up by the caller, as a job named after the pages'
// title; false with the reason when the printer does not take it. The pages go on the printer's
// paper, turned as they are, centred, and shrunk to fit where the paper is smaller.
bool Print(const Printable& pages, QPrinter& printer, int current, QString* error);

// How much a page of that size is shrunk to fit on the paper (1 when it fits), both in points.
double FitOnPaper(const QSizeF& page, const QSizeF& paper);
// What the preview says of the paper: "Prints on A4 paper, at 97% of its size so that nothing is cut."
QString PaperNote(const QSizeF& page, const QPageSize& paper);

}  // namespace printing
