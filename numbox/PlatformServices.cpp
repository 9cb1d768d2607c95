/*
 * Routes critical messages and beeps through replaceable hooks kept in one function-local static.
 * When a hook is empty, the call falls back to the Qt message box or the application beep.
 */
#include "numbox/PlatformServices.h"

#include <QApplication>
#include <QMessageBox>

namespace duvex {

namespace {

DuvexHooks& hooks() {
    static DuvexHooks installed;
    return installed;
}

} // namespace

void installHooks(const DuvexHooks* replacement) {
    // A null replacement resets the hooks to a default-constructed DuvexHooks.
    hooks() = replacement ? *replacement : DuvexHooks{};
}

void showCriticalMessage(QWidget* parent, const QString& title, const QString& text) {
    if (hooks().criticalMessage) {
        hooks().criticalMessage(parent, title, text);
        return;
    }
    QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

void beep() {
    if (hooks().beep)
        hooks().beep();
    else
        QApplication::beep();
}

} // namespace duvex
