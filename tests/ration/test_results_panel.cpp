/*
 * Tests FillSummaryResults, which turns a simulation's chosen summary items into the ten panel
 * lines, their centring flags and an RDP warning flag. The call takes the state and an intake
 * total separately. When DefaultSumRes is set and the animal type is known, it also rewrites the
 * state's SumRes choices. With no ration, it shows only two centred notices. It warns of an RDP
 * shortfall only for the cow and heifer types.
 */
#include "ration/ResultsPanel.h"

#include "support/StateBuilders.h"

#include <gtest/gtest.h>

#include <string>

using namespace kestrav;
using ration::FillSummaryResults;

namespace {

// Adds a fixed condition-score text so that the fifth line's content can be checked word for word.
SimulationState withRation(const std::string& animalType) {
    SimulationState s = kestrav::testing::withFeeds(
        kestrav::testing::makeLactatingCow(), {kestrav::testing::makeFeed("Hay", "Grass/Legume Forage", 10),
                                               kestrav::testing::makeFeed("Corn", "Energy Source", 8)});
    s.AnimalType = animalType;
    s.MetricUnits = true;
    s.Results.CSChangeText = "Days to lose one condition score :  40";
    return s;
}

} // namespace

// For a dry cow the default sixth choice is "Blank", and that choice renders as an empty line that
// is not centred.
TEST(ResultsPanel, DryCowDefaultsLeaveTheSixthLineEmpty) {
    SimulationState s = withRation("Dry Cow");
    s.DefaultSumRes = true;
    // The state's own total is passed, so the two feeds count as a ration.
    const auto panel = FillSummaryResults(s, s.TotalDMI);
    EXPECT_EQ(s.SumRes[5], "Blank");
    EXPECT_EQ(panel.lines[0], "ME Balance :  0.0 (Mcal/day)");
    EXPECT_EQ(panel.lines[4], "Days to lose one condition score :  40");
    EXPECT_EQ(panel.lines[5], "");
    EXPECT_EQ(panel.lines[9], "CP - RDP :  0.0 (%DM)");
    for (bool centred : panel.centred)
        EXPECT_FALSE(centred);
}

// The same calf state is rendered twice, first without defaults and then with them. This shows
// that the stored choices are overwritten only on the second call.
TEST(ResultsPanel, DefaultsReplaceTheStoredChoicesOnlyWhenAsked) {
    SimulationState s = withRation("Young Calf");
    s.SumRes.fill("Blank");
    s.SumRes[0] = "Diet NEl";
    s.SumRes[1] = "(CALF) Diet CP";
    s.DefaultSumRes = false;
    auto panel = FillSummaryResults(s, s.TotalDMI);
    // "Diet NEl" applies to cows and heifers, so for a calf it falls back to its not-available
    // text.
    EXPECT_EQ(panel.lines[0], "NEl Concentration :  N/A");
    // withRation sets no calf results, so the calf value prints as zero.
    EXPECT_EQ(panel.lines[1], "Diet CP :  0.0%");
    EXPECT_EQ(s.SumRes[0], "Diet NEl");

    s.DefaultSumRes = true;
    panel = FillSummaryResults(s, s.TotalDMI);
    EXPECT_EQ(s.SumRes[0], "(CALF) Dry Matter Intake - Milk");
    EXPECT_EQ(s.SumRes[9], "(CALF) Crude Protein Balance");
    EXPECT_EQ(panel.lines[0], "Milk Dry Matter Intake :  0.00 (kg/day)");
}

// "Bull" is not a type the defaults know, so even with DefaultSumRes set, every stored choice is
// left as it was.
TEST(ResultsPanel, UnknownAnimalTypeKeepsTheStoredChoices) {
    SimulationState s = withRation("Bull");
    s.SumRes.fill("Diet CP");
    s.DefaultSumRes = true;
    FillSummaryResults(s, s.TotalDMI);
    EXPECT_EQ(s.SumRes[3], "Diet CP");
}

// Each case lacks a ration: feeds with a zero total, no feeds with a zero total, or no feeds
// despite a positive total.
TEST(ResultsPanel, WithoutARationOnlyTheTwoCentredTextsShow) {
    struct Case {
        const char* name;
        bool feeds;
        float dmi;
    };
    for (const Case& c : {Case{"feeds with a zero total", true, 0.0f}, Case{"no feeds", false, 0.0f},
                          Case{"no feeds but a total", false, 5.0f}}) {
        SCOPED_TRACE(c.name);
        SimulationState s = c.feeds ? withRation("Lactating Cow") : kestrav::testing::makeLactatingCow();
        // A shortfall of 50 would raise the warning if a ration were present, so the check below
        // proves the warning is suppressed here.
        s.Results.RDPBalance = -50;
        const auto panel = FillSummaryResults(s, c.dmi);
        for (int i = 0; i < ration::RESULT_LINE_COUNT; ++i) {
            const bool noRationLine = i == 4 || i == 5;
            EXPECT_EQ(panel.centred[i], noRationLine) << "line " << i;
            if (!noRationLine) {
                EXPECT_EQ(panel.lines[i], "") << "line " << i;
            }
        }
        EXPECT_EQ(panel.lines[4], "No Ration Specified");
        EXPECT_EQ(panel.lines[5], "Cannot Run Computations");
        EXPECT_FALSE(panel.rdpWarningShown) << "the last run's shortfall is not this ration's";
    }
}

// The limit is strict: -20.5 warns and -20.0 does not. A young calf never warns, however short it
// is.
TEST(ResultsPanel, RdpWarningBeyondTwentyGramsShortForCowTypesOnly) {
    struct Case {
        const char* animalType;
        float rdpBalance;
        bool shown;
    };
    for (const Case& c : {Case{"Lactating Cow", -20.5f, true}, Case{"Dry Cow", -20.5f, true},
                          Case{"Replacement Heifer", -300.0f, true}, Case{"Lactating Cow", -20.0f, false},
                          Case{"Lactating Cow", 15.0f, false}, Case{"Young Calf", -20.5f, false}}) {
        SCOPED_TRACE(std::string(c.animalType) + " " + std::to_string(c.rdpBalance));
        SimulationState s = withRation(c.animalType);
        s.Results.RDPBalance = c.rdpBalance;
        EXPECT_EQ(FillSummaryResults(s, s.TotalDMI).rdpWarningShown, c.shown);
    }
}
