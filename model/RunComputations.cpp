#include "model/FeedOutputs.h"
#include "model/Model.h"
#include "model/ModelSteps.h"
#include "state/Vocabulary.h"

#include <array>
#include <cstddef>
#include <tuple>

namespace kestrav {

static_assert(std::tuple_size_v<decltype(PerFeedArray::items)> == MAX_FEEDS,
              "per-feed arrays hold one element per possible feed");

namespace {

ModelStepListener* g_listener = nullptr;

void step(const char* name, void (*procedure)(SimulationState&), SimulationState& s) {
    if (g_listener) g_listener->beforeStep(name, s);
    procedure(s);
}
#define KESTRAV_STEP(procedure, s) step(#procedure, procedure, s)

void runSteps(SimulationState& s) {
    CheckInputs(s);
    if (s.AnimalType == AnimalTypes::YoungCalf) {
        if (s.TotalDMI != 0) {
            KESTRAV_STEP(CalcYoungCalf, s);
            KESTRAV_STEP(CalcMineralsVitamins, s);
        }
        return;
    }
    KESTRAV_STEP(CalcPregnancy, s);
    KESTRAV_STEP(CalcLactation, s);
    KESTRAV_STEP(CalcTargetWeights, s);
    if (s.TotalDMI == 0 || s.NumFeeds == 0) return;
    KESTRAV_STEP(CalcProteinSupply, s);
    KESTRAV_STEP(CalcAminoAcids, s);
    KESTRAV_STEP(PredictDMI, s);
    KESTRAV_STEP(CalcMaintenance, s);
    KESTRAV_STEP(CalcGrowth, s);
    KESTRAV_STEP(CalcMineralsVitamins, s);
    KESTRAV_STEP(CalcEnergyProteinBalance, s);
    KESTRAV_STEP(CalcBodyReserves, s);
    KESTRAV_STEP(CalcSummary, s);
}
#undef KESTRAV_STEP

// Everything a run may write, as it was before the run; the total intake is not among it, since a
// run only ever sets it to the sum of the amounts. Kept between runs so that assigning into it
// reuses the strings' storage: a run allocates nothing once the first one is done.
struct RunBackup {
    ModelResults results;
    int16_t daysPregnant = 0;
    std::size_t feedCount = 0;
    std::array<std::array<float, FEED_OUTPUTS.size()>, MAX_FEEDS> feeds{};

    void capture(const SimulationState& s) {
        results = s.Results;
        daysPregnant = s.DaysPregnant;
        feedCount = s.Feeds.size();
        for (std::size_t i = 0; i < feedCount; ++i)
            for (std::size_t k = 0; k < FEED_OUTPUTS.size(); ++k)
                feeds[i][k] = s.Feeds[i].*FEED_OUTPUTS[k].member;
    }

    // Puts the state back as captured. Cannot fail: the results are moved, not copied.
    void restore(SimulationState& s) noexcept {
        s.Results = std::move(results);
        s.DaysPregnant = daysPregnant;
        for (std::size_t i = 0; i < feedCount && i < s.Feeds.size(); ++i)
            for (std::size_t k = 0; k < FEED_OUTPUTS.size(); ++k)
                s.Feeds[i].*FEED_OUTPUTS[k].member = feeds[i][k];
    }
};

} // namespace

ModelStepListener* setModelStepListener(ModelStepListener* listener) {
    ModelStepListener* previous = g_listener;
    g_listener = listener;
    return previous;
}

void RunComputations(SimulationState& s) {
    // The model runs on the user-interface thread only; thread_local keeps tests on other threads
    // apart all the same.
    thread_local RunBackup backup;
    backup.capture(s);
    try {
        runSteps(s);
    } catch (...) {
        backup.restore(s);
        throw;
    }
}

} // namespace kestrav
