#pragma once

#include "state/FileMessages.h"
#include "state/SimulationState.h"

#include <string>

namespace kestrav {

inline constexpr const char* DEFAULT_SIMULATION_FILE_NAME =
    "Orv Davur Cattle Default Simulation Data File.orv";
inline constexpr const char* LOAD_FAILURE_LAST_LINE =
    "Cannot Load Default Data File.  Creating a new simulation instead.";

// Writes the simulation in `s` to `path` (through the safe file writer). Raises the RuntimeError
// of a failed write; the old file is then left whole.
void SaveSimulationDataFile(const SimulationState& s, const std::string& path);

// Reads the simulation at `path` into `s`. On any failure it reports the message through `sink`
// (`lastLine` ends the "Error" box), installs the factory default simulation with
// applyFactoryDefaultSimulation and returns false; the caller then does the window steps.
// Never throws.
bool LoadSimulationDataFile(SimulationState& s, const std::string& path, FileMessageSink& sink,
                            const std::string& lastLine = LOAD_FAILURE_LAST_LINE);

// The same reading from the bytes of a simulation file held in memory (Windows-1252).
bool LoadSimulationDataText(SimulationState& s, const std::string& fileBytes, FileMessageSink& sink,
                            const std::string& lastLine = LOAD_FAILURE_LAST_LINE);

} // namespace kestrav
