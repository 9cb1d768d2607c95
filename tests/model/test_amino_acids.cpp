#include "SupplyFixtures.h"

#include <gtest/gtest.h>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

// The protein supply results the amino acid step reads, set by hand: one feed of 10 kg with 20% CP
// (2000 g) of which 0.8 kg passes undegraded, digested at 75%; 20 kg eaten in all.
SimulationState afterProteinSupply(float lys, float met, float trp, float rupDigest = 75) {
    FeedRecord f = composedFeed("Soybean Meal", "Plant Protein", "Concentrate", 10);
    f.CP = 20;
    f.Lys = lys;
    f.Met = met;
    f.Trp = trp;
    f.RUPDigest = rupDigest;
    SimulationState s = withFeeds(makeLactatingCow(), {f});
    s.TotalDMI = 20;
    ModelResults& r = s.Results;
    r.FeedCPArr.reset(1);
    r.FeedCPArr[1] = 2000;
    r.FeedRUPArr.reset(1);
    r.FeedRUPArr[1] = 0.8f;
    r.RUPSupply = 0.8f;
    r.DigRUPSupply = 0.6f;
    r.EndogenousCP = 236;
    r.MCP = 1000;
    r.MPEndogenous = 94.4f;
    return s;
}

// RUP amino acids (g/day): Lys 800 x 10% = 80, Met 40, Trp 40; total 160, so X(Lys) = 50,
// X(Met) = 25, the others 0. RUP share of duodenal protein P = 800 / 2036 x 100 = 39.292731.
// TEAA = 0.863 x 160 + 30.9 + 0.433 x 1000 = 601.98. MP = 600 + 640 + 94.4 = 1334.4.
TEST(CalcAminoAcids, FlowsFromRupAndMicrobialProtein) {
    SimulationState s = afterProteinSupply(10, 5, 5);
    CalcAminoAcids(s);
    const ModelResults& r = s.Results;
    const double p = 800.0 / 2036 * 100;
    const double teaa = 601.98;
    expectWorked(r.TEAAFlow, teaa, "TEAAFlow");

    const double lysShare = 13.66 + 0.3276 * 50 - 0.07497 * p;
    const double lysFlow = lysShare / 100 * teaa;
    // RUP origin 0.863 x 80, digested at 75%; the rest at 80%.
    const double lysDig = 0.75 * 0.863 * 80 + 0.8 * (lysFlow - 0.863 * 80);
    expectWorked(r.LysFlow, lysFlow, "LysFlow");
    expectWorked(r.DigLysFlow, lysDig, "DigLysFlow");
    expectWorked(r.LysPctMP, lysDig / 1334.4 * 100, "LysPctMP");

    const double metFlow = (2.9 + 0.391 * 25 - 0.00742 * p) / 100 * teaa;
    expectWorked(r.MetFlow, metFlow, "MetFlow");
    expectWorked(r.DigMetFlow, 0.75 * 0.863 * 40 + 0.8 * (metFlow - 0.863 * 40), "DigMetFlow");

    // Without RUP amino acids of their own the others take their constants and the P term.
    struct Other {
        const char* name;
        float flow, digestible;
        double share;
    };
    const Other others[] = {
        {"Arg", r.ArgFlow, r.DigArgFlow, 7.31},
        {"His", r.HisFlow, r.DigHisFlow, 2.07 + 0.0122 * p},
        {"Ile", r.IleFlow, r.DigIleFlow, 7.59 - 0.0123 * p},
        {"Leu", r.LeuFlow, r.DigLeuFlow, 8.53 + 0.0746 * p},
        {"Phe", r.PheFlow, r.DigPheFlow, 7.32 + 0.029 * p},
        {"Thr", r.ThrFlow, r.DigThrFlow, 7.55 - 0.0212 * p},
        {"Val", r.ValFlow, r.DigValFlow, 8.68},
    };
    for (const Other& o : others) {
        SCOPED_TRACE(o.name);
        expectWorked(o.flow, o.share / 100 * teaa, "flow");
        expectWorked(o.digestible, 0.8 * o.share / 100 * teaa, "digestible flow");
    }
    expectWorked(r.ArgPctMP, 0.8 * 0.0731 * teaa / 1334.4 * 100, "ArgPctMP");
    EXPECT_EQ(r.MPBact, 640);
    EXPECT_EQ(r.DigRUPOut, 0.6f);
}

