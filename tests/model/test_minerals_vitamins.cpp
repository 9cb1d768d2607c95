#include "CalfMineralFixtures.h"
#include "model/Model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

enum Record { Ca = 1, P, Mg, Cl, K, Na, S, Co, Cu, I, Fe, Mn, Se, Zn, Empty, VitA, VitD, VitE };

struct Parts {
    int record;
    double fecal, urinary, sweat, misc, pregnancy, lactation, growth;
};

void expectParts(const MineralRecord& m, const Parts& e) {
    EXPECT_FLOAT_EQ(m.Fecal, e.fecal);
    EXPECT_FLOAT_EQ(m.Urinary, e.urinary);
    EXPECT_FLOAT_EQ(m.Sweat, e.sweat);
    EXPECT_FLOAT_EQ(m.MiscMaint, e.misc);
    EXPECT_FLOAT_EQ(m.Pregnancy, e.pregnancy);
    EXPECT_FLOAT_EQ(m.Lactation, e.lactation);
    EXPECT_FLOAT_EQ(m.Growth, e.growth);
}

// Ca and P accretion on day 250 (0.02456 e^((0.05581 - 0.00007 D) D) - the same on D - 1, and
// likewise for P with 0.02743, 0.05527, 0.000075), worked in double.
constexpr double CA_PREGNANCY_250 = 7.3263575871712305;
constexpr double P_PREGNANCY_250 = 4.476944902500975;
// Growth: MW^0.22 BW^-0.22 = (700/600)^0.22 = 1.0344947565036944; WG = 0.75 / 0.96 = 0.78125.
constexpr double CA_GROWTH = 7.944596450336966; // 9.83 x 1.03449... x 0.78125
constexpr double P_GROWTH = 4.6835024971833;    // (1.2 + 4.635 x 1.03449...) x 0.78125

