#pragma once

#include "state/SimulationState.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The ration window's results panel as text: ten lines chosen by `SumRes` and the RDP warning.
// The window and the results-panel test tool show the same content.
namespace kestrav::ration {

inline constexpr int RESULT_LINE_COUNT = 10;
inline constexpr const char* RDP_WARNING_TEXT = "RDP Limiting - Energy Estimates May Be Erroneous";
inline constexpr const char* NO_RATION_TEXT = "No Ration Specified";
inline constexpr const char* CANNOT_RUN_TEXT = "Cannot Run Computations";

struct ResultsPanelContent {
    std::array<std::string, RESULT_LINE_COUNT> lines;
    // Lines shown centred (the two no-ration texts); the others are left-aligned.
    std::array<bool, RESULT_LINE_COUNT> centred{};
    bool rdpWarningShown = false;
    // The lines show the results of the model's last run, not the two no-ration texts.
    bool showsResults = false;
};

// The default items of an animal type, line 0 to 9; none for a text that is no animal type.
std::optional<std::array<std::string, RESULT_LINE_COUNT>> defaultSummaryItems(std::string_view animalType);

// The panel for a total intake `dmi` (kg DM/day, the callers pass TotalDMI). With a ration
// (dmi not 0 and feeds) each line shows its item of `SumRes`, after `DefaultSumRes` has put the
// animal type's defaults there; without one, lines 4 and 5 say so. The warning shows when a cow
// type's ration leaves the rumen more than 20 g/day short of degradable protein.
ResultsPanelContent FillSummaryResults(SimulationState& s, float dmi);

} // namespace kestrav::ration
