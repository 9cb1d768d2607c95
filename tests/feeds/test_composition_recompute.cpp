// What follows an accepted edit of the composition grid, on a table of cell texts.
#include "CompositionCellsFixture.h"

#include "feeds/CompositionRecompute.h"
#include "model/Model.h"
#include "support/ErrorOf.h"
#include "support/StateBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace kestrav::testing {
namespace {

using feeds::compositionAfterEdit;
using feeds::EditMessage;

// By the formula the zero-warning cases trace, GE = 0.057 x CP + 0.092 x Fat + 0.0395 x (100 - CP
// - Fat - Ash). These values give 1.254 + 1.656 + 0.0395 x 52 = 4.964.
FeedRecord makeCalfMilk() {
    FeedRecord f = makeFeed("Milk Replacer", "Calf Feed - Milk", 0.5f);
    f.cDM = 95;
    f.cCP = 22;
    f.cEE = 18;
    f.Ash = 8;
    return f;
}

// A forage worked by hand from the equations, each step held as a 32-bit float:
//   NDFD  = 0.75 x (40 - 4 - 6) x (1 - (6 / 36)^0.667) / 40   = 0.392247
//   tdNFC = (100 - 40 - 20 - 3 - 10 + 4) x 0.98 x 1           = 30.380001
//   tdCP  = 20 x e^(-1.2 x 2 / 20)                           = 17.738409
//   tdFA  = (3 - 1) x 2.25                                    = 4.5
//   tdNDF = 40 x 0.392247                                     = 15.689867
//   TDN   = 30.380001 + 17.738409 + 4.5 + 15.689867 - 7       = 61.308277 -> "61.31"
//   DE    = 0.042 x (30.380001 + 15.689867) + 0.056 x 17.738409
//           + 0.094 x 4.5 / 2.25 - 0.3                        = 2.816285  -> "2.82"
FeedRecord makeWorkedForage() {
    // TDN and DE start at 1, so "1.00" in a cell after an edit means no recomputation ran.
    FeedRecord f = makeFeed("Worked Hay", "Grass/Legume Forage", 1);
    f.EnergyEqClass = "Forage";
    f.ForageDescription = "Dry";
    f.PAF = 1;
    f.NDF = 40;
    f.Lignin = 6;
    f.CP = 20;
    f.NDFIP = 4;
    f.ADFIP = 2;
    f.Fat = 3;
    f.Ash = 10;
    f.CPDigest = 1;
    f.FatDigest = 1;
    f.NDFDigest = 0.5f;
    f.TDN = 1;
    f.DE = 1;
    // The protein fractions sum to exactly 100, so the worked forage itself draws no fraction
    // warning.
    f.PrtA = 30;
    f.PrtB = 50;
    f.PrtC = 20;
    return f;
}

// The five calf energy cells as displayed text, compared as strings so each test also checks the
// grid's two-decimal rounding.
struct Energies {
    std::string de, nem, ge, me, neg;
    bool operator==(const Energies&) const = default;
};
Energies calfEnergies(const TextCells& cells) {
    return {cells["DE (Mcal/kg)"], cells["NEm (Mcal/kg)"], cells["GE (Mcal/kg)"], cells["ME (Mcal/kg)"],
            cells["NEg (Mcal/kg)"]};
}
// Lets gtest print a failing Energies as readable values.
void PrintTo(const Energies& e, std::ostream* os) {
    *os << "DE " << e.de << ", NEm " << e.nem << ", GE " << e.ge << ", ME " << e.me << ", NEg " << e.neg;
}

TEST(CalfRecompute, AnEnergyTypedKeepsTheOthersInTheirRatios) {
    struct Case {
        const char* row;
        const char* typed;
        Energies expected;
    };
    // GE typed as 5.2 gives DE 5.04 (0.97 x 5.2 = 5.044). Typing that DE, or ME 4.84, reaches the
    // same five texts. NEm and NEg edits move the other four with them.
    const Case cases[] = {
        {"GE (Mcal/kg)", "5.2", {"5.04", "4.16", "5.20", "4.84", "3.34"}},
        {"ME (Mcal/kg)", "4.84", {"5.04", "4.16", "5.20", "4.84", "3.34"}},
        {"DE (Mcal/kg)", "5.044", {"5.04", "4.16", "5.20", "4.84", "3.34"}},
        {"NEm (Mcal/kg)", "4.1", {"4.97", "4.10", "5.12", "4.77", "3.29"}},
        {"NEg (Mcal/kg)", "3.3", {"4.98", "4.11", "5.14", "4.78", "3.30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // A fresh grid per case, since compositionAfterEdit rewrites the cells in place. cells.set
        // returns the edited row, which is passed as the row the edit ended on.
        TextCells cells(makeCalfMilk());
        CollectedMessages messages;
        compositionAfterEdit(cells, cells.set(c.row, c.typed), messages.sink());
        EXPECT_EQ(calfEnergies(cells), c.expected);
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST(CalfRecompute, CompositionGivesGrossEnergy) {
    // CP and Fat are set without a recomputation. Only the Ash edit calls compositionAfterEdit,
    // which then uses all three values.
    TextCells cells(makeCalfMilk());
    cells.set("CP (%DM)", "20");
    cells.set("Fat (%DM)", "20");
    CollectedMessages messages;
    // 0.057 x 20 + 0.092 x 20 + 0.0395 x 53 = 5.0735.
    compositionAfterEdit(cells, cells.set("Ash (%DM)", "7"), messages.sink());
    EXPECT_EQ(calfEnergies(cells), (Energies{"4.92", "4.06", "5.07", "4.72", "3.26"}));
    EXPECT_TRUE(messages.shown.empty());
}

// Each zero gives exactly one warning, with no icon and the flag false. The energies are still
// worked out from the zero, for example CP 0 gives GE 4.579, shown as 4.58. Only the Ash warning
// adds the 7% recommendation.
TEST(CalfRecompute, AZeroWarnsAndTheValuesAreStillComputed) {
    struct Case {
        const char* row;
        std::string text;
        Energies expected;
    };
    const Case cases[] = {
        // 0.092 x 18 + 0.0395 x 74 = 4.579.
        {"CP (%DM)",
         "Setting CP to zero will result in erroneous energy values.",
         {"4.44", "3.67", "4.58", "4.26", "2.94"}},
        // 0.057 x 22 + 0.0395 x 70 = 4.019.
        {"Fat (%DM)",
         "Setting Fat to zero will result in erroneous energy values.",
         {"3.90", "3.22", "4.02", "3.74", "2.58"}},
        // 0.057 x 22 + 0.092 x 18 + 0.0395 x 60 = 5.28.
        {"Ash (%DM)",
         "Setting Ash to zero will result in erroneous energy values.\r\n\r\n"
         "If you are unsure of an appropriate value, we recommend 7%.",
         {"5.12", "4.23", "5.28", "4.92", "3.39"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        TextCells cells(makeCalfMilk());
        CollectedMessages messages;
        compositionAfterEdit(cells, cells.set(c.row, "0"), messages.sink());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0], (EditMessage{"Warning", MessageIcon::None, false, c.text}));
        EXPECT_EQ(calfEnergies(cells), c.expected);
    }
}

// Rows outside the calf energy composition leave all five energies as they were and raise no
// warning, even when set to zero.
TEST(CalfRecompute, OtherRowsChangeNothing) {
    TextCells cells(makeCalfMilk());
    const Energies before = calfEnergies(cells);
    CollectedMessages messages;
    for (const char* row : {"Dry Matter (%As-Fed)", "Calcium (%DM)", "Vit-E (IU/kg)"})
        compositionAfterEdit(cells, cells.set(row, "0"), messages.sink());
    EXPECT_EQ(calfEnergies(cells), before);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(OrdinaryRecompute, AForageWorkedByHand) {
    TextCells cells(makeWorkedForage());
    CollectedMessages messages;
    compositionAfterEdit(cells, cells.set("CP (%DM)", "20"), messages.sink());
    EXPECT_EQ(cells["TDN (%DM)"], "61.31");
    EXPECT_EQ(cells["DE (Mcal/kg)"], "2.82");
    EXPECT_EQ(cells["NDF Digestibility"], "0.39");
    EXPECT_TRUE(messages.shown.empty());
}

// Each label is passed through rowOf without changing any cell, so the row the edit ended on alone
// decides whether TDN is recomputed to 61.31.
TEST(OrdinaryRecompute, EveryCompositionRowRecomputesAndOthersDoNot) {
    const char* recomputing[] = {"Energy Equation Class",
                                 "Processing Factor (PAF)",
                                 "NDF (%DM)",
                                 "ADF (%DM)",
                                 "Lignin (%DM)",
                                 "CP (%DM)",
                                 "NDFIP (%DM)",
                                 "ADFIP (%DM)",
                                 "Fat (%DM)",
                                 "Ash (%DM)",
                                 "CP Digestibility",
                                 "Fat Digestibility"};
    for (const char* row : recomputing) {
        SCOPED_TRACE(row);
        TextCells cells(makeWorkedForage());
        CollectedMessages messages;
        compositionAfterEdit(cells, cells.rowOf(row), messages.sink());
        EXPECT_EQ(cells["TDN (%DM)"], "61.31");
    }
    // The category alone leaves TDN and DE until a composition row is edited.
    for (const char* row : {"Category", "Dry Matter (%As-Fed)", "Calcium (%DM)", "Forage Description"}) {
        SCOPED_TRACE(row);
        TextCells cells(makeWorkedForage());
        CollectedMessages messages;
        compositionAfterEdit(cells, cells.rowOf(row), messages.sink());
        // TDN stays at the stored 1, shown as "1.00". Forage Description is among the rows that do
        // not trigger a recomputation.
        EXPECT_EQ(cells["TDN (%DM)"], "1.00");
    }
}

// Each case changes the worked forage's category and energy class before the grid is built. NDF
// digestibility is worked out whatever the class, so it stays 0.39 except where NDF or lignin
// changes.
TEST(OrdinaryRecompute, SpecialCases) {
    struct Case {
        const char* name;
        const char* category;
        const char* energyClass;
        const char* row;
        const char* typed;
        const char* tdn;
        const char* de;
        const char* ndfDigestibility;
    };
    const Case cases[] = {
        {"vitamins and minerals give no energy", "Vitamin/Mineral", "Vitamin/Mineral", "CP (%DM)", "20",
         "0.00", "0.00", "0.39"},
        // NDF not above NDFIP: no NDF digestibility and the general row without digestible NDF:
        // tdNFC (100 - 4 - 20 - 3 - 10 + 4) x 0.98 = 65.66, tdCP 17.738409, tdFA 4.5;
        // DE 0.042 x 65.66 + 0.056 x 17.738409 + 0.094 x 2 - 0.3 = 3.639.
        {"no digestible NDF", "Grass/Legume Forage", "Forage", "NDF (%DM)", "4", "80.90", "3.64", "0.00"},
        // Lignin 0: 0.75 x 36 / 40 = 0.675; tdNDF 27.
        {"no lignin", "Grass/Legume Forage", "Forage", "Lignin (%DM)", "0", "72.62", "3.29", "0.68"},
        // tdCP of a concentrate: (1 - 0.4 x 2 / 20) x 20 = 19.2.
        {"concentrate protein", "Energy Source", "Concentrate", "CP (%DM)", "20", "62.77", "2.90", "0.39"},
        // Fat: (EE - 10) x FatD x 2.25 + 10 with EE 3.
        {"fat", "Fat", "Fat", "Fat (%DM)", "3", "-5.75", "-0.23", "0.39"},
        {"fatty acid", "Fat", "Fatty Acid", "Fat (%DM)", "3", "6.75", "0.28", "0.39"},
        // Animal protein: 1 x 20 + 2.25 x 2 + 67 x 0.98 - 7; DE from tdNFC 30.38 and tdCP 20:
        // 0.042 x 30.38 + 0.056 x 20 + 0.094 x 2 - 0.3 = 2.284.
        {"animal protein", "Animal Protein", "Animal", "CP (%DM)", "20", "83.16", "2.28", "0.39"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FeedRecord f = makeWorkedForage();
        f.Category = c.category;
        f.EnergyEqClass = c.energyClass;
        TextCells cells(f);
        CollectedMessages messages;
        compositionAfterEdit(cells, cells.set(c.row, c.typed), messages.sink());
        EXPECT_EQ(cells["TDN (%DM)"], c.tdn);
        EXPECT_EQ(cells["DE (Mcal/kg)"], c.de);
        EXPECT_EQ(cells["NDF Digestibility"], c.ndfDigestibility);
    }
}

// Changing the energy class forces the forage description. Any class other than Forage sets
// Concentrate, while Forage turns Concentrate into Dry and keeps Wet or Dry.
TEST(OrdinaryRecompute, ForageDescriptionFollowsTheClass) {
    struct Case {
        const char* energyClass;
        const char* descriptionBefore;
        const char* descriptionAfter;
    };
    const Case cases[] = {
        {"Concentrate", "Dry", "Concentrate"},
        {"Animal", "Wet", "Concentrate"},
        {"Fat", "Dry", "Concentrate"},
        {"Fatty Acid", "Dry", "Concentrate"},
        {"Vitamin/Mineral", "Dry", "Concentrate"},
        {"Forage", "Concentrate", "Dry"},
        {"Forage", "Wet", "Wet"},
        {"Forage", "Dry", "Dry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.energyClass) + " from " + c.descriptionBefore);
        TextCells cells(makeWorkedForage());
        cells.set("Forage Description", c.descriptionBefore);
        CollectedMessages messages;
        compositionAfterEdit(cells, cells.set("Energy Equation Class", c.energyClass), messages.sink());
        EXPECT_EQ(cells["Forage Description"], c.descriptionAfter);
    }
}

// Typing NDF digestibility shows the note once and recomputes nothing else, so TDN stays 1.00. The
// typed 0.8 lasts only until a composition edit recomputes it back to 0.39.
TEST(OrdinaryRecompute, ATypedNdfDigestibilityIsNotedAndKeptUntilTheNextRecomputation) {
    TextCells cells(makeWorkedForage());
    CollectedMessages messages;
    compositionAfterEdit(cells, cells.set("NDF Digestibility", "0.8"), messages.sink());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(
        messages.shown[0],
        (EditMessage{"Please Note", MessageIcon::Information, false,
                     "Note:  NDF Digestibility is automatically computed from the feed's NDF, NDFIP and "
                     "Lignin values.\r\nTherefore, if you change any of these values, NDF Digestibility "
                     "will be re-computed."}));
    EXPECT_EQ(cells["NDF Digestibility"], "0.8");
    EXPECT_EQ(cells["TDN (%DM)"], "1.00");
    compositionAfterEdit(cells, cells.set("CP (%DM)", "20"), messages.sink());
    EXPECT_EQ(cells["NDF Digestibility"], "0.39");
}

TEST(OrdinaryRecompute, ProteinFractionsShouldAddUpTo100) {
    struct Case {
        const char* a;
        const char* b;
        const char* c;
        bool warned;
    };
    const Case cases[] = {
        {"30", "50", "19", true},
        {"30", "50", "20", false},
        // Two decimals each: within rounding of 100.
        {"0.07", "96.59", "3.34", false},
        {"33.33", "33.33", "33.33", true},
        {"30", "50", "20.01", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " + " + c.b + " + " + c.c);
        TextCells cells(makeWorkedForage());
        cells.set("Protein-A (%CP)", c.a);
        cells.set("Protein-B (%CP)", c.b);
        CollectedMessages messages;
        compositionAfterEdit(cells, cells.set("Protein-C (%CP)", c.c), messages.sink());
        if (c.warned) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0], (EditMessage{"Warning", MessageIcon::Information, true,
                                                      "Protein Fractions A, B and C should sum to 100."}));
        } else {
            EXPECT_TRUE(messages.shown.empty());
        }
        // Protein-C keeps the typed text whether or not a warning was shown, and no fraction edit
        // recomputes TDN.
        EXPECT_EQ(cells["Protein-C (%CP)"], c.c);
        EXPECT_EQ(cells["TDN (%DM)"], "1.00");
    }
}

// The feed as the window stores its grid, row by row.
FeedRecord storedFeed(const TextCells& cells, FeedRecord feed) {
    // Writes every row of the layout the feed's category selects into a copy of the feed, by
    // position, so a test sees the record the grid would save.
    const auto layout = feeds::compositionLayoutFor(feed.Category);
    for (std::size_t r = 0; r < layout.size(); ++r)
        feeds::storeCompositionCellText(feed, layout[r], cells.value(static_cast<int>(r)));
    return feed;
}

// What the check before a run says of a ration of the feed; empty when it takes it.
std::string refusalOf(const FeedRecord& feed) {
    // Runs CheckInputs on a lactating-cow ration holding only this feed and returns the error
    // description, which is empty when nothing is raised.
    return errorDescriptionOf([&] { CheckInputs(withFeeds(makeLactatingCow(), {feed})); });
}

// Every value a calf feed's grid works out from typed values within their limits is taken by a run;
// the bounds a run holds the energies to are what the grid reaches at most.
TEST(CalfRecompute, WhatTheGridWorksOutARunTakes) {
    // The largest stored value per field, gathered only for fields with a non-empty computed range
    // that appear on the calf grid.
    std::map<std::string_view, float> highest;
    for (const char* row : {"DE (Mcal/kg)", "NEm (Mcal/kg)", "GE (Mcal/kg)", "ME (Mcal/kg)", "NEg (Mcal/kg)"})
        for (const char* value : {"0", "1000"}) {
            SCOPED_TRACE(std::string(row) + " " + value);
            TextCells cells(makeCalfMilk());
            CollectedMessages messages;
            compositionAfterEdit(cells, cells.set(row, value), messages.sink());
            const FeedRecord feed = storedFeed(cells, makeCalfMilk());
            EXPECT_EQ(refusalOf(feed), "");
            // Only the energy-edit runs feed this map. The composition corners below are checked
            // for acceptance alone.
            for (const FeedField& field : FEED_FIELDS)
                if (field.computedLimits.high > field.computedLimits.low && field.calfGrid.row >= 0)
                    highest[field.name] =
                        std::max(highest[field.name], feed.*std::get<float FeedRecord::*>(field.member));
        }
    // From the composition: protein, fat and ash at the ends of their limits.
    for (const char* cp : {"0", "625"})
        for (const char* fat : {"0", "100"})
            for (const char* ash : {"0", "100"}) {
                // All eight corners of CP 0 to 625, fat 0 to 100 and ash 0 to 100. With CP 625 the
                // remainder 100 - CP - Fat - Ash goes far below zero, yet the check must still
                // accept the feed.
                SCOPED_TRACE(std::string("CP ") + cp + ", fat " + fat + ", ash " + ash);
                TextCells cells(makeCalfMilk());
                cells.set("CP (%DM)", cp);
                cells.set("Fat (%DM)", fat);
                CollectedMessages messages;
                compositionAfterEdit(cells, cells.set("Ash (%DM)", ash), messages.sink());
                EXPECT_EQ(refusalOf(storedFeed(cells, makeCalfMilk())), "");
            }
    // Exactly three calf-grid fields with computed limits are reached by these edits.
    EXPECT_EQ(highest.size(), 3u);
    for (const FeedField& field : FEED_FIELDS) {
        const auto found = highest.find(field.name);
        if (found == highest.end()) continue;
        SCOPED_TRACE(field.name);
        // The value reached lies within 1 of the field's upper computed limit, so that bound is no
        // higher than the grid can get to.
        EXPECT_GT(found->second, static_cast<float>(field.computedLimits.high - 1));
    }
}

// NDF digestibility from in-range fibre values, however far it goes beyond 1, is taken by a run.
TEST(OrdinaryRecompute, TheNdfDigestibilityTheGridWorksOutARunTakes) {
    // NDFD = 0.75 x (NDF - NDFIP - Lignin) x (1 - (Lignin / (NDF - NDFIP))^0.667) / NDF, as the
    // worked forage traces. A lignin above NDF - NDFIP makes both factors negative, so the result
    // climbs past 1.
    struct Case {
        const char* ndf;
        const char* lignin;
        const char* ndfip;
        const char* worked;
    };
    const Case cases[] = {
        // 0.75 x (2 - 30) x (1 - 15^0.667) / 40.
        {"40", "30", "38", "2.67"},
        // The most the grid's two decimals give while lignin does not exceed NDF.
        {"100", "100", "99.99", "348.36"},
        {"40", "6", "4", "0.39"},
    };
    // Each case sets NDF and lignin first, and the final NDFIP edit triggers the recomputation.
    // The stored record must then pass the run check even at 348.36.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("NDF ") + c.ndf + ", lignin " + c.lignin + ", NDFIP " + c.ndfip);
        TextCells cells(makeWorkedForage());
        cells.set("NDF (%DM)", c.ndf);
        cells.set("Lignin (%DM)", c.lignin);
        CollectedMessages messages;
        compositionAfterEdit(cells, cells.set("NDFIP (%DM)", c.ndfip), messages.sink());
        EXPECT_EQ(cells["NDF Digestibility"], c.worked);
        EXPECT_EQ(refusalOf(storedFeed(cells, makeWorkedForage())), "");
    }
}

} // namespace
} // namespace kestrav::testing
