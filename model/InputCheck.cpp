// The animal inputs the model takes: each one the animal uses within the limits of the inputs
// window. A hand-edited file may hold anything; such an input is refused by name before the
// model reaches an equation or table that it would break.
#include "model/Model.h"

#include "common/NumberText.h"
#include "common/RuntimeError.h"
#include "state/FieldBinder.h"
#include "state/InputFields.h"

#include <string>

namespace kestrav {

namespace {

std::string withUnit(const std::string& number, const InputField& field) {
    const std::string_view unit = field.quantity ? unitLabel(*field.quantity, true) : field.unit;
    return unit.empty() ? number : number + " " + std::string(unit);
}

} // namespace

void CheckInputs(const SimulationState& s) {
    for (const InputField& field : INPUT_FIELDS) {
        if (!runComputesWith(s, field)) continue;
        // Metric units are the stored units.
        const std::optional<Range> range = inputLimits(s.AnimalType, field, true);
        if (!range) continue;
        const double value = storedValue(s, field);
        if (value >= range->min && value <= range->max) continue;
        throw RuntimeError(ErrorNumber::InvalidCall,
                           std::string(field.caption) + " is " + withUnit(generalText(value), field) +
                               "; it must be between " + generalText(range->min) + " and " +
                               withUnit(generalText(range->max), field) + ".");
    }
}

} // namespace kestrav
