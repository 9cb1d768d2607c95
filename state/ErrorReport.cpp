/*
 * Turns any caught failure into the number and description of a RuntimeError, and builds the text
 * of the box that reports it.
 */
#include "state/ErrorReport.h"

#include <new>

namespace kestrav {

std::string errorReportText(const RuntimeError& error, const std::string& lastLine) {
    const int number = error.number();
    // The blank stands where a minus would be, so 7 gives "Error Number :   7" and -5 gives "Error
    // Number :  -5".
    std::string text = "Error Number :  " + std::string(number < 0 ? "" : " ") + std::to_string(number) +
                       "\rError Description :  " + error.description();
    if (!lastLine.empty()) text += "\r\r" + lastLine;
    return text;
}

RuntimeError asRuntimeError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const RuntimeError& runtime) {
        return runtime;
    } catch (const std::bad_alloc&) {
        return outOfMemoryError();
    } catch (const std::exception& other) {
        return RuntimeError(ErrorNumber::InvalidCall, other.what());
    } catch (...) {
        return RuntimeError(ErrorNumber::InvalidCall);
    }
}

RuntimeError outOfMemoryError() {
    return RuntimeError(ErrorNumber::OutOfMemory);
}

} // namespace kestrav
