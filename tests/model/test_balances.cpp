/*
 * Checks how CalcEnergyProteinBalance fills the six-row balance table and the protein results from
 * the state built by balancedCow. Rows 1 to 3 are energy, supplied, required and their difference;
 * rows 4 to 6 are the same for metabolizable protein. Each supply column is what the previous
 * column left after its requirement, so the figures form a cascade from maintenance down to
 * reserves. Every test runs on a fresh state, and the table is read back by index from 1.
 */
#include "RequirementFixtures.h"

#include <gtest/gtest.h>

#include <string>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

// Expected values of one table row, in the same column order as BalanceRow.
struct Row {
    float total, maintenance, pregnancy, lactation, growth, reserves;
};

// The scoped trace names the failing row by its label, since all six rows are checked with the
// same assertions.
void expectRow(const BalanceRow& row, const char* label, const char* units, const Row& expected) {
    SCOPED_TRACE(label);
    EXPECT_EQ(row.Label, label);
    EXPECT_EQ(row.Units, units);
    EXPECT_FLOAT_EQ(row.Total, expected.total);
    EXPECT_FLOAT_EQ(row.Maintenance, expected.maintenance);
    EXPECT_FLOAT_EQ(row.Pregnancy, expected.pregnancy);
    EXPECT_FLOAT_EQ(row.Lactation, expected.lactation);
    EXPECT_FLOAT_EQ(row.Growth, expected.growth);
    EXPECT_FLOAT_EQ(row.Reserves, expected.reserves);
}

TEST(CalcEnergyProteinBalance, CowSupplyCascadesOverTheUses) {
    SimulationState s = balancedCow();
    CalcEnergyProteinBalance(s);
    const BalanceTableArray& b = s.Results.BalanceTable;
    // Each column after maintenance is the one before less its requirement in row 2: 40 - 10 = 30,
    // 30 - 3 = 27, 27 - 22 = 5, 5 - 2 = 3.
    expectRow(b[1], "NE Supplied", "Mcal/day", {40, 40, 30, 27, 5, 3});
    expectRow(b[2], "NE Required", "Mcal/day", {37, 10, 3, 22, 2, 0});
    expectRow(b[3], "NE (Diet - Req.)", "Mcal/day", {3, 30, 27, 5, 3, 0});
    // The same cascade for protein: 2180 - 700 = 1480, 1480 - 100 = 1380, 1380 - 1000 = 380, 380 -
    // 150 = 230.
    expectRow(b[4], "MP Diet", "g/day", {2180, 2180, 1480, 1380, 380, 230});
    expectRow(b[5], "MP Required", "g/day", {1950, 700, 100, 1000, 150, 0}); // MPGrowth: past first calving
    expectRow(b[6], "MP (Diet - Req.)", "g/day", {230, 1480, 1380, 380, 230, 0});
    // Reserves of rows 3, 5 and 6 are never written: they stay as they were (0 from the start).
}

// With no empty body gain the growth requirement is 0, so the whole 5 Mcal left after lactation
// reaches reserves.
TEST(CalcEnergyProteinBalance, CowWithoutGainPassesTheEnergyOnToReserves) {
    SimulationState s = balancedCow();
    s.Results.EBG = 0;
    CalcEnergyProteinBalance(s);
    const BalanceTableArray& b = s.Results.BalanceTable;
    EXPECT_EQ(b[2].Growth, 0.0f);
    EXPECT_EQ(b[1].Reserves, 5.0f);
    EXPECT_EQ(b[5].Growth, 0.0f); // no MP for growth past first calving either
}

TEST(CalcEnergyProteinBalance, HeiferRowsAreInMEAndGrowthTakesTheRest) {
    SimulationState s = balancedCow();
    s.AnimalType = "Replacement Heifer";
    s.Results.MESupply = 20;
    s.Results.NEmTotal = 6;
    s.Results.NEmToME = 0.6f;
    s.Results.MEPreg = 2;
    CalcEnergyProteinBalance(s);
    const BalanceTableArray& b = s.Results.BalanceTable;
    // 20 - 10 for maintenance = 10, less 2 for pregnancy = 8; with no lactation the growth column
    // takes all 8.
    expectRow(b[1], "ME Supplied", "Mcal/day", {20, 20, 10, 8, 8, 0});
    expectRow(b[2], "ME Required", "Mcal/day", {20, 10, 2, 0, 8, 0}); // maintenance 6 / 0.6
    expectRow(b[3], "ME (Diet - Req.)", "Mcal/day", {0, 10, 8, 8, 0, 0});
    EXPECT_EQ(b[4].Label, "MP Diet");

    // The same state is run a second time, so b refers to the table rewritten by this second call.
    s.Results.NEmToME = 0; // no conversion: maintenance needs no ME, all goes to pregnancy and growth
    CalcEnergyProteinBalance(s);
    expectRow(b[2], "ME Required", "Mcal/day", {20, 0, 2, 0, 18, 0});
    EXPECT_EQ(b[3].Total, 0.0f);
}

