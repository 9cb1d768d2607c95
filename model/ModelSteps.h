#pragma once

#include "state/SimulationState.h"

namespace kestrav {

// Sees each topic procedure of a run just before it runs. Tests use it to check the order and the
// guards of a run and to inject faults; nothing is installed in the program.
class ModelStepListener {
  public:
    virtual ~ModelStepListener() = default;
    virtual void beforeStep(const char* procedure, SimulationState& s) = 0;
};

// Installs `listener` (nullptr removes it) and returns the one it replaces.
ModelStepListener* setModelStepListener(ModelStepListener* listener);

} // namespace kestrav
