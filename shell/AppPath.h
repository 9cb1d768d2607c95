#pragma once

#include <string>

namespace kestrav::shell {

inline constexpr const char* SIMULATION_FILES_FOLDER = "Simulation Files";
inline constexpr const char* FEED_LIBRARY_FILE_NAME = "Kestrav - Feed Library.db";
inline constexpr const char* HELP_FILE_NAME = "Kestrav Help.html";

// The folder the program keeps its files in: the program folder when it is writable; otherwise
// (a system-wide install) the per-user data folder "Kestrav". Without trailing "/". Creates nothing:
// the user may still reject the terms of use.
std::string resolveAppPath(const std::string& programFolder);

// True when `appPath` is the per-user data folder that stands in for a read-only `programFolder`.
bool isPerUserAppPath(const std::string& appPath, const std::string& programFolder);

// Makes a per-user `appPath` ready once the terms are accepted: creates it with an empty
// "Simulation Files" folder and seeds it with a copy of the shipped feed library. Nothing for the
// program folder itself.
void prepareAppPath(const std::string& appPath, const std::string& programFolder);

} // namespace kestrav::shell
