#include "shell/frmParent.h"

#include "shell/CommandBoundary.h"
#include "shell/ProgramVersion.h"
#include "shell/WhatsThisKey.h"
#include "shell/WorkWindow.h"
#include "state/SimulationState.h"
#include "widgets/TwipsGeometry.h"
#include "widgets/WindowPlacement.h"

#include <QEvent>
#include <QIcon>
#include <QLayout>
#include <QMdiArea>

#include <cmath>

namespace kestrav::shell {

frmParent::frmParent() {
    setObjectName(QStringLiteral("frmParent"));
    setWindowIcon(QIcon(QLatin1String(widgets::PROGRAM_ICON)));
    m_clientArea = new QMdiArea(this);
    m_clientArea->setObjectName(QStringLiteral("clientArea"));
    m_clientArea->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(m_clientArea);
    buildMenus();
    buildToolbar();
    new WhatsThisKey(this);
    widgets::setClientAreaWidget(m_clientArea->viewport());
    widgets::setMainWindow(this);
}

frmParent::~frmParent() {
    // Deleted with the window, without storing: the program is ending or the session is torn down.
    m_ending = true;
    if (widgets::clientAreaWidget() == m_clientArea->viewport()) widgets::setClientAreaWidget(nullptr);
    if (widgets::mainWindow() == this) widgets::setMainWindow(nullptr);
}

QSize frmParent::ruledSize() {
    const widgets::ScreenMetrics screen = widgets::screenMetrics();
    return {static_cast<int>(std::lround(0.8 * screen.widthPx)),
            static_cast<int>(std::lround(0.8 * screen.heightPx))};
}

void frmParent::MDIForm_Load() {
    SimulationState& s = state();

    const widgets::ScreenMetrics screen = widgets::screenMetrics();
    const QSize size = ruledSize();
    resize(size);
    move((screen.widthPx - size.width()) / 2, (screen.heightPx - size.height()) / 2);
    show();
    // The client area takes its final size now, before a work window sizes itself to it.
    if (layout()) layout()->activate();

    mnuAutoSave->setChecked(s.AutoSaveDefaults);
    mnuSaveAsDefault->setEnabled(!s.AutoSaveDefaults);
    mnuPeriodicAutoSave->setChecked(s.PeriodicAutoSave);
    if (s.PeriodicAutoSave) switchOnPeriodicAutoSave();

    setCaptionSuffix(DEFAULT_SIMULATION_CAPTION);

    QString key = QString::fromStdString(s.CurrentForm);
    if (!isWorkWindowKey(key)) {
        key = INPUTS_KEY;
        s.CurrentForm = INPUTS_KEY;
    }
    openWorkWindow(key);

    s.ProgramLoading = false;
}

void frmParent::setCaptionSuffix(const std::string& suffix) {
    setWindowTitle(QString::fromStdString(mainWindowCaption(suffix)));
}

// The main window keeps 80 % of the screen: a maximised window returns to normal, a dragged border
// snaps back; a minimised one is left alone. Applied after the event, so the window system has
// finished its own change first.
void frmParent::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    scheduleSizeRule();
}

void frmParent::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) scheduleSizeRule();
}

void frmParent::scheduleSizeRule() {
    if (state().ProgramLoading || m_sizeRulePending || m_ending) return;
    m_sizeRulePending = true;
    QMetaObject::invokeMethod(this, guarded([this] {
                                  m_sizeRulePending = false;
                                  applySizeRule();
                              }),
                              Qt::QueuedConnection);
}

void frmParent::applySizeRule() {
    if (state().ProgramLoading || m_ending || !isVisible()) return;
    const Qt::WindowStates windowStates = windowState();
    if (windowStates & Qt::WindowMinimized) return;
    if (windowStates & (Qt::WindowMaximized | Qt::WindowFullScreen))
        setWindowState(windowStates & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    if (size() != ruledSize()) resize(ruledSize());
}

} // namespace kestrav::shell
