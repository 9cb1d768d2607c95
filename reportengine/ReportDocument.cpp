/*
 * Lays text and tables out on a list of pages in twips, measuring every run with cached font
 * metrics taken at 1440 dpi. Text passes from AppendText through addRun, which wraps against the
 * right margin and collects runs in m_lineRuns; endLine then places those runs at m_y and moves to
 * a new page when the line would cross bottomLimit. Table cells are collected between StartTable
 * and EndTable, which sizes the columns and draws each row with drawTableRow. A page gets its
 * header and footer from finishPage, just before the next page begins or at EndDoc, so the stamped
 * number is the page count at that moment. Writing calls open a document through ensureOpen when
 * none is open.
 */
#include "reportengine/ReportDocument.h"

#include "common/RuntimeError.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace kestrav::reportengine {

namespace {

// Names outside these few pass through unchanged as the family.
QString installedFamily(const std::string& name) {
    if (name == "Times New Roman") return QStringLiteral("Liberation Serif");
    if (name == "Arial" || name == "MS Sans Serif") return QStringLiteral("Liberation Sans");
    if (name == "Bookman Old Style") return QStringLiteral("URW Bookman");
    return QString::fromStdString(name);
}

// Metrics of a font at 1440 dpi. Fonts are few (body, title, header), so every one is kept, for the
// life of the program: they must not be destroyed after the application's font system is gone.
const QFontMetricsF& metricsOf(const ReportFontSpec& fontSpec) {
    using Key = std::tuple<std::string, float, bool, bool>;
    static auto* cache = new std::map<Key, QFontMetricsF>;
    // Underline is not part of the key, so plain and underlined variants share one entry, built
    // from whichever is asked for first. The returned reference stays valid because std::map nodes
    // never move when others are inserted.
    const Key key{fontSpec.name, fontSpec.size, fontSpec.bold, fontSpec.italic};
    auto found = cache->find(key);
    if (found == cache->end()) found = cache->emplace(key, QFontMetricsF(reportQFont(fontSpec))).first;
    return found->second;
}

// The lines of a text, split at CR LF, a lone CR or a lone LF.
QStringList splitLines(const QString& text) {
    // Example: "a\r\nb\n" gives "a", "b" and "", and the empty text gives one empty line, which
    // TextHeight counts as one line.
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        lines.append(text.mid(start, i - start));
        // Steps over the LF of a CR LF pair, so the pair does not produce an extra empty line.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    lines.append(text.mid(start));
    return lines;
}

double widthOf(const QString& text, const ReportFontSpec& font) {
    return metricsOf(font).horizontalAdvance(text);
}

// The longest prefix of `text` (at least one character) whose width fits `room`.
qsizetype fittingLength(const QString& text, const ReportFontSpec& font, double room) {
    // Binary search on width; mid rounds up so that low = mid always makes progress. Example: if
    // "abcd" fits but "abcde" does not in "abcdef", the probes are 4 (fits), then 5 (no), and the
    // result is 4. Because low starts at 1, a first character wider than room still gives 1.
    qsizetype low = 1, high = text.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (widthOf(text.left(mid), font) <= room)
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

} // namespace

QFont reportQFont(const ReportFontSpec& fontSpec) {
    QFont font(installedFamily(fontSpec.name));
    // At 1440 dpi a point is 20 pixels: pixel sizes keep the metrics off the screen's resolution.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(fontSpec.size * TWIPS_PER_POINT))));
    font.setBold(fontSpec.bold);
    font.setItalic(fontSpec.italic);
    font.setUnderline(fontSpec.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

ReportDocument::ReportDocument() {
    // The header font differs from the body default only in its 8-point size.
    m_headerFont.size = 8;
}

void ReportDocument::setEndDocHandler(std::function<void(const ReportDocument&)> handler) {
    m_endDocHandler = std::move(handler);
}

// Discards any pages left from an earlier document, then opens page 1 with the cursor at the
// top-left margins.
void ReportDocument::StartDoc() {
    m_pages.clear();
    m_lineRuns.clear();
    m_inTable = false;
    m_table = {};
    m_open = true;
    beginPage();
}

// A table still being defined is drawn, and pending runs are placed, before the last page is
// stamped. The handler runs once per open document, because a second call returns early.
void ReportDocument::EndDoc() {
    if (!m_open) return;
    if (m_inTable) EndTable();
    flushLine();
    finishPage();
    m_open = false;
    if (m_endDocHandler) m_endDocHandler(*this);
}

// Unlike EndDoc, nothing is stamped or drawn and the end handler is not called.
void ReportDocument::AbandonDoc() {
    m_pages.clear();
    m_lineRuns.clear();
    m_inTable = false;
    m_table = {};
    m_open = false;
}

void ReportDocument::NewPage() {
    ensureOpen();
    // Pending runs land on the page being finished, not on the new one.
    flushLine();
    finishPage();
    beginPage();
}

void ReportDocument::ensureOpen() {
    if (!m_open) StartDoc();
}

// The page takes the orientation and size in effect now, which is why setOrientation affects only
// pages begun later.
void ReportDocument::beginPage() {
    ReportPage page;
    page.orientation = m_orientation;
    page.width = PageWidth();
    page.height = PageHeight();
    m_pages.push_back(std::move(page));
    m_y = m_marginTop;
    m_x = m_marginLeft;
}

void ReportDocument::finishPage() {
    // CurrentPage is the page count, so the number stamped is the last page's position in the
    // document.
    if (!m_pages.empty()) stampPage(m_pages.back(), CurrentPage());
}

void ReportDocument::stampPage(ReportPage& page, int number) {
    const QFontMetricsF& metrics = metricsOf(m_headerFont);
    const auto stamp = [&](const ReportStamp& parts, double top, ReportItemRole role) {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            QString text = QString::fromStdString(parts[i].text);
            // Line breaks become blanks so that each part stays on one line.
            text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
            text.replace(u'\r', u' ').replace(u'\n', u' ');
            if (parts[i].pageNumber) text.replace(QStringLiteral("%d"), QString::number(number));
            if (text.isEmpty()) continue;
            const double width = metrics.horizontalAdvance(text);
            double x = m_marginLeft;
            // Part 1 is centred between the margins; part 2 ends at the right margin.
            if (i == 1) x = (m_marginLeft + page.width - m_marginRight - width) / 2;
            if (i == 2) x = page.width - m_marginRight - width;
            page.texts.push_back(
                {x, top, top + metrics.ascent(), width, text.toStdString(), m_headerFont, role});
        }
    };
    stamp(m_header, m_headerMargin, ReportItemRole::Header);
    // The footer's line ends m_footerMargin above the bottom edge; on portrait Letter its top is
    // 15840 − 720 − lineSpacing.
    stamp(m_footer, page.height - m_footerMargin - metrics.lineSpacing(), ReportItemRole::Footer);
}

bool ReportDocument::pageIsEmpty() const {
    // A table with no rows, or text that is only empty, still leaves the page counted as empty as
    // long as m_y has not moved.
    return m_y <= m_marginTop && m_lineRuns.empty();
}

double ReportDocument::bottomLimit() const {
    // Uses the last page, so it needs a begun page; every caller runs after ensureOpen or
    // beginPage.
    return m_pages.back().height - m_marginBottom;
}

void ReportDocument::setPaperSize(double width, double height) {
    if (width <= 0 || height <= 0) return;
    // Stored as portrait whichever order the sides come in: (15840, 12240) stores width 12240 and
    // height 15840. Non-positive sizes are ignored.
    m_paperWidth = std::min(width, height);
    m_paperHeight = std::max(width, height);
}

void ReportDocument::setOrientation(int orientation) {
    if (orientation == ORIENTATION_PORTRAIT || orientation == ORIENTATION_LANDSCAPE)
        m_orientation = orientation;
}

double ReportDocument::PageWidth() const {
    return m_orientation == ORIENTATION_PORTRAIT ? m_paperWidth : m_paperHeight;
}

double ReportDocument::PageHeight() const {
    return m_orientation == ORIENTATION_PORTRAIT ? m_paperHeight : m_paperWidth;
}

void ReportDocument::setFontSize(float points) {
    // Example: 2 points is stored as 4.
    m_font.size = std::max(points, MIN_FONT_SIZE);
}

void ReportDocument::setHeaderFont(std::string name, float points) {
    m_headerFont.name = std::move(name);
    m_headerFont.size = std::max(points, MIN_FONT_SIZE);
}

double ReportDocument::TextWidth(std::string_view text) const {
    double widest = 0;
    for (const QString& line : splitLines(QString::fromUtf8(text.data(), qsizetype(text.size()))))
        widest = std::max(widest, widthOf(line, m_font));
    return widest;
}

double ReportDocument::TextHeight(std::string_view text) const {
    const auto lines = splitLines(QString::fromUtf8(text.data(), qsizetype(text.size())));
    return double(lines.size()) * metricsOf(m_font).lineSpacing();
}

// Each line break calls endLine, so empty lines still advance m_y. Text after the last break stays
// pending, and the next call's runs continue that line.
void ReportDocument::AppendText(std::string_view text) {
    ensureOpen();
    const QStringList lines = splitLines(QString::fromUtf8(text.data(), qsizetype(text.size())));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) endLine();
        addRun(lines[i]);
    }
}

