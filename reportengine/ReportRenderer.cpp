/*
 * Paints report pages from their line and text items in twips, and drives a paged device through a
 * whole document. renderReportDocument sets the first page's layout before the painter begins. For
 * each later page it sets that page's layout and starts a new page. Each page is scaled by the
 * device's dpi over twips per inch. writeReportPdf sets the PDF writer's resolution to twips per
 * inch, so that scale is exactly 1.
 */
#include "reportengine/ReportRenderer.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace kestrav::reportengine {

// Lines are drawn before text, so text lies over table rules. save and restore return the caller's
// pen, font and hints unchanged.
void renderReportPage(QPainter& painter, const ReportPage& page) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QPen pen(Qt::black, TABLE_LINE_WIDTH);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    for (const ReportLineItem& line : page.lines)
        painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
    for (const ReportTextItem& item : page.texts) {
        painter.setFont(reportQFont(item.font));
        painter.drawText(QPointF(item.x, item.baseline), QString::fromStdString(item.text));
    }
    painter.restore();
}

QPageLayout reportPageLayout(const ReportPage& page) {
    const double shortSide = std::min(page.width, page.height) / TWIPS_PER_POINT;
    const double longSide = std::max(page.width, page.height) / TWIPS_PER_POINT;
    // Building the paper from its short and long sides finds the same paper whichever way the
    // page's width and height lie; the orientation comes only from the page's flag.
    const QPageSize paper(QSizeF(shortSide, longSide), QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    QPageLayout layout(
        paper, page.orientation == ORIENTATION_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    // Printers refuse margins inside their unprintable border unless told the page is used whole.
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

bool renderReportDocument(const ReportDocument& document, QPagedPaintDevice& device) {
    const std::vector<ReportPage>& pages = document.pages();
    if (pages.empty()) return false;
    // The first page's layout is set before painting begins, so that it applies to the first page.
    if (!device.setPageLayout(reportPageLayout(pages.front()))) return false;
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            // A new layout takes effect with the next page, so each page keeps its orientation.
            device.setPageLayout(reportPageLayout(pages[i]));
            if (!device.newPage()) return false;
        }
        painter.save();
        // For example, a 1200-dpi printer gives 1200/1440, about 0.83 device pixels per twip.
        painter.scale(device.logicalDpiX() / TWIPS_PER_INCH, device.logicalDpiY() / TWIPS_PER_INCH);
        renderReportPage(painter, pages[i]);
        painter.restore();
    }
    return painter.end();
}

bool writeReportPdf(const ReportDocument& document, const QString& path) {
    QPdfWriter writer(path);
    writer.setTitle(QString::fromStdString(document.DocName()));
    writer.setCreator(QStringLiteral("Kestrav"));
    // Because the resolution equals twips per inch, the scale in renderReportDocument is 1 on each
    // axis.
    writer.setResolution(int(TWIPS_PER_INCH));
    return renderReportDocument(document, writer);
}

} // namespace kestrav::reportengine
