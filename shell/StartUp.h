#pragma once

#include <string>

// The program's entry and last step, on the one state and the current ShellSession.
namespace kestrav::shell {

inline constexpr int MINIMUM_SCREEN_WIDTH_PX = 800;

// Prepares the working state for the program in `programFolder` and shows the splash screen.
// Returns false when the user chose to end the program at the screen-width question.
bool Main(const std::string& programFolder);

// Run by the splash screen's accept button: the program settings, then the default simulation.
void StartUp();
// Reads the default simulation file and opens the main window on the work window of `CurrentForm`.
void LoadDefaultSimulation();
// Installs the factory default simulation and makes the inputs window the only work window.
void SetDefaultSimulation();
// Writes the default simulation file; raises the RuntimeError of a failed write.
void SaveDefaultSimulation();
// Stores the front window if it is still open, writes the settings and saves (or offers to save)
// the default simulation. Returns false only when a write failed and the user chose to stay.
bool ExitProgram();

// AppPath + "/" + the default simulation file's name.
std::string defaultSimulationPath();

} // namespace kestrav::shell
