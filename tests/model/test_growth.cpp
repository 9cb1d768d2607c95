/*
 * Checks two growth computations against hand-worked numbers. CalcTargetWeights sets the target
 * ages, weights and daily gains toward breeding and the first three calvings, and picks the gain
 * the animal aims at. CalcGrowth turns the chosen gain into shrunk and empty body gains and the
 * energy, protein and dry matter they need. Each test copies a fixture state (makeLactatingCow or
 * growingHeifer), changes only the inputs its case is about, runs one function and compares named
 * results exactly. The CalcGrowth tests preset the result fields it reads, such as SBW, NEgSupply
 * and the intake shares, instead of running the steps before it.
 */
#include "RequirementFixtures.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

// Expectations worked from the formulas in double, each result rounded to a float as it is stored.

TEST(CalcTargetWeights, FactoryDefaultCow) {
    SimulationState s = makeLactatingCow(); // 65 months, 650 kg, mature 650, calving at 24, every 12
    // These nonzero presets are expected to be overwritten; all three end at 0 below.
    s.Results.TargetADG = 0.3f;
    s.Results.TgtADGBreeding = 0.4f; // a previous run's gains are not kept
    s.Results.TgtADGCalving1 = 0.4f;
    // The target weights are fractions of the mature 650 kg: 357.5 = 0.55 x 650, 533 = 0.82 x 650,
    // 598 = 0.92 x 650, 650 = 1.0 x 650.
    CalcTargetWeights(s);
    expectResults(s.Results, {
                                 {"SBW", 624.0f},
                                 {"TgtAgeCalving1", 24.0f},
                                 {"TgtAgeCalving2", 36.0f},
                                 {"TgtAgeCalving3", 48.0f},
                                 {"TgtAgeBreeding", 14.7894735f}, // 24 - 280 / 30.4
                                 {"TgtWtBreeding", 357.5f},
                                 {"TgtWtCalving1", 533.0f},
                                 {"TgtWtCalving2", 598.0f},
                                 {"TgtWtCalving3", 650.0f},
                                 {"TgtADGBreeding", 0.0f}, // both targets are past
                                 {"TgtADGCalving1", 0.0f},
                                 {"TgtADGCalving2", 0.17817983f},  // 65 / 364.8
                                 {"TgtADGCalving3", 0.142543852f}, // 52 / 364.8
                                 {"HeiferADGBreeding", 0.0f},
                                 {"TargetADG", 0.0f}, // at or past the third calving
                             });
}

TEST(CalcTargetWeights, HeiferGainsToBreedingAndCalving) {
    SimulationState s = growingHeifer();
    CalcTargetWeights(s);
    expectResults(s.Results, {
                                 {"TgtADGBreeding", 0.738324225f}, // 107.5 / ((14.789474 - 10) x 30.4)
                                 {"TgtADGCalving1", 0.664943635f}, // 283 / (14 x 30.4)
                                 {"HeiferADGBreeding", 0.738324225f},
                                 {"TargetADG", 0.738324225f}, // open heifer: gain to breeding
                             });

    // Pregnant at 20 months, past the breeding age of 14.79: the calving gain uses body weight
    // less conceptus, 480 - 10 = 470, over the 4 months left to 24. SBW is 0.96 x 480, with the
    // conceptus not taken off.
    s.Age = 20;
    s.BodyWeight = 480;
    s.DaysPregnant = 150;
    s.Results.ConceptusWeight = 10;
    CalcTargetWeights(s);
    expectResults(s.Results, {
                                 {"SBW", 460.799988f},
                                 {"TgtADGBreeding", 0.0f},
                                 {"TgtADGCalving1", 0.518092096f}, // (533 - 470) / (4 x 30.4)
                                 {"HeiferADGBreeding", 0.0f},      // past the breeding age
                                 {"TargetADG", 0.518092096f},      // pregnant: gain to calving
                             });
}

