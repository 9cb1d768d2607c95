#include "RequirementFixtures.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

// A 625 kg cow (shrunk 600 kg) at nine-point score `bcs9` with `energyLeft` Mcal/day after every use.
SimulationState cowAtScore(float bcs9, float energyLeft) {
    SimulationState s = makeLactatingCow();
    s.Results.SBW = 600;
    s.Results.BCS9 = bcs9;
    s.Results.BalanceTable[3].Growth = energyLeft;
    return s;
}

float difference(float a, float b) {
    return static_cast<float>(static_cast<double>(a) - b);
}

// Expectations worked from the formulas in double, each result rounded to a float as it is stored.
TEST(CalcBodyReserves, MiddleScoreTablesAndEnergies) {
    SimulationState s = cowAtScore(5, -2);
    CalcBodyReserves(s);
    const ModelResults& r = s.Results;
    EXPECT_EQ(r.EBWAtBCS5, 510.600006f); // 0.851 x SBW
    EXPECT_EQ(r.BCSRelEBW[1], 0.726f);
    EXPECT_EQ(r.BCSRelEBW[9], 1.274f);
    EXPECT_EQ(r.BCSEBW[3], 440.647797f);
    EXPECT_EQ(r.BCSFatFrac[3], static_cast<float>(0.037683 * 3));
    EXPECT_EQ(r.BCSFat[3], 49.8147926f);
    EXPECT_EQ(r.BCSProteinFrac[3], static_cast<float>(0.200886 - 0.0066762 * 3));
    EXPECT_EQ(r.BCSProtein[3], 79.6944199f);
    EXPECT_EQ(r.BCSEnergy[3], 910.56311f); // 9.4 x fat + 5.55 x protein
    EXPECT_EQ(r.BCSEnergy[5], 1379.00488f);
    EXPECT_EQ(r.BCSEnergy[7], 1936.19287f);
    EXPECT_EQ(r.EnergyLoseCS, 468.441772f);  // BCSEnergy(5) - BCSEnergy(3)
    EXPECT_EQ(r.EnergyGainCS, 557.187988f);  // BCSEnergy(7) - BCSEnergy(5)
    EXPECT_EQ(r.NElFromCSLoss, 384.122253f); // 0.82 x lose
    EXPECT_EQ(r.NElForCSGain, 478.438751f);  // 0.644 / 0.75 x gain
    EXPECT_EQ(r.NElCSChange, 384.122253f);   // losing
    EXPECT_EQ(r.DaysToChangeCS, -192.061127f);
}

TEST(CalcBodyReserves, EndsOfTheScaleUseWhatIsLeft) {
    // Index of a score: nearest whole score, halves to even. 0 means "the sentinel".
    struct Case {
        const char* name;
        float bcs9;
        int i;
        int lose, gain;             // score of the other end of one score lost / gained; 0 = sentinel
        int lossFloor, gainCeiling; // the ends the dietary energy runs to without a whole score
    };
    const Case cases[] = {
        {"score 1", 1, 1, 0, 3, 1, 0},
        {"score 2.5", 2.5f, 2, 0, 4, 1, 0}, // 4.5 -> 4
        {"score 3 can still lose one", 3, 3, 1, 5, 0, 0},
        {"score 4.5", 4.5f, 4, 2, 6, 0, 0},
        {"score 5.5", 5.5f, 6, 4, 8, 0, 0}, // 3.5 -> 4, 7.5 -> 8
        {"score 7 can still gain one", 7, 7, 5, 9, 0, 0},
        {"score 7.5", 7.5f, 8, 6, 0, 0, 9},
        {"score 9", 9, 9, 7, 0, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = cowAtScore(c.bcs9, 1);
        CalcBodyReserves(s);
        const ModelResults& r = s.Results;
        const ScoreTable& e = r.BCSEnergy;
        EXPECT_EQ(r.EBWAtBCS5, static_cast<float>(600 * 0.851 / r.BCSRelEBW[c.i]));
        EXPECT_EQ(r.EnergyLoseCS, c.lose ? difference(e[c.i], e[c.lose]) : 1000000.0f);
        EXPECT_EQ(r.EnergyGainCS, c.gain ? difference(e[c.gain], e[c.i]) : 1000000.0f);
        const double loss = c.lose ? r.EnergyLoseCS : static_cast<double>(e[c.i]) - e[c.lossFloor];
        const double gain = c.gain ? r.EnergyGainCS : static_cast<double>(e[c.gainCeiling]) - e[c.i];
        EXPECT_EQ(r.NElFromCSLoss, static_cast<float>(0.82 * loss));
        EXPECT_EQ(r.NElForCSGain, static_cast<float>(0.644 / 0.75 * gain));
        EXPECT_EQ(r.NElCSChange, r.NElForCSGain); // gaining
    }
}

TEST(CalcBodyReserves, DaysToChangeOneScore) {
    struct Case {
        const char* name;
        const char* type;
        float bcs9;
        float energyLeft;
        float expected;
    };
    const Case cases[] = {
        {"losing gives negative days", "Lactating Cow", 5, -2, -192.061127f},
        {"gaining gives positive days", "Dry Cow", 5, 1.5f, 318.959167f},
        {"a heifer's score does not change", "Replacement Heifer", 5, 1.5f, 0},
        {"no energy left: never", "Dry Cow", 5, 0, 9999},
        {"no energy left at score 1 (0 / 0): never", "Dry Cow", 1, 0, 9999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = cowAtScore(c.bcs9, c.energyLeft);
        s.AnimalType = c.type;
        CalcBodyReserves(s);
        EXPECT_EQ(s.Results.DaysToChangeCS, c.expected);
        EXPECT_GT(s.Results.BCSEnergy[9], 0.0f); // the tables are computed for heifers too
    }
}

TEST(CalcBodyReserves, ScoreOutsideTheTablesIsAFault) {
    for (float bcs9 : {0.6f, 0.0f, 9.2f, 11.0f}) { // five-point 0.8, 0.5, 5.1, 6
        SCOPED_TRACE(bcs9);
        SimulationState s = cowAtScore(bcs9, 1);
        EXPECT_EQ(errorOf([&] { CalcBodyReserves(s); }), 9);
    }
}

} // namespace
