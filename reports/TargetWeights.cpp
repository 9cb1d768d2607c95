/*
 * Writes the Target Weights section: an inputs table, target ages and weights for four
 * reproductive stages, target daily gains, and explanatory notes. PrintTargetWeights stores the
 * unit label and 32-bit unit factor in the simulation state before any table is written. The
 * inputs, targets and gains writers read those values to convert and label weights, so the
 * assignments must stay first. Ages, weights and gains are rounded in kilograms before being
 * scaled to the chosen unit.
 */
#include "reports/ReportSections.h"
#include "reports/ReportText.h"
#include "reports/SectionWriting.h"
#include "state/Vocabulary.h"

#include <array>
#include <cmath>
#include <optional>

namespace kestrav::reports {

namespace {

// Used to turn a target age in months into days.
constexpr double DAYS_PER_MONTH = 30.4;
// Every column of the targets table gets this width; both gain columns get the wider one.
constexpr double AGE_COLUMN_WIDTH = 3000;
constexpr double GAIN_COLUMN_WIDTH = 4500;

struct Units {
    std::string weightWord;
    std::string gainWord;
};

// To `places` decimals, halves to even.
double roundedTo(double value, int places) {
    const double scale = std::pow(10.0, places);
    // nearbyint under the default rounding mode rounds halves to even: 2.5 becomes 2 and 3.5
    // becomes 4 with places 0.
    return std::nearbyint(value * scale) / scale;
}

// A product with the section's 32-bit unit factor, formed in single precision.
double scaled(double value, float factor) {
    // The product is rounded to float and widened back to double, so the printed digits follow
    // single precision.
    return static_cast<float>(value * factor);
}

bool bredHeifer(const SimulationState& s) {
    return s.AnimalType == AnimalTypes::ReplacementHeifer && s.DaysPregnant > 0;
}

void writeTargetWeightInputs(ReportFrame& frame) {
    const SimulationState& s = frame.simulation();
    // The lambda reads the UnitFactor and UnitLabel that PrintTargetWeights stored before this
    // call.
    const auto weight = [&](float kg) { return patternText(scaled(kg, s.UnitFactor), "0") + s.UnitLabel; };
    frame.ColumnSamples = {blanks(75), blanks(75)};
    ReportTable table(frame.document(), 4, 2, reportengine::BORDER_NONE);
    table.text(1, 1, "Animal Type :  " + s.AnimalType);
    table.text(2, 1, "Age :  " + plainText(s.Age) + " (months)");
    table.text(3, 1, "Body Weight :  " + weight(s.BodyWeight));
    table.text(4, 1, "Mature Weight :  " + weight(s.MatureWeight));
    table.text(1, 2, "Days Pregnant :  " + patternText(s.DaysPregnant, "0") + " days");
    table.text(2, 2, "Age at First Calving :  " + plainText(s.AgeAtFirstCalving) + " (months)");
    table.text(3, 2, "Calving Interval :  " + plainText(s.CalvingInterval) + " (months)");
    // The conceptus cell is filled only for a bred heifer; otherwise it is set empty.
    table.text(4, 2, bredHeifer(s) ? "Conceptus Weight :  " + weight(s.Results.ConceptusWeight) : "");
    table.align(1, 1, 4, 2, reportengine::ALIGN_LEFT_CENTRE);
    table.widthsFrom(frame.ColumnSamples);
    table.end();
}

void writeTargetsTable(ReportFrame& frame, const Units& units) {
    const SimulationState& s = frame.simulation();
    const ModelResults& r = s.Results;
    struct Stage {
        const char* name;
        float age;
        float weight;
    };
    const std::array<Stage, 4> stages = {{{"1st Breeding", r.TgtAgeBreeding, r.TgtWtBreeding},
                                          {"1st Calving", r.TgtAgeCalving1, r.TgtWtCalving1},
                                          {"2nd Calving", r.TgtAgeCalving2, r.TgtWtCalving2},
                                          {"3rd Calving", r.TgtAgeCalving3, r.TgtWtCalving3}}};
    ReportTable table(frame.document(), 5, 3, reportengine::BORDER_GRID);
    table.text(1, 1, "Reproductive Status");
    table.text(1, 2, "Target Age (months)");
    table.text(1, 3, "Target Weight (" + units.weightWord + ")");
    for (int i = 0; i < 4; ++i) {
        const Stage& stage = stages[std::size_t(i)];
        // Ages are kept to two decimals and weights rounded to whole kilograms before any unit
        // scaling.
        const double age = roundedTo(stage.age, 2);
        const double weight = roundedTo(stage.weight, 0);
        table.text(i + 2, 1, stage.name);
        // An age or weight of 0 (no mature weight, no calving age) leaves its cell empty.
        if (age != 0)
            table.text(i + 2, 2,
                       patternText(age, "0.00") + "  (" + patternText(age * DAYS_PER_MONTH, "0") + " days)");
        if (weight != 0) table.text(i + 2, 3, patternText(scaled(weight, s.UnitFactor), "0"));
    }
    table.align(1, 1, 5, 3, reportengine::ALIGN_CENTRE_CENTRE);
    // All three columns get the same fixed width in twips rather than sample-based widths.
    for (int c = 1; c <= 3; ++c)
        table.width(c, AGE_COLUMN_WIDTH);
    table.end();
}

void writeGainsTable(ReportFrame& frame, const Units& units) {
    const SimulationState& s = frame.simulation();
    const ModelResults& r = s.Results;
    // The gain to first calving is the model's only while the animal is younger than the calving age.
    const std::array<std::optional<float>, 4> gains = {
        s.DaysPregnant >= 1 ? std::nullopt : std::optional(r.HeiferADGBreeding),
        s.DaysPregnant != 0 && s.Age < s.AgeAtFirstCalving ? std::optional(r.TgtADGCalving1) : std::nullopt,
        r.TgtADGCalving2, r.TgtADGCalving3};
    const std::array<const char*, 4> stages = {" To 1st Breeding", "To 1st Calving",
                                               "1st Calving To 2nd Calving", "2nd Calving To 3rd Calving"};
    ReportTable table(frame.document(), 5, 2, reportengine::BORDER_GRID);
    table.text(1, 1, "Animal Stage");
    table.text(1, 2, "Average Daily Gain (" + units.gainWord + ")");
    for (int i = 0; i < 4; ++i) {
        const std::optional<float>& gain = gains[std::size_t(i)];
        table.text(i + 2, 1, stages[std::size_t(i)]);
        // The gain is rounded to two decimals before scaling and formatting. A missing gain prints
        // "N/A".
        table.text(i + 2, 2, gain ? patternText(scaled(roundedTo(*gain, 2), s.UnitFactor), "0.00") : "N/A");
    }
    table.align(1, 1, 5, 2, reportengine::ALIGN_CENTRE_CENTRE);
    table.width(1, GAIN_COLUMN_WIDTH);
    table.width(2, GAIN_COLUMN_WIDTH);
    table.end();
}

} // namespace

void PrintTargetWeights(ReportFrame& frame) {
    SimulationState& s = frame.simulation();
    reportengine::ReportDocument& doc = frame.document();
    const Units units = s.MetricUnits ? Units{"kg", "kg/day"} : Units{"lbs", "lbs/day"};
    s.UnitLabel = s.MetricUnits ? " (kg)" : " (lbs)";
    // UnitFactor is a float, which is why scaled forms its products in single precision.
    s.UnitFactor = s.MetricUnits ? 1.0f : KG_TO_LBS_FLOAT;

    // The section asks for room for 35 lines.
    beginSection(frame, 35);
    writeTitle(frame, "Target Weights and Average Daily Gain");
    writeHeading(doc, "Major Inputs Used to Compute Target Weights", 2);
    writeTargetWeightInputs(frame);
    doc.AppendText(lineBreaks(2));

    writeHeading(doc, "Calculation of Target Weights and Ages", 2);
    writeTargetsTable(frame, units);
    doc.AppendText(CRLF);
    doc.AppendText(
        "Target Weights are computed from Mature Weight.  The multipliers are 55%, 82%, 92% & 100% for "
        "first pregnancy and first, second and third calving, respectively." +
        lineBreaks(4));

    writeHeading(doc, "Calculation of Target Daily Gain", 2);
    writeGainsTable(frame, units);
    doc.AppendText(lineBreaks(2) + "NOTES:" + lineBreaks(2) +
                   "All body weights and ADG's are on full body weight basis." + lineBreaks(2) +
                   "Target daily gain is computed as the total weight gain needed to reach the next target "
                   "weight divided by the days available to reach the next target.  Before first "
                   "breeding, days available are first breeding age - current age.  Between first "
                   "breeding and calving, days available are age at first calving - current age.  During "
                   "lactation, the days "
                   "available are the calving interval." +
                   lineBreaks(2));
    // This sentence is added only for a bred heifer, the same case that fills the conceptus weight
    // cell, and no breaks follow it.
    if (bredHeifer(s)) doc.AppendText("Bred heifer weight is assumed to include conceptus.");
}

} // namespace kestrav::reports
