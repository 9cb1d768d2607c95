/*
 * Tests CalcSummary on a state whose balances are filled in by hand, so each summary value can be
 * worked from a few numbers. It covers the condition-score sentence, diet densities and forage
 * fibre, weight change and the protein it needs or frees, and the NEl, ME and MP balances. It also
 * covers the milk that energy and protein allow and the requirements per kg of predicted intake.
 * summaryCow starts from balancedCow and sets the results CalcSummary reads; each test overrides
 * only what it varies before calling CalcSummary.
 */
#include "RequirementFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

// The balanced cow after the balances: 40 Mcal NEl against 37 of uses, 2180 g MP supplied.
SimulationState summaryCow() {
    // The values set here are inputs CalcSummary reads; row 3 of the balance table is the energy
    // balance, whose sign decides between losing and gaining condition.
    SimulationState s = balancedCow();
    s.MilkProduction = 40;
    ModelResults& r = s.Results;
    r.MPBact = 1280;
    r.DigRUPOut = 0.8f;
    r.NEgSupply = 24;
    r.NDFIntake = 7;
    r.ADFIntake = 4;
    r.NPPerKgGain = 142;
    r.TargetADG = 0.3f;
    r.BalanceTable[3].Total = 3;
    r.DaysToChangeCS = 120;
    return s;
}

