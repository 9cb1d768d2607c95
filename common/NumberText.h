#pragma once

#include <string>

// Number-to-text forms used in files, grids, boxes and reports. The decimal separator is always
// ".", whatever the locale, so files written on one machine read on every other.
namespace kestrav {

// General form: up to 7 significant digits for a float (15 for a double), no trailing zeros,
// exponent form for very small or large magnitudes ("1E-05", "1.234568E+07"). 0.85 gives "0.85".
std::string generalText(float value);
std::string generalText(double value);
// A double worked out from floats, as generalText shows it once it is a float again; a value beyond
// a float's range (which a float would hold as an infinity) in full.
std::string generalTextAsFloat(double value);
// A value refused outside `low` to `high`, and the two limits, in the form of generalTextAsFloat;
// the value and the limit it lies beyond take more significant digits where that form reads alike
// for the two (10000.0009765625 beyond 10000 gives "10000.001" and "10000"), so the value shown
// never reads as the limit it breaks.
struct RefusedNumberTexts {
    std::string value;
    std::string low;
    std::string high;
};
RefusedNumberTexts refusedNumberTexts(double value, double low, double high);

// Printed-number form: the general form with a leading blank in place of a sign for values that
// are not negative, and no zero before the point: 0.85 gives " .85", -0.85 gives "-.85".
std::string printedText(float value);
std::string printedText(double value);

// Fixed number of decimals ("0", "0.0", ... "0.000000"): the decimal value (7 significant digits
// for a float, 15 for a double) rounded with exact ties away from zero; "-" for negatives, never
// "-0.00".
std::string fixedText(float value, int decimals);
std::string fixedText(double value, int decimals);

// The same, with the pattern written out ("0", "0.00", ...). Any other pattern throws error 5.
std::string patternText(float value, const std::string& pattern);
std::string patternText(double value, const std::string& pattern);

} // namespace kestrav
