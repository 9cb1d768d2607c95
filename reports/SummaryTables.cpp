/*
 * Writes the Summary Report's two side-by-side result tables. beginTwoColumnTable sets the column
 * samples and bold, underlined headings and returns the table still open. Each caller fills it,
 * then sizes it from frame.ColumnSamples and calls end(). The performance column places its rows
 * according to animal type, while the protein column has a fixed layout. writeConcentrationsTable
 * rewrites the simulation's UnitLabel before each unit it prints, so the shared label ends up
 * holding the MP, Ca and P target unit.
 */
#include "reports/SummaryTables.h"

#include "reports/ReportText.h"
#include "reports/SectionWriting.h"
#include "state/Vocabulary.h"

namespace kestrav::reports {

namespace {

constexpr UnitChoice GAIN{{"kg", 1, "0.00"}, {"lbs", KG_TO_LBS, "0.00"}};
constexpr UnitChoice PROTEIN{{" (g/d)", 1, "0"}, {" (lbs/d)", G_TO_LBS, "0.000"}};
// A value per kg becomes a value per lb by dividing by the pounds per kilogram, hence the
// reciprocal factor.
constexpr UnitChoice DENSITY{{"Mcal/kg DM", 1, "0.00"}, {"Mcal/lbs DM", 1 / KG_TO_LBS, "0.00"}};
constexpr UnitChoice DCAD_UNITS{{" (mEQ/kg)", 1, "0"}, {" (mEQ/lb)", 1 / KG_TO_LBS, "0"}};
constexpr UnitChoice ENERGY_TARGET{{" (Mcal/kg)", 1, "0.00"}, {" (Mcal/lbs)", 1 / KG_TO_LBS, "0.00"}};
// The target factor turns g/kg into lbs/lbs, and its four decimals keep the small ratio visible.
constexpr UnitChoice TARGET{{" (g/kg)", 1, "0"}, {" (lbs/lbs)", G_PER_KG_TO_LBS_PER_LB, "0.0000"}};

// The performance table needs 19 rows for the heifer layout, which reaches row 15. The
// concentration table's 14 rows end with DCAD.
constexpr int PERFORMANCE_ROWS = 19;
constexpr int CONCENTRATION_ROWS = 14;

// "value (unit)" of the first column of the performance table.
std::string valueWithUnit(double value, const UnitSet& units) {
    return unitValueText(value, units) + " (" + std::string(units.text) + ")";
}

// Protein per day: metric values marked (t) go through their decimal text.
std::string proteinText(float grams, bool metricUnits, bool decimalText) {
    const UnitSet& units = PROTEIN(metricUnits);
    // In metric with decimalText set, the float is formatted through its decimal text. Every other
    // case goes through unitValueText and its conversion.
    const std::string number =
        metricUnits && decimalText ? patternOfText(grams, units.pattern) : unitValueText(grams, units);
    return number + std::string(units.text);
}

void writePerformanceColumn(ReportTable& table, const SimulationState& s) {
    const ModelResults& r = s.Results;
    const UnitSet& perDay = SUMMARY_PER_DAY(s.MetricUnits);
    const UnitSet& gain = GAIN(s.MetricUnits);
    // Both strings are built once, because two of the animal-type branches each print them on
    // different rows.
    const std::string intakeLevel = "DMI/Maint. DMI :  " + patternText(r.IntakeLevel, "0.00");
    const std::string weightChange =
        "Daily Weight Change due to Reserves :  " + valueWithUnit(r.BWChange, perDay);

    table.text(3, 1, "DMI - Actual :  " + valueWithUnit(r.ActualDMIOut, perDay));
    table.text(4, 1, "DMI - Predicted :  " + valueWithUnit(r.PredictedDMIOut, perDay));
    // The rows differ by type: a cow uses rows 6, 7, 9, 11 and 13, a heifer rows 6–15, and a dry
    // cow rows 6, 7, 9, 11 and 13 with other content. Any other type shows only the two DMI rows.
    if (s.AnimalType == AnimalTypes::LactatingCow) {
        table.text(6, 1, "NEl Allowable Milk :  " + valueWithUnit(r.NElAllowableMilk, perDay));
        table.text(7, 1, "MP Allowable Milk :  " + valueWithUnit(r.MPAllowableMilk, perDay));
        table.text(9, 1, "Milk Production :  " + valueWithUnit(s.MilkProduction, perDay));
        table.text(11, 1, r.CSChangeText);
        table.text(13, 1, weightChange);
    } else if (s.AnimalType == AnimalTypes::ReplacementHeifer) {
        table.text(6, 1,
                   "Energy Allowable ADG (w/o Conceptus) :  " + valueWithUnit(r.EnergyAllowableADG, gain));
        table.text(7, 1,
                   "Energy Allowable ADG (with Conceptus) :  " +
                       valueWithUnit(r.EnergyAllowableADGConc, gain));
        table.text(9, 1, "MP Allowable ADG (w/o Conceptus) :  " + valueWithUnit(r.MPAllowableADG, gain));
        table.text(10, 1,
                   "MP Allowable ADG (with Conceptus) :  " + valueWithUnit(r.MPAllowableADGConc, gain));
        table.text(12, 1, "Target ADG (w/o Conceptus) :  " + valueWithUnit(r.TargetADGOut, gain));
        table.text(13, 1, "Target ADG (with Conceptus) :  " + valueWithUnit(r.TargetADGConc, gain));
        table.text(15, 1, intakeLevel);
    } else if (s.AnimalType == AnimalTypes::DryCow) {
        table.text(6, 1, "Target ADG (w/o Conceptus) :  " + valueWithUnit(r.TargetADGOut, gain));
        table.text(7, 1, "Target ADG (with Conceptus) :  " + valueWithUnit(r.TargetADGConc, gain));
        table.text(9, 1, intakeLevel);
        table.text(11, 1, r.CSChangeText);
        table.text(13, 1, weightChange);
    }
}

// Crude protein of the diet from one protein fraction, % DM; a 32-bit value printed by its text.
std::string crudeProteinText(const SimulationState& s, float fractionOfCP) {
    const ModelResults& r = s.Results;
    // CPSupply is divided by DMI in grams and scaled by the fraction in percent. For example, 3000
    // / 20000 × 40 gives 6.0, and the result is narrowed to float before being formatted.
    const float percent =
        static_cast<float>(double(r.CPSupply) / (double(s.TotalDMI) * 1000) * (double(fractionOfCP) * 100));
    return patternOfText(percent, "0.0") + " (%DM)";
}

void writeProteinColumn(ReportTable& table, const SimulationState& s) {
    const ModelResults& r = s.Results;
    const bool metric = s.MetricUnits;
    // RDP and RUP figures take the decimal-text path in metric units; the bacterial and endogenous
    // MP figures do not.
    table.text(3, 2, "RDP Required :  " + proteinText(r.RDPReq, metric, true));
    table.text(4, 2, "RDP Supplied :  " + proteinText(r.RDPSupplyG, metric, true));
    table.text(5, 2, "RDP Balance :  " + proteinText(r.RDPBalance, metric, true));
    table.text(7, 2, "RUP Required :  " + proteinText(r.RUPReq, metric, true));
    table.text(8, 2, "RUP Supplied :  " + proteinText(r.RUPSupplyG, metric, true));
    table.text(9, 2, "RUP Balance :  " + proteinText(r.RUPBalance, metric, true));
    table.text(11, 2, "MP - Bacterial :  " + proteinText(r.MPBact, metric, false));
    const UnitSet& protein = PROTEIN(metric);
    // DigRUPOut is in kilograms: it becomes grams through ×1000, or pounds through KG_TO_LBS, and
    // is then printed in the protein pattern.
    const std::string rup = metric ? patternText(double(r.DigRUPOut) * 1000, protein.pattern)
                                   : patternText(double(r.DigRUPOut) * KG_TO_LBS, protein.pattern);
    table.text(12, 2, "MP - RUP :  " + rup + std::string(protein.text));
    table.text(13, 2, "MP - Endogenous :  " + proteinText(r.MPEndogenous, metric, false));
    // DietCPFrac is a fraction, hence the ×100. RDPShareOfDM on the next row is printed as it
    // stands.
    table.text(15, 2, "CP - Diet :  " + patternText(double(r.DietCPFrac) * 100, "0.0") + " (%DM)");
    table.text(16, 2, "CP - RDP :  " + patternOfText(static_cast<float>(r.RDPShareOfDM), "0.0") + " (%DM)");
    table.text(17, 2, "CP - RUP :  " + crudeProteinText(s, r.RUPFracCP));
}

// "label value unit" with the value in the set's pattern.
std::string line(std::string_view label, double value, const UnitSet& units, std::string_view unit) {
    return std::string(label) + unitValueText(value, units) + std::string(unit);
}

std::string percentOfDM(std::string_view label, double value, std::string_view pattern = "0.0") {
    return std::string(label) + patternText(value, pattern) + " (%DM)";
}

// A borderless table of two wide columns under two bold, underlined headings; row 2 stays empty.
ReportTable beginTwoColumnTable(ReportFrame& frame, int rows, std::string_view left, std::string_view right) {
    frame.ColumnSamples = {blanks(100), blanks(100)};
    ReportTable table(frame.document(), rows, 2, reportengine::BORDER_NONE);
    table.text(1, 1, left);
    table.text(1, 2, right);
    table.bold(1, 1, 1, 2);
    table.underline(1, 1, 1, 2);
    // The table is returned still open, and the caller must finish it with end().
    return table;
}

} // namespace

void writePerformanceTable(ReportFrame& frame) {
    const SimulationState& s = frame.simulation();
    ReportTable table = beginTwoColumnTable(frame, PERFORMANCE_ROWS, "Animal Performance", "Protein Values");
    writePerformanceColumn(table, s);
    writeProteinColumn(table, s);
    table.widthsFrom(frame.ColumnSamples);
    table.end();
}

void writeConcentrationsTable(ReportFrame& frame) {
    SimulationState& s = frame.simulation();
    const ModelResults& r = s.Results;
    const bool metric = s.MetricUnits;
    const double dmi = s.TotalDMI;
    ReportTable table =
        beginTwoColumnTable(frame, CONCENTRATION_ROWS, "Diet Concentrations", "Target Diet Concentrations");

    const UnitSet& density = DENSITY(metric);
    const std::string densityUnit = " (" + std::string(density.text) + ")";
    table.text(3, 1, percentOfDM("NDF :  ", double(r.DietNDF) * 100));
    // Forage NDF and NFC are intakes, so they are divided by DMI. NDF, ADF and TDN are fractions
    // and are only scaled by 100.
    table.text(4, 1, percentOfDM("Forage NDF :  ", r.ForageNDFIntake / dmi * 100));
    table.text(5, 1, percentOfDM("ADF :  ", double(r.DietADF) * 100));
    table.text(6, 1, percentOfDM("NFC :  ", r.NFCIntake / dmi * 100));
    table.text(7, 1, percentOfDM("Undiscounted TDN :  ", double(r.DietTDN) * 100, "0"));
    table.text(8, 1, line("ME :  ", r.DietME, density, densityUnit));
    table.text(9, 1, line("NEl :  ", r.DietNEl, density, densityUnit));
    table.text(10, 1, line("NEg :  ", r.DietNEg, density, densityUnit));
    // DietSupplied is in grams and is taken to kilograms before dividing by DMI. For example, 100
    // g in 20 kg prints 0.5.
    table.text(11, 1, percentOfDM("Ca :  ", r.MineralTable[1].DietSupplied / 1000.0 / dmi * 100));
    table.text(12, 1, percentOfDM("P :  ", r.MineralTable[2].DietSupplied / 1000.0 / dmi * 100));
    // DietEE is printed without scaling.
    table.text(13, 1, percentOfDM("Ether-Extract :  ", r.DietEE));
    // UnitLabel is overwritten and passed straight back in; the later blocks overwrite it again.
    s.UnitLabel = DCAD_UNITS(metric).text;
    table.text(14, 1, line("DCAD :  ", r.DCAD, DCAD_UNITS(metric), s.UnitLabel));

    s.UnitLabel = ENERGY_TARGET(metric).text;
    // The energy target is labelled with the same ME/NEl basis test used elsewhere in the report.
    table.text(3, 2,
               line(onMetabolizableEnergyBasis(s) ? "ME :  " : "NEl :  ", r.EnergyReqPerKgDMI,
                    ENERGY_TARGET(metric), s.UnitLabel));
    const UnitSet& target = TARGET(metric);
    // This is the last assignment, so UnitLabel keeps this unit after the function returns.
    s.UnitLabel = target.text;
    table.text(4, 2, line("MP :  ", r.MPReqPerKgDMI, target, s.UnitLabel));
    table.text(6, 2, line("Ca :  ", r.CaReqPerKgDMI, target, s.UnitLabel));
    table.text(7, 2, line("P :  ", r.PReqPerKgDMI, target, s.UnitLabel));

    table.widthsFrom(frame.ColumnSamples);
    table.end();
}

} // namespace kestrav::reports
