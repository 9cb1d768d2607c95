#pragma once

#include "widgets/TwipsGeometry.h"

#include <cstdint>

// Proportional resizing: a window laid out for an 800 x 600 pixel client area at 15 twips a pixel
// is scaled once, as it loads, to the main window's actual client area.
namespace kestrav::widgets {

inline constexpr int DESIGN_CLIENT_WIDTH_PX = 800;
inline constexpr int DESIGN_CLIENT_HEIGHT_PX = 600;
inline constexpr float DESIGN_TAB_WIDTH = 12120.0f;     // twips
inline constexpr float DESIGN_TAB_HEIGHT = 7380.0f;     // twips
inline constexpr float NUMERIC_BOX_MAX_HEIGHT = 360.0f; // twips

// What ResizeForm works out from the screen and the client area.
struct ResizeRatios {
    int16_t TwipsPerPixelX = DESIGN_TWIPS_PER_PIXEL;
    int16_t TwipsPerPixelY = DESIGN_TWIPS_PER_PIXEL;
    int16_t ClientWidthPx = 0;
    int16_t ClientHeightPx = 0;
    float RatioX = 1;
    float RatioY = 1;
};

// The ratios for a client area given in twips, on a screen with the given twips per pixel (each
// rounded to a whole number, halves to even).
ResizeRatios computeResizeRatios(const ScreenMetrics& screen, TwipsSize clientArea);

// Scales `frm` to the main window's client area (clientAreaTwips) and places its widgets.
// A window calls it once, from its load handler, before filling its controls.
ResizeRatios ResizeForm(TwipsForm& frm);
// The same for a given screen and client area.
ResizeRatios ResizeForm(TwipsForm& frm, const ScreenMetrics& screen, TwipsSize clientArea);

// Applies the ratios to the design table of `frm` (its widgets are not touched).
void ResizeControls(float RatioX, float RatioY, TwipsForm& frm);

// A scaled font size snapped to the sizes the windows use: 8.25, 10 and 12 (exactly 8, 10, 12 and
// 14 stay).
float snapFontSize(float size);

} // namespace kestrav::widgets