// Days are rounded half to even and shown as "> 305" once past 305; whether the sentence reads
// lose or gain follows the energy balance, not the sign of the days, and heifers always get the
// fixed sentence.
TEST(CalcSummary, ConditionScoreSentence) {
    struct Case {
        const char* name;
        const char* type;
        float energyBalance; // Total of row 3
        float days;
        const char* expected;
    };
    const Case cases[] = {
        {"heifer", "Replacement Heifer", -3, -12, "No changes in condition score for heifers."},
        {"losing 12.6 days", "Lactating Cow", -3, -12.6f, "Days to lose one condition score :   13"},
        {"losing 305 days", "Lactating Cow", -3, -305, "Days to lose one condition score :   305"},
        {"losing 305.5 days", "Lactating Cow", -3, -305.5f, "Days to lose one condition score :  > 305"},
        {"gaining just over 305 days", "Dry Cow", 3, std::nextafter(305.0f, 400.0f),
         "Days to gain one condition score :  > 305"},
        {"gaining 0.4 days", "Dry Cow", 3, 0.4f, "Days to gain one condition score :   0"},
        {"gaining 2.5 days: halves to even", "Dry Cow", 3, 2.5f, "Days to gain one condition score :   2"},
        {"gaining 3.5 days: halves to even", "Dry Cow", 3, 3.5f, "Days to gain one condition score :   4"},
        {"no balance at all counts as gaining", "Dry Cow", 0, 9999,
         "Days to gain one condition score :  > 305"},
        {"direction from the whole balance", "Dry Cow", -1, 50, "Days to lose one condition score :   50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = summaryCow();
        s.AnimalType = c.type;
        s.Results.BalanceTable[3].Total = c.energyBalance;
        s.Results.DaysToChangeCS = c.days;
        CalcSummary(s);
        EXPECT_EQ(s.Results.CSChangeText, c.expected);
    }
}

// DietNDF and DietADF come from the NDFIntake 7 and ADFIntake 4 set in summaryCow over 20 kg,
// giving 0.35 and 0.2 rather than the feeds' own fibre; forage NDF follows each feed's energy
// class, so the forage-category pellets are left out.
TEST(CalcSummary, DietDensitiesAndForageFibre) {
    SimulationState s = summaryCow();
    FeedRecord forageConcentrate = makeFeed("Pellets", "Grass/Legume Forage", 10);
    forageConcentrate.EnergyEqClass = "Concentrate";
    forageConcentrate.NDF = 50;
    FeedRecord hulls = makeFeed("Hulls", "By-Product/Other", 5);
    hulls.EnergyEqClass = "Forage";
    hulls.NDF = 40;
    FeedRecord hay = makeFeed("Hay", "Grass/Legume Forage", 8);
    hay.EnergyEqClass = "Forage";
    hay.NDF = 60;
    s = withFeeds(s, {forageConcentrate, hulls, hay});
    s.TotalDMI = 20;
    CalcSummary(s);
    const ModelResults& r = s.Results;
    EXPECT_FLOAT_EQ(r.ForageNDFIntake, 6.8f); // 0.4 x 5 + 0.6 x 8: the forage class, whatever the category
    EXPECT_FLOAT_EQ(r.DietNDF, 0.35f);
    EXPECT_FLOAT_EQ(r.DietADF, 0.2f);
    EXPECT_EQ(r.DietME, 3.0f);
    EXPECT_EQ(r.DietNEl, 2.0f);
    EXPECT_EQ(r.DietNEg, 1.2f);
    EXPECT_EQ(r.TargetADGOut, 0.3f);
    EXPECT_FLOAT_EQ(r.TargetADGConc, 0.45f); // + 150 g of conceptus
}

// Each balance is picked to give exactly one kilogram of gain or loss per day for its type; dry
// and lactating cows need different Mcal per kilogram gained, and heifers show no change whatever
// the balance.
TEST(CalcSummary, WeightChangeFromTheEnergyBalance) {
    struct Case {
        const char* name;
        const char* type;
        float energyBalance; // Mcal/day NEl left; all uses set to 0
        float bwChange;
        float mpForGain, rupForGain, mpFromLoss, rupFromLoss;
    };
    const Case cases[] = {
        // 142 g NP/kg: gain needs 142 / 0.492 g MP/kg, RUP at 0.8 digestibility; loss yields 0.67 x 142
        {"dry cow gaining", "Dry Cow", 6.4f, 1, 288.617886f, 360.772358f, 0, 0},
        {"dry cow losing", "Dry Cow", -4.92f, -1, 0, 0, 95.14f, 118.925f},
        {"lactating cow gaining", "Lactating Cow", 5.12f, 1, 288.617886f, 360.772358f, 0, 0},
        {"lactating cow losing", "Lactating Cow", -4.92f, -1, 0, 0, 95.14f, 118.925f},
        {"no balance", "Lactating Cow", 0, 0, 0, 0, 0, 0},
        {"heifer, whatever its balance", "Replacement Heifer", 6.4f, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = summaryCow();
        s.AnimalType = c.type;
        ModelResults& r = s.Results;
        r.NElSupply = c.energyBalance;
        // With every use zeroed, the energy balance equals NElSupply.
        r.NElPreg = r.NEmTotal = r.NElLact = r.NEGrowth = 0;
        CalcSummary(s);
        EXPECT_EQ(r.BWChange, c.bwChange);
        EXPECT_FLOAT_EQ(r.MPForBWGain, c.mpForGain);
        EXPECT_FLOAT_EQ(r.RUPForBWGain, c.rupForGain);
        EXPECT_FLOAT_EQ(r.MPFromBWLoss, c.mpFromLoss);
        EXPECT_FLOAT_EQ(r.RUPFromBWLoss, c.rupFromLoss);
        // Zero protein freed by loss must be stored as +0, so a signed display never shows -0.
        EXPECT_FALSE(std::signbit(r.MPFromBWLoss)); // never -0
    }
}

// Kept once for the summary panel and the reports, for heifers as for cows.
TEST(CalcSummary, BalancesAndTheDegradableProteinShare) {
    // Both types must give the same balances and share, since these are kept once for either.
    for (const char* type : {"Lactating Cow", "Replacement Heifer"}) {
        SCOPED_TRACE(type);
        SimulationState s = summaryCow();
        s.AnimalType = type;
        ModelResults& r = s.Results;
        r.MEPreg = 2, r.MEMaint = 6, r.MEGrowth = 3.5f;
        r.DigRUPOut = 0.75f;
        r.RDPFracCP = 0.625f;
        CalcSummary(s);
        EXPECT_EQ(r.NElBalance, 3.0);           // 40 - (3 + 10 + 22 + 2)
        EXPECT_EQ(r.MEBalance, 48.5);           // 60 - (2 + 6 + 3.5)
        EXPECT_EQ(r.MPBalance, 180.0);          // 750 + 1280 + 100 - (100 + 700 + 1000 + 150)
        EXPECT_DOUBLE_EQ(r.RDPShareOfDM, 10.0); // 3200 g of 20 kg is 16 %, 62.5 % of it degradable
    }
    // Without intake there is no share to take.
    SimulationState s = summaryCow();
    // With zero intake the share is 0 rather than a division by zero.
    s.TotalDMI = 0;
    CalcSummary(s);
    EXPECT_EQ(s.Results.RDPShareOfDM, 0.0);
}

// Milk allowed is the spare energy or protein over the per-kg lactation need, times the milk; no
// milk, or no lactation energy, gives 0 for energy instead of dividing by zero.
TEST(CalcSummary, MilkTheRationAllows) {
    struct Case {
        const char* name;
        float milk;
        float neGrowth;
        float nelLact;
        float nelMilk, mpMilk;
    };
    const Case cases[] = {
        // (40 - 10 - 3 - 2) / 22 x 40 and (2180 - 700 - 100 - 150) / 1000 x 40
        {"energy and protein to spare", 40, 2, 22, 45.4545441f, 49.2f},
        // 27 Mcal left after maintenance and pregnancy pass the test; growth then takes 30
        {"growth needs more than is left", 40, 30, 22, -5.45454545f, 49.2f},
        {"no milk", 0, 2, 22, 0, 0},
        {"no energy for lactation", 40, 2, 0, 0, 49.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = summaryCow();
        s.MilkProduction = c.milk;
        s.Results.NEGrowth = c.neGrowth;
        s.Results.NElLact = c.nelLact;
        CalcSummary(s);
        EXPECT_FLOAT_EQ(s.Results.NElAllowableMilk, c.nelMilk);
        EXPECT_FLOAT_EQ(s.Results.MPAllowableMilk, c.mpMilk);
    }
}

// A heifer's energy need is counted in ME up to day 259 and in net energy from day 260; Ca 110 /
// 22 = 5 and P 66 / 22 = 3 g/kg, all 0 without predicted intake, while DCAD does not depend on
// intake.
TEST(CalcSummary, RequirementsPerKgOfPredictedIntake) {
    struct Case {
        const char* name;
        const char* type;
        int16_t daysPregnant;
        float predictedDMI;
        float energy; // Mcal/kg
    };
    const Case cases[] = {
        {"cow in net energy", "Lactating Cow", 200, 22, 37.0f / 22},      // 3 + 10 + 22 + 2
        {"heifer in ME to day 259", "Replacement Heifer", 259, 22, 0.5f}, // (2 + 6 + 3) / 22
        {"heifer in net energy from day 260", "Replacement Heifer", 260, 22, 37.0f / 22},
        {"no predicted intake", "Lactating Cow", 200, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = summaryCow();
        s.AnimalType = c.type;
        s.DaysPregnant = c.daysPregnant;
        ModelResults& r = s.Results;
        r.PredictedDMI = c.predictedDMI;
        r.MEPreg = 2;
        r.MEMaint = 6;
        r.MEGrowth = 3;
        r.MineralTable[1].TotalRequired = 110;  // Ca g/day
        r.MineralTable[2].TotalRequired = 66;   // P g/day
        r.MineralTable[6].DietDensity = 0.002f; // Na 0.2 %
        r.MineralTable[5].DietDensity = 0.012f; // K 1.2 %
        r.MineralTable[7].DietDensity = 0.002f; // S 0.2 %
        r.MineralTable[4].DietDensity = 0.003f; // Cl 0.3 %
        CalcSummary(s);
        const bool fed = c.predictedDMI > 0;
        EXPECT_FLOAT_EQ(r.EnergyReqPerKgDMI, c.energy);
        EXPECT_FLOAT_EQ(r.MPReqPerKgDMI, fed ? 1950.0f / 22 : 0); // 100 + 700 + 1000 + 150
        EXPECT_FLOAT_EQ(r.CaReqPerKgDMI, fed ? 5.0f : 0);
        EXPECT_FLOAT_EQ(r.PReqPerKgDMI, fed ? 3.0f : 0);
        EXPECT_FLOAT_EQ(r.DCAD, 184.8f); // 435 x 0.2 + 256 x 1.2 - (624 x 0.2 + 282 x 0.3)
    }
}

} // namespace
