#pragma once

#include "state/SimulationState.h"

#include <array>
#include <string>
#include <string_view>

// The 32 summary result items of the ration window's results panel: each turns the model's last
// results into one line of text in the display units.
namespace kestrav::ration {

inline constexpr int SUMMARY_ITEM_COUNT = 32;

// The item names, in the order the inputs window offers them: "Blank", the animals' main results,
// the calf's last.
extern const std::array<std::string_view, SUMMARY_ITEM_COUNT> SUMMARY_ITEM_NAMES;

// The line of the item named `itemName` (compared exactly) for the animal type and units of `s`;
// a name that is none of the 32 gives an empty line.
std::string GetSummaryItemText(const SimulationState& s, std::string_view itemName);

} // namespace kestrav::ration
