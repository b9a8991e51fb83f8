/*
 * Draws a report document's pages into a PDF with cairo. Each page's items are drawn in order:
 * text through a helper that places it in its rectangle by alignment, lines from one rectangle
 * corner to the opposite one, and boxes as outlines, optionally shaded. The PDF bytes collect in
 * memory through a stream callback. They are written to the file in one call, after the surface is
 * finished.
 */
#include "CairoPages.h"

#include "platform/files/Files.h"

#include <cairo-pdf.h>
#include <cairo.h>

namespace anchors {
namespace {

// The baseline comes from font metrics. Top-aligned text starts one ascent below the top,
// bottom-aligned text sits one descent above the bottom, and centered text puts its
// ascent-plus-descent block in the middle. Horizontal placement uses the advance: a 40-wide text
// centered in a 100-wide rectangle at x 0 starts at x 30.
void text(cairo_t* cr, const report::Item& item) {
    cairo_select_font_face(cr, "DejaVu Sans", item.font.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           item.font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    // The size is rounded to the nearest whole number, with 1 as the least: 9.6 gives 10, and 0.3
    // gives 1.
    cairo_set_font_size(cr, std::max(1, int(item.font.size + 0.5)));
    const QByteArray utf8 = item.text.toUtf8();
    cairo_text_extents_t extents;
    cairo_text_extents(cr, utf8.constData(), &extents);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    const QRectF& r = item.rect;
    double x = r.x(), y = r.y() + font.ascent;
    if (item.align & Qt::AlignRight) x = r.right() - extents.x_advance;
    else if (item.align & Qt::AlignHCenter) x = r.x() + (r.width() - extents.x_advance) / 2;
    if (item.align & Qt::AlignBottom) y = r.bottom() - font.descent;
    else if (item.align & Qt::AlignVCenter) y = r.y() + (r.height() - font.ascent - font.descent) / 2 + font.ascent;
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, utf8.constData());
}

}  // namespace

bool CairoPdf(const report::Document& doc, const QString& path) {
    // Drawn into memory, then written whole and flushed to the disk, as every file written for the
    // teacher is.
    QByteArray pdf;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
        [](void* bytes, const unsigned char* data, unsigned int length) {
            // Appends each chunk cairo emits to the byte array and always reports success.
            static_cast<QByteArray*>(bytes)->append(reinterpret_cast<const char*>(data), qsizetype(length));
            return CAIRO_STATUS_SUCCESS;
        },
        &pdf, doc.pageSize.width(), doc.pageSize.height());
    cairo_t* cr = cairo_create(surface);
    for (int p = 0; p < doc.pageCount(); ++p) {
        const report::Page page = doc.page(p);
        for (const report::Item& item : page.items) {
            switch (item.kind) {
                case report::Item::Text: text(cr, item); break;
                // A line runs from the top-left to the bottom-right of its rectangle, so a
                // horizontal rule has zero height.
                case report::Item::Line:
                    cairo_set_source_rgb(cr, 0, 0, 0);
                    cairo_set_line_width(cr, item.lineWidth);
                    cairo_move_to(cr, item.rect.left(), item.rect.top());
                    cairo_line_to(cr, item.rect.right(), item.rect.bottom());
                    cairo_stroke(cr);
                    break;
                case report::Item::Box:
                    cairo_rectangle(cr, item.rect.x(), item.rect.y(), item.rect.width(), item.rect.height());
                    if (item.shaded) {
                        cairo_set_source_rgb(cr, 232 / 255.0, 232 / 255.0, 232 / 255.0);
                        // fill_preserve keeps the path, so the same rectangle is then outlined in
                        // grey.
                        cairo_fill_preserve(cr);
                    }
                    cairo_set_source_rgb(cr, 90 / 255.0, 90 / 255.0, 90 / 255.0);
                    cairo_set_line_width(cr, item.lineWidth);
                    cairo_stroke(cr);
                    break;
            }
        }
        // Ends the page, so the next page's items start on a fresh one.
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    // Finishing pushes the remaining PDF bytes through the callback before the status is checked.
    cairo_surface_finish(surface);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    // When drawing failed, the && skips the write; otherwise, the result is the negation of what
    // WriteWhole returns.
    return ok && !files::WriteWhole(path, pdf);
}

}  // namespace anchors
