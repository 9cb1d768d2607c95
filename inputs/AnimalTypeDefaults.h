#pragma once

#include "state/SimulationState.h"

#include <string_view>

// The animal inputs that a change of animal type writes, and the questions it asks first.
namespace kestrav::inputs {

// Replaces every animal input of the three animal tabs by the defaults of `newType`; a Young Calf
// keeps the heifer's desired gain settings as they are. Does not touch AnimalType, the ration, the
// program settings or the breed switches.
void applyAnimalTypeDefaults(SimulationState& s, std::string_view newType);

// Whether the change crosses between "Young Calf" and the other types.
bool crossesYoungCalf(std::string_view oldType, std::string_view newType);

// The confirmation asked before changing from `oldType` to `newType` with `numFeeds` feeds; an empty
// title when none is asked.
struct TypeChangeQuestion {
    std::string title;
    std::string text;
    bool criticalIcon = false; // else the question mark
};
TypeChangeQuestion typeChangeQuestion(std::string_view oldType, std::string_view newType, int numFeeds);

} // namespace kestrav::inputs
