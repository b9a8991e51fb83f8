#include "Painter.h"

#include <QFont>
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

}  // namespace

void PaintPage(QPainter& painter, const Page& page) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const Item& item : page.items) {
        switch (item.kind) {
            case Item::Text: {
                painter.setPen(Qt::black);
                QFont f = fontOf(item.font);
                // Fonts are sized in points whatever the device: the painter is already in points.
                f.setPixelSize(std::max(1, int(item.font.size + 0.5)));
                painter.setFont(f);
                const int flags = item.align | (item.align & Qt::TextWordWrap ? 0 : int(Qt::TextSingleLine));
                // A wrapped text that does not fit its box is set smaller, down to 5 points, rather
                // than cut: a heading is read whole.
                if (item.align & Qt::TextWordWrap) {
                    auto fits = [&](int size) {
                        f.setPixelSize(size);
                        painter.setFont(f);
                        const QRectF needed = painter.boundingRect(item.rect, flags, item.text);
                        return needed.width() <= item.rect.width() + 0.5 && needed.height() <= item.rect.height() + 0.5;
                    };
                    // The largest size that fits, found in a few tries however large the text.
                    const int full = f.pixelSize();
                    if (full > 5 && !fits(full)) {
                        int low = 5, high = full - 1;  // the answer lies in [low, high]; 5 when none fits
                        while (low < high) {
                            const int mid = (low + high + 1) / 2;
                            if (fits(mid)) low = mid;
                            else high = mid - 1;
                        }
                        fits(low);
                    }
                }
                const QString text = item.align & Qt::TextWordWrap
                                         ? item.text
                                         : painter.fontMetrics().elidedText(item.text, Qt::ElideRight, int(item.rect.width()));
                painter.drawText(item.rect, flags, text);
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
    PaintPage(painter, m_page);
}

}  // namespace report
