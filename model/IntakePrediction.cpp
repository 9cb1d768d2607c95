#include "model/Model.h"

namespace kestrav {

void PredictDMI(SimulationState& /*s*/) {}

} // namespace kestrav
