#pragma once

#include "PageModel.h"
#include "TextShapes.h"
#include "platform/ui/Printable.h"

#include <QHash>

class QPainter;

// Draws the page model: one painter for the preview, the printer and PDF.
namespace report {

// Paints one page with the painter's coordinates in points. Texts already shaped in `shapes`
// (kept from page to page by the caller) are not shaped again.
void PaintPage(QPainter& painter, const Page& page, TextShapes* shapes = nullptr);

// The size each group of texts on the page is set at (in points, by group): the largest at which
// every text of the group fits its box, as the painter's device measures it.
QHash<int, int> GroupSizes(QPainter& painter, const Page& page);

// A laid-out report as pages to preview, print or keep as PDF.
class PrintableReport final : public Printable {
public:
    explicit PrintableReport(Document doc) : m_doc(std::move(doc)) {}
    const Document& document() const { return m_doc; }

    QString title() const override;
    int pageCount() const override;
    QSizeF pageSize() const override;
    void paintPage(QPainter& painter, int page) const override;

private:
    Document m_doc;
    mutable int m_shown = -1;
    mutable Page m_page;
    mutable TextShapes m_shapes;
};

}  // namespace report
