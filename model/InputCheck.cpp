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

// Refuses `value` outside `low` to `high`, each as a float shows it, the value with the digits that
// tell it from the limit it lies beyond.
[[noreturn]] void refuseNumber(const std::string& what, double value, double low, double high,
                               std::string_view unit) {
    const RefusedNumberTexts texts = refusedNumberTexts(value, low, high);
    refuse(what, texts.value, texts.low, texts.high, unit);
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
        // A box the window hides from this type cannot be mended there: the refusal says so.
        const std::string what = field.hiddenFrom.contains(s.AnimalType)
                                     ? std::string(field.caption) +
                                           ", whose box the inputs window does not show for a " +
                                           s.AnimalType + ","
                                     : std::string(field.caption);
        refuseNumber(what, boxed ? *boxed : exactDisplayValue(s, field), limits->min, limits->max,
                     displayUnit(s, field));
    }
}

// The smallest step of a number in an input's box, in display units: 1 for "0", 0.1 for "0.0".
float boxStep(const SimulationState& s, const InputField& field) {
    const std::string_view pattern = displayPattern(s, field);
    return pattern.size() > 2 ? std::pow(10.0f, -static_cast<float>(pattern.size() - 2)) : 1.0f;
}

// A stored mature weight that its box shows as 0 (which stands for the breed's): the run would take
// it as a weight all the same, and from about 2E-33 kg down the growth step's scaling to the
// standard reference weight overflows.
void checkMatureWeight(const SimulationState& s) {
    const InputField& field = inputField(&SimulationState::MatureWeight);
    if (s.MatureWeight <= 0 || !runComputesWith(s, field)) return;
    // Nearly always settled by a comparison: the box rounds half a step up.
    const float step = boxStep(s, field);
    if (exactDisplayValue(s, field) >= step) return;
    const std::optional<float> boxed = boxedValue(s, field);
    if (boxed && *boxed != 0) return;
    const std::optional<Range> limits = displayLimits(s, field);
    const std::string_view unit = displayUnit(s, field);
    throw RuntimeError(ErrorNumber::InvalidCall,
                       std::string(field.caption) + " is " +
                           withUnit(generalTextAsFloat(exactDisplayValue(s, field)), unit) +
                           "; it must be 0 or between " + generalText(step) + " and " +
                           withUnit(generalText(limits->max), unit) + ".");
}

// An input as its box shows it, with its unit.
std::string boxedText(const SimulationState& s, const InputField& field) {
    const std::optional<float> boxed = boxedValue(s, field);
    return withUnit(boxed ? generalText(*boxed) : generalText(exactDisplayValue(s, field)),
                    displayUnit(s, field));
}

// Whether an animal of `bodyWeight` kg is heavier, once shrunk as the model shrinks it, than the
// conceptus it carries: the maintenance and growth steps take powers of the difference, and the
// growth step a negative power.
bool carries(float bodyWeight, float conceptus) {
    return static_cast<float>(0.96 * bodyWeight) > conceptus;
}

