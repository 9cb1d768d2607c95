#include "shell/frmParent.h"

#include "platform/HelpContext.h"
#include "shell/frmAbout.h"

// Help contents, What's This, the context menu's item and the about box.
namespace kestrav::shell {

void frmParent::mnuContents_Click() {
    platform::showHelpContents();
}

void frmParent::mnuWhatsThis_Click() {
    platform::enterWhatsThisMode();
}

void frmParent::mnuAbout_Click() {
    frmAbout::showAbout(this);
}

// Runs while the context menu is open, so the right-clicked control is still remembered.
void frmParent::mnuContextWT_Click() {
    platform::showContextHelp(platform::WhatsThisControl());
}

} // namespace kestrav::shell
