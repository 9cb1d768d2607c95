// The values grid's texts without a window: the header row, the columns each kind of feed takes,
// and the cell forms.
#include "feedstore/FeedLibraryFields.h"
#include "library/FeedSelectionLayout.h"
#include "library/FeedValuesTable.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kestrav::library {
namespace {

TEST(FeedValueCellText, NumbersTakeTwoDecimalsAndEmptyEntriesAZero) {
    struct Case {
        const char* name;
        std::string entry;
        int column;
        std::string expected;
    };
    const Case cases[] = {
        {"decimal", "12.5", 12, "12.50"},
        {"whole", "1500", 41, "1500.00"},
        {"zero", "0", 20, "0.00"},
        {"exact tie away from zero", "2.675", 7, "2.68"},
        {"negative tie", "-0.125", 7, "-0.13"},
        {"tiny negative is no negative zero", "-0.004", 7, "0.00"},
        {"exponent form", "1E-05", 37, "0.00"},
        {"a name that reads as a number", "2000", 0, "2000.00"},
        {"text", "Corn Silage, Normal", 0, "Corn Silage, Normal"},
        {"fixed text", "N/A", 3, "N/A"},
        {"None", "None", 1, "None"},
        {"empty value", "", 5, "0.00"},
        {"empty IFN text", "", 1, "0.00"},
        {"empty calf GE", "", 66, "0.00"},
        {"empty calf ME", "", 67, "0.00"},
        {"empty calf NEm", "", 68, "1.00"},
        {"empty calf NEg", "", 69, "1.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(feedValueCellText(c.entry, c.column), c.expected);
    }
}

TEST(FeedValueColumns, EachKindOfFeedShowsNotApplicableWhereItHasNoValue) {
    int calfNotApplicable = 0;
    int ordinaryNotApplicable = 0;
    for (int c = 0; c < FEED_VALUE_COLUMN_COUNT; ++c) {
        const FeedValueColumn& column = FEED_VALUE_COLUMNS[static_cast<std::size_t>(c)];
        const bool calfHasNone = (c >= 3 && c <= 6) || (c >= 9 && c <= 11) || (c >= 13 && c <= 19) ||
                                 (c >= 22 && c <= 24) || (c >= 42 && c <= 65);
        EXPECT_EQ(column.calf.empty(), calfHasNone) << c;
        EXPECT_EQ(column.ordinary.empty(), c >= 66) << c;
        calfNotApplicable += column.calf.empty();
        ordinaryNotApplicable += column.ordinary.empty();
    }
    EXPECT_EQ(calfNotApplicable, 41);
    EXPECT_EQ(ordinaryNotApplicable, 4);
    // Minerals and vitamins come from the same columns for both kinds.
    for (int c = 25; c <= 41; ++c)
        EXPECT_EQ(FEED_VALUE_COLUMNS[static_cast<std::size_t>(c)].calf,
                  FEED_VALUE_COLUMNS[static_cast<std::size_t>(c)].ordinary);
}

// A column name the library does not hold reads as Null and shows "0.00": every name used must be
// one of the library's fields, exactly.
TEST(FeedValueColumns, EveryLibraryColumnNameIsALibraryField) {
    for (const FeedValueColumn& column : FEED_VALUE_COLUMNS) {
        SCOPED_TRACE(std::string(column.header));
        for (const std::string_view name : {column.ordinary, column.calf})
            if (!name.empty()) {
                EXPECT_TRUE(feedstore::feedLibraryFieldIndex(name).has_value()) << name;
            }
    }
}

// The controls' design sizes: buttons 2055 and 2057 x 495, labels 3000 x 345, lists 3135 x 1410,
// grid rows 255 twips high.
FeedSelectionSizes designSizes() {
    FeedSelectionSizes sizes;
    sizes.label = {3000, 345};
    sizes.list = {3135, 1410};
    sizes.addButton = {2055, 495};
    sizes.cancelButton = {2057, 495};
    sizes.gridRowHeight = 255;
    return sizes;
}

// The layout at the design size, worked by hand.
TEST(FeedSelectionLayoutTest, TheDesignSizeGivesTheDesignPlaces) {
    const FeedSelectionSizes sizes = designSizes();
    const FeedSelectionLayout layout = layOutFeedSelection({12000, 9000}, sizes);

    EXPECT_EQ(layout.addButton.left, 3445);
    // A dialog's margin (300) below the buttons.
    EXPECT_EQ(layout.addButton.top, 8205);
    EXPECT_EQ(layout.cancelButton.left, 6500);
    EXPECT_EQ(layout.cancelButton.top, 8205);
    EXPECT_EQ(layout.grid.left, 300);
    EXPECT_EQ(layout.grid.width, 11400);
    EXPECT_EQ(layout.grid.height, 1575);
    EXPECT_EQ(layout.grid.top, 6130);
    EXPECT_EQ(layout.columnGap, 750);
    EXPECT_FLOAT_EQ(layout.rowGap, (6130 - 3 * 1755) / 4.0f);
    EXPECT_EQ(layout.labels[4].left, 3000 + 2 * 750);
    EXPECT_FLOAT_EQ(layout.labels[4].top, 1755 + 2 * layout.rowGap);
    EXPECT_FLOAT_EQ(layout.lists[4].top, layout.labels[4].top + 345);
    EXPECT_EQ(layout.lists[8].left, 2 * 3000 + 3 * 750);

    // Too low a dialog stacks its rows without gaps rather than overlapping them; the least height
    // keeps the least gap.
    EXPECT_EQ(layOutFeedSelection({12000, 6000}, sizes).rowGap, 0);
    EXPECT_FLOAT_EQ(layOutFeedSelection({12000, feedSelectionMinimumHeight(sizes)}, sizes).rowGap,
                    MIN_LIST_ROW_GAP);
}

// Lists widen with their captions for a longer item, as far as keeps MIN_LIST_COLUMN_GAP beside each
// list; an item that fits leaves the design places.
TEST(FeedSelectionLayoutTest, ListsWidenForTheirWidestItemWithinTheDialog) {
    FeedSelectionSizes sizes = designSizes();
    // The most a list may widen in a 12000 twips dialog: (12000 - 3 x 3000 - 4 x (150 + 135)) / 3.
    const float most = 620;
    struct Case {
        const char* name;
        float widestItem;
        float widening;
    };
    const Case cases[] = {{"fits", 3000, 0}, {"a little wider", 3500, 365}, {"far too wide", 9000, most}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sizes.widestItem = c.widestItem;
        const FeedSelectionLayout layout = layOutFeedSelection({12000, 9000}, sizes);
        for (std::size_t i = 0; i < 9; ++i) {
            EXPECT_FLOAT_EQ(layout.lists[i].width, 3135 + c.widening);
            EXPECT_FLOAT_EQ(layout.labels[i].width, 3000 + c.widening);
            EXPECT_EQ(layout.labels[i].left, layout.lists[i].left);
        }
        const float gapBeside = layout.lists[1].left - (layout.lists[0].left + layout.lists[0].width);
        EXPECT_GE(gapBeside, MIN_LIST_COLUMN_GAP - 1);
        EXPECT_GE(layout.lists[0].left, MIN_LIST_COLUMN_GAP);
        EXPECT_LE(layout.lists[2].left + layout.lists[2].width, 12000 - MIN_LIST_COLUMN_GAP + 1);
    }
}

} // namespace
} // namespace kestrav::library
