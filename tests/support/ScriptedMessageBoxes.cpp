/*
 * Implements the scripted message boxes. Construction installs the object as the message box seam.
 * Each show call records the request and runs the while-open hook. It then uses the front step
 * only when that step's title matches the request's title.
 */
#include "support/ScriptedMessageBoxes.h"

#include <utility>

namespace kestrav::testing {

using dialogs::MessageAnswer;
using dialogs::MessageRequest;

ScriptedMessageBoxes::ScriptedMessageBoxes() {
    dialogs::installMessageBoxes(this);
}

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
    // Uninstalls only while this object is still the installed one, so destroying it never removes
    // a seam installed after it.
    if (dialogs::installedMessageBoxes() == this) dialogs::installMessageBoxes(nullptr);
}

void ScriptedMessageBoxes::expect(std::string title, MessageAnswer answer) {
    m_script.push_back({std::move(title), answer});
}

MessageAnswer ScriptedMessageBoxes::show(const MessageRequest& request) {
    m_shown.push_back(request);
    if (m_whileOpen) m_whileOpen(request);
    // A title mismatch leaves the front step in the script, so pending() still counts it and later
    // boxes are checked against it.
    if (m_script.empty() || m_script.front().title != request.title) {
        m_unexpected.push_back(request);
        if (m_onUnexpected) m_onUnexpected(request);
        return dialogs::lastButton(request.buttons);
    }
    const MessageAnswer answer = m_script.front().answer;
    m_script.pop_front();
    return answer;
}

std::vector<std::string> ScriptedMessageBoxes::shownTitles() const {
    std::vector<std::string> titles;
    for (const MessageRequest& request : m_shown)
        titles.push_back(request.title);
    return titles;
}

} // namespace kestrav::testing
