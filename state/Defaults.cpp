/*
 * Fills a SimulationState with the factory default simulation and with the default program
 * settings. The simulation defaults walk INPUT_FIELDS and write each field's factory value through
 * that field's member pointer, converting the stored text or number to the member's type; the
 * feeds are reset last.
 */
#include "state/Defaults.h"

#include "state/InputFields.h"

namespace kestrav {

namespace {

// Text members take the default's text and every other member takes its number: a bool is true for
// any nonzero number, and the rest take a cast to the member's type.
void applyFactoryDefault(SimulationState& s, const InputField& field) {
    const FactoryDefault& d = field.factoryDefault;
    std::visit(Overloaded{
                   [&](std::string SimulationState::*m) { s.*m = d.text; },
                   [&](bool SimulationState::*m) { s.*m = d.number != 0; },
                   [&](float SimulationState::*m) { s.*m = static_cast<float>(d.number); },
                   [&](int16_t SimulationState::*m) { s.*m = static_cast<int16_t>(d.number); },
                   [&](uint8_t SimulationState::*m) { s.*m = static_cast<uint8_t>(d.number); },
               },
               field.member);
}

} // namespace

void applyFactoryDefaultSimulation(SimulationState& s) {
    s.ReportHeaders = {"", "Long Date", ""};
    s.ReportFooters = {"", "Page Number", ""};
    s.Comments.clear();
    for (const InputField& field : INPUT_FIELDS)
        applyFactoryDefault(s, field);
    s.resetFeeds(0);
}

void SetDefaultProgramSettings(SimulationState& s) {
    s.AutoSaveDefaults = true;
    s.PeriodicAutoSave = false;
    s.MetricUnits = true;
    s.DryMatterBasis = true;
    s.SumRes.fill("Blank");
    s.DefaultSumRes = true;
    s.CurrentForm = "Feeds";
    s.TrueProteinBasis = true;
}

} // namespace kestrav
