#include "state/SimulationFile.h"

#include "common/RuntimeError.h"
#include "state/Defaults.h"

namespace kestrav {

// Placeholder until the file format lands.
void SaveSimulationDataFile(const SimulationState&, const std::string&) {
    throw RuntimeError(ErrorNumber::PathNotFound);
}

bool LoadSimulationDataFile(SimulationState& s, const std::string&, FileMessageSink& sink, const std::string&) {
    sink.show({"Default Simulation Data File Not Found", MessageIcon::Information,
               "No default simulation data file has been found.\r\rTherefore, a default simulation has been created."});
    applyFactoryDefaultSimulation(s);
    return false;
}

} // namespace kestrav
