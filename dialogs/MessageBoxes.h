#pragma once

#include "state/FileMessages.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMessageBox;
class QWidget;

// Every message box of the program goes through showMessage: production shows a QMessageBox; tests
// install a scripted seam, which answers from a script and records what was shown.
namespace kestrav::dialogs {

using kestrav::MessageButtons;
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
// The installed seam; nullptr while the real message boxes are shown.
MessageBoxes* installedMessageBoxes();

// What closing a box without a choice answers: its last button (OK, No or Cancel).
MessageAnswer lastButton(MessageButtons buttons);

// The file readers' reports, shown as information or critical boxes with an OK button.
class MessageBoxFileSink : public FileMessageSink {
  public:
    void show(const FileMessage& message) override;
};

} // namespace kestrav::dialogs
