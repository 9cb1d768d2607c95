/*
 * Builds the "Cannot Find Feed Library" box, which names the program directory and the library
 * file. reportedAsMissingLibrary lets a command's error handler take that one error number and
 * leave every other error to its general box.
 */
#include "feeds/FeedLibraryMessages.h"

#include "dialogs/MessageBoxes.h"
#include "feedstore/FeedLibrary.h"
#include "state/SimulationState.h"

namespace kestrav::feeds {

std::string feedLibraryNotFoundText(const std::string& appPath) {
    // Each "\r\r" separates the three numbered steps; the path and the file name are inserted
    // between them.
    return "The Feed Library is not in the program directory.\r\r"
           "1. If it has been moved, please move it back to :  " +
           appPath +
           "\r\r"
           "2. If the name has been changed, please rename it :  " +
           std::string(feedstore::FEED_LIBRARY_FILE_NAME) +
           "\r\r"
           "3.  If the Library has been lost, please re-install the program to get a new copy.";
}

bool reportedAsMissingLibrary(const RuntimeError& error) {
    // The error is recognised by its number alone; any other number shows nothing and returns
    // false.
    if (error.number() != static_cast<int>(ErrorNumber::FeedLibraryNotFound)) return false;
    dialogs::showMessage("Cannot Find Feed Library", MessageIcon::Critical, dialogs::MessageButtons::Ok,
                         feedLibraryNotFoundText(state().AppPath));
    return true;
}

} // namespace kestrav::feeds
