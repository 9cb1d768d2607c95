#pragma once

#include "reports/ReportFrame.h"

#include <string>
#include <string_view>
#include <vector>

// The building blocks every report section is written with: its start on the page, its title,
// headings, line breaks and tables.
namespace kestrav::reports {

inline constexpr std::string_view CRLF = "\r\n";

// `count` line breaks.
std::string lineBreaks(int count);
// `count` blanks, the sample texts that fix column widths.
std::string blanks(int count);

// The start of every section but "Mineral Requirements": back to the user's orientation after the
// landscape section, then the room check.
void beginSection(ReportFrame& frame, int nLines, bool addBlankLines = true);

// The section title: bold, four points above the body size, two line breaks; then body text again.
void writeTitle(ReportFrame& frame, std::string_view title);
// A heading: bold and underlined, followed by `breaks` line breaks, written in the heading's style.
void writeHeading(reportengine::ReportDocument& doc, std::string_view heading, int breaks);
// The start of a section that lists its inputs first: beginSection, the title, the inputs heading.
void beginSectionWithInputs(ReportFrame& frame, int nLines, std::string_view title,
                            std::string_view inputsHeading);
// After a section's inputs: two line breaks, the body size again (a table may have shrunk the font)
// and the calculation heading.
void beginCalculation(ReportFrame& frame, std::string_view heading);
// A block heading: underlined only, followed by `breaks` line breaks.
void writeUnderlined(reportengine::ReportDocument& doc, std::string_view heading, int breaks);

// One line of a section: its whole text (label, value and unit) and the line breaks that end it
// (0: the next text continues the line; 2: an empty line follows).
struct ReportLine {
    std::string text;
    int breaks = 1;
};
// Each line written with one AppendText.
void writeLines(reportengine::ReportDocument& doc, const std::vector<ReportLine>& lines);

// Energy figures are metabolizable energy for a replacement heifer up to day 259 of pregnancy and net
// energy for lactation otherwise (from day 260 the heifer is fed like a cow).
bool onMetabolizableEnergyBasis(const SimulationState& s);

// Width of a text in the reports window's own font (its design font), twips.
double windowTextWidth(std::string_view text);

// One table of the document, begun on construction and drawn by end(). Rows and columns count from 1.
class ReportTable {
  public:
    ReportTable(reportengine::ReportDocument& doc, int rows, int cols, int border);

    void text(int row, int col, std::string_view text);
    void bold(int row1, int col1, int row2, int col2);
    void underline(int row1, int col1, int row2, int col2);
    void align(int row1, int col1, int row2, int col2, int code);
    // The cell covers `columns` columns, itself included.
    void span(int row, int col, int columns);
    void width(int col, double twips);
    // Each column as wide as its sample text in the document's current font: the first `columns`
    // columns, or one column per sample.
    void widthsFrom(const std::vector<std::string>& samples);
    void widthsFrom(const std::vector<std::string>& samples, std::size_t columns);
    void end();

  private:
    reportengine::ReportDocument& m_doc;
};

} // namespace kestrav::reports
