#pragma once

#include "state/AnimalTypeSet.h"
#include "state/FieldMember.h"
#include "state/InputTab.h"
#include "state/SimulationState.h"
#include "state/UnitFactors.h"
#include "state/Units.h"
#include "state/Vocabulary.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

// The animal inputs of the simulation, described once: the simulation file's reader and writer,
// the factory default simulation, the inputs window and the field binder all walk this table.
// Adding an input is one row here plus its member in SimulationState.
namespace kestrav {

// How a value entered in display units is stored back.
enum class Entry {
    Number,      // as a 32-bit float (or the member's type)
    WholeNumber, // to the nearest whole number, halves to the even neighbour
};

// Smallest and largest value a box accepts, in the units it shows.
struct Range {
    float min = 0;
    float max = 0;
};

struct UnitLimits {
    Range metric;
    Range english;
};

// A text input's default is `text`; a flag's is `number` != 0; a number's is `number`.
struct FactoryDefault {
    std::string_view text;
    double number = 0;
};

// A flag input and the value it must hold; no flag: always.
struct FlagCondition {
    bool SimulationState::*flag = nullptr;
    bool value = true;

    constexpr bool holdsFor(const SimulationState& s) const { return flag == nullptr || s.*flag == value; }
};

struct InputField {
    std::string_view name;    // the member's name
    std::string_view caption; // what the inputs window calls it
    FieldMember<SimulationState> member;
    InputTab tab;
    FactoryDefault factoryDefault;
    std::optional<Quantity> quantity = {}; // empty: shown as stored (%, months, days, counts, texts)
    std::string_view unit = {};            // the unit shown after an input without a quantity
    Entry entry = Entry::Number;
    FileForm fileForm = FileForm::ByType;
    std::string_view pattern = {};        // display pattern "0", "0.0", ...; empty: shortest text
    std::string_view englishPattern = {}; // where English units show other decimals; empty: pattern
    // The box's limits for the animal types that use the input or compute with it and have no
    // limits of their own in INPUT_TYPE_LIMITS (for an age or a gain the box never narrows, its
    // widest limits). Both hold one quantity, each in its own units.
    std::optional<UnitLimits> limits = {};
    // The types whose inputs window takes the input (a number, not "N/A") and holds it to its limits.
    AnimalTypeSet usedBy = {};
    // The types that do not use the input but whose model run computes with it all the same; a run
    // holds it to its limits for them too. For the others the model never reads it.
    AnimalTypeSet alsoComputedFor = {};
    // A run computes with the input only while this holds (the window then shows "N/A").
    FlagCondition computedWhile = {};
    // The types whose inputs window hides the input's box altogether, where the others that do not
    // use it show "N/A".
    AnimalTypeSet hiddenFrom = {};
};

namespace detail {
constexpr FactoryDefault text(std::string_view value) {
    return {value, 0};
}
constexpr FactoryDefault number(double value) {
    return {{}, value};
}
constexpr UnitLimits same(float min, float max) {
    return {{min, max}, {min, max}};
}
// Limits of a quantity given in metric units, and the same quantities in English units.
constexpr UnitLimits metric(float min, float max, float toEnglish) {
    return {{min, max}, {min * toEnglish, max * toEnglish}};
}
} // namespace detail

// clang-format off
// In the order of the simulation file. Limits are those of the inputs window's boxes.
inline constexpr auto INPUT_FIELDS = [] {
    using S = SimulationState;
    using enum InputTab;
    using detail::text, detail::number, detail::same, detail::metric;
    using namespace AnimalTypeSets;
    return std::to_array<InputField>({
        {.name = "AnimalType", .caption = "Animal Type", .member = &S::AnimalType, .tab = AnimalDescription, .factoryDefault = text(AnimalTypes::LactatingCow), .usedBy = ALL},
        {.name = "Age", .caption = "Age", .member = &S::Age, .tab = AnimalDescription, .factoryDefault = number(65), .unit = "months", .entry = Entry::WholeNumber, .limits = same(0, 100000), .usedBy = GROWN, .alsoComputedFor = YOUNG_CALF},
        {.name = "BodyWeight", .caption = "Body Weight", .member = &S::BodyWeight, .tab = AnimalDescription, .factoryDefault = number(650), .quantity = Quantity::Weight, .pattern = "0", .usedBy = GROWN},
        {.name = "DaysPregnant", .caption = "Days Pregnant", .member = &S::DaysPregnant, .tab = AnimalDescription, .factoryDefault = number(122), .unit = "days", .entry = Entry::WholeNumber, .limits = same(0, 300), .usedBy = GROWN},
        {.name = "ConditionScore", .caption = "Condition Score", .member = &S::ConditionScore, .tab = AnimalDescription, .factoryDefault = number(3), .pattern = "0.0", .limits = same(1, 5), .usedBy = GROWN},
        {.name = "DaysInMilk", .caption = "Days In Milk", .member = &S::DaysInMilk, .tab = AnimalDescription, .factoryDefault = number(100), .entry = Entry::WholeNumber, .limits = same(0, 712), .usedBy = LACTATING_COW, .alsoComputedFor = DRY_COW | REPLACEMENT_HEIFER},
        {.name = "LactationNumber", .caption = "Lactation Number", .member = &S::LactationNumber, .tab = AnimalDescription, .factoryDefault = number(4), .entry = Entry::WholeNumber, .limits = same(0, 10), .usedBy = LACTATING_COW, .alsoComputedFor = DRY_COW | REPLACEMENT_HEIFER},
        {.name = "AgeAtFirstCalving", .caption = "Age At First Calving", .member = &S::AgeAtFirstCalving, .tab = AnimalDescription, .factoryDefault = number(24), .unit = "months", .entry = Entry::WholeNumber, .limits = same(15, 36), .usedBy = GROWN},
        {.name = "CalvingInterval", .caption = "Calving Interval", .member = &S::CalvingInterval, .tab = AnimalDescription, .factoryDefault = number(12), .unit = "months", .entry = Entry::WholeNumber, .limits = same(11, 17), .usedBy = GROWN},
        {.name = "DesiredADG", .caption = "Desired ADG", .member = &S::DesiredADG, .tab = AnimalDescription, .factoryDefault = number(0), .quantity = Quantity::DailyGain, .entry = Entry::WholeNumber, .pattern = "0", .englishPattern = "0.0000", .limits = metric(0, 10000, G_TO_LBS_FLOAT), .usedBy = REPLACEMENT_HEIFER, .alsoComputedFor = COWS, .computedWhile = {&S::UseTargetADG, false}, .hiddenFrom = COWS | YOUNG_CALF},
        {.name = "UseTargetADG", .caption = "Use Model Computed Target ADG", .member = &S::UseTargetADG, .tab = AnimalDescription, .factoryDefault = number(false), .usedBy = REPLACEMENT_HEIFER, .alsoComputedFor = COWS, .hiddenFrom = COWS | YOUNG_CALF},
        {.name = "CalfBodyWeight", .caption = "Calf Body Weight", .member = &S::CalfBodyWeight, .tab = AnimalDescription, .factoryDefault = number(0), .quantity = Quantity::Weight, .pattern = "0.0", .limits = UnitLimits{{1, 100}, {1, 221}}, .usedBy = YOUNG_CALF},
        {.name = "CalfTemperature", .caption = "Calf Temperature", .member = &S::CalfTemperature, .tab = AnimalDescription, .factoryDefault = number(20), .quantity = Quantity::Temperature, .pattern = "0.0", .limits = UnitLimits{{-35, 50}, {-31, 122}}, .usedBy = YOUNG_CALF},
        {.name = "MatureWeight", .caption = "Mature Weight", .member = &S::MatureWeight, .tab = Production, .factoryDefault = number(650), .quantity = Quantity::Weight, .pattern = "0", .limits = UnitLimits{{0, 1500}, {0, 3300}}, .usedBy = GROWN},
        {.name = "MWFromBreed", .caption = "Compute Mature Weight from the Breed", .member = &S::MWFromBreed, .tab = Production, .factoryDefault = number(false), .usedBy = GROWN},
        {.name = "Breed", .caption = "Animal Breed", .member = &S::Breed, .tab = Production, .factoryDefault = text("Holstein"), .usedBy = GROWN},
        {.name = "CalfBirthWeight", .caption = "Calf Birth Weight", .member = &S::CalfBirthWeight, .tab = Production, .factoryDefault = number(45), .quantity = Quantity::Weight, .pattern = "0", .limits = UnitLimits{{11.4f, 79.6f}, {25, 175}}, .usedBy = GROWN},
        {.name = "CBWFromMW", .caption = "Compute Calf Birth Weight from the Mature Weight", .member = &S::CBWFromMW, .tab = Production, .factoryDefault = number(false), .usedBy = GROWN},
        {.name = "MilkProduction", .caption = "Milk Production", .member = &S::MilkProduction, .tab = Production, .factoryDefault = number(70), .quantity = Quantity::DailyAmount, .pattern = "0.0", .limits = UnitLimits{{0, 100}, {0, 220}}, .usedBy = LACTATING_COW, .alsoComputedFor = DRY_COW | REPLACEMENT_HEIFER},
        {.name = "MilkFat", .caption = "Milk Fat", .member = &S::MilkFat, .tab = Production, .factoryDefault = number(3), .unit = "(%)", .pattern = "0.00", .limits = same(0, 8), .usedBy = LACTATING_COW, .alsoComputedFor = DRY_COW | REPLACEMENT_HEIFER},
        {.name = "MilkTrueProtein", .caption = "Milk Protein", .member = &S::MilkTrueProtein, .tab = Production, .factoryDefault = number(3), .unit = "(%)", .pattern = "0.00", .limits = same(0, 8), .usedBy = LACTATING_COW, .alsoComputedFor = DRY_COW | REPLACEMENT_HEIFER},
        {.name = "MilkLactose", .caption = "Lactose", .member = &S::MilkLactose, .tab = Production, .factoryDefault = number(4.78), .unit = "(%)", .pattern = "0.00", .limits = same(0, 8), .usedBy = LACTATING_COW, .alsoComputedFor = DRY_COW | REPLACEMENT_HEIFER},
        {.name = "Temperature", .caption = "Temperature", .member = &S::Temperature, .tab = Management, .factoryDefault = number(20), .quantity = Quantity::Temperature, .pattern = "0.0", .limits = UnitLimits{{-35, 50}, {-31, 122}}, .usedBy = GROWN},
        {.name = "Grazing", .caption = "Grazing", .member = &S::Grazing, .tab = Management, .factoryDefault = number(false), .usedBy = GROWN},
        {.name = "Topography", .caption = "Topography", .member = &S::Topography, .tab = Management, .factoryDefault = text("Flat"), .usedBy = GROWN, .computedWhile = {&S::Grazing, true}},
        {.name = "Distance", .caption = "Distance", .member = &S::Distance, .tab = Management, .factoryDefault = number(0), .quantity = Quantity::Distance, .entry = Entry::WholeNumber, .fileForm = FileForm::WholeNumber, .pattern = "0", .limits = UnitLimits{{0, 10000}, {0, 32800}}, .usedBy = COWS, .computedWhile = {&S::Grazing, true}},
        {.name = "OneWayTrips", .caption = "One-Way Trips", .member = &S::OneWayTrips, .tab = Management, .factoryDefault = number(0), .unit = "/ day", .entry = Entry::WholeNumber, .limits = same(0, 300), .usedBy = LACTATING_COW, .alsoComputedFor = DRY_COW, .computedWhile = {&S::Grazing, true}},
        {.name = "PreviousTemperature", .caption = "Previous Temperature", .member = &S::PreviousTemperature, .tab = Management, .factoryDefault = number(20), .quantity = Quantity::Temperature, .pattern = "0.0", .limits = UnitLimits{{-35, 50}, {-31, 122}}, .usedBy = REPLACEMENT_HEIFER},
        {.name = "WindSpeed", .caption = "Wind Speed", .member = &S::WindSpeed, .tab = Management, .factoryDefault = number(1), .quantity = Quantity::WindSpeed, .pattern = "0.0", .limits = UnitLimits{{0, 50}, {0, 32}}, .usedBy = REPLACEMENT_HEIFER, .alsoComputedFor = COWS},
        {.name = "CoatCondition", .caption = "Coat Condition", .member = &S::CoatCondition, .tab = Management, .factoryDefault = text("Clean/Dry"), .usedBy = REPLACEMENT_HEIFER, .alsoComputedFor = COWS},
        {.name = "HeatStress", .caption = "Heat Stress", .member = &S::HeatStress, .tab = Management, .factoryDefault = text("None"), .usedBy = REPLACEMENT_HEIFER, .alsoComputedFor = COWS},
        {.name = "HairDepth", .caption = "Hair Depth", .member = &S::HairDepth, .tab = Management, .factoryDefault = number(0.25), .quantity = Quantity::HairDepth, .pattern = "0.0", .limits = UnitLimits{{0, 16}, {0, 6.3f}}, .usedBy = REPLACEMENT_HEIFER, .alsoComputedFor = COWS},
        {.name = "NightCooling", .caption = "Night Cooling", .member = &S::NightCooling, .tab = Management, .factoryDefault = number(true), .usedBy = REPLACEMENT_HEIFER, .alsoComputedFor = COWS},
    });
}();

static_assert([] {
    for (const InputField& field : INPUT_FIELDS) {
        if (field.usedBy.empty() || !(field.usedBy & field.alsoComputedFor).empty()) return false;
        if (!(field.usedBy & field.hiddenFrom).empty()) return false;
    }
    return true;
}(), "every input is used by some animal type, computed with for the others only when they do not use it, and hidden only from types that do not use it");

// Limits that depend on the animal type, for the types that show the box.
struct TypeLimits {
    FieldMember<SimulationState> member;
    std::string_view animalType;
    UnitLimits limits;
};

inline constexpr auto INPUT_TYPE_LIMITS = [] {
    using S = SimulationState;
    using namespace AnimalTypes;
    return std::to_array<TypeLimits>({
        {&S::Age, LactatingCow, detail::same(18, 144)},
        {&S::Age, DryCow, detail::same(26, 144)},
        {&S::Age, ReplacementHeifer, detail::same(2, 30)},
        {&S::BodyWeight, LactatingCow, {{227, 1364}, {500, 3000}}},
        {&S::BodyWeight, DryCow, {{227, 1364}, {500, 3000}}},
        {&S::BodyWeight, ReplacementHeifer, {{46, 726}, {100, 1600}}},
        {&S::DesiredADG, ReplacementHeifer, {{0, 1500}, {0, 3.306f}}},
    });
}();

// The limits a change of animal type leaves until the tab is next filled, where they differ.
inline constexpr auto INPUT_TYPE_CHANGE_LIMITS = [] {
    using S = SimulationState;
    using namespace AnimalTypes;
    return std::to_array<TypeLimits>({
        {&S::DesiredADG, ReplacementHeifer, {{0, 1000}, {0, 2.2f}}},
    });
}();
// clang-format on

// The row of a member, e.g. inputField(&SimulationState::BodyWeight).
template <typename T> constexpr const InputField& inputField(T SimulationState::*member) {
    for (const InputField& field : INPUT_FIELDS)
        if (holds(field.member, member)) return field;
    throw std::invalid_argument("not an animal input");
}

} // namespace kestrav
