#include "state/ErrorReport.h"

namespace kestrav {

std::string errorReportText(const RuntimeError& error, const std::string& lastLine) {
    const int number = error.number();
    std::string text = "Error Number :  " + std::string(number < 0 ? "" : " ") + std::to_string(number) +
                       "\rError Description :  " + error.description();
    if (!lastLine.empty()) text += "\r\r" + lastLine;
    return text;
}

RuntimeError outOfMemoryError() {
    return RuntimeError(ErrorNumber::OutOfMemory);
}

} // namespace kestrav
