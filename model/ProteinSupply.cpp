#include "model/Model.h"

namespace kestrav {

void CalcProteinSupply(SimulationState& s) {
    CalcFeedEnergyValues(s);
}

} // namespace kestrav
