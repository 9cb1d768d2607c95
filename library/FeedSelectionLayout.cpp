/*
 * Places the dialog's controls from the bottom up: the buttons from the bottom edge, the grid's
 * room above them, then the three rows of list blocks spread with equal gaps over the height left
 * above the grid. Lists and captions share one widening, capped so that four column gaps keep
 * MIN_LIST_COLUMN_GAP.
 */
#include "library/FeedSelectionLayout.h"

#include <algorithm>
#include <cmath>

namespace kestrav::library {

namespace {

// Whole twips, halves to even.
float whole(double twips) {
    return static_cast<float>(std::nearbyint(twips));
}

float listBlockHeight(const FeedSelectionSizes& sizes) {
    // A caption over its list; at design sizes 345 + 1410 = 1755.
    return whole(static_cast<double>(sizes.list.height) + sizes.label.height);
}

} // namespace

float feedValuesGridRoom(float gridRowHeight) {
    // E.g. rows of 300 twips give 5 × 300 + 300 = 1800.
    return whole(5.0 * gridRowHeight + GRID_EXTRA_HEIGHT);
}

float feedSelectionMinimumHeight(const FeedSelectionSizes& sizes) {
    // Four row gaps: above, between and below the three rows.
    return 3 * listBlockHeight(sizes) + 4 * MIN_LIST_ROW_GAP + feedValuesGridRoom(sizes.gridRowHeight) +
           GRID_BUTTON_SPACE + sizes.addButton.height + BUTTON_BOTTOM_SPACE;
}

FeedSelectionLayout layOutFeedSelection(widgets::TwipsSize dialog, const FeedSelectionSizes& sizes) {
    FeedSelectionLayout layout;
    const double W = dialog.width;
    const double H = dialog.height;
    const float blockHeight = listBlockHeight(sizes);
    // What a list and its caption widen by for a wider item (both keep their design difference), as
    // far as keeps the gaps beside the lists, which reach past their captions, MIN_LIST_COLUMN_GAP.
    const double listOverhang = std::max(0.0f, sizes.list.width - sizes.label.width);
    // At design sizes in a 12000-wide dialog the overhang is 135, so (12000 − 9000 − 4 × 285) / 3
    // = 620.
    const double mostWidening =
        (W - 3.0 * sizes.label.width - 4.0 * (MIN_LIST_COLUMN_GAP + listOverhang)) / 3;
    // The upper bound is floored at 0 because std::clamp needs it no lower than the lower bound 0.
    const float widening = static_cast<float>(std::clamp(
        static_cast<double>(sizes.widestItem - sizes.list.width), 0.0, std::max(0.0, mostWidening)));
    const float labelWidth = whole(sizes.label.width + widening);
    const float gridHeight = feedValuesGridRoom(sizes.gridRowHeight);
    const float gridWidth = whole(0.95 * W);
    const float buttonWidth = whole(sizes.addButton.width);

    layout.addButton = {static_cast<float>((W - (2.0 * buttonWidth + BUTTON_SPACING)) / 2),
                        static_cast<float>(H - sizes.addButton.height - BUTTON_BOTTOM_SPACE),
                        sizes.addButton.width, sizes.addButton.height};
    layout.cancelButton = {layout.addButton.left + layout.addButton.width + BUTTON_SPACING,
                           layout.addButton.top, sizes.cancelButton.width, sizes.cancelButton.height};
    layout.grid = {static_cast<float>((W - gridWidth) / 2),
                   layout.addButton.top - GRID_BUTTON_SPACE - gridHeight, gridWidth, gridHeight};

    // A grid top that lies above the three blocks' height gives a negative gap, which is held at
    // 0.
    layout.rowGap = std::max(0.0f, (whole(layout.grid.top) - 3 * blockHeight) / 4);
    layout.columnGap = std::max(0.0f, static_cast<float>((whole(W) - 3.0 * labelWidth) / 4));
    for (int i = 0; i < 9; ++i) {
        // E.g. i = 5 is row 1, column 2.
        const int row = i / 3;
        const int column = i % 3;
        // Each column starts one gap beyond the previous caption: column 2 sits at 2 × labelWidth
        // + 3 × gap.
        const float left = column * labelWidth + (column + 1) * layout.columnGap;
        const float top = row * blockHeight + (row + 1) * layout.rowGap;
        layout.labels[static_cast<std::size_t>(i)] = {left, top, sizes.label.width + widening,
                                                      sizes.label.height};
        layout.lists[static_cast<std::size_t>(i)] = {left, top + sizes.label.height,
                                                     sizes.list.width + widening, sizes.list.height};
    }
    return layout;
}

} // namespace kestrav::library
