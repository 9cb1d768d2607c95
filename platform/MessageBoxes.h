#pragma once

#include "state/FileMessages.h"

#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMessageBox;
class QWidget;

// Every message box of the program goes through showMessage: production shows a QMessageBox; tests
// install ScriptedMessageBoxes, which answers from a script and records what was shown.
namespace kestrav::platform {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct MessageRequest {
    std::string title;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
    std::string text; // UTF-8; lines separated by CR or CR LF
};

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer show(const MessageRequest& request) = 0;
};

// The box text as Qt shows it: CR LF and a lone CR each become one line break.
QString messageBoxText(const std::string& text);

// The QMessageBox showMessage runs when no seam is installed: parented to the window in front
// (centred on it), wide enough for its whole title, its lines wrapped only when they are too long
// for the screen.
std::unique_ptr<QMessageBox> createMessageBox(const MessageRequest& request);

// Shows a box through the installed seam (a QMessageBox when none is installed).
MessageAnswer showMessage(const MessageRequest& request);
MessageAnswer showMessage(const std::string& title, MessageIcon icon, MessageButtons buttons,
                          const std::string& text);

// Installs `boxes` for every later showMessage; nullptr restores the real message boxes. The caller
// keeps ownership.
void installMessageBoxes(MessageBoxes* boxes);

// The file readers' reports, shown as information or critical boxes with an OK button.
class MessageBoxFileSink : public FileMessageSink {
  public:
    void show(const FileMessage& message) override;
};

// Test seam: each shown box takes the next scripted answer, whose title must match. A box with no
// scripted answer left, or with another title, is unexpected: it is recorded, reported to
// `onUnexpected` and answered with the box's last button (OK, No or Cancel).
class ScriptedMessageBoxes : public MessageBoxes {
  public:
    struct Step {
        std::string title;
        MessageAnswer answer;
    };

    // Installs itself; the destructor restores the real message boxes.
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes() override;
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    void expect(std::string title, MessageAnswer answer = MessageAnswer::Ok);
    MessageAnswer show(const MessageRequest& request) override;

    const std::vector<MessageRequest>& shown() const { return m_shown; }
    std::vector<std::string> shownTitles() const;
    const std::vector<MessageRequest>& unexpected() const { return m_unexpected; }
    std::size_t pending() const { return m_script.size(); }

    std::function<void(const MessageRequest&)> onUnexpected;
    // Runs while each box is open, before it is answered: what the user might do meanwhile.
    std::function<void(const MessageRequest&)> whileOpen;

  private:
    std::deque<Step> m_script;
    std::vector<MessageRequest> m_shown;
    std::vector<MessageRequest> m_unexpected;
};

} // namespace kestrav::platform
