#pragma once

#include "common/RuntimeError.h"

#include <functional>
#include <string>
#include <type_traits>

// The one boundary where the errors of a command end. Commands run from Qt's event loop (menu
// items, toolbar buttons, "Go To", window buttons, timers); an error that left a slot would go
// through the event loop and end the program, so every slot runs inside this boundary.
namespace kestrav::shell {

// How a failed command is reported: the ways the boxes of the windows differ.
struct ErrorBox {
    // The box's title; empty: the error's own description.
    std::string title = "Error";
    // Shown after an empty line under "Error Description :  ", when not empty.
    std::string lastLine{};
    // Ends the text with a line break.
    bool finalLineBreak = true;
    // Shows a box of its own for some errors in the place of this one; true when it did.
    std::function<bool(const RuntimeError&)> ownBox{};
    // Run after the error, before the box: what the failed command must undo first.
    std::function<void()> beforeBox{};
    // Run after the box.
    std::function<void()> afterBox{};
};

// Runs `command`. A RuntimeError it raises (a model fault included), or any other exception, is
// shown in a critical box as `box` says: "Error Number :  ", "Error Description :  " and, when
// given, the last line. Returns false when the command failed.
bool reportingErrors(const ErrorBox& box, const std::function<void()>& command);

// As above, the box titled `title`, ending in a line break when there is no `lastLine`.
bool reportingErrors(const char* title, const std::string& lastLine, const std::function<void()>& command);

// Runs a command slot: an error is reported in the program's "Error" box and goes no further.
void runCommand(const std::function<void()>& command);

// A slot wrapped in runCommand, for connect():
//     connect(button, &QPushButton::clicked, this, guarded(this, &frmAbout::cmdOK_Click));
template <typename Object> auto guarded(Object* object, void (Object::*slot)()) {
    return [object, slot] { runCommand([object, slot] { (object->*slot)(); }); };
}

// Any callable wrapped in runCommand, for connect() or a handler hook. A command that takes no
// arguments ignores those of the signal (a button's `checked`).
template <typename Command> auto guarded(Command command) {
    return [command](auto&&... args) {
        runCommand([&] {
            if constexpr (std::is_invocable_v<const Command&, decltype(args)...>)
                command(args...);
            else
                command();
        });
    };
}

} // namespace kestrav::shell
