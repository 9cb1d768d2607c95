#include "batch/frmBatchOps.h"
#include "dialogs/MessageBoxes.h"
#include "feeds/FeedsWindow.h"
#include "inputs/frmInputs.h"
#include "library/FeedSelectionDialog.h"
#include "ration/frmRation.h"
#include "reports/frmReports.h"
#include "shell/ShellSession.h"
#include "shell/StartUp.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrav"));
    // The numeric entry boxes come from the control library beside the program.
    if (!kestrav::inputs::registerInputsWindow(QCoreApplication::applicationDirPath())) {
        kestrav::dialogs::showMessage(
            "Kestrav", kestrav::MessageIcon::Critical, kestrav::dialogs::MessageButtons::Ok,
            "The control library Duvex (libduvex.so) was not found beside the program.\r"
            "Kestrav will now end.");
        return 1;
    }
    kestrav::reports::registerReportsWindow();
    // The ration window's total intake box comes from the control library beside the program.
    kestrav::ration::registerRationWindow(QCoreApplication::applicationDirPath());
    kestrav::batch::registerBatchWindow();
    kestrav::widgets::applyInterfaceLook();
    // The session owns the windows; made after the application, it is destroyed before it.
    kestrav::shell::ShellSession session;
    kestrav::feeds::registerFeedsWindow();
    kestrav::library::registerFeedSelectionDialog();
    if (!kestrav::shell::Main(QCoreApplication::applicationDirPath().toStdString())) return 0;
    return QApplication::exec();
}
