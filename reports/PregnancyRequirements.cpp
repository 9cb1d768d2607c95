/*
 * Writes the pregnancy requirements section from the state and the last model results. The
 * calculation lines are built first, while the state's shared unit scratch (UnitLabel, UnitFactor,
 * NumFormat) holds the protein units. The scratch is then switched to the weight units before the
 * input lines are written, so the two groups read different units from the same fields.
 */
#include "reports/ReportSections.h"
#include "reports/ReportText.h"
#include "reports/SectionWriting.h"

namespace kestrav::reports {

namespace {

// Puts a unit set into the shared display scratch.
void useUnits(SimulationState& s, const UnitSet& units) {
    // Both fields stay set after the call, so any later line that reads the scratch gets these
    // units until the next call.
    s.UnitLabel = std::string(units.text);
    s.UnitFactor = static_cast<float>(units.factor);
}

} // namespace

void PrintPregnancy(ReportFrame& frame) {
    SimulationState& s = frame.simulation();
    const ModelResults& r = s.Results;
    reportengine::ReportDocument& doc = frame.document();
    const UnitSet& weight = WEIGHT_UNITS(s.MetricUnits);

    // The calculation lines are composed while the scratch holds the protein units.
    useUnits(s, PROTEIN_UNITS(s.MetricUnits));
    s.NumFormat = std::string(PROTEIN_UNITS(s.MetricUnits).pattern);
    // Reads the scratch when called, not when made, so it has to run before the switch to weight
    // units; metric 412.6 g in pattern "0" gives "413 (g/day)".
    const auto protein = [&](float grams) {
        return patternOfText(static_cast<float>(double(grams) * s.UnitFactor), s.NumFormat) + s.UnitLabel;
    };
    const std::vector<ReportLine> calculation = {
        {"Average Daily Gain for Pregnancy :  " + protein(r.ADGPreg)},
        {"Conceptus and Tissue Weight :  " + singleUnitOfText(r.ConceptusWeight, weight) +
             std::string(weight.text),
         2},
        {"ME Requirement for Pregnancy :  " + patternOfText(r.MEPreg, "0.00") + " (Mcal/day)"},
        {"NE Requirement for Pregnancy :  " + patternOfText(r.NElPreg, "0.00") + " (Mcal/day)", 2},
        {"MP Requirement for Pregnancy :  " + protein(r.MPPreg)},
    };

    // The weight units stay in the scratch after the section.
    useUnits(s, weight);
    beginSectionWithInputs(frame, 15, "Pregnancy Requirements",
                           "Major Inputs Used to Compute Pregnancy Requirements");
    // The birth weight reads UnitFactor and UnitLabel after the switch, so it shows the weight
    // units.
    writeLines(doc, {
                        {"Days Pregnant :  " + patternOfText(int(s.DaysPregnant), "0") + " days"},
                        {"Expected Calf Birth Weight :  " +
                         patternText(static_cast<float>(double(s.CalfBirthWeight) * s.UnitFactor), "0") +
                         s.UnitLabel},
                        {"Breed :  " + s.Breed},
                    });
    beginCalculation(frame, "Calculation of Pregnancy Requirements");
    writeLines(doc, calculation);
}

} // namespace kestrav::reports
