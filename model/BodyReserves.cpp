#include "model/Model.h"

namespace kestrav {

void CalcBodyReserves(SimulationState& /*s*/) {}

} // namespace kestrav
