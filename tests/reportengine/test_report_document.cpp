// The report page model, read through what it records on its pages.
#include "reportengine/ReportDocument.h"

#include "support/ErrorOf.h"

#include <QFontInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace kestrav;
using namespace kestrav::reportengine;
using kestrav::testing::errorOf;

namespace {

// A document set up as the reports set it up: Times New Roman 12, half-inch side margins.
ReportDocument reportDocument() {
    // Every length here is in twips, 1440 to the inch: 720 is the half inch each side, 1080 puts
    // the first body line three quarters of an inch down, and 360 sets the header and footer a
    // quarter inch from the paper edge. Later tests rely on 720 as the left edge of text and 1080
    // as the top of the first line.
    ReportDocument doc;
    doc.setFontName("Times New Roman");
    doc.setFontSize(12);
    doc.setMarginLeft(720);
    doc.setMarginRight(720);
    doc.setMarginTop(1080);
    doc.setHeaderMargin(360);
    doc.setFooterMargin(360);
    doc.setHeaderFont("Times New Roman", 8);
    return doc;
}

// Returns pointers into `page.texts` in recorded order, so they stay valid only while that page's
// item vector is left unchanged.
std::vector<const ReportTextItem*> itemsWithRole(const ReportPage& page, ReportItemRole role) {
    std::vector<const ReportTextItem*> found;
    for (const ReportTextItem& item : page.texts)
        if (item.role == role) found.push_back(&item);
    return found;
}

// Gives the first item whose text matches exactly, or nullptr; the tests use nullptr to show a
// text was never drawn.
const ReportTextItem* findText(const ReportPage& page, const std::string& text) {
    for (const ReportTextItem& item : page.texts)
        if (item.text == text) return &item;
    return nullptr;
}

// Each case pairs a requested font name with the prefix of the family that must actually be
// installed and resolved for it.
TEST(ReportDocumentFonts, StandInFontsAreInstalledAndMeasureTheSameEverywhere) {
    const struct {
        const char* name;
        const char* family;
    } cases[] = {{"Times New Roman", "Liberation Serif"},
                 {"Arial", "Liberation Sans"},
                 {"MS Sans Serif", "Liberation Sans"},
                 {"Bookman Old Style", "URW Bookman"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFontSpec fontSpec;
        fontSpec.name = c.name;
        // QFontInfo reports the family Qt really matched rather than the one asked for, so the
        // prefix check fails when the expected font is absent.
        EXPECT_TRUE(QFontInfo(reportQFont(fontSpec)).family().startsWith(c.family))
            << QFontInfo(reportQFont(fontSpec)).family().toStdString();
    }
    // Liberation Serif's line spacing is 1.149 em: 276 twips at 12 points, whatever the screen.
    ReportDocument doc = reportDocument();
    // 1.149 em × 12 points × 20 twips per point = 275.76 twips, which the half-twip tolerance
    // accepts.
    EXPECT_NEAR(doc.TextHeight("A"), 275.8, 0.5);
    // Height is counted per CRLF-separated line, so three lines measure exactly three single-line
    // heights.
    EXPECT_DOUBLE_EQ(doc.TextHeight("A\r\nB\r\nC"), 3 * doc.TextHeight("A"));
    // An empty string still measures as one line, never as zero.
    EXPECT_DOUBLE_EQ(doc.TextHeight(""), doc.TextHeight("A"));
}

TEST(ReportDocumentText, WidthsCountBlanksAndFollowTheFont) {
    ReportDocument doc = reportDocument();
    // The width of one blank is the unit for the checks below, so it must be positive for them to
    // mean anything.
    const double blank = doc.TextWidth(" ");
    EXPECT_GT(blank, 0);
    // Runs of blanks are neither trimmed nor collapsed: 75 blanks measure 75 single blanks.
    EXPECT_NEAR(doc.TextWidth(std::string(75, ' ')), 75 * blank, 0.01);
    // Trailing blanks after text also count toward the width.
    EXPECT_NEAR(doc.TextWidth("Age :  "), doc.TextWidth("Age :") + 2 * blank, 0.01);
    // For text over several lines the width is that of the widest line.
    EXPECT_DOUBLE_EQ(doc.TextWidth("short\r\nthe longer line"), doc.TextWidth("the longer line"));
    const double regular = doc.TextWidth("Summary Report");
    doc.setFontBold(true);
    EXPECT_GT(doc.TextWidth("Summary Report"), regular);
    doc.setFontBold(false);
    // Half the size should give about half the width; 1 twip of slack is allowed for the glyph
    // metrics.
    doc.setFontSize(6);
    EXPECT_NEAR(doc.TextWidth("Summary Report"), regular / 2, 1);
}

TEST(ReportDocumentText, FreshDocumentIsPageOneAtTheTopMargin) {
    ReportDocument doc = reportDocument();
    // StartDoc opens page 1 with the position at the top margin, before anything is appended.
    doc.StartDoc();
    EXPECT_TRUE(doc.isOpen());
    EXPECT_EQ(doc.CurrentPage(), 1);
    EXPECT_DOUBLE_EQ(doc.CurrentY(), 1080);
    EXPECT_TRUE(doc.pageIsEmpty());
    // Letter paper.
    EXPECT_DOUBLE_EQ(doc.PageWidth(), 12240);
    EXPECT_DOUBLE_EQ(doc.PageHeight(), 15840);
    ASSERT_EQ(doc.pages().size(), 1u);
    EXPECT_EQ(doc.pages()[0].orientation, ORIENTATION_PORTRAIT);
}

TEST(ReportDocumentText, StyledRunsShareOneLineAndCrLfEndsIt) {
    ReportDocument doc = reportDocument();
    doc.StartDoc();
    // Measured before any style change, so `line` is the height of a 12-point regular line.
    const double line = doc.TextHeight("A");
    doc.AppendText("Plain ");
    doc.setFontBold(true);
    doc.AppendText("bold ");
    doc.setFontBold(false);
    doc.setFontItalic(true);
    doc.AppendText("italic ");
    doc.setFontItalic(false);
    doc.setFontUnderline(true);
    doc.AppendText("underlined");
    doc.setFontUnderline(false);
    EXPECT_DOUBLE_EQ(doc.CurrentY(), 1080) << "an unfinished line keeps the position";
    // Trace: the first CRLF ends the styled line, the second ends an empty line, and "next" fills
    // the third, so "next" sits two lines below 1080 and the last CRLF leaves the position three
    // lines down.
    doc.AppendText("\r\n\r\nnext\r\n");

    const ReportPage& page = doc.pages()[0];
    // Four styled runs plus "next": an empty line records no text item.
    ASSERT_EQ(page.texts.size(), 5u);
    const ReportTextItem &plain = page.texts[0], &bold = page.texts[1], &italic = page.texts[2],
                         &underlined = page.texts[3], &next = page.texts[4];
    EXPECT_EQ(plain.text, "Plain ");
    EXPECT_DOUBLE_EQ(plain.x, 720);
    EXPECT_TRUE(bold.font.bold && !bold.font.italic);
    EXPECT_TRUE(italic.font.italic && !italic.font.bold);
    EXPECT_TRUE(underlined.font.underline);
    for (const ReportTextItem* item : {&bold, &italic, &underlined}) {
        EXPECT_DOUBLE_EQ(item->top, 1080);
        // Runs in different styles share one top and one baseline.
        EXPECT_DOUBLE_EQ(item->baseline, plain.baseline);
    }
    // Each run begins exactly where the previous one ends, its x being the earlier x plus width.
    EXPECT_NEAR(bold.x, plain.x + plain.width, 1e-9);
    EXPECT_NEAR(underlined.x, italic.x + italic.width, 1e-9);
    // One line, one empty line, then "next".
    EXPECT_DOUBLE_EQ(next.top, 1080 + 2 * line);
    EXPECT_DOUBLE_EQ(doc.CurrentY(), 1080 + 3 * line);
}

TEST(ReportDocumentText, TallestRunSetsTheLineHeight) {
    ReportDocument doc = reportDocument();
    doc.StartDoc();
    const double small = doc.TextHeight("A");
    doc.setFontSize(16);
    const double large = doc.TextHeight("A");
    doc.AppendText("Title");
    doc.setFontSize(12);
    doc.AppendText(" text\r\n");
    // A line holding a 16-point run and a 12-point run advances by the 16-point height.
    EXPECT_DOUBLE_EQ(doc.CurrentY(), 1080 + large);
    doc.AppendText("\r\n");
    // The empty line that follows uses the current 12-point font, since no larger run is on it.
    EXPECT_DOUBLE_EQ(doc.CurrentY(), 1080 + large + small);
}

TEST(ReportDocumentText, LongTextWrapsAtBlanksInsideTheMargins) {
    ReportDocument doc = reportDocument();
    doc.StartDoc();
    std::string text;
    // Sixty words of six or seven characters are far wider than the 10800-twip line between the
    // margins, so the text must wrap several times.
    for (int i = 0; i < 60; ++i)
        text += "word" + std::to_string(i) + " ";
    doc.AppendText(text + "\r\n");
    const ReportPage& page = doc.pages()[0];
    ASSERT_GT(page.texts.size(), 1u);
    std::string joined;
    for (const ReportTextItem& item : page.texts) {
        // No item crosses the right margin at 12240 − 720 = 11520, allowing only floating-point
        // slack.
        EXPECT_LE(item.x + item.width, doc.PageWidth() - doc.MarginRight() + 1e-6);
        EXPECT_NE(item.text.front(), ' ') << "the blank at a break is dropped";
        // A blank is appended per item because wrapping drops the blank at each break; joined back
        // this way the start of the text matches the original.
        joined += item.text + " ";
    }
    EXPECT_EQ(joined.substr(0, 30), text.substr(0, 30));
    EXPECT_NE(joined.find("word59"), std::string::npos);

    // Blanks running past the margin do not make a line of their own.
    const double y = doc.CurrentY();
    // "label" plus 400 blanks runs far past the margin, yet only two lines are used, one for
    // "label" and one for "next".
    doc.AppendText("label" + std::string(400, ' ') + "\r\nnext\r\n");
    EXPECT_DOUBLE_EQ(doc.CurrentY(), y + 2 * doc.TextHeight("A"));
}

TEST(ReportDocumentPages, LinesFlowOntoNewPagesAboveTheBottomMargin) {
    ReportDocument doc = reportDocument();
    doc.StartDoc();
    const double line = doc.TextHeight("A");
    // At roughly 276 twips a line, even a page with no bottom margin holds no more than (15840 −
    // 1080) / 276 ≈ 53 lines, so 120 lines need at least three pages.
    for (int i = 1; i <= 120; ++i)
        doc.AppendText("Line " + std::to_string(i) + "\r\n");
    ASSERT_GE(doc.CurrentPage(), 3);
    for (const ReportPage& page : doc.pages()) {
        const auto body = itemsWithRole(page, ReportItemRole::Body);
        ASSERT_FALSE(body.empty());
        EXPECT_DOUBLE_EQ(body.front()->top, 1080);
        for (const ReportTextItem* item : body)
            EXPECT_LE(item->top + line, page.height - DEFAULT_MARGIN_BOTTOM);
    }
    // No line is lost or repeated.
    int count = 0;
    for (const ReportPage& page : doc.pages())
        count += int(itemsWithRole(page, ReportItemRole::Body).size());
    EXPECT_EQ(count, 120);

    // NewPage after the last line adds one more page, which becomes current, with the position
    // back at the top margin.
    doc.NewPage();
    EXPECT_EQ(doc.CurrentPage(), int(doc.pages().size()));
    EXPECT_DOUBLE_EQ(doc.CurrentY(), 1080);
}

TEST(ReportDocumentPages, EachPageKeepsTheOrientationItBeganWith) {
    ReportDocument doc = reportDocument();
    doc.StartDoc();
    doc.AppendText("portrait\r\n");
    doc.setOrientation(ORIENTATION_LANDSCAPE);
    // The page size follows the new orientation at once, width and height trading places.
    EXPECT_DOUBLE_EQ(doc.PageWidth(), 15840);
    EXPECT_EQ(doc.pages().back().orientation, ORIENTATION_PORTRAIT) << "takes effect with the next page";
    doc.NewPage();
    doc.AppendText("landscape\r\n");
    doc.setOrientation(ORIENTATION_PORTRAIT);
    doc.NewPage();
    doc.AppendText("portrait again\r\n");
    // An out-of-range value leaves the orientation as it was.
    doc.setOrientation(7); // not an orientation: ignored
    EXPECT_EQ(doc.Orientation(), ORIENTATION_PORTRAIT);
    doc.EndDoc();

    ASSERT_EQ(doc.pages().size(), 3u);
    const int expected[] = {ORIENTATION_PORTRAIT, ORIENTATION_LANDSCAPE, ORIENTATION_PORTRAIT};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ReportPage& page = doc.pages()[std::size_t(i)];
        EXPECT_EQ(page.orientation, expected[i]);
        // Each recorded page stores its own size, swapped for landscape.
        EXPECT_DOUBLE_EQ(page.width, expected[i] == ORIENTATION_PORTRAIT ? 12240 : 15840);
        EXPECT_DOUBLE_EQ(page.height, expected[i] == ORIENTATION_PORTRAIT ? 15840 : 12240);
    }
}

TEST(ReportDocumentPages, HeaderAndFooterAreStampedOnEveryPageWithItsNumber) {
    ReportDocument doc = reportDocument();
    // Three parts are stamped left, centre and right. Judging by the footer, the second field of a
    // part turns on replacing %d with the page number; the header parts leave it off.
    doc.setHeader(
        {ReportStampPart{"Herd A"}, ReportStampPart{"50%d off | <b>x</b>"}, ReportStampPart{"Right"}});
    doc.setFooter({ReportStampPart{}, ReportStampPart{"Page %d", true}, ReportStampPart{}});
    doc.StartDoc();
    doc.AppendText("one\r\n");
    // The orientation change takes effect on page 2 onward, so stamps must also line up on wider
    // landscape pages.
    doc.setOrientation(ORIENTATION_LANDSCAPE);
    doc.NewPage();
    doc.NewPage();
    doc.EndDoc();

    ASSERT_EQ(doc.pages().size(), 3u);
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        const ReportPage& page = doc.pages()[std::size_t(number - 1)];
        const auto header = itemsWithRole(page, ReportItemRole::Header);
        const auto footer = itemsWithRole(page, ReportItemRole::Footer);
        ASSERT_EQ(header.size(), 3u);
        ASSERT_EQ(footer.size(), 1u) << "empty parts draw nothing";
        EXPECT_EQ(header[0]->text, "Herd A");
        EXPECT_EQ(header[1]->text, "50%d off | <b>x</b>") << "a part without the number is plain text";
        EXPECT_EQ(footer[0]->text, "Page " + std::to_string(number));
        EXPECT_EQ(header[0]->font.size, 8);
        EXPECT_DOUBLE_EQ(header[0]->x, 720);
        // The centre part is centred on the page's own width and the right part ends at the right
        // margin, so both move with orientation.
        EXPECT_NEAR(header[1]->x + header[1]->width / 2, page.width / 2, 1e-6);
        EXPECT_NEAR(header[2]->x + header[2]->width, page.width - 720, 1e-6);
        EXPECT_DOUBLE_EQ(header[0]->top, 360);
        // The footer sits below the body's bottom margin and above the 360-twip footer margin.
        EXPECT_LT(footer[0]->top, page.height - 360);
        EXPECT_GT(footer[0]->top, page.height - DEFAULT_MARGIN_BOTTOM);
    }
}

