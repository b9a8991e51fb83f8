#include "TextShapes.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QTextLayout>
#include <cmath>

namespace report {
namespace {

// Enough for the distinct texts of many pages; past it the shapes start afresh.
constexpr qsizetype kMostShapes = 20000;

constexpr QChar kEllipsis(0x2026);

// One line, laid out as a painter lays out a single-line text in a box: the line sits below the
// font's leading, rounded up to a whole unit.
void layOut(QTextLayout& layout, const QFont& font, QPaintDevice* device) {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, std::ceil(QFontMetricsF(font, device).leading())));
    layout.endLayout();
}

}  // namespace

const ShapedText& TextShapes::ellipsis(const QFont& font, QPaintDevice* device) {
    const Key key{QString(kEllipsis), font.pixelSize(), font.bold(), font.italic(), 0};
    if (auto it = m_ellipses.constFind(key); it != m_ellipses.cend()) return *it;
    QTextLayout layout(QString(kEllipsis), font, device);
    layOut(layout, font, device);
    const QTextLine line = layout.lineAt(0);
    return *m_ellipses.insert(key, ShapedText{layout.glyphRuns(), line.horizontalAdvance(), line.y() + line.ascent() + line.descent()});
}

const ShapedText& TextShapes::shape(const QString& original, const QFont& font, int width, QPaintDevice* device) {
    if (device->logicalDpiX() != m_dpiX || device->logicalDpiY() != m_dpiY) {
        m_shaped.clear();
        m_ellipses.clear();
        m_dpiX = device->logicalDpiX();
        m_dpiY = device->logicalDpiY();
    }
    const Key key{original, font.pixelSize(), font.bold(), font.italic(), width};
    if (auto it = m_shaped.constFind(key); it != m_shaped.cend()) return *it;
    if (m_shaped.size() >= kMostShapes) m_shaped.clear();

    // A single line: line breaks read as spaces.
    QString text = original;
    for (QChar& c : text)
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = u' ';
    QTextLayout layout(text, font, device);
    layOut(layout, font, device);
    const QTextLine line = layout.lineAt(0);
    ShapedText shaped{{}, line.horizontalAdvance(), line.y() + line.ascent() + line.descent()};
    if (line.naturalTextWidth() <= width || text.size() <= 1) {
        shaped.runs = layout.glyphRuns();
        return *m_shaped.insert(key, shaped);
    }
    // Too wide: the graphemes that fit before an ellipsis stay, those from the first that
    // reaches the room left do not; when not even the ellipsis fits, nothing is drawn.
    const ShapedText& dots = ellipsis(font, device);
    const qreal room = width - dots.advance;
    shaped.advance = 0;
    if (room >= 0) {
        int kept = 0;
        for (int next = layout.nextCursorPosition(0); next > kept && line.cursorToX(next) < room;
             next = layout.nextCursorPosition(next))
            kept = next;
        const qreal cut = line.cursorToX(kept);
        if (kept > 0) shaped.runs = layout.glyphRuns(0, kept);
        for (QGlyphRun run : dots.runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF& p : positions) p.rx() += cut;
            run.setPositions(positions);
            shaped.runs << run;
        }
        shaped.advance = cut + dots.advance;
    }
    return *m_shaped.insert(key, shaped);
}

}  // namespace report
