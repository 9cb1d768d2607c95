#pragma once

#include "state/InputFields.h"
#include "state/SimulationState.h"

#include <optional>
#include <string>
#include <string_view>

// Reads and writes an animal input by its row of INPUT_FIELDS in the units the windows show
// (MetricUnits of the state), so that no window converts by hand and no scratch is shared.
namespace kestrav {

// The stored value of a number input (float, 16-bit integer or byte), in stored units.
double storedValue(const SimulationState& s, const InputField& field);

// The stored value of a number input (float, 16-bit integer or byte) converted to display units:
// times the quantity's display factor, or in degrees F for a temperature in English units.
float displayValue(const SimulationState& s, const InputField& field);

// The same in double, neither rounded to a float nor refused beyond its range: a value that no box
// could hold, named in display units.
double exactDisplayValue(const SimulationState& s, const InputField& field);

// Stores a value shown in display units: times the factor back (or from degrees F), then, for a
// whole-number input, to the nearest whole number with halves to the even neighbour, and to the
// member's type. A value beyond that type raises error 6 and changes nothing.
void storeDisplayValue(SimulationState& s, const InputField& field, float shown);

// The unit label in the current display units ("kg", "lbs", "deg F", ...); for an input without a
// quantity its own unit ("months", "(%)"), which may be empty.
std::string_view displayUnit(const SimulationState& s, const InputField& field);

// The display pattern in the current display units ("0", "0.0000", ...); empty: shortest text.
std::string_view displayPattern(const SimulationState& s, const InputField& field);

// Which limits: those of a filled tab, or those a change of animal type leaves until the next fill.
enum class LimitsFor { Fill, TypeChange };

// The limits for `animalType` in metric or English units: the type's own where it has them,
// otherwise the field's; empty where none are set.
std::optional<Range> inputLimits(std::string_view animalType, const InputField& field, bool metricUnits,
                                 LimitsFor when = LimitsFor::Fill);
// The same in the state's display units for the state's animal type.
std::optional<Range> displayLimits(const SimulationState& s, const InputField& field,
                                   LimitsFor when = LimitsFor::Fill);

// A number in display units as the input's box shows it: to the box's decimals (those of
// displayPattern). The inputs window stores what its box shows.
float boxNumber(const SimulationState& s, const InputField& field, float shown);

// The display limits in stored units, as a box holding them lets a value be stored: each limit as
// the box shows it, then stored as storeDisplayValue stores it. Whatever a box takes is stored
// within them. Empty where none are set.
std::optional<Range> storedLimits(const SimulationState& s, const InputField& field);

// Whether the animal type has a use for the input (its row's usedBy): the inputs window shows it,
// a number as a number rather than "N/A", and holds it to its limits.
bool usesInput(const SimulationState& s, const InputField& field);

// Whether a model run computes with the input: the animal type uses it or the run reads it all the
// same (its row's usedBy and alsoComputedFor), and its row's computedWhile holds.
bool runComputesWith(const SimulationState& s, const InputField& field);
// The same with the state's animal type as a set, for a caller that asks of every input.
bool runComputesWith(const SimulationState& s, const InputField& field, AnimalTypeSet animalType);

// Text and flag inputs, read and written as they are stored.
const std::string& textValue(const SimulationState& s, const InputField& field);
void storeText(SimulationState& s, const InputField& field, std::string text);
bool flagValue(const SimulationState& s, const InputField& field);
void storeFlag(SimulationState& s, const InputField& field, bool value);

} // namespace kestrav
