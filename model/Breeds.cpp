/*
 * Looks up a breed's mature weight, giving 0 for an unknown breed, and sets calf birth weight at
 * 0.06275 of mature weight.
 */
#include "model/Checked.h"
#include "model/Model.h"
#include "state/BreedTable.h"

namespace kestrav {

int16_t MatureWeightByBreed(const std::string& breed) {
    const BreedRecord* record = findBreed(breed);
    return record ? record->matureWeight : int16_t{0};
}

float CalfBirthWeightFromMW(const SimulationState& s) {
    return checked::storeFloat(s.MatureWeight * 0.06275);
}

} // namespace kestrav
