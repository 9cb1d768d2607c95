/*
 * Checks CalcMaintenance, which turns one SimulationState into the maintenance results. These
 * cover basal and activity energy, insulation and the lower critical temperature behind cold
 * stress, the heat stress factor, the split of intake between maintenance, pregnancy and gain, and
 * the maintenance protein parts. Tests start from the maintenanceCow or coldHeifer fixture, change
 * the inputs under test and compare named results through expectResults or single fields. A text
 * input that matches no listed option keeps the factor left by the run before, which is 1 on a
 * fresh state. A conceptus heavier than the body gives error 5.
 */
#include "RequirementFixtures.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

// Expectations worked from the formulas in double, each result rounded to a float as it is stored.
TEST(CalcMaintenance, CowInMildWeatherHasNoColdStress) {
    // With LCT at -31.3 degrees the cold stress terms are 0, so NEmTotal equals NEmBasal at 10
    // Mcal and DMIMaintTotal equals DMIForMaint.
    SimulationState s = maintenanceCow();
    CalcMaintenance(s);
    expectResults(s.Results, {
                                 {"NEmCoef", 0.08f},
                                 {"BCS9", 5.0f},
                                 {"CompFactor", 1.0f},
                                 {"AcclimFactor", 0.0f},
                                 {"NEmActivity", 0.0f},
                                 {"NEmBasal", 10.0f},       // 625^0.75 x 0.08
                                 {"DietNEDensity", 1.6f},   // NEl 32 / 20 kg
                                 {"DMIForMaint", 6.25f},    // 10 / 1.6
                                 {"NEForGain", 16.5f},      // (20 - 6.25) x 24 / 20
                                 {"RetainedEnergy", 14.3f}, // 0.65 x 13.75 x 32 / 20
                                 {"MEIntake", 50.0f},
                                 {"SurfaceArea", 6.54039288f}, // 0.09 x 600^0.67
                                 {"HeatProduction", 5.45838785f},
                                 {"AgeDays", 1976.0f},
                                 {"TissueInsulation", 9.0f}, // 5.25 + 0.75 x 5
                                 {"MudFactor", 1.0f},
                                 {"ExternalInsulation", 6.16120005f}, // (7.36 - 0.296 + 0.6375) x 0.8
                                 {"TotalInsulation", 15.1611996f},
                                 {"LCT", -31.3423519f},
                                 {"MEColdStress", 0.0f},
                                 {"NEmColdStress", 0.0f},
                                 {"HeatStressFactor", 1.0f},
                                 {"NEmTotal", 10.0f},
                                 {"DMIMaintTotal", 6.25f},
                                 {"DMIPreg", 0.0f}, // no ME for pregnancy
                                 {"NEAvailGain", 16.5f},
                                 {"MPScurf", 14.2774048f}, // 0.3 x 625^0.6
                                 {"MPUrinary", 102.5f},    // 4.1 x 25
                                 {"MPFecal", 400.0f},      // 600 - 0.5 x 400
                                 {"MPMaint", 616.777405f},
                                 {"MEMaint", 14.2857141f}, // 10 / 0.7
                             });
}

TEST(CalcMaintenance, ColdHeiferPaysForColdStressOnShrunkWeight) {
    // The heifer's basal energy uses the shrunk weight 240, while the protein parts use the live
    // weight 250. Cold stress of 9.52 Mcal raises NEmTotal to 15.62 Mcal, which needs 10.4 kg of
    // dry matter, more than the 6 kg eaten, so NEAvailGain stops at 0.
    SimulationState s = coldHeifer();
    CalcMaintenance(s);
    expectResults(s.Results, {
                                 {"NEmCoef", 0.086f},
                                 {"CompFactor", 1.0f},      // 0.8 + 0.05 x (5 - 1)
                                 {"AcclimFactor", 0.014f},  // 0.0007 x (20 - 0)
                                 {"NEmBasal", 6.09759331f}, // 240^0.75 x (0.086 + 0.014)
                                 {"DietNEDensity", 1.5f},   // NEm 9 / 6 kg
                                 {"DMIForMaint", 4.06506205f},
                                 {"NEForGain", 1.74144423f},
                                 {"RetainedEnergy", 1.74144423f}, // a heifer's is NEForGain
                                 {"SurfaceArea", 3.53984332f},
                                 {"HeatProduction", 3.74552059f},
                                 {"AgeDays", 243.199997f},
                                 {"TissueInsulation", 6.75f},         // 5.1875 + 0.3125 x 5
                                 {"ExternalInsulation", 1.59599996f}, // (7.36 - 5.92 + 2.55) x 0.5 x 0.8
                                 {"TotalInsulation", 8.34599972f},
                                 {"LCT", 12.4289036f},
                                 {"MEColdStress", 15.8749647f},
                                 {"NEmColdStress", 9.52497864f}, // 1.5 / (15 / 6) x MEColdStress
                                 {"NEmTotal", 15.6225719f},
                                 {"DMIMaintTotal", 10.4150476f},
                                 {"NEAvailGain", 0.0f},      // needs more than the 6 kg eaten: not below 0
                                 {"MPScurf", 8.23920441f},   // on live weight 250, heifers included
                                 {"MPUrinary", 64.8266907f}, // 4.1 x 250^0.5
                                 {"MPFecal", 117.5f},        // 180 - 0.5 x 125
                                 {"MPMaint", 240.565887f},
                                 {"MEMaint", 26.0376186f}, // NEmTotal / 0.6
                             });
}

