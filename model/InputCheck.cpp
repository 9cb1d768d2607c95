// The animal inputs a run computes with, each within the limits of the inputs window. A
// hand-edited file may hold anything; such an input is refused by name before the model reaches
// an equation or table that it would break.
#include "model/Model.h"

#include "common/NumberText.h"
#include "common/RuntimeError.h"
#include "state/FieldBinder.h"
#include "state/InputFields.h"
#include "state/Vocabulary.h"

#include <string>
#include <string_view>

namespace kestrav {

namespace {

std::string withUnit(const std::string& number, std::string_view unit) {
    return unit.empty() ? number : number + " " + std::string(unit);
}

[[noreturn]] void refuse(const std::string& what, const std::string& value, const std::string& low,
                         const std::string& high, std::string_view unit) {
    throw RuntimeError(ErrorNumber::InvalidCall, what + " is " + withUnit(value, unit) +
                                                     "; it must be between " + low + " and " +
                                                     withUnit(high, unit) + ".");
}

// "Lactating Cow, Dry Cow, Replacement Heifer or Young Calf".
std::string animalTypeList() {
    std::string list;
    for (const std::string_view type : AnimalTypes::All) {
        if (!list.empty()) list += type == AnimalTypes::All.back() ? " or " : ", ";
        list += type;
    }
    return list;
}

// A text that names no animal type (only a hand-edited file holds one) would take none of the
// branches the model has for each type.
void checkAnimalType(const SimulationState& s) {
    if (isAnimalType(s.AnimalType)) return;
    throw RuntimeError(ErrorNumber::InvalidCall,
                       std::string(inputField(&SimulationState::AnimalType).caption) + " is " + s.AnimalType +
                           "; it must be " + animalTypeList() + ".");
}

void checkAnimalInputs(const SimulationState& s) {
    for (const InputField& field : INPUT_FIELDS) {
        if (!runComputesWith(s, field)) continue;
        // Metric units are the stored units; texts and flags have no limits.
        const std::optional<Range> range = inputLimits(s.AnimalType, field, true);
        if (!range) continue;
        const double value = storedValue(s, field);
        if (value >= range->min && value <= range->max) continue;
        const std::string_view unit = field.quantity ? unitLabel(*field.quantity, true) : field.unit;
        // The value as the file holds it: a 32-bit float in its own digits.
        refuse(std::string(field.caption), fileText(s, field.member), generalText(range->min),
               generalText(range->max), unit);
    }
}

} // namespace

void CheckInputs(const SimulationState& s) {
    checkAnimalType(s);
    checkAnimalInputs(s);
}

} // namespace kestrav
