/*
 * Scales a window's design table from the 800 x 600 design surface to the actual client area.
 * computeResizeRatios derives one ratio per axis from the screen's twips per pixel and the client
 * area. ResizeControls multiplies each placed control's rect and font by those ratios. ResizeForm
 * runs the two in that order, then has the form place its widgets at the rounded twips per pixel.
 */
#include "widgets/ResizeForm.h"

#include <cmath>
#include <vector>

namespace kestrav::widgets {

namespace {

// Rounds in the current floating-point mode, by default to nearest with halves to even: 14.5 gives
// 14, 15.5 gives 16.
int16_t roundToWhole(double value) {
    return static_cast<int16_t>(std::nearbyint(value));
}

float scaled(float value, float ratio) {
    return static_cast<float>(static_cast<double>(value) * ratio);
}

} // namespace

ResizeRatios computeResizeRatios(const ScreenMetrics& screen, TwipsSize clientArea) {
    ResizeRatios r;
    r.TwipsPerPixelX = roundToWhole(screen.twipsPerPixelX);
    r.TwipsPerPixelY = roundToWhole(screen.twipsPerPixelY);
    r.ClientWidthPx = roundToWhole(static_cast<double>(clientArea.width) / r.TwipsPerPixelX);
    r.ClientHeightPx = roundToWhole(static_cast<double>(clientArea.height) / r.TwipsPerPixelY);
    // Worked: at 96 logical dpi the screen has 15 twips a pixel, and a client area of 18000 x
    // 13500 twips is 1200 x 900 pixels, so RatioX = 1200/800 * 15/15 = 1.5 and RatioY = 900/600 *
    // 1 = 1.5.
    r.RatioX = static_cast<float>((r.ClientWidthPx / static_cast<double>(DESIGN_CLIENT_WIDTH_PX)) *
                                  (r.TwipsPerPixelX / static_cast<double>(DESIGN_TWIPS_PER_PIXEL)));
    r.RatioY = static_cast<float>((r.ClientHeightPx / static_cast<double>(DESIGN_CLIENT_HEIGHT_PX)) *
                                  (r.TwipsPerPixelY / static_cast<double>(DESIGN_TWIPS_PER_PIXEL)));
    return r;
}

ResizeRatios ResizeForm(TwipsForm& frm) {
    return ResizeForm(frm, screenMetrics(), clientAreaTwips());
}

ResizeRatios ResizeForm(TwipsForm& frm, const ScreenMetrics& screen, TwipsSize clientArea) {
    const ResizeRatios r = computeResizeRatios(screen, clientArea);
    ResizeControls(r.RatioX, r.RatioY, frm);
    frm.apply(r.TwipsPerPixelX, r.TwipsPerPixelY);
    return r;
}

// Worked: 8.25 scaled by 1.5 is 12.375, which snaps to 12; scaled by 1.2 it is 9.9, which snaps to
// 8.25.
float snapFontSize(float size) {
    if (size < 8) size = 8.25f;
    if (size > 8 && size < 10) size = 8.25f;
    if (size > 10 && size < 12) size = 10;
    if (size > 12 && size < 14) size = 12;
    if (size > 14) size = 12;
    return size;
}

void ResizeControls(float RatioX, float RatioY, TwipsForm& frm) {
    std::vector<TwipsControl>& controls = frm.controls();

    // First pass: note the controls on hidden tabs and take the tab control's own ratios.
    std::vector<std::size_t> offTab;
    TwipsControl* tabControl = nullptr;
    float tabRatioX = 1;
    float tabRatioY = 1;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        TwipsControl& control = controls[i];
        if (!control.rect) continue;
        // A negative left marks a control on a hidden tab; its index is kept so the offset can be
        // restored after scaling.
        if (control.rect->left < 0) offTab.push_back(i);
        if (control.kind == ControlKind::TabControl) {
            tabControl = &control;
            // Measured before the loop below scales this rect, so these ratios hold the tab
            // control's design size against the design tab size.
            tabRatioX = control.rect->width / DESIGN_TAB_WIDTH;
            tabRatioY = control.rect->height / DESIGN_TAB_HEIGHT;
            // Hidden while its controls move, so it does not redraw each step.
            if (control.widget) control.widget->setVisible(false);
        }
    }

    // Fonts follow the mean of both ratios.
    const float fontRatio = (RatioX + RatioY) / 2;

    for (TwipsControl& control : controls) {
        if (control.rect && control.kind != ControlKind::PictureBox) {
            TwipsRect& r = *control.rect;
            r.left = scaled(r.left, RatioX);
            r.top = scaled(r.top, RatioY);
            r.width = scaled(r.width, RatioX);
            if (control.kind != ControlKind::ComboBox) r.height = scaled(r.height, RatioY);
        }
        if (control.fontSize) control.fontSize = snapFontSize(scaled(*control.fontSize, fontRatio));
        if (control.kind == ControlKind::NumericBox && control.rect &&
            control.rect->height > NUMERIC_BOX_MAX_HEIGHT)
            control.rect->height = NUMERIC_BOX_MAX_HEIGHT;
    }

    // Keep the off-tab offset at exactly 75000 twips. A picture box was not moved, so it keeps its
    // design offset too and is left out here.
    for (std::size_t i : offTab) {
        TwipsControl& control = controls[i];
        if (control.kind == ControlKind::PictureBox || control.rect->left >= 0) continue;
        // Scaling multiplied the offset as well, so adding it back scaled and taking it off once
        // leaves exactly 75000. Worked with RatioX 1.5: -74000 scales to -111000; plus 112500,
        // minus 75000, gives -73500, which is a place of 1500 at the same offset.
        control.rect->left =
            static_cast<float>(static_cast<double>(control.rect->left) +
                               static_cast<double>(OFF_TAB_OFFSET) * RatioX - OFF_TAB_OFFSET);
    }

    if (tabControl) {
        if (tabControl->widget) tabControl->widget->setVisible(true);
        // This replaces the rect the loop scaled: the tab control takes the window's outer size
        // times its own design proportion.
        tabControl->rect->width = scaled(frm.m_outer.width, tabRatioX);
        tabControl->rect->height = scaled(frm.m_outer.height, tabRatioY);
    }
}

} // namespace kestrav::widgets
