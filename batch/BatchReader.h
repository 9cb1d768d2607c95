#pragma once

#include "state/FileMessages.h"
#include "state/SimulationState.h"

#include <string>

namespace kestrav::batch {

// The last line of the "Error" box of a listed file that cannot be read.
inline constexpr const char* BATCH_LOAD_FAILURE_LAST_LINE = "Cannot Load Data File.";

// Reads the simulation file at `Path` into `s` as the program's reader does; a file that cannot be
// read is reported through `sink` and replaced by the factory default simulation, so the run can
// go on with the next file. False when the file could not be read.
bool LoadBatchSimulationDataFile(SimulationState& s, const std::string& Path, FileMessageSink& sink);

} // namespace kestrav::batch
