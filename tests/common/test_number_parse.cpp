/*
 * Checks the text-to-number readers: floats and doubles, 16-bit and byte integers that round
 * halves to even, booleans, and isNumeric. Refusals are read through errorOf as the error number a
 * call raises. Text that is no number gives 13, and a value beyond the target type gives 6. The
 * boundary near the largest float is tested digit by digit. A sweep checks that each text
 * generalText prints reads back as the float strtof gives for it.
 */
#include "common/NumberParse.h"
#include "common/NumberText.h"
#include "common/RuntimeError.h"

#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace kestrav;

namespace {

using kestrav::testing::errorOf;

TEST(NumberParse, ReadsPlainNumbers) {
    EXPECT_EQ(parseFloat("650"), 650.0f);
    EXPECT_EQ(parseFloat(" 4.78 "), 4.78f);
    EXPECT_EQ(parseFloat("-.5"), -0.5f);
    EXPECT_EQ(parseFloat("+2"), 2.0f);
    EXPECT_EQ(parseFloat("1E-05"), 1e-5f);
    EXPECT_EQ(parseFloat("5."), 5.0f);
    // Underflow is not refused. 1e-400 reads as 0, and so does 1e-401 scaled by e+5, since 1e-396
    // is still below the smallest double.
    EXPECT_EQ(parseDouble("1e-400"), 0.0);
    EXPECT_EQ(parseDouble("0." + std::string(400, '0') + "1e+5"), 0.0);
}

// Halves go to the even neighbour, so 12.5 gives 12 and 13.5 gives 14, while 2.4999, short of a
// half, rounds down to 2.
TEST(NumberParse, WholeNumbersRoundHalvesToEven) {
    struct {
        const char* text;
        int expected;
    } cases[] = {{"12.5", 12},  {"13.5", 14},       {"-2.5", -2},
                 {"2.4999", 2}, {"32767.4", 32767}, {"-32768", -32768}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseInt16(c.text), c.expected);
    }
    // 254.5 lies between 254 and 255 and goes to the even 254, which stays inside a byte.
    EXPECT_EQ(parseByte("254.5"), 254);
    EXPECT_EQ(parseByte("0.5"), 0);
}

// Each case runs one call inside errorOf. 32767.5 fails because it rounds to the even 32768, while
// 32767.4 reads as 32767. "1" followed by 400 zeros and e-5 is still 1e395, beyond a double.
TEST(NumberParse, RefusesWhatIsNoNumberOrTooLarge) {
    struct {
        const char* name;
        std::function<void()> action;
        int error;
    } cases[] = {
        {"empty", [] { parseFloat(""); }, 13},
        {"word", [] { parseFloat("abc"); }, 13},
        {"nan", [] { parseFloat("NaN"); }, 13},
        {"inf", [] { parseDouble("inf"); }, 13},
        {"infinity", [] { parseDouble("-Infinity"); }, 13},
        {"trailing text", [] { parseFloat("12kg"); }, 13},
        {"two points", [] { parseFloat("1.2.3"); }, 13},
        {"comma", [] { parseFloat("1,5"); }, 13},
        {"lone sign", [] { parseFloat("-"); }, 13},
        {"lone point", [] { parseFloat("."); }, 13},
        {"float overflow", [] { parseFloat("1e39"); }, 6},
        {"double overflow", [] { parseDouble("1e400"); }, 6},
        {"overflow despite a negative exponent", [] { parseDouble("1" + std::string(400, '0') + "e-5"); }, 6},
        {"int16 overflow", [] { parseInt16("32767.5"); }, 6},
        {"int16 underflow", [] { parseInt16("-32769"); }, 6},
        {"byte of 256", [] { parseByte("256"); }, 6},
        {"negative byte", [] { parseByte("-1"); }, 6},
        {"boolean word", [] { parseBoolean("yes"); }, 13},
        {"narrow infinity", [] { toInt16(1e300 * 1e300); }, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf(c.action), c.error);
    }
}

// A number other than 0 reads as true, -1 and 2.5 alike, and the words True and true read the
// same.
TEST(NumberParse, Booleans) {
    EXPECT_TRUE(parseBoolean("True"));
    EXPECT_FALSE(parseBoolean("False"));
    EXPECT_TRUE(parseBoolean("true"));
    EXPECT_FALSE(parseBoolean("0"));
    EXPECT_TRUE(parseBoolean("-1"));
    EXPECT_TRUE(parseBoolean("2.5"));
}

// Texts near the largest float: what rounds to it reads as it, what rounds to infinity is error 6.
TEST(NumberParse, TextsThatRoundToTheLargestFloatReadBack) {
    const float largest = std::numeric_limits<float>::max();
    // The exact midpoint between the largest float and the next power of two rounds to infinity.
    const std::string midpoint = "340282356779733661637539395458142568448";
    const std::string belowMidpoint = "340282356779733661637539395458142568447";
    struct {
        std::string text;
        float expected; // 0: error 6
    } cases[] = {
        {"3.4028235E+38", largest},
        {"3.40282347E+38", largest},
        {"340282346638528859811704183484516925440", largest}, // the largest float written out
        {"-3.4028235E+38", -largest},
        {belowMidpoint, largest}, // rounding through a double first would give infinity
        {"3.40282357E+38", 0},
        {"3.4028236E+38", 0},
        {midpoint, 0},
        {"-" + midpoint, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.expected != 0)
            EXPECT_EQ(parseFloat(c.text), c.expected);
        else
            EXPECT_EQ(errorOf([&] { parseFloat(c.text); }), 6);
    }
    // toFloat narrows a double by the same rule: 3.4028235e38 lies below the midpoint and gives
    // the largest float, while 3.4028236e38 lies above it and is refused.
    EXPECT_EQ(toFloat(3.4028235e38), largest);
    EXPECT_EQ(errorOf([] { toFloat(3.4028236e38); }), 6);
}

// Whatever float the file writer prints reads back, as the nearest float to its text.
TEST(NumberParse, EveryWrittenFloatReadsBack) {
    // Two thousand floats stepping down from the largest, then a geometric run from the smallest
    // subnormal by a factor of 7.3 up to 1e30, cover both ends of the range.
    std::vector<float> values;
    for (float f = std::numeric_limits<float>::max(); values.size() < 2000; f = std::nextafter(f, 0.0f))
        values.push_back(f);
    for (float f = std::numeric_limits<float>::denorm_min(); f < 1e30f; f *= 7.3f)
        values.push_back(f);
    for (const float value : values) {
        for (const float signedValue : {value, -value}) {
            const std::string text = generalText(signedValue);
            SCOPED_TRACE(text);
            float read = 0;
            // ASSERT ends the test at the first text that raises an error, instead of comparing a
            // read that never happened.
            ASSERT_EQ(errorOf([&] { read = parseFloat(text); }), 0);
            // The expectation is strtof of the text, not the original float, since seven printed
            // digits need not name the value exactly.
            EXPECT_EQ(read, std::strtof(text.c_str(), nullptr));
        }
    }
}

// Spaces around the number are allowed, but trailing text or a NaN word makes the text
// non-numeric.
TEST(NumberParse, IsNumeric) {
    EXPECT_TRUE(isNumeric(" 12 "));
    EXPECT_FALSE(isNumeric("12 kg"));
    EXPECT_FALSE(isNumeric("nan"));
}

} // namespace