void ReportDocument::addRun(const QString& text) {
    QString rest = text;
    while (!rest.isEmpty()) {
        // Room is measured from the current x to the right margin of the current page; it is zero
        // or negative once x has passed that margin.
        const double room = m_pages.back().width - m_marginRight - m_x;
        const double width = widthOf(rest, m_font);
        if (width <= room) {
            m_lineRuns.push_back({rest, m_font, m_x, width});
            m_x += width;
            return;
        }
        // Wrap at the last blank that fits; a word longer than a whole line is broken.
        const qsizetype fit = room > 0 ? fittingLength(rest, m_font, room) : 0;
        // lastIndexOf searches back from index fit, so a blank just after the fitting prefix
        // counts, and the blank itself is not drawn. Example: if "the quick br" fits in "the quick
        // brown", the blank at 9 gives "the quick", and "brown" goes on the next line.
        const qsizetype blank = fit > 0 ? rest.lastIndexOf(u' ', fit) : -1;
        qsizetype take = blank > 0 ? blank : 0;
        // A blank at index 0 is not used as a break. With no usable blank, a line that already
        // holds runs sends the whole rest to the next line. On an empty line the word is broken at
        // fit instead, taking at least one character so the loop always progresses.
        if (take == 0 && m_lineRuns.empty()) take = std::max<qsizetype>(fit, 1);
        if (take > 0) {
            const QString part = rest.left(take);
            const double partWidth = widthOf(part, m_font);
            m_lineRuns.push_back({part, m_font, m_x, partWidth});
            m_x += partWidth;
            rest = rest.mid(blank > 0 && take == blank ? take + 1 : take);
            // Blanks past the right margin are dropped, not carried onto a line of their own.
            if (rest.trimmed().isEmpty()) return;
        }
        endLine();
    }
}

