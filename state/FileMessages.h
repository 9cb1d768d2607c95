#pragma once

#include <string>

namespace kestrav {

// None: a box without an icon.
enum class MessageIcon { Information, Question, Critical, None };
// The buttons of a message box.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

// A message a file reader reports: title, icon and text (lines separated by a single CR).
struct FileMessage {
    std::string title;
    MessageIcon icon = MessageIcon::Information;
    std::string text;
};

// Where the readers report their failures. The shell shows them in message boxes; tests record
// them.
class FileMessageSink {
  public:
    virtual ~FileMessageSink() = default;
    virtual void show(const FileMessage& message) = 0;
};

} // namespace kestrav
