#include "model/Model.h"

namespace kestrav {

void CalcPregnancy(SimulationState& /*s*/) {}

void CalcLactation(SimulationState& /*s*/) {}

} // namespace kestrav
