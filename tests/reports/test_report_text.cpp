// The number texts every report section prints with.
#include "reports/ReportText.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kestrav::reports;

namespace {

TEST(ReportText, PlainDecimalTextHasTheLeadingBlankAndNoZeroBeforeThePoint) {
    const struct {
        const char* name;
        std::string text;
        const char* expected;
    } cases[] = {
        {"whole float", plainText(24.0f), " 24"},
        {"fraction", plainText(0.85f), " .85"},
        {"negative fraction", plainText(-0.85f), "-.85"},
        {"negative", plainText(-4.5f), "-4.5"},
        {"zero", plainText(0.0f), " 0"},
        {"seven digits of a float", plainText(1.0f / 3.0f), " .3333333"},
        {"fifteen digits of a double", plainText(1.0 / 3.0), " .333333333333333"},
        {"integer", plainText(120), " 120"},
        {"negative integer", plainText(-3), "-3"},
        {"infinity", plainText(std::numeric_limits<float>::infinity()), "N/A"},
        {"nan", plainText(std::numeric_limits<double>::quiet_NaN()), "N/A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(ReportText, PatternsRoundTiesAwayFromZeroAndTheTRuleReadsTheDecimalText) {
    const struct {
        const char* name;
        std::string text;
        const char* expected;
    } cases[] = {
        {"float held just below the tie", patternText(0.65f, "0.0"), "0.6"},
        {"its decimal text is the tie", patternOfText(0.65f, "0.0"), "0.7"},
        {"2.675f as held", patternText(2.675f, "0.00"), "2.67"},
        {"2.675f by its text", patternOfText(2.675f, "0.00"), "2.68"},
        {"exact tie", patternText(0.125, "0.00"), "0.13"},
        {"negative tie", patternText(-2.5, "0"), "-3"},
        {"negative rounds to zero", patternText(-0.004, "0.00"), "0.00"},
        {"no thousands separator", patternText(1234567.0, "0"), "1234567"},
        {"four decimals", patternText(700 * G_TO_LBS, "0.0000"), "1.5432"},
        {"integer by its text", patternOfText(100, "0"), "100"},
        {"infinity", patternText(std::numeric_limits<double>::infinity(), "0.00"), "N/A"},
        {"nan by its text", patternOfText(std::numeric_limits<float>::quiet_NaN(), "0"), "N/A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(ReportText, UnitSetsPickTheSystemAndScaleTheValue) {
    // Each choice holds a label, a factor and a pattern; calling it with true picks the metric
    // choice.
    constexpr UnitChoice weight{{"kg", 1, "0"}, {"lbs", KG_TO_LBS, "0"}};
    EXPECT_EQ(weight(true).text, "kg");
    EXPECT_EQ(weight(false).text, "lbs");
    EXPECT_EQ(unitValueText(650, weight(true)), "650");
    // The value is multiplied by the chosen factor and then formatted: 650 × 2.20462 = 1433.003,
    // printed as "1433".
    EXPECT_EQ(unitValueText(650, weight(false)), "1433");
}

} // namespace
