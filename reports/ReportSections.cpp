/*
 * Pairs each section with its writer function and installs the pairs on a frame; the printing
 * order comes from the list, not from this table.
 */
#include "reports/ReportSections.h"

namespace kestrav::reports {

const std::vector<std::pair<ReportSection, SectionWriterFunction>>& sectionWriters() {
    static const std::vector<std::pair<ReportSection, SectionWriterFunction>> writers = {
        {ReportSection::SummaryReport, PrintSummaryReport},
        {ReportSection::TargetWeights, PrintTargetWeights},
        {ReportSection::AminoAcidSupply, PrintAminoAcidSupply},
        {ReportSection::DMI, PrintDMI},
        {ReportSection::Minerals, PrintMinerals},
        {ReportSection::Maintenance, PrintMaintenance},
        {ReportSection::EnergyProteinSupply, PrintEnergyProteinSupply},
        {ReportSection::Pregnancy, PrintPregnancy},
        {ReportSection::Lactation, PrintLactation},
        {ReportSection::Growth, PrintGrowth},
        {ReportSection::Reserves, PrintReserves},
        {ReportSection::CalfRequirements, PrintCalfRequirements},
    };
    return writers;
}

void installSectionWriters(ReportFrame& frame) {
    // The function pointer is copied by an init-capture, because a structured binding cannot be
    // captured before C++20. The frame is captured by reference, so it must outlive the calls.
    for (const auto& [section, writer] : sectionWriters())
        frame.setSectionWriter(section, [&frame, writer = writer] { writer(frame); });
}

} // namespace kestrav::reports