TEST(ReportDocumentPages, AbandonThenStartKeepsFontsMarginsAndHeader) {
    ReportDocument doc = reportDocument();
    doc.setFontName("Arial");
    doc.setFontSize(10);
    doc.setHeaderFont("Bookman Old Style", 9);
    doc.setHeader({ReportStampPart{"left"}, ReportStampPart{}, ReportStampPart{}});
    doc.StartDoc();
    doc.AppendText("discarded\r\n");
    // AbandonDoc closes the document and drops its pages, but font, margin and header settings
    // stay on the document.
    doc.AbandonDoc();
    EXPECT_FALSE(doc.isOpen());
    EXPECT_TRUE(doc.pages().empty());

    // Set while no document is open, the orientation applies to the first page of the next
    // document.
    doc.setOrientation(ORIENTATION_LANDSCAPE);
    doc.StartDoc();
    EXPECT_EQ(doc.CurrentPage(), 1);
    EXPECT_DOUBLE_EQ(doc.CurrentY(), 1080);
    EXPECT_EQ(doc.FontName(), "Arial");
    EXPECT_EQ(doc.FontSize(), 10);
    EXPECT_DOUBLE_EQ(doc.MarginLeft(), 720);
    EXPECT_DOUBLE_EQ(doc.MarginRight(), 720);
    EXPECT_DOUBLE_EQ(doc.HeaderMargin(), 360);
    doc.EndDoc();
    ASSERT_EQ(doc.pages().size(), 1u);
    EXPECT_EQ(doc.pages()[0].orientation, ORIENTATION_LANDSCAPE);
    EXPECT_EQ(findText(doc.pages()[0], "discarded"), nullptr);
    const ReportTextItem* header = findText(doc.pages()[0], "left");
    ASSERT_NE(header, nullptr);
    // The header keeps its own font, separate from the Arial body font.
    EXPECT_EQ(header->font.name, "Bookman Old Style");
}

