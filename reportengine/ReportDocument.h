#pragma once

#include <QFont>
#include <QString>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The report document: a device-independent page model in twips (1/1440 inch) that offers the
// operations of a print and preview control. Text is measured on the real fonts at 1440 dpi, so the
// layout is the same on every screen and printer. Every page keeps what was drawn on it (text runs
// and lines at their positions), which tests read and the renderer paints.
namespace kestrav::reportengine {

constexpr double TWIPS_PER_INCH = 1440;
constexpr double TWIPS_PER_POINT = 20;

constexpr int ORIENTATION_PORTRAIT = 0;
constexpr int ORIENTATION_LANDSCAPE = 1;

// Letter paper, portrait, unless a printer says otherwise.
constexpr double LETTER_WIDTH = 12240;
constexpr double LETTER_HEIGHT = 15840;

// The smallest font size (points) the document accepts; smaller sizes are raised to it, and reading
// FontSize back tells the caller that it would not go smaller.
constexpr float MIN_FONT_SIZE = 4;

// The bottom margin: text and table rows stop 0.75 inch above the bottom edge, the same as the
// reports' top margin, which leaves room for the footer line below it.
constexpr double DEFAULT_MARGIN_BOTTOM = 1080;

// Preview zoom modes.
enum class ZoomMode : int { Percentage = 0, Thumbnail = 1, TwoPages = 2, WholePage = 3, PageWidth = 4 };

// Settings of the table being defined (the numbers are the control's setting codes).
enum class TableSetting : int {
    Rows = 1,
    Cols = 2,
    ColWidth = 13, // twips; applies to whole columns, rows are ignored
    Span = 17,     // number of columns the cell covers, itself included
    Text = 18,
    Align = 19,
    Bold = 25,
    Underline = 27,
};

// Table alignment codes the reports use. 6: left, vertically centred (label and value tables read
// as a form). 7: centred both ways (tables of figures line up under their headings). Any other code
// draws left and top.
constexpr int ALIGN_LEFT_CENTRE = 6;
constexpr int ALIGN_CENTRE_CENTRE = 7;

// Table border codes: 0 draws no lines; 7 (and any other code) draws a box around every cell.
constexpr int BORDER_NONE = 0;
constexpr int BORDER_GRID = 7;

// Space between a table cell's text and its edges, twips.
constexpr double CELL_PADDING_X = 60;
constexpr double CELL_PADDING_Y = 20;

// Width of table lines, twips (half a point).
constexpr double TABLE_LINE_WIDTH = 10;

struct ReportFontSpec {
    std::string name = "Times New Roman";
    float size = 12; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const ReportFontSpec&) const = default;
};

// The installed font that stands in for a font name (Liberation Serif for "Times New Roman", ...),
// sized in twips: a QFont for a painter whose unit is the twip.
QFont reportQFont(const ReportFontSpec& fontSpec);

enum class ReportItemRole { Body, TableCell, Header, Footer };

// One run of text in one font; `baseline` is where the glyphs stand, `top` the top of its line.
struct ReportTextItem {
    double x = 0;
    double top = 0;
    double baseline = 0;
    double width = 0;
    std::string text; // UTF-8
    ReportFontSpec font;
    ReportItemRole role = ReportItemRole::Body;
};

struct ReportLineItem {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct ReportPage {
    int orientation = ORIENTATION_PORTRAIT;
    double width = LETTER_WIDTH; // in the page's orientation
    double height = LETTER_HEIGHT;
    std::vector<ReportTextItem> texts;
    std::vector<ReportLineItem> lines;
};

// One of the three parts of the page header or footer. The text is shown as it is, except that a
// part marked `pageNumber` shows the number of the page in place of every "%d".
struct ReportStampPart {
    std::string text;
    bool pageNumber = false;

    bool operator==(const ReportStampPart&) const = default;
};
using ReportStamp = std::array<ReportStampPart, 3>; // left, centre, right

class ReportDocument {
  public:
    ReportDocument();

    // --- Document ---
    void StartDoc();
    void EndDoc();
    void AbandonDoc();
    void NewPage();
    bool isOpen() const { return m_open; }
    // Called after EndDoc; the preview control shows or prints the document from here.
    void setEndDocHandler(std::function<void(const ReportDocument&)> handler);

    const std::string& DocName() const { return m_docName; }
    void setDocName(std::string name) { m_docName = std::move(name); }
    bool Preview() const { return m_preview; }
    void setPreview(bool preview) { m_preview = preview; }

    // Pages of the document begun last, page 1 first; an abandoned document has none.
    const std::vector<ReportPage>& pages() const { return m_pages; }

    // --- Paper and margins (twips) ---
    // The paper in portrait; the printer set-up changes it.
    void setPaperSize(double width, double height);
    double MarginLeft() const { return m_marginLeft; }
    double MarginRight() const { return m_marginRight; }
    double MarginTop() const { return m_marginTop; }
    double MarginBottom() const { return m_marginBottom; }
    double HeaderMargin() const { return m_headerMargin; }
    double FooterMargin() const { return m_footerMargin; }
    void setMarginLeft(double twips) { m_marginLeft = twips; }
    void setMarginRight(double twips) { m_marginRight = twips; }
    void setMarginTop(double twips) { m_marginTop = twips; }
    void setMarginBottom(double twips) { m_marginBottom = twips; }
    void setHeaderMargin(double twips) { m_headerMargin = twips; }
    void setFooterMargin(double twips) { m_footerMargin = twips; }

