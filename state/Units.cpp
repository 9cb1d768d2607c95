/*
 * Maps each Quantity to its metric and English labels and float factors through one table indexed
 * by the enum's value. The scratch setters copy a label and a factor into the state for later text
 * building. Temperatures convert in double and are rounded once through toFloat. RemoveUnits cuts
 * a displayed text down to its number part.
 */
#include "state/Units.h"

#include "common/NumberParse.h"
#include "state/UnitFactors.h"

#include <cctype>

namespace kestrav {

namespace {

struct UnitRow {
    std::string_view metricLabel;
    std::string_view englishLabel;
    float toDisplay;
    float back;
};

const UnitRow& rowOf(Quantity quantity) {
    // Rows stand in the enum's order. The Temperature row's factors of 1 leave a value unchanged,
    // since its conversion needs an offset and goes through the two functions below.
    static const UnitRow rows[] = {
        {"kg", "lbs", KG_TO_LBS_FLOAT, LBS_TO_KG_FLOAT},         // Weight
        {"grams", "lbs", G_TO_LBS_FLOAT, LBS_TO_G_FLOAT},        // DailyGain
        {"kg/day", "lbs/day", KG_TO_LBS_FLOAT, LBS_TO_KG_FLOAT}, // DailyAmount
        {"m", "ft", M_TO_FT_FLOAT, FT_TO_M_FLOAT},               // Distance
        {"kph", "mph", KPH_TO_MPH_FLOAT, MPH_TO_KPH_FLOAT},      // WindSpeed
        {"cm", "in", CM_TO_IN_FLOAT, IN_TO_CM_FLOAT},            // HairDepth
        {"deg C", "deg F", 1.0f, 1.0f},                          // Temperature
    };
    // No range check: the quantity must be one of the seven enumerators.
    return rows[static_cast<int>(quantity)];
}

std::string trimBlanks(std::string_view text) {
    // Only spaces are trimmed; tabs and other white space stay.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return std::string(text);
}

} // namespace

std::string_view unitLabel(Quantity quantity, bool metricUnits) {
    const UnitRow& row = rowOf(quantity);
    return metricUnits ? row.metricLabel : row.englishLabel;
}

float factorToDisplay(Quantity quantity, bool metricUnits) {
    // In metric units the table is not read for a factor: the stored value is the shown one.
    return metricUnits ? 1.0f : rowOf(quantity).toDisplay;
}

float factorBack(Quantity quantity, bool metricUnits) {
    return metricUnits ? 1.0f : rowOf(quantity).back;
}

void useDisplayUnits(SimulationState& s, Quantity quantity) {
    s.UnitLabel = unitLabel(quantity, s.MetricUnits);
    s.UnitFactor = factorToDisplay(quantity, s.MetricUnits);
}

void useStorageUnits(SimulationState& s, Quantity quantity) {
    s.UnitLabel = unitLabel(quantity, s.MetricUnits);
    s.UnitFactor = factorBack(quantity, s.MetricUnits);
}

float CelsiusToFahrenheit(const float& value) {
    // Example: 100 gives 9/5 x 100 + 32 = 212 in double, then a single rounding to float.
    return toFloat(9.0 / 5.0 * static_cast<double>(value) + 32.0);
}

float FahrenheitToCelsius(const float& value) {
    return toFloat((static_cast<double>(value) - 32.0) * (5.0 / 9.0));
}

std::string RemoveUnits(std::string_view text) {
    const std::string s = trimBlanks(text);
    std::string result;
    bool haveResult = false;
    bool pointSeen = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        // The first blank inside the trimmed text ends the number, and the text before it comes
        // back trimmed.
        if (c == ' ') {
            return trimBlanks(std::string_view(s).substr(0, i));
        } else if (c == '%') {
            result = s.substr(0, i);
            haveResult = true;
        } else if (c == '.') {
            // The first point is only noted; at a second one the text before it is returned.
            if (pointSeen) return trimBlanks(std::string_view(s).substr(0, i));
            pointSeen = true;
        }
    }
    // With no blank, percent sign or second point the whole trimmed text comes back, so "abc"
    // returns "abc".
    return haveResult ? result : s;
}

} // namespace kestrav
