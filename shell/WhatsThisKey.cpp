#include "shell/WhatsThisKey.h"

#include "help/HelpContext.h"
#include "shell/CommandBoundary.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kestrav::shell {

namespace {

bool isWhatsThisKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_F1 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

} // namespace

WhatsThisKey::WhatsThisKey(QObject* owner) : QObject(owner) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool WhatsThisKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !isWhatsThisKey(*static_cast<QKeyEvent*>(event))) return false;
    // The key goes to the control with the focus (to its window when none has it).
    QWidget* control = help::helpControlOf(qobject_cast<QWidget*>(watched));
    if (!control) return false;
    runCommand([control] { help::showContextHelp(control); });
    event->accept();
    return true;
}

} // namespace kestrav::shell