TEST(CalcTargetWeights, HeiferTargetGainIsNeverNegative) {
    struct Case {
        const char* name;
        float age;
        float bodyWeight;
        int16_t daysPregnant;
        float breedingGain; // TgtADGBreeding, not floored
    };
    // The first case has 357.5 - 400 = -42.5 kg to go, so the raw breeding gain is negative.
    const Case cases[] = {
        {"heavier than the breeding target", 10, 400, 0, -0.291895628f}, // -42.5 / ((14.789474 - 10) x 30.4)
        {"open past the breeding age", 16, 380, 0, 0.0f},
        {"pregnant past the first calving age", 25, 560, 200, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = growingHeifer();
        s.Age = c.age;
        s.BodyWeight = c.bodyWeight;
        s.DaysPregnant = c.daysPregnant;
        s.Results.TargetADG = 0.9f;
        CalcTargetWeights(s);
        // TgtADGBreeding keeps its computed value even when negative; only the two gains checked
        // next are floored at 0.
        EXPECT_EQ(s.Results.TgtADGBreeding, c.breedingGain);
        EXPECT_EQ(s.Results.HeiferADGBreeding, 0.0f);
        EXPECT_EQ(s.Results.TargetADG, 0.0f);
    }
}

TEST(CalcTargetWeights, CowTargetGainBySegmentOfLife) {
    struct Case {
        const char* name;
        float age;
        float expected;
    };
    // From the breeding age on, the row aims at the first calving weight (533 - 350 = 183), not
    // the breeding weight. At the breeding age the span is 24 - 14.7894735 = 9.2105265 months.
    const Case cases[] = {
        {"younger than the breeding age: no row applies", 12, 0.0f},
        {"at the breeding age", 14.7894735f, 0.653571427f},      // 183 / (9.2105265 x 30.4)
        {"between breeding and first calving", 20, 1.50493419f}, // 183 / (4 x 30.4)
        {"at the first calving", 24, 0.17817983f},
        {"at the second calving", 36, 0.142543852f},
        {"at the third calving", 48, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = makeLactatingCow();
        s.AnimalType = "Dry Cow";
        s.Age = c.age;
        // At 350 kg the animal is below every target. The rows at the first and second calving
        // give the same gains as the 650 kg cow, because those gains run between two target
        // weights.
        s.BodyWeight = 350;
        s.Results.TargetADG = 0.9f;
        CalcTargetWeights(s);
        EXPECT_EQ(s.Results.TargetADG, c.expected);
    }
}

TEST(CalcTargetWeights, NoCalvingIntervalAsksNoGainBetweenCalvings) {
    SimulationState s = makeLactatingCow();
    // With no interval, all three calving ages fall at 24 months. The spans between calvings are 0
    // months, and both gains are expected to be 0 rather than keep their 0.2 presets.
    s.CalvingInterval = 0;
    s.Results.TgtADGCalving2 = 0.2f;
    s.Results.TgtADGCalving3 = 0.2f;
    CalcTargetWeights(s);
    EXPECT_EQ(s.Results.TgtAgeCalving3, 24.0f);
    EXPECT_EQ(s.Results.TgtADGCalving2, 0.0f);
    EXPECT_EQ(s.Results.TgtADGCalving3, 0.0f);
}

TEST(CalcGrowth, HeiferGrowingAtTheDesiredGain) {
    SimulationState s = growingHeifer();
    // UseTargetADG is off in this fixture, so the shrunk gain comes from DesiredADG. EBG is 0.956
    // x 0.672 and EQEBW is 0.891 x EQSBW.
    CalcGrowth(s);
    expectResults(s.Results, {
                                 {"SRWScale", 0.766025662f}, // 478 / 624
                                 {"EQSBW", 183.846161f},
                                 {"EnergyAllowableADG", 0.77137804f},
                                 {"TargetSWG", 0.671999991f}, // 0.96 x 700 / 1000, TargetADG unused
                                 {"ReserveGain", 0.0f},
                                 {"EQEBW", 163.806931f},
                                 {"EBG", 0.642431974f},
                                 {"EnergyAllowableADGConc", 0.77137804f}, // no conceptus gain
                                 {"REGrowth", 1.78940773f},
                                 {"NEGrowth", 1.78940773f}, // a heifer's is REGrowth
                                 {"NPGrowth", 127.487411f},
                                 {"EffMPGrowth", 0.624415398f}, // (83.4 - 0.114 x EQSBW) / 100
                                 {"MPGrowth", 204.170837f},
                                 {"ReserveEnergy", 0.0f},
                                 {"DMIForGrowth", 2.0f}, // 6 - 4, the lactating intake not taken off
                                 {"MEGrowth", 3.97646165f},
                             });
    // SWGFromRE is held in double, so it is compared at double precision, unlike the float results
    // above.
    EXPECT_DOUBLE_EQ(s.Results.SWGFromRE, 0.7405228906740388); // 13.91 x 2^0.9116 x EQSBW^-0.6837
}

TEST(CalcGrowth, PregnantCowPastFirstCalving) {
    SimulationState s = growingHeifer();
    s.AnimalType = "Lactating Cow";
    s.Age = 30;
    s.UseTargetADG = true;
    s.TotalDMI = 20;
    // The result fields set here replace those of the heifer fixture, so every expected value
    // below follows from them.
    ModelResults& r = s.Results;
    r.SBW = 576;
    r.ConceptusWeight = 20;
    r.NEAvailGain = 3;
    r.TargetADG = 0.3f;
    r.ADGPreg = 150;
    r.NEmSupply = 36;
    r.NEgSupply = 24;
    r.DMIMaintTotal = 8;
    r.DMIPreg = 1.2f;
    r.DMILactating = 18;
    // MEGrowth below is NEGrowth / NEgToME: 1.98965 / 0.48 = 4.1451. The heifer's 1.7894 / 3.9765
    // gives the fixture's 0.45.
    r.NEgToME = 0.48f;
    CalcGrowth(s);
    expectResults(s.Results, {
                                 {"EQSBW", 425.910278f}, // (576 - 20) x 478 / 624
                                 {"EnergyAllowableADG", 0.628542781f},
                                 {"TargetSWG", 0.288000017f}, // 0.96 x TargetADG
                                 {"EBG", 0.27532801f},
                                 {"EnergyAllowableADGConc", 0.438000023f}, // 0.15 + EBG / 0.956
                                 {"REGrowth", 1.32643652f},
                                 {"NEGrowth", 1.98965478f}, // REGrowth x 36 / 24
                                 {"NPGrowth", 38.1867714f},
                                 {"EffMPGrowth", 0.348462284f},
                                 {"MPGrowth", 109.586525f},
                                 {"DMIForGrowth", -7.19999981f}, // 20 - 8 - 1.2 - 18
                                 {"MEGrowth", 4.14511442f},
                             });
    EXPECT_DOUBLE_EQ(s.Results.SWGFromRE, 0.6034010569414173);
}

TEST(CalcGrowth, DesiredGainInGramsIsARealDivision) {
    struct Case {
        const char* name;
        int16_t desiredADG;
        float expected;
    };
    // With whole-number division, any amount under 1000 g would give a target of 0. The 999 g case
    // tells the two ways of dividing apart.
    const Case cases[] = {
        {"700 g", 700, 0.672f},   // 0.96 x 0.7, not 0.96 x (700 \ 1000) = 0
        {"999 g", 999, 0.95904f}, // 0.96 x 0.999
        {"1500 g", 1500, 1.44f},
        {"none", 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = growingHeifer();
        s.DesiredADG = c.desiredADG;
        CalcGrowth(s);
        EXPECT_EQ(s.Results.TargetSWG, c.expected);
    }
}

TEST(CalcGrowth, NoGainAskedNeedsNoEnergyOrProtein) {
    SimulationState s = growingHeifer();
    s.DesiredADG = 0;
    // With no gain asked and no energy left for gain, each growth requirement is expected to be
    // exactly 0. The 120 g of conceptus gain still gives 0.12 kg.
    s.Results.NEAvailGain = 0;
    s.Results.ADGPreg = 120;
    CalcGrowth(s);
    const ModelResults& r = s.Results;
    EXPECT_EQ(r.SWGFromRE, 0.0);
    EXPECT_EQ(r.EnergyAllowableADG, 0.0f);
    EXPECT_EQ(r.EnergyAllowableADGConc, 0.12f); // the conceptus alone, younger than first calving
    EXPECT_EQ(r.REGrowth, 0.0f);
    EXPECT_EQ(r.NPGrowth, 0.0f);
    EXPECT_EQ(r.MPGrowth, 0.0f);
    EXPECT_EQ(r.MEGrowth, 0.0f);
}

TEST(CalcGrowth, EfficiencyOfProteinUseMeetsAtStandardWeight) {
    SimulationState s = growingHeifer();
    s.Results.SBW = 624; // 0.96 x the mature weight: EQSBW is 478
    CalcGrowth(s);
    EXPECT_EQ(s.Results.EQSBW, 478.0f);
    EXPECT_EQ(s.Results.EffMPGrowth, 0.28908f);
    // Here EQSBW would be 700 x 478 / 624 = 536.2, above the standard weight. The efficiency stays
    // at its value at 478 (83.4 - 0.114 x 478 = 28.908) instead of falling further.
    s.Results.SBW = 700;
    CalcGrowth(s);
    EXPECT_EQ(s.Results.EffMPGrowth, 0.28908f);
}

TEST(CalcGrowth, CowsConvertRetainedEnergyOnlyWithNEgInTheRation) {
    SimulationState s = growingHeifer();
    s.AnimalType = "Dry Cow";
    // REGrowth is still worked out, but with no NEg in the ration a cow's NEGrowth and MEGrowth
    // are expected to be 0.
    s.Results.NEgSupply = 0;
    s.Results.NEgToME = 0;
    CalcGrowth(s);
    EXPECT_GT(s.Results.REGrowth, 0.0f);
    EXPECT_EQ(s.Results.NEGrowth, 0.0f);
    EXPECT_EQ(s.Results.MEGrowth, 0.0f);
}

TEST(CalcGrowth, MatureWeightFromTheBreedWhenNoneIsStored) {
    SimulationState s = growingHeifer();
    s.MatureWeight = 0;
    s.Breed = "Shorthorn cross"; // not in the breed table: no weight to scale on
    // errorOf gives the number of the error the call raises; here 11, for a breed with no weight
    // to look up.
    EXPECT_EQ(errorOf([&] { CalcGrowth(s); }), 11);
    s.Breed = "Jersey";
    CalcGrowth(s);
    EXPECT_EQ(s.Results.SRWScale, static_cast<float>(478 / 435.84)); // 0.96 x 454 kg, the Jersey's weight
    // The breed's weight is used for this run only; the stored mature weight stays 0.
    EXPECT_EQ(s.MatureWeight, 0.0f);
}

TEST(CalcGrowth, NoWeightLeftBesideTheConceptusIsAFault) {
    SimulationState s = growingHeifer();
    s.Results.ConceptusWeight = 240; // EQSBW 0 to a negative power
    // A stored SBW of 240 less 240 of conceptus leaves 0, which raises error 6. Less 250 it leaves
    // -10, which raises error 5.
    EXPECT_EQ(errorOf([&] { CalcGrowth(s); }), 6);
    s.Results.ConceptusWeight = 250; // negative base of a fractional power
    EXPECT_EQ(errorOf([&] { CalcGrowth(s); }), 5);
}

} // namespace
