// Report texts are shaped once and drawn from their glyphs: the page must look exactly as when
// each text was elided with the font metrics and drawn by the painter, on the screen's scale and
// on the PDF's, and texts repeated across pages must come out the same from the kept shapes.

#include "reportengine/Painter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using report::Item;

QFont fontFor(const Item& item) {
    QFont f("DejaVu Sans");
    f.setBold(item.font.bold);
    f.setItalic(item.font.italic);
    f.setPixelSize(std::max(1, int(item.font.size + 0.5)));
    return f;
}

// The page as it was drawn before: every single-line text elided by the font metrics, then drawn.
void paintByHand(QPainter& painter, const report::Page& page) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const Item& item : page.items) {
        painter.setPen(Qt::black);
        painter.setFont(fontFor(item));
        const QString text = painter.fontMetrics().elidedText(item.text, Qt::ElideRight, int(item.rect.width()));
        painter.drawText(item.rect, item.align | Qt::TextSingleLine, text);
    }
}

QImage render(double scale, const std::function<void(QPainter&)>& paint) {
    QImage image(QSize(400, 200) * scale, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paint(painter);
    return image;
}

Item text(QRectF rect, QString s, int align, double size = 10, bool bold = false, bool italic = false) {
    Item i;
    i.kind = Item::Text;
    i.rect = rect;
    i.text = std::move(s);
    i.align = align;
    i.font = {size, bold, italic};
    return i;
}

report::Page casesPage() {
    const int left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    report::Page page;
    page.items = {
        text({10, 10, 200, 14}, "Average of the class", left),
        text({10, 30, 200, 14}, "87.50%", right),
        text({10, 50, 200, 14}, "Centred heading", Qt::AlignHCenter | Qt::AlignTop, 12, true),
        text({10, 70, 200, 14}, "Bottom, italic", Qt::AlignLeft | Qt::AlignBottom, 9, false, true),
        // Too wide for its box: cut with an ellipsis, whatever the alignment.
        text({10, 90, 60, 14}, "Bartholomew-Featherstonehaugh, Maximiliana", left),
        text({80, 90, 60, 14}, "Bartholomew-Featherstonehaugh", right),
        text({150, 90, 45, 14}, "Ünïcödé straße façade", left, 10, true),
        // A box lower than its line: clipped to the box.
        text({10, 110, 200, 6}, "Too low a box", left),
        // Lines in a name read as spaces; an empty text and one that is only an ellipsis' room.
        text({10, 130, 200, 14}, "Line\nbreak", left),
        text({10, 150, 200, 14}, "", left),
        text({10, 170, 4, 14}, "Narrow", left),
        text({220, 10, 150, 14}, "日本語のテキスト", left),
        text({220, 30, 150, 14}, "עברית טקסט", right),
    };
    return page;
}

TEST(PainterTest, ShapedTextsLookAsTheyDidWhenDrawnByThePainter) {
    const report::Page page = casesPage();
    for (double scale : {1.0, 4.0}) {
        const QImage before = render(scale, [&](QPainter& p) { paintByHand(p, page); });
        const QImage after = render(scale, [&](QPainter& p) { report::PaintPage(p, page); });
        EXPECT_EQ(before, after) << "scale " << scale;
    }
}

TEST(PainterTest, KeptShapesDrawTheSameOnEveryPage) {
    const report::Page page = casesPage();
    report::TextShapes shapes;
    const QImage first = render(1.0, [&](QPainter& p) { report::PaintPage(p, page, &shapes); });
    const QImage again = render(1.0, [&](QPainter& p) { report::PaintPage(p, page, &shapes); });
    EXPECT_EQ(first, again);
    // The same shapes on a device of another resolution are shaped for it afresh.
    QImage other(QSize(400, 200), QImage::Format_ARGB32);
    other.setDotsPerMeterX(other.dotsPerMeterX() * 3);
    other.setDotsPerMeterY(other.dotsPerMeterY() * 3);
    other.fill(Qt::white);
    QImage fresh = other;
    {
        QPainter p(&other);
        report::PaintPage(p, page, &shapes);
    }
    {
        QPainter p(&fresh);
        report::PaintPage(p, page);
    }
    EXPECT_EQ(other, fresh);
}

}  // namespace
