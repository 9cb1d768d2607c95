#pragma once

#include "state/UnitFactors.h"

#include <string>
#include <string_view>

// Number texts of the report sections. Every section builds its texts with these, so a value reads the
// same wherever it is printed:
// - the plain decimal text: a float to 7 significant digits, a double to 15, an integer exactly; a
//   point as separator, no thousands separator, one leading blank for a value that is not negative
//   and no zero before the point between -1 and 1 (0.85 gives " .85");
// - patterns "0", "0.0", ... "0.000000": that many decimals, exact decimal ties away from zero, a
//   leading "-" for negative values;
// - values that are not finite numbers print NOT_A_NUMBER_TEXT, never "inf" or "nan".
namespace kestrav::reports {

inline constexpr std::string_view NOT_A_NUMBER_TEXT = "N/A";

// g/kg to lbs/lbs; the factors of the English units are the state's.
inline constexpr double G_PER_KG_TO_LBS_PER_LB = 0.001;

std::string plainText(float value);
std::string plainText(double value);
std::string plainText(int value);

// The value in a pattern, read as it is held: a float widened to double, a product or sum formed in
// double; 15 significant digits decide a tie. 2.675f (2.67499995...) gives "2.67" in "0.00".
std::string patternText(double value, std::string_view pattern);

// The "(t)" rule: the pattern is applied to the number that the float's plain decimal text denotes,
// not to the float. 0.65f (0.64999998...) reads " .65" and gives "0.7" in "0.0".
std::string patternOfText(float value, std::string_view pattern);
std::string patternOfText(int value, std::string_view pattern);
// A double's plain text has 15 significant digits, the digits patternText already rounds from.
std::string patternOfText(double value, std::string_view pattern);

// The texts, factor and pattern a section shows one kind of quantity in, for one unit system.
struct UnitSet {
    std::string_view text;
    double factor = 1;
    std::string_view pattern = "0";
};

// The metric or the English set of a quantity.
struct UnitChoice {
    UnitSet metric;
    UnitSet english;

    constexpr const UnitSet& operator()(bool metricUnits) const { return metricUnits ? metric : english; }
};

// Unit sets several sections share (the unit texts begin with a blank).
inline constexpr UnitChoice WEIGHT_UNITS{{" (kg)", 1, "0"}, {" (lbs)", KG_TO_LBS, "0"}};
inline constexpr UnitChoice INTAKE_UNITS{{" (kg)", 1, "0.0"}, {" (lbs)", KG_TO_LBS, "0.0"}};
inline constexpr UnitChoice DAILY_UNITS{{" (kg/day)", 1, "0.00"}, {" (lbs/day)", KG_TO_LBS, "0.00"}};
inline constexpr UnitChoice DENSITY_UNITS{{" (Mcal/kg)", 1, "0.00"}, {" (Mcal/lbs)", 1 / KG_TO_LBS, "0.00"}};
inline constexpr UnitChoice PROTEIN_UNITS{{" (g/day)", 1, "0"}, {" (lbs/day)", G_TO_LBS, "0.000"}};

// Value x factor in the set's pattern.
std::string unitValueText(double value, const UnitSet& units);

// Value x factor as the sections with 32-bit unit factors form it: the factor held as a float, the
// product rounded to a float.
float singleScaled(double value, const UnitSet& units);
// That product in the set's pattern: formatted directly, or through its plain decimal text (the
// "(t)" rule).
std::string singleUnitText(double value, const UnitSet& units);
std::string singleUnitOfText(double value, const UnitSet& units);
// Those texts followed by the set's unit text.
std::string withUnit(double value, const UnitSet& units);
std::string withUnitOfText(double value, const UnitSet& units);

} // namespace kestrav::reports
