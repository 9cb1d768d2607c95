/*
 * Builds the results panel's text from the simulation state. Each animal type has ten default item
 * names. FillSummaryResults may first copy them into s.SumRes, then turns each name of SumRes into
 * a line through GetSummaryItemText, or writes the two no-ration lines when there is nothing to
 * compute. It also decides the RDP warning from the last run's RDPBalance.
 */
#include "ration/ResultsPanel.h"

#include "ration/SummaryItems.h"
#include "state/Vocabulary.h"

namespace kestrav::ration {

namespace {

// Grams per day of degradable protein short of the requirement beyond which the energy figures,
// which assume a working rumen, are doubtful.
constexpr float RDP_SHORTFALL_LIMIT = -20.0f;

using Lines = std::array<std::string, RESULT_LINE_COUNT>;

// Line i of the panel shows entry i; a name that matches no item name exactly comes out as an
// empty line.
const Lines LACTATING_COW_DEFAULTS = {"Entered Milk Production",
                                      "Energy Allowable Milk",
                                      "MP Allowable Milk",
                                      "NEl Balance",
                                      "Days To Change 1 Condition Score",
                                      "RDP Balance",
                                      "MP Balance",
                                      "Diet NEl",
                                      "Diet CP",
                                      "Predicted Dry Matter Intake"};
const Lines DRY_COW_DEFAULTS = {
    "ME Balance", "NEl Balance", "MP Balance", "RDP Balance", "Days To Change 1 Condition Score",
    "Blank",      "Diet ME",     "Diet NEl",   "Diet CP",     "Diet Protein Degradability"};
const Lines HEIFER_DEFAULTS = {"Target ADG w/o Conceptus",
                               "Target ADG with Conceptus",
                               "Energy Allowable ADG w/o Conceptus",
                               "MP Allowable ADG w/o Conceptus",
                               "RDP Balance",
                               "MP Balance",
                               "Diet ME",
                               "Diet CP",
                               "Diet Protein Degradability",
                               "Predicted Dry Matter Intake"};
// Only calf items, so the young calf's panel never falls back to a cow item's N/A text.
const Lines CALF_DEFAULTS = {"(CALF) Dry Matter Intake - Milk",
                             "(CALF) Dry Matter Intake - Starter",
                             "(CALF) Energy Allowable Gain",
                             "(CALF) Diet ME",
                             "(CALF) Diet NEm",
                             "(CALF) Diet NEg",
                             "(CALF) Diet CP",
                             "(CALF) Diet DCP",
                             "(CALF) Apparently Dig. Protein Allowable Gain",
                             "(CALF) Crude Protein Balance"};

} // namespace

// Compared exactly; any other text gives none, and the caller then keeps SumRes as it is.
std::optional<Lines> defaultSummaryItems(std::string_view animalType) {
    if (animalType == AnimalTypes::LactatingCow) return LACTATING_COW_DEFAULTS;
    if (animalType == AnimalTypes::DryCow) return DRY_COW_DEFAULTS;
    if (animalType == AnimalTypes::ReplacementHeifer) return HEIFER_DEFAULTS;
    if (animalType == AnimalTypes::YoungCalf) return CALF_DEFAULTS;
    return std::nullopt;
}

// Example: a dry cow with dmi 18.5, three feeds and RDPBalance -25 shows its ten items and the
// warning. With RDPBalance exactly -20 the warning stays off, since the test is strict.
ResultsPanelContent FillSummaryResults(SimulationState& s, float dmi) {
    ResultsPanelContent panel;
    // Zero intake or zero feeds both count as no ration.
    const bool haveRation = dmi != 0 && s.NumFeeds != 0;
    panel.showsResults = haveRation;
    if (haveRation) {
        // The defaults are written into the state itself, so with DefaultSumRes set any other
        // choice in SumRes is replaced at each fill with a ration.
        if (s.DefaultSumRes)
            if (const auto defaults = defaultSummaryItems(s.AnimalType)) s.SumRes = *defaults;
        for (int i = 0; i < RESULT_LINE_COUNT; ++i)
            panel.lines[i] = GetSummaryItemText(s, s.SumRes[i]);
    } else {
        // The other eight lines stay empty strings.
        panel.lines[4] = NO_RATION_TEXT;
        panel.lines[5] = CANNOT_RUN_TEXT;
        panel.centred[4] = panel.centred[5] = true;
    }
    // Without a ration the last run's shortfall says nothing about what is shown.
    panel.rdpWarningShown =
        haveRation && s.AnimalType != AnimalTypes::YoungCalf && s.Results.RDPBalance < RDP_SHORTFALL_LIMIT;
    return panel;
}

} // namespace kestrav::ration
