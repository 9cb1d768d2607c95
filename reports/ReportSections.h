#pragma once

#include "reports/ReportFrame.h"

#include <utility>
#include <vector>

// The report section writers. Each writes its section at the document's current position, reading
// the state and the results of the last model run.
namespace kestrav::reports {

void PrintSummaryReport(ReportFrame& frame);
void PrintTargetWeights(ReportFrame& frame);
void PrintAminoAcidSupply(ReportFrame& frame);
void PrintDMI(ReportFrame& frame);
void PrintMinerals(ReportFrame& frame);
void PrintMaintenance(ReportFrame& frame);
void PrintEnergyProteinSupply(ReportFrame& frame);
void PrintPregnancy(ReportFrame& frame);
void PrintLactation(ReportFrame& frame);
void PrintGrowth(ReportFrame& frame);
void PrintReserves(ReportFrame& frame);
void PrintCalfRequirements(ReportFrame& frame);

using SectionWriterFunction = void (*)(ReportFrame&);

// Every section that has a writer, with its writer. A new section joins the reports by one line in
// this table (ReportSections.cpp).
const std::vector<std::pair<ReportSection, SectionWriterFunction>>& sectionWriters();

// Gives the frame the writer of every section in the table.
void installSectionWriters(ReportFrame& frame);

} // namespace kestrav::reports
