/*
 * Converts animal inputs between what SimulationState stores and what the windows show, reaching
 * each member through the pointer-to-member variant in its InputField row. A read goes from
 * storedValue to exactDisplayValue to displayValue; a write goes through inStoredUnits and then
 * storeDisplayValue, which narrows the value to the member's type. inputLimits picks the limits,
 * where a per-type row replaces the field's own, and storedLimits carries the display limits back
 * through boxNumber and inStoredUnits. Text and flag members go through memberOf, which checks the
 * variant's type.
 */
#include "state/FieldBinder.h"

#include "common/NumberParse.h"
#include "common/NumberText.h"
#include "common/RuntimeError.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace kestrav {

namespace {

bool isTemperatureInEnglish(const SimulationState& s, const InputField& field) {
    // A temperature has an offset, so English units convert it with a formula and not with a plain
    // factor.
    return field.quantity == Quantity::Temperature && !s.MetricUnits;
}

} // namespace

double storedValue(const SimulationState& s, const InputField& field) {
    // Each numeric alternative is widened to double; any other alternative, such as a text or flag
    // member, throws std::invalid_argument.
    return std::visit(Overloaded{
                          [&](float SimulationState::*m) { return static_cast<double>(s.*m); },
                          [&](int16_t SimulationState::*m) { return static_cast<double>(s.*m); },
                          [&](uint8_t SimulationState::*m) { return static_cast<double>(s.*m); },
                          [](auto) -> double { throw std::invalid_argument("not a number input"); },
                      },
                      field.member);
}

namespace {

template <typename T> T& memberOf(SimulationState& s, const InputField& field, const char* what) {
    // get_if yields null when the variant holds another member type, and that is turned into
    // std::invalid_argument carrying `what`.
    const auto* member = std::get_if<T SimulationState::*>(&field.member);
    if (!member) throw std::invalid_argument(what);
    return s.**member;
}

template <typename T> const T& memberOf(const SimulationState& s, const InputField& field, const char* what) {
    // The const overload reuses the mutable one but returns only a const reference.
    return memberOf<T>(const_cast<SimulationState&>(s), field, what);
}

} // namespace

double exactDisplayValue(const SimulationState& s, const InputField& field) {
    const double stored = storedValue(s, field);
    // As CelsiusToFahrenheit, before the float.
    if (isTemperatureInEnglish(s, field)) return 9.0 / 5.0 * stored + 32.0;
    if (!field.quantity) return stored;
    // The factor is applied in double, so a display beyond the float range survives here;
    // displayValue then narrows it with toFloat.
    return stored * static_cast<double>(factorToDisplay(*field.quantity, s.MetricUnits));
}

float displayValue(const SimulationState& s, const InputField& field) {
    return toFloat(exactDisplayValue(s, field));
}

namespace {

// `shown` in stored units: times the factor back (or from degrees F), and for a whole-number input
// to the nearest whole number, halves to the even neighbour.
double inStoredUnits(const SimulationState& s, const InputField& field, float shown) {
    double value = shown;
    // In English units a temperature converts from degrees F, any other quantity is multiplied by
    // factorBack, and an input without a quantity is taken as shown.
    if (isTemperatureInEnglish(s, field))
        value = FahrenheitToCelsius(shown);
    else if (field.quantity)
        value *= static_cast<double>(factorBack(*field.quantity, s.MetricUnits));
    // std::nearbyint follows the current rounding mode, which by default rounds halves to even:
    // 2.5 becomes 2 and 3.5 becomes 4.
    return field.entry == Entry::WholeNumber ? std::nearbyint(value) : value;
}

} // namespace

void storeDisplayValue(SimulationState& s, const InputField& field, float shown) {
    double value = inStoredUnits(s, field, shown);
    // A whole-number value is checked against the 16-bit range first, even when the member is a
    // float or a byte.
    if (field.entry == Entry::WholeNumber) value = toInt16(value);
    // Each conversion runs before its assignment, so a value the member's type cannot hold throws
    // and leaves the member as it was.
    std::visit(Overloaded{
                   [&](float SimulationState::*m) { s.*m = toFloat(value); },
                   [&](int16_t SimulationState::*m) { s.*m = toInt16(value); },
                   [&](uint8_t SimulationState::*m) { s.*m = toByte(value); },
                   [](auto) { throw std::invalid_argument("not a number input"); },
               },
               field.member);
}

