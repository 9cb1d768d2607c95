/*
 * Keeps the program's look and the placing of top-level windows in one place. A guarded pointer to
 * the main window, cleared when that window is destroyed, decides which window owns message boxes
 * and file dialogs. Dialog sizing and centring both bound themselves by availableScreenSize, so a
 * fake screen installed for tests limits them the same way the real one does.
 */
#include "widgets/WindowPlacement.h"

#include "widgets/TwipsGeometry.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kestrav::widgets {

namespace {

QPointer<QWidget> g_mainWindow;

bool belongsToMainWindow(const QWidget* window) {
    // The walk starts at the window itself, so the main window counts as its own.
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w == g_mainWindow) return true;
    return false;
}

QRect screenArea() {
    const QSize size = availableScreenSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->availableGeometry().topLeft() : QPoint();
    return {origin, size};
}

} // namespace

QFont interfaceFont() {
    QFont font{QString::fromLatin1(INTERFACE_FONT_FAMILY)};
    font.setPointSizeF(INTERFACE_FONT_POINTS);
    return font;
}

void applyInterfaceLook() {
    QApplication::setFont(interfaceFont());
    if (QFile::exists(QLatin1String(PROGRAM_ICON)))
        QApplication::setWindowIcon(QIcon(QLatin1String(PROGRAM_ICON)));
}

void setMainWindow(QWidget* window) {
    g_mainWindow = window;
}

QWidget* mainWindow() {
    return g_mainWindow;
}

QWidget* dialogParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    QWidget* active = QApplication::activeWindow();
    if (active && belongsToMainWindow(active)) return active;
    if (g_mainWindow && g_mainWindow->isVisible()) return g_mainWindow;
    return active;
}

QSize availableScreenSize() {
    const ScreenMetrics metrics = screenMetrics();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {metrics.widthPx, metrics.heightPx};
    // A fake screen in tests gives its own size; the real one leaves out panels and docks.
    const QSize available = screen->availableGeometry().size();
    // A fake screen is recognised only by its size. When the metrics match the primary screen's
    // full size, the real available area is used; otherwise the metrics' size is used.
    if (metrics.widthPx == screen->geometry().width() && metrics.heightPx == screen->geometry().height())
        return available;
    return {metrics.widthPx, metrics.heightPx};
}

void fitDialogToScreen(QWidget* dialog, QSize preferred) {
    dialog->setWindowFlags(
        (dialog->windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)) |
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Activating the layout first makes sizeHint and minimumSizeHint match the dialog's current
    // contents.
    if (QLayout* layout = dialog->layout()) layout->activate();
    const QSize screen = availableScreenSize() - QSize(SCREEN_FRAME_ALLOWANCE_PX, SCREEN_FRAME_ALLOWANCE_PX);
    const QSize wanted =
        (preferred.isValid() ? preferred : dialog->sizeHint()).expandedTo(dialog->minimumSizeHint());
    // Worked: on a 1024 x 768 screen the bound is 984 x 728, so a wanted 1200 x 500 becomes 984 x
    // 500. If wrapped labels need 560 at width 984, the height becomes 560, and never more than
    // 728.
    QSize size = wanted.boundedTo(screen);
    // A layout with width-dependent heights (wrapped labels) may need more height at that width.
    if (dialog->layout() && dialog->layout()->hasHeightForWidth())
        size.setHeight(std::min(std::max(size.height(), dialog->layout()->totalHeightForWidth(size.width())),
                                screen.height()));
    dialog->setFixedSize(size);
}

void centreOver(QWidget* window, const QWidget* over) {
    const QRect area = screenArea();
    const QRect target = over && over->isVisible() ? over->frameGeometry() : area;
    QRect frame(QPoint(), window->frameGeometry().size().expandedTo(window->size()));
    frame.moveCenter(target.center());
    // The upper bound never falls below the lower one, so a window wider or taller than the area
    // is pinned to its left or top edge.
    frame.moveLeft(
        std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() - frame.width())));
    frame.moveTop(std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() - frame.height())));
    window->move(frame.topLeft());
}

} // namespace kestrav::widgets
