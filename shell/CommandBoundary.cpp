/*
 * Runs a command and turns any exception it throws into one error box, so nothing escapes into
 * Qt's event loop. The failed command's undo step runs before the box, a custom box may replace
 * the standard one, and a final hook runs after it. Callers get false on failure.
 */
#include "shell/CommandBoundary.h"

#include "dialogs/MessageBoxes.h"
#include "state/ErrorReport.h"

#include <exception>

namespace kestrav::shell {

bool reportingErrors(const ErrorBox& box, const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (...) {
        // Any exception, RuntimeError or not, is turned into a RuntimeError so that one report
        // format covers every case.
        const RuntimeError error = asRuntimeError(std::current_exception());
        if (box.beforeBox) box.beforeBox();
        // The standard box is skipped only when ownBox is given and returns true.
        if (!box.ownBox || !box.ownBox(error)) {
            std::string text = errorReportText(error, box.lastLine);
            if (box.finalLineBreak) text += "\r";
            dialogs::showMessage(box.title.empty() ? error.description() : box.title, MessageIcon::Critical,
                                 dialogs::MessageButtons::Ok, text);
        }
        if (box.afterBox) box.afterBox();
        return false;
    }
}

bool reportingErrors(const char* title, const std::string& lastLine, const std::function<void()>& command) {
    // The line break is added only when there is no last line.
    return reportingErrors(ErrorBox{.title = title, .lastLine = lastLine, .finalLineBreak = lastLine.empty()},
                           command);
}

void runCommand(const std::function<void()>& command) {
    // Uses the defaults: titled "Error", no last line, ending in a line break.
    reportingErrors(ErrorBox{}, command);
}

} // namespace kestrav::shell