// The young rule is chosen by age, with 24 still counting as young; past that the fixture's
// MPGrowth value of 150 applies whatever the animal type.
TEST(CalcEnergyProteinBalance, ProteinForGrowthFollowsAgeNotType) {
    struct Case {
        const char* name;
        const char* type;
        float age;
        double swgFromRE;
        float expected;
    };
    const Case cases[] = {
        // (268 - 29.4 x 1.5 / 0.6) x 0.6 / 0.5
        {"cow at first calving age takes the young rule", "Lactating Cow", 24, 0.7, 233.4f},
        {"heifer past first calving age takes MPGrowth", "Replacement Heifer", 25, 0.7, 150},
        {"young animal without energy for gain", "Replacement Heifer", 12, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = balancedCow();
        s.AnimalType = c.type;
        s.Age = c.age;
        s.Results.SWGFromRE = c.swgFromRE;
        CalcEnergyProteinBalance(s);
        EXPECT_FLOAT_EQ(s.Results.BalanceTable[5].Growth, c.expected);
    }
}

// RDPFracCP of 0.625 is 2000 of the 3200 g of crude protein, and RUPFracCP takes the remaining
// 1200.
TEST(CalcEnergyProteinBalance, DegradableAndUndegradableProtein) {
    SimulationState s = balancedCow();
    CalcEnergyProteinBalance(s);
    const ModelResults& r = s.Results;
    EXPECT_EQ(r.MPBact, 1280.0f); // 0.64 x MCP
    EXPECT_EQ(r.DigRUPOut, 0.8f);
    EXPECT_EQ(r.PredictedDMIOut, 22.0f);
    EXPECT_EQ(r.ActualDMIOut, 20.0f);
    EXPECT_FLOAT_EQ(r.DietCPFrac, 0.16f); // 3200 g / 20 kg
    EXPECT_FLOAT_EQ(r.RDPFracCP, 0.625f);
    EXPECT_FLOAT_EQ(r.RUPFracCP, 0.375f);
    EXPECT_FLOAT_EQ(r.RDPReq, 2141.16f); // 0.15294 x 14000
    EXPECT_FLOAT_EQ(r.RDPSupplyG, 2000.0f);
    EXPECT_EQ(r.RDPBalance, static_cast<float>(2000 - static_cast<double>(r.RDPReq))); // of the stored floats
    EXPECT_FLOAT_EQ(r.RUPSupplyG, 1200.0f);
    EXPECT_FLOAT_EQ(r.RUPReq, 712.5f); // (1950 - 1380) / 0.8
    EXPECT_FLOAT_EQ(r.RUPBalance, 487.5f);
    EXPECT_FLOAT_EQ(r.NPPerKgGain, 142.0f);             // 268 - 29.4 x 3 / 0.7
    EXPECT_FLOAT_EQ(r.MPAllowableADG, 1.39377934f);     // 0.5 x 380 / 142 / 0.96
    EXPECT_FLOAT_EQ(r.MPAllowableADGConc, 1.54377934f); // + 150 / 1000
}

// Captureless lambdas convert to the plain function pointers in Case, so each case pairs one
// change to the fixture with its own checks.
TEST(CalcEnergyProteinBalance, GuardedDivisionsGiveZero) {
    struct Case {
        const char* name;
        void (*change)(ModelResults&);
        void (*check)(const ModelResults&);
    };
    const Case cases[] = {
        {"no crude protein", [](ModelResults& r) { r.CPSupply = 0; },
         [](const ModelResults& r) {
             EXPECT_EQ(r.DietCPFrac, 0.0f);
             EXPECT_EQ(r.RDPFracCP, 0.0f);
             EXPECT_EQ(r.RUPFracCP, 0.0f);
             EXPECT_EQ(r.RDPSupplyG, 0.0f);
             EXPECT_EQ(r.RUPSupplyG, 0.0f);
         }},
        {"no RUP digestibility", [](ModelResults& r) { r.RUPDigestibility = 0; },
         [](const ModelResults& r) {
             EXPECT_EQ(r.RUPReq, 0.0f);
             // With the requirement held at 0, the balance is the whole supply.
             EXPECT_EQ(r.RUPBalance, r.RUPSupplyG);
         }},
        {"no energy for gain", [](ModelResults& r) { r.SWGFromRE = 0; },
         [](const ModelResults& r) {
             EXPECT_EQ(r.NPPerKgGain, 0.0f);
             EXPECT_EQ(r.MPAllowableADG, 0.0f);
             // With no protein-allowed gain only the 150 / 1000 term is left.
             EXPECT_EQ(r.MPAllowableADGConc, 0.15f);
         }},
        {"more energy per kg than protein can follow",
         [](ModelResults& r) { r.SWGFromRE = 0.3; }, // 3 / 0.3 = 10 > 268 / 29.4
         [](const ModelResults& r) {
             // 268 - 29.4 x 3 / 0.3 = -26; a negative protein per kg of gain gives an allowable
             // gain of 0 rather than a negative one.
             EXPECT_FLOAT_EQ(r.NPPerKgGain, -26.0f);
             EXPECT_EQ(r.MPAllowableADG, 0.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = balancedCow();
        c.change(s.Results);
        CalcEnergyProteinBalance(s);
        c.check(s.Results);
    }
}

} // namespace
