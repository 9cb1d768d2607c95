/*
 * Tests the table of input fields and the binder that reads and writes SimulationState members
 * through it. Each InputField row holds a member pointer, its tab and the animal types that use
 * it. displayValue and storeDisplayValue convert between the stored metric value and the shown
 * unit when MetricUnits is false, and storing rounds whole-number members half to even. A value
 * that does not fit the member's type raises error 6 and leaves the state as it was. The later
 * tests check limits, the text and flag accessors, which number inputs each animal type uses, and
 * when a run actually computes with them.
 */
#include "common/NumberParse.h"
#include "common/NumberText.h"
#include "state/FieldBinder.h"
#include "support/ErrorOf.h"
#include "support/StateBuilders.h"

#include <gtest/gtest.h>

#include <set>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

using S = SimulationState;

// Callers that need metric units set MetricUnits back to true themselves.
SimulationState inEnglishUnits() {
    SimulationState s = makeLactatingCow();
    s.MetricUnits = false;
    return s;
}

// Each name must be unique, and each member pointer must appear in exactly one row, so a lookup by
// member finds one row only. Comparing the variants counts a row only when it holds the same
// alternative and the same pointer.
TEST(InputFields, NameEveryInputOnceWithItsOwnName) {
    std::set<std::string_view> names;
    for (const InputField& field : INPUT_FIELDS) {
        SCOPED_TRACE(field.name);
        EXPECT_TRUE(names.insert(field.name).second);
        int rows = 0;
        for (const InputField& other : INPUT_FIELDS)
            rows += other.member == field.member;
        EXPECT_EQ(rows, 1);
    }
    // inputField finds the row by member pointer. These lines check that the name is spelled as
    // the member and that a field lands on its tab.
    EXPECT_EQ(inputField(&S::BodyWeight).name, "BodyWeight");
    EXPECT_EQ(inputField(&S::NightCooling).name, "NightCooling");
    EXPECT_EQ(inputField(&S::MilkLactose).tab, InputTab::Production);
}

