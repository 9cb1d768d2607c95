#include "model/Model.h"

namespace kestrav {

void CalcTargetWeights(SimulationState& /*s*/) {}

void CalcGrowth(SimulationState& /*s*/) {}

} // namespace kestrav
