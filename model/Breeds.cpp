#include "model/Model.h"

namespace kestrav {

int16_t MatureWeightByBreed(const std::string& /*breed*/) {
    return 0;
}

float CalfBirthWeightFromMW(const SimulationState& /*s*/) {
    return 0;
}

} // namespace kestrav