TEST(ReportDocumentPages, EndDocHandsTheDocumentOn) {
    ReportDocument doc = reportDocument();
    int finished = 0;
    // The handler runs once per EndDoc, and the document is already closed when it is called.
    doc.setEndDocHandler([&](const ReportDocument& d) {
        ++finished;
        EXPECT_FALSE(d.isOpen());
    });
    doc.StartDoc();
    doc.EndDoc();
    doc.EndDoc(); // nothing open: nothing to hand on
    EXPECT_EQ(finished, 1);
}

TEST(ReportDocumentSettings, FontSizeStopsAtItsFloor) {
    ReportDocument doc;
    for (float asked : {12.f, 4.5f, 4.f, 3.f, 0.f, -1.f}) {
        SCOPED_TRACE(asked);
        doc.setFontSize(asked);
        // Any request below MIN_FONT_SIZE, zero and negative values included, is raised to the
        // floor; larger ones are kept as given.
        EXPECT_EQ(doc.FontSize(), std::max(asked, MIN_FONT_SIZE));
    }
}

// --- Tables ---

// A table of `rows` x `cols` cells "r,c" with every column `width` twips wide.
void defineTable(ReportDocument& doc, int rows, int cols, double width) {
    // Column and row counts are set before any text, since cell calls are checked against them.
    doc.StartTable();
    doc.TableCell(TableSetting::Cols, cols);
    doc.TableCell(TableSetting::Rows, rows);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            doc.TableCell(TableSetting::Text, r, c, std::to_string(r) + "," + std::to_string(c));
    // Row 0 with columns 1 through `cols` gives every column the same width.
    doc.TableCell(TableSetting::ColWidth, 0, 1, 0, cols, width);
}

