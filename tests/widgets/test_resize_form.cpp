/*
 * Checks how a form scales from its design client area to the one it gets. It covers the ratios
 * taken from a client area in twips at a given twips per pixel, the snapping of scaled font sizes,
 * and how each control kind scales its place, size and font. It also checks the offset kept by
 * controls on hidden tab pages and the final placing of real widgets in pixels; only that last
 * test attaches widgets.
 */
#include "widgets/ResizeForm.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace kestrav::widgets {
namespace {

// Only the twips per pixel changes between the cases, and both of its fields get the same value.
ScreenMetrics screenAt(double twipsPerPixel) {
    return {1280, 1024, twipsPerPixel, twipsPerPixel};
}

TEST(ResizeForm, RatiosFromTheClientArea) {
    struct Case {
        const char* name;
        double twipsPerPixel;
        TwipsSize client; // twips
        int16_t widthPx;
        float ratioX;
        float ratioY;
    };
    const Case cases[] = {
        {"design area", 15, {12000, 9000}, 800, 1.0f, 1.0f},
        {"1000 x 750 px", 15, {15000, 11250}, 1000, 1.25f, 1.25f},
        {"1000 x 750 px at 12 twips a pixel", 12, {12000, 9000}, 1000, 1.0f, 1.0f},
        {"twips per pixel rounded", 15.2, {15000, 11250}, 1000, 1.25f, 1.25f},
        {"half a pixel rounds to even (down)", 15, {12007.5f, 9000}, 800, 1.0f, 1.0f},
        {"half a pixel rounds to even (up)", 15, {12022.5f, 9000}, 802, 802.0f / 800, 1.0f},
    };
    // The expected numbers fit a width of client twips over the rounded twips per pixel, with
    // halves rounded to even, and a ratio of that width in twips over 12000: 12022.5 / 15 = 801.5
    // → 802 and 802 × 15 / 12000 = 802 / 800, while 12007.5 / 15 = 800.5 → 800.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ResizeRatios r = computeResizeRatios(screenAt(c.twipsPerPixel), c.client);
        EXPECT_EQ(r.ClientWidthPx, c.widthPx);
        EXPECT_FLOAT_EQ(r.RatioX, c.ratioX);
        EXPECT_FLOAT_EQ(r.RatioY, c.ratioY);
    }
}

TEST(ResizeForm, FontSizesSnapToTheWindowsSizes) {
    const std::pair<float, float> cases[] = {
        {6.6f, 8.25f}, {8, 8},   {8.25f, 8.25f}, {9.75f, 8.25f}, {10, 10}, {10.3125f, 10},
        {11.25f, 10},  {12, 12}, {13, 12},       {14, 14},       {15, 12}, {20, 12},
    };
    // By these cases a size goes down to the nearest of 8, 8.25, 10, 12 and 14, a size under 8
    // comes up to 8.25, and sizes above 14 come back as 12.
    for (const auto& [size, snapped] : cases) {
        SCOPED_TRACE(size);
        EXPECT_FLOAT_EQ(snapFontSize(size), snapped);
    }
}

// Scales one control of the given kind and design place at a client area of 1000 x 750 pixels.
TwipsControl scaledAt125(ControlKind kind, TwipsRect rect, float fontSize = 8.25f) {
    TwipsForm form;
    form.add(nullptr, kind, rect, fontSize);
    ResizeControls(1.25f, 1.25f, form);
    return form.controls().front();
}

void expectRect(const TwipsControl& control, TwipsRect expected) {
    // ASSERT_TRUE leaves only this helper, so a control without a rectangle skips the four reads
    // through it while the calling test goes on.
    ASSERT_TRUE(control.rect);
    EXPECT_FLOAT_EQ(control.rect->left, expected.left);
    EXPECT_FLOAT_EQ(control.rect->top, expected.top);
    EXPECT_FLOAT_EQ(control.rect->width, expected.width);
    EXPECT_FLOAT_EQ(control.rect->height, expected.height);
}

