// The "Program Settings" and "Management/Environment" tabs. Their controls are in place; until
// their fill and write-back exist, entering either tab only records it as the tab filled last and
// leaving it changes nothing in the state.
#include "inputs/frmInputs.h"

#include "state/SimulationState.h"

namespace kestrav::inputs {

void frmInputs::SetUpProgramSettings() {
    trace("SetUpProgramSettings");
    state().CurrentInputTab = 0;
}

void frmInputs::RetrieveProgramSettings() {
    if (state().ProgramLoading) return;
    trace("RetrieveProgramSettings");
}

void frmInputs::SetUpManagement() {
    trace("SetUpManagement");
    state().CurrentInputTab = 3;
}

void frmInputs::RetrieveManagement() {
    if (state().ProgramLoading) return;
    trace("RetrieveManagement");
}

} // namespace kestrav::inputs
