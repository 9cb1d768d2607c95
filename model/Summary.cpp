#include "model/Model.h"

namespace kestrav {

void CalcSummary(SimulationState& /*s*/) {}

} // namespace kestrav
