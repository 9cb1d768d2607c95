// What a run takes from the state: the animal inputs it computes with, within the limits of the
// inputs window, and the values of the feeds it reads, within the limits of the composition grid
// (or, for a value the grid works out from others, within what it works out) and the total intake
// box. A hand-edited file may hold anything; such a value is refused by name before the model
// reaches an equation or table that it would break.
#include "model/Model.h"

#include "common/NumberText.h"
#include "common/RuntimeError.h"
#include "state/FeedFields.h"
#include "state/FieldBinder.h"
#include "state/InputFields.h"
#include "state/Units.h"
#include "state/Vocabulary.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace kestrav {

namespace {

std::string withUnit(const std::string& number, std::string_view unit) {
    return unit.empty() ? number : number + " " + std::string(unit);
}

[[noreturn]] void refuse(const std::string& what, const std::string& value, const std::string& low,
                         const std::string& high, std::string_view unit) {
    throw RuntimeError(ErrorNumber::InvalidCall, what + " is " + withUnit(value, unit) +
                                                     "; it must be between " + low + " and " +
                                                     withUnit(high, unit) + ".");
}

// "Lactating Cow, Dry Cow, Replacement Heifer or Young Calf".
std::string animalTypeList() {
    std::string list;
    for (const std::string_view type : AnimalTypes::All) {
        if (!list.empty()) list += type == AnimalTypes::All.back() ? " or " : ", ";
        list += type;
    }
    return list;
}

// A text that names no animal type (only a hand-edited file holds one) would take none of the
// branches the model has for each type.
void checkAnimalType(const SimulationState& s) {
    if (isAnimalType(s.AnimalType)) return;
    throw RuntimeError(ErrorNumber::InvalidCall,
                       std::string(inputField(&SimulationState::AnimalType).caption) + " is " + s.AnimalType +
                           "; it must be " + animalTypeList() + ".");
}

// An input's value in display units as its box shows it; empty where no box could hold it.
std::optional<float> boxedValue(const SimulationState& s, const InputField& field) {
    const double exact = exactDisplayValue(s, field);
    if (!(std::fabs(exact) <= std::numeric_limits<float>::max())) return std::nullopt;
    return boxNumber(s, field, static_cast<float>(exact));
}

// Whether the input's box, holding its limits in the units in force, takes the value: the box
// shows it within its limits as it shows them (a value read back from a file, where a converted
// value keeps seven digits, is seen as the box sees it), or the box stores it for a number it
// takes (a gain stored in whole grams comes back a little beyond a limit in pounds).
bool boxTakes(const SimulationState& s, const InputField& field, const Range& limits) {
    const std::optional<float> boxed = boxedValue(s, field);
    if (boxed && *boxed >= boxNumber(s, field, limits.min) && *boxed <= boxNumber(s, field, limits.max))
        return true;
    const Range stored = *storedLimits(s, field);
    const double value = storedValue(s, field);
    return value >= stored.min && value <= stored.max;
}

// Each input in the units in force, as its box takes it: whatever a box takes runs, and a refusal
// names the value and its range as the inputs window shows them.
void checkAnimalInputs(const SimulationState& s) {
    for (const InputField& field : INPUT_FIELDS) {
        if (!runComputesWith(s, field)) continue;
        // Texts and flags have no limits.
        const std::optional<Range> limits = displayLimits(s, field);
        if (!limits || boxTakes(s, field, *limits)) continue;
        const std::optional<float> boxed = boxedValue(s, field);
        refuse(std::string(field.caption),
               boxed ? generalText(*boxed) : generalText(exactDisplayValue(s, field)),
               generalText(limits->min), generalText(limits->max), displayUnit(s, field));
    }
}

// The grid row that shows a feed field: the calf grid's for a calf feed where it has one.
std::string_view gridLabel(const FeedField& field, bool calfFeed) {
    if (calfFeed && !field.calfGrid.label.empty()) return field.calfGrid.label;
    return field.grid.label.empty() ? field.calfGrid.label : field.grid.label;
}

// Only what this run reads of this feed: a value it never reads (a calf feed's fibre in a calf's
// run, say) cannot break it, and the grid of the feed may not even show it to be mended.
void checkFeed(const FeedRecord& feed, bool calfRun) {
    const bool calfFeed = isCalfFeedCategory(feed.Category);
    for (const FeedField& field : FEED_FIELDS) {
        const auto* member = std::get_if<float FeedRecord::*>(&field.member);
        const FeedEditLimits limits = runLimits(field);
        if (!member || limits.high <= limits.low || !runReadsFeedField(field, feed.Category, calfRun))
            continue;
        const float value = feed.**member;
        if (value >= static_cast<float>(limits.low) && value <= static_cast<float>(limits.high)) continue;
        refuse(std::string(gridLabel(field, calfFeed)) + " of " + feed.FeedName, generalText(value),
               std::to_string(limits.low), std::to_string(limits.high), {});
    }
}

// An amount in kg DM/day: what the ration window's grid and total intake box accept. A refusal
// names it as the ration window shows amounts, in its units.
void checkIntake(const SimulationState& s, const std::string& what, float amount) {
    if (amount >= 0 && amount <= MAX_TOTAL_INTAKE) return;
    const float factor = factorToDisplay(Quantity::DailyAmount, s.MetricUnits);
    // As a float as the window would show it; one beyond a float's range in full.
    const double shown = static_cast<double>(amount) * factor;
    refuse(what,
           std::fabs(shown) <= std::numeric_limits<float>::max() ? generalText(static_cast<float>(shown))
                                                                 : generalText(shown),
           generalText(0.0f), generalText(MAX_TOTAL_INTAKE * factor),
           unitLabel(Quantity::DailyAmount, s.MetricUnits));
}

} // namespace

void CheckInputs(const SimulationState& s) {
    checkAnimalType(s);
    checkAnimalInputs(s);
    const bool calfRun = s.AnimalType == AnimalTypes::YoungCalf;
    for (const FeedRecord& feed : s.Feeds) {
        checkFeed(feed, calfRun);
        checkIntake(s, "Quantity of " + feed.FeedName, feed.Amount);
    }
    checkIntake(s, "Total Intake", s.TotalDMI);
}

} // namespace kestrav
