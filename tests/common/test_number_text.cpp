/*
 * Checks the number-to-text writers. generalText gives seven significant digits for a float and
 * fifteen for a double, switching to E notation outside a fixed range. printedText adds a leading
 * space for non-negative values and drops the zero before the point. patternText and fixedText
 * round exact decimal ties away from zero. refusedNumberTexts picks enough digits that a refused
 * value never looks equal to its limit.
 */
#include "common/NumberText.h"
#include "common/RuntimeError.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kestrav;

namespace {

// One float with its expected generalText and printedText forms.
struct FloatCase {
    const char* name;
    float value;
    const char* general;
    const char* printed;
};

// 0.0001 is the smallest value here kept in fixed form, and 0.00001 already goes to E notation.
// 12345678 has eight digits and so becomes 1.234568E+07. Negative zero loses its sign in both
// forms.
TEST(NumberText, GeneralAndPrintedFormsOfFloats) {
    const FloatCase cases[] = {
        {"whole", 650.0f, "650", " 650"},
        {"two decimals", 4.78f, "4.78", " 4.78"},
        {"below one", 0.85f, "0.85", " .85"},
        {"negative below one", -0.85f, "-0.85", "-.85"},
        {"negative", -12.5f, "-12.5", "-12.5"},
        {"zero", 0.0f, "0", " 0"},
        {"negative zero", -0.0f, "0", " 0"},
        {"small exponent", 0.00001f, "1E-05", " 1E-05"},
        {"last fixed small", 0.0001f, "0.0001", " .0001"},
        {"seven digits", 1234567.0f, "1234567", " 1234567"},
        {"eight digits", 12345678.0f, "1.234568E+07", " 1.234568E+07"},
        {"float noise hidden", 0.1f, "0.1", " .1"},
        {"rounded to seven", 2.2046201f, "2.20462", " 2.20462"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(generalText(c.value), c.general);
        EXPECT_EQ(printedText(c.value), c.printed);
    }
}

TEST(NumberText, DoublesUseFifteenDigits) {
    EXPECT_EQ(generalText(0.1), "0.1");
    // 123456789012345 has fifteen digits and stays fixed, while 1E+15 would need sixteen and
    // switches to E notation.
    EXPECT_EQ(generalText(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(generalText(1e15), "1E+15");
    EXPECT_EQ(generalText(123456789012345.0), "123456789012345");
    EXPECT_EQ(printedText(0.5), " .5");
}

struct FixedCase {
    const char* name;
    double value;
    const char* pattern;
    const char* expected;
};

// Each case formats one double by a pattern of zeros, whose digits after the point set the
// decimals. "0.0000" pads 1.5 to 1.5000, and 9.995 at two places carries into 10.00. 2.675 rounds
// up to 2.68 though its double lies just below the tie, and -0.004 rounds to zero, shown without a
// minus.
TEST(NumberText, PatternsRoundExactTiesAwayFromZero) {
    const FixedCase cases[] = {
        {"tie up", 2.5, "0", "3"},
        {"tie up even", 3.5, "0", "4"},
        {"negative tie", -2.5, "0", "-3"},
        {"decimal tie not exact in binary", 2.675, "0.00", "2.68"},
        {"tie at three", 1.0005, "0.000", "1.001"},
        {"carry into integer", 9.995, "0.00", "10.00"},
        {"padding", 1.5, "0.0000", "1.5000"},
        {"below half", 0.044, "0.0", "0.0"},
        {"small negative shows no minus", -0.004, "0.00", "0.00"},
        {"large", 123456.789, "0.0", "123456.8"},
        {"six decimals", 0.1234565, "0.000000", "0.123457"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(patternText(c.value, c.pattern), c.expected);
    }
}

TEST(NumberText, FloatPatternsUseTheFloatsDecimalValue) {
    // 2.675f is 2.67499995... in binary; its seven-digit decimal value is the tie 2.675.
    EXPECT_EQ(patternText(2.675f, "0.00"), "2.68");
    // 1433.003f is no tie and rounds down. fixedText(0.25f, 1) is an exact tie and goes away from
    // zero to 0.3.
    EXPECT_EQ(patternText(1433.003f, "0"), "1433");
    EXPECT_EQ(fixedText(0.25f, 1), "0.3");
}

// A refused value shows the digits that tell it from the limit it lies beyond; where seven digits
// already do, value and limits read as generalTextAsFloat gives them.
TEST(NumberText, ARefusedValueNeverReadsAsItsLimit) {
    struct Case {
        const char* name;
        double value;
        double low;
        double high;
        RefusedNumberTexts expected;
    };
    // 10000.0005f at seven digits would print as 10000, the limit itself, so more digits are
    // shown, while 1e30 already differs at seven. A value beyond a float keeps fourteen
    // significant digits, and NaN prints as NaN.
    const Case cases[] = {
        {"just above", static_cast<double>(10000.0005f), 0, 10000, {"10000.001", "0", "10000"}},
        {"just below", -static_cast<double>(1e-10f), 0, 10000, {"-1E-10", "0", "10000"}},
        {"just above an odd limit", 22046.2205, 0, 22046.2196, {"22046.2205", "0", "22046.2196"}},
        {"just below a limit above 0", 0.99999999, 1, 100, {"0.99999999", "1", "100"}},
        {"far off", 1e30, 0, 16, {"1E+30", "0", "16"}},
        {"beyond a float", 7.4957075017658e38, 500, 3000, {"7.4957075017658E+38", "500", "3000"}},
        {"not a number", std::nan(""), 0, 1, {"NaN", "0", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RefusedNumberTexts texts = refusedNumberTexts(c.value, c.low, c.high);
        EXPECT_EQ(texts.value, c.expected.value);
        EXPECT_EQ(texts.low, c.expected.low);
        EXPECT_EQ(texts.high, c.expected.high);
    }
}

TEST(NumberText, UnknownPatternIsRefused) {
    // A pattern with grouping commas raises RuntimeError number 5, and FAIL catches a call that
    // returns instead.
    try {
        patternText(1.0, "#,##0");
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 5);
    }
}

} // namespace
