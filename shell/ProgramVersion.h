#pragma once

#include <string>

namespace kestrav::shell {

// The program's version 1.01.0009, shown as major.minor.revision without leading zeros.
inline constexpr int PROGRAM_VERSION_MAJOR = 1;
inline constexpr int PROGRAM_VERSION_MINOR = 1;
inline constexpr int PROGRAM_VERSION_REVISION = 9;

// "v. 1.1.9"
inline std::string programVersionLabel() {
    return "v. " + std::to_string(PROGRAM_VERSION_MAJOR) + "." + std::to_string(PROGRAM_VERSION_MINOR) + "." +
           std::to_string(PROGRAM_VERSION_REVISION);
}

// The main window's caption: "Orv Lactorum v. 1.1.9" followed by `suffix`
// (" - Default Simulation", or " - " and the simulation's file name).
inline std::string mainWindowCaption(const std::string& suffix) {
    return "Orv Lactorum " + programVersionLabel() + suffix;
}

inline constexpr const char* DEFAULT_SIMULATION_CAPTION = " - Default Simulation";
// A simulation bound to no file yet (the factory default after a failed load).
inline constexpr const char* UNTITLED_SIMULATION_CAPTION = " - Untitled";

} // namespace kestrav::shell