TEST(ReportDocumentTables, CellsSitInTheirColumnsWithTheirAlignmentAndStyle) {
    ReportDocument doc = reportDocument();
    doc.StartDoc();
    doc.AppendText("above\r\n");
    const double top = doc.CurrentY();
    defineTable(doc, 2, 3, 2000);
    EXPECT_EQ(doc.TableCell(TableSetting::Cols), 3);
    EXPECT_EQ(doc.TableCell(TableSetting::Rows), 2);
    // Row 1 is centred, row 2 left aligned, so the two cells in column 2 differ only by alignment.
    doc.TableCell(TableSetting::Align, 1, 1, 1, 3, ALIGN_CENTRE_CENTRE);
    doc.TableCell(TableSetting::Align, 2, 1, 2, 3, ALIGN_LEFT_CENTRE);
    doc.TableCell(TableSetting::Bold, 1, 2, 1);
    doc.TableCell(TableSetting::Underline, 2, 3, 1);
    doc.setTableBorder(BORDER_NONE);
    doc.EndTable();

    const ReportPage& page = doc.pages()[0];
    EXPECT_TRUE(page.lines.empty()) << "border 0 draws no lines";
    const ReportTextItem* centred = findText(page, "1,2");
    const ReportTextItem* left = findText(page, "2,2");
    const ReportTextItem* underlined = findText(page, "2,3");
    ASSERT_TRUE(centred && left && underlined);
    // Column 2 runs from 2720 to 4720, so a centred cell's midpoint is 720 + 2000 + 1000 = 3720.
    EXPECT_NEAR(centred->x + centred->width / 2, 720 + 2000 + 1000, 1e-6);
    EXPECT_TRUE(centred->font.bold);
    // A left-aligned cell starts one horizontal padding inside its column's left edge.
    EXPECT_DOUBLE_EQ(left->x, 720 + 2000 + CELL_PADDING_X);
    EXPECT_FALSE(left->font.bold);
    EXPECT_TRUE(underlined->font.underline);
    EXPECT_GE(centred->top, top);
    // A row is one text line plus vertical padding above and below; two rows move the position by
    // twice that.
    const double rowHeight = doc.TextHeight("A") + 2 * CELL_PADDING_Y;
    EXPECT_DOUBLE_EQ(doc.CurrentY(), top + 2 * rowHeight);
    EXPECT_FALSE(doc.inTable());
}