// Late in a pregnancy the conceptus may weigh more than a light heifer's shrunk weight (a 46 kg
// heifer 242 days pregnant with a 45 kg calf): refused by the three inputs that make it, with the
// body weight such a pregnancy needs.
void checkConceptusCarried(const SimulationState& s) {
    const InputField& weight = inputField(&SimulationState::BodyWeight);
    if (!runComputesWith(s, inputField(&SimulationState::DaysPregnant)) || !runComputesWith(s, weight))
        return;
    const float conceptus = conceptusWeight(s.DaysPregnant, s.CalfBirthWeight);
    if (carries(s.BodyWeight, conceptus)) return;
    // The lightest weight its box takes that carries it.
    const float step = boxStep(s, weight);
    SimulationState scratch;
    scratch.MetricUnits = s.MetricUnits;
    float lightest =
        boxNumber(s, weight, conceptus / 0.96f * factorToDisplay(Quantity::Weight, s.MetricUnits));
    for (storeDisplayValue(scratch, weight, lightest); !carries(scratch.BodyWeight, conceptus);
         storeDisplayValue(scratch, weight, lightest))
        lightest = boxNumber(s, weight, lightest + step);
    // As its box shows it, unless the box rounds it up to a weight that would carry the conceptus.
    const std::optional<float> boxed = boxedValue(s, weight);
    const RefusedNumberTexts texts =
        refusedNumberTexts(boxed && *boxed < lightest ? *boxed : exactDisplayValue(s, weight), lightest,
                           displayLimits(s, weight)->max);
    const std::string_view unit = displayUnit(s, weight);
    throw RuntimeError(ErrorNumber::InvalidCall,
                       std::string(weight.caption) + " is " + withUnit(texts.value, unit) +
                           "; it must be between " + texts.low + " and " + withUnit(texts.high, unit) +
                           " to carry the conceptus of " + std::to_string(s.DaysPregnant) + " " +
                           std::string(inputField(&SimulationState::DaysPregnant).caption) + " with a " +
                           std::string(inputField(&SimulationState::CalfBirthWeight).caption) + " of " +
                           boxedText(s, inputField(&SimulationState::CalfBirthWeight)) + ".");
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

// A feed value as the composition grid that opens for the feed shows it; one that grid does not
// show (a calf feed's own DE, which the calf grid's DE row does not hold) by its name and its line
// in the feed's block of a simulation file, where alone it can be mended.
std::string feedValueName(const FeedField& field, const FeedRecord& feed) {
    const std::string_view label = feedLayoutLabel(field, isCalfFeedCategory(feed.Category));
    if (!label.empty()) return std::string(label) + " of " + feed.FeedName;
    const std::string line = field.fileLine > 0 ? " (line " + std::to_string(field.fileLine) +
                                                      " of the feed in the simulation file)"
                                                : "";
    return std::string(field.name) + " of " + feed.FeedName + ", a value its composition grid does not show" +
           line + ",";
}

// Only what this run reads of this feed: a value it never reads (a calf feed's fibre in a calf's
// run, say) cannot break it, and the grid of the feed may not even show it to be mended.
void checkFeed(const FeedRecord& feed, bool calfRun) {
    const FeedReadKinds kinds = readKindsOf(feed.Category);
    for (const CheckedFeedField& checked : CHECKED_FEED_FIELDS) {
        const float value = feed.*checked.member;
        if ((value >= checked.low && value <= checked.high) ||
            !runReadsFeedField(*checked.field, kinds, calfRun))
            continue;
        refuseNumber(feedValueName(*checked.field, feed), value, checked.low, checked.high, {});
    }
}

// An amount in kg DM/day: what the ration window's grid and total intake box accept. A refusal
// names it as the ration window shows amounts, in its units.
void checkIntake(const SimulationState& s, std::string_view what, std::string_view feedName, float amount) {
    if (amount >= 0 && amount <= MAX_TOTAL_INTAKE) return;
    const float factor = factorToDisplay(Quantity::DailyAmount, s.MetricUnits);
    // As the window would show it.
    refuseNumber(std::string(what) + std::string(feedName), static_cast<double>(amount) * factor, 0,
                 MAX_TOTAL_INTAKE * factor, unitLabel(Quantity::DailyAmount, s.MetricUnits));
}

} // namespace

void CheckInputs(const SimulationState& s) {
    checkAnimalType(s);
    checkAnimalInputs(s);
    checkBreedForMatureWeight(s);
    checkMatureWeight(s);
    checkConceptusCarried(s);
    const bool calfRun = s.AnimalType == AnimalTypes::YoungCalf;
    for (const FeedRecord& feed : s.Feeds) {
        checkFeed(feed, calfRun);
        checkIntake(s, "Quantity of ", feed.FeedName, feed.Amount);
    }
    checkIntake(s, "Total Intake", {}, s.TotalDMI);
}

} // namespace kestrav
