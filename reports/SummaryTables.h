#pragma once

#include "reports/ReportFrame.h"
#include "reports/ReportText.h"

// The two result tables the Summary Report writes between its balance footnote and its ration table.
namespace kestrav::reports {

// Daily amounts as both parts of the report show them.
inline constexpr UnitChoice SUMMARY_PER_DAY{{"kg/day", 1, "0.0"}, {"lbs/day", KG_TO_LBS, "0.0"}};

// "Animal Performance" beside "Protein Values".
void writePerformanceTable(ReportFrame& frame);
// "Diet Concentrations" beside "Target Diet Concentrations"; leaves UnitLabel holding the unit of the
// MP, Ca and P targets.
void writeConcentrationsTable(ReportFrame& frame);

} // namespace kestrav::reports
