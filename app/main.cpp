#include "feeds/FeedsWindow.h"
#include "library/FeedSelectionDialog.h"
#include "platform/WindowPlacement.h"
#include "ration/frmRation.h"
#include "reports/frmReports.h"
#include "shell/ShellSession.h"
#include "shell/StartUp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrav"));
    kestrav::registerReportsWindow();
    // The ration window's total intake box comes from the control library beside the program.
    kestrav::ration::registerRationWindow(QCoreApplication::applicationDirPath());
    kestrav::platform::applyInterfaceLook();
    // The session owns the windows; made after the application, it is destroyed before it.
    kestrav::shell::ShellSession session;
    kestrav::feeds::registerFeedsWindow();
    kestrav::library::registerFeedSelectionDialog();
    if (!kestrav::shell::Main(QCoreApplication::applicationDirPath().toStdString())) return 0;
    return QApplication::exec();
}
