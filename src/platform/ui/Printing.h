#pragma once

#include "Printable.h"

#include <QImage>
#include <QString>

class QPrinter;

// One way of putting pages anywhere: on the screen, on a printer, into a PDF file.
namespace printing {

// The page as an image, `dotsPerPoint` pixels to a point (1 = 72 dpi); white when there is no
// such page.
QImage RenderPage(const Printable& pages, int page, double dotsPerPoint);

// Writes every page into a PDF file; false with the reason when it cannot be written.
bool WritePdf(const Printable& pages, const QString& path, QString* error);

// Sends the pages the printer's range names (all of them, a range of page numbers, or the page
// `current`, counted from 0) to a printer set up by the caller, as a job named after the pages'
// title; false with the reason when the printer does not take it.
bool Print(const Printable& pages, QPrinter& printer, int current, QString* error);

}  // namespace printing