// A grazing heifer on flat land gets a fixed 1.0 Mcal whatever the distance. A grazing cow on flat
// land is worked as 0.5 x 4 x 0.00045 x 400 = 0.36 plus 0.48. Hilly land adds 2.4 for both, and
// without grazing there is no activity even on hilly land.
TEST(CalcMaintenance, ActivityOfGrazingAndWalking) {
    struct Case {
        const char* name;
        const char* type;
        bool grazing;
        const char* topography;
        float expected; // Mcal/day for 400 kg, 500 m, 4 one-way trips
    };
    const Case cases[] = {
        {"cow in the barn", "Lactating Cow", false, "Hilly", 0.0f},
        {"heifer in the barn", "Replacement Heifer", false, "Flat", 0.0f},
        {"heifer on flat land ignores the distance", "Replacement Heifer", true, "Flat", 1.0f}, // 0.36+0.64
        {"heifer on hilly land", "Replacement Heifer", true, "Hilly", 3.4f},                    // + 2.4
        {"cow on flat land", "Dry Cow", true, "Flat", 0.84f},   // 0.5 x 4 x 0.00045 x 400 + 0.48
        {"cow on hilly land", "Dry Cow", true, "Hilly", 3.24f}, // + 2.4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = maintenanceCow();
        s.AnimalType = c.type;
        s.BodyWeight = 400;
        s.Grazing = c.grazing;
        s.Topography = c.topography;
        s.Distance = 500;
        s.OneWayTrips = 4;
        CalcMaintenance(s);
        EXPECT_FLOAT_EQ(s.Results.NEmActivity, c.expected);
    }
}

