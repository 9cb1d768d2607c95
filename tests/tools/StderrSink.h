#pragma once

#include "state/FileMessages.h"

#include <algorithm>
#include <iostream>
#include <string>

namespace kestrav::tools {

// The file readers' messages of a test tool: title, a colon and the text, on standard error.
class StderrSink : public FileMessageSink {
  public:
    void show(const FileMessage& message) override {
        std::string text = message.text;
        std::replace(text.begin(), text.end(), '\r', '\n');
        std::cerr << message.title << ": " << text << '\n';
    }
};

} // namespace kestrav::tools
