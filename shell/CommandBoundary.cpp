#include "shell/CommandBoundary.h"

#include "common/RuntimeError.h"
#include "platform/MessageBoxes.h"
#include "state/ErrorReport.h"

#include <exception>

namespace kestrav::shell {

namespace {

constexpr const char* COMMAND_FAILURE_TITLE = "Error";

RuntimeError asRuntimeError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const RuntimeError& runtime) {
        return runtime;
    } catch (const std::exception& other) {
        return RuntimeError(ErrorNumber::InvalidCall, other.what());
    } catch (...) {
        return RuntimeError(ErrorNumber::InvalidCall);
    }
}

} // namespace

bool reportingErrors(const char* title, const std::string& lastLine, const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (...) {
        std::string text = errorReportText(asRuntimeError(std::current_exception()), lastLine);
        if (lastLine.empty()) text += "\r";
        platform::showMessage(title, MessageIcon::Critical, platform::MessageButtons::Ok, text);
        return false;
    }
}

void runCommand(const std::function<void()>& command) {
    reportingErrors(COMMAND_FAILURE_TITLE, {}, command);
}

} // namespace kestrav::shell
