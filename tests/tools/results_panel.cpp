// results-panel [--english] [--settings FILE] FILE.orv: loads a simulation file as the program
// does, runs the model as opening the ration window does and prints the ten lines of the results
// panel, one per line, then the RDP warning when it shows. Units are metric unless --english is
// given; the panel's items and DefaultSumRes come from the settings file when one is given.

#include "StderrSink.h"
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
    bool english = false;
    std::string settingsPath;
    std::string simulationPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--english")
            english = true;
        else if (arg == "--settings" && i + 1 < argc)
            settingsPath = argv[++i];
        else if (!arg.empty() && arg[0] != '-' && simulationPath.empty())
            simulationPath = arg;
        else
            return usage();
    }
    if (simulationPath.empty()) return usage();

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
