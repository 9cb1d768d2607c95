/*
 * Tests the helpers around units: RemoveUnits keeps the number part of a display text, temperature
 * conversion raises RuntimeError 6 when the result overflows a float, each Quantity has a metric
 * and an English label with factors to show and to store, and a weight makes a round trip through
 * display text.
 */
#include "common/NumberParse.h"
#include "common/NumberText.h"
#include "common/RuntimeError.h"
#include "state/Units.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kestrav;

namespace {

TEST(RemoveUnits, TakesTheNumberPart) {
    // The expected texts show the rules: text without a number comes back as it is ("kg"), blanks
    // are trimmed, a second point ends the number ("1.2.3" gives "1.2"), and a percent sign stays
    // when more text follows it ("5% x").
    struct {
        const char* name;
        const char* text;
        const char* expected;
    } cases[] = {
        {"number and unit", "650 kg", "650"},
        {"empty", "", ""},
        {"lbs per day", "0.5 lbs/day", "0.5"},
        {"percent without blank", "100%", "100"},
        {"percent with blank", "12.5 %", "12.5"},
        {"percent attached", "12.5%", "12.5"},
        {"second point", "1.2.3", "1.2"},
        {"surrounding blanks", "  7  ", "7"},
        {"percent then blank", "5% x", "5%"},
        {"no number", "kg", "kg"},
        {"only blanks", "   ", ""},
        {"negative", "-3.5 deg C", "-3.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RemoveUnits(c.text), c.expected);
    }
    // 300 digits come back whole, so the number part has no length cap.
    EXPECT_EQ(RemoveUnits(std::string(300, '9') + " kg"), std::string(300, '9'));
}

TEST(Temperatures, ConvertBothWays) {
    // 20 x 9/5 + 32 = 68.
    EXPECT_EQ(CelsiusToFahrenheit(20.0f), 68.0f);
    EXPECT_EQ(FahrenheitToCelsius(68.0f), 20.0f);
    // -40 is the point where both scales agree.
    EXPECT_EQ(CelsiusToFahrenheit(-40.0f), -40.0f);
    EXPECT_EQ(FahrenheitToCelsius(32.0f), 0.0f);
    // 9/5 x max overflows a float.
    try {
        CelsiusToFahrenheit(std::numeric_limits<float>::max());
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 6);
    }
}

TEST(Units, LabelsAndFactors) {
    // toDisplay multiplies a stored metric value for English display; back turns a displayed
    // English value into storage units.
    struct {
        Quantity quantity;
        const char* metric;
        const char* english;
        float toDisplay;
        float back;
    } rows[] = {
        {Quantity::Weight, "kg", "lbs", 2.20462f, 0.4535929f},
        {Quantity::DailyGain, "grams", "lbs", 0.00220462f, 453.5929f},
        {Quantity::DailyAmount, "kg/day", "lbs/day", 2.20462f, 0.4535929f},
        {Quantity::Distance, "m", "ft", 3.28f, 0.30487806f},
        {Quantity::WindSpeed, "kph", "mph", 0.62137f, 1.6093471f},
        {Quantity::HairDepth, "cm", "in", 0.3937f, 2.540005f},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.metric);
        EXPECT_EQ(unitLabel(r.quantity, true), r.metric);
        EXPECT_EQ(unitLabel(r.quantity, false), r.english);
        // In metric units the stored value is shown as it is, so both factors are 1.
        EXPECT_EQ(factorToDisplay(r.quantity, true), 1.0f);
        EXPECT_EQ(factorBack(r.quantity, true), 1.0f);
        EXPECT_EQ(factorToDisplay(r.quantity, false), r.toDisplay);
        EXPECT_EQ(factorBack(r.quantity, false), r.back);
    }
    EXPECT_EQ(unitLabel(Quantity::Temperature, false), "deg F");
}

TEST(Units, WeightShownInEnglishUnitsAndStoredBack) {
    SimulationState s;
    s.MetricUnits = false;
    // Sets the state's UnitFactor and UnitLabel for weight, which the lines below read.
    useDisplayUnits(s, Quantity::Weight);
    // 650 x 2.20462 = 1433.003, which shows as "1433".
    const float shown = static_cast<float>(650.0f * static_cast<double>(s.UnitFactor));
    const std::string text = fixedText(shown, 0) + " " + s.UnitLabel;
    EXPECT_EQ(text, "1433 lbs");
    // Switches UnitFactor to the factor back, 0.4535929.
    useStorageUnits(s, Quantity::Weight);
    // RemoveUnits drops " lbs", and 1433 x 0.4535929 = 649.9986.
    const float stored =
        static_cast<float>(parseFloat(RemoveUnits(text)) * static_cast<double>(s.UnitFactor));
    // The factor back is the table's figure, so the value may differ from 650 in the last digits.
    EXPECT_NEAR(stored, 650.0f, 0.5f);
    // The same arithmetic written out gives an identical float, so the conversion adds no other
    // rounding.
    EXPECT_EQ(stored, static_cast<float>(1433.0 * static_cast<double>(0.4535929f)));
}

} // namespace
