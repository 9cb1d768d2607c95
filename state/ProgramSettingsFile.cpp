#include "state/ProgramSettingsFile.h"

#include "common/RuntimeError.h"
#include "state/Defaults.h"

namespace kestrav {

std::string programSettingsPath(const SimulationState& s) { return s.AppPath + "/" + PROGRAM_SETTINGS_FILE_NAME; }

// Placeholder until the file format lands.
void SaveProgramSettings(const SimulationState&, const std::string&) { throw RuntimeError(ErrorNumber::PathNotFound); }

bool LoadProgramSettings(SimulationState& s, const std::string&, FileMessageSink& sink) {
    sink.show({"Default Program Settings Data File Not Found", MessageIcon::Information,
               "The program settings data file has not been found.\r\rTherefore, new program settings have been "
               "created."});
    SetDefaultProgramSettings(s);
    return false;
}

} // namespace kestrav
