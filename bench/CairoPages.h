#pragma once

// The anchor of report painting: the same pages' texts, lines and boxes drawn by cairo into a PDF.

#include "reportengine/PageModel.h"

#include <QString>

namespace anchors {

// Draws every page of the document into a PDF with cairo and writes it whole to path; false when
// it cannot.
bool CairoPdf(const report::Document& doc, const QString& path);

}  // namespace anchors
