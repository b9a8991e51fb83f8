#include "CellPainter.h"

#include "GridModel.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

const QStaticText& CellPainter::laidOut(const QString& text, const QFont& font) const {
    if (font != m_font || m_texts.size() > 10000) {
        m_texts.clear();
        m_font = font;
    }
    auto it = m_texts.find(text);
    if (it == m_texts.end()) {
        QStaticText st(text);
        st.setTextFormat(Qt::PlainText);
        st.prepare(QTransform(), font);
        it = m_texts.insert(text, st);
    }
    return *it;
}

void CellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    paintCell(painter, option, index);
    const bool late = index.data(GridModel::CornerMarkRole).toBool();
    const bool commented = index.data(GridModel::CommentMarkRole).toBool();
    if (!late && !commented) return;
    // Small triangles, dark enough to see on white, the tint and the selection: late work in the
    // top right corner in red, a comment in the top left in blue.
    const QRect r = option.rect;
    const int side = std::max(5, r.height() / 3);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    if (late) {
        const QPointF corner[] = {QPointF(r.right() + 1 - side, r.top()), QPointF(r.right() + 1, r.top()),
                                  QPointF(r.right() + 1, r.top() + side)};
        painter->setBrush(QColor(170, 40, 20));
        painter->drawPolygon(corner, 3);
    }
    if (commented) {
        const QPointF corner[] = {QPointF(r.left(), r.top()), QPointF(r.left() + side, r.top()), QPointF(r.left(), r.top() + side)};
        painter->setBrush(QColor(20, 70, 170));
        painter->drawPolygon(corner, 3);
    }
    painter->restore();
}

void CellPainter::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!index.data(GridModel::StruckRole).toBool()) return;
    // There but not counted: struck through (see paintCell), in a grey still plain to read on white
    // and the tints.
    for (auto group : {QPalette::Active, QPalette::Inactive}) option->palette.setColor(group, QPalette::Text, QColor(96, 96, 96));
}

void CellPainter::paintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
    const QString text = opt.text;
    // A bold cell is rare: it is laid out apart from the plain ones kept for the next paint.
    if (text.contains(QChar::LineFeed) || opt.font.bold()) return QStyledItemDelegate::paint(painter, option, index);
    const bool struck = index.data(GridModel::StruckRole).toBool();
    const QStaticText& st = laidOut(text, opt.font);
    if (st.size().width() > textRect.width()) {
        // The style elides it; the font strikes it through.
        if (struck) opt.font.setStrikeOut(true);
        opt.text = text;
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
    }

    // The background, selection and focus as the style draws them, then the text.
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    if (text.isEmpty()) return;
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    // Placed as the style places a one-line layout: its line across the cell's width, the text at
    // a fractional offset in the line, the line itself on whole pixels.
    const Qt::Alignment align = QStyle::visualAlignment(opt.direction, opt.displayAlignment);
    const QRect line = QStyle::alignedRect(opt.direction, align, QSize(textRect.width(), int(st.size().height())), textRect);
    qreal x = line.left();
    if (align & Qt::AlignRight) x += line.width() - st.size().width();
    else if (align & Qt::AlignHCenter) x += (line.width() - st.size().width()) / 2;
    painter->drawStaticText(QPointF(x, line.top()), st);
    if (struck) {
        // Across the text and a little beyond each side, so that a struck 7 never reads as -7.
        const qreal y = line.top() + st.size().height() / 2 + 0.5;
        painter->drawLine(QPointF(x - 2, y), QPointF(x + st.size().width() + 2, y));
    }
    painter->restore();
}
