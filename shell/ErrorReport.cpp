/*
 * Formats an exception as the two-line number and description text used in error boxes.
 */
#include "shell/ErrorReport.h"

#include "common/RuntimeError.h"

namespace kestrav::shell {

std::string errorReportLines(const std::exception& error) {
    int number = static_cast<int>(ErrorNumber::InvalidCall);
    std::string description = error.what();
    if (const auto* runtime = dynamic_cast<const RuntimeError*>(&error)) {
        number = runtime->number();
        description = runtime->description();
    }
    // Non-negative numbers get a leading blank where a sign would go, so 5 becomes " 5" and -1
    // stays "-1".
    const std::string numberText = (number < 0 ? "" : " ") + std::to_string(number);
    return "Error Number :  " + numberText + "\rError Description :  " + description;
}

} // namespace kestrav::shell
