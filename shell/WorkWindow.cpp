/*
 * Checks the work-window keys and fits a work window to the main window's client area, recording
 * that size in twips for the window's design table.
 */
#include "shell/WorkWindow.h"

#include <QMdiSubWindow>

namespace kestrav::shell {

bool isWorkWindowKey(const QString& key) {
    return key == INPUTS_KEY || key == FEEDS_KEY || key == RATION_KEY || key == REPORTS_KEY;
}

WorkWindow::WorkWindow(const QString& key, QWidget* parent) : QWidget(parent), m_key(key), m_design(this) {
    setObjectName(key);
    setWindowTitle(key);
}

void WorkWindow::placeInClientArea() {
    const QWidget* area = widgets::clientAreaWidget();
    const QSize size = area ? area->size() : this->size();
    // Inside the client area the window sits in a sub-window frame, and it is the frame that must
    // move; a window without one moves itself.
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!frame) frame = this;
    frame->move(0, 0);
    frame->resize(size);
    resize(size);
    const widgets::ScreenMetrics screen = widgets::screenMetrics();
    // For example, 800 px at 15 twips per pixel gives 12000.
    m_design.m_outer = {static_cast<float>(size.width() * screen.twipsPerPixelX),
                        static_cast<float>(size.height() * screen.twipsPerPixelY)};
}

} // namespace kestrav::shell