void ReportDocument::endLine() {
    // An empty line takes its height from the current font; otherwise all runs share the tallest
    // line spacing and one baseline at the largest ascent.
    double height = metricsOf(m_font).lineSpacing();
    double ascent = metricsOf(m_font).ascent();
    if (!m_lineRuns.empty()) {
        height = ascent = 0;
        for (const Run& run : m_lineRuns) {
            height = std::max(height, metricsOf(run.font).lineSpacing());
            ascent = std::max(ascent, metricsOf(run.font).ascent());
        }
    }
    // A line moves only when the cursor is below the top margin, so a line taller than the page is
    // placed anyway instead of moving forever. The runs keep their x positions on the new page.
    if (m_y + height > bottomLimit() && m_y > m_marginTop) {
        std::vector<Run> runs = std::move(m_lineRuns);
        m_lineRuns.clear();
        finishPage();
        beginPage();
        m_lineRuns = std::move(runs);
    }
    ReportPage& page = m_pages.back();
    for (const Run& run : m_lineRuns)
        page.texts.push_back(
            {run.x, m_y, m_y + ascent, run.width, run.text.toStdString(), run.font, ReportItemRole::Body});
    m_lineRuns.clear();
    m_y += height;
    m_x = m_marginLeft;
}

void ReportDocument::flushLine() {
    if (!m_lineRuns.empty()) endLine();
}

void ReportDocument::StartTable() {
    ensureOpen();
    // Any earlier definition is dropped; pending line runs wait until EndTable places them.
    m_inTable = true;
    m_table = {};
}

void ReportDocument::resizeTable(int rows, int cols) {
    if (rows < 0 || cols < 0) throw RuntimeError(ErrorNumber::InvalidCall);
    // Keeps the overlapping top-left block of cells. Example: 2×3 to 3×2 copies the cells at rows
    // 0–1 and columns 0–1; new columns get width −1, meaning unset.
    std::vector<Cell> cells(std::size_t(rows) * std::size_t(cols));
    for (int r = 0; r < std::min(rows, m_table.rows); ++r)
        for (int c = 0; c < std::min(cols, m_table.cols); ++c)
            cells[std::size_t(r * cols + c)] = m_table.cells[std::size_t(r * m_table.cols + c)];
    m_table.cells = std::move(cells);
    m_table.colWidths.resize(std::size_t(cols), -1);
    m_table.rows = rows;
    m_table.cols = cols;
}