// A 600 kg Holstein giving 30 kg of milk on day 100, 250 days pregnant, at 28 degrees C, eating
// 20 kg DM, target live gain 0.78125 kg/day, first lactation.
TEST(MineralsVitamins, LactatingCowRequirementsWorkedByHand) {
    SimulationState s = lactatingCowForMinerals();
    CalcMineralsVitamins(s);
    const auto& t = s.Results.MineralTable;

    const Parts parts[] = {
        // Fecal BW/100 x 3.1 (milking), urinary BW/100 x 0.08, lactation 30 x 1.22 (Holstein).
        {Ca, 18.6, 0.48, 0, 0, CA_PREGNANCY_250, 36.6, CA_GROWTH},
        // Fecal DMI x 1.0 (a cow), urinary BW x 0.002, lactation 30 x 0.9.
        {P, 20, 1.2, 0, 0, P_PREGNANCY_250, 27, P_GROWTH},
        {Mg, 1.8, 0, 0, 0, 0.33, 4.5, 0.3515625},
        {Cl, 13.5, 0, 0, 0, 1.0, 34.5, 0.78125},
        // Fecal DMI x 6.1 (lactating), urinary BW x 0.038, sweat BW/100 x 0.04 (25..30 degrees).
        {K, 122, 22.8, 0.24, 0, 1.027, 45, 1.25},
        {Na, 22.8, 0, 0.6, 0, 1.39, 18.9, 1.09375},
        {S, 0, 0, 0, 0, 0, 0, 0},
        {Co, 0, 0, 0, 0, 0, 0, 0},
        {Cu, 4.26, 0, 0, 0, 2.0, 4.5, 0.8984375},
        {I, 0, 0, 0, 0, 0, 9, 0}, // milking: BW/100 x 1.5 as lactation, no misc.
        {Fe, 0, 0, 0, 0, 18, 30, 26.5625},
        {Mn, 1.2, 0, 0, 0, 0.3, 0.9, 0.546875},
        {Se, 0, 0, 0, 0, 0, 0, 0},
        {Zn, 19.8, 7.2, 0, 0, 12, 120, 18.75},
    };
    for (const Parts& p : parts) {
        SCOPED_TRACE(t[p.record].Name);
        expectParts(t[p.record], p);
        const double maintenance = p.fecal + p.urinary + p.sweat + p.misc;
        EXPECT_FLOAT_EQ(t[p.record].Maintenance, maintenance);
        if (p.record != S && p.record != Co && p.record != Se) {
            EXPECT_FLOAT_EQ(t[p.record].TotalRequired, maintenance + p.pregnancy + p.lactation + p.growth);
        }
    }
    EXPECT_FLOAT_EQ(t[S].TotalRequired, 40);     // DMI x 2
    EXPECT_FLOAT_EQ(t[Co].TotalRequired, 2.2);   // DMI x 0.11
    EXPECT_FLOAT_EQ(t[Se].TotalRequired, 6);     // DMI x 0.3
    EXPECT_FLOAT_EQ(t[VitA].TotalRequired, 66);  // BW x 0.11
    EXPECT_FLOAT_EQ(t[VitD].TotalRequired, 18);  // BW x 0.03
    EXPECT_FLOAT_EQ(t[VitE].TotalRequired, 480); // BW x 0.8, not grazing

    const std::vector<std::string> names = {"Ca", "P",  "Mg", "Cl", "K",  "Na", "S",     "Co",    "Cu",
                                            "I",  "Fe", "Mn", "Se", "Zn", "",   "Vit A", "Vit D", "Vit E"};
    for (int i = 1; i <= 18; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t[i].Name, names[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(t[i].Units, i <= 7    ? "(g/d)"
                              : i <= 14 ? "(mg/d)"
                              : i == 15 ? ""
                              : i <= 17 ? "(1000 IU/kg)"
                                        : "(IU/kg)");
    }
}

// Which minerals have a pregnancy requirement around day 190: P from day 190, Cu from day 1, the
// others from day 191.
TEST(MineralsVitamins, PregnancyRequirementsStartOnTheirDays) {
    struct Case {
        int days;
        std::vector<std::pair<int, double>> expected;
        bool othersZero; // every record not listed has 0
    };
    const Case cases[] = {
        {0, {}, true},
        {1, {{Cu, 0.5}}, true},
        {99, {{Cu, 0.5}}, true},
        {100, {{Cu, 1.5}}, true},
        {189, {{Cu, 1.5}}, true},
        // P: 0.02743 e^((0.05527 - 0.000075 x 190) x 190) - the same on day 189.
        {190, {{P, 1.7622895739861093}, {Cu, 1.5}}, true},
        {191,
         {{Ca, 2.3378360268428082},
          {P, 1.7999884017103511},
          {Mg, 0.33},
          {Cl, 1.0},
          {K, 1.027},
          {Na, 1.39},
          {Cu, 1.5},
          {Fe, 18},
          {Mn, 0.3},
          {Zn, 12}},
         true},
        {225, {{Cu, 1.5}}, false},
        {226, {{Cu, 2.0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        SimulationState s = lactatingCowForMinerals();
        s.DaysPregnant = static_cast<int16_t>(c.days);
        CalcMineralsVitamins(s);
        for (int i = 1; i <= 18; ++i) {
            SCOPED_TRACE(s.Results.MineralTable[i].Name);
            const auto listed = std::find_if(c.expected.begin(), c.expected.end(),
                                             [i](const auto& e) { return e.first == i; });
            if (listed != c.expected.end()) {
                EXPECT_FLOAT_EQ(s.Results.MineralTable[i].Pregnancy, listed->second);
            } else if (c.othersZero) {
                EXPECT_EQ(s.Results.MineralTable[i].Pregnancy, 0);
            }
        }
    }
}

// Sweat losses of K and Na: none below 25 degrees C, the low rate from 25 to 30 inclusive, the
// high rate above 30.
TEST(MineralsVitamins, SweatBandsByTemperature) {
    struct Case {
        float temperature;
        double k, na; // BW/100 x rate, BW 600
    };
    const Case cases[] = {
        {24.9f, 0, 0}, {25, 0.24, 0.6}, {30, 0.24, 0.6}, {30.1f, 2.4, 3.0}, {-20, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.temperature);
        SimulationState s = lactatingCowForMinerals();
        s.Temperature = c.temperature;
        CalcMineralsVitamins(s);
        EXPECT_FLOAT_EQ(s.Results.MineralTable[K].Sweat, c.k);
        EXPECT_FLOAT_EQ(s.Results.MineralTable[Na].Sweat, c.na);
    }
}

// Milk on day 0 in milk: Cl, K, Na, Fe and Zn count it, Ca, P, Mg, Cu and Mn do not; iodine moves
// from lactation to the other maintenance, and Ca's fecal loss drops to the dry rate.
TEST(MineralsVitamins, MilkOnDayZeroCountsForSomeMineralsOnly) {
    SimulationState s = lactatingCowForMinerals();
    s.DaysInMilk = 0;
    CalcMineralsVitamins(s);
    const auto& t = s.Results.MineralTable;
    for (int record : {Ca, P, Mg, Cu, Mn})
        EXPECT_EQ(t[record].Lactation, 0) << t[record].Name;
    EXPECT_FLOAT_EQ(t[Cl].Lactation, 34.5);
    EXPECT_FLOAT_EQ(t[K].Lactation, 45);
    EXPECT_FLOAT_EQ(t[Na].Lactation, 18.9);
    EXPECT_FLOAT_EQ(t[Fe].Lactation, 30);
    EXPECT_FLOAT_EQ(t[Zn].Lactation, 120);
    EXPECT_EQ(t[I].Lactation, 0);
    EXPECT_FLOAT_EQ(t[I].MiscMaint, 3.6); // BW/100 x 0.6
    EXPECT_FLOAT_EQ(t[Ca].Fecal, 9.24);   // BW/100 x 1.54
}

TEST(MineralsVitamins, CalciumForMilkByBreed) {
    const std::pair<const char*, double> cases[] = {
        {"Holstein", 36.6},    {"Milking Shorthorn", 36.6}, {"Jersey", 43.5},
        {"Brown Swiss", 41.1}, {"holstein", 41.1},
    };
    for (const auto& [breed, expected] : cases) {
        SCOPED_TRACE(breed);
        SimulationState s = lactatingCowForMinerals();
        s.Breed = breed;
        CalcMineralsVitamins(s);
        EXPECT_FLOAT_EQ(s.Results.MineralTable[Ca].Lactation, expected);
    }
}

// Growth stops from the second lactation once the age reaches first calving plus one interval
// (24 + 13 = 37 months here), and without a target gain.
TEST(MineralsVitamins, GrowthRequirements) {
    struct Case {
        const char* name;
        float age;
        uint8_t lactation;
        float targetSWG;
        bool grows;
    };
    const Case cases[] = {
        {"second lactation at 37 months", 37, 2, 0.75f, false},
        {"second lactation just younger", 36.9f, 2, 0.75f, true},
        {"first lactation at 37 months", 37, 1, 0.75f, true},
        {"no target gain", 30, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = lactatingCowForMinerals();
        s.Age = c.age;
        s.LactationNumber = c.lactation;
        s.Results.TargetSWG = c.targetSWG;
        CalcMineralsVitamins(s);
        const auto& t = s.Results.MineralTable;
        if (c.grows) {
            EXPECT_FLOAT_EQ(t[Ca].Growth, CA_GROWTH);
            EXPECT_FLOAT_EQ(t[Zn].Growth, 18.75);
        } else {
            for (int i = 1; i <= 18; ++i)
                EXPECT_EQ(t[i].Growth, 0) << t[i].Name;
        }
        // The total follows the growth part.
        EXPECT_FLOAT_EQ(t[Mg].TotalRequired, 1.8 + 0.33 + 4.5 + (c.grows ? 0.3515625 : 0));
    }
}

// The live gain WG = TargetSWG / 0.96 is a 32-bit value: for a target of 0.5 it is
// 0.5208333134651184, and the growth parts are that value times their factor, rounded once.
TEST(MineralsVitamins, GrowthTakesTheStoredLiveGain) {
    SimulationState s = lactatingCowForMinerals();
    s.Results.TargetSWG = 0.5f;
    CalcMineralsVitamins(s);
    const auto& t = s.Results.MineralTable;
    EXPECT_EQ(t[Mg].Growth, 0.2343749850988388f); // x 0.45
    EXPECT_EQ(t[Na].Growth, 0.7291666269302368f); // x 1.4
    EXPECT_EQ(t[Fe].Growth, 17.708332061767578f); // x 34
    EXPECT_EQ(t[Mn].Growth, 0.3645833134651184f); // x 0.7
}

// The rules that depend on the animal type, each worked for BW 600 and DMI 20.
TEST(MineralsVitamins, AnimalTypeRules) {
    struct Case {
        const char* name;
        const char* type;
        int16_t daysPregnant;
        bool grazing;
        double pFecal, kFecal, naFecal, vitA, vitE;
    };
    const Case cases[] = {
        {"lactating cow grazing", "Lactating Cow", 250, true, 20, 122, 22.8, 66, 156},
        {"dry cow", "Dry Cow", 250, false, 20, 52, 9, 66, 960},
        {"dry cow grazing", "Dry Cow", 250, true, 20, 52, 9, 66, 300},
        {"heifer up to day 259", "Replacement Heifer", 259, false, 16, 52, 9, 48, 480},
        {"heifer from day 260", "Replacement Heifer", 260, true, 16, 52, 9, 66, 156},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = lactatingCowForMinerals();
        s.AnimalType = c.type;
        s.DaysPregnant = c.daysPregnant;
        s.Grazing = c.grazing;
        CalcMineralsVitamins(s);
        const auto& t = s.Results.MineralTable;
        EXPECT_FLOAT_EQ(t[P].Fecal, c.pFecal);
        EXPECT_FLOAT_EQ(t[K].Fecal, c.kFecal);
        EXPECT_FLOAT_EQ(t[Na].Fecal, c.naFecal);
        EXPECT_FLOAT_EQ(t[VitA].TotalRequired, c.vitA);
        EXPECT_FLOAT_EQ(t[VitE].TotalRequired, c.vitE);
    }
}

// Supply: content x amount (kg for % fields, then g), absorbable with the bioavailability; a
// bioavailability of 0 supplies nothing absorbable. Density per kg DM before the change to grams.
TEST(MineralsVitamins, SupplyAbsorbableBalanceAndDensity) {
    SimulationState s = lactatingCowForMinerals();
    FeedRecord& hay = s.feed(1); // 12 kg
    hay.Ca = 1.5f;
    hay.CaBio = 0.3f;
    hay.Cu = 10;
    hay.CuBio = 0;
    hay.VitE = 20;
    FeedRecord& corn = s.feed(2); // 8 kg
    corn.Ca = 0.05f;
    corn.CaBio = 0.6f;
    corn.Cu = 4;
    corn.CuBio = 0.04f;
    corn.VitE = 5;
    CalcMineralsVitamins(s);
    const auto& t = s.Results.MineralTable;

    // Ca: 1.5/100 x 12 + 0.05/100 x 8 = 0.184 kg; absorbable 0.18 x 0.3 + 0.004 x 0.6 = 0.0564 kg.
    EXPECT_FLOAT_EQ(t[Ca].DietSupplied, 184);
    EXPECT_FLOAT_EQ(t[Ca].AbsorbableSupplied, 56.4);
    EXPECT_FLOAT_EQ(t[Ca].DietDensity, 0.0092); // 0.184 / 20, a fraction
    EXPECT_FLOAT_EQ(t[Ca].Balance, 56.4 - t[Ca].TotalRequired);
    // Cu: 10 x 12 + 4 x 8 = 152 mg; only the corn's is absorbable: 32 x 0.04 = 1.28 mg.
    EXPECT_FLOAT_EQ(t[Cu].DietSupplied, 152);
    EXPECT_FLOAT_EQ(t[Cu].AbsorbableSupplied, 1.28);
    EXPECT_FLOAT_EQ(t[Cu].DietDensity, 7.6);
    // Vitamins count whole: 20 x 12 + 5 x 8 = 280 IU.
    EXPECT_FLOAT_EQ(t[VitE].DietSupplied, 280);
    EXPECT_FLOAT_EQ(t[VitE].AbsorbableSupplied, 280);
    EXPECT_FLOAT_EQ(t[VitE].Balance, 280 - 480);
    EXPECT_FLOAT_EQ(t[VitE].DietDensity, 14);
}

// Without intake nothing is per kg: densities and the requirements scaled by intake are 0.
TEST(MineralsVitamins, NoIntake) {
    SimulationState s = lactatingCowForMinerals();
    s.feed(1).Ca = 1;
    s.TotalDMI = 0;
    CalcMineralsVitamins(s);
    const auto& t = s.Results.MineralTable;
    EXPECT_EQ(t[Ca].DietDensity, 0);
    EXPECT_FLOAT_EQ(t[Ca].DietSupplied, 120);
    EXPECT_EQ(t[P].Fecal, 0);
    EXPECT_EQ(t[S].TotalRequired, 0);
    EXPECT_EQ(t[Se].TotalRequired, 0);
}

TEST(MineralsVitamins, RecordFifteenStaysEmpty) {
    for (const char* type : {"Lactating Cow", "Young Calf"}) {
        SCOPED_TRACE(type);
        SimulationState s = lactatingCowForMinerals();
        s.AnimalType = type;
        s.CalfBodyWeight = 45;
        for (FeedRecord& f : s.Feeds)
            f.Ca = f.Zn = f.VitA = 1;
        CalcMineralsVitamins(s);
        EXPECT_EQ(s.Results.MineralTable[Empty], MineralRecord{});
    }
}

// A young calf: requirements per kg of intake from the milk-only column until anything but milk
// is eaten; the factorial parts are cleared whatever the inputs left, and all of the supply is
// absorbable.
TEST(MineralsVitamins, YoungCalfRequirementColumns) {
    struct Case {
        const char* name;
        float starterDMI;
        double ca, p, mg, na, s, fe;
    };
    // DMI 1 kg: the factors themselves.
    const Case cases[] = {
        {"milk only", 0, 10, 7.5 / 0.9, 0.7, 1.0, 2.9, 100},
        {"with starter", 0.1f, 7, 4.5 / 0.78, 1.0, 1.5, 2, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = youngCalf({wholeMilk(0.5f), starterPellet(0.5f)});
        s.feed(1).Ca = 0.9f;
        s.feed(1).CaBio = 0; // ignored for a calf
        s.Results.CalfStarterDMI = c.starterDMI;
        CalcMineralsVitamins(s);
        const auto& t = s.Results.MineralTable;
        EXPECT_FLOAT_EQ(t[Ca].TotalRequired, c.ca);
        EXPECT_FLOAT_EQ(t[P].TotalRequired, c.p);
        EXPECT_FLOAT_EQ(t[Mg].TotalRequired, c.mg);
        EXPECT_FLOAT_EQ(t[Na].TotalRequired, c.na);
        EXPECT_FLOAT_EQ(t[S].TotalRequired, c.s);
        EXPECT_FLOAT_EQ(t[Fe].TotalRequired, c.fe);
        EXPECT_FLOAT_EQ(t[K].TotalRequired, 6.5);
        EXPECT_FLOAT_EQ(t[I].TotalRequired, 0.25);
        EXPECT_FLOAT_EQ(t[VitA].TotalRequired, 4.95); // 0.11 x 45 kg
        EXPECT_FLOAT_EQ(t[VitE].TotalRequired, 50);
        for (int i = 1; i <= 18; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(t[i].Maintenance, 0);
            EXPECT_EQ(t[i].Pregnancy, 0);
            EXPECT_EQ(t[i].Lactation, 0);
            EXPECT_EQ(t[i].Growth, 0);
        }
        // 0.9 % of 0.5 kg = 4.5 g, all of it absorbable.
        EXPECT_FLOAT_EQ(t[Ca].AbsorbableSupplied, 4.5);
        EXPECT_FLOAT_EQ(t[Ca].Balance, 4.5 - c.ca);
    }
}

// The wanted concentration weighs milk, the feed named "Calf Starter" and the rest by intake.
// The starter is known by its name: a starter under another name counts with the milk feeds.
TEST(MineralsVitamins, YoungCalfDesiredDensityByFeedGroup) {
    SimulationState s = youngCalf({
        wholeMilk(0.4f),                                                       // milk group
        starterPellet(0.2f),                                                   // milk group (not the name)
        makeCalfFeed("Calf Starter", "Energy Source", 0.3f, 0, 0, 0, 0, 0, 0), // starter group
        makeFeed("Hay", "Grass/Legume Forage", 0.1f),                          // other group
    });
    s.Results.CalfStarterDMI = 0.6f;
    CalcMineralsVitamins(s);
    const auto& t = s.Results.MineralTable;
    // M = 0.6, S = 0.3, O = 0.1, DMI = 1.0.
    EXPECT_FLOAT_EQ(t[Ca].DesiredDensity, 0.6 * 1.0 + 0.3 * 0.7 + 0.1 * 0.6);
    EXPECT_FLOAT_EQ(t[Na].DesiredDensity, 0.6 * 0.4 + 0.3 * 0.15 + 0.1 * 0.14);
    EXPECT_FLOAT_EQ(t[I].DesiredDensity, 0.6 * 0.5 + 0.3 * 0.25 + 0.1 * 0.25);
    EXPECT_FLOAT_EQ(t[VitA].DesiredDensity, 0.6 * 9 + 0.4 * 4);
    EXPECT_FLOAT_EQ(t[VitE].DesiredDensity, 0.6 * 50 + 0.4 * 25);
    EXPECT_EQ(t[Empty].DesiredDensity, 0);

    // Another animal type keeps the calf's values.
    s.AnimalType = "Dry Cow";
    CalcMineralsVitamins(s);
    EXPECT_FLOAT_EQ(t[Ca].DesiredDensity, 0.87);
}

TEST(MineralsVitamins, YoungCalfWithoutIntakeHasNoDensities) {
    SimulationState s = youngCalf({wholeMilk()});
    s.TotalDMI = 0;
    s.Results.MineralTable[Ca].DesiredDensity = 5;
    CalcMineralsVitamins(s);
    EXPECT_EQ(s.Results.MineralTable[Ca].DesiredDensity, 0);
    EXPECT_EQ(s.Results.MineralTable[Ca].DietDensity, 0);
    EXPECT_EQ(s.Results.MineralTable[Ca].TotalRequired, 0);
}

} // namespace
