#pragma once

#include "dialogs/MessageBoxes.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace kestrav::testing {

// Test seam: each shown box takes the next scripted answer, whose title must match. A box with no
// scripted answer left, or with another title, is unexpected: it is recorded, reported to
// `m_onUnexpected` and answered with the box's last button (OK, No or Cancel).
class ScriptedMessageBoxes : public dialogs::MessageBoxes {
  public:
    struct Step {
        std::string title;
        dialogs::MessageAnswer answer;
    };

    // Installs itself; the destructor restores the real message boxes.
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes() override;
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    void expect(std::string title, dialogs::MessageAnswer answer = dialogs::MessageAnswer::Ok);
    dialogs::MessageAnswer show(const dialogs::MessageRequest& request) override;

    const std::vector<dialogs::MessageRequest>& shown() const { return m_shown; }
    std::vector<std::string> shownTitles() const;
    const std::vector<dialogs::MessageRequest>& unexpected() const { return m_unexpected; }
    std::size_t pending() const { return m_script.size(); }

    std::function<void(const dialogs::MessageRequest&)> m_onUnexpected;
    // Runs while each box is open, before it is answered: what the user might do meanwhile.
    std::function<void(const dialogs::MessageRequest&)> m_whileOpen;

  private:
    std::deque<Step> m_script;
    std::vector<dialogs::MessageRequest> m_shown;
    std::vector<dialogs::MessageRequest> m_unexpected;
};

} // namespace kestrav::testing
