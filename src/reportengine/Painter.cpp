#include "Painter.h"

#include <QFont>
#include <QHash>
#include <QGlyphRun>
#include <QPainter>

namespace report {
namespace {

QFont fontOf(const FontSpec& spec) {
    QFont f("DejaVu Sans");
    f.setPointSizeF(spec.size);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    return f;
}

// A single-line text in its box, aligned and clipped as the painter's own text drawing would.
void paintLine(QPainter& painter, const Item& item, const QFont& font, TextShapes& shapes) {
    const QRectF& r = item.rect;
    const ShapedText& shaped = shapes.shape(item.text, font, int(r.width()), painter.device());
    if (shaped.runs.isEmpty()) return;
    qreal x = 0, y = 0;
    if (item.align & Qt::AlignRight) x = r.width() - shaped.advance;
    else if (item.align & Qt::AlignHCenter) x = (r.width() - shaped.advance) / 2;
    if (item.align & Qt::AlignBottom) y = r.height() - shaped.height;
    else if (item.align & Qt::AlignVCenter) y = (r.height() - shaped.height) / 2;
    const QPointF origin(r.x() + x, r.y() + y);
    const bool clip = !r.contains(QRectF(origin, QSizeF(shaped.advance, shaped.height)));
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    for (const QGlyphRun& run : shaped.runs) painter.drawGlyphRun(origin, run);
    if (clip) painter.restore();
}

}  // namespace

namespace {

// The box a wrapped text is set in: its own, or for a turned text the same box on its side.
QRectF textBox(const Item& item) {
    return item.turned ? QRectF(0, 0, item.rect.height(), item.rect.width()) : item.rect;
}

// The largest whole size, from the item's own down to 5 points, at which its wrapped text fits its
// box; 5 when none does.
int fittingSize(QPainter& painter, const Item& item) {
    QFont f = fontOf(item.font);
    const QRectF box = textBox(item);
    auto fits = [&](int size) {
        f.setPixelSize(size);
        painter.setFont(f);
        const QRectF needed = painter.boundingRect(box, item.align, item.text);
        return needed.width() <= box.width() + 0.5 && needed.height() <= box.height() + 0.5;
    };
    // The largest size that fits, found in a few tries however large the text.
    const int full = std::max(1, int(item.font.size + 0.5));
    if (full <= 5 || fits(full)) return full;
    int low = 5, high = full - 1;  // the answer lies in [low, high]; 5 when none fits
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (fits(mid)) low = mid;
        else high = mid - 1;
    }
    return low;
}

}  // namespace

QHash<int, int> GroupSizes(QPainter& painter, const Page& page) {
    QHash<int, int> sizes;
    for (const Item& item : page.items) {
        if (item.kind != Item::Text || item.sizeGroup == 0) continue;
        const int size = fittingSize(painter, item);
        const auto known = sizes.find(item.sizeGroup);
        if (known == sizes.end()) sizes.insert(item.sizeGroup, size);
        else *known = std::min(*known, size);
    }
    return sizes;
}

void PaintPage(QPainter& painter, const Page& page, TextShapes* shapes) {
    TextShapes ownShapes;
    if (!shapes) shapes = &ownShapes;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A wrapped text that does not fit its box is set smaller, down to 5 points, rather than cut:
    // a heading is read whole. The texts of a group share the size the least fitting one needs.
    const QHash<int, int> groupSizes = GroupSizes(painter, page);
    for (const Item& item : page.items) {
        switch (item.kind) {
            case Item::Text: {
                QFont f = fontOf(item.font);
                // Fonts are sized in points whatever the device: the painter is already in points.
                f.setPixelSize(std::max(1, int(item.font.size + 0.5)));
                painter.setPen(Qt::black);
                if (!(item.align & Qt::TextWordWrap)) {
                    paintLine(painter, item, f, *shapes);
                    break;
                }
                f.setPixelSize(item.sizeGroup ? groupSizes.value(item.sizeGroup) : fittingSize(painter, item));
                painter.setFont(f);
                if (!item.turned) {
                    painter.drawText(item.rect, item.align, item.text);
                    break;
                }
                painter.save();
                painter.translate(item.rect.bottomLeft());
                painter.rotate(-90);
                painter.drawText(textBox(item), item.align, item.text);
                painter.restore();
                break;
            }
            case Item::Line:
                painter.setPen(QPen(Qt::black, item.lineWidth));
                painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
                break;
            case Item::Box:
                painter.setPen(QPen(QColor(90, 90, 90), item.lineWidth));
                painter.setBrush(item.shaded ? QBrush(QColor(232, 232, 232)) : Qt::NoBrush);
                painter.drawRect(item.rect);
                painter.setBrush(Qt::NoBrush);
                break;
        }
    }
}

QString PrintableReport::title() const { return m_doc.title; }
int PrintableReport::pageCount() const { return m_doc.pageCount(); }
QSizeF PrintableReport::pageSize() const { return m_doc.pageSize; }
void PrintableReport::paintPage(QPainter& painter, int page) const {
    // The preview paints the page it shows again and again: it is read back once.
    if (page != m_shown) {
        m_page = m_doc.page(page);
        m_shown = page;
    }
    PaintPage(painter, m_page, &m_shapes);
}

}  // namespace report
