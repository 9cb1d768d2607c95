#pragma once

#include "state/FileMessages.h"
#include "state/SimulationState.h"

#include <string>

namespace kestrav {

inline constexpr const char* PROGRAM_SETTINGS_FILE_NAME = "Kestrav Settings Data File";

// AppPath + "/" + the settings file's name.
std::string programSettingsPath(const SimulationState& s);

// Writes the 20 lines of the settings file (through the safe file writer); raises the
// RuntimeError of a failed write.
void SaveProgramSettings(const SimulationState& s, const std::string& path);

// Reads the settings; on failure reports through `sink`, installs SetDefaultProgramSettings and
// returns false. Never throws.
bool LoadProgramSettings(SimulationState& s, const std::string& path, FileMessageSink& sink);

} // namespace kestrav
