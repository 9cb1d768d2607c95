#pragma once

#include "widgets/TwipsGeometry.h"

#include <array>

// Where the feed selection dialog puts its controls, in twips, from its size and the scaled sizes
// of its controls: the buttons as a centred pair near the bottom, the values grid above them, and
// the nine lists with their captions in three rows of three, evenly spread over the rest.
namespace kestrav::library {

// Fixed distances of the layout (twips).
inline constexpr float BUTTON_SPACING = 1000;     // between the two buttons
inline constexpr float BUTTON_BOTTOM_SPACE = 300; // below the buttons: a dialog's margin, no more
inline constexpr float GRID_BUTTON_SPACE = 500;   // between the grid's room and the buttons
// The least space the grid leaves above the buttons when it grows into GRID_BUTTON_SPACE to show the
// header, five feeds and the scroll bar of the wide columns whole.
inline constexpr float GRID_BUTTON_LEAST_SPACE = 120;
inline constexpr float GRID_EXTRA_HEIGHT = 300; // the grid's room beyond five rows
// The least space between two rows of lists; the dialog grows to keep it.
inline constexpr float MIN_LIST_ROW_GAP = 60;
// The least space between two columns of lists that widen for their items.
inline constexpr float MIN_LIST_COLUMN_GAP = 150;

struct FeedSelectionSizes {
    widgets::TwipsSize label; // a category caption
    widgets::TwipsSize list;  // a category list
    widgets::TwipsSize addButton;
    widgets::TwipsSize cancelButton;
    float gridRowHeight = 0; // the values grid's header row
    // The width a list needs to show its widest item whole (its frame, margins and scroll bar
    // included); 0 when the scaled width is enough.
    float widestItem = 0;
};

struct FeedSelectionLayout {
    std::array<widgets::TwipsRect, 9> labels;
    std::array<widgets::TwipsRect, 9> lists;
    // The grid's place; its height is the least room kept for it (the grid may grow down to half the
    // space above the buttons).
    widgets::TwipsRect grid;
    widgets::TwipsRect addButton;
    widgets::TwipsRect cancelButton;
    float columnGap = 0;
    float rowGap = 0;
};

// The room kept for the values grid: five rows and a little more.
float feedValuesGridRoom(float gridRowHeight);

// The least dialog height at which the rows of lists stand MIN_LIST_ROW_GAP apart.
float feedSelectionMinimumHeight(const FeedSelectionSizes& sizes);

// The places of the controls in a dialog of `dialog` size. Gaps that would come out negative (a
// dialog too small for its controls) are 0. Lists narrower than their widest item widen, with their
// captions, as far as the dialog's width allows with MIN_LIST_COLUMN_GAP between and beside them.
FeedSelectionLayout layOutFeedSelection(widgets::TwipsSize dialog, const FeedSelectionSizes& sizes);

} // namespace kestrav::library
