/*
 * Builds the report component list for an animal type and restores its ticks from the bit mask
 * saved in the state. The mask is dropped first when it was saved for the other kind of list.
 */
#include "reports/ReportList.h"

#include "state/Vocabulary.h"

namespace kestrav::reports {

std::vector<std::string> reportComponents(std::string_view animalType) {
    if (animalType == AnimalTypes::YoungCalf) return {"Calf Requirements", "Mineral Requirements"};
    std::vector<std::string> items = {
        "Summary Report",         "Energy and Protein Supply", "Duodenal Amino Acid Supply",
        "Dry Matter Intake",      "Maintenance Requirements",  "Growth Requirements",
        "Target Weights and ADG", "Pregnancy Requirements",    "Lactation Requirements"};
    if (animalType != AnimalTypes::ReplacementHeifer) items.push_back("Reserves Requirements");
    items.push_back("Mineral Requirements");
    return items;
}

std::vector<bool> ticksFromSelection(int32_t selection, int count) {
    // A count of zero or below gives an empty list, and the loop below does not run.
    std::vector<bool> ticks(static_cast<std::size_t>(count > 0 ? count : 0), false);
    // Held in 64 bits so the shifts and subtractions cannot overflow; a negative mask ticks
    // nothing, since every bit exceeds it.
    int64_t rest = selection;
    for (int i = count - 1; i >= 0; --i) {
        const int64_t bit = int64_t(1) << i;
        // Mask 5 with three items: 4 ≤ 5 ticks item 2 and leaves 1, then 2 > 1 skips item 1, then
        // 1 ≤ 1 ticks item 0.
        if (bit <= rest) {
            ticks[static_cast<std::size_t>(i)] = true;
            rest -= bit;
        }
    }
    return ticks;
}

std::vector<ReportListItem> SetUpReportList(SimulationState& s) {
    const bool calf = s.AnimalType == AnimalTypes::YoungCalf;
    if (calf != s.ReportListWasCalf) s.ReportSelection = 0;
    const std::vector<std::string> texts = reportComponents(s.AnimalType);
    const std::vector<bool> ticks = ticksFromSelection(s.ReportSelection, int(texts.size()));
    std::vector<ReportListItem> items;
    for (std::size_t i = 0; i < texts.size(); ++i)
        items.push_back({texts[i], ticks[i]});
    return items;
}

} // namespace kestrav::reports