TEST(ReportDocumentTables, BorderIsReadWhenTheTableIsDrawnAndSpansJoinCells) {
    ReportDocument doc = reportDocument();
    doc.StartDoc();
    doc.setTableBorder(BORDER_NONE);
    defineTable(doc, 2, 3, 1000);
    // Row 1's first cell spans three columns, covering cells 1,2 and 1,3.
    doc.TableCell(TableSetting::Span, 1, 1, 3);
    doc.setTableBorder(BORDER_GRID); // set after the cells: still applies to this table
    doc.EndTable();

    const ReportPage& page = doc.pages()[0];
    ASSERT_FALSE(page.lines.empty());
    // Counts vertical segments at x that cross the middle of a row. The table begins at 1080
    // because no text comes before it, so row r's middle is 1080 + (r − 0.5) row heights.
    const auto verticalAt = [&](double x, int row) {
        const double rowHeight = doc.TextHeight("A") + 2 * CELL_PADDING_Y;
        const double middle = 1080 + (row - 0.5) * rowHeight;
        return std::count_if(page.lines.begin(), page.lines.end(), [&](const ReportLineItem& l) {
            return l.x1 == x && l.x2 == x && l.y1 < middle && l.y2 > middle;
        });
    };
    // Row 1 is one cell over three columns: no inner lines; row 2 has all of them.
    EXPECT_EQ(verticalAt(1720, 1), 0);
    EXPECT_EQ(verticalAt(2720, 1), 0);
    EXPECT_EQ(verticalAt(720, 1), 1);
    EXPECT_EQ(verticalAt(3720, 1), 1);
    EXPECT_EQ(verticalAt(1720, 2), 1);
    EXPECT_EQ(findText(page, "1,2"), nullptr) << "covered cells are not drawn";
    EXPECT_NE(findText(page, "1,1"), nullptr);
}

