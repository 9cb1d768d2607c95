#pragma once

#include <string>

namespace kestrav::shell {

inline constexpr const char* SIMULATION_FILES_FOLDER = "Simulation Files";
inline constexpr const char* FEED_LIBRARY_FILE_NAME = "Kestrav - Feed Library.db";
inline constexpr const char* HELP_FILE_NAME = "Kestrav Help.html";

// The folder the program keeps its files in: the program folder when it is writable; otherwise
// (a system-wide install) the per-user data folder "Kestrav", created on first use and seeded with a
// copy of the shipped feed library and an empty "Simulation Files" folder. Without trailing "/".
std::string resolveAppPath(const std::string& programFolder);

} // namespace kestrav::shell
