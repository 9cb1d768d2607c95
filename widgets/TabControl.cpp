#include "widgets/TabControl.h"

#include "numbox/KeyCodes.h"
#include "widgets/CtrlTabKeys.h"

#include <QKeyEvent>
#include <QTabBar>

namespace kestrav::widgets {

TabControl::TabControl(QWidget* parent) : QTabWidget(parent) {
    connect(this, &QTabWidget::currentChanged, this, &TabControl::tabChanged);
    // Ctrl+Tab and Ctrl+Shift+Tab move between the tabs from any control on them. The tab strip
    // takes the focus first, as a click on it does: the control being left finishes its entry, and
    // no control of the new page has the focus while the page is filled.
    tabBar()->setFocusPolicy(Qt::StrongFocus);
    onCtrlTab(this, [this](bool backward) {
        if (count() == 0) return;
        tabBar()->setFocus(Qt::ShortcutFocusReason);
        setTab(static_cast<int16_t>((currentIndex() + (backward ? -1 : 1) + count()) % count()));
    });
}

void TabControl::setTab(int16_t index) {
    setCurrentIndex(index);
}

void TabControl::tabChanged(int index) {
    // The first page added makes a tab current; that is the control's initial tab, not a change.
    if (index < 0 || index == m_tab) return;
    const int16_t previous = m_tab;
    m_tab = static_cast<int16_t>(index);
    if (Click) Click(previous);
}

void TabControl::keyPressEvent(QKeyEvent* event) {
    if (KeyDown) {
        int16_t keyCode = duvex::virtualKeyCode(*event);
        int16_t shift = duvex::shiftState(*event);
        KeyDown(keyCode, shift);
        if (keyCode == 0) return;
    }
    QTabWidget::keyPressEvent(event);
}

} // namespace kestrav::widgets
