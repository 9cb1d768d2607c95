#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>

#include <optional>
#include <vector>

// Windows are designed in twips (1/1440 inch) on an 800 x 600 pixel surface at 15 twips a pixel.
// This file holds the screen's measures (behind a seam so tests can fake a small screen), the main
// window's client area that work windows fill, and a window's table of controls in twips.
namespace kestrav::widgets {

inline constexpr int DESIGN_TWIPS_PER_PIXEL = 15;
inline constexpr int TWIPS_PER_INCH = 1440;

struct ScreenMetrics {
    int widthPx = 0;
    int heightPx = 0;
    double twipsPerPixelX = DESIGN_TWIPS_PER_PIXEL;
    double twipsPerPixelY = DESIGN_TWIPS_PER_PIXEL;
};

// The primary screen (1440 / logical dots per inch twips a pixel), or the installed fake.
ScreenMetrics screenMetrics();
// Installs a fake screen for every later screenMetrics(); std::nullopt restores the real one.
void setScreenMetricsOverride(std::optional<ScreenMetrics> metrics);

// Twips a pixel as the layouts divide by them: whole (halves to even) and at least 1.
int wholeTwipsPerPixel(double twipsPerPixel);
// `twips` in whole pixels (halves to even) at `twipsPerPixel`; a size never below 0.
int twipsToPixels(double twips, int twipsPerPixel);
int twipsToPixelSize(double twips, int twipsPerPixel);

struct TwipsSize {
    float width = 0;
    float height = 0;
};

// The main window's client area, where the work windows stand. Set by the main window.
void setClientAreaWidget(QWidget* area);
QWidget* clientAreaWidget();
// The client area's scale width and height in twips (zero without a client area).
TwipsSize clientAreaTwips();

struct TwipsRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// How the proportional resizing treats a control.
enum class ControlKind {
    Plain,      // moved and sized by both ratios
    ComboBox,   // keeps its height
    PictureBox, // keeps its place and size
    TabControl, // the tab control; its controls on hidden tabs stand 75000 twips to the left
    NumericBox, // the numeric entry box; at most 360 twips high
};

// Off-tab offset of the tab control: a control on a hidden tab stands this far left of its place.
inline constexpr float OFF_TAB_OFFSET = 75000.0f;

// One control of a window's design table. A control without a place (a timer, a menu) has no rect;
// one without a font has no font size.
struct TwipsControl {
    QPointer<QWidget> widget;
    ControlKind kind = ControlKind::Plain;
    std::optional<TwipsRect> rect;
    std::optional<float> fontSize; // points
};

// A window's controls in twips, in the order of its control collection, with the window's outer
// size. The window builds it from its design table; the resizing scales it and then `apply` places
// the widgets.
class TwipsForm {
  public:
    explicit TwipsForm(QWidget* window = nullptr) : m_window(window) {}

    TwipsControl& add(QWidget* widget, ControlKind kind, TwipsRect rect,
                      std::optional<float> fontSize = 8.25f);
    TwipsControl& addWithoutPlace(QWidget* widget);

    std::vector<TwipsControl>& controls() { return m_controls; }
    const std::vector<TwipsControl>& controls() const { return m_controls; }
    QWidget* window() const { return m_window; }

    // The window's outer size in twips: a work window takes the client area's size as it loads; a
    // dialog keeps its design size.
    TwipsSize m_outer;

    // Puts every widget at its place (a control left of 0 stands on a hidden tab: it is drawn at its
    // place on its own page) with its font size, at the given twips per pixel.
    void apply(int twipsPerPixelX, int twipsPerPixelY) const;

  private:
    QPointer<QWidget> m_window;
    std::vector<TwipsControl> m_controls;
};

} // namespace kestrav::widgets