// Each case stores a metric value and reads it back unchanged, then switches to English, formats
// the shown value and checks the unit. It then stores the shown text back and reads metric again.
// For weight, 1433 lbs × 0.4535929 gives just under 650, because the text was rounded. Gain and
// distance are whole-number members, so they land back on 700 and 12, and 68.0 °F returns exactly
// 20.
TEST(FieldBinder, ConvertsEachQuantityToTheShownUnitAndBack) {
    struct {
        const char* name;
        InputField field;
        float stored;
        const char* shownText; // the value in the field's English pattern
        const char* unit;
        float storedBack; // what storing the shown text back gives
    } cases[] = {
        {"weight", inputField(&S::BodyWeight), 650, "1433", "lbs", static_cast<float>(1433.0 * 0.4535929f)},
        {"gain, whole grams", inputField(&S::DesiredADG), 700, "1.5432", "lbs", 700},
        {"daily amount", inputField(&S::MilkProduction), 30, "66.1", "lbs/day",
         static_cast<float>(66.1f * static_cast<double>(0.4535929f))},
        {"temperature", inputField(&S::CalfTemperature), 20, "68.0", "deg F", 20},
        {"distance, whole metres", inputField(&S::Distance), 12, "39", "ft", 12},
        {"wind", inputField(&S::WindSpeed), 10, "6.2", "mph",
         static_cast<float>(6.2f * static_cast<double>(1.6093471f))},
        {"hair", inputField(&S::HairDepth), 1, "0.4", "in",
         static_cast<float>(0.4f * static_cast<double>(2.540005f))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Metric units are set before storing so the stored value is taken as is, with no
        // conversion.
        SimulationState s = inEnglishUnits();
        s.MetricUnits = true;
        storeDisplayValue(s, c.field, c.stored);
        EXPECT_EQ(displayValue(s, c.field), c.stored);
        s.MetricUnits = false;
        const float shown = displayValue(s, c.field);
        EXPECT_EQ(patternText(shown, std::string(displayPattern(s, c.field))), c.shownText);
        EXPECT_EQ(displayUnit(s, c.field), c.unit);
        // The parsed text is stored, not the shown float, so the display pattern's rounding enters
        // the stored value.
        storeDisplayValue(s, c.field, parseFloat(c.shownText));
        s.MetricUnits = true;
        // The expected values multiply in double and then narrow to float, which lets this
        // comparison be exact.
        EXPECT_EQ(displayValue(s, c.field), c.storedBack);
    }
}

// Halves go to the even neighbour: 54.5 becomes 54, 121.5 becomes 122 and 2.5 becomes 2.
// ConditionScore is not a whole-number input, so 3.25 is kept.
TEST(FieldBinder, WholeNumberInputsRoundHalvesToEven) {
    SimulationState s = makeLactatingCow();
    storeDisplayValue(s, inputField(&S::Age), 54.5f);
    EXPECT_EQ(s.Age, 54.0f);
    storeDisplayValue(s, inputField(&S::DaysPregnant), 121.5f);
    EXPECT_EQ(s.DaysPregnant, 122);
    storeDisplayValue(s, inputField(&S::LactationNumber), 2.5f);
    EXPECT_EQ(s.LactationNumber, 2);
    storeDisplayValue(s, inputField(&S::ConditionScore), 3.25f);
    EXPECT_EQ(s.ConditionScore, 3.25f);
}

// 40000 does not fit DaysInMilk's type and 256 does not fit LactationNumber's. Each raises error
// 6, and the member keeps the 100 and 4 that makeLactatingCow gave it.
TEST(FieldBinder, AValueBeyondTheMembersTypeRaisesOverflowAndChangesNothing) {
    SimulationState s = makeLactatingCow();
    EXPECT_EQ(errorOf([&] { storeDisplayValue(s, inputField(&S::DaysInMilk), 40000); }), 6);
    EXPECT_EQ(s.DaysInMilk, 100);
    EXPECT_EQ(errorOf([&] { storeDisplayValue(s, inputField(&S::LactationNumber), 256); }), 6);
    EXPECT_EQ(s.LactationNumber, 4);
}

// One state is reused, and each case sets AnimalType and MetricUnits first. The lower age limit
// differs between cows (18) and dry cows (26). English limits are in shown units, for example 100
// to 1600 lbs. A text field has no limits, so the result is nullopt.
TEST(FieldBinder, LimitsFollowTheAnimalTypeAndTheUnits) {
    SimulationState s = makeLactatingCow();
    struct {
        const char* name;
        std::string_view animalType;
        bool metric;
        InputField field;
        std::optional<Range> expected;
    } cases[] = {
        {"cow age", AnimalTypes::LactatingCow, true, inputField(&S::Age), Range{18, 144}},
        {"dry cow age", AnimalTypes::DryCow, true, inputField(&S::Age), Range{26, 144}},
        {"heifer weight, English", AnimalTypes::ReplacementHeifer, false, inputField(&S::BodyWeight),
         Range{100, 1600}},
        {"heifer gain, English", AnimalTypes::ReplacementHeifer, false, inputField(&S::DesiredADG),
         Range{0, 3.306f}},
        {"calf birth weight", AnimalTypes::LactatingCow, true, inputField(&S::CalfBirthWeight),
         Range{11.4f, 79.6f}},
        {"temperature, English", AnimalTypes::DryCow, false, inputField(&S::Temperature), Range{-31, 122}},
        {"a text has none", AnimalTypes::LactatingCow, true, inputField(&S::Breed), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.AnimalType = c.animalType;
        s.MetricUnits = c.metric;
        const std::optional<Range> limits = displayLimits(s, c.field);
        ASSERT_EQ(limits.has_value(), c.expected.has_value());
        if (limits) {
            EXPECT_EQ(limits->min, c.expected->min);
            EXPECT_EQ(limits->max, c.expected->max);
        }
    }
}

// Texts and flags are stored without conversion. Reaching a field through the wrong kind of
// accessor throws std::invalid_argument.
TEST(FieldBinder, TextsAndFlagsAreReadAndWrittenAsStored) {
    SimulationState s = makeLactatingCow();
    storeText(s, inputField(&S::Breed), "Jersey");
    EXPECT_EQ(textValue(s, inputField(&S::Breed)), "Jersey");
    storeFlag(s, inputField(&S::Grazing), true);
    EXPECT_TRUE(flagValue(s, inputField(&S::Grazing)));
    EXPECT_THROW(displayValue(s, inputField(&S::Breed)), std::invalid_argument);
    EXPECT_THROW(storeFlag(s, inputField(&S::Age), true), std::invalid_argument);
}

} // namespace

namespace {

// Whichever numeric alternative the variant holds, a member that is neither a string nor a bool
// pointer counts as a number input.
bool isNumberInput(const InputField& field) {
    return !std::holds_alternative<std::string S::*>(field.member) &&
           !std::holds_alternative<bool S::*>(field.member);
}

// The number inputs the inputs window takes for each animal type on its three animal tabs;
// a text that names no animal type takes none, however close it comes to one.
TEST(FieldBinder, EachAnimalTypeUsesTheNumberInputsItsTabsShow) {
    // These are the inputs shared by the three grown types. The young calf uses none of them.
    const std::vector<std::string_view> grown = {"Age",
                                                 "BodyWeight",
                                                 "DaysPregnant",
                                                 "ConditionScore",
                                                 "AgeAtFirstCalving",
                                                 "CalvingInterval",
                                                 "MatureWeight",
                                                 "CalfBirthWeight",
                                                 "Temperature"};
    // The parameter is taken by value so it can be extended with the shared list and turned into a
    // set.
    const auto plus = [&](std::vector<std::string_view> more) {
        more.insert(more.end(), grown.begin(), grown.end());
        return std::set<std::string_view>(more.begin(), more.end());
    };
    // The last three cases differ from a real type only in case, a trailing space or by being
    // empty. They match no type, so the name must match exactly.
    const struct {
        std::string_view type;
        std::set<std::string_view> used;
    } cases[] = {
        {AnimalTypes::LactatingCow, plus({"DaysInMilk", "LactationNumber", "MilkProduction", "MilkFat",
                                          "MilkTrueProtein", "MilkLactose", "Distance", "OneWayTrips"})},
        {AnimalTypes::DryCow, plus({"Distance"})},
        {AnimalTypes::ReplacementHeifer,
         plus({"DesiredADG", "PreviousTemperature", "WindSpeed", "HairDepth"})},
        {AnimalTypes::YoungCalf, {"CalfBodyWeight", "CalfTemperature"}},
        {"young calf", {}},
        {"Lactating Cow ", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type));
        SimulationState s = makeLactatingCow();
        s.AnimalType = c.type;
        std::set<std::string_view> used;
        for (const InputField& field : INPUT_FIELDS) {
            if (isNumberInput(field) && usesInput(s, field)) used.insert(field.name);
        }
        EXPECT_EQ(used, c.used);
    }
}

// A run computes with the grazing inputs only while grazing and with the desired gain only while
// the model's target gain is not used.
TEST(FieldBinder, ARunComputesWithAnInputItsTypeUsesWhileItsConditionHolds) {
    // usesInput depends on the animal type alone, while runComputesWith also needs the input's
    // condition. Distance needs Grazing, and DesiredADG needs UseTargetADG to be false. A heifer
    // does not use Distance at all, so Grazing left true does not matter.
    SimulationState s = makeLactatingCow();
    const InputField& distance = inputField(&S::Distance);
    s.Grazing = false;
    EXPECT_TRUE(usesInput(s, distance));
    EXPECT_FALSE(runComputesWith(s, distance));
    s.Grazing = true;
    EXPECT_TRUE(runComputesWith(s, distance));

    s.AnimalType = AnimalTypes::ReplacementHeifer;
    const InputField& gain = inputField(&S::DesiredADG);
    s.UseTargetADG = true;
    EXPECT_FALSE(runComputesWith(s, gain));
    s.UseTargetADG = false;
    EXPECT_TRUE(runComputesWith(s, gain));
    EXPECT_FALSE(runComputesWith(s, distance)) << "a heifer's activity allowance is fixed";
}

// The check before a run holds every number input a run computes with to limits: none is left
// without, for any animal type that uses it or computes with it all the same.
TEST(FieldBinder, EveryNumberInputARunComputesWithHasLimits) {
    for (const std::string_view type : AnimalTypes::All) {
        for (const InputField& field : INPUT_FIELDS) {
            // The union of usedBy and alsoComputedFor covers types that compute with a field
            // without showing it. These too must get limits.
            if (!isNumberInput(field) || !(field.usedBy | field.alsoComputedFor).contains(type)) continue;
            SCOPED_TRACE(std::string(type) + ", " + std::string(field.name));
            EXPECT_TRUE(inputLimits(type, field, true).has_value());
        }
    }
}

// A near-miss name passed to AnimalTypeSet::of gives an empty set, and ALL contains neither that
// name nor the empty string.
TEST(AnimalTypeSet, HoldsTheNamedTypesExactly) {
    using namespace AnimalTypeSets;
    EXPECT_TRUE(GROWN.contains(AnimalTypes::DryCow));
    EXPECT_FALSE(GROWN.contains(AnimalTypes::YoungCalf));
    EXPECT_TRUE((COWS | YOUNG_CALF).contains(AnimalTypes::YoungCalf));
    EXPECT_TRUE((COWS & REPLACEMENT_HEIFER).empty());
    EXPECT_TRUE(AnimalTypeSet::of("Dry cow").empty());
    EXPECT_FALSE(ALL.contains("Dry cow"));
    EXPECT_FALSE(ALL.contains(""));
}

} // namespace
