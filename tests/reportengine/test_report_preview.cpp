// The preview control: zoom scales, page placement, page choice, the printer dialog and printing
// through their seams, and the renderer drawing a page.
#include "reportengine/ReportPreview.h"
#include "reportengine/ReportRenderer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kestrav;
using namespace kestrav::reportengine;

namespace {

// A finished preview document of `pages` pages, the second one landscape.
void fillDocument(ReportPreview& preview, int pages, bool toPreview = true) {
    // setPreview decides whether EndDoc sends the finished document to the preview or to the
    // printer.
    ReportDocument& doc = preview.document();
    doc.setPreview(toPreview);
    doc.setOrientation(ORIENTATION_PORTRAIT);
    doc.StartDoc();
    for (int i = 1; i <= pages; ++i) {
        if (i > 1) {
            // The orientation is set before NewPage, since a change takes effect only on the next
            // page; page 2 comes out landscape.
            doc.setOrientation(i == 2 ? ORIENTATION_LANDSCAPE : ORIENTATION_PORTRAIT);
            doc.NewPage();
        }
        doc.AppendText("Page text " + std::to_string(i) + "\r\n");
    }
    doc.EndDoc();
}

// The dialog and print seams and the shared printer are static, so they would carry over into
// later tests; the destructor puts the defaults back.
struct SeamReset : ::testing::Test {
    ~SeamReset() override {
        ReportPreview::setPrinterDialogSeam({});
        ReportPreview::setPrintSeam({});
        ReportPreview::forgetPrinter();
    }
};

TEST(ReportPreviewScale, EachZoomModeFitsThePageItsWay) {
    // The view is in pixels and the page in twips, so every expected scale is pixels per twip.
    const QSizeF view(1000, 800), letter(12240, 15840);
    const double gap = PREVIEW_GAP;
    const struct {
        const char* name;
        ZoomMode mode;
        int percent;
        double expected;
    } cases[] = {
        {"100% at 96 dpi", ZoomMode::Percentage, 100, 96.0 / 1440},
        {"50% at 96 dpi", ZoomMode::Percentage, 50, 48.0 / 1440},
        {"page width", ZoomMode::PageWidth, 100, (1000 - 2 * gap) / 12240},
        {"whole page", ZoomMode::WholePage, 100, (800 - 2 * gap) / 15840},
        {"two pages", ZoomMode::TwoPages, 100, (1000 - 3 * gap) / (2 * 12240)},
        {"thumbnail", ZoomMode::Thumbnail, 100, (1000 - 5 * gap) / (4 * 12240)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(previewScale(c.mode, c.percent, view, letter, 96), c.expected);
    }
    // An empty view would yield zero or less; the scale must stay positive.
    EXPECT_GT(previewScale(ZoomMode::WholePage, 100, QSizeF(0, 0), letter, 96), 0)
        << "never zero or negative";
}

TEST(ReportPreviewZoom, ZoomIsClamped) {
    PreviewZoom zoom;
    // Each pair is a requested zoom and the stored one: values are held between 10 and 400.
    const int zoomCases[][2] = {{75, 75}, {10, 10}, {9, 10}, {1, 10}, {400, 400}, {401, 400}, {32767, 400}};
    for (const auto& c : zoomCases) {
        SCOPED_TRACE(c[0]);
        zoom.setZoom(c[0]);
        EXPECT_EQ(zoom.Zoom(), c[1]);
    }
}

TEST_F(SeamReset, FinishedDocumentShowsItsPagesByZoomMode) {
    ReportPreview preview;
    preview.resize(900, 700);
    // The mode is set before the document is filled, so the placement made when EndDoc finishes
    // already uses it.
    preview.zoom().setZoomMode(int(ZoomMode::WholePage));
    fillDocument(preview, 3);
    EXPECT_EQ(preview.pageCount(), 3);
    EXPECT_EQ(preview.PreviewPage(), 1);
    // In whole-page mode only the current page is placed, at index 0 for page 1.
    ASSERT_EQ(preview.placedPages().size(), 1u);
    EXPECT_EQ(preview.placedPages()[0].index, 0);

    preview.setPreviewPage(2);
    ASSERT_EQ(preview.placedPages().size(), 1u);
    EXPECT_GT(preview.placedPages()[0].rect.width(), preview.placedPages()[0].rect.height()) << "landscape";

    const struct {
        ZoomMode mode;
        std::size_t shown;
    } modes[] = {{ZoomMode::TwoPages, 2},
                 {ZoomMode::Thumbnail, 3},
                 {ZoomMode::PageWidth, 1},
                 {ZoomMode::Percentage, 1}};
    for (const auto& m : modes) {
        SCOPED_TRACE(int(m.mode));
        preview.zoom().setZoomMode(int(m.mode));
        // refresh recomputes the placement after a mode change.
        preview.refresh();
        EXPECT_EQ(preview.placedPages().size(), m.shown);
    }

    // The page choice is held between 1 and the page count.
    preview.setPreviewPage(99);
    EXPECT_EQ(preview.PreviewPage(), 3);
    preview.setPreviewPage(-1);
    EXPECT_EQ(preview.PreviewPage(), 1);

    // A new document starts at its first page.
    preview.setPreviewPage(3);
    // Filling a new document moves the choice back to page 1.
    fillDocument(preview, 2);
    EXPECT_EQ(preview.PreviewPage(), 1);
}

TEST_F(SeamReset, PrinterDialogHandsTheChosenOrientationToTheDocument) {
    ReportPreview preview;
    QPageLayout::Orientation offered = QPageLayout::Landscape;
    // The seam stands in the place of the real dialog: it sees the printer as the dialog would and
    // returns whether the user accepted.
    ReportPreview::setPrinterDialogSeam([&](QPrinter& printer, QWidget*) {
        offered = printer.pageLayout().orientation();
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
    EXPECT_TRUE(preview.PrinterDialog(0));
    EXPECT_EQ(offered, QPageLayout::Portrait) << "the dialog opens on the document's orientation";
    EXPECT_EQ(preview.document().Orientation(), ORIENTATION_LANDSCAPE);
    // A4 in points is 595 x 842: the printer's paper replaces Letter.
    EXPECT_NEAR(preview.document().PageWidth(), 842 * 20, 20);
    EXPECT_NEAR(preview.document().PageHeight(), 595 * 20, 20);

    ReportPreview::setPrinterDialogSeam([](QPrinter& printer, QWidget*) {
        printer.setPageOrientation(QPageLayout::Portrait);
        return false; // cancelled
    });
    // After a cancelled dialog the printer's changes are not passed to the document.
    EXPECT_FALSE(preview.PrinterDialog(0));
    EXPECT_EQ(preview.document().Orientation(), ORIENTATION_LANDSCAPE);
}

TEST_F(SeamReset, DocumentForThePrinterGoesToThePrinterNotThePreview) {
    ReportPreview preview;
    preview.resize(900, 700);
    fillDocument(preview, 3); // previewed first
    ASSERT_FALSE(preview.placedPages().empty());
    int printedPages = 0;
    std::string printedName;
    ReportPreview::setPrintSeam([&](const ReportDocument& doc, QPrinter& printer) {
        printedPages = int(doc.pages().size());
        printedName = printer.docName().toStdString();
        return true;
    });
    bool result = false;
    QObject::connect(&preview, &ReportPreview::printFinished, [&](bool ok) { result = ok; });
    preview.document().setDocName("Kestrav - Report");
    // With preview off, EndDoc goes straight to the print seam, and the document name arrives on
    // the printer.
    fillDocument(preview, 2, false);
    EXPECT_EQ(printedPages, 2);
    EXPECT_EQ(printedName, "Kestrav - Report");
    EXPECT_TRUE(result);
    // The pages placed by the earlier preview are cleared.
    EXPECT_TRUE(preview.placedPages().empty()) << "nothing is previewed";
}

// A print that fails once painting has begun leaves the printer active: Qt's PDF printer marks
// itself active as a painter begins on it and stays so when the job goes no further (here: it has
// no file to write yet). Such a printer refuses every change, its output file among them, and every
// later painter. The next print must find a fresh printer with the same choices.
TEST_F(SeamReset, AFailedPrintLeavesAFreshPrinterWithTheSameChoices) {
    QTemporaryDir dir;
    // printer() returns the shared printer; the settings made here must be carried over to any
    // printer that replaces it.
    QPrinter& first = ReportPreview::printer();
    first.setOutputFormat(QPrinter::PdfFormat);
    first.setCopyCount(2);
    first.setPageSize(QPageSize(QPageSize::A4));
    ReportPreview::setPrintSeam([](const ReportDocument&, QPrinter& printer) {
        QPainter painter;
        // With PDF output and no file name yet, the painter fails to begin but leaves the printer
        // Active.
        EXPECT_FALSE(painter.begin(&printer));
        EXPECT_EQ(printer.printerState(), QPrinter::Active);
        return false;
    });
    ReportPreview preview;
    std::vector<bool> results;
    QObject::connect(&preview, &ReportPreview::printFinished, [&](bool ok) { results.push_back(ok); });
    fillDocument(preview, 2, false);
    ASSERT_EQ(results, std::vector<bool>{false});

    // After the failure printer() gives a printer that is not active but has the same format, copy
    // count and paper.
    QPrinter& next = ReportPreview::printer();
    EXPECT_NE(next.printerState(), QPrinter::Active);
    EXPECT_EQ(next.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(next.copyCount(), 2);
    EXPECT_EQ(next.pageLayout().pageSize().id(), QPageSize::A4);

    // The user names a file; the next print writes it.
    const QString file = dir.filePath(QStringLiteral("printed.pdf"));
    // The file name is set on the shared printer, which no longer refuses changes.
    preview.setPrintFile(file);
    EXPECT_EQ(ReportPreview::printer().outputFileName().toStdString(), file.toStdString());
    // An empty seam restores the default print path, which writes the PDF.
    ReportPreview::setPrintSeam({});
    fillDocument(preview, 2, false);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

TEST(ReportRenderer, DrawsTextAndLinesWhereThePageModelPutsThem) {
    ReportDocument doc;
    doc.StartDoc();
    // 24-point text covers enough pixels at this resolution for its ink to be counted reliably.
    doc.setFontSize(24);
    doc.AppendText("XXXXXXXX\r\n");
    doc.StartTable();
    doc.setTableBorder(BORDER_GRID);
    doc.TableCell(TableSetting::Cols, 1);
    doc.TableCell(TableSetting::Rows, 1);
    // One cell 4000 twips wide with a grid border gives the page at least one line, its top edge.
    doc.TableCell(TableSetting::ColWidth, 0, 1, 0, 1, 4000);
    doc.EndTable();
    doc.EndDoc();
    const ReportPage& page = doc.pages()[0];

    // One pixel per 20 twips.
    QImage image(int(page.width / 20), int(page.height / 20), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The renderer draws in twips; this scale maps them onto the image's pixels.
    painter.scale(1.0 / 20, 1.0 / 20);
    renderReportPage(painter, page);
    painter.end();

    // Counts pixels darker than gray 220 inside a rectangle given in twips.
    const auto inkIn = [&](double x1, double y1, double x2, double y2) {
        int ink = 0;
        for (int y = int(y1 / 20); y < int(y2 / 20); ++y)
            for (int x = int(x1 / 20); x < int(x2 / 20); ++x)
                ink += qGray(image.pixel(x, y)) < 220;
        return ink;
    };
    const ReportTextItem& text = page.texts[0];
    EXPECT_GT(inkIn(text.x, text.top, text.x + text.width, text.baseline), 20) << "the text";
    const ReportLineItem& line = page.lines[0];
    // The band reaches 20 twips, one pixel, above and below the line.
    EXPECT_GT(inkIn(line.x1, line.y1 - 20, line.x2, line.y2 + 20), 100) << "the table's top line";
    // From 400 twips past the text to the right margin, on the text's own band, must be blank.
    EXPECT_EQ(inkIn(text.x + text.width + 400, text.top, page.width - 720, text.baseline), 0)
        << "nothing else";
}

TEST_F(SeamReset, PrinterGetsEveryPageInItsOwnOrientation) {
    // The production print path, with the printer writing a file instead of going to paper.
    QTemporaryDir dir;
    const QString file = dir.filePath("printed.pdf");
    ReportPreview::setPrintSeam([&](const ReportDocument& doc, QPrinter& printer) {
        // Format and file are set inside the seam, before rendering begins on the printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return renderReportDocument(doc, printer);
    });
    ReportPreview preview;
    fillDocument(preview, 3, false);
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QStringList boxes;
    // Captures the whole-number width and height of each page's MediaBox in the order the pages
    // appear.
    for (const QRegularExpressionMatch& m :
         QRegularExpression(R"(MediaBox \[0 0 (\d+)[.0-9]* (\d+))").globalMatch(QString::fromLatin1(bytes)))
        boxes << m.captured(1) + "x" + m.captured(2);
    // 612 × 792 points is 8.5 × 11 inches at 72 points per inch; page 2 is swapped.
    EXPECT_EQ(boxes, (QStringList{"612x792", "792x612", "612x792"}));
}

// A folder that is missing, and a document without pages, write nothing.
TEST(ReportRenderer, PdfFileCannotBeWrittenToAMissingFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ReportDocument doc;
    doc.StartDoc();
    doc.EndDoc();
    // The missing folder is not created; writing fails.
    EXPECT_FALSE(writeReportPdf(doc, dir.filePath("missing/report.pdf")));
    ReportDocument empty;
    // A document that was never started has no pages and writes nothing.
    EXPECT_FALSE(writeReportPdf(empty, dir.filePath("unused.pdf")));
    // Neither call leaves a file or folder behind.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

} // namespace