TEST(ReportDocumentTables, LongTableSplitsBetweenRowsWithoutSqueezing) {
    ReportDocument doc = reportDocument();
    doc.StartDoc();
    doc.setTableBorder(BORDER_GRID);
    // Eighty rows of over a line each cannot fit on one page, so the table must be split.
    defineTable(doc, 80, 2, 3000);
    doc.EndTable();
    ASSERT_GE(doc.pages().size(), 2u);
    const double rowHeight = doc.TextHeight("A") + 2 * CELL_PADDING_Y;
    int rowsSeen = 0;
    for (const ReportPage& page : doc.pages()) {
        const auto cells = itemsWithRole(page, ReportItemRole::TableCell);
        ASSERT_FALSE(cells.empty());
        // The part of the table on each page begins at the top margin, the cell text one padding
        // below it.
        EXPECT_DOUBLE_EQ(cells.front()->top, 1080 + CELL_PADDING_Y) << "each page's part starts at the top";
        for (const ReportTextItem* cell : cells) {
            // Rows keep their full height: every row's bottom stays above the bottom margin
            // instead of being squeezed to fit.
            EXPECT_LE(cell->top - CELL_PADDING_Y + rowHeight, page.height - DEFAULT_MARGIN_BOTTOM + 1e-6);
            // Counting first-column cells counts rows, so the total shows no row is lost or
            // repeated across the split.
            if (cell->text.ends_with(",1")) ++rowsSeen;
        }
        // The part on each page is boxed: its first line is at the top of its first row.
        EXPECT_TRUE(std::any_of(page.lines.begin(), page.lines.end(),
                                [](const ReportLineItem& l) { return l.y1 == 1080 && l.y2 == 1080; }));
    }
    EXPECT_EQ(rowsSeen, 80);
}

