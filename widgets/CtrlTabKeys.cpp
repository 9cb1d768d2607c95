/*
 * Registers three shortcuts on `owner` that call one handler with a direction flag.
 */
#include "widgets/CtrlTabKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace kestrav::widgets {

void onCtrlTab(QWidget* owner, std::function<void(bool backward)> handler) {
    const QKeySequence keys[] = {QKeySequence(Qt::CTRL | Qt::Key_Tab),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)};
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, owner);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        // Only plain Ctrl+Tab goes forward; Shift+Tab can arrive as Backtab, so both Shift forms
        // map to backward.
        const bool backward = key != keys[0];
        QObject::connect(shortcut, &QShortcut::activated, owner, [handler, backward] { handler(backward); });
    }
}

} // namespace kestrav::widgets
