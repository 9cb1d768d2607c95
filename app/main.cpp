#include "batch/frmBatchOps.h"
#include "shell/ShellSession.h"
#include "shell/StartUp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrav"));
    kestrav::batch::registerBatchWindow();
    // The session owns the windows; made after the application, it is destroyed before it.
    kestrav::shell::ShellSession session;
    if (!kestrav::shell::Main(QCoreApplication::applicationDirPath().toStdString())) return 0;
    return QApplication::exec();
}
