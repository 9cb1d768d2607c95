/*
 * Writes the young calf requirements section. It starts with a borderless table of the inputs,
 * then gives the calculation in four underlined groups: allowable gain, maintenance, growth, and
 * protein and fat. Each group is built as a list of ReportLine by a helper that reads only the
 * simulation state, and writeLines appends it. PrintCalfRequirements fixes the order of the
 * groups. Metric or imperial units come from the unit sets chosen by MetricUnits.
 */
#include "reports/ReportSections.h"
#include "reports/ReportText.h"
#include "reports/SectionWriting.h"
#include "state/Units.h"

namespace kestrav::reports {

namespace {

// Every calculation line is indented by five blanks.
const std::string INDENT = blanks(5);

// The double is narrowed to float before formatting, so totals summed in double print at the same
// precision as the float values.
std::string grams(double value) {
    return patternText(static_cast<float>(value), "0") + " (g/day)";
}
std::string gramsOfText(float value) {
    return patternOfText(value, "0") + " (g/day)";
}
std::string mcalOfText(float value) {
    return patternOfText(value, "0.00") + " (Mcal/day)";
}

void writeInputsTable(ReportFrame& frame) {
    const SimulationState& s = frame.simulation();
    const ModelResults& r = s.Results;
    const bool metric = s.MetricUnits;
    // Temperature is stored in Celsius; the imperial text converts it with CelsiusToFahrenheit.
    const std::string temperature =
        metric ? patternText(s.CalfTemperature, "0.0") + " deg. C"
               : patternText(CelsiusToFahrenheit(s.CalfTemperature), "0.0") + " deg. F";
    // The samples are kept on the frame, where widthsFrom reads them to size the two columns at 75
    // blanks each.
    frame.ColumnSamples = {blanks(75), blanks(75), ""};
    // Column 1 fills only rows 1 and 2; column 2 uses all three rows for the diet energies.
    ReportTable table(frame.document(), 3, 2, reportengine::BORDER_NONE);
    table.text(1, 1, "Calf Body Weight :  " + withUnit(s.CalfBodyWeight, WEIGHT_UNITS(metric)));
    table.text(2, 1, "Temperature :  " + temperature);
    table.text(1, 2, "Diet ME :  " + withUnit(r.CalfDietME, DENSITY_UNITS(metric)));
    table.text(2, 2, "Diet NEm :  " + withUnit(r.CalfDietNEm, DENSITY_UNITS(metric)));
    table.text(3, 2, "Diet NEg :  " + withUnit(r.CalfDietNEg, DENSITY_UNITS(metric)));
    table.align(1, 1, 3, 2, reportengine::ALIGN_LEFT_CENTRE);
    table.widthsFrom(frame.ColumnSamples, 2);
    table.end();
}

std::string allowableGainLine(const SimulationState& s) {
    const ModelResults& r = s.Results;
    const UnitSet& perDay = DAILY_UNITS(s.MetricUnits);
    // No energy for gain: the calf loses weight, whatever its protein would allow.
    if (r.CalfADGRaw < 0)
        return INDENT + "Energy Allowable ADG :  Weight Loss" + INDENT + "ADP Allowable Gain :  Weight Loss";
    // Protein gain is turned from grams into kilograms so both gains share one daily unit. For
    // example, 450 becomes 0.45.
    const float proteinGain = static_cast<float>(double(r.CalfProteinAllowableGain) / 1000);
    return INDENT + "Energy Allowable ADG :  " + withUnitOfText(r.CalfEnergyAllowableGain, perDay) + INDENT +
           "ADP Allowable Gain :  " + withUnitOfText(proteinGain, perDay);
}

std::vector<ReportLine> maintenanceLines(const SimulationState& s) {
    const ModelResults& r = s.Results;
    const UnitSet& perDay = DAILY_UNITS(s.MetricUnits);
    const std::string unit(perDay.text);
    // The multiplier is the cold factor plus one, so a cold factor of 0 prints 1.00.
    const float multiplier = static_cast<float>(double(r.CalfColdFactor) + 1);
    return {
        {INDENT + "Total Milk Dry Matter Intake :  " + singleUnitText(r.CalfMilkDMI, perDay) + unit},
        {INDENT + "Total Starter Dry Matter Intake :  " + singleUnitText(r.CalfStarterDMI, perDay) + unit, 2},
        {INDENT + "Net Energy Basal Maintenance Requirement :  0.086 (Mcal/day/BW^0.75)"},
        {INDENT + "Temperature Multiplier :  " + patternText(multiplier, "0.00")},
        {INDENT + "Net Energy Required for Maintenance :  " + mcalOfText(r.CalfNEm)},
        {INDENT + "Dry Matter Intake Required for Maintenance :  " +
             singleUnitOfText(r.CalfDMIMaint, perDay) + unit,
         2},
        {INDENT + "Efficiency of use of ME for NEm :  " + patternOfText(r.CalfKm, "0.00")},
        {INDENT + "Metabolizable Energy Required for Maintenance :  " + patternText(r.MEMaint, "0.00") +
             " (Mcal/day)",
         2},
        {INDENT + "Apparently Digested Protein Required for Maintenance :  " + gramsOfText(r.CalfADPMaint)},
        {INDENT + "Crude Protein Required for Maintenance :  " + gramsOfText(r.CalfCPMaint), 2},
    };
}

std::vector<ReportLine> growthLines(const SimulationState& s) {
    const ModelResults& r = s.Results;
    const UnitSet& perDay = DAILY_UNITS(s.MetricUnits);
    const std::string unit(perDay.text);
    // A calf that eats no more than its maintenance has nothing left for growth: 0.00, never negative.
    const std::string intake = r.CalfDMIGain <= 0 ? "0.00" : singleUnitOfText(r.CalfDMIGain, perDay);
    // Net and metabolizable energy follow the same rule as intake: a value of zero or below prints
    // 0.00.
    const std::string netEnergy = r.CalfNEGain <= 0 ? "0.00" : patternOfText(r.CalfNEGain, "0.00");
    const std::string metabolizable = r.CalfMEGain <= 0 ? "0.00" : patternText(r.CalfMEGain, "0.00");
    return {
        {INDENT + "Intake Available for Growth :  " + intake + unit},
        {INDENT + "Net Energy Available for Growth :  " + netEnergy + " (Mcal/day)"},
        {INDENT + "Efficiency of use of ME for NEg :  " + patternOfText(r.CalfKg, "0.00")},
        {INDENT + "Metabolizable Energy Available for Growth :  " + metabolizable + " (Mcal/day)"},
        {INDENT + "Apparently Digested Protein Required for Growth :  " + gramsOfText(r.CalfADPGain)},
        {INDENT + "Crude Protein Required for Growth :  " + gramsOfText(r.CalfCPGain), 3},
    };
}

std::vector<ReportLine> proteinAndFatLines(const ModelResults& r) {
    return {
        {INDENT + "Total ADP Required :  " + grams(double(r.CalfADPMaint) + r.CalfADPGain) + blanks(10) +
         "Total CP Required :  " + grams(double(r.CalfCPMaint) + r.CalfCPGain)},
        {INDENT + "ADP Balance :  " + grams(r.CalfDPBalance) + blanks(23) +
         "CP Balance :  " + grams(r.CalfCPBalance)},
        {INDENT + "Dietary Fat :  " + patternText(static_cast<float>(double(r.CalfDietFat) * 100), "0.0") +
             "%",
         0},
    };
}

} // namespace

void PrintCalfRequirements(ReportFrame& frame) {
    const SimulationState& s = frame.simulation();
    reportengine::ReportDocument& doc = frame.document();
    // The section's heading and the inputs heading come before the inputs table that
    // writeInputsTable adds.
    beginSectionWithInputs(frame, 14, "Calf Requirements",
                           "Major Inputs Used to Compute Young Calf Requirements");
    writeInputsTable(frame);
    beginCalculation(frame, "Calculation of Young Calf Reqiurements");

    writeUnderlined(doc, "Allowable Gain", 2);
    doc.AppendText(allowableGainLine(s) + lineBreaks(2));
    writeUnderlined(doc, "Maintenance Requirement Calculations", 2);
    writeLines(doc, maintenanceLines(s));
    writeUnderlined(doc, "Growth Requirement Calculations", 2);
    writeLines(doc, growthLines(s));
    writeUnderlined(doc, "Protein & Fat Values", 2);
    writeLines(doc, proteinAndFatLines(s.Results));
}

} // namespace kestrav::reports
