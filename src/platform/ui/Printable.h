#pragma once

#include <QSizeF>
#include <QString>

class QPainter;

// Pages to look at, print or keep as a PDF file. The report engine's laid-out reports are the
// program's; the preview window, the printer and PDF files take any.
class Printable {
public:
    virtual ~Printable() = default;
    virtual QString title() const = 0;
    virtual int pageCount() const = 0;
    virtual QSizeF pageSize() const = 0;  // in points (1/72 inch)
    // Paints one page with the painter's coordinates in points.
    virtual void paintPage(QPainter& painter, int page) const = 0;
};
