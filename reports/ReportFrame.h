#pragma once

#include "reportengine/ReportDocument.h"
#include "reportengine/ReportPreview.h"
#include "state/SimulationState.h"

#include <QDateTime>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What every report section shares: the document set-up, the dispatch of the ticked list items to
// the section writers, the page header and footer, the room check before a block and the switch to
// and from the one landscape section. One frame belongs to one reports window.
namespace kestrav::reports {

enum class ReportSection {
    SummaryReport,
    Pregnancy,
    Lactation,
    Growth,
    Reserves,
    TargetWeights,
    EnergyProteinSupply,
    Minerals,
    AminoAcidSupply,
    Maintenance,
    DMI,
    CalfRequirements,
};

// The section a report list item selects, by the item's exact text.
std::optional<ReportSection> sectionForItem(std::string_view itemText);

// One item of the report component list, in list order.
struct ReportListItem {
    std::string text;
    bool ticked = false;
};

class ReportFrame {
  public:
    using SectionWriter = std::function<void()>;

    // The set-up gives `previewZoom`, when there is one, the zoom of the settings.
    ReportFrame(reportengine::ReportDocument& document, SimulationState& state,
                reportengine::PreviewZoom* previewZoom = nullptr);

    reportengine::ReportDocument& document() { return m_document; }
    SimulationState& simulation() { return m_state; }

    // A section without a writer writes nothing.
    void setSectionWriter(ReportSection section, SectionWriter writer);
    // The clock of the header and footer dates; tests fix it.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // Builds the whole document from the list: SetUpPrinter, then PrintSelectedSections.
    void GenerateReport(const std::vector<ReportListItem>& items);
    // Document name, fonts, margins, placeholder header and footer, preview zoom; starts the document.
    void SetUpPrinter();
    // Writes the ticked sections in list order, remembers the selection and ends the document.
    void PrintSelectedSections(const std::vector<ReportListItem>& items);
    // Header and footer from the simulation's header and footer items.
    void SetHeaderFooter();

    // Before a block of nLines lines: with column samples, shrinks the font (down to the document's
    // smallest size) until the samples fit between the margins; then starts a new page when fewer
    // than nLines + 5 line heights remain above the bottom edge of the paper, or, when blank lines are
    // wanted and the block is not near the top of the page, writes five empty lines. A page on which
    // nothing has been written is never left empty for a new one.
    void EnsureRoom(int16_t nLines, bool AddBlankLines);
    void EnsureRoom(int16_t nLines, const std::vector<std::string>& ColumnSamples, bool AddBlankLines);

    // Orientation between sections. Every section but "Mineral Requirements" begins with
    // RestoreUserOrientation; the landscape section calls BeginLandscape before its first block and
    // EndLandscape after its last.
    void RestoreUserOrientation();
    void BeginLandscape();
    void EndLandscape();
    // Nothing has been written to the document yet.
    bool documentIsEmpty() const;

    // Window variables, as the section writers use them.
    bool RestoreOrientation = false;
    int16_t UserOrientation = reportengine::ORIENTATION_PORTRAIT;
    std::string BodyFontName;
    float BodyFontSize = 12;
    std::string HeaderFontName;
    float HeaderFontSize = 8;
    std::vector<std::string> ColumnSamples;

  private:
    reportengine::ReportDocument& m_document;
    SimulationState& m_state;
    reportengine::PreviewZoom* m_previewZoom;
    std::map<ReportSection, SectionWriter> m_writers;
    std::function<QDateTime()> m_clock;
};

} // namespace kestrav::reports
