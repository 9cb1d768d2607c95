// One model run over a young calf on milk replacer, starter and hay: the calf model, its feed
// energy values and the minerals.

#include "model/Model.h"
#include "state/Defaults.h"

#include <benchmark/benchmark.h>

using namespace kestrav;

namespace {

// Both calf feeds get the same minerals and vitamin, and digestible protein is 90% of cCP, so milk
// replacer at 22 gets 19.8.
FeedRecord calfFeed(const char* name, const char* category, float amount, float cME, float cNEm, float cNEg,
                    float cCP, float cEE) {
    FeedRecord f;
    f.FeedName = name;
    f.Category = category;
    f.Amount = amount;
    f.cME = cME;
    f.cNEm = cNEm;
    f.cNEg = cNEg;
    f.cCP = cCP;
    f.cDigestibleCP = cCP * 0.9f;
    f.cEE = cEE;
    f.Ca = 0.9f;
    f.P = 0.7f;
    f.Zn = 40;
    f.VitA = 9;
    return f;
}

// The calf fields are set after the defaults so they override them. Hay is built field by field
// because it carries forage analysis and no c-prefixed energy values.
SimulationState calfOnThreeFeeds() {
    SimulationState s;
    SetDefaultProgramSettings(s);
    applyFactoryDefaultSimulation(s);
    s.AnimalType = "Young Calf";
    s.Age = 0;
    s.CalfBodyWeight = 45;
    s.CalfTemperature = 10;
    s.resetFeeds(0);
    s.appendFeed(calfFeed("Milk Replacer", "Calf Feed - Milk", 0.55f, 4.75f, 2.7f, 1.8f, 22, 20));
    s.appendFeed(calfFeed("Calf Starter", "Calf Feed - Starter", 0.5f, 3.1f, 2.0f, 1.35f, 20, 3));
    FeedRecord hay;
    hay.FeedName = "Alfalfa Hay";
    hay.Category = "Grass/Legume Forage";
    hay.EnergyEqClass = "Forage";
    hay.ForageDescription = "Dry";
    hay.Amount = 0.1f;
    hay.PAF = 1;
    hay.NDF = 42;
    hay.CP = 19;
    hay.NDFIP = 2.5f;
    hay.ADFIP = 1.6f;
    hay.Fat = 2.4f;
    hay.Ash = 9.5f;
    hay.NDFDigest = 0.45f;
    hay.Ca = 1.4f;
    hay.CaBio = 0.3f;
    s.appendFeed(hay);
    // This equals the ration's amounts: 0.55 + 0.5 + 0.1 = 1.15.
    s.TotalDMI = 1.15f;
    return s;
}

// The same state is run again in every iteration, and its Results are kept observable so the
// computation is not optimized away.
void BM_RunComputations_YoungCalf3Feeds(benchmark::State& bench) {
    SimulationState s = calfOnThreeFeeds();
    for (auto _ : bench) {
        RunComputations(s);
        benchmark::DoNotOptimize(s.Results);
    }
}
BENCHMARK(BM_RunComputations_YoungCalf3Feeds);

} // namespace
