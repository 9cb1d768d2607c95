/*
 * Decides where the program keeps its files and prepares that place once the terms are accepted.
 * resolveAppPath picks the program folder or a per-user folder, isPerUserAppPath tells the two
 * apart, and prepareAppPath sets up only the per-user folder. Every comparison goes through
 * cleaned paths.
 */
#include "shell/AppPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kestrav::shell {

namespace {

QString cleanFolder(const std::string& folder) {
    // cleanPath drops trailing separators and resolves "." and "..", so "C:/Prog/" and "C:/Prog"
    // compare equal.
    return QDir::cleanPath(QString::fromStdString(folder));
}

} // namespace

std::string resolveAppPath(const std::string& programFolder) {
    const QString program = cleanFolder(programFolder);
    if (QFileInfo(program).isWritable()) return program.toStdString();
    return (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
            QStringLiteral("/Kestrav"))
        .toStdString();
}

bool isPerUserAppPath(const std::string& appPath, const std::string& programFolder) {
    return cleanFolder(appPath) != cleanFolder(programFolder);
}

void prepareAppPath(const std::string& appPath, const std::string& programFolder) {
    // A program folder used directly is left exactly as installed.
    if (!isPerUserAppPath(appPath, programFolder)) return;
    const QString userFolder = cleanFolder(appPath);
    QDir().mkpath(userFolder + "/" + SIMULATION_FILES_FOLDER);
    const QString library = userFolder + "/" + FEED_LIBRARY_FILE_NAME;
    const QString shipped = cleanFolder(programFolder) + "/" + FEED_LIBRARY_FILE_NAME;
    // An existing library is never replaced, so the user's changes survive later starts; a missing
    // shipped library or a failed copy leaves the folder without one and raises no error.
    if (!QFileInfo::exists(library) && QFileInfo::exists(shipped) && QFile::copy(shipped, library))
        QFile::setPermissions(library,
                              QFile::ReadOwner | QFile::WriteOwner); // the copy is the user's to change
}

} // namespace kestrav::shell
