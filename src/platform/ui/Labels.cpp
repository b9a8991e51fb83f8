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
    m_text.setTextFormat(Qt::PlainText);
    m_text.setPerformanceHint(QStaticText::AggressiveCaching);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TextLine::setText(const QString& text) {
    if (text == m_text.text()) return;
    m_text.setText(text);
    setAccessibleDescription(text);
    update();
}

QSize TextLine::sizeHint() const { return {fontMetrics().averageCharWidth() * 40, fontMetrics().height()}; }

void TextLine::paintEvent(QPaintEvent*) {
    if (!m_background.isValid() && parentWidget()) {
        // What the parent paints under the line (a panel's frame may be shaded), found once.
        QImage behind(1, 1, QImage::Format_RGB32);
        behind.fill(palette().window().color());
        const QPoint at = pos() + QPoint(width() / 2, height() / 2);
        parentWidget()->render(&behind, QPoint(), QRegion(at.x(), at.y(), 1, 1), QWidget::DrawWindowBackground);
        m_background = behind.pixelColor(0, 0);
    }
    QPainter painter(this);
    painter.fillRect(rect(), m_background.isValid() ? m_background : palette().window().color());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawStaticText(QPointF(0, (height() - fontMetrics().height()) / 2.0), m_text);
}

void TextLine::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) m_text.setText(m_text.text());  // laid out again in the new font
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange) m_background = QColor();
    QWidget::changeEvent(e);
}
