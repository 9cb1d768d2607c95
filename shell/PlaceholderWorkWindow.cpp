/*
 * Builds a work window that shows only its key centred in a title label, scales it with the client
 * area, and records that key as the current form when loaded.
 */
#include "shell/PlaceholderWorkWindow.h"

#include "platform/ResizeForm.h"
#include "state/SimulationState.h"

#include <QLabel>

namespace kestrav::shell {

PlaceholderWorkWindow::PlaceholderWorkWindow(const QString& key, QWidget* parent)
    : WorkWindow(key, parent), m_title(new QLabel(key, this)) {
    m_title->setObjectName(QStringLiteral("lblTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    designTable().add(m_title, platform::ControlKind::Plain, {240, 240, 11520, 600}, 14.0f);
}

void PlaceholderWorkWindow::Form_Load() {
    placeInClientArea();
    platform::ResizeForm(designTable());
    // The window's key becomes CurrentForm, the same way real work windows set theirs.
    state().CurrentForm = key().toStdString();
}

} // namespace kestrav::shell
