/*
 * Drives one report. SetUpPrinter sets fonts, margins, a placeholder header and footer and the
 * preview zoom, then starts the document. PrintSelectedSections stamps the real header and footer,
 * runs the writer of each ticked list item in list order, saves the ticks as a bit mask in the
 * state and ends the document. Section writers call EnsureRoom before each block to shrink the
 * font for wide columns and to break pages. UserOrientation and RestoreOrientation are the state
 * shared by the orientation calls around the landscape section.
 */
#include "ReportFrame.h"

#include "ReportStamp.h"
#include "state/Vocabulary.h"

#include <array>
#include <cmath>
#include <utility>

namespace kestrav::reports {

namespace {

// List texts must match these exactly; a text that is not here selects no section and is skipped.
constexpr std::array<std::pair<std::string_view, ReportSection>, 12> SECTION_ITEMS{{
    {"Summary Report", ReportSection::SummaryReport},
    {"Pregnancy Requirements", ReportSection::Pregnancy},
    {"Lactation Requirements", ReportSection::Lactation},
    {"Growth Requirements", ReportSection::Growth},
    {"Reserves Requirements", ReportSection::Reserves},
    {"Target Weights and ADG", ReportSection::TargetWeights},
    {"Energy and Protein Supply", ReportSection::EnergyProteinSupply},
    {"Mineral Requirements", ReportSection::Minerals},
    {"Duodenal Amino Acid Supply", ReportSection::AminoAcidSupply},
    {"Maintenance Requirements", ReportSection::Maintenance},
    {"Dry Matter Intake", ReportSection::DMI},
    {"Calf Requirements", ReportSection::CalfRequirements},
}};

// Blank lines kept between sections, and the minimum room a block asks for on top of its own lines.
constexpr int SECTION_GAP_LINES = 5;

// Under the default rounding mode nearbyint sends halves to the even neighbour: 2.5 gives 2 and
// 3.5 gives 4.
double nearestTwip(double twips) {
    return std::nearbyint(twips);
}

} // namespace

std::optional<ReportSection> sectionForItem(std::string_view itemText) {
    for (const auto& [text, section] : SECTION_ITEMS)
        if (text == itemText) return section;
    return std::nullopt;
}

ReportFrame::ReportFrame(reportengine::ReportDocument& document, SimulationState& state,
                         reportengine::PreviewZoom* previewZoom)
    : m_document(document), m_state(state), m_previewZoom(previewZoom),
      m_clock([] { return QDateTime::currentDateTime(); }) {}

void ReportFrame::setSectionWriter(ReportSection section, SectionWriter writer) {
    m_writers[section] = std::move(writer);
}

void ReportFrame::GenerateReport(const std::vector<ReportListItem>& items) {
    SetUpPrinter();
    PrintSelectedSections(items);
}

void ReportFrame::SetUpPrinter() {
    reportengine::ReportDocument& doc = m_document;
    doc.setDocName("Kestrav - Report");
    BodyFontName = "Times New Roman";
    BodyFontSize = 12;
    HeaderFontName = "Times New Roman";
    HeaderFontSize = 8;
    doc.setFontName(BodyFontName);
    doc.setFontSize(BodyFontSize);
    doc.setMarginLeft(720);
    doc.setMarginRight(720);
    doc.setMarginTop(1080);
    doc.setHeaderMargin(360);
    doc.setFooterMargin(360);
    // The bottom margin keeps the document's own default.
    doc.setHeader({reportengine::ReportStampPart{"Non-Empty"}, reportengine::ReportStampPart{},
                   reportengine::ReportStampPart{}});
    // SetHeaderFooter replaces both placeholders before the first section is written.
    doc.setFooter({reportengine::ReportStampPart{"Non-Empty"}, reportengine::ReportStampPart{},
                   reportengine::ReportStampPart{}});
    doc.setHeaderFont(HeaderFontName, HeaderFontSize);
    if (m_previewZoom) {
        const ZoomSetting zoom = zoomFromSetting(m_state.DefaultZoom);
        m_previewZoom->setZoomMode(int(zoom.mode));
        // The named modes take no percentage; only Percentage mode is given one.
        if (zoom.mode == reportengine::ZoomMode::Percentage) m_previewZoom->setZoom(zoom.percent);
    }
    doc.StartDoc();
}

void ReportFrame::PrintSelectedSections(const std::vector<ReportListItem>& items) {
    // The orientation in force before any section runs is the one that BeginLandscape compares
    // with and RestoreUserOrientation returns to.
    UserOrientation = int16_t(m_document.Orientation());
    RestoreOrientation = false;
    SetHeaderFooter();
    for (const ReportListItem& item : items) {
        if (!item.ticked) continue;
        const std::optional<ReportSection> section = sectionForItem(item.text);
        if (!section) continue;
        const auto writer = m_writers.find(*section);
        if (writer != m_writers.end() && writer->second) writer->second();
    }
    // Bit i is set for ticked item i, so items 0 and 2 ticked give 5. Only the first 31 items
    // count, so the shift never reaches the sign bit of the 32-bit mask.
    int32_t selection = 0;
    for (std::size_t i = 0; i < items.size() && i < 31; ++i)
        if (items[i].ticked) selection += int32_t(1) << i;
    m_state.ReportSelection = selection;
    // SetUpReportList compares this with the next animal type to decide whether the saved mask
    // still fits the list.
    m_state.ReportListWasCalf = m_state.AnimalType == AnimalTypes::YoungCalf;
    m_document.EndDoc();
}

void ReportFrame::SetHeaderFooter() {
    // Read once, so every header and footer part shows the same moment.
    const QDateTime now = m_clock();
    const auto stamp = [&](const std::array<std::string, 3>& items) {
        reportengine::ReportStamp parts;
        for (std::size_t i = 0; i < items.size(); ++i)
            parts[i] = stampPartForItem(items[i], m_state.SimulationFileName, now);
        return parts;
    };
    m_document.setHeader(stamp(m_state.ReportHeaders));
    m_document.setFooter(stamp(m_state.ReportFooters));
}

void ReportFrame::EnsureRoom(int16_t nLines, const std::vector<std::string>& samples, bool AddBlankLines) {
    reportengine::ReportDocument& doc = m_document;
    const double room = doc.PageWidth() - doc.MarginLeft() - doc.MarginRight();
    for (;;) {
        // The total is rounded after each addition, so it can differ from rounding the plain sum
        // once.
        double total = 0;
        for (const std::string& sample : samples)
            total = nearestTwip(total + doc.TextWidth(sample));
        if (total <= room) break;
        const float noted = doc.FontSize();
        // The smaller size stays in force after this call; nothing here restores the body size.
        doc.setFontSize(noted - 1);
        // The document will not go below its smallest size: the samples stay too wide.
        if (doc.FontSize() == noted) break;
    }
    EnsureRoom(nLines, AddBlankLines);
}

void ReportFrame::EnsureRoom(int16_t nLines, bool AddBlankLines) {
    reportengine::ReportDocument& doc = m_document;
    // The line height comes from the current font, so a font shrunk by the other overload gives a
    // smaller need.
    const double lineHeight = doc.TextHeight("A");
    double lines = 0;
    for (int i = 0; i < nLines; ++i)
        lines = nearestTwip(lines + lineHeight);
    const double need = nearestTwip(SECTION_GAP_LINES * lineHeight + lines);
    if (doc.CurrentY() > doc.PageHeight() - need) {
        // A new page gives no more room than an untouched one; breaking would leave a blank page.
        if (!doc.pageIsEmpty()) doc.NewPage();
    } else if (AddBlankLines && doc.CurrentY() > SECTION_GAP_LINES * lineHeight) {
        doc.AppendText("\r\n\r\n\r\n\r\n\r\n");
    }
}

bool ReportFrame::documentIsEmpty() const {
    // Both must hold: a later page with nothing on it yet does not make the document empty.
    return m_document.CurrentPage() == 1 && m_document.pageIsEmpty();
}

void ReportFrame::RestoreUserOrientation() {
    if (!RestoreOrientation) return;
    m_document.setOrientation(UserOrientation);
    // Switching back always starts a new page, and clearing the flag keeps a later section from
    // switching again.
    m_document.NewPage();
    RestoreOrientation = false;
}

void ReportFrame::BeginLandscape() {
    if (documentIsEmpty()) {
        // An empty portrait document is replaced by an empty landscape one, so the report does not
        // begin with a blank page.
        if (UserOrientation == reportengine::ORIENTATION_PORTRAIT) {
            m_document.AbandonDoc();
            m_document.setOrientation(reportengine::ORIENTATION_LANDSCAPE);
            m_document.StartDoc();
        }
    } else if (m_document.Orientation() == reportengine::ORIENTATION_PORTRAIT) {
        // A document that already holds text turns landscape on a fresh page; one that is already
        // landscape is left as it is and continues on the current page.
        m_document.setOrientation(reportengine::ORIENTATION_LANDSCAPE);
        m_document.NewPage();
    }
}

void ReportFrame::EndLandscape() {
    // Only sets the flag; the document stays landscape until a later section calls
    // RestoreUserOrientation.
    if (UserOrientation != reportengine::ORIENTATION_LANDSCAPE) RestoreOrientation = true;
}

} // namespace kestrav::reports