void ReportDocument::TableCell(TableSetting setting, double value) {
    if (!m_inTable) throw RuntimeError(ErrorNumber::InvalidCall);
    // The value is rounded to the nearest whole count; a negative count throws in resizeTable.
    const int count = static_cast<int>(std::nearbyint(value));
    if (setting == TableSetting::Rows)
        resizeTable(count, m_table.cols);
    else if (setting == TableSetting::Cols)
        resizeTable(m_table.rows, count);
    else
        throw RuntimeError(ErrorNumber::InvalidCall);
}

double ReportDocument::TableCell(TableSetting setting) const {
    if (setting == TableSetting::Rows) return m_table.rows;
    if (setting == TableSetting::Cols) return m_table.cols;
    throw RuntimeError(ErrorNumber::InvalidCall);
}

void ReportDocument::TableCell(TableSetting setting, int row, int col, double value) {
    TableCell(setting, row, col, row, col, value);
}

void ReportDocument::TableCell(TableSetting setting, int row, int col, std::string_view text) {
    TableCell(setting, row, col, row, col, text);
}

// Rows and columns are 1-based and inclusive, with the corners given in either order. The range is
// checked before any cell is changed.
template <typename Apply> void ReportDocument::forCells(int row1, int col1, int row2, int col2, Apply apply) {
    if (!m_inTable) throw RuntimeError(ErrorNumber::InvalidCall);
    if (row1 > row2) std::swap(row1, row2);
    if (col1 > col2) std::swap(col1, col2);
    if (row1 < 1 || col1 < 1 || row2 > m_table.rows || col2 > m_table.cols)
        throw RuntimeError(ErrorNumber::SubscriptOutOfRange);
    for (int r = row1; r <= row2; ++r)
        for (int c = col1; c <= col2; ++c)
            apply(m_table.cells[std::size_t((r - 1) * m_table.cols + (c - 1))]);
}

void ReportDocument::TableCell(TableSetting setting, int row1, int col1, int row2, int col2, double value) {
    if (!m_inTable) throw RuntimeError(ErrorNumber::InvalidCall);
    switch (setting) {
    case TableSetting::ColWidth:
        // Column widths skip forCells, so the rows are neither checked nor used. A negative width
        // becomes 0, which counts as set, not as automatic.
        if (col1 > col2) std::swap(col1, col2);
        if (col1 < 1 || col2 > m_table.cols) throw RuntimeError(ErrorNumber::SubscriptOutOfRange);
        for (int c = col1; c <= col2; ++c)
            m_table.colWidths[std::size_t(c - 1)] = std::max(0.0, value);
        return;
    case TableSetting::Span:
        forCells(row1, col1, row2, col2,
                 [&](Cell& cell) { cell.span = std::max(1, static_cast<int>(std::nearbyint(value))); });
        return;
    case TableSetting::Align:
        forCells(row1, col1, row2, col2,
                 [&](Cell& cell) { cell.align = static_cast<int>(std::nearbyint(value)); });
        return;
    case TableSetting::Bold:
        forCells(row1, col1, row2, col2, [&](Cell& cell) { cell.bold = value != 0; });
        return;
    case TableSetting::Underline:
        forCells(row1, col1, row2, col2, [&](Cell& cell) { cell.underline = value != 0; });
        return;
    case TableSetting::Text: {
        // Up to 15 significant digits, so 0.1 is written as "0.1".
        const QString text = QString::number(value, 'g', 15);
        forCells(row1, col1, row2, col2, [&](Cell& cell) { cell.text = text; });
        return;
    }
    // Counts go through the two-argument overload; here they fall to the throw.
    case TableSetting::Rows:
    case TableSetting::Cols:
        break;
    }
    throw RuntimeError(ErrorNumber::InvalidCall);
}

void ReportDocument::TableCell(TableSetting setting, int row1, int col1, int row2, int col2,
                               std::string_view text) {
    // Only Text takes a string; forCells still throws when no table is being defined.
    if (setting != TableSetting::Text) throw RuntimeError(ErrorNumber::TypeMismatch);
    const QString value = QString::fromUtf8(text.data(), qsizetype(text.size()));
    forCells(row1, col1, row2, col2, [&](Cell& cell) { cell.text = value; });
}

