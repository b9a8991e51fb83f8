#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>

class QPaintDevice;

// The single-line texts of report pages, shaped once: the glyphs drawn, cut with an ellipsis when
// the text is wider than its box, as the font metrics' right elision cuts it. A text painted
// again in the same font and width (a heading on every page, the same score in many rows) is
// not shaped again.
namespace report {

struct ShapedText {
    QList<QGlyphRun> runs;  // positioned from the top-left corner of the text's line
    qreal advance = 0;      // the width it takes, ellipsis included
    qreal height = 0;       // of its line
};

class TextShapes {
public:
    // The text in the font on the device, cut to fit `width` (whole device units, as elision takes them).
    const ShapedText& shape(const QString& text, const QFont& font, int width, QPaintDevice* device);

private:
    struct Key {
        QString text;
        int pixelSize;
        bool bold, italic;
        int width;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& k, size_t seed) { return qHashMulti(seed, k.text, k.pixelSize, k.bold, k.italic, k.width); }

    const ShapedText& ellipsis(const QFont& font, QPaintDevice* device);

    QHash<Key, ShapedText> m_shaped;
    QHash<Key, ShapedText> m_ellipses;
    int m_dpiX = 0, m_dpiY = 0;
};

}  // namespace report
