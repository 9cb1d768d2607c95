/*
 * Checks the factory default simulation, which fields applyFactoryDefaultSimulation and
 * SetDefaultProgramSettings leave alone, the 1-based feed list with its limit and RuntimeError
 * numbers, the total intake kept in step with the ration, and exact matching of vocabulary words.
 * Errors are read through errorOf, which returns the number of the raised RuntimeError or 0.
 */
#include "common/RuntimeError.h"
#include "state/Defaults.h"
#include "state/Vocabulary.h"
#include "support/ErrorOf.h"
#include "support/StateBuilders.h"

#include <gtest/gtest.h>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

TEST(SimulationState, FactoryDefaultIsALactatingHolstein) {
    // The fuzz test identifies this default by its Age of 65 and its "Long Date" header, so
    // changing these values affects that test too.
    const SimulationState s = makeLactatingCow();
    EXPECT_EQ(s.AnimalType, "Lactating Cow");
    EXPECT_EQ(s.Age, 65);
    EXPECT_EQ(s.BodyWeight, 650);
    EXPECT_EQ(s.DaysPregnant, 122);
    EXPECT_EQ(s.LactationNumber, 4);
    EXPECT_EQ(s.MilkLactose, 4.78f);
    EXPECT_EQ(s.HairDepth, 0.25f);
    EXPECT_TRUE(s.NightCooling);
    EXPECT_EQ(s.ReportHeaders, (std::array<std::string, 3>{"", "Long Date", ""}));
    EXPECT_EQ(s.ReportFooters, (std::array<std::string, 3>{"", "Page Number", ""}));
    EXPECT_EQ(s.NumFeeds, 0);
    EXPECT_TRUE(s.Feeds.empty());
}

// The file name, folder, units, zoom and NewFeedIndex survive the reset, while the ration and its
// total are cleared.
TEST(SimulationState, FactoryDefaultLeavesSettingsAndWorkingStateAlone) {
    SimulationState s = withFeeds(makeLactatingCow(), {makeFeed("Hay", "Grass/Legume Forage", 10)});
    s.SimulationFileName = "cow";
    s.SimulationFolder = "/farm/";
    s.MetricUnits = false;
    s.DefaultZoom = "Two Pages";
    s.NewFeedIndex = 1;
    applyFactoryDefaultSimulation(s);
    EXPECT_EQ(s.SimulationFileName, "cow");
    EXPECT_EQ(s.SimulationFolder, "/farm/");
    EXPECT_FALSE(s.MetricUnits);
    EXPECT_EQ(s.DefaultZoom, "Two Pages");
    EXPECT_EQ(s.NewFeedIndex, 1);
    EXPECT_EQ(s.NumFeeds, 0);
    EXPECT_EQ(s.TotalDMI, 0);
}

// SumRes[3] goes back to "Blank" while DefaultZoom keeps the value set before.
TEST(SimulationState, ProgramSettingsDefaultsKeepTheZoom) {
    SimulationState s;
    s.DefaultZoom = "75%";
    s.SumRes[3] = "Milk";
    SetDefaultProgramSettings(s);
    EXPECT_TRUE(s.AutoSaveDefaults);
    EXPECT_FALSE(s.PeriodicAutoSave);
    EXPECT_TRUE(s.MetricUnits && s.DryMatterBasis && s.DefaultSumRes && s.TrueProteinBasis);
    EXPECT_EQ(s.SumRes[3], "Blank");
    EXPECT_EQ(s.CurrentForm, "Feeds");
    EXPECT_EQ(s.DefaultZoom, "75%");
}

TEST(SimulationState, RationHoldsAtMost255FeedsAndIndexesFromOne) {
    SimulationState s;
    // MAX_FEEDS is 255, as the count checked below shows.
    for (int i = 1; i <= MAX_FEEDS; ++i)
        s.appendFeed(makeFeed("Feed " + std::to_string(i), "Fat", 1));
    EXPECT_EQ(s.NumFeeds, 255);
    EXPECT_EQ(s.feed(1).FeedName, "Feed 1");
    EXPECT_EQ(s.feed(255).FeedName, "Feed 255");
    // The 256th append raises error 6 and leaves both the count and the list at 255.
    EXPECT_EQ(errorOf([&] { s.appendFeed(makeFeed("One too many", "Fat", 1)); }), 6);
    EXPECT_EQ(s.NumFeeds, 255);
    EXPECT_EQ(s.Feeds.size(), 255u);
    // Valid positions are 1..255, so both 0 and one past the end raise error 9.
    EXPECT_EQ(errorOf([&] { s.feed(0); }), 9);
    EXPECT_EQ(errorOf([&] { s.feed(256); }), 9);
}

TEST(SimulationState, RemovingAFeedClosesTheGap) {
    SimulationState s = withFeeds(
        SimulationState{}, {makeFeed("A", "Fat", 1), makeFeed("B", "Fat", 2), makeFeed("C", "Fat", 3)});
    // Removing B shifts C from position 3 to 2.
    s.removeFeed(2);
    EXPECT_EQ(s.NumFeeds, 2);
    EXPECT_EQ(s.feed(2).FeedName, "C");
    // Only two feeds remain, so position 3 is out of range.
    EXPECT_EQ(errorOf([&] { s.removeFeed(3); }), 9);
}

// The total intake in force is the sum of the amounts after every change of the ration, whatever
// the member held before: a ration emptied and given a feed at 0 has no intake.
TEST(SimulationState, EveryChangeOfTheRationKeepsTheTotalTheSumOfTheAmounts) {
    SimulationState s = withFeeds(SimulationState{}, {makeFeed("A", "Fat", 1.5f), makeFeed("B", "Fat", 2)});
    // The stale 25 is replaced on the next change: 1.5 + 2 + 3 = 6.5.
    s.TotalDMI = 25;
    s.appendFeed(makeFeed("C", "Fat", 3));
    EXPECT_EQ(s.TotalDMI, 6.5f);
    // Feed 1 goes from 1.5 to 0.25: 0.25 + 2 + 3 = 5.25.
    s.setAmount(1, 0.25f);
    EXPECT_EQ(s.TotalDMI, 5.25f);
    // Removing C's 3 leaves 0.25 + 2 = 2.25.
    s.removeFeed(3);
    EXPECT_EQ(s.TotalDMI, 2.25f);
    s.TotalDMI = 25;
    // Emptying the ration sets the total to 0 even though 25 was stored just before.
    s.resetFeeds(0);
    EXPECT_EQ(s.TotalDMI, 0);
    s.appendFeed(makeFeed("D", "Fat", 0));
    EXPECT_EQ(s.TotalDMI, 0);
}

TEST(Vocabulary, ComparisonsAreExact) {
    EXPECT_TRUE(isAnimalType("Young Calf"));
    EXPECT_FALSE(isAnimalType("lactating cow"));
    // A trailing blank is enough to reject the word.
    EXPECT_FALSE(isAnimalType("Lactating Cow "));
    // For every listed category the exact check and the mention check agree, so "Calf Feed" alone,
    // where they differ, is not a listed category.
    for (auto category : FeedCategories::All) {
        SCOPED_TRACE(std::string(category));
        EXPECT_EQ(isCalfFeedCategory(category), categoryMentionsCalfFeed(category));
    }
    EXPECT_TRUE(isCalfFeedCategory("Calf Feed - Starter"));
    EXPECT_FALSE(isCalfFeedCategory("calf feed - starter"));
    EXPECT_FALSE(isCalfFeedCategory("Calf Feed"));
    EXPECT_TRUE(categoryMentionsCalfFeed("Calf Feed"));
}

} // namespace
