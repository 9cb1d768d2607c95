/*
 * Writes the Maintenance Requirements section: an input table, then the calculation lines for
 * maintenance energy and metabolizable protein. Replacement heifers get a four-row, three-column
 * input table covering age, coat, temperatures, wind and diet densities. Other animals get a
 * three-row, two-column table on weight, grazing and, when grazing, walking distance and trips.
 * Temperatures, including the lower critical temperature, are stored in Celsius and converted to
 * Fahrenheit for English units. The protein lines store their pattern in the shared NumFormat
 * before formatting.
 */
#include "reports/ReportSections.h"
#include "reports/ReportText.h"
#include "reports/SectionWriting.h"
#include "state/Units.h"
#include "state/Vocabulary.h"

namespace kestrav::reports {

namespace {

// Speeds and distances are multiplied by the English factor when needed and keep two decimals in
// both systems.
constexpr UnitChoice WIND{{" (kph)", 1, "0.00"}, {" (mph)", KPH_TO_MPH, "0.00"}};
constexpr UnitChoice DISTANCE{{" (m)", 1, "0.00"}, {" (ft)", M_TO_FT, "0.00"}};

// Indented lines of the calculation sit under their heading line.
const std::string CALCULATION_INDENT = blanks(10);

std::string temperatureText(float celsius, bool metricUnits, std::string_view pattern) {
    return patternText(metricUnits ? celsius : CelsiusToFahrenheit(celsius), pattern) +
           (metricUnits ? " deg C" : " deg F");
}

// Fills all twelve cells of the four-by-three heifer table, one column at a time.
void writeHeiferInputs(ReportTable& table, const SimulationState& s) {
    const bool metric = s.MetricUnits;
    table.text(1, 1, "Animal Type :  " + s.AnimalType);
    table.text(2, 1, "Age :  " + plainText(s.Age) + " (months)");
    table.text(3, 1, "Body Weight :  " + withUnit(s.BodyWeight, WEIGHT_UNITS(metric)));
    table.text(4, 1, "Coat Condition :  " + s.CoatCondition);
    table.text(1, 2, "Previous Temperature :  " + temperatureText(s.PreviousTemperature, metric, "0.0"));
    table.text(2, 2, "Current Temperature :  " + temperatureText(s.Temperature, metric, "0.0"));
    table.text(3, 2, "Wind Speed :  " + withUnit(s.WindSpeed, WIND(metric)));
    table.text(4, 2, s.Grazing ? "Grazing :  Yes" : "Grazing :  No");
    table.text(1, 3, "Dry Matter Intake :  " + withUnit(s.TotalDMI, INTAKE_UNITS(metric)));
    table.text(2, 3, "Diet ME :  " + withUnit(s.Results.DietME, DENSITY_UNITS(metric)));
    // Labelled NEm, the diet's NEl density is shown: the figure users of the report know.
    table.text(3, 3, "Diet NEm :  " + withUnit(s.Results.DietNEl, DENSITY_UNITS(metric)));
    table.text(4, 3, "Diet NEg :  " + withUnit(s.Results.DietNEg, DENSITY_UNITS(metric)));
}

// Writes three cells of column 1 and two of column 2. Row 3 of column 2 is never written, and both
// written cells in column 2 are empty when the animal is not grazing.
void writeCowInputs(ReportTable& table, const SimulationState& s) {
    const bool metric = s.MetricUnits;
    table.text(1, 1, "Animal Type :  " + s.AnimalType);
    table.text(2, 1, "Body Weight :  " + withUnit(s.BodyWeight, WEIGHT_UNITS(metric)));
    table.text(3, 1, s.Grazing ? "Grazing :  Yes" : "Grazing :  No");
    table.text(1, 2,
               s.Grazing ? "Distance Between Pasture and Milking :  " + withUnit(s.Distance, DISTANCE(metric))
                         : "");
    // Trips are truncated to an int before formatting, so 2.7 prints as 2.
    table.text(2, 2, s.Grazing ? "Number of One-Way Trips :  " + patternOfText(int(s.OneWayTrips), "0") : "");
}

void writeMaintenanceInputs(ReportFrame& frame) {
    const SimulationState& s = frame.simulation();
    const bool heifer = s.AnimalType == AnimalTypes::ReplacementHeifer;
    // Heifers get three 65-blank samples; other animals get a 65-blank column and a wider 90-blank
    // second column, followed by empty entries.
    if (heifer)
        frame.ColumnSamples = {blanks(65), blanks(65), blanks(65), ""};
    else
        frame.ColumnSamples = {blanks(65), blanks(90), "", ""};
    const int rows = heifer ? 4 : 3;
    const int cols = heifer ? 3 : 2;
    ReportTable table(frame.document(), rows, cols, reportengine::BORDER_NONE);
    if (heifer)
        writeHeiferInputs(table, s);
    else
        writeCowInputs(table, s);
    table.align(1, 1, rows, cols, reportengine::ALIGN_LEFT_CENTRE);
    // The column count is read back from the document's current table setting instead of being
    // passed in as cols.
    table.widthsFrom(frame.ColumnSamples,
                     std::size_t(frame.document().TableCell(reportengine::TableSetting::Cols)));
    table.end();
}

std::vector<ReportLine> maintenanceCalculationLines(SimulationState& s) {
    const ModelResults& r = s.Results;
    const bool metric = s.MetricUnits;
    const bool heifer = s.AnimalType == AnimalTypes::ReplacementHeifer;
    const auto t = [](float value, std::string_view pattern) { return patternOfText(value, pattern); };
    std::vector<ReportLine> lines;
    // Only heifers show shrunk body weight, and the basal requirement's unit names SBW for heifers
    // and BW for all other types.
    if (heifer) lines.push_back({"Shrunk Body Weight :  " + withUnit(r.SBW, WEIGHT_UNITS(metric)), 2});
    lines.push_back({"Basal Maintenance Requirement :  " + t(r.NEmCoef, "0.000") +
                         (heifer ? " (Mcal/day/SBW^0.75)" : " (Mcal/day/BW^0.75)"),
                     2});
    lines.push_back({"Adjustment Factors:"});
    // The adjustment lines are written for every animal type, including the lines labelled Heifers
    // Only.
    lines.push_back(
        {CALCULATION_INDENT +
         "Previous Plane of Nutrition Compensation Factor (Heifers Only) :  " + plainText(r.CompFactor)});
    lines.push_back({CALCULATION_INDENT + "Previous Temp Factor (Heifers Only) :  " +
                     t(r.AcclimFactor, "0.00") + " (Mcal/day/SBW^0.75)"});
    lines.push_back(
        {CALCULATION_INDENT + "Grazing Activity : " + t(r.NEmActivity, "0.00") + " (Mcal/day)", 2});
    lines.push_back({"Cold Stress Factors Calculations:"});
    lines.push_back({CALCULATION_INDENT + "Surface Area :  " + t(r.SurfaceArea, "0.00") + " (m^2)"});
    lines.push_back(
        {CALCULATION_INDENT + "Heat Production :  " + t(r.HeatProduction, "0.00") + " (Mcal/m^2/day)"});
    const std::string insulation = " (Mcal/m^2/deg C/day)";
    lines.push_back(
        {CALCULATION_INDENT + "Tissue Insulation :  " + t(r.TissueInsulation, "0.00") + insulation});
    lines.push_back(
        {CALCULATION_INDENT + "External Insulation :  " + t(r.ExternalInsulation, "0.00") + insulation});
    lines.push_back(
        {CALCULATION_INDENT + "Total Insulation :  " + t(r.TotalInsulation, "0.00") + insulation});
    // LCT is stored in Celsius and converted like the input temperatures, but its labels read
    // "deg." with a period.
    lines.push_back({CALCULATION_INDENT + "Lower Critical Temperature :  " +
                     t(metric ? r.LCT : CelsiusToFahrenheit(r.LCT), "0.0") +
                     (metric ? " deg. C" : " deg. F")});
    lines.push_back({CALCULATION_INDENT +
                         "ME Requirement Due to Cold Stress :  " + t(r.MEColdStress, "0.00") + " (Mcal/day)",
                     2});
    lines.push_back({"Heat Stress Adjustment Factor :  " + t(r.HeatStressFactor, "0.00"), 2});
    lines.push_back({"Net Energy Requirement for Maintainence without Cold or Heat Stress :  " +
                     t(r.NEmBasal, "0.00") + " (Mcal/day)"});
    lines.push_back({"Net Energy Requirement for Maintainence with Cold or Heat Stress :  " +
                         t(r.NEmTotal, "0.00") + " (Mcal/day)",
                     2});
    lines.push_back({"Concentration of NEm in Diet :  " + t(r.DietNEDensity, "0.00") + " (Mcal/kg DM)"});
    const UnitSet& dmi = DAILY_UNITS(metric);
    lines.push_back({"DMI Required for Maintenance :  " + singleUnitOfText(r.DMIMaintTotal, dmi) +
                     std::string(dmi.text)});
    // The maintenance intake at the diet's ME density, which is not the model's maintenance ME.
    const float meForMaintenance = static_cast<float>(double(r.DMIMaintTotal) * r.DietME);
    // As an example, a maintenance intake of 5 kg at 2.6 Mcal/kg prints as 13.00.
    lines.push_back({"ME Required for Maintenance :  " + t(meForMaintenance, "0.00") + " (Mcal/day)", 2});

    const UnitSet& protein = PROTEIN_UNITS(metric);
    // NumFormat is written here into shared state and read by mp for each protein line.
    s.NumFormat = std::string(protein.pattern);
    const auto mp = [&](float grams) {
        return patternOfText(singleScaled(grams, protein), s.NumFormat) + std::string(protein.text);
    };
    lines.push_back({"MP Required for Maintenance:  "});
    lines.push_back({CALCULATION_INDENT + "Scurf Requirement :  " + mp(r.MPScurf)});
    lines.push_back({CALCULATION_INDENT + "Urinary Requirement :  " + mp(r.MPUrinary)});
    lines.push_back({CALCULATION_INDENT + "Metabolic Fecal Requirement :  " + mp(r.MPFecal)});
    lines.push_back({CALCULATION_INDENT + "Endogenous Requirement :  " + mp(r.MPEndogenousReq)});
    // The total is the model's MPMaint, not a sum of the four lines above it.
    lines.push_back({CALCULATION_INDENT + "Total :  " + mp(r.MPMaint), 0});
    return lines;
}

} // namespace

// Asks for room for 40 lines with the title; the calculation lines follow the input table.
void PrintMaintenance(ReportFrame& frame) {
    SimulationState& s = frame.simulation();
    reportengine::ReportDocument& doc = frame.document();
    beginSectionWithInputs(frame, 40, "Maintenance Requirements",
                           "Major Inputs Used to Compute Maintenance Requirements");
    writeMaintenanceInputs(frame);
    beginCalculation(frame, "Calculation of Maintenance Reqiurements");
    writeLines(doc, maintenanceCalculationLines(s));
}

} // namespace kestrav::reports
