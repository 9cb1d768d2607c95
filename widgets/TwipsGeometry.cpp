/*
 * Holds the screen measures that twips layouts need, and each window's table of controls in twips.
 * Two process-wide values live here: an optional fake screen that screenMetrics returns in place
 * of the primary one, and a guarded pointer to the client-area widget, which reads as null once
 * that widget is destroyed. TwipsForm collects controls through add, and its apply later turns the
 * scaled twips into widget geometry and fonts.
 */
#include "widgets/TwipsGeometry.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace kestrav::widgets {

namespace {

std::optional<ScreenMetrics> g_screenOverride;
QPointer<QWidget> g_clientArea;

} // namespace

ScreenMetrics screenMetrics() {
    if (g_screenOverride) return *g_screenOverride;
    ScreenMetrics metrics;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        metrics.widthPx = screen->size().width();
        metrics.heightPx = screen->size().height();
        if (screen->logicalDotsPerInchX() > 0)
            metrics.twipsPerPixelX = TWIPS_PER_INCH / screen->logicalDotsPerInchX();
        if (screen->logicalDotsPerInchY() > 0)
            metrics.twipsPerPixelY = TWIPS_PER_INCH / screen->logicalDotsPerInchY();
    }
    return metrics;
}

void setScreenMetricsOverride(std::optional<ScreenMetrics> metrics) {
    g_screenOverride = metrics;
}

int wholeTwipsPerPixel(double twipsPerPixel) {
    return std::max(1, static_cast<int>(std::nearbyint(twipsPerPixel)));
}

int twipsToPixels(double twips, int twipsPerPixel) {
    // Worked: 1000 twips at 15 twips a pixel is 66.67, which rounds to 67 pixels.
    return static_cast<int>(std::nearbyint(twips / twipsPerPixel));
}

int twipsToPixelSize(double twips, int twipsPerPixel) {
    return std::max(0, twipsToPixels(twips, twipsPerPixel));
}

void setClientAreaWidget(QWidget* area) {
    g_clientArea = area;
}

QWidget* clientAreaWidget() {
    return g_clientArea;
}

TwipsSize clientAreaTwips() {
    if (!g_clientArea) return {};
    const ScreenMetrics screen = screenMetrics();
    // Uses the unrounded twips per pixel: at 100 dpi (14.4) an area 800 pixels wide is 11520
    // twips.
    return {static_cast<float>(g_clientArea->width() * screen.twipsPerPixelX),
            static_cast<float>(g_clientArea->height() * screen.twipsPerPixelY)};
}

TwipsControl& TwipsForm::add(QWidget* widget, ControlKind kind, TwipsRect rect,
                             std::optional<float> fontSize) {
    // The returned reference points into the vector, so a later add may reallocate it and
    // invalidate the reference.
    m_controls.push_back({widget, kind, rect, fontSize});
    return m_controls.back();
}

TwipsControl& TwipsForm::addWithoutPlace(QWidget* widget) {
    m_controls.push_back({widget, ControlKind::Plain, std::nullopt, std::nullopt});
    return m_controls.back();
}

void TwipsForm::apply(int twipsPerPixelX, int twipsPerPixelY) const {
    for (const TwipsControl& control : m_controls) {
        if (!control.widget) continue;
        if (control.rect) {
            const TwipsRect& r = *control.rect;
            const float left = r.left < 0 ? r.left + OFF_TAB_OFFSET : r.left;
            control.widget->setGeometry(
                twipsToPixels(left, twipsPerPixelX), twipsToPixels(r.top, twipsPerPixelY),
                twipsToPixels(r.width, twipsPerPixelX), twipsToPixels(r.height, twipsPerPixelY));
        }
        if (control.fontSize) {
            QFont font = control.widget->font();
            font.setPointSizeF(*control.fontSize);
            control.widget->setFont(font);
        }
    }
}

} // namespace kestrav::widgets