    // 0 portrait, 1 landscape; takes effect for the pages begun after it is set.
    int Orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    // Paper width and height in the current orientation.
    double PageWidth() const;
    double PageHeight() const;

    // --- Position ---
    int CurrentPage() const { return static_cast<int>(m_pages.size()); }
    // Top of the line being written, from the top edge of the page.
    double CurrentY() const { return m_y; }
    // Nothing has been written on the current page yet.
    bool pageIsEmpty() const;

    // --- Fonts ---
    const std::string& FontName() const { return m_font.name; }
    void setFontName(std::string name) { m_font.name = std::move(name); }
    float FontSize() const { return m_font.size; }
    // Sizes below MIN_FONT_SIZE are raised to it.
    void setFontSize(float points);
    bool FontBold() const { return m_font.bold; }
    bool FontItalic() const { return m_font.italic; }
    bool FontUnderline() const { return m_font.underline; }
    void setFontBold(bool on) { m_font.bold = on; }
    void setFontItalic(bool on) { m_font.italic = on; }
    void setFontUnderline(bool on) { m_font.underline = on; }
    const ReportFontSpec& font() const { return m_font; }

    const ReportFontSpec& HeaderFont() const { return m_headerFont; }
    void setHeaderFont(std::string name, float points);

    // --- Page header and footer, stamped on every page as the page is finished ---
    const ReportStamp& Header() const { return m_header; }
    const ReportStamp& Footer() const { return m_footer; }
    void setHeader(ReportStamp header) { m_header = std::move(header); }
    void setFooter(ReportStamp footer) { m_footer = std::move(footer); }

    // --- Text ---
    // Writes at the current position in the current font; CR LF (or a lone CR or LF) ends a line.
    // Runs in other fonts continue the same line. Long lines wrap at blanks; a line that does not
    // fit above the bottom margin goes to a new page.
    void AppendText(std::string_view text);
    // Width of the longest line of the text in the current font, blanks included (twips).
    double TextWidth(std::string_view text) const;
    // Height of the text's lines in the current font (twips); the empty text is one line.
    double TextHeight(std::string_view text) const;

    // --- Tables ---
    void StartTable();
    // Draws the table at the current position, splitting it between rows across pages. Columns keep
    // their widths: a table wider than the page runs past the right margin rather than shrink.
    void EndTable();
    bool inTable() const { return m_inTable; }
    void TableCell(TableSetting setting, double value); // Rows or Cols
    double TableCell(TableSetting setting) const;       // Rows or Cols read back
    void TableCell(TableSetting setting, int row, int col, double value);
    void TableCell(TableSetting setting, int row, int col, std::string_view text);
    void TableCell(TableSetting setting, int row1, int col1, int row2, int col2, double value);
    void TableCell(TableSetting setting, int row1, int col1, int row2, int col2, std::string_view text);
    // Border code of the tables drawn from now on; read when a table is drawn.
    int TableBorder() const { return m_tableBorder; }
    void setTableBorder(int code) { m_tableBorder = code; }

  private:
    struct Run {
        QString text;
        ReportFontSpec font;
        double x;
        double width;
    };
    struct Cell {
        QString text;
        int span = 1;
        int align = -1;
        bool bold = false;
        bool underline = false;
    };
    struct Table {
        int rows = 0;
        int cols = 0;
        std::vector<double> colWidths; // negative: not set
        std::vector<Cell> cells;       // row-major
    };

    void ensureOpen();
    void beginPage();
    void finishPage();
    void stampPage(ReportPage& page, int number);
    double bottomLimit() const;
    void addRun(const QString& text);
    void endLine();
    void flushLine();
    void resizeTable(int rows, int cols);
    template <typename Apply> void forCells(int row1, int col1, int row2, int col2, Apply apply);
    void drawTableRow(int row, double top, double height, const std::vector<double>& colX);

    std::string m_docName;
    bool m_preview = true;
    bool m_open = false;
    std::function<void(const ReportDocument&)> m_endDocHandler;
    std::vector<ReportPage> m_pages;

    double m_paperWidth = LETTER_WIDTH;
    double m_paperHeight = LETTER_HEIGHT;
    double m_marginLeft = 1440;
    double m_marginRight = 1440;
    double m_marginTop = 1440;
    double m_marginBottom = DEFAULT_MARGIN_BOTTOM;
    double m_headerMargin = 720;
    double m_footerMargin = 720;
    int m_orientation = ORIENTATION_PORTRAIT;

    ReportFontSpec m_font;
    ReportFontSpec m_headerFont;
    ReportStamp m_header;
    ReportStamp m_footer;

    double m_y = 0;              // top of the current line
    double m_x = 0;              // where the next run starts
    std::vector<Run> m_lineRuns; // runs of the current line, not yet placed

    bool m_inTable = false;
    Table m_table;
    int m_tableBorder = BORDER_NONE;
};

} // namespace kestrav::reportengine