// No RUP: X and P are 0, each share is its constant and everything flows at 80% digestibility.
TEST(CalcAminoAcids, WithoutRupOnlyMicrobialFlow) {
    SimulationState s = afterProteinSupply(10, 5, 5);
    s.Results.FeedRUPArr[1] = 0;
    s.Results.RUPSupply = 0;
    s.Results.DigRUPSupply = 0;
    CalcAminoAcids(s);
    const ModelResults& r = s.Results;
    const double teaa = 30.9 + 433;
    expectWorked(r.TEAAFlow, teaa, "TEAAFlow");
    expectWorked(r.LysFlow, 0.1366 * teaa, "LysFlow");
    expectWorked(r.HisFlow, 0.0207 * teaa, "HisFlow");
    expectWorked(r.DigLysFlow, 0.8 * 0.1366 * teaa, "DigLysFlow");
    expectWorked(r.DigValFlow, 0.8 * 0.0868 * teaa, "DigValFlow");
}

// Tryptophan counts towards the RUP total only: every X is 0 but the total still feeds TEAA.
TEST(CalcAminoAcids, TryptophanOnlyRaisesTheTotal) {
    SimulationState s = afterProteinSupply(0, 0, 5);
    CalcAminoAcids(s);
    const ModelResults& r = s.Results;
    const double p = 800.0 / 2036 * 100;
    const double teaa = 0.863 * 40 + 30.9 + 433;
    expectWorked(r.TEAAFlow, teaa, "TEAAFlow");
    expectWorked(r.LysFlow, (13.66 - 0.07497 * p) / 100 * teaa, "LysFlow");
    expectWorked(r.DigMetFlow, 0.8 * (2.9 - 0.00742 * p) / 100 * teaa, "DigMetFlow");
}

// RUP that is not digested still flows but adds nothing to the digestible RUP-origin part.
TEST(CalcAminoAcids, UndigestedRupFlowsButIsNotDigested) {
    SimulationState s = afterProteinSupply(10, 5, 5, 0);
    CalcAminoAcids(s);
    const ModelResults& r = s.Results;
    const double p = 800.0 / 2036 * 100;
    const double lysFlow = (13.66 + 0.3276 * 50 - 0.07497 * p) / 100 * 601.98;
    expectWorked(r.LysFlow, lysFlow, "LysFlow");
    expectWorked(r.DigLysFlow, 0.8 * (lysFlow - 0.863 * 80), "DigLysFlow");
}

TEST(CalcAminoAcids, NoMetabolizableProteinNoShares) {
    SimulationState s = afterProteinSupply(10, 5, 5);
    s.Results.DigRUPSupply = 0;
    s.Results.MCP = 0;
    s.Results.MPEndogenous = 0;
    s.Results.LysPctMP = 7;
    CalcAminoAcids(s);
    EXPECT_EQ(s.Results.MPBact, 0);
    EXPECT_GT(s.Results.DigLysFlow, 0);
    EXPECT_EQ(s.Results.LysPctMP, 0);
    EXPECT_EQ(s.Results.ValPctMP, 0);
}

// A feed without amount or protein adds nothing, whatever its arrays say.
TEST(CalcAminoAcids, FeedsWithoutProteinAreSkipped) {
    SimulationState s = afterProteinSupply(10, 5, 5);
    s.feed(1).CP = 0;
    CalcAminoAcids(s);
    expectWorked(s.Results.TEAAFlow, 30.9 + 433, "TEAAFlow");
}

} // namespace
