/*
 * Checks PredictDMI, which computes the lactating, dry cow and heifer intakes side by side and
 * copies the one for AnimalType into PredictedDMI. Each test builds a state from the heifer helper
 * or makeLactatingCow and changes only the inputs under test. It then calls PredictDMI once and
 * compares the results, checking worked double values through expectWorked.
 */
#include "SupplyFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

// A heifer of 256 kg (256^0.75 = 64 exactly), 10 months old, at 20 degrees C, eating 8 kg of a
// diet of 1.5 Mcal NEm/kg and 1.25 Mcal NEl/kg.
SimulationState heifer(int16_t daysPregnant = 0) {
    // Starts from the lactating cow fixture and overrides only what the heifer cases need. The
    // supplies are totals, which become the 1.5 and 1.25 Mcal/kg densities once divided by
    // TotalDMI 8.
    SimulationState s = makeLactatingCow();
    s.AnimalType = "Replacement Heifer";
    s.BodyWeight = 256;
    s.Age = 10;
    s.DaysPregnant = daysPregnant;
    s.Temperature = 20;
    s.TotalDMI = 8;
    s.Results.NEmSupply = 12;
    s.Results.NElSupply = 10;
    return s;
}

// 64 x (0.2435 x 1.5 - 0.0466 x 1.5^2 - 0.1128) / 1.5
constexpr double HEIFER_OPEN = 64 * (0.36525 - 0.10485 - 0.1128) / 1.5;

// Each band's factor holds from its lower bound upward: 34.9 still takes 0.9 and 35 drops to 0.65,
// while -15.5, below -15, takes 1.16. From 35 upward NightCooling keeps the factor at 0.9. The
// heifer intake is HEIFER_OPEN times the factor, and the mud factor stays 1.
TEST(PredictDMI, TemperatureBandsStartAtTheirLowerBound) {
    struct Case {
        float temperature;
        bool nightCooling;
        float factor;
    };
    const Case cases[] = {
        {-15.5f, false, 1.16f}, {-15, false, 1.07f}, {-5, false, 1.05f},   {5, false, 1.03f},
        {15, false, 1.0f},      {25, false, 0.9f},   {34.9f, false, 0.9f}, {35, false, 0.65f},
        {35, true, 0.9f},       {41, false, 0.65f},  {41, true, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.temperature << (c.nightCooling ? " with night cooling" : ""));
        SimulationState s = heifer();
        s.Temperature = c.temperature;
        s.NightCooling = c.nightCooling;
        PredictDMI(s);
        EXPECT_EQ(s.Results.DMITempFactor, c.factor);
        expectWorked(s.Results.DMIHeifer, HEIFER_OPEN * c.factor, "DMIHeifer");
        EXPECT_EQ(s.Results.DMIMudFactor, 1);
    }
}

