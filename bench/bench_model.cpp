// One model run over a lactating cow eating a 12-feed ration.

#include "TwelveFeedCow.h"
#include "model/Model.h"

#include <benchmark/benchmark.h>

using namespace kestrav;
using kestrav::bench::lactatingCowWithTwelveFeeds;

namespace {

void BM_RunComputations_LactatingCow12Feeds(benchmark::State& bench) {
    SimulationState s = lactatingCowWithTwelveFeeds();
    for (auto _ : bench) {
        RunComputations(s);
        benchmark::DoNotOptimize(s.Results);
    }
}
BENCHMARK(BM_RunComputations_LactatingCow12Feeds);

} // namespace
