/*
 * Closing the main window runs through closeEvent: an exit already approved passes at once, and a
 * close while a modal dialog is open is refused. Otherwise the front work window closes and stores
 * its data, then MDIForm_Unload asks for confirmation and calls ExitProgram. The session ends only
 * when the user answers Yes and ExitProgram returns true; any other outcome reopens a work window.
 */
#include "shell/frmParent.h"

#include "dialogs/MessageBoxes.h"
#include "shell/ShellSession.h"
#include "shell/StartUp.h"
#include "shell/WorkWindow.h"
#include "state/SimulationState.h"

#include <QCloseEvent>

namespace kestrav::shell {

void frmParent::mnuExitProgram_Click() {
    close();
}

void frmParent::closeEvent(QCloseEvent* event) {
    if (m_ending) {
        event->accept();
        return;
    }
    if (refusedUnderDialog()) {
        event->ignore();
        return;
    }
    // As the window system does, the work window in front closes first and stores its data.
    if (m_front) closeWorkWindow(m_front->key());
    bool cancel = false;
    MDIForm_Unload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    // Set before endProgram, so any later close event is accepted without asking again.
    m_ending = true;
    event->accept();
    ShellSession::current().endProgram();
}

void frmParent::MDIForm_Unload(bool& Cancel) {
    std::string question = "Are you sure you want to quit?";
    if (state().AutoSaveDefaults)
        question += "\r\n\r\nNote:  Program will save current simulation as the Default, not by name.";
    const dialogs::MessageAnswer answer = dialogs::showMessage("Exit Program?", MessageIcon::Critical,
                                                               dialogs::MessageButtons::YesNo, question);
    if (answer == dialogs::MessageAnswer::Yes && ExitProgram()) return;
    Cancel = true;
    reopenAfterCancelledExit();
}

void frmParent::reopenAfterCancelledExit() {
    QString key = QString::fromStdString(state().CurrentForm);
    if (!isWorkWindowKey(key)) key = INPUTS_KEY;
    openWorkWindow(key);
    if (m_front) m_front->refreshFromState();
}

} // namespace kestrav::shell
