#include "model/Model.h"

namespace kestrav {

void CalcMineralsVitamins(SimulationState& /*s*/) {}

} // namespace kestrav
