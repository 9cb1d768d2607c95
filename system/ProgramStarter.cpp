/*
 * Checks a path before starting it detached, then hands the absolute file path to a replaceable
 * start function or, when none is set, to QProcess::startDetached.
 */
#include "system/ProgramStarter.h"

#include <QFileInfo>
#include <QProcess>

namespace kestrav::system {

namespace {
ProgramStart g_start;
}

bool startProgram(const QString& absolutePath, const QStringList& arguments) {
    const QFileInfo program(absolutePath);
    if (absolutePath.isEmpty() || !program.isAbsolute() || !program.isFile() || !program.isExecutable())
        return false;
    const QString path = program.absoluteFilePath();
    // A set seam runs only after the checks, so a refused path never reaches it.
    if (g_start) return g_start(path, arguments);
    return QProcess::startDetached(path, arguments);
}

void setProgramStart(ProgramStart start) {
    g_start = std::move(start);
}

} // namespace kestrav::system
