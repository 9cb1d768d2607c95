#pragma once

#include "model/Model.h"
#include "support/StateBuilders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// Feeds and animals with compositions chosen so that the energy and protein values work out by
// hand, for the feed energy, protein and amino acid tests.
namespace kestrav::testing {

// An ordinary feed: the composition fields the feed energy equations read, all % DM.
inline FeedRecord composedFeed(const std::string& name, const std::string& category,
                               const std::string& energyClass, float amount) {
    FeedRecord f = makeFeed(name, category, amount);
    f.EnergyEqClass = energyClass;
    f.ForageDescription = "Concentrate";
    f.PAF = 1;
    return f;
}

// "Animal Protein" whose NFC by difference is 0: TDN = 1 x 82 + 2.25 x (1 - 1) + 0 x 0.98 - 7 = 75
// exactly, so that TDN / 100 x amount is exact for amounts of 4 or 8.
inline FeedRecord animalProtein75(float amount) {
    FeedRecord f = composedFeed("Blood Meal", "Animal Protein", "Animal", amount);
    f.CP = 82;
    f.Ash = 17;
    f.Fat = 1;
    f.CPDigest = 1;
    return f;
}

// A mineral: TDN and DE 0 whatever its composition says.
inline FeedRecord mineralMix(float amount) {
    FeedRecord f = composedFeed("Mineral Mix", "Vitamin/Mineral", "Vitamin/Mineral", amount);
    f.Ash = 90;
    f.Fat = 2;
    f.CP = 5;
    return f;
}

// Rumen-inert fatty acids: TDN = 2.25 x 1 x 32 = 72, DE = 0.094 x 1 x 32 = 3.008.
inline FeedRecord fattyAcids32(float amount) {
    FeedRecord f = composedFeed("Fatty Acids", "Fat", "Fatty Acid", amount);
    f.Fat = 32;
    f.FatDigest = 1;
    return f;
}

// A lactating cow of 81 kg: 81^0.75 = 27 exactly, so the maintenance TDN 0.035 x 27 = 0.945 kg.
inline SimulationState cowOf81Kg(std::initializer_list<FeedRecord> feeds) {
    SimulationState s = withFeeds(makeLactatingCow(), feeds);
    s.BodyWeight = 81;
    return s;
}

// Compares a result with a value worked in decimal from the equations: the float result may
// differ from it by its own rounding steps, a few parts in ten million.
inline void expectWorked(float actual, double expected, const char* what, double relative = 2e-6) {
    const double tolerance = std::fabs(expected) * relative + 1e-9;
    EXPECT_NEAR(actual, expected, tolerance)
        << what << ": result " << actual << ", worked " << expected << ", tolerance " << tolerance;
}

} // namespace kestrav::testing
