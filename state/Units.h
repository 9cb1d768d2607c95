#pragma once

#include "state/SimulationState.h"

#include <string>
#include <string_view>

namespace kestrav {

// Quantities that change with the display units. Percentages, scores, days, months and counts
// never do.
enum class Quantity { Weight, DailyGain, DailyAmount, Distance, WindSpeed, HairDepth, Temperature };

// "kg" / "lbs", "grams" / "lbs", "kg/day" / "lbs/day", "m" / "ft", "kph" / "mph", "cm" / "in",
// "deg C" / "deg F".
std::string_view unitLabel(Quantity quantity, bool metricUnits);

// Shown value = stored value x factor to display. A stored value = entered value x factor back,
// the factors' float forms of state/UnitFactors.h: the factor back is the reciprocal of the decimal
// figure, not of the float factor. Both are 1 in metric units. Temperature has no factor: use the
// two functions below.
float factorToDisplay(Quantity quantity, bool metricUnits);
float factorBack(Quantity quantity, bool metricUnits);

// Set the display scratch (UnitLabel, UnitFactor) for showing or for storing back a quantity.
void useDisplayUnits(SimulationState& s, Quantity quantity);
void useStorageUnits(SimulationState& s, Quantity quantity);

// (9 / 5) x value + 32 and (value - 32) x (5 / 9), in double, rounded to float once; a result
// beyond the float range raises error 6.
float CelsiusToFahrenheit(const float& value);
float FahrenheitToCelsius(const float& value);

// The number part of a displayed text: "650 kg" gives "650", "12.5%" gives "12.5", "1.2.3"
// gives "1.2". Checks nothing: the caller's conversion decides.
std::string RemoveUnits(std::string_view text);

} // namespace kestrav
