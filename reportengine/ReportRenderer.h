#pragma once

#include "reportengine/ReportDocument.h"

#include <QPageLayout>
#include <QString>

class QPainter;
class QPagedPaintDevice;

// The one painter of report pages, shared by the preview, the printer and PDF files.
namespace kestrav::reportengine {

// Paints one page. The painter's unit must be the twip, with the origin at the page's top-left
// corner; the caller clips and scales.
void renderReportPage(QPainter& painter, const ReportPage& page);

// The paper and orientation of a page, without margins: the page model places everything itself.
QPageLayout reportPageLayout(const ReportPage& page);

// Paints every page on a paged device (printer or PDF writer), each page in its own orientation.
// False when the document has no pages or the device refuses to paint.
bool renderReportDocument(const ReportDocument& document, QPagedPaintDevice& device);

// Writes the document as a PDF file; false when it cannot be written.
bool writeReportPdf(const ReportDocument& document, const QString& path);

} // namespace kestrav::reportengine
