/*
 * Writes report text into a ReportDocument through a ReportFrame: line-break and blank strings,
 * section starts, titles and headings, and a table wrapper. Font state is modal. Each helper
 * switches bold or underline on before its text and off after it, so a caller resumes in body
 * style, and writeTitle also resets the size to frame.BodyFontSize. ReportTable calls StartTable
 * when it is constructed, sends every setting through TableCell, and calls EndTable only from
 * end(), so every table must call end() after its widths are set.
 */
#include "reports/SectionWriting.h"

#include "state/Vocabulary.h"

#include <QFontMetricsF>

namespace kestrav::reports {

// Appends `count` CRLF pairs. For example, 2 gives "\r\n\r\n", and 0 or a negative count gives an
// empty string.
std::string lineBreaks(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += CRLF;
    return text;
}

std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

void beginSection(ReportFrame& frame, int nLines, bool addBlankLines) {
    // The user's orientation is restored first, so EnsureRoom checks room for nLines (narrowed to
    // int16_t) on the page the section will actually print on.
    frame.RestoreUserOrientation();
    frame.EnsureRoom(static_cast<int16_t>(nLines), addBlankLines);
}

void writeTitle(ReportFrame& frame, std::string_view title) {
    reportengine::ReportDocument& doc = frame.document();
    doc.setFontBold(true);
    // The size is set back to BodyFontSize afterwards, not to the size in force before, so any
    // smaller size left by an earlier table is discarded.
    doc.setFontSize(frame.BodyFontSize + 4);
    doc.AppendText(std::string(title) + lineBreaks(2));
    doc.setFontBold(false);
    doc.setFontSize(frame.BodyFontSize);
}

void writeHeading(reportengine::ReportDocument& doc, std::string_view heading, int breaks) {
    doc.setFontBold(true);
    doc.setFontUnderline(true);
    doc.AppendText(heading);
    // Underline is switched off before the breaks but bold only after them, so just the heading
    // text is underlined.
    doc.setFontUnderline(false);
    doc.AppendText(lineBreaks(breaks));
    doc.setFontBold(false);
}

void beginSectionWithInputs(ReportFrame& frame, int nLines, std::string_view title,
                            std::string_view inputsHeading) {
    beginSection(frame, nLines);
    writeTitle(frame, title);
    writeHeading(frame.document(), inputsHeading, 2);
}

void beginCalculation(ReportFrame& frame, std::string_view heading) {
    reportengine::ReportDocument& doc = frame.document();
    // These breaks are written before the size is reset, so they keep whatever size the previous
    // table left.
    doc.AppendText(lineBreaks(2));
    doc.setFontSize(frame.BodyFontSize);
    writeHeading(doc, heading, 2);
}

void writeUnderlined(reportengine::ReportDocument& doc, std::string_view heading, int breaks) {
    doc.setFontUnderline(true);
    doc.AppendText(heading);
    doc.setFontUnderline(false);
    doc.AppendText(lineBreaks(breaks));
}

void writeLines(reportengine::ReportDocument& doc, const std::vector<ReportLine>& lines) {
    // The text and its breaks go out in one AppendText; a line with breaks 0 lets the next line's
    // text continue on the same line.
    for (const ReportLine& line : lines)
        doc.AppendText(line.text + lineBreaks(line.breaks));
}

bool onMetabolizableEnergyBasis(const SimulationState& s) {
    // The day-259 bound is inclusive: 259 days pregnant gives true and 260 gives false. Any other
    // animal type always gives false.
    return s.AnimalType == AnimalTypes::ReplacementHeifer && s.DaysPregnant <= 259;
}

double windowTextWidth(std::string_view text) {
    // The window's design font; measured at the document's resolution so the result is in twips.
    static const QFontMetricsF* metrics =
        new QFontMetricsF(reportengine::reportQFont({"MS Sans Serif", 8.25f}));
    // The explicit size means the string_view need not be null-terminated.
    return metrics->horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

ReportTable::ReportTable(reportengine::ReportDocument& doc, int rows, int cols, int border) : m_doc(doc) {
    m_doc.StartTable();
    m_doc.setTableBorder(border);
    m_doc.TableCell(reportengine::TableSetting::Cols, cols);
    m_doc.TableCell(reportengine::TableSetting::Rows, rows);
}

void ReportTable::text(int row, int col, std::string_view text) {
    m_doc.TableCell(reportengine::TableSetting::Text, row, col, text);
}

void ReportTable::bold(int row1, int col1, int row2, int col2) {
    m_doc.TableCell(reportengine::TableSetting::Bold, row1, col1, row2, col2, 1.0);
}

void ReportTable::underline(int row1, int col1, int row2, int col2) {
    m_doc.TableCell(reportengine::TableSetting::Underline, row1, col1, row2, col2, 1.0);
}

void ReportTable::align(int row1, int col1, int row2, int col2, int code) {
    m_doc.TableCell(reportengine::TableSetting::Align, row1, col1, row2, col2, double(code));
}

void ReportTable::width(int col, double twips) {
    m_doc.TableCell(reportengine::TableSetting::ColWidth, 0, col, twips);
}

void ReportTable::span(int row, int col, int columns) {
    m_doc.TableCell(reportengine::TableSetting::Span, row, col, double(columns));
}

void ReportTable::widthsFrom(const std::vector<std::string>& samples) {
    widthsFrom(samples, samples.size());
}

void ReportTable::widthsFrom(const std::vector<std::string>& samples, std::size_t columns) {
    // The loop stops at the smaller of `columns` and the sample count. Sample i sets column i+1,
    // measured with the document's TextWidth in its current font rather than with windowTextWidth.
    for (std::size_t i = 0; i < columns && i < samples.size(); ++i)
        width(int(i) + 1, m_doc.TextWidth(samples[i]));
}

void ReportTable::end() {
    m_doc.EndTable();
}

} // namespace kestrav::reports
