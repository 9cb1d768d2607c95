/*
 * Writes the duodenal amino acid supply section. It begins with intake lines, then a 12-row,
 * 4-column grid table with a header, one row per entry of AMINO_ACIDS, and a totals row. A closing
 * line gives total essential amino acids. Each acid's three values are read from ModelResults
 * through member pointers, so the rows and the column totals walk the same list. The simulation's
 * shared UnitLabel, UnitFactor and NumFormat are set for metric or imperial units and stay set
 * after the section.
 */
#include "reports/ReportSections.h"
#include "reports/ReportText.h"
#include "reports/SectionWriting.h"

#include <array>

namespace kestrav::reports {

namespace {

constexpr double COLUMN_WIDTH = 2500;

// Each entry names one acid and points at its flow, digestible flow and percent-of-MP members in
// ModelResults.
struct AminoAcid {
    const char* name;
    float ModelResults::*flow;
    float ModelResults::*digestibleFlow;
    float ModelResults::*percentOfMP;
};

// In the order of the table.
constexpr std::array<AminoAcid, 9> AMINO_ACIDS = {{
    {"Arginine", &ModelResults::ArgFlow, &ModelResults::DigArgFlow, &ModelResults::ArgPctMP},
    {"Histidine", &ModelResults::HisFlow, &ModelResults::DigHisFlow, &ModelResults::HisPctMP},
    {"Isoleucine", &ModelResults::IleFlow, &ModelResults::DigIleFlow, &ModelResults::IlePctMP},
    {"Leucine", &ModelResults::LeuFlow, &ModelResults::DigLeuFlow, &ModelResults::LeuPctMP},
    {"Lysine", &ModelResults::LysFlow, &ModelResults::DigLysFlow, &ModelResults::LysPctMP},
    {"Methionine", &ModelResults::MetFlow, &ModelResults::DigMetFlow, &ModelResults::MetPctMP},
    {"Phenylalanine", &ModelResults::PheFlow, &ModelResults::DigPheFlow, &ModelResults::PhePctMP},
    {"Threonine", &ModelResults::ThrFlow, &ModelResults::DigThrFlow, &ModelResults::ThrPctMP},
    {"Valine", &ModelResults::ValFlow, &ModelResults::DigValFlow, &ModelResults::ValPctMP},
}};

// The sum of one column over the nine amino acids, histidine first, each step a 32-bit value.
float total(const ModelResults& r, float ModelResults::*AminoAcid::*field) {
    // `field` selects a column: AMINO_ACIDS[i].*field gives that acid's member pointer, and r.*
    // reads its value. Index 1 seeds the sum and the loop skips it, so each acid is added exactly
    // once.
    float sum = r.*(AMINO_ACIDS[1].*field);
    for (std::size_t i = 0; i < AMINO_ACIDS.size(); ++i)
        if (i != 1) sum = static_cast<float>(double(sum) + r.*(AMINO_ACIDS[i].*field));
    return sum;
}

void writeIntakeLines(reportengine::ReportDocument& doc, const SimulationState& s) {
    const ModelResults& r = s.Results;
    // Metric RUP is turned from kilograms into grams by ×1000, while MCP is printed as given.
    // Imperial turns MCP into kilograms (/1000) before converting to pounds. The three breaks
    // after MCP set it apart from the table.
    if (s.MetricUnits) {
        doc.AppendText("Total Dry Matter Intake :  " + patternText(s.TotalDMI, "0.0") + " kg" +
                       lineBreaks(1));
        doc.AppendText("Total RUP :  " + patternText(double(r.RUPSupply) * 1000, "0") + " g/day" +
                       lineBreaks(1));
        doc.AppendText("Total MCP :  " + patternText(r.MCP, "0") + " g/day" + lineBreaks(3));
    } else {
        doc.AppendText("Total Dry Matter Intake :  " + patternText(s.TotalDMI * KG_TO_LBS, "0.0") + " lbs" +
                       lineBreaks(1));
        doc.AppendText("Total RUP :  " + patternText(r.RUPSupply * KG_TO_LBS, "0.000") + " lbs/day" +
                       lineBreaks(1));
        doc.AppendText("Total MCP :  " + patternText(r.MCP / 1000.0 * KG_TO_LBS, "0.000") + " lbs/day" +
                       lineBreaks(3));
    }
}

} // namespace

void PrintAminoAcidSupply(ReportFrame& frame) {
    SimulationState& s = frame.simulation();
    const ModelResults& r = s.Results;
    reportengine::ReportDocument& doc = frame.document();
    s.UnitLabel = s.MetricUnits ? " kg" : " lbs";
    s.UnitFactor = s.MetricUnits ? 1.0f : KG_TO_LBS_FLOAT;
    beginSection(frame, 18);
    writeTitle(frame, "Duodenal Amino Acid Supply");
    writeIntakeLines(doc, s);

    // Totals are summed from the raw values, and the unit factor is applied only when they are
    // formatted, the same way as the rows.
    const float totalFlow = total(r, &AminoAcid::flow);
    const float totalDigestible = total(r, &AminoAcid::digestibleFlow);
    const float totalPercent = total(r, &AminoAcid::percentOfMP);
    s.UnitLabel = s.MetricUnits ? " (g/day)" : " (lbs/day)";
    s.UnitFactor = s.MetricUnits ? 1.0f : G_TO_LBS_FLOAT;
    s.NumFormat = s.MetricUnits ? "0" : "0.000";
    // flowText captures `s` by reference, so it uses the UnitFactor and NumFormat set just above.
    // Metric prints whole grams; imperial prints pounds to three decimals.
    const auto flowText = [&](float grams) { return patternText(double(grams) * s.UnitFactor, s.NumFormat); };
    const auto percentText = [](float percent) { return patternText(percent, "0.00") + "%"; };

    // There are 12 rows: the header in row 1, the acids from row 2, and the totals in row 12.
    ReportTable table(doc, 12, 4, reportengine::BORDER_GRID);
    table.text(1, 1, "Amino Acid");
    table.text(1, 2, "Flow" + s.UnitLabel);
    table.text(1, 3, "DIGAA Flow" + s.UnitLabel);
    table.text(1, 4, "Percent of MP");
    for (std::size_t i = 0; i < AMINO_ACIDS.size(); ++i) {
        const AminoAcid& acid = AMINO_ACIDS[i];
        // Row 1 holds the headings, so Arginine lands in row 2 and Valine in row 10.
        const int row = int(i) + 2;
        table.text(row, 1, acid.name);
        table.text(row, 2, flowText(r.*(acid.flow)));
        table.text(row, 3, flowText(r.*(acid.digestibleFlow)));
        table.text(row, 4, percentText(r.*(acid.percentOfMP)));
    }
    table.text(12, 1, "Totals");
    table.text(12, 2, flowText(totalFlow));
    table.text(12, 3, flowText(totalDigestible));
    table.text(12, 4, percentText(totalPercent));
    table.align(1, 1, 12, 4, reportengine::ALIGN_CENTRE_CENTRE);
    for (int c = 1; c <= 4; ++c)
        table.width(c, COLUMN_WIDTH);
    table.end();

    doc.AppendText(CRLF);
    // TEAAFlow comes straight from the results rather than from the table's totals, and is printed
    // in the same units and format.
    doc.AppendText("Total Essential Amino Acids :  " + flowText(r.TEAAFlow) + s.UnitLabel + lineBreaks(3));
}

} // namespace kestrav::reports
