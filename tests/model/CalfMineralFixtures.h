#pragma once

#include "state/SimulationState.h"
#include "support/StateBuilders.h"

#include <initializer_list>
#include <string>

// Fresh states for the mineral and young-calf procedures, called directly: every input they read
// is set here, so a test changes only what it is about.
namespace kestrav::testing {

// A Holstein in her first lactation on day 100, 250 days pregnant, at 28 degrees C, eating 20 kg DM
// of two feeds, with a target shrunk gain of 0.75 kg/day (live gain 0.78125).
inline SimulationState lactatingCowForMinerals() {
    SimulationState s;
    s.AnimalType = "Lactating Cow";
    s.Breed = "Holstein";
    s.BodyWeight = 600;
    s.MatureWeight = 700;
    s.MilkProduction = 30;
    s.DaysInMilk = 100;
    s.DaysPregnant = 250;
    s.LactationNumber = 1;
    s.Age = 30;
    s.AgeAtFirstCalving = 24;
    s.CalvingInterval = 13;
    s.Temperature = 28;
    s.Grazing = false;
    s = withFeeds(s, {makeFeed("Hay", "Grass/Legume Forage", 12), makeFeed("Corn", "Energy Source", 8)});
    s.Results.TargetSWG = 0.75f;
    return s;
}

// A calf feed with its calf composition (Mcal/kg DM and % DM).
inline FeedRecord makeCalfFeed(const std::string& name, const std::string& category, float amount, float cME,
                               float cNEm, float cNEg, float cCP, float cDigestibleCP, float cEE) {
    FeedRecord f = makeFeed(name, category, amount);
    f.cME = cME;
    f.cNEm = cNEm;
    f.cNEg = cNEg;
    f.cCP = cCP;
    f.cDigestibleCP = cDigestibleCP;
    f.cEE = cEE;
    return f;
}

// 0.6 kg DM of whole milk.
inline FeedRecord wholeMilk(float amount = 0.6f) {
    return makeCalfFeed("Whole Milk", "Calf Feed - Milk", amount, 5.37f, 3.2f, 2.2f, 25.4f, 23.6f, 30.8f);
}

// A commercial starter pellet under a name other than "Calf Starter".
inline FeedRecord starterPellet(float amount = 0.4f) {
    return makeCalfFeed("Starter Pellet", "Calf Feed - Starter", amount, 3.1f, 2.0f, 1.3f, 20, 15, 3);
}

// A 45 kg calf, 0 months old, at 20 degrees C; left-overs of an earlier cow in the other inputs.
inline SimulationState youngCalf(std::initializer_list<FeedRecord> feeds) {
    SimulationState s = lactatingCowForMinerals();
    s.AnimalType = "Young Calf";
    s.Age = 0;
    s.CalfBodyWeight = 45;
    s.CalfTemperature = 20;
    s = withFeeds(s, feeds);
    s.Results = ModelResults{};
    return s;
}

} // namespace kestrav::testing
