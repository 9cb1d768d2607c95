#pragma once

#include "reports/ReportFrame.h"

// The two result tables the Summary Report writes between its balance footnote and its ration table.
namespace kestrav::reports {

// "Animal Performance" beside "Protein Values".
void writePerformanceTable(ReportFrame& frame);
// "Diet Concentrations" beside "Target Diet Concentrations"; leaves UnitLabel holding the unit of the
// MP, Ca and P targets.
void writeConcentrationsTable(ReportFrame& frame);

} // namespace kestrav::reports
