/*
 * Draws a bold title along the top margin and, below it, the picture scaled to fit the rest of the
 * page.
 */
#include "PicturePage.h"

#include <QPainter>

void PicturePage::paintPage(QPainter& painter, int) const {
    const double margin = 36;
    QFont font = painter.font();
    font.setPointSizeF(14);
    font.setBold(true);
    painter.setFont(font);
    const QRectF heading(margin, margin, pageSize().width() - 2 * margin, 24);
    painter.setPen(Qt::black);
    painter.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter, m_title);
    // The picture as large as the rest of the page lets it be, its proportions kept.
    const QRectF room(margin, heading.bottom() + 12, heading.width(), pageSize().height() - heading.bottom() - 12 - margin);
    // Without a picture, only the title is drawn.
    if (m_picture.isNull()) return;
    QSizeF size = m_picture.size();
    size.scale(room.size(), Qt::KeepAspectRatio);
    // The room is 720 by 504 from y = 72. A 1440 by 720 picture becomes 720 by 360 at x = 36, set
    // at the room's top.
    const QRectF target(room.left() + (room.width() - size.width()) / 2, room.top(), size.width(), size.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_picture);
}
