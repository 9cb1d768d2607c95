// What a run takes from the state: the animal inputs it computes with, within the limits of the
// inputs window, and the values of the feeds it reads, within the limits of the composition grid
// (or, for a value the grid works out from others, within what it works out) and the total intake
// box. A hand-edited file may hold anything; such a value is refused by name before the model
// reaches an equation or table that it would break.
#include "model/Model.h"

#include "common/NumberText.h"
#include "common/RuntimeError.h"
#include "state/BreedTable.h"
#include "state/FeedFields.h"
#include "state/FieldBinder.h"
#include "state/InputFields.h"
#include "state/Units.h"
#include "state/Vocabulary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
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
std::string namesList(std::span<const std::string_view> names) {
    std::string list;
    for (const std::string_view name : names) {
        if (!list.empty()) list += name == names.back() ? " or " : ", ";
        list += name;
    }
    return list;
}

// Refuses a text that none of `names` is: "Animal Type is young calf; it must be Lactating Cow,
// Dry Cow, Replacement Heifer or Young Calf."
[[noreturn]] void refuseName(const InputField& field, const std::string& value,
                             std::span<const std::string_view> names) {
    throw RuntimeError(ErrorNumber::InvalidCall, std::string(field.caption) + " is " + value +
                                                     "; it must be " + namesList(names) + ".");
}

// A text that names no animal type (only a hand-edited file holds one) would take none of the
// branches the model has for each type.
void checkAnimalType(const SimulationState& s) {
    if (!isAnimalType(s.AnimalType))
        refuseName(inputField(&SimulationState::AnimalType), s.AnimalType, AnimalTypes::All);
}

// A run without a stored mature weight takes the breed's, and a breed the table does not name has
// none: the growth step would divide by zero.
void checkBreedForMatureWeight(const SimulationState& s) {
    const InputField& breed = inputField(&SimulationState::Breed);
    if (s.MatureWeight > 0 || !runComputesWith(s, breed) || findBreed(s.Breed)) return;
    // "is ;" would read as a fault of the message: an empty breed is one nobody chose.
    if (s.Breed.empty())
        throw RuntimeError(ErrorNumber::InvalidCall, std::string(breed.caption) +
                                                         ": no breed chosen; it must be " +
                                                         namesList(BREED_NAMES) + ".");
    refuseName(breed, s.Breed, BREED_NAMES);
}

// An input's value in display units as its box shows it; empty where no box could hold it.
std::optional<float> boxedValue(const SimulationState& s, const InputField& field) {
    const double exact = exactDisplayValue(s, field);
    if (!(std::fabs(exact) <= std::numeric_limits<float>::max())) return std::nullopt;
    return boxNumber(s, field, static_cast<float>(exact));
}

// An input's limits as its box holds them in the units in force: each as the box shows it, and the
// range of stored values that the box stores for a number it takes (storedLimits).
struct BoxLimits {
    Range shown;
    Range stored;
};
using BoxLimitsOfInputs = std::array<std::optional<BoxLimits>, INPUT_FIELDS.size()>;

// They hang on the animal type and the unit system alone: worked out once for each, since showing
// a limit as a box does goes through its text.
const BoxLimitsOfInputs& boxLimitsFor(const SimulationState& s) {
    static const auto table = [] {
        std::array<std::array<BoxLimitsOfInputs, 2>, AnimalTypes::All.size()> limits{};
        for (std::size_t type = 0; type < AnimalTypes::All.size(); ++type) {
            for (const bool metric : {false, true}) {
                SimulationState scratch;
                scratch.AnimalType = AnimalTypes::All[type];
                scratch.MetricUnits = metric;
                for (std::size_t i = 0; i < INPUT_FIELDS.size(); ++i) {
                    const InputField& field = INPUT_FIELDS[i];
                    const std::optional<Range> shown = displayLimits(scratch, field);
                    if (!shown) continue;
                    limits[type][metric][i] = BoxLimits{
                        {boxNumber(scratch, field, shown->min), boxNumber(scratch, field, shown->max)},
                        *storedLimits(scratch, field)};
                }
            }
        }
        return limits;
    }();
    const auto type = std::find(AnimalTypes::All.begin(), AnimalTypes::All.end(), s.AnimalType);
    return table[static_cast<std::size_t>(type - AnimalTypes::All.begin())][s.MetricUnits];
}

