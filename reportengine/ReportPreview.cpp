/*
 * Shows a finished ReportDocument's pages in a scroll area at a chosen zoom, or sends the document
 * to one printer shared by the whole application. The document's end-doc handler drives both paths
 * through documentFinished. Preview mode resets to page 1 and calls refresh. Printing goes through
 * the print seam or renderReportDocument, and a failed print swaps in a renewed printer. refresh
 * computes the scale with previewScale, records each shown page's rectangle in m_placed and sizes
 * the canvas. The Canvas's paintEvent then calls paintPages, which draws only what refresh placed.
 * The two seams and the printer are function-local statics, so they are shared by every preview.
 */
#include "reportengine/ReportPreview.h"

#include "dialogs/ModalDialogs.h"
#include "reportengine/ReportRenderer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>

#include <algorithm>

namespace kestrav::reportengine {

namespace {

// When this function is empty, PrinterDialog shows a real QPrintDialog instead.
ReportPreview::PrinterDialogSeam& printerDialogSeam() {
    static ReportPreview::PrinterDialogSeam seam;
    return seam;
}

// When this function is empty, documentFinished prints with renderReportDocument instead.
ReportPreview::PrintSeam& printSeam() {
    static ReportPreview::PrintSeam seam;
    return seam;
}

// Stays empty until printer() first makes a printer, and is empty again after forgetPrinter or the
// application's post routine resets it.
std::unique_ptr<QPrinter>& sharedPrinter() {
    static std::unique_ptr<QPrinter> printer;
    return printer;
}

// Full-page mode puts the origin at the paper's corner rather than the printable area, matching
// the page model's own placement. Letter is only the starting paper; set-up or a page layout
// replaces it.
std::unique_ptr<QPrinter> newPrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setFullPage(true);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    return printer;
}

// A printer that failed may stay active and refuse every later change (its output file among them):
// the next print and set-up start from a fresh printer with the same choices.
std::unique_ptr<QPrinter> renewedPrinter(const QPrinter& failed) {
    // A PDF printer keeps its output file. Otherwise the printer name is copied only when one was
    // set, so an empty name leaves the new printer's own choice.
    std::unique_ptr<QPrinter> printer = newPrinter();
    printer->setOutputFormat(failed.outputFormat());
    if (failed.outputFormat() == QPrinter::PdfFormat)
        printer->setOutputFileName(failed.outputFileName());
    else if (!failed.printerName().isEmpty())
        printer->setPrinterName(failed.printerName());
    // The remaining settings are copied after the format and destination have been chosen.
    printer->setPageLayout(failed.pageLayout());
    printer->setCopyCount(failed.copyCount());
    printer->setCollateCopies(failed.collateCopies());
    printer->setColorMode(failed.colorMode());
    printer->setDuplex(failed.duplex());
    printer->setPageOrder(failed.pageOrder());
    return printer;
}

constexpr double MIN_SCALE = 0.002; // pixels per twip, so a tiny viewport still shows something

} // namespace

// The range check relies on Percentage and PageWidth being the lowest and highest mode values; any
// other int leaves the current mode as it was.
void PreviewZoom::setZoomMode(int mode) {
    if (mode >= int(ZoomMode::Percentage) && mode <= int(ZoomMode::PageWidth)) m_zoomMode = ZoomMode(mode);
}

// For example, 500 becomes 400 and 0 becomes 10.
void PreviewZoom::setZoom(int percent) {
    m_zoom = std::clamp(percent, MIN_ZOOM_PERCENT, MAX_ZOOM_PERCENT);
}

// Each fit mode subtracts one gap for every space around and between the pages across the view.
// Example: PageWidth in an 824-pixel view with a Letter page 12240 twips wide gives
// (824-24)/12240, about 0.065 pixels per twip. Percentage at 100% and 96 dpi gives 96/1440, about
// 0.067. A view narrower than its gaps yields a negative scale, which the final max raises to
// MIN_SCALE.
double previewScale(ZoomMode mode, int zoomPercent, QSizeF viewport, QSizeF page, double dpi) {
    const double gap = PREVIEW_GAP;
    const double width = viewport.width(), height = viewport.height();
    double scale = MIN_SCALE;
    switch (mode) {
    case ZoomMode::Percentage:
        scale = zoomPercent / 100.0 * dpi / TWIPS_PER_INCH;
        break;
    case ZoomMode::PageWidth:
        scale = (width - 2 * gap) / page.width();
        break;
    case ZoomMode::WholePage:
        scale = std::min((width - 2 * gap) / page.width(), (height - 2 * gap) / page.height());
        break;
    case ZoomMode::TwoPages:
        scale = std::min((width - 3 * gap) / (2 * page.width()), (height - 2 * gap) / page.height());
        break;
    case ZoomMode::Thumbnail:
        scale = std::min((width - (THUMBNAILS_ACROSS + 1) * gap) / (THUMBNAILS_ACROSS * page.width()),
                         (height - 2 * gap) / page.height());
        break;
    }
    return std::max(scale, MIN_SCALE);
}