// Panting sets the factor only from 30 degrees upward: 1.18 for open mouth, 1.07 for rapid and
// shallow, 1 for None. Below 30 the factor is 1 whatever the previous run left. An unknown text at
// 30 or above keeps the previous factor.
TEST(CalcMaintenance, HeatStressFromThirtyDegrees) {
    struct Case {
        const char* name;
        float temperature;
        const char* panting;
        float previous; // factor of the run before
        float expected;
    };
    const Case cases[] = {
        {"open mouth at 30", 30, "Open Mouth", 1, 1.18f},
        {"open mouth just below 30", 29.9f, "Open Mouth", 1.18f, 1},
        {"rapid and shallow at 30", 30, "Rapid/Shallow", 1, 1.07f},
        {"no panting at 40", 40, "None", 1.18f, 1},
        {"unknown panting text keeps the factor", 30, "Panting", 1.07f, 1.07f},
        {"unknown panting text below 30", 25, "Panting", 1.07f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = maintenanceCow();
        s.Temperature = c.temperature;
        s.HeatStress = c.panting;
        s.Results.HeatStressFactor = c.previous;
        CalcMaintenance(s);
        EXPECT_EQ(s.Results.HeatStressFactor, c.expected);
        // With no cold stress, NEmTotal is the basal 10 Mcal times the heat stress factor, rounded
        // to float as stored.
        EXPECT_EQ(s.Results.NEmTotal, static_cast<float>(10.0 * c.expected)); // no cold stress here
    }
}

// On a fresh state the stored factors are 1, so unknown coat and panting texts leave NEmTotal at
// the basal 10 Mcal even at 32 degrees.
TEST(CalcMaintenance, UnknownTextsBeforeTheFirstRunLeaveTheFactorsAtOne) {
    SimulationState s = maintenanceCow();
    s.CoatCondition = "Muddy";
    s.HeatStress = "Panting";
    s.Temperature = 32;
    CalcMaintenance(s);
    EXPECT_EQ(s.Results.MudFactor, 1.0f);
    EXPECT_EQ(s.Results.HeatStressFactor, 1.0f);
    EXPECT_GT(s.Results.ExternalInsulation, 0);
    EXPECT_EQ(s.Results.NEmTotal, 10.0f);
}

// AgeDays is Age x 30.4 held as a float, and the bands change after 30 days, at 183 days and at
// 363 days. So 30 days stays in the lowest band, while 183 and 363 each start the next band.
TEST(CalcMaintenance, TissueInsulationByAgeInDays) {
    // Ages whose days (Age x 30.4, stored as a float) fall exactly on the band limits.
    const float age30 = static_cast<float>(30 / 30.4);
    const float age183 = static_cast<float>(183 / 30.4);
    const float age363 = static_cast<float>(363 / 30.4);
    struct Case {
        const char* name;
        float age;
        float ageDays;
        float expected; // at nine-point score 5
    };
    // nextafter moves the age by one float step, so each pair of cases shows on which side of a
    // limit the boundary value falls.
    const Case cases[] = {
        {"30 days", age30, 30, 2.5f},
        {"just above 30 days", std::nextafter(age30, 1.0f), 30.0000019f, 6.5f},
        {"just below 183 days", std::nextafter(age183, 0.0f), 182.999985f, 6.5f},
        {"183 days", age183, 183, 6.75f}, // 5.1875 + 0.3125 x 5
        {"just below 363 days", std::nextafter(age363, 0.0f), 362.999969f, 6.75f},
        {"363 days", age363, 363, 9.0f}, // 5.25 + 0.75 x 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = maintenanceCow();
        s.Age = c.age;
        CalcMaintenance(s);
        EXPECT_EQ(s.Results.AgeDays, c.ageDays);
        EXPECT_EQ(s.Results.TissueInsulation, c.expected);
    }
}

// Relative to clean and dry, the coat factors scale the external insulation by 0.8 for some mud,
// 0.5 for wet and matted and 0.2 for snow. Wind lowers the base by 0.296 per unit (11.84 at 40),
// and a negative result is held at 0. Total insulation adds this fixture's tissue insulation of
// 9.0.
TEST(CalcMaintenance, ExternalInsulationByCoatAndWind) {
    struct Case {
        const char* name;
        const char* coat;
        float wind;
        float expected;     // with 0.25 cm of hair
        float previous = 1; // coat factor of the run before
    };
    const Case cases[] = {
        {"clean and dry", "Clean/Dry", 1, 6.16120005f}, // (7.36 - 0.296 + 0.6375) x 1 x 0.8
        {"some mud", "Some Mud", 1, 4.92896032f},       // x 0.8
        {"wet and matted", "Wet/Matted", 1, 3.08060002f},
        {"covered with snow", "Covered with Snow/Mud", 1, 1.23224008f},
        {"strong wind never below 0", "Clean/Dry", 40, 0.0f}, // 7.36 - 11.84 + 0.6375 < 0
        {"unknown coat keeps the factor", "Muddy", 1, 3.08060002f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = maintenanceCow();
        s.CoatCondition = c.coat;
        s.WindSpeed = c.wind;
        s.Results.MudFactor = c.previous;
        CalcMaintenance(s);
        EXPECT_FLOAT_EQ(s.Results.ExternalInsulation, c.expected);
        EXPECT_EQ(s.Results.TotalInsulation, s.Results.ExternalInsulation + 9.0f);
    }
}

// Cold stress needs a temperature strictly below LCT. The first run supplies LCT; a temperature
// equal to it gives 0, and one float step lower gives a positive value.
TEST(CalcMaintenance, NoColdStressAtTheLowerCriticalTemperature) {
    SimulationState s = maintenanceCow();
    CalcMaintenance(s);
    s.Temperature = s.Results.LCT;
    CalcMaintenance(s);
    EXPECT_EQ(s.Results.MEColdStress, 0.0f);
    s.Temperature = std::nextafter(s.Results.LCT, -100.0f);
    CalcMaintenance(s);
    EXPECT_GT(s.Results.MEColdStress, 0.0f);
}

// The pregnancy dry matter counts only while DaysPregnant is above 0: the same MEPreg of 3 gives
// 1.2 kg on day 200 and 0 on day 0. The 1.2 kg is taken out of the intake left for gain.
TEST(CalcMaintenance, DryMatterForPregnancyOnlyWhenPregnant) {
    SimulationState s = maintenanceCow();
    s.Results.MEPreg = 3;
    s.DaysPregnant = 200;
    CalcMaintenance(s);
    EXPECT_FLOAT_EQ(s.Results.DMIPreg, 1.2f);       // 3 / (50 / 20)
    EXPECT_FLOAT_EQ(s.Results.NEAvailGain, 15.06f); // (20 - 6.25 - 1.2) x 24 / 20
    s.DaysPregnant = 0;
    CalcMaintenance(s);
    EXPECT_EQ(s.Results.DMIPreg, 0.0f);
}

// With all energy supplies at 0, every ratio built on them comes out 0 instead of a division
// fault, even with pregnancy ME to place. NEForGain must be +0, not -0.
TEST(CalcMaintenance, EmptyEnergySupplyGivesZerosNotFaults) {
    SimulationState s = maintenanceCow();
    s.Results.MESupply = 0;
    s.Results.NElSupply = 0;
    s.Results.NEgSupply = 0;
    s.Results.NEmToME = 0;
    s.DaysPregnant = 200;
    s.Results.MEPreg = 3;
    CalcMaintenance(s);
    const ModelResults& r = s.Results;
    for (float v : {r.DietNEDensity, r.DMIForMaint, r.NEForGain, r.DMIMaintTotal, r.DMIPreg, r.NEAvailGain,
                    r.NEmColdStress, r.MEMaint})
        EXPECT_EQ(v, 0.0f);
    EXPECT_FALSE(std::signbit(r.NEForGain)); // never -0
}

// A 700 kg conceptus outweighs the fixture body, and errorOf reports error 5 from the call.
TEST(CalcMaintenance, ConceptusHeavierThanTheBodyIsAFault) {
    SimulationState s = maintenanceCow();
    s.Results.ConceptusWeight = 700;
    EXPECT_EQ(errorOf([&] { CalcMaintenance(s); }), 5);
}

} // namespace
