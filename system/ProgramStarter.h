#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace kestrav::system {

// Starts another program as a separate process that this program does not wait for or watch. Only
// an absolute path to an existing executable file is started, with its arguments as a list: never
// through a shell. Returns false when the path is refused or the start fails.
bool startProgram(const QString& absolutePath, const QStringList& arguments = {});

// Test seam: replaces the start of an accepted program (an empty function restores it).
using ProgramStart = std::function<bool(const QString& program, const QStringList& arguments)>;
void setProgramStart(ProgramStart start);

} // namespace kestrav::system
