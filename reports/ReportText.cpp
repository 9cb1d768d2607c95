/*
 * Implements the shared number texts. Each floating form checks that the value is finite, printing
 * NOT_A_NUMBER_TEXT otherwise, and then hands it to the general formatter. The unit helpers scale
 * by the set's factor before formatting and append the set's unit text.
 */
#include "reports/ReportText.h"

#include "common/NumberText.h"

#include <cmath>

namespace kestrav::reports {

namespace {

template <class Number> bool finite(Number value) {
    return std::isfinite(static_cast<double>(value));
}

} // namespace

std::string plainText(float value) {
    return finite(value) ? printedText(value) : std::string(NOT_A_NUMBER_TEXT);
}

std::string plainText(double value) {
    return finite(value) ? printedText(value) : std::string(NOT_A_NUMBER_TEXT);
}

std::string plainText(int value) {
    // 7 gives " 7" and -3 gives "-3".
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::string patternText(double value, std::string_view pattern) {
    if (!finite(value)) return std::string(NOT_A_NUMBER_TEXT);
    // Qualified with kestrav:: because an unqualified call here would find this same function
    // first and call itself.
    return kestrav::patternText(value, std::string(pattern));
}

std::string patternOfText(float value, std::string_view pattern) {
    // The float form rounds the 7-digit decimal value, which is what its plain text denotes.
    if (!finite(value)) return std::string(NOT_A_NUMBER_TEXT);
    return kestrav::patternText(value, std::string(pattern));
}

std::string patternOfText(int value, std::string_view pattern) {
    // An int converts to double exactly and is always finite, so no check is needed.
    return kestrav::patternText(static_cast<double>(value), std::string(pattern));
}

std::string patternOfText(double value, std::string_view pattern) {
    return patternText(value, pattern);
}

std::string unitValueText(double value, const UnitSet& units) {
    return patternText(value * units.factor, units.pattern);
}

float singleScaled(double value, const UnitSet& units) {
    // The factor is rounded to float before the multiply, so the result can differ in its last
    // digits from unitValueText's product.
    return static_cast<float>(value * static_cast<float>(units.factor));
}

std::string singleUnitText(double value, const UnitSet& units) {
    return patternText(singleScaled(value, units), units.pattern);
}

std::string singleUnitOfText(double value, const UnitSet& units) {
    return patternOfText(singleScaled(value, units), units.pattern);
}

std::string withUnit(double value, const UnitSet& units) {
    return singleUnitText(value, units) + std::string(units.text);
}

std::string withUnitOfText(double value, const UnitSet& units) {
    return singleUnitOfText(value, units) + std::string(units.text);
}

} // namespace kestrav::reports
