/*
 * NameByLabel makes a label the control's buddy and gives the control the label's text, less every
 * '&', as its accessible name. TextLine splits its text at spaces and lays each distinct word out
 * once in a cache. It paints over a colour sampled once from its parent; a font change empties the
 * cache, and a palette or style change makes the next paint sample again.
 */
#include "Labels.h"

#include <QEvent>
#include <QImage>
#include <QPainter>

#include <QLabel>

void NameByLabel(QLabel* label, QWidget* control) {
    label->setBuddy(control);
    control->setAccessibleName(QString(label->text()).remove('&').trimmed());
}

TextLine::TextLine(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Qt does not clear under the widget first, so paintEvent must fill its whole rect.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TextLine::setText(const QString& text) {
    if (text == m_text) return;
    m_text = text;
    // Runs of spaces leave empty words, and each is still followed by a space when painted.
    m_words = text.split(' ');
    setAccessibleDescription(text);
    update();
}

const QStaticText& TextLine::word(const QString& text) {
    if (const auto found = m_laidOut.constFind(text); found != m_laidOut.constEnd()) return *found;
    // The caller must use the returned reference before its next call, which may clear or grow the
    // hash.
    if (m_laidOut.size() > 500) m_laidOut.clear();  // figures of long ago
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    laidOut.prepare(QTransform(), font());
    return *m_laidOut.insert(text, laidOut);
}

QSize TextLine::sizeHint() const { return {fontMetrics().averageCharWidth() * 40, fontMetrics().height()}; }

void TextLine::paintEvent(QPaintEvent*) {
    if (!m_background.isValid() && parentWidget()) {
        // What the parent paints under the line (a panel's frame may be shaded), found once.
        QImage behind(1, 1, QImage::Format_RGB32);
        behind.fill(palette().window().color());
        const QPoint at = pos() + QPoint(width() / 2, height() / 2);
        // Only the parent's own background, without its children, is rendered into the one pixel
        // at the line's centre.
        parentWidget()->render(&behind, QPoint(), QRegion(at.x(), at.y(), 1, 1), QWidget::DrawWindowBackground);
        m_background = behind.pixelColor(0, 0);
    }
    QPainter painter(this);
    painter.fillRect(rect(), m_background.isValid() ? m_background : palette().window().color());
    painter.setPen(palette().color(QPalette::WindowText));
    const qreal space = fontMetrics().horizontalAdvance(' ');
    QPointF at(0, (height() - fontMetrics().height()) / 2.0);
    for (const QString& w : std::as_const(m_words)) {
        const QStaticText& laidOut = word(w);
        painter.drawStaticText(at, laidOut);
        at.rx() += laidOut.size().width() + space;
        if (at.x() > width()) break;
    }
}

void TextLine::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) m_laidOut.clear();  // laid out again in the new font
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange) m_background = QColor();
    QWidget::changeEvent(e);
}
