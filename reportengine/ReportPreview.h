#pragma once

#include "reportengine/ReportDocument.h"

#include <QScrollArea>
#include <QSizeF>

#include <functional>
#include <memory>

class QPrinter;

// The print and preview control: it holds the report document, shows the finished document on screen
// with its zoom, or sends it to the printer, and offers the printer set-up dialog.
namespace kestrav::reportengine {

constexpr int MIN_ZOOM_PERCENT = 10;
constexpr int MAX_ZOOM_PERCENT = 400;

// The preview's zoom: a mode, and the percentage the Percentage mode shows.
class PreviewZoom {
  public:
    ZoomMode zoomMode() const { return m_zoomMode; }
    // A number of no mode is ignored.
    void setZoomMode(int mode);
    int Zoom() const { return m_zoom; }
    // Clamped to MIN_ZOOM_PERCENT .. MAX_ZOOM_PERCENT.
    void setZoom(int percent);

  private:
    ZoomMode m_zoomMode = ZoomMode::WholePage;
    int m_zoom = 100;
};

// Pixels per twip for a page of `page` twips in a viewport of `viewport` pixels at `dpi`.
double previewScale(ZoomMode mode, int zoomPercent, QSizeF viewport, QSizeF page, double dpi);

// Space around and between previewed pages, pixels.
constexpr int PREVIEW_GAP = 12;
// Pages across in the thumbnail view.
constexpr int THUMBNAILS_ACROSS = 4;

class ReportPreview : public QScrollArea {
    Q_OBJECT
  public:
    // Shows the printer set-up dialog for the printer; true when the user accepted. Tests replace it.
    using PrinterDialogSeam = std::function<bool(QPrinter&, QWidget* parent)>;
    // Sends a finished document to the printer; true on success. Tests replace it.
    using PrintSeam = std::function<bool(const ReportDocument&, QPrinter&)>;
    static void setPrinterDialogSeam(PrinterDialogSeam seam);
    static void setPrintSeam(PrintSeam seam);
    // The printer and its settings are the program's: what the printer set-up chose serves every
    // later print, in this window and the next. Forgetting them starts the next print afresh.
    static void forgetPrinter();
    // The program's printer, made on first use.
    static QPrinter& printer();

    explicit ReportPreview(QWidget* parent = nullptr);
    ~ReportPreview() override;

    ReportDocument& document() { return m_document; }
    const ReportDocument& document() const { return m_document; }
    // How the pages are shown; refresh() shows a change.
    PreviewZoom& zoom() { return m_zoom; }
    const PreviewZoom& zoom() const { return m_zoom; }

    // Page shown, from 1; clamped to the document's pages.
    int PreviewPage() const { return m_previewPage; }
    void setPreviewPage(int page);
    int pageCount() const { return int(m_document.pages().size()); }

    // The printer set-up dialog (code 0). It starts from the document's orientation; when accepted,
    // the chosen orientation and paper become the document's.
    bool PrinterDialog(int code);

    // The printer set-up chose to print to a file; setPrintFile names the file the next print writes.
    bool printsToFile();
    void setPrintFile(const QString& path);

    // Lays the pages out again (after a change of zoom or of the document).
    void refresh();

    // Where each shown page is drawn, pixels on the canvas, with its page index.
    struct PlacedPage {
        int index;
        QRectF rect;
    };
    const std::vector<PlacedPage>& placedPages() const { return m_placed; }
    double scale() const { return m_scale; }

  signals:
    void previewPageChanged(int page);
    void printFinished(bool succeeded);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    class Canvas;
    void documentFinished();
    void paintPages(QPainter& painter) const;

    ReportDocument m_document;
    PreviewZoom m_zoom;
    Canvas* m_canvas;
    int m_previewPage = 1;
    double m_scale = 1;
    std::vector<PlacedPage> m_placed;
};

} // namespace kestrav::reportengine
