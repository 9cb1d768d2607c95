/*
 * Writes the body reserves section. It starts with a borderless three-line table of inputs, then a
 * grid of the nine condition scores with their weight factor, body weight, fat, protein and
 * energy, then the calculation lines. The calculation lines are built from the state before
 * anything is written. The score table reads the model's per-score arrays at indexes 1 to 9, so
 * those arrays need at least ten entries.
 */
#include "reports/ReportSections.h"
#include "reports/ReportText.h"
#include "reports/SectionWriting.h"

#include <array>
#include <cmath>

namespace kestrav::reports {

namespace {

// One decimal in both unit systems.
constexpr UnitChoice WEIGHT_CHANGE{{" (kg/day)", 1, "0.0"}, {" (lbs/day)", KG_TO_LBS, "0.0"}};
constexpr UnitChoice PROTEIN_CHANGE{{" (g/day)", 1, "0.0"}, {" (lbs/day)", G_TO_LBS, "0.0"}};

// The model's mark for a condition score that cannot be lost or gained.
constexpr double NO_WHOLE_SCORE = 1000000;

// Fixed widths of the condition score table, twips.
constexpr std::array<double, 6> SCORE_COLUMN_WIDTHS = {1500, 2000, 1500, 1500, 1500, 2500};

// The value rounded down to a whole number, as plain decimal text (a leading blank when not negative).
std::string wholeText(float value) {
    // Rounds down, not to the nearest whole number: 12.7 gives " 12" and -0.5 gives "-1".
    return plainText(static_cast<float>(std::floor(double(value))));
}

// The five-point score of a nine-point score.
float fivePointScore(double ninePoint) {
    // Nine-point scores 1 to 9 map to 1.0 to 5.0 in half steps; 7 gives 7 / 2 + 0.5 = 4.0.
    return static_cast<float>(ninePoint / 2 + 0.5);
}

std::vector<ReportLine> reservesCalculationLines(const SimulationState& s) {
    const ModelResults& r = s.Results;
    const UnitSet& weight = WEIGHT_UNITS(s.MetricUnits);
    const UnitSet& protein = PROTEIN_CHANGE(s.MetricUnits);
    const std::string mcal = " (Mcal)";
    // An EnergyLoseCS or EnergyGainCS equal to NO_WHOLE_SCORE prints a sentence in place of the
    // number. 1000000 is exactly representable as a float, so the widened comparison is exact.
    std::vector<ReportLine> lines = {
        {"Shrunk Body Weight :  " + withUnit(r.SBW, weight)},
        {"Empty Body Weight (CS=3) : " + wholeText(singleScaled(r.EBWAtBCS5, weight)) +
             std::string(weight.text),
         2},
        {double(r.EnergyLoseCS) == NO_WHOLE_SCORE
             ? std::string("Energy Available From Loss of 1 Condition Score :  Animal cannot lose condition.")
             : "Energy Available From Loss of 1 Condition Score : " + wholeText(r.EnergyLoseCS) + mcal},
        {"Dietary NEl Value of 1 Condition Score Loss : " + wholeText(r.NElFromCSLoss) + mcal, 2},
        {double(r.EnergyGainCS) == NO_WHOLE_SCORE
             ? std::string("Energy Required to Gain 1 Condition Score : Animal cannot gain condition.")
             : "Energy Required to Gain 1 Condition Score : " + wholeText(r.EnergyGainCS) + mcal},
        {"Dietary NEl Required to Gain 1 Condition Score : " + wholeText(r.NElForCSGain) + mcal, 2},
        {r.CSChangeText, 2},
        {"Daily Weight Change due to Reserves :  " + withUnit(r.BWChange, WEIGHT_CHANGE(s.MetricUnits)), 2},
    };
    // Only a positive MPForBWGain gives the "Required" line; zero or below prints MPFromBWLoss
    // under "Provided".
    const std::string proteinLine =
        r.MPForBWGain > 0
            ? "MP Required for Estimated Change in Reserves :  " + singleUnitText(r.MPForBWGain, protein)
            : "MP Provided for Estimated Change in Reserves :  " + singleUnitText(r.MPFromBWLoss, protein);
    // The unit text is added once here, after whichever value was chosen.
    lines.push_back({proteinLine + std::string(protein.text), 0});
    return lines;
}

void writeReservesInputs(ReportFrame& frame) {
    const SimulationState& s = frame.simulation();
    const ModelResults& r = s.Results;
    const UnitSet& weight = WEIGHT_UNITS(s.MetricUnits);
    // These samples overwrite whatever an earlier section left in the frame's shared
    // ColumnSamples.
    frame.ColumnSamples = {blanks(75), blanks(75), ""};
    ReportTable table(frame.document(), 3, 1, reportengine::BORDER_NONE);
    table.text(1, 1, "Body Weight :  " + withUnit(s.BodyWeight, weight));
    table.text(2, 1, "Condition Score :  " + patternText(fivePointScore(r.BCS9), "0.0"));
    table.text(3, 1, "Energy Balance :  " + patternText(r.BalanceTable[3].Total, "0.00") + " (Mcal/day)");
    table.align(1, 1, 3, 1, reportengine::ALIGN_LEFT_CENTRE);
    table.widthsFrom(frame.ColumnSamples, 1);
    table.end();
}

void writeScoreTable(ReportFrame& frame) {
    const SimulationState& s = frame.simulation();
    const ModelResults& r = s.Results;
    const UnitSet& weight = WEIGHT_UNITS(s.MetricUnits);
    // Scaled with the set's factor but always shown with one decimal, not the set's own pattern.
    const auto mass = [&](float kg) { return patternText(singleScaled(kg, weight), "0.0"); };
    const std::string unit(weight.text);
    // One heading row and nine score rows, so row i + 1 holds score i.
    ReportTable table(frame.document(), 10, 6, reportengine::BORDER_GRID);
    const std::array<std::string, 6> headings = {"CS",          "Weight Factor",   "EBW " + unit,
                                                 "Fat " + unit, "Protein " + unit, "Body Energy (Mcal)"};
    for (int c = 1; c <= 6; ++c)
        table.text(1, c, headings[std::size_t(c - 1)]);
    // Every score of the scale, whatever the animal's own.
    for (int i = 1; i <= 9; ++i) {
        table.text(i + 1, 1, patternText(fivePointScore(i), "0.0"));
        table.text(i + 1, 2, patternText(r.BCSRelEBW[i], "0.000"));
        table.text(i + 1, 3, mass(r.BCSEBW[i]));
        table.text(i + 1, 4, mass(r.BCSFat[i]));
        table.text(i + 1, 5, mass(r.BCSProtein[i]));
        table.text(i + 1, 6, patternText(r.BCSEnergy[i], "0.0"));
    }
    table.align(1, 1, 10, 6, reportengine::ALIGN_CENTRE_CENTRE);
    // Fixed widths, 10500 twips in all, rather than widths taken from column samples.
    for (int c = 1; c <= 6; ++c)
        table.width(c, SCORE_COLUMN_WIDTHS[std::size_t(c - 1)]);
    table.end();
}

} // namespace

void PrintReserves(ReportFrame& frame) {
    reportengine::ReportDocument& doc = frame.document();
    // Everything is composed before anything is written.
    const std::vector<ReportLine> calculation = reservesCalculationLines(frame.simulation());
    beginSectionWithInputs(frame, 40, "Reserves Requirements", "Major Inputs Used to Compute Body Reserves");
    writeReservesInputs(frame);
    beginCalculation(frame, "Calculation of Body Reserve Changes");
    writeScoreTable(frame);
    doc.AppendText(lineBreaks(3));
    // Back to the body size before the next heading, whatever size the earlier blocks left the
    // document at.
    doc.setFontSize(frame.BodyFontSize);
    writeHeading(doc, "Calculation of Effect of Current NEl Balance on Body Reserves", 2);
    writeLines(doc, calculation);
}

} // namespace kestrav::reports
