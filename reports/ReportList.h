#pragma once

#include "reports/ReportFrame.h"
#include "state/SimulationState.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The report component list of each animal type and the ticks remembered in ReportSelection.
namespace kestrav::reports {

// The list texts for an animal type, in the order the sections are printed: eleven for a lactating
// or dry cow, ten for a replacement heifer (no "Reserves Requirements"), two for a young calf.
std::vector<std::string> reportComponents(std::string_view animalType);

// The ticks of a list of `count` items from a selection mask: from the last item down to the first,
// item i is ticked when 2^i is not above what is left of the mask, which then loses 2^i. A bit above
// the list (a cow's item 10 restored on the heifer's ten items) therefore ticks every item.
std::vector<bool> ticksFromSelection(int32_t selection, int count);

// The list for the state's animal type with the remembered ticks. A mask taken from the other kind of
// list (young calf against the rest) is forgotten first: ReportSelection becomes 0.
std::vector<ReportListItem> SetUpReportList(SimulationState& s);

} // namespace kestrav::reports