// The scroll area's content widget. Its size comes from refresh, and it paints no page of its own.
class ReportPreview::Canvas : public QWidget {
  public:
    // No auto-fill, because paintEvent fills the whole rectangle itself before the pages are
    // drawn.
    explicit Canvas(ReportPreview& owner) : m_owner(owner) { setAutoFillBackground(false); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Dark));
        m_owner.paintPages(painter);
    }

  private:
    ReportPreview& m_owner;
};

// The seam is static and applies to every preview; passing an empty function restores the real
// dialog.
void ReportPreview::setPrinterDialogSeam(PrinterDialogSeam seam) {
    printerDialogSeam() = std::move(seam);
}

void ReportPreview::setPrintSeam(PrintSeam seam) {
    printSeam() = std::move(seam);
}

// widgetResizable is false so the canvas size set by refresh decides the scroll range. Strong
// focus lets the page keys reach keyPressEvent.
ReportPreview::ReportPreview(QWidget* parent) : QScrollArea(parent), m_canvas(new Canvas(*this)) {
    setWidget(m_canvas);
    setWidgetResizable(false);
    setFocusPolicy(Qt::StrongFocus);
    m_document.setEndDocHandler([this](const ReportDocument&) { documentFinished(); });
}

ReportPreview::~ReportPreview() = default;

QPrinter& ReportPreview::printer() {
    std::unique_ptr<QPrinter>& printer = sharedPrinter();
    // Made on first use (finding the printers can take a moment), and gone with the application.
    if (!printer) {
        printer = newPrinter();
        // The static bool makes the cleanup register only once, even when forgetPrinter clears the
        // printer and a later call makes a new one.
        static const bool cleanupAdded = (qAddPostRoutine([] { sharedPrinter().reset(); }), true);
        (void)cleanupAdded;
    }
    return *printer;
}

void ReportPreview::forgetPrinter() {
    sharedPrinter().reset();
}

// Calling this makes the printer if none exists yet.
bool ReportPreview::printsToFile() {
    return printer().outputFormat() == QPrinter::PdfFormat;
}

void ReportPreview::setPrintFile(const QString& path) {
    printer().setOutputFileName(path);
}

// Preview mode emits previewPageChanged even when the page was already 1, so listeners always
// learn the new document is showing.
void ReportPreview::documentFinished() {
    if (m_document.Preview()) {
        m_previewPage = 1;
        refresh();
        emit previewPageChanged(m_previewPage);
        return;
    }
    // The printed document replaces the one previewed: what was placed for the old pages must not be
    // painted with the new ones.
    m_placed.clear();
    m_canvas->update();
    QPrinter& device = printer();
    device.setDocName(QString::fromStdString(m_document.DocName()));
    const bool printed =
        printSeam() ? printSeam()(m_document, device) : renderReportDocument(m_document, device);
    // Assigning the renewed printer destroys the old one, so `device` must not be used after this
    // line. renewedPrinter reads it before the assignment takes effect.
    if (!printed) sharedPrinter() = renewedPrinter(device);
    emit printFinished(printed);
}

