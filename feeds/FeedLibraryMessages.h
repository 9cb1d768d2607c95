#pragma once

#include "common/RuntimeError.h"

#include <string>

// The messages of the feeds window's commands that open the feed library.
namespace kestrav::feeds {

// The text of "Cannot Find Feed Library": where the library belongs and what it is called.
std::string feedLibraryNotFoundText(const std::string& appPath);

// Reports a failed library command in a critical box: "Cannot Find Feed Library" for a missing
// file, otherwise "Error Number :  " and "Error Description :  " under `generalTitle` (an empty
// title is the error's own description).
void reportFeedLibraryError(const RuntimeError& error, const std::string& generalTitle);

} // namespace kestrav::feeds
