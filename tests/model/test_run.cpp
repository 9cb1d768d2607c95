/*
 * Tests RunComputations through a step listener: StepRecorder registers itself for its lifetime
 * and logs each procedure name the run reports before calling it, optionally running a callback
 * that edits the state or throws. The guard test compares the logged sequence with ALWAYS, FULL or
 * the young-calf lists, chosen by animal type, total intake and the feed list. The fault tests
 * write into every part of the state from the callback, throw, and check that results, feeds,
 * total intake and days pregnant equal a copy taken before the run. Each recorder restores the
 * listener set before it, so recorders must be destroyed in reverse order of creation.
 */
#include "model/Model.h"
#include "model/ModelSteps.h"
#include "support/StateBuilders.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

// Records the procedures a run calls; `m_onStep` may change the state or throw.
class StepRecorder : public ModelStepListener {
  public:
    // Keeps the listener that was in place so the destructor can put it back; a recorder made
    // while another lives chains over it.
    StepRecorder() { m_previous = setModelStepListener(this); }
    ~StepRecorder() override { setModelStepListener(m_previous); }

    // Called with the procedure name before that procedure runs; the name is logged before the
    // callback, so a step whose callback throws still appears in m_steps.
    void beforeStep(const char* procedure, SimulationState& s) override {
        m_steps.emplace_back(procedure);
        if (m_onStep) m_onStep(procedure, s);
    }

    std::vector<std::string> m_steps;
    // Empty by default, in which case steps are only recorded.
    std::function<void(const std::string&, SimulationState&)> m_onStep;

  private:
    ModelStepListener* m_previous = nullptr;
};

SimulationState withAnimal(SimulationState s, const std::string& type, float totalDMI) {
    s.AnimalType = type;
    s.TotalDMI = totalDMI;
    if (type == "Young Calf") s.CalfBodyWeight = 45; // the calf model divides by a power of it
    if (type == "Replacement Heifer") {
        s.Age = 18;
        s.BodyWeight = 420;
    }
    return s;
}

SimulationState cowWithTwoFeeds() {
    return withFeeds(makeLactatingCow(),
                     {makeFeed("Hay", "Grass/Legume Forage", 10), makeFeed("Corn", "Energy Source", 8)});
}

// These three run for an animal other than a young calf even with no intake or no feeds; the rest
// of FULL runs only with both, as the cases below show.
const std::vector<std::string> ALWAYS = {"CalcPregnancy", "CalcLactation", "CalcTargetWeights"};
const std::vector<std::string> FULL = {"CalcPregnancy",        "CalcLactation",
                                       "CalcTargetWeights",    "CalcProteinSupply",
                                       "CalcAminoAcids",       "PredictDMI",
                                       "CalcMaintenance",      "CalcGrowth",
                                       "CalcMineralsVitamins", "CalcEnergyProteinBalance",
                                       "CalcBodyReserves",     "CalcSummary"};

