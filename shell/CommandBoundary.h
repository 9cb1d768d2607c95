#pragma once

#include <functional>
#include <string>

// The one boundary where the errors of a command end. Commands run from Qt's event loop (menu
// items, toolbar buttons, "Go To", window buttons, timers); an error that left a slot would go
// through the event loop and end the program, so every slot runs inside this boundary.
namespace kestrav::shell {

// Runs `command`. A RuntimeError it raises (a model fault included), or any other exception, is
// shown in a critical box titled `title`: "Error Number :  ", "Error Description :  " and, when
// given, `lastLine`. Returns false when the command failed.
bool reportingErrors(const char* title, const std::string& lastLine, const std::function<void()>& command);

// Runs a command slot: an error is reported in the program's "Error" box and goes no further.
void runCommand(const std::function<void()>& command);

// A slot wrapped in runCommand, for connect():
//     connect(button, &QPushButton::clicked, this, guarded(this, &frmAbout::cmdOK_Click));
template <typename Object> auto guarded(Object* object, void (Object::*slot)()) {
    return [object, slot] { runCommand([object, slot] { (object->*slot)(); }); };
}

} // namespace kestrav::shell
