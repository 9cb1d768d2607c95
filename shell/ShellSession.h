#pragma once

#include "shell/frmSplash.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>

namespace kestrav::shell {

class frmParent;

// The program's windows and how it ends, for one run. app/main.cpp makes one after the
// QApplication (so the windows go before it); each GUI test makes its own. The start-up and exit
// procedures and the windows reach it through current().
class ShellSession {
  public:
    ShellSession();
    ~ShellSession();
    ShellSession(const ShellSession&) = delete;
    ShellSession& operator=(const ShellSession&) = delete;

    static ShellSession& current();

    // The main window if it is open.
    frmParent* existingMainWindow() const { return m_mainWindow.get(); }
    // The main window; touching it opens it (its opening runs) when it is not open yet.
    frmParent& mainWindow();

    void showSplash();
    frmSplash* splash() const { return m_splash; }

    // Ends the program at once: by default the event loop ends; tests record it instead.
    void endProgram();
    bool programEnded() const { return m_ended; }
    std::function<void()> m_onEndProgram;

    // The help file registered at start (context help and the contents open it).
    std::string HelpFile;

  private:
    std::unique_ptr<frmParent> m_mainWindow;
    QPointer<frmSplash> m_splash;
    bool m_ended = false;
};

} // namespace kestrav::shell
