#pragma once

#include "state/SimulationState.h"

namespace kestrav {

// Puts the factory default simulation into the state: a lactating Holstein cow, no feeds, default
// report items. Program settings and the working state keep their values.
void applyFactoryDefaultSimulation(SimulationState& s);

// The program settings defaults. DefaultZoom keeps what it holds.
void SetDefaultProgramSettings(SimulationState& s);

} // namespace kestrav
