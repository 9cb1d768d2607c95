// report-sample OUT.pdf: renders a sample report (portrait, landscape and portrait pages, tables
// with and without lines, a table split across pages, header and footer) to PDF through the real
// renderer. Pages: 1 portrait, 2 and 3 landscape, 4 portrait.
#include "ToolArguments.h"
#include "reportengine/ReportDocument.h"
#include "reportengine/ReportRenderer.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace kestrav;

namespace {

// Prints a 16-point bold heading followed by a blank line. It then goes back to 12-point plain
// text, the body size set in main, so later text is unaffected.
void title(reportengine::ReportDocument& doc, const std::string& text) {
    doc.setFontSize(16);
    doc.setFontBold(true);
    doc.AppendText(text + "\r\n\r\n");
    doc.setFontBold(false);
    doc.setFontSize(12);
}

// A borderless two-column, three-row layout. Only cell (3,1) is bold and underlined. One Align
// call covers rows 1 to 3 and columns 1 to 2. Each column is as wide as 75 spaces in the current
// font.
void formTable(reportengine::ReportDocument& doc) {
    doc.StartTable();
    doc.setTableBorder(reportengine::BORDER_NONE);
    doc.TableCell(reportengine::TableSetting::Cols, 2);
    doc.TableCell(reportengine::TableSetting::Rows, 3);
    doc.TableCell(reportengine::TableSetting::Text, 1, 1, "Age :   65  months");
    doc.TableCell(reportengine::TableSetting::Text, 1, 2, "Body Weight :  650 kg");
    doc.TableCell(reportengine::TableSetting::Text, 2, 1, "Breed :  Holstein");
    doc.TableCell(reportengine::TableSetting::Text, 2, 2, "Days Pregnant :   120");
    doc.TableCell(reportengine::TableSetting::Text, 3, 1, "Animal Inputs");
    doc.TableCell(reportengine::TableSetting::Bold, 3, 1, 1);
    doc.TableCell(reportengine::TableSetting::Underline, 3, 1, 1);
    doc.TableCell(reportengine::TableSetting::Align, 1, 1, 3, 2, reportengine::ALIGN_LEFT_CENTRE);
    for (int c = 1; c <= 2; ++c)
        doc.TableCell(reportengine::TableSetting::ColWidth, 0, c, doc.TextWidth(std::string(75, ' ')));
    doc.EndTable();
}

// A gridded table whose first row is bold across all columns. The header "Supply (kg/day)" starts
// at column 2 and spans the remaining cols - 1 columns. Body row r has the label "Feed r-1" and,
// in column c, the text r*c followed by ".00". For example, row 3, column 4 reads "12.00".
void figuresTable(reportengine::ReportDocument& doc, int rows, int cols, double colWidth) {
    doc.StartTable();
    doc.setTableBorder(reportengine::BORDER_GRID);
    doc.TableCell(reportengine::TableSetting::Cols, cols);
    doc.TableCell(reportengine::TableSetting::Rows, rows);
    doc.TableCell(reportengine::TableSetting::Text, 1, 1, "Feed Name");
    doc.TableCell(reportengine::TableSetting::Text, 1, 2, "Supply (kg/day)");
    doc.TableCell(reportengine::TableSetting::Span, 1, 2, cols - 1);
    doc.TableCell(reportengine::TableSetting::Bold, 1, 1, 1, cols, 1);
    for (int r = 2; r <= rows; ++r) {
        doc.TableCell(reportengine::TableSetting::Text, r, 1, "Feed " + std::to_string(r - 1));
        for (int c = 2; c <= cols; ++c)
            doc.TableCell(reportengine::TableSetting::Text, r, c, std::to_string(r * c) + ".00");
    }
    doc.TableCell(reportengine::TableSetting::Align, 1, 1, rows, cols, reportengine::ALIGN_CENTRE_CENTRE);
    for (int c = 1; c <= cols; ++c)
        doc.TableCell(reportengine::TableSetting::ColWidth, 0, c, colWidth);
    doc.EndTable();
}

} // namespace

int main(int argc, char** argv) {
    // Exactly one operand: the PDF path.
    const auto parsed = tools::parseToolArguments(argc, argv, {{}, {}, 1, 1});
    if (!parsed) {
        std::fprintf(stderr, "usage: report-sample OUT.pdf\n");
        return 2;
    }
    const std::string& out = parsed->operands.front();
    // Uses Qt's offscreen platform when none is set, so the tool runs without a display. A value
    // already set is kept.
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);

    reportengine::ReportDocument doc;
    doc.setDocName("Kestrav - Report");
    doc.setFontName("Times New Roman");
    doc.setFontSize(12);
    doc.setMarginLeft(720);
    doc.setMarginRight(720);
    doc.setMarginTop(1080);
    doc.setHeaderMargin(360);
    doc.setFooterMargin(360);
    doc.setHeaderFont("Times New Roman", 8);
    doc.setHeader({reportengine::ReportStampPart{"Herd A"}, reportengine::ReportStampPart{},
                   reportengine::ReportStampPart{"Sample Farm 100%"}});
    doc.setFooter({reportengine::ReportStampPart{}, reportengine::ReportStampPart{"Page %d", true},
                   reportengine::ReportStampPart{}});
    doc.setOrientation(reportengine::ORIENTATION_PORTRAIT);
    // Everything set above applies from the first page, which is portrait.
    doc.StartDoc();

    title(doc, "Summary Report");
    doc.AppendText("Plain, ");
    doc.setFontBold(true);
    doc.AppendText("bold, ");
    doc.setFontBold(false);
    doc.setFontItalic(true);
    doc.AppendText("italic, ");
    doc.setFontItalic(false);
    doc.setFontUnderline(true);
    doc.AppendText("underlined");
    doc.setFontUnderline(false);
    doc.AppendText(" on one line.\r\n\r\n");
    formTable(doc);
    doc.AppendText("\r\n");
    figuresTable(doc, 6, 4, 2500);

    // The orientation is set before NewPage so that the new page takes it. The 40-row table then
    // runs from page 2 onto page 3, which stays landscape.
    doc.setOrientation(reportengine::ORIENTATION_LANDSCAPE);
    doc.NewPage();
    title(doc, "Energy and Protein Supply");
    figuresTable(doc, 40, 11, doc.TextWidth(std::string(23, ' ')));

    // Switching back before the next NewPage makes page 4 portrait.
    doc.setOrientation(reportengine::ORIENTATION_PORTRAIT);
    doc.NewPage();
    title(doc, "Dry Matter Intake");
    doc.AppendText("Predicted DMI :  22.5 (kg/day)\r\n");
    // EndDoc closes the document before it is rendered to the PDF.
    doc.EndDoc();

    if (!reportengine::writeReportPdf(doc, QString::fromLocal8Bit(out.c_str()))) {
        std::fprintf(stderr, "report-sample: cannot write %s\n", out.c_str());
        return 1;
    }
    // CurrentPage after EndDoc is printed as the page count, which should be 4.
    std::printf("%d pages\n", doc.CurrentPage());
    return 0;
}
