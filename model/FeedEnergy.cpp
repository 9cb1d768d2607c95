#include "model/Model.h"

namespace kestrav {

void CalcFeedEnergyValues(SimulationState& /*s*/) {}

} // namespace kestrav
