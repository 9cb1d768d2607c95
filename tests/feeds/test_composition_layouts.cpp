/*
 * Tests the two composition layouts: which row table a category selects, which FeedRecord member
 * certain rows hold, and how a numeric row's value turns into cell text and back.
 * compositionLayoutFor picks the table from the category string. compositionCellText formats a
 * row's field through the row's member pointer, and storeCompositionCellText parses text back into
 * that field, so the round-trip test writes, formats and stores again.
 */
#include "common/RuntimeError.h"
#include "feeds/CompositionLayouts.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kestrav::feeds {
namespace {

// Only the three exact calf category strings select the 29-row calf layout. A lowercase copy, a
// trailing space, another category and the empty string all fall back to the 66-row ordinary
// layout, so the match is exact in case and whitespace.
TEST(CompositionLayouts, CalfLayoutOnlyForTheExactCalfCategories) {
    struct Case {
        const char* category;
        std::size_t rows;
    };
    const Case cases[] = {
        {"Calf Feed - Milk", 29},
        {"Calf Feed - Starter", 29},
        {"Calf Feed - Vitamin/Mineral", 29},
        {"calf feed - starter", 66},
        {"Calf Feed - Starter ", 66},
        {"Grass/Legume Forage", 66},
        {"", 66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        EXPECT_EQ(compositionLayoutFor(c.category).size(), c.rows);
    }
}

// The rows that are easy to get wrong, by position.
TEST(CompositionLayouts, RowsHoldTheirFields) {
    // Indices are positions in the ordinary layout. Rows 7 and 8 hold DE and DM directly after the
    // TDN label at row 6.
    const auto ordinary = ordinaryLayout();
    EXPECT_EQ(ordinary[6].label, "TDN (%DM)");
    EXPECT_EQ(std::get<float FeedRecord::*>(ordinary[7].field), &FeedRecord::DE);
    EXPECT_EQ(std::get<float FeedRecord::*>(ordinary[8].field), &FeedRecord::DM);
    EXPECT_EQ(ordinary[42].label, "Arginine (%CP)");
    EXPECT_EQ(std::get<float FeedRecord::*>(ordinary[48].field), &FeedRecord::Phe);
    EXPECT_EQ(ordinary[65].label, "Zn - Bioavailability (g/g)");
    EXPECT_EQ(ordinary[65].format, CellFormat::FourDecimals);

    // Calf rows 5, 6 and 10 use the calf-specific members cNEm, cGE and cEE, but row 11 holds the
    // shared Ash rather than cAsh.
    const auto calf = calfLayout();
    EXPECT_EQ(calf[2].label, "Int-Ref-Num");
    EXPECT_EQ(std::get<float FeedRecord::*>(calf[5].field), &FeedRecord::cNEm);
    EXPECT_EQ(std::get<float FeedRecord::*>(calf[6].field), &FeedRecord::cGE);
    EXPECT_EQ(std::get<float FeedRecord::*>(calf[10].field), &FeedRecord::cEE);
    EXPECT_EQ(std::get<float FeedRecord::*>(calf[11].field), &FeedRecord::Ash);

    // No field shows twice, and neither layout shows Cys, NFC digestibility, the amount or cAsh.
    for (const auto layout : {ordinary, calf}) {
        std::vector<float FeedRecord::*> seen;
        for (const CompositionRow& row : layout) {
            // Rows whose field is not a float member are skipped, so the duplicate and
            // hidden-member checks cover numeric rows only.
            const auto* number = std::get_if<float FeedRecord::*>(&row.field);
            if (!number) continue;
            EXPECT_EQ(std::find(seen.begin(), seen.end(), *number), seen.end()) << row.label;
            seen.push_back(*number);
            for (auto hidden :
                 {&FeedRecord::Cys, &FeedRecord::NFCDigest, &FeedRecord::Amount, &FeedRecord::cAsh})
                EXPECT_NE(*number, hidden) << row.label;
        }
    }
}

TEST(CompositionLayouts, NumbersShowInTheirPatternAndReadBack) {
    struct Case {
        const char* name;
        int row;
        float value;
        const char* shown;
        float readBack;
    };
    // Positions in the ordinary layout: 37 is selenium, 60 is copper bioavailability with its
    // four-decimal pattern, and 33 is the copper row of the other cases.
    const int selenium = 37;
    const int copperBio = 60;
    // The read-back column shows that display rounding is what gets stored. For example, 0.004
    // shows as 0.00 and reads back as 0, and 7.456 reads back as 7.46.
    const Case cases[] = {
        {"Se 0.004 rounds to nothing", selenium, 0.004f, "0.00", 0.0f},
        {"Cu 7.456 keeps two decimals", 33, 7.456f, "7.46", 7.46f},
        {"a tie rounds away from zero", 33, 0.125f, "0.13", 0.13f},
        {"bioavailability in four decimals", copperBio, 0.85f, "0.8500", 0.85f},
        {"a negative value", selenium, -1.5f, "-1.50", -1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CompositionRow& row = ordinaryLayout()[static_cast<std::size_t>(c.row)];
        FeedRecord feed;
        // A default FeedRecord with only the row's member set, written through the member pointer
        // the row holds.
        feed.*std::get<float FeedRecord::*>(row.field) = c.value;
        const std::string text = compositionCellText(feed, row);
        EXPECT_EQ(text, c.shown);
        storeCompositionCellText(feed, row, text);
        EXPECT_EQ(feed.*std::get<float FeedRecord::*>(row.field), c.readBack);
    }
}

TEST(CompositionLayouts, TextsAreStoredAsTheyAreAndNonNumbersRefused) {
    FeedRecord feed;
    // Row 0 is the feed name, a text row, so the text is stored with its surrounding spaces
    // intact.
    storeCompositionCellText(feed, ordinaryLayout()[0], " Hay ");
    EXPECT_EQ(feed.FeedName, " Hay ");
    // Row 12 is numeric, so text that is not a number raises the TypeMismatch error number, which
    // errorOf catches and returns.
    EXPECT_EQ(testing::errorOf([&] { storeCompositionCellText(feed, ordinaryLayout()[12], "abc"); }),
              static_cast<int>(ErrorNumber::TypeMismatch));
}

} // namespace
} // namespace kestrav::feeds
