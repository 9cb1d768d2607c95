#include "shell/ShellSession.h"

#include "shell/frmParent.h"
#include "shell/frmSplash.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <stdexcept>

namespace kestrav::shell {

namespace {
ShellSession* g_current = nullptr;
}

ShellSession::ShellSession() : m_onEndProgram([] { QCoreApplication::exit(0); }) {
    if (g_current) throw std::logic_error("one shell session at a time");
    g_current = this;
    // The program ends only through endProgram: the boxes shown between the splash screen and the
    // main window must not end it as the last window closes.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

ShellSession::~ShellSession() {
    delete m_splash.data();
    m_mainWindow.reset();
    g_current = nullptr;
}

ShellSession& ShellSession::current() {
    if (!g_current) throw std::logic_error("no shell session");
    return *g_current;
}

frmParent& ShellSession::mainWindow() {
    if (!m_mainWindow) {
        // Kept before the opening runs, so that code run by the opening finds the window.
        m_mainWindow = std::make_unique<frmParent>();
        m_mainWindow->MDIForm_Load();
    }
    return *m_mainWindow;
}

void ShellSession::showSplash() {
    if (!m_splash) m_splash = new frmSplash;
    m_splash->show();
}

void ShellSession::endProgram() {
    m_ended = true;
    if (m_splash) m_splash->hide();
    if (m_mainWindow) m_mainWindow->hide();
    if (m_onEndProgram) m_onEndProgram();
}

} // namespace kestrav::shell
