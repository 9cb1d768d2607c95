/*
 * Writes the Growth Requirements section: an input table of the animal's weights, intake and diet
 * densities, followed by a list of calculation lines. Replacement heifers get lines on the gain
 * that the energy left after maintenance and pregnancy allows; every other animal type gets lines
 * on the energy its target gain needs. Protein lines follow in both cases. Cows in their third
 * lactation or later get only the inputs and a notice. addProteinLines writes its pattern into the
 * shared NumFormat, and its own formatting then reads it back.
 */
#include "reports/ReportSections.h"
#include "reports/ReportText.h"
#include "reports/SectionWriting.h"
#include "state/Vocabulary.h"

namespace kestrav::reports {

namespace {

// The MP-allowable gains are daily amounts labelled as masses.
constexpr UnitChoice ALLOWABLE_GAIN{{" (kg)", 1, "0.00"}, {" (lbs)", KG_TO_LBS, "0.00"}};
// Maintenance protein and the protein sum are labelled as masses too.
constexpr UnitChoice PROTEIN_MASS{{" (g)", 1, "0"}, {" (lbs)", G_TO_LBS, "0.000"}};

// From the third lactation on the model computes no growth.
constexpr int FULL_GROWN_LACTATION = 3;

// Energies are Mcal/day in both unit systems, so no conversion is applied.
std::string mcal(float value) {
    return patternOfText(value, "0.00") + " (Mcal/day)";
}

// A borderless table of two columns with four label-and-value cells each. Both samples are 75
// blanks, so the widths do not follow the values.
void writeGrowthInputs(ReportFrame& frame) {
    const SimulationState& s = frame.simulation();
    const bool metric = s.MetricUnits;
    // This replaces the frame's ColumnSamples, and the new samples stay there for later readers.
    frame.ColumnSamples = {blanks(75), blanks(75), ""};
    ReportTable table(frame.document(), 4, 2, reportengine::BORDER_NONE);
    table.text(1, 1, "Animal Type :  " + s.AnimalType);
    table.text(2, 1, "Age :  " + plainText(s.Age) + " (months)");
    table.text(3, 1, "Body Weight :  " + withUnit(s.BodyWeight, WEIGHT_UNITS(metric)));
    table.text(4, 1, "Mature Weight :  " + withUnit(s.MatureWeight, WEIGHT_UNITS(metric)));
    table.text(1, 2, "Dry Matter Intake :  " + withUnit(s.TotalDMI, INTAKE_UNITS(metric)));
    table.text(2, 2, "Diet ME :  " + withUnit(s.Results.DietME, DENSITY_UNITS(metric)));
    // Labelled NEm, the diet's NEl density is shown, for every animal type.
    table.text(3, 2, "Diet NEm :  " + withUnit(s.Results.DietNEl, DENSITY_UNITS(metric)));
    table.text(4, 2, "Diet NEg :  " + withUnit(s.Results.DietNEg, DENSITY_UNITS(metric)));
    table.align(1, 1, 4, 2, reportengine::ALIGN_LEFT_CENTRE);
    table.widthsFrom(frame.ColumnSamples, 2);
    table.end();
}

// The energy of the target gain: cows and dry cows.
void addTargetGainLines(std::vector<ReportLine>& lines, const SimulationState& s) {
    const ModelResults& r = s.Results;
    const UnitSet& perDay = DAILY_UNITS(s.MetricUnits);
    lines.push_back({"Target Weight Gain :  " + withUnitOfText(r.TargetSWG, perDay)});
    lines.push_back({"Equivalent Empty Body Gain :  " + withUnitOfText(r.EBG, perDay)});
    lines.push_back({"NE Required For Growth :  " + mcal(r.REGrowth), 2});
    lines.push_back({"Diet NEl Required for Growth :  " + mcal(r.NEGrowth), 2});
}

// The gain the energy allows: replacement heifers.
void addAllowableGainLines(std::vector<ReportLine>& lines, const SimulationState& s) {
    const ModelResults& r = s.Results;
    const UnitSet& perDay = DAILY_UNITS(s.MetricUnits);
    // Only the maintenance intake is taken from the total, not the pregnancy intake.
    const float meAvailable =
        static_cast<float>(static_cast<float>(double(s.TotalDMI) - r.DMIMaintTotal) * double(r.DietME));
    lines.push_back({"NE Required for Maintenance :  " + mcal(r.NEmTotal)});
    lines.push_back({"ME Required for Maintenance :  " + mcal(r.MEMaint), 2});
    lines.push_back(
        {"Dry Matter Intake Required for Maintenance :  " + withUnitOfText(r.DMIMaintTotal, perDay), 2});
    lines.push_back({"ME Requirement for Pregnancy :  " + mcal(r.MEPreg)});
    lines.push_back({"Dry Matter Intake Required for Pregnancy :  " + withUnitOfText(r.DMIPreg, perDay), 2});
    lines.push_back(
        {"Dry Matter Intake Available for Growth :  " + withUnitOfText(r.DMIForGrowth, perDay), 2});
    lines.push_back({"Net Energy Available for Growth :  " + mcal(r.NEAvailGain)});
    lines.push_back({"ME Available for Growth :  " + mcal(meAvailable)});
    lines.push_back(
        {"ME Allowable Gain (without Pregnancy) :  " + withUnitOfText(r.EnergyAllowableADG, perDay)});
    lines.push_back(
        {"ME Allowable Gain (with Pregnancy) :  " + withUnitOfText(r.EnergyAllowableADGConc, perDay), 2});
}

// Takes the state as non-const because it writes NumFormat, which the protein lambda reads for
// each value. Every protein figure, including those in mass units, uses the per-day set's pattern,
// not the mass set's.
void addProteinLines(std::vector<ReportLine>& lines, SimulationState& s) {
    const ModelResults& r = s.Results;
    const UnitSet& perDay = PROTEIN_UNITS(s.MetricUnits);
    const UnitSet& mass = PROTEIN_MASS(s.MetricUnits);
    s.NumFormat = std::string(perDay.pattern);
    const auto protein = [&](float grams, const UnitSet& units) {
        return patternOfText(singleScaled(grams, units), s.NumFormat) + std::string(units.text);
    };
    // Summed in double and rounded once to float: 400 g + 250 g gives 650 g before unit scaling.
    const float maintenanceAndGrowth = static_cast<float>(double(r.MPMaint) + r.MPGrowth);
    const UnitSet& gain = ALLOWABLE_GAIN(s.MetricUnits);
    lines.push_back({"Net Protein Requirement for Growth:  " + protein(r.NPGrowth, perDay)});
    lines.push_back({"Efficiency of use of MP for NPg :  " + patternOfText(r.EffMPGrowth, "0.00")});
    lines.push_back({"MP Required for Growth :  " + protein(r.MPGrowth, perDay), 2});
    lines.push_back({"MP Required for Maintenance :  " + protein(r.MPMaint, mass)});
    lines.push_back({"(Maintenance + Growth) MP Requirement :  " + protein(maintenanceAndGrowth, mass), 2});
    // Allowable gains are formatted with withUnit and the ALLOWABLE_GAIN set, not with the daily
    // or protein sets.
    lines.push_back({"MP Allowable ADG (w/o Conceptus) :  " + withUnit(r.MPAllowableADG, gain)});
    lines.push_back({"MP Allowable ADG (with Conceptus) :  " + withUnit(r.MPAllowableADGConc, gain)});
}

std::vector<ReportLine> growthCalculationLines(SimulationState& s) {
    const ModelResults& r = s.Results;
    const UnitSet& weight = WEIGHT_UNITS(s.MetricUnits);
    std::vector<ReportLine> lines = {
        {"Shrunk Body Weight :  " + withUnitOfText(r.SBW, weight)},
        {"Ratio of Standard Reference Weight to Mature SBW :  " + patternOfText(r.SRWScale, "0.00")},
        {"Equivalent Shrunk Body Weight :  " + withUnitOfText(r.EQSBW, weight)},
        {"Equivalent Empty Body Weight :  " + withUnitOfText(r.EQEBW, weight), 2},
    };
    // Only replacement heifers take the allowable-gain lines; every other animal type, not only
    // cows, takes the target-gain lines.
    if (s.AnimalType == AnimalTypes::ReplacementHeifer)
        addAllowableGainLines(lines, s);
    else
        addTargetGainLines(lines, s);
    addProteinLines(lines, s);
    return lines;
}

} // namespace

void PrintGrowth(ReportFrame& frame) {
    SimulationState& s = frame.simulation();
    reportengine::ReportDocument& doc = frame.document();
    // Lactations 1 and 2 compute growth and 3 or above do not. The room requested is 24 lines when
    // computed and 15 when only the notice follows.
    const bool computed = s.LactationNumber < FULL_GROWN_LACTATION;
    beginSectionWithInputs(frame, computed ? 24 : 15, "Growth Requirements",
                           "Major Inputs Used to Compute Growth Requirements");
    writeGrowthInputs(frame);
    beginCalculation(frame, "Calculation of Growth Reqiurements");
    // The inputs and the calculation heading are written before this early return, so the notice
    // appears beneath them.
    if (!computed) {
        doc.AppendText("Growth Requirements Not Computed For Cows In Their 3rd Lactation Or Greater");
        return;
    }
    writeLines(doc, growthCalculationLines(s));
}

} // namespace kestrav::reports
