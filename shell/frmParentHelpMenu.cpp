#include "shell/frmParent.h"

#include "help/HelpContext.h"
#include "shell/frmAbout.h"

// Help contents, What's This, the context menu's item and the about box.
namespace kestrav::shell {

void frmParent::mnuContents_Click() {
    help::showHelpContents();
}

void frmParent::mnuWhatsThis_Click() {
    help::enterWhatsThisMode();
}

void frmParent::mnuAbout_Click() {
    frmAbout::showAbout(this);
}

// Runs while the context menu is open, so the right-clicked control is still remembered.
void frmParent::mnuContextWT_Click() {
    help::showContextHelp(help::WhatsThisControl());
}

} // namespace kestrav::shell
