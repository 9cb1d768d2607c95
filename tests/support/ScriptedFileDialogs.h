#pragma once

#include "dialogs/FileDialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestrav::testing {

// Test seam: each dialog takes the next scripted answer (a path, or empty for Cancel). A dialog
// with nothing scripted is unexpected: recorded, reported to `m_onUnexpected` and cancelled.
class ScriptedFileDialogs : public dialogs::FileDialogs {
  public:
    // Installs itself; the destructor restores the real dialogs.
    ScriptedFileDialogs();
    ~ScriptedFileDialogs() override;
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    void choose(const std::string& path) { m_script.push_back(path); }
    void cancel() { m_script.push_back(std::nullopt); }
    std::optional<dialogs::FileDialogResult> show(const dialogs::FileDialogRequest& request) override;

    const std::vector<dialogs::FileDialogRequest>& shown() const { return m_shown; }
    std::size_t unexpected() const { return m_unexpected; }
    std::function<void(const dialogs::FileDialogRequest&)> m_onUnexpected;
    // Runs while each dialog is open, before it is answered: what the user might do meanwhile.
    std::function<void(const dialogs::FileDialogRequest&)> m_whileOpen;

  private:
    std::deque<std::optional<std::string>> m_script;
    std::vector<dialogs::FileDialogRequest> m_shown;
    std::size_t m_unexpected = 0;
};

} // namespace kestrav::testing
