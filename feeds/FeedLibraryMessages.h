#pragma once

#include "common/RuntimeError.h"

#include <string>

// The messages of the feeds window's commands that open the feed library.
namespace kestrav::feeds {

// The text of "Cannot Find Feed Library": where the library belongs and what it is called.
std::string feedLibraryNotFoundText(const std::string& appPath);

// Shows "Cannot Find Feed Library" when `error` is the library's missing file; true when it did.
bool reportedAsMissingLibrary(const RuntimeError& error);

} // namespace kestrav::feeds
