/*
 * Checks the checked arithmetic helpers: each invalid operation raises a fault whose error number
 * errorOf reads back. In these cases 11 is division by a zero of either sign, 5 a result outside
 * the function's domain and 6 a result or store outside the target type's range. Valid operations
 * return plain values, with float and int16 stores rounded to nearest.
 */
#include "model/Checked.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>

using namespace kestrav;
using namespace kestrav::checked;
using kestrav::testing::errorOf;

namespace {

TEST(Checked, FaultsCarryTheirErrorNumbers) {
    struct Case {
        const char* name;
        // std::function holds the lambdas, so each case stays a single call that errorOf can run.
        std::function<void()> action;
        int error;
    };
    const Case cases[] = {
        {"x / 0", [] { divide(1, 0); }, 11},
        {"0 / 0", [] { divide(0, 0); }, 11},
        {"x / -0", [] { divide(-2, -0.0); }, 11},
        {"quotient beyond double", [] { divide(DBL_MAX, 0.5); }, 6},
        {"negative base, fractional power", [] { power(-8, 1.0 / 3); }, 5},
        {"power overflows", [] { power(10, 400); }, 6},
        {"zero to a negative power", [] { power(0, -1); }, 6},
        {"square root of a negative", [] { squareRoot(-1e-9); }, 5},
        {"log of zero", [] { naturalLog(0); }, 5},
        {"log of a negative", [] { naturalLog(-1); }, 5},
        {"exp overflows", [] { exponential(710); }, 6},
        {"float store beyond range", [] { storeFloat(3.5e38); }, 6},
        {"float store of NaN", [] { storeFloat(std::nan("")); }, 6},
        {"double store of infinity", [] { storeDouble(HUGE_VAL); }, 6},
        {"int16 store beyond range", [] { storeInt16(32767.5); }, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf(c.action), c.error);
    }
}

TEST(Checked, ValidOperationsGiveTheirValues) {
    EXPECT_EQ(divide(1, 4), 0.25);
    EXPECT_EQ(power(-2, 3), -8);
    EXPECT_EQ(power(0, 0), 1);
    EXPECT_DOUBLE_EQ(power(650 * 0.96, 0.75), std::pow(624.0, 0.75));
    EXPECT_EQ(squareRoot(0), 0);
    EXPECT_EQ(exponential(0), 1);
    EXPECT_EQ(storeFloat(FLT_MAX), FLT_MAX);
    EXPECT_EQ(storeFloat(0.1), 0.1f);  // rounded to nearest float
    // Halves round to the even integer: 278.5 gives 278 and 279.5 gives 280.
    EXPECT_EQ(storeInt16(278.5), 278); // halves to even
    EXPECT_EQ(storeInt16(279.5), 280);
}

TEST(Checked, NegativeZeroIsStoredAsZero) {
    EXPECT_FALSE(std::signbit(storeFloat(-0.0)));
    // Even a value that only becomes negative zero when rounded to a float is stored without its
    // sign, while a representable negative such as -1e-3 keeps it.
    EXPECT_FALSE(std::signbit(storeFloat(-1e-50))); // underflows to -0 in a float
    EXPECT_FALSE(std::signbit(storeDouble(-0.0)));
    EXPECT_TRUE(std::signbit(storeFloat(-1e-3)));
}

} // namespace
