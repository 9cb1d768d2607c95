#pragma once

#include "common/RuntimeError.h"

#include <exception>
#include <string>

namespace kestrav {

// The text of an "Error" box: "Error Number :  " with the number (a blank in the place of the sign
// of a non-negative number), "Error Description :  " with its description and, when `lastLine` is
// not empty, an empty line and `lastLine`. Lines are separated by a single CR.
std::string errorReportText(const RuntimeError& error, const std::string& lastLine);

// The error `error` holds as a RuntimeError: another exception becomes an "invalid call" with its
// text as the description, and std::bad_alloc error 7.
RuntimeError asRuntimeError(const std::exception_ptr& error);

// Error 7, reported when a file is too large to be read into memory.
RuntimeError outOfMemoryError();

} // namespace kestrav