bool ReportPreview::PrinterDialog(int code) {
    (void)code; // the only dialog is the printer set-up
    QPrinter& device = printer();
    // The printer is given the document's orientation before the dialog so that the dialog opens
    // with it.
    device.setPageOrientation(m_document.Orientation() == ORIENTATION_LANDSCAPE ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
    bool accepted = false;
    const dialogs::ModalDialogScope open;
    if (printerDialogSeam()) {
        accepted = printerDialogSeam()(device, this);
    } else {
        QPrintDialog dialog(&device, this);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted) return false;
    const QPageLayout layout = device.pageLayout();
    m_document.setOrientation(layout.orientation() == QPageLayout::Landscape ? ORIENTATION_LANDSCAPE
                                                                             : ORIENTATION_PORTRAIT);
    // QPageSize gives the paper's portrait size whatever the orientation, which is stored
    // separately. Letter is 612×792 points, which becomes 12240×15840 twips at 20 twips to the
    // point.
    const QSizeF paper = layout.pageSize().size(QPageSize::Point) * TWIPS_PER_POINT;
    m_document.setPaperSize(paper.width(), paper.height());
    return true;
}

void ReportPreview::setPreviewPage(int page) {
    // With an empty document the range is 1..1, so the page stays 1. An unchanged page skips both
    // refresh and the signal.
    const int clamped = std::clamp(page, 1, std::max(1, pageCount()));
    if (clamped == m_previewPage) return;
    m_previewPage = clamped;
    refresh();
    emit previewPageChanged(m_previewPage);
}

void ReportPreview::refresh() {
    // The list is cleared first so an empty document paints nothing. The page is clamped again in
    // case the document now has fewer pages.
    m_placed.clear();
    const auto& pages = m_document.pages();
    m_previewPage = std::clamp(m_previewPage, 1, std::max(1, pageCount()));
    const QSizeF view = viewport()->size();
    if (pages.empty()) {
        m_canvas->resize(view.toSize());
        m_canvas->update();
        return;
    }
    const ReportPage& shown = pages[std::size_t(m_previewPage - 1)];
    const ZoomMode mode = m_zoom.zoomMode();
    m_scale = previewScale(mode, m_zoom.Zoom(), view, QSizeF(shown.width, shown.height), logicalDpiX());

    std::vector<int> indexes;
    // Thumbnail places every page. The other modes place the current page, and TwoPages adds the
    // following page when one exists.
    if (mode == ZoomMode::Thumbnail) {
        for (int i = 0; i < pageCount(); ++i)
            indexes.push_back(i);
    } else {
        indexes.push_back(m_previewPage - 1);
        if (mode == ZoomMode::TwoPages && m_previewPage < pageCount()) indexes.push_back(m_previewPage);
    }
    // Pages flow left to right and wrap; a row is as tall as its tallest page.
    const int across = mode == ZoomMode::Thumbnail ? THUMBNAILS_ACROSS : 2;
    // `right` ends as the x after the widest row's last page plus its gap. Example in TwoPages
    // with two 800-pixel pages: they sit at x 12 and 824, and right is 1636.
    double x = PREVIEW_GAP, y = PREVIEW_GAP, rowHeight = 0, right = 0;
    int inRow = 0;
    for (int index : indexes) {
        const ReportPage& page = pages[std::size_t(index)];
        const QSizeF size(page.width * m_scale, page.height * m_scale);
        if (inRow == across) {
            x = PREVIEW_GAP;
            y += rowHeight + PREVIEW_GAP;
            rowHeight = 0;
            inRow = 0;
        }
        m_placed.push_back({index, QRectF(QPointF(x, y), size)});
        x += size.width() + PREVIEW_GAP;
        right = std::max(right, x);
        rowHeight = std::max(rowHeight, size.height());
        ++inRow;
    }
    const QSizeF content(right, y + rowHeight + PREVIEW_GAP);
    // A page narrower than the view is centred.
    const double shift = std::max(0.0, (view.width() - content.width()) / 2);
    for (PlacedPage& placed : m_placed)
        placed.rect.translate(shift, 0);
    // The canvas is never smaller than the view, so the dark background fills it.
    m_canvas->resize(
        QSize(int(std::max(content.width(), view.width())), int(std::max(content.height(), view.height()))));
    m_canvas->update();
}

void ReportPreview::paintPages(QPainter& painter) const {
    const auto& pages = m_document.pages();
    for (const PlacedPage& placed : m_placed) {
        // An index beyond the current pages is skipped, in case the document changed after the
        // last refresh.
        if (placed.index >= int(pages.size())) continue;
        // A black rectangle offset by 3 pixels makes the shadow under each white page.
        painter.fillRect(placed.rect.translated(3, 3), Qt::black);
        painter.fillRect(placed.rect, Qt::white);
        painter.save();
        painter.setClipRect(placed.rect);
        // Translating then scaling makes the twip the painter's unit with the origin at the page
        // corner, as renderReportPage requires. The clip keeps drawing inside the page box.
        painter.translate(placed.rect.topLeft());
        painter.scale(m_scale, m_scale);
        renderReportPage(painter, pages[std::size_t(placed.index)]);
        painter.restore();
    }
}

void ReportPreview::keyPressEvent(QKeyEvent* event) {
    // TwoPages moves by two so the next pair shows. setPreviewPage clamps, so PageDown past the
    // end stops at the last page, and End on an empty document gives page 1.
    const int step = m_zoom.zoomMode() == ZoomMode::TwoPages ? 2 : 1;
    switch (event->key()) {
    case Qt::Key_PageDown:
        setPreviewPage(m_previewPage + step);
        return;
    case Qt::Key_PageUp:
        setPreviewPage(m_previewPage - step);
        return;
    case Qt::Key_Home:
        setPreviewPage(1);
        return;
    case Qt::Key_End:
        setPreviewPage(pageCount());
        return;
    default:
        QScrollArea::keyPressEvent(event);
    }
}

void ReportPreview::resizeEvent(QResizeEvent* event) {
    // The base handler runs first so the viewport already has its new size when refresh reads it.
    QScrollArea::resizeEvent(event);
    refresh();
}

} // namespace kestrav::reportengine
