#include "FiniteResults.h"
#include "RandomSimulation.h"
#include "model/Model.h"
#include "state/SimulationFile.h"
#include "support/FileTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <string>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

struct Outcome {
    int finished = 0;
    int refused = 0;           // a value beyond its limits, refused by name before the model
    std::map<int, int> faults; // the others, by error number
};

// The check before a run names the value it refuses ("X is 0; it must be between 1 and 5.").
bool isRefusalByName(const RuntimeError& e) {
    return e.number() == 5 && e.description().find("; it must be ") != std::string::npos;
}

// Runs the model on one simulation: either every result is finite, or a fault with one of the
// model's error numbers reaches the caller and leaves the state as it was.
void runOne(SimulationState& s, Outcome& outcome) {
    const SimulationState before = s;
    try {
        RunComputations(s);
    } catch (const RuntimeError& e) {
        ++(isRefusalByName(e) ? outcome.refused : outcome.faults[e.number()]);
        EXPECT_TRUE(e.number() == 5 || e.number() == 6 || e.number() == 9 || e.number() == 11) << e.number();
        EXPECT_EQ(s.Results, before.Results);
        EXPECT_EQ(s.Feeds, before.Feeds);
        EXPECT_EQ(s.TotalDMI, before.TotalDMI);
        EXPECT_EQ(s.DaysPregnant, before.DaysPregnant);
        return;
    }
    ++outcome.finished;
    EXPECT_EQ(firstNonFinite(s), "");
}

std::string summary(const Outcome& o) {
    std::string text = std::to_string(o.finished) + " finished, " + std::to_string(o.refused) + " refused";
    for (const auto& [number, count] : o.faults)
        text += ", " + std::to_string(count) + " with error " + std::to_string(number);
    return text;
}

constexpr int RUNS = 4000;

TEST(RandomRuns, InputsWithinTheLimitsEndFiniteOrWithAFault) {
    Outcome outcome;
    for (int seed = 1; seed <= RUNS; ++seed) {
        SCOPED_TRACE(seed);
        SimulationState s = RandomSimulation(static_cast<std::uint32_t>(seed), false).make();
        runOne(s, outcome);
        if (HasFailure()) break;
    }
    RecordProperty("outcome", summary(outcome));
    std::cout << "within the limits: " << summary(outcome) << "\n";
    EXPECT_GT(outcome.finished, RUNS / 2);
}

// A value beyond its limits is refused by name before an equation meets it: no run overflows, runs
// past the end of a table or divides by zero, and most of these simulations hold such a value.
TEST(RandomRuns, InputsBeyondTheLimitsEndFiniteOrAreRefusedByName) {
    Outcome outcome;
    for (int seed = 1; seed <= RUNS; ++seed) {
        SCOPED_TRACE(seed);
        SimulationState s = RandomSimulation(static_cast<std::uint32_t>(seed) + 1000000u, true).make();
        runOne(s, outcome);
        if (HasFailure()) break;
    }
    RecordProperty("outcome", summary(outcome));
    std::cout << "beyond the limits: " << summary(outcome) << "\n";
    EXPECT_EQ(outcome.faults.count(6) + outcome.faults.count(9) + outcome.faults.count(11), 0u);
    EXPECT_GT(outcome.refused, RUNS / 2);
}

// Runs the same simulation again after a run: the results of a run that finished are finite
// starting from any earlier results, not only from zeros.
TEST(RandomRuns, ConsecutiveRunsOnOneState) {
    Outcome outcome;
    SimulationState s = RandomSimulation(7, false).make();
    for (int seed = 1; seed <= RUNS / 4; ++seed) {
        SCOPED_TRACE(seed);
        SimulationState next =
            RandomSimulation(static_cast<std::uint32_t>(seed) + 2000000u, seed % 5 == 0).make();
        next.Results = s.Results;
        s = next;
        runOne(s, outcome);
        if (HasFailure()) break;
    }
    std::cout << "consecutive: " << summary(outcome) << "\n";
    // Most of these runs finish (nearly nine in ten with these seeds): at least half of them must.
    EXPECT_GT(outcome.finished, RUNS / 8);
}

// The same through simulation files: each generated simulation is written as a file and read
// into a fresh state, as the batch utility and the Load command do, then run.
TEST(RandomRuns, GeneratedSimulationFiles) {
    TempFolder folder;
    Outcome outcome;
    for (int seed = 1; seed <= RUNS; ++seed) {
        SCOPED_TRACE(seed);
        const SimulationState generated =
            RandomSimulation(static_cast<std::uint32_t>(seed) + 3000000u, seed % 4 == 0).make();
        // A new file each time: rewriting one file in place makes some file systems flush it.
        const std::string path = folder.file("generated-" + std::to_string(seed) + ".orv");
        writeBytes(path, simulationFileText(generated));
        SimulationState s;
        RecordingSink sink;
        const bool loaded = LoadSimulationDataFile(s, path, sink);
        std::remove(path.c_str());
        if (!loaded) {
            // Amounts that add up to a total no run takes are refused by name as the file is read.
            ASSERT_EQ(sink.m_messages.size(), 1u);
            EXPECT_NE(sink.m_messages[0].text.find("Error Description :  Total Intake is "),
                      std::string::npos);
            ++outcome.refused;
            continue;
        }
        ASSERT_EQ(s.NumFeeds, generated.NumFeeds);
        runOne(s, outcome);
        if (HasFailure()) break;
    }
    std::cout << "from files: " << summary(outcome) << "\n";
    EXPECT_GT(outcome.finished, RUNS / 2);
}

} // namespace
