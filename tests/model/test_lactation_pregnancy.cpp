/*
 * Checks the pregnancy, lactation and breed calculations. Each test changes the inputs under test
 * on a makeLactatingCow state, makes one call and compares the results against worked values.
 * CalcPregnancy caps DaysPregnant at 279, writes the capped value back, and gives zero
 * requirements before day 190. CalcLactation zeroes its results when there is no milk, except
 * NElMilk.
 */
#include "SupplyFixtures.h"

#include <gtest/gtest.h>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

// storedDays is DaysPregnant after the call, which shows the cap at 279.
struct PregnancyCase {
    const char* name;
    int16_t daysPregnant;
    float calfBirthWeight;
    int16_t storedDays; // after the run
    double conceptus, adg, me, mp;
};

// R = calf birth weight / 45. From day 190: conceptus (18 + 0.665 x (D - 190)) x R kg,
// gain 665 x R g/day, ME R x (0.00318 x D - 0.0352) / 0.14, MP (0.69 x D - 69.2) x R / 0.33.
TEST(CalcPregnancy, RequirementsFromDay190) {
    // Worked: on day 190, 0.00318 x 190 - 0.0352 = 0.569 and 0.69 x 190 - 69.2 = 61.9. The smaller
    // calf has R = 40.5 / 45 = 0.9, and on day 200 its conceptus is (18 + 6.65) x R, from 24.65
    // kg.
    const PregnancyCase cases[] = {
        {"day 189", 189, 45, 189, 0, 0, 0, 0},
        {"day 190", 190, 45, 190, 18, 665, 0.569 / 0.14, 61.9 / 0.33},
        {"day 279", 279, 45, 279, 18 + 0.665 * 89, 665, (0.00318 * 279 - 0.0352) / 0.14,
         (0.69 * 279 - 69.2) / 0.33},
        {"day 300 counts as 279", 300, 45, 279, 18 + 0.665 * 89, 665, (0.00318 * 279 - 0.0352) / 0.14,
         (0.69 * 279 - 69.2) / 0.33},
        {"smaller calf", 200, 40.5f, 200, 24.65 * 0.9, 665 * 0.9, 0.9 * (0.636 - 0.0352) / 0.14,
         (138 - 69.2) * 0.9 / 0.33},
    };
    for (const PregnancyCase& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = makeLactatingCow();
        s.DaysPregnant = c.daysPregnant;
        s.CalfBirthWeight = c.calfBirthWeight;
        // These values are left over from an earlier run, so the day 189 case shows they are
        // overwritten with 0 rather than kept.
        s.Results.ConceptusWeight = 50; // from an earlier run
        s.Results.MEPreg = 5;
        CalcPregnancy(s);
        const ModelResults& r = s.Results;
        EXPECT_EQ(s.DaysPregnant, c.storedDays);
        expectWorked(r.ConceptusWeight, c.conceptus, "ConceptusWeight");
        expectWorked(r.ADGPreg, c.adg, "ADGPreg");
        expectWorked(r.MEPreg, c.me, "MEPreg");
        expectWorked(r.MPPreg, c.mp, "MPPreg");
        expectWorked(r.NElPreg, 0.64 * c.me, "NElPreg");
    }
}

// 30 kg of milk with 4% fat, 3.1% true protein and 4.8% lactose.
SimulationState milking(float lactose) {
    SimulationState s = makeLactatingCow();
    s.MilkProduction = 30;
    s.MilkFat = 4;
    s.MilkTrueProtein = 3.1f;
    s.MilkLactose = lactose;
    return s;
}

TEST(CalcLactation, MilkEnergyProteinAndFat) {
    struct Case {
        const char* name;
        float lactose;
        double lactoseEnergy; // Mcal/kg milk
    };
    // A lactose of 0 makes the lactose term a fixed 0.192 Mcal/kg instead of 0.0395 x lactose.
    for (const Case& c : {Case{"with lactose", 4.8f, 0.0395 * 4.8}, Case{"lactose unknown", 0, 0.192}}) {
        SCOPED_TRACE(c.name);
        SimulationState s = milking(c.lactose);
        CalcLactation(s);
        const ModelResults& r = s.Results;
        // True protein back to crude protein by / 0.93.
        const double perKg = 0.0929 * 4 + 0.0547 * 3.1 / 0.93 + c.lactoseEnergy;
        expectWorked(r.NElPerKgMilk, perKg, "NElPerKgMilk");
        expectWorked(r.NElMilk, perKg * 30, "NElMilk");
        EXPECT_EQ(r.NElLact, r.NElMilk);
        // 30 kg x 3.1 % gives 0.93 kg of protein and 30 kg x 4 % gives 1.2 kg of fat. MPLact is
        // that protein over 0.67, in grams, and FCM = 0.4 x 30 + 15 x 1.2 = 30 kg.
        expectWorked(r.MilkProteinYield, 0.93, "MilkProteinYield");
        expectWorked(r.MilkFatYield, 1.2, "MilkFatYield");
        expectWorked(r.MPLact, 0.93 / 0.67 * 1000, "MPLact");
        expectWorked(r.FCM, 0.04 * 15 * 30 + 0.4 * 30, "FCM");
    }
}

TEST(CalcLactation, NoMilkClearsTheLactationResults) {
    SimulationState s = milking(4.8f);
    CalcLactation(s);
    // Keeps the milk energy of the first run to show that the no-milk run leaves it in place.
    const float milkEnergy = s.Results.NElMilk;
    s.MilkProduction = 0;
    CalcLactation(s);
    const ModelResults& r = s.Results;
    for (const float value : {r.NElPerKgMilk, r.NElLact, r.MilkProteinYield, r.MilkFatYield, r.MPLact, r.FCM})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(r.NElMilk, milkEnergy); // not part of the clearing
}

// The match is exact: a different case, a trailing space or a doubled space gives 0.
TEST(Breeds, MatureWeightByExactName) {
    struct Case {
        const char* breed;
        int16_t weight;
    };
    const Case cases[] = {
        {"Ayrshire", 545}, {"Brown Swiss", 682},       {"Guernsey", 500}, {"Holstein", 682},
        {"Jersey", 454},   {"Milking Shorthorn", 568}, {"holstein", 0},   {"Holstein ", 0},
        {"", 0},           {"Brown  Swiss", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breed);
        EXPECT_EQ(MatureWeightByBreed(c.breed), c.weight);
    }
}

TEST(Breeds, CalfBirthWeightFromMatureWeight) {
    SimulationState s = makeLactatingCow();
    s.MatureWeight = 682;
    // The product is worked in double and rounded to float once; a MatureWeight of 0 gives 0.
    EXPECT_EQ(CalfBirthWeightFromMW(s), static_cast<float>(682 * 0.06275)); // 42.7955 kg
    s.MatureWeight = 0;
    EXPECT_EQ(CalfBirthWeightFromMW(s), 0);
}

} // namespace