// Ages up to 12 months use the 0.1128 constant and older ones 0.0869. Pregnancy cuts intake by
// 0.0025 per day from day 211, so day 258 is 48 x 0.0025 = 0.12 lower, giving 0.88. From day 259
// the late-pregnancy equation replaces the open one.
TEST(PredictDMI, HeiferEquationByAgeAndPregnancy) {
    struct Case {
        const char* name;
        float age;
        int16_t daysPregnant;
        double dmi;
    };
    const Case cases[] = {
        {"open, 12 months", 12, 0, HEIFER_OPEN},
        {"open, older than 12 months", 12.5f, 0, 64 * (0.36525 - 0.10485 - 0.0869) / 1.5},
        {"day 210: no reduction", 10, 210, HEIFER_OPEN},
        {"day 211", 10, 211, HEIFER_OPEN * (1 - 0.0025)},
        {"day 258", 10, 258, HEIFER_OPEN * 0.88},
        // Late pregnancy: (1.71 - 0.69 x e^(0.35 x (D - 280))) / 100 x BW, no temperature factor.
        {"day 259", 10, 259, (1.71 - 0.69 * std::exp(0.35 * -21)) / 100 * 256},
        {"day 279", 10, 279, (1.71 - 0.69 * std::exp(-0.35)) / 100 * 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = heifer(c.daysPregnant);
        s.Age = c.age;
        s.Temperature = -20; // factor 1.16 unless the late-pregnancy equation ignores it
        PredictDMI(s);
        // Cases from day 259 take no temperature factor, so their expectation is not multiplied by
        // 1.16.
        const double temperature = c.daysPregnant >= 259 ? 1 : 1.16;
        expectWorked(s.Results.DMIHeifer, c.dmi * temperature, "DMIHeifer");
        EXPECT_EQ(s.Results.PredictedDMI, s.Results.DMIHeifer);
    }
}

// The numerator takes the density as it is; only the divisor is held at 0.95.
TEST(PredictDMI, LowEnergyDensityIsFlooredOnlyInTheDivisor) {
    SimulationState s = heifer();
    s.Results.NEmSupply = 6.4f; // 0.8 Mcal/kg
    PredictDMI(s);
    expectWorked(s.Results.DietNEDensity, 0.8, "DietNEDensity");
    EXPECT_EQ(s.Results.NEmaForDMI, 0.95f);
    // Worked: 64 x (0.1948 - 0.029824 - 0.1128) / 0.95 = 64 x 0.052176 / 0.95, about 3.515 kg.
    expectWorked(s.Results.DMIHeifer, 64 * (0.2435 * 0.8 - 0.0466 * 0.64 - 0.1128) / 0.95, "DMIHeifer");
}

// A lactating cow of 625 kg (625^0.75 = 125) giving 30 kg of FCM:
// (0.372 x 30 + 0.0968 x 125 - 0.293) x (1 - e^(-0.192 x (W + 3.67))), W = DIM / 7.
TEST(PredictDMI, LactatingCowByWeekOfLactation) {
    for (const int16_t dim : {int16_t{0}, int16_t{10}, int16_t{100}}) {
        SCOPED_TRACE(dim);
        SimulationState s = makeLactatingCow();
        s.BodyWeight = 625;
        s.DaysInMilk = dim;
        s.TotalDMI = 20;
        s.Results.FCM = 30;
        PredictDMI(s);
        // The week is rounded through float before use, so the expected value is worked from a
        // single-precision week.
        const double week = static_cast<float>(dim / 7.0);
        // 0.372 x 30 = 11.16 is the FCM term and 0.0968 x 125 = 12.1 the metabolic weight term.
        const double dmi = (11.16 + 12.1 - 0.293) * (1 - std::exp(-0.192 * (week + 3.67)));
        expectWorked(s.Results.DMILactating, dmi, "DMILactating");
        EXPECT_EQ(s.Results.PredictedDMI, s.Results.DMILactating);
    }
}

// All three intakes are filled whatever the type; the member pointer names the one PredictedDMI
// must equal.
TEST(PredictDMI, EveryEquationRunsAndTheTypeChooses) {
    struct Case {
        const char* type;
        float ModelResults::*chosen;
    };
    for (const Case& c :
         {Case{"Lactating Cow", &ModelResults::DMILactating}, Case{"Dry Cow", &ModelResults::DMIDryCow},
          Case{"Replacement Heifer", &ModelResults::DMIHeifer}}) {
        SCOPED_TRACE(c.type);
        SimulationState s = heifer(250);
        s.AnimalType = c.type;
        s.BodyWeight = 625;
        PredictDMI(s);
        const ModelResults& r = s.Results;
        // (1.97 - 0.75 x e^(0.16 x (250 - 280))) / 100 x 625
        expectWorked(r.DMIDryCow, (1.97 - 0.75 * std::exp(-4.8)) / 100 * 625, "DMIDryCow");
        EXPECT_GT(r.DMILactating, 0);
        EXPECT_GT(r.DMIHeifer, 0);
        EXPECT_EQ(r.PredictedDMI, r.*c.chosen);
    }
}

// For a Dry Cow the density comes from NEl: 10 / 8 = 1.25, above 0.95, so NEmaForDMI takes it
// unchanged. With TotalDMI 0 the density is 0 rather than a division by zero, and the divisor
// falls back to the 0.95 floor.
TEST(PredictDMI, DensityFollowsTheTypeAndNeedsIntake) {
    SimulationState s = heifer();
    s.AnimalType = "Dry Cow";
    PredictDMI(s);
    expectWorked(s.Results.DietNEDensity, 1.25, "NEl density");
    EXPECT_EQ(s.Results.NEmaForDMI, 1.25f);

    s.TotalDMI = 0;
    PredictDMI(s);
    EXPECT_EQ(s.Results.DietNEDensity, 0);
    EXPECT_EQ(s.Results.NEmaForDMI, 0.95f);
}

} // namespace