TEST(ReportDocumentTables, TableWiderThanThePageIsDrawnWhole) {
    ReportDocument doc = reportDocument();
    doc.StartDoc();
    // 11 × 2000 = 22000 twips against 12240 − 1440 = 10800 twips between the margins.
    defineTable(doc, 3, 11, 2000); // 22000 twips on a 10800 twip line
    doc.EndTable();
    const ReportPage& page = doc.pages()[0];
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 11; ++c) {
            const ReportTextItem* cell = findText(page, std::to_string(r) + "," + std::to_string(c));
            ASSERT_NE(cell, nullptr) << r << "," << c;
            // Column c starts at 720 + (c − 1) × 2000 whether or not that lies beyond the page
            // edge.
            EXPECT_DOUBLE_EQ(cell->x, 720 + (c - 1) * 2000 + CELL_PADDING_X) << "widths are kept";
        }
    // A table too wide for the page adds no page.
    EXPECT_EQ(doc.CurrentPage(), 1);
}

TEST(ReportDocumentTables, UnsetWidthsFitTheTextAndBadCellsAreRefused) {
    ReportDocument doc = reportDocument();
    doc.StartDoc();
    doc.StartTable();
    doc.TableCell(TableSetting::Cols, 2);
    doc.TableCell(TableSetting::Rows, 1);
    doc.TableCell(TableSetting::Text, 1, 1, "Feed Name");
    doc.TableCell(TableSetting::Text, 1, 2, "x");
    // Row 2 does not exist in a one-row table, column 3 does not exist in a two-column one, and
    // Bold is given text instead of a number; errorOf reads the code each refused call raises.
    EXPECT_EQ(errorOf([&] { doc.TableCell(TableSetting::Text, 2, 1, "no such row"); }), 9);
    EXPECT_EQ(errorOf([&] { doc.TableCell(TableSetting::ColWidth, 0, 3, 100.0); }), 9);
    EXPECT_EQ(errorOf([&] { doc.TableCell(TableSetting::Bold, 1, 1, "yes"); }), 13);
    doc.EndTable();
    const ReportTextItem* second = findText(doc.pages()[0], "x");
    ASSERT_NE(second, nullptr);
    // With no widths set, column 1 fits "Feed Name" plus padding on both sides, and the text in
    // column 2 starts one more padding in: 720 + width + 3 × padding.
    EXPECT_NEAR(second->x, 720 + doc.TextWidth("Feed Name") + 3 * CELL_PADDING_X, 1e-6);
    // Once EndTable has run, cell calls are refused.
    EXPECT_EQ(errorOf([&] { doc.TableCell(TableSetting::Text, 1, 1, "after the table"); }), 5);
}

} // namespace