void ReportDocument::EndTable() {
    if (!m_inTable) return;
    m_inTable = false;
    // Pending runs are placed first, so the table starts on a line of its own.
    flushLine();
    const Table& table = m_table;
    const auto cellAt = [&](int r, int c) -> const Cell& {
        return table.cells[std::size_t(r * table.cols + c)];
    };
    const auto cellFont = [&](const Cell& cell) {
        ReportFontSpec font = m_font;
        font.bold = font.bold || cell.bold;
        font.underline = font.underline || cell.underline;
        return font;
    };

    // Widths as set; a column left unset is as wide as its widest single-column cell.
    std::vector<double> widths(std::size_t(table.cols));
    for (int c = 0; c < table.cols; ++c) {
        double width = table.colWidths[std::size_t(c)];
        if (width < 0) {
            width = 0;
            for (int r = 0; r < table.rows; ++r)
                if (cellAt(r, c).span == 1)
                    for (const QString& line : splitLines(cellAt(r, c).text))
                        width = std::max(width, widthOf(line, cellFont(cellAt(r, c))));
            width += 2 * CELL_PADDING_X;
        }
        widths[std::size_t(c)] = width;
    }
    // colX holds the column edges from the left margin, and colX.back() is the table's right edge.
    std::vector<double> colX(std::size_t(table.cols) + 1, m_marginLeft);
    for (int c = 0; c < table.cols; ++c)
        colX[std::size_t(c) + 1] = colX[std::size_t(c)] + widths[std::size_t(c)];

    bool firstRowOnPage = true;
    for (int r = 0; r < table.rows; ++r) {
        double height = 0;
        for (int c = 0; c < table.cols; ++c) {
            const QFontMetricsF& metrics = metricsOf(cellFont(cellAt(r, c)));
            height = std::max(height, double(splitLines(cellAt(r, c).text).size()) * metrics.lineSpacing());
        }
        height += 2 * CELL_PADDING_Y;
        // Rows are never split or squeezed: a row that does not fit goes to the next page.
        if (m_y + height > bottomLimit() && m_y > m_marginTop) {
            finishPage();
            beginPage();
            firstRowOnPage = true;
        }
        // Only the first row on each page draws a top rule; every row draws its own bottom rule,
        // so rules between rows are not doubled.
        if (firstRowOnPage && m_tableBorder != BORDER_NONE)
            m_pages.back().lines.push_back({colX.front(), m_y, colX.back(), m_y});
        firstRowOnPage = false;
        drawTableRow(r, m_y, height, colX);
        m_y += height;
    }
    m_x = m_marginLeft;
    // m_y is left below the last row, and the definition is cleared so the next table starts
    // empty.
    m_table = {};
}

void ReportDocument::drawTableRow(int row, double top, double height, const std::vector<double>& colX) {
    ReportPage& page = m_pages.back();
    const int cols = m_table.cols;
    const bool lines = m_tableBorder != BORDER_NONE;
    if (lines) {
        // The row draws its bottom rule and left edge; each cell adds its right edge, so the
        // columns a span covers have no inner lines.
        page.lines.push_back({colX.front(), top + height, colX.back(), top + height});
        page.lines.push_back({colX.front(), top, colX.front(), top + height});
    }
    for (int c = 0; c < cols;) {
        const Cell& cell = m_table.cells[std::size_t(row * cols + c)];
        // A span is clipped at the last column. Example: with 4 columns, a span of 5 from column
        // index 2 ends at index 3.
        const int last = std::min(cols, c + cell.span) - 1;
        const double x = colX[std::size_t(c)];
        const double width = colX[std::size_t(last) + 1] - x;
        if (lines) page.lines.push_back({x + width, top, x + width, top + height});

        ReportFontSpec font = m_font;
        font.bold = font.bold || cell.bold;
        font.underline = font.underline || cell.underline;
        const QFontMetricsF& metrics = metricsOf(font);
        const QStringList textLines = splitLines(cell.text);
        const bool centreVertically = cell.align == ALIGN_LEFT_CENTRE || cell.align == ALIGN_CENTRE_CENTRE;
        // Centring uses the row height, which includes the padding; other codes start one padding
        // below the row top.
        double lineTop = centreVertically
                             ? top + (height - double(textLines.size()) * metrics.lineSpacing()) / 2
                             : top + CELL_PADDING_Y;
        for (const QString& line : textLines) {
            // Empty lines draw nothing but still take their line spacing.
            if (!line.isEmpty()) {
                const double lineWidth = metrics.horizontalAdvance(line);
                const double lineX =
                    cell.align == ALIGN_CENTRE_CENTRE ? x + (width - lineWidth) / 2 : x + CELL_PADDING_X;
                page.texts.push_back({lineX, lineTop, lineTop + metrics.ascent(), lineWidth,
                                      line.toStdString(), font, ReportItemRole::TableCell});
            }
            lineTop += metrics.lineSpacing();
        }
        // Cells covered by a span are skipped, so their text and settings are never drawn.
        c = last + 1;
    }
}

} // namespace kestrav::reportengine
