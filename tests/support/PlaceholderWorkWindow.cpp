/*
 * A minimal work window for tests. The constructor adds a centered label holding the key to the
 * design table, with a layout rectangle and a 14-point font; Form_Load places the window in the
 * client area, scales the controls and records the key as CurrentForm.
 * registerPlaceholderWorkWindows makes the shell build one of these for each of the four keys.
 */
#include "support/PlaceholderWorkWindow.h"

#include "shell/WorkWindowRegistry.h"
#include "state/SimulationState.h"
#include "widgets/ResizeForm.h"

#include <QLabel>

namespace kestrav::testing {

PlaceholderWorkWindow::PlaceholderWorkWindow(const QString& key, QWidget* parent)
    : WorkWindow(key, parent), m_title(new QLabel(key, this)) {
    m_title->setObjectName(QStringLiteral("lblTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    designTable().add(m_title, widgets::ControlKind::Plain, {240, 240, 11520, 600}, 14.0f);
}

void PlaceholderWorkWindow::Form_Load() {
    placeInClientArea();
    widgets::ResizeForm(designTable());
    state().CurrentForm = key().toStdString();
}

void registerPlaceholderWorkWindows() {
    for (const char* key : {shell::INPUTS_KEY, shell::FEEDS_KEY, shell::RATION_KEY, shell::REPORTS_KEY})
        shell::registerWorkWindow(key, [key] { return new PlaceholderWorkWindow(QString::fromLatin1(key)); });
}

} // namespace kestrav::testing
