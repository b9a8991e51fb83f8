#pragma once

#include "Printable.h"

#include <QImage>

// One picture on a page in landscape, under a title: a window's drawing to preview, print or keep
// as a PDF file.
class PicturePage final : public Printable {
public:
    PicturePage(const QString& title, const QImage& picture) : m_title(title), m_picture(picture) {}

    QString title() const override { return m_title; }
    int pageCount() const override { return 1; }
    QSizeF pageSize() const override { return {792, 612}; }  // US Letter, landscape
    void paintPage(QPainter& painter, int page) const override;

private:
    QString m_title;
    QImage m_picture;
};