// Whether the input's box, holding its limits in the units in force, takes the value: the box
// stores it for a number it takes (a gain stored in whole grams comes back a little beyond a limit
// in pounds), or it shows it within its limits as it shows them (a value read back from a file,
// where a converted value keeps seven digits, is seen as the box sees it). The first is a mere
// comparison and decides nearly every input; the second shows the value as the box does.
bool boxTakes(const SimulationState& s, const InputField& field, const BoxLimits& limits) {
    const double value = storedValue(s, field);
    if (value >= limits.stored.min && value <= limits.stored.max) return true;
    const std::optional<float> boxed = boxedValue(s, field);
    return boxed && *boxed >= limits.shown.min && *boxed <= limits.shown.max;
}

// Each input in the units in force, as its box takes it: whatever a box takes runs, and a refusal
// names the value and its range as the inputs window shows them.
void checkAnimalInputs(const SimulationState& s) {
    const BoxLimitsOfInputs& boxLimits = boxLimitsFor(s);
    const AnimalTypeSet animalType = AnimalTypeSet::of(s.AnimalType);
    for (std::size_t i = 0; i < INPUT_FIELDS.size(); ++i) {
        const InputField& field = INPUT_FIELDS[i];
        // Texts and flags have no limits.
        if (!boxLimits[i] || !runComputesWith(s, field, animalType) || boxTakes(s, field, *boxLimits[i]))
            continue;
        const std::optional<Range> limits = displayLimits(s, field);
        const std::optional<float> boxed = boxedValue(s, field);
        refuse(std::string(field.caption),
               boxed ? generalText(*boxed) : generalText(exactDisplayValue(s, field)),
               generalText(limits->min), generalText(limits->max), displayUnit(s, field));
    }
}

// A feed field a run may hold to limits: a number with a range.
constexpr bool hasRunLimits(const FeedField& field) {
    return std::holds_alternative<float FeedRecord::*>(field.member) &&
           runLimits(field).high > runLimits(field).low;
}

// Such a field with what the check compares, taken out of the table once.
struct CheckedFeedField {
    const FeedField* field = nullptr;
    float FeedRecord::*member = nullptr;
    float low = 0;
    float high = 0;
};

constexpr auto CHECKED_FEED_FIELDS = [] {
    std::array<CheckedFeedField, detail::countFeedFields(hasRunLimits)> fields{};
    std::size_t n = 0;
    for (const FeedField& field : FEED_FIELDS)
        if (hasRunLimits(field))
            fields[n++] = {&field, std::get<float FeedRecord::*>(field.member),
                           static_cast<float>(runLimits(field).low),
                           static_cast<float>(runLimits(field).high)};
    return fields;
}();

// Only what this run reads of this feed: a value it never reads (a calf feed's fibre in a calf's
// run, say) cannot break it, and the grid of the feed may not even show it to be mended.
void checkFeed(const FeedRecord& feed, bool calfRun) {
    const FeedReadKinds kinds = readKindsOf(feed.Category);
    for (const CheckedFeedField& checked : CHECKED_FEED_FIELDS) {
        const float value = feed.*checked.member;
        if ((value >= checked.low && value <= checked.high) ||
            !runReadsFeedField(*checked.field, kinds, calfRun))
            continue;
        const FeedEditLimits limits = runLimits(*checked.field);
        refuse(std::string(feedGridLabel(*checked.field, isCalfFeedCategory(feed.Category))) + " of " +
                   feed.FeedName,
               generalText(value), std::to_string(limits.low), std::to_string(limits.high), {});
    }
}

// An amount in kg DM/day: what the ration window's grid and total intake box accept. A refusal
// names it as the ration window shows amounts, in its units.
void checkIntake(const SimulationState& s, std::string_view what, std::string_view feedName, float amount) {
    if (amount >= 0 && amount <= MAX_TOTAL_INTAKE) return;
    const float factor = factorToDisplay(Quantity::DailyAmount, s.MetricUnits);
    // As the window would show it.
    refuse(std::string(what) + std::string(feedName),
           generalTextAsFloat(static_cast<double>(amount) * factor), generalText(0.0f),
           generalText(MAX_TOTAL_INTAKE * factor), unitLabel(Quantity::DailyAmount, s.MetricUnits));
}

} // namespace

void CheckInputs(const SimulationState& s) {
    checkAnimalType(s);
    checkAnimalInputs(s);
    checkBreedForMatureWeight(s);
    const bool calfRun = s.AnimalType == AnimalTypes::YoungCalf;
    for (const FeedRecord& feed : s.Feeds) {
        checkFeed(feed, calfRun);
        checkIntake(s, "Quantity of ", feed.FeedName, feed.Amount);
    }
    checkIntake(s, "Total Intake", {}, s.TotalDMI);
}

} // namespace kestrav
