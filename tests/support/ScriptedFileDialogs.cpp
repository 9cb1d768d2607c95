/*
 * A scripted file dialog for tests. Construction installs it; destruction uninstalls it only while
 * it is still the one installed. Each show records the request and runs the optional while-open
 * hook, then gives the next scripted answer, where an empty entry answers as cancelled.
 */
#include "support/ScriptedFileDialogs.h"

namespace kestrav::testing {

ScriptedFileDialogs::ScriptedFileDialogs() {
    dialogs::installFileDialogs(this);
}

ScriptedFileDialogs::~ScriptedFileDialogs() {
    if (dialogs::installedFileDialogs() == this) dialogs::installFileDialogs(nullptr);
}

std::optional<dialogs::FileDialogResult>
ScriptedFileDialogs::show(const dialogs::FileDialogRequest& request) {
    m_shown.push_back(request);
    if (m_whileOpen) m_whileOpen(request);
    // Running out of answers counts as unexpected, calls the optional hook and answers as
    // cancelled.
    if (m_script.empty()) {
        ++m_unexpected;
        if (m_onUnexpected) m_onUnexpected(request);
        return std::nullopt;
    }
    const std::optional<std::string> answer = m_script.front();
    m_script.pop_front();
    if (!answer) return std::nullopt;
    return dialogs::fileDialogResult(*answer);
}

} // namespace kestrav::testing