std::string_view displayUnit(const SimulationState& s, const InputField& field) {
    return field.quantity ? unitLabel(*field.quantity, s.MetricUnits) : field.unit;
}

std::string_view displayPattern(const SimulationState& s, const InputField& field) {
    // The English pattern is used only in English units and only when the row sets one; otherwise
    // the metric pattern serves both.
    return !s.MetricUnits && !field.englishPattern.empty() ? field.englishPattern : field.pattern;
}

std::optional<Range> inputLimits(std::string_view animalType, const InputField& field, bool metricUnits,
                                 LimitsFor when) {
    std::optional<UnitLimits> limits = field.limits;
    // Later matching rows replace earlier ones, so the last row for this member and animal type
    // wins.
    for (const TypeLimits& t : INPUT_TYPE_LIMITS)
        if (t.member == field.member && t.animalType == animalType) limits = t.limits;
    // The type-change rows are applied after the type rows, so on a type change they override both
    // the type rows and the field's own limits.
    if (when == LimitsFor::TypeChange)
        for (const TypeLimits& t : INPUT_TYPE_CHANGE_LIMITS)
            if (t.member == field.member && t.animalType == animalType) limits = t.limits;
    if (!limits) return std::nullopt;
    return metricUnits ? limits->metric : limits->english;
}

std::optional<Range> displayLimits(const SimulationState& s, const InputField& field, LimitsFor when) {
    return inputLimits(s.AnimalType, field, s.MetricUnits, when);
}

float boxNumber(const SimulationState& s, const InputField& field, float shown) {
    const std::string_view pattern = displayPattern(s, field);
    // Formatting with the pattern and parsing the text back gives the number to the pattern's
    // decimals; an empty pattern leaves it unchanged.
    return pattern.empty() ? shown : parseFloat(patternText(shown, std::string(pattern)));
}

std::optional<Range> storedLimits(const SimulationState& s, const InputField& field) {
    const std::optional<Range> shown = displayLimits(s, field);
    if (!shown) return std::nullopt;
    const bool floatMember = std::holds_alternative<float SimulationState::*>(field.member);
    const auto stored = [&](float limit) {
        const double value = inStoredUnits(s, field, boxNumber(s, field, limit));
        // A 16-bit or byte member gets its limits rounded to whole numbers even when its entry is
        // not WholeNumber, since such a member holds no fraction.
        return static_cast<float>(floatMember ? value : std::nearbyint(value));
    };
    return Range{stored(shown->min), stored(shown->max)};
}

bool usesInput(const SimulationState& s, const InputField& field) {
    // Only usedBy is tested here; unlike runComputesWith, computedWhile plays no part.
    return field.usedBy.contains(s.AnimalType);
}

bool runComputesWith(const SimulationState& s, const InputField& field) {
    return runComputesWith(s, field, AnimalTypeSet::of(s.AnimalType));
}

bool runComputesWith(const SimulationState& s, const InputField& field, AnimalTypeSet animalType) {
    // The types that use the input and the types a run computes it for anyway are joined and
    // intersected with the given set, and the row's computedWhile must also hold for the state.
    return !((field.usedBy | field.alsoComputedFor) & animalType).empty() && field.computedWhile.holdsFor(s);
}

const std::string& textValue(const SimulationState& s, const InputField& field) {
    return memberOf<std::string>(s, field, "not a text input");
}

void storeText(SimulationState& s, const InputField& field, std::string text) {
    memberOf<std::string>(s, field, "not a text input") = std::move(text);
}

bool flagValue(const SimulationState& s, const InputField& field) {
    return memberOf<bool>(s, field, "not a flag input");
}

void storeFlag(SimulationState& s, const InputField& field, bool value) {
    memberOf<bool>(s, field, "not a flag input") = value;
}

} // namespace kestrav
