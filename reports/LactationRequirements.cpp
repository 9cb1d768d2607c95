/*
 * Writes the Lactation Requirements section: four input lines on milk yield and composition, then
 * a borderless two-column table of eight results. Milk masses use the MILK unit choice, which sets
 * their scaling and label by MetricUnits. The column widths come from samples built out of two of
 * the cell texts, so the columns grow with the values.
 */
#include "reports/ReportSections.h"
#include "reports/ReportText.h"
#include "reports/SectionWriting.h"

namespace kestrav::reports {

namespace {

constexpr UnitChoice MILK{{" (kg/day)", 1, "0.0"}, {" (lbs/day)", KG_TO_LBS, "0.0"}};

} // namespace

void PrintLactation(ReportFrame& frame) {
    const SimulationState& s = frame.simulation();
    const ModelResults& r = s.Results;
    reportengine::ReportDocument& doc = frame.document();
    const UnitSet& milk = MILK(s.MetricUnits);
    const std::string unit(milk.text);
    // Scales a kilogram amount by the chosen unit's factor, formats it with the given pattern and
    // appends the unit label.
    const auto amount = [&](float kg, std::string_view pattern) {
        return patternOfText(singleScaled(kg, milk), pattern) + unit;
    };

    // Every text is composed before the title is written.
    const std::vector<ReportLine> inputs = {
        {"Milk Production :  " + singleUnitText(s.MilkProduction, milk) + unit},
        {"Milk Fat :  " + patternText(s.MilkFat, "0.00") + " (%)"},
        {"True Milk Protein :  " + patternText(s.MilkTrueProtein, "0.00") + " (%)"},
        {"Lactose :  " + patternText(s.MilkLactose, "0.00") + " (%)"},
    };
    const std::string fcm = "Fat Corrected Milk Production :  " + amount(r.FCM, "0.0");
    const std::string mpLact = "MP Requirement for Lactation :  ";
    // The columns are as wide as the two widest cells with room to spare: they follow the values.
    const std::vector<std::string> samples = {fcm + blanks(7), mpLact + patternOfText(r.MPLact, "0.0") + " " +
                                                                   unit + blanks(8)};
    const std::string cells[4][2] = {
        {"Daily Milk Fat Yield :  " + amount(r.MilkFatYield, "0.00"),
         "Daily Milk Protein Yield :  " + amount(r.MilkProteinYield, "0.00")},
        {"Energy Content of Milk :  " + patternOfText(r.NElPerKgMilk, "0.00") + " (Mcal NEl/kg)",
         "NE Requirement for Lactation :  " + patternOfText(r.NElLact, "0.0") + " (Mcal/day)"},
        {fcm, mpLact + patternOfText(r.MPLact, "0") + " (g/day)"},
        {"Energy Allowable Milk :  " + amount(r.NElAllowableMilk, "0.0"),
         "Protein Allowable Milk :  " + amount(r.MPAllowableMilk, "0.0")},
    };

    beginSectionWithInputs(frame, 15, "Lactation Requirements",
                           "Major Inputs Used to Compute Lactation Requirements");
    writeLines(doc, inputs);
    beginCalculation(frame, "Calculation of Lactation Requirements");
    // The samples replace the frame's ColumnSamples before the table reads its widths from them.
    frame.ColumnSamples = samples;
    ReportTable table(doc, 4, 2, reportengine::BORDER_NONE);
    for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 2; ++col)
            table.text(row, col, cells[row - 1][col - 1]);
    table.widthsFrom(frame.ColumnSamples);
    table.end();
}

} // namespace kestrav::reports
