#include "feeds/FeedLibraryMessages.h"

#include "platform/FeedLibrary.h"
#include "platform/MessageBoxes.h"
#include "state/ErrorReport.h"
#include "state/SimulationState.h"

namespace kestrav::feeds {

std::string feedLibraryNotFoundText(const std::string& appPath) {
    return "The Feed Library is not in the program directory.\r\r"
           "1. If it has been moved, please move it back to :  " +
           appPath +
           "\r\r"
           "2. If the name has been changed, please rename it :  " +
           std::string(FEED_LIBRARY_FILE_NAME) +
           "\r\r"
           "3.  If the Library has been lost, please re-install the program to get a new copy.";
}

void reportFeedLibraryError(const RuntimeError& error, const std::string& generalTitle) {
    using platform::MessageButtons;
    if (error.number() == static_cast<int>(ErrorNumber::FeedLibraryNotFound)) {
        platform::showMessage("Cannot Find Feed Library", MessageIcon::Critical, MessageButtons::Ok,
                              feedLibraryNotFoundText(state().AppPath));
        return;
    }
    platform::showMessage(generalTitle.empty() ? error.description() : generalTitle, MessageIcon::Critical,
                          MessageButtons::Ok, errorReportText(error, ""));
}

} // namespace kestrav::feeds
