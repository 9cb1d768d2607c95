/*
 * Connects the feeds window to the shell. It registers a factory under FEEDS_KEY, keeps the
 * selection dialog opener in a single function-local static, and passes SetUpFeeds to the open
 * window, opening the window first through the toolbar when needed.
 */
#include "feeds/FeedsWindow.h"

#include "feeds/frmFeeds.h"
#include "shell/ShellSession.h"
#include "shell/WorkWindowRegistry.h"
#include "shell/frmParent.h"

namespace kestrav::feeds {

namespace {

FeedSelectionOpener& openerSlot() {
    // Created on first use; it is an empty std::function until setFeedSelectionOpener fills it.
    static FeedSelectionOpener opener;
    return opener;
}

} // namespace

void registerFeedsWindow() {
    shell::registerWorkWindow(shell::FEEDS_KEY, [] { return new frmFeeds; });
}

void setFeedSelectionOpener(FeedSelectionOpener opener) {
    openerSlot() = std::move(opener);
}

const FeedSelectionOpener& feedSelectionOpener() {
    return openerSlot();
}

void SetUpFeeds(int16_t Index) {
    // Without a main window nothing is opened, and the check below then finds no window.
    if (!frmFeeds::current()) {
        if (shell::frmParent* mainWindow = shell::ShellSession::current().existingMainWindow())
            mainWindow->Toolbar_ButtonClick(shell::FEEDS_KEY);
    }
    // current() is checked again because the toolbar press may have created the window.
    if (frmFeeds* window = frmFeeds::current()) window->SetUpFeeds(Index);
}

} // namespace kestrav::feeds
