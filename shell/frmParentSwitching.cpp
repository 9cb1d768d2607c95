#include "shell/frmParent.h"

#include "dialogs/ModalDialogs.h"

#include "shell/WorkWindow.h"
#include "shell/WorkWindowRegistry.h"
#include "state/SimulationState.h"

#include <QAction>
#include <QDialog>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

#include <memory>

namespace kestrav::shell {

void frmParent::Toolbar_ButtonClick(const QString& key) {
    // Even the window already in front is closed and opened again: it stores and then shows its data.
    if (key != HELP_KEY) closeWorkWindow(QString::fromStdString(state().CurrentForm));
    if (isWorkWindowKey(key))
        openWorkWindow(key);
    else if (key == HELP_KEY)
        mnuContents_Click();
    SetUpButtons(key);
}

bool frmParent::refusedUnderDialog() {
    if (!dialogs::modalDialogOpen()) return false;
    SetUpButtons(QString::fromStdString(state().CurrentForm));
    return true;
}

void frmParent::SetUpButtons(const QString& key) {
    for (const auto& [buttonKey, button] : m_buttons)
        button->setChecked(buttonKey == key);
    if (key == HELP_KEY) m_buttons.at(HELP_KEY)->setChecked(false);
    Toolbar->update();
}

QAction* frmParent::toolbarButton(const QString& key) const {
    const auto found = m_buttons.find(key);
    return found == m_buttons.end() ? nullptr : found->second;
}

bool frmParent::isButtonPressed(const QString& key) const {
    const QAction* button = toolbarButton(key);
    return button && button->isChecked();
}

void frmParent::closeWorkWindow(const QString& key) {
    if (!m_front || m_front->key() != key) return;
    QPointer<QMdiSubWindow> frame = m_frontFrame;
    WorkWindow* window = m_front;
    m_front = nullptr;
    m_frontFrame = nullptr;
    const auto destroy = [&] {
        if (frame) {
            m_clientArea->removeSubWindow(frame);
            delete frame.data(); // deletes the work window with it
        } else {
            delete window;
        }
    };
    // The window is gone afterwards even when its unload handler fails.
    struct DestroyedOnExit {
        const decltype(destroy)& run;
        ~DestroyedOnExit() { run(); }
    } const destroyedOnExit{destroy};
    window->Form_Unload();
}

void frmParent::openWorkWindow(const QString& key) {
    // Exactly one work window: one still open here (a `CurrentForm` that named no window kept it
    // from being closed) is closed first.
    if (m_front) closeWorkWindow(m_front->key());
    std::unique_ptr<WorkWindow> window(createWorkWindow(key));
    if (!window) return;
    auto* frame = new QMdiSubWindow;
    frame->setWindowFlags(Qt::FramelessWindowHint);
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    frame->setWidget(window.get());
    frame->installEventFilter(this);
    m_clientArea->addSubWindow(frame);
    m_front = window.release();
    m_frontFrame = frame;
    m_front->Form_Load();
    frame->show();
}

// A work window leaves only through the switching, which stores it: the client area's own close
// (its Ctrl+F4) is refused.
bool frmParent::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && watched == m_frontFrame) {
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmParent::goToInputTab(InputTab tab) {
    Toolbar_ButtonClick(INPUTS_KEY);
    if (m_front && m_front->key() == INPUTS_KEY) m_front->selectInputTab(static_cast<int>(tab));
}

void frmParent::mnnSettings_Click() {
    goToInputTab(InputTab::ProgramSettings);
}
void frmParent::mnuDescription_Click() {
    goToInputTab(InputTab::AnimalDescription);
}
void frmParent::mnuProduction_Click() {
    goToInputTab(InputTab::Production);
}
void frmParent::mnuManagement_Click() {
    goToInputTab(InputTab::Management);
}
void frmParent::mnuFeeds_Click() {
    Toolbar_ButtonClick(FEEDS_KEY);
}
void frmParent::mnuRation_Click() {
    Toolbar_ButtonClick(RATION_KEY);
}
void frmParent::mnuReports_Click() {
    Toolbar_ButtonClick(REPORTS_KEY);
}

void frmParent::mnuBatchOps_Click() {
    std::unique_ptr<QDialog> dialog(createBatchUtility(this));
    if (!dialog) return;
    // A batch run replaces the state: the front window stores itself and closes first, so nothing
    // writes its old controls into a new simulation, and opens again on what the run leaves.
    const QString front = m_front ? m_front->key() : QString();
    if (m_front) closeWorkWindow(front);
    dialog->exec();
    dialog.reset();
    // Whatever happened in the utility, the keyboard comes back to the main window.
    activateWindow();
    if (!front.isEmpty()) Toolbar_ButtonClick(front);
}

} // namespace kestrav::shell
