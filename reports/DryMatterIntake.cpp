/*
 * Writes the dry matter intake section: a borderless table with the two adjustment factors side by
 * side, an empty row, and the predicted intake in kg or lbs per day, converted with a local
 * factor.
 */
#include "reports/ReportSections.h"
#include "reports/ReportText.h"
#include "reports/SectionWriting.h"

namespace kestrav::reports {

void PrintDMI(ReportFrame& frame) {
    const SimulationState& s = frame.simulation();
    const ModelResults& r = s.Results;
    // The section's own units; the shared scratch is left alone.
    const float factor = s.MetricUnits ? 1.0f : KG_TO_LBS_FLOAT;
    const std::string unit = s.MetricUnits ? " (kg/day)" : " (lbs/day)";
    const std::string factorA =
        "Temperature Adjustment Factor (Heifers Only) :  " + patternOfText(r.DMITempFactor, "0.0");
    const std::string factorB = "Coat Condition Adjustment Factor :  " + patternOfText(r.DMIMudFactor, "0.0");
    const float intake = r.PredictedDMI * factor;
    const std::string intakeText = "Dry Matter Intake :  " + patternOfText(intake, "0.0") + unit;

    beginSection(frame, 12);
    writeTitle(frame, "Dry Matter Intake");
    // Each sample is its factor text plus 15 blanks, so each column is a little wider than its
    // text. The blank second row leaves a line between the factors and the intake.
    frame.ColumnSamples = {factorA + blanks(15), factorB + blanks(15)};
    ReportTable table(frame.document(), 3, 2, reportengine::BORDER_NONE);
    table.text(1, 1, factorA);
    table.text(1, 2, factorB);
    table.text(2, 1, "");
    table.text(2, 2, "");
    table.text(3, 1, intakeText);
    table.text(3, 2, "");
    table.widthsFrom(frame.ColumnSamples);
    table.end();
}

} // namespace kestrav::reports
