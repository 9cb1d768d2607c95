#include "model/Model.h"

namespace kestrav {

void CalcAminoAcids(SimulationState& /*s*/) {}

} // namespace kestrav
