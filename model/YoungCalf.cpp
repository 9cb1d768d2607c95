#include "model/Model.h"

namespace kestrav {

void CalcYoungCalf(SimulationState& /*s*/) {}

} // namespace kestrav
