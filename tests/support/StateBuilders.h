#pragma once

#include "state/Defaults.h"
#include "state/SimulationState.h"

#include <initializer_list>
#include <string>
#include <utility>

// Named builders of fresh states for tests.
namespace kestrav::testing {

inline SimulationState makeLactatingCow() {
    SimulationState s;
    SetDefaultProgramSettings(s);
    applyFactoryDefaultSimulation(s);
    return s;
}

inline FeedRecord makeFeed(const std::string& name, const std::string& category, float amount) {
    FeedRecord f;
    f.FeedName = name;
    f.Category = category;
    f.Amount = amount;
    return f;
}

// The feed with the given numbers set, e.g. withNumbers(f, {{&FeedRecord::CP, 19},
// {&FeedRecord::Fat, 2.4f}}).
inline FeedRecord withNumbers(FeedRecord f,
                              std::initializer_list<std::pair<float FeedRecord::*, float>> numbers) {
    for (const auto& [member, value] : numbers)
        f.*member = value;
    return f;
}

// No mature weight stored: the run takes it from `breed`'s row in the breed table.
inline void leaveMatureWeightToBreed(SimulationState& s, const std::string& breed) {
    s.MatureWeight = 0;
    s.Breed = breed;
}

inline SimulationState withFeeds(SimulationState s, std::initializer_list<FeedRecord> feeds) {
    s.resetFeeds(0);
    for (const FeedRecord& f : feeds)
        s.appendFeed(f);
    return s;
}

} // namespace kestrav::testing
