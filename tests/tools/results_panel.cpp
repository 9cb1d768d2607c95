// results-panel [--english] [--settings FILE] FILE.orv: loads a simulation file as the program
// does, runs the model as opening the ration window does and prints the ten lines of the results
// panel, one per line, then the RDP warning when it shows. Units are metric unless --english is
// given; the panel's items and DefaultSumRes come from the settings file when one is given.

#include "StderrSink.h"
#include "ToolArguments.h"
#include "common/RuntimeError.h"
#include "model/Model.h"
#include "ration/ResultsPanel.h"
#include "state/Defaults.h"
#include "state/ErrorReport.h"
#include "state/ProgramSettingsFile.h"
#include "state/SimulationFile.h"

#include <algorithm>
#include <iostream>
#include <string>

using namespace kestrav;
using kestrav::tools::StderrSink;

namespace {

int usage() {
    std::cerr << "usage: results-panel [--english] [--settings FILE] FILE.orv\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const auto parsed = tools::parseToolArguments(argc, argv, {{"--english"}, {"--settings"}, 1, 1});
    if (!parsed) return usage();
    const bool english = parsed->has("--english");
    const std::string settingsPath =
        parsed->values.count("--settings") ? parsed->values.at("--settings") : "";
    const std::string& simulationPath = parsed->operands.front();

    SimulationState s;
    SetDefaultProgramSettings(s);
    applyFactoryDefaultSimulation(s);
    StderrSink sink;
    if (!settingsPath.empty() && !LoadProgramSettings(s, settingsPath, sink)) return 1;
    s.MetricUnits = !english;
    if (!LoadSimulationDataFile(s, simulationPath, sink)) return 1;

    try {
        if (s.TotalDMI > 0) RunComputations(s);
    } catch (const RuntimeError& e) {
        std::string text = errorReportText(e, {});
        std::replace(text.begin(), text.end(), '\r', '\n');
        std::cerr << text << '\n';
        return 1;
    }

    const ration::ResultsPanelContent panel = ration::FillSummaryResults(s, s.TotalDMI);
    for (const std::string& line : panel.lines)
        std::cout << line << '\n';
    if (panel.rdpWarningShown) std::cout << ration::RDP_WARNING_TEXT << '\n';
    return 0;
}
