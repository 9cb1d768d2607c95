#include "shell/frmParent.h"

// The File menu's simulation commands and the periodic save. Their handlers are in place for the
// menu and shortcuts; the commands themselves are still to come and do nothing yet.
namespace kestrav::shell {

void frmParent::mnuNewSimulation_Click() {}
void frmParent::mnuLoadSimulation_Click() {}
void frmParent::mnuSaveSimulation_Click() {}
void frmParent::mnuSaveSimulationAs_Click() {}
void frmParent::mnuSaveAsDefault_Click() {}
void frmParent::mnuAutoSave_Click() {}
void frmParent::mnuPeriodicAutoSave_Click() {}
void frmParent::switchOnPeriodicAutoSave() {}

} // namespace kestrav::shell
