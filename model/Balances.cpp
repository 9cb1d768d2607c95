#include "model/Model.h"

namespace kestrav {

void CalcEnergyProteinBalance(SimulationState& /*s*/) {}

} // namespace kestrav