TEST(RunComputations, GuardsChooseTheProcedures) {
    struct Case {
        const char* name;
        SimulationState state;
        std::vector<std::string> steps;
    };
    // A young calf with no intake runs no procedure at all, while a calf with intake runs its two
    // steps whether or not it has feeds.
    const Case cases[] = {
        {"lactating cow with a ration", cowWithTwoFeeds(), FULL},
        {"dry cow with a ration", withAnimal(cowWithTwoFeeds(), "Dry Cow", 18), FULL},
        {"heifer with a ration", withAnimal(cowWithTwoFeeds(), "Replacement Heifer", 18), FULL},
        {"no intake", withAnimal(cowWithTwoFeeds(), "Lactating Cow", 0), ALWAYS},
        {"no feeds", withAnimal(withFeeds(makeLactatingCow(), {}), "Dry Cow", 12), ALWAYS},
        {"young calf with intake",
         withAnimal(cowWithTwoFeeds(), "Young Calf", 2),
         {"CalcYoungCalf", "CalcMineralsVitamins"}},
        {"young calf without feeds",
         withAnimal(withFeeds(makeLactatingCow(), {}), "Young Calf", 2),
         {"CalcYoungCalf", "CalcMineralsVitamins"}},
        {"young calf without intake", withAnimal(cowWithTwoFeeds(), "Young Calf", 0), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepRecorder recorder;
        SimulationState s = c.state;
        RunComputations(s);
        EXPECT_EQ(recorder.m_steps, c.steps);
    }
}

TEST(RunComputations, YoungCalfWithoutIntakeChangesNothing) {
    SimulationState s = withAnimal(cowWithTwoFeeds(), "Young Calf", 0);
    s.Results.PredictedDMI = 21.5f;
    s.Results.CSChangeText = "from the run before";
    const SimulationState before = s;
    RunComputations(s);
    EXPECT_EQ(s.Results, before.Results);
    EXPECT_EQ(s.Feeds, before.Feeds);
    EXPECT_EQ(s.TotalDMI, before.TotalDMI);
    EXPECT_EQ(s.DaysPregnant, before.DaysPregnant);
}

// A fault in any procedure leaves the results and the inputs a run rewrites as they were, and
// reaches the caller with its number.
TEST(RunComputations, FaultLeavesTheStateWhole) {
    // CalcYoungCalf only runs for a young calf with intake, so that case gets its own state.
    for (const std::string faulty : {"CalcPregnancy", "CalcGrowth", "CalcSummary", "CalcYoungCalf"}) {
        SCOPED_TRACE(faulty);
        SimulationState s =
            faulty == "CalcYoungCalf" ? withAnimal(cowWithTwoFeeds(), "Young Calf", 18) : cowWithTwoFeeds();
        s.Results.CSChangeText = "Days to lose one condition score :  40";
        s.Results.MineralTable[18].Name = "Vit E";
        // FeedKp is resized to 2 here and to 1 in the callback, so the comparison after the fault
        // checks its size as well as its values.
        s.Results.FeedKp.reset(2);
        s.Results.FeedKp[2] = 4.5f;
        s.DaysPregnant = 250;
        s.feed(1).TDN = 61;
        const SimulationState before = s;

        StepRecorder recorder;
        // The callback fires before every step, so earlier steps have already rewritten the state
        // when the faulty one throws; for CalcPregnancy the writes come only from the first call.
        recorder.m_onStep = [&](const std::string& procedure, SimulationState& run) {
            // Everything a run may write, written before the fault.
            run.Results.PredictedDMI = 30;
            run.Results.SWGFromRE = 1.25;
            run.Results.CSChangeText = "half written";
            run.Results.MineralTable[1].Balance = -3;
            run.Results.FeedKp.reset(1);
            run.DaysPregnant = 279;
            run.feed(1).TDN = 70;
            run.feed(2).cDigestibleCP = 9;
            if (procedure == faulty) throw RuntimeError(ErrorNumber::DivisionByZero);
        };
        try {
            RunComputations(s);
            ADD_FAILURE() << "the fault did not reach the caller";
        } catch (const RuntimeError& e) {
            // The thrown ErrorNumber::DivisionByZero must reach the caller as number 11.
            EXPECT_EQ(e.number(), 11);
        }
        EXPECT_EQ(s.Results, before.Results);
        EXPECT_EQ(s.Feeds, before.Feeds);
        EXPECT_EQ(s.TotalDMI, before.TotalDMI);
        EXPECT_EQ(s.DaysPregnant, before.DaysPregnant);
    }
}

TEST(RunComputations, RunAfterAFaultStartsFromTheKeptResults) {
    SimulationState s = cowWithTwoFeeds();
    s.Results.CSChangeText = "kept";
    {
        StepRecorder recorder;
        // Writes and then throws on the first step, so the next run must still see the text from
        // before this run.
        recorder.m_onStep = [](const std::string&, SimulationState& run) {
            run.Results.CSChangeText = "lost";
            throw RuntimeError(ErrorNumber::Overflow);
        };
        EXPECT_THROW(RunComputations(s), RuntimeError);
    }
    StepRecorder recorder;
    std::string seen;
    // The text is read before the first step of the second run, before the summary can rewrite it.
    recorder.m_onStep = [&](const std::string&, SimulationState& run) { seen = run.Results.CSChangeText; };
    RunComputations(s);
    EXPECT_EQ(seen, "kept"); // the summary then rewrites it
}

} // namespace