TEST(ResizeForm, ControlsScaleByTheirKind) {
    {
        SCOPED_TRACE("label");
        const TwipsControl label = scaledAt125(ControlKind::Plain, {1200, 600, 1500, 300}, 8.25f);
        // Each of the four values is multiplied by 1.25: 1200 → 1500, 600 → 750, 1500 → 1875, 300
        // → 375.
        expectRect(label, {1500, 750, 1875, 375});
        EXPECT_FLOAT_EQ(*label.fontSize, 10);                                               // 10.3125 snapped
        EXPECT_FLOAT_EQ(*scaledAt125(ControlKind::Plain, {0, 0, 10, 10}, 12).fontSize, 12); // 15 snapped
    }
    {
        SCOPED_TRACE("combo box keeps its height");
        expectRect(scaledAt125(ControlKind::ComboBox, {1200, 600, 1500, 315}), {1500, 750, 1875, 315});
    }
    {
        SCOPED_TRACE("picture box keeps place and size, its font still scales");
        const TwipsControl picture = scaledAt125(ControlKind::PictureBox, {1200, 600, 1500, 300}, 12);
        expectRect(picture, {1200, 600, 1500, 300});
        EXPECT_FLOAT_EQ(*picture.fontSize, 12);
    }
    {
        SCOPED_TRACE("numeric box held at 360 twips");
        // The height has a cap, not a fixed value: 300 × 1.25 = 375 is held to 360, while 280 ×
        // 1.25 = 350 stays.
        expectRect(scaledAt125(ControlKind::NumericBox, {1200, 600, 1500, 300}), {1500, 750, 1875, 360});
        expectRect(scaledAt125(ControlKind::NumericBox, {1200, 600, 1500, 280}), {1500, 750, 1875, 350});
    }
    {
        SCOPED_TRACE("a control without place or font passes untouched");
        TwipsForm form;
        form.addWithoutPlace(nullptr);
        ResizeControls(1.25f, 1.25f, form);
        EXPECT_FALSE(form.controls().front().rect);
        EXPECT_FALSE(form.controls().front().fontSize);
    }
}

TEST(ResizeForm, RatiosBelowOneKeepSmallFontsReadable) {
    TwipsForm form;
    form.add(nullptr, ControlKind::Plain, {800, 400, 1000, 300}, 8.25f);
    // Place and size follow 0.8, but the font, 8.25 × 0.8 = 6.6, snaps back up to 8.25.
    ResizeControls(0.8f, 0.8f, form);
    expectRect(form.controls().front(), {640, 320, 800, 240});
    EXPECT_FLOAT_EQ(*form.controls().front().fontSize, 8.25f);
}

TEST(ResizeForm, ControlsOnHiddenTabsKeepTheOffTabOffset) {
    TwipsForm form;
    form.m_outer = {15000, 11250};
    form.add(nullptr, ControlKind::TabControl, {120, 120, 12120, 7380}, 8.25f);
    form.add(nullptr, ControlKind::Plain, {-74000, 600, 1500, 300}); // design left 1000
    form.add(nullptr, ControlKind::Plain, {1000, 600, 1500, 300});   // on the shown tab
    form.add(nullptr, ControlKind::PictureBox, {-74000, 600, 1500, 300});
    ResizeControls(1.25f, 1.25f, form);

    const std::vector<TwipsControl>& c = form.controls();
    // The off-tab control is scaled from its on-tab place, 1000 → 1250, and the offset stays
    // unscaled, so it ends OFF_TAB_OFFSET left of the on-tab control scaled from the same 1000.
    EXPECT_FLOAT_EQ(c[1].rect->left, -73750); // stands at 1250 when its tab is shown
    EXPECT_FLOAT_EQ(c[1].rect->left + OFF_TAB_OFFSET, c[2].rect->left);
    EXPECT_FLOAT_EQ(c[3].rect->left, -74000); // a picture keeps its design place on its tab too
    // The tab control takes the window's size in its design proportion (12120 x 7380 is the whole).
    EXPECT_FLOAT_EQ(c[0].rect->width, 15000);
    EXPECT_FLOAT_EQ(c[0].rect->height, 11250);
    EXPECT_FLOAT_EQ(c[0].rect->left, 150);
}

TEST(ResizeForm, ATabControlSmallerThanItsDesignWholeKeepsItsShare) {
    TwipsForm form;
    form.m_outer = {15000, 11250};
    form.add(nullptr, ControlKind::TabControl, {0, 0, 6060, 3690});
    ResizeControls(1.25f, 1.25f, form);
    // Half the design whole, 6060 x 3690, gets half of the 15000 x 11250 outer size.
    EXPECT_FLOAT_EQ(form.controls()[0].rect->width, 7500);
    EXPECT_FLOAT_EQ(form.controls()[0].rect->height, 5625);
}

TEST(ResizeForm, PlacesTheWidgetsInPixels) {
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Body Weight"), &window);
    auto* onHiddenTab = new QLabel(QStringLiteral("Lactose"), &window);
    TwipsForm form(&window);
    form.add(label, ControlKind::Plain, {1200, 600, 1500, 300}, 8.25f);
    form.add(onHiddenTab, ControlKind::Plain, {-74000, 600, 1500, 300}, 8.25f);

    const ResizeRatios r = ResizeForm(form, screenAt(15), {15000, 11250});

    EXPECT_FLOAT_EQ(r.RatioX, 1.25f);
    // Twips over 15 per pixel: 1500 / 15 = 100, 750 / 15 = 50, 1875 / 15 = 125, 375 / 15 = 25; the
    // font 8.25 × 1.25 = 10.3125 snaps to 10.
    EXPECT_EQ(label->geometry(), QRect(100, 50, 125, 25));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 10.0);
    EXPECT_EQ(onHiddenTab->geometry().left(), 83); // 1250 twips on its own page
}

} // namespace
} // namespace kestrav::widgets
