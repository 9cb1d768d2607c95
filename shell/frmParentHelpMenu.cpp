#include "shell/frmParent.h"

// Help contents, What's This and the about box. Their handlers are in place for the menu, the
// toolbar's "Help" button and the context menu; the help itself is still to come.
namespace kestrav::shell {

void frmParent::mnuContents_Click() {}
void frmParent::mnuWhatsThis_Click() {}
void frmParent::mnuAbout_Click() {}
void frmParent::mnuContextWT_Click() {}

} // namespace kestrav::shell
