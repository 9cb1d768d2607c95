#pragma once

#include <exception>
#include <string>

namespace kestrav::shell {

// The two lines of an error report, separated by a CR:
// "Error Number :  " with the number (a blank stands for its sign) and
// "Error Description :  " with its description. Other exceptions report number 5 with their text.
std::string errorReportLines(const std::exception& error);

} // namespace kestrav::shell
