#include "shell/AppPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kestrav::shell {

std::string resolveAppPath(const std::string& programFolder) {
    const QString program = QDir::cleanPath(QString::fromStdString(programFolder));
    if (QFileInfo(program).isWritable()) return program.toStdString();

    const QString userFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Kestrav");
    QDir().mkpath(userFolder + "/" + SIMULATION_FILES_FOLDER);
    const QString library = userFolder + "/" + FEED_LIBRARY_FILE_NAME;
    const QString shipped = program + "/" + FEED_LIBRARY_FILE_NAME;
    if (!QFileInfo::exists(library) && QFileInfo::exists(shipped) && QFile::copy(shipped, library))
        QFile::setPermissions(library,
                              QFile::ReadOwner | QFile::WriteOwner); // the copy is the user's to change
    return userFolder.toStdString();
}

} // namespace kestrav::shell
