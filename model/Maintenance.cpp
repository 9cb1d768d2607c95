#include "model/Model.h"

namespace kestrav {

void CalcMaintenance(SimulationState& /*s*/) {}

} // namespace kestrav
