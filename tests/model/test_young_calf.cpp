#include "CalfMineralFixtures.h"
#include "model/Model.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

struct Expected {
    const char* name;
    float ModelResults::*member;
    double value;
};

void expectResults(const ModelResults& r, std::initializer_list<Expected> expected) {
    for (const Expected& e : expected)
        EXPECT_FLOAT_EQ(r.*e.member, e.value) << e.name;
}
#define RESULT(name, value)                                                                                  \
    Expected {                                                                                               \
#name, &ModelResults::name, value                                                                    \
    }

// Rations of calf feeds only: the feed energy step leaves every supply at 0 for them, so the
// whole chain is worked from the calf composition.

// 0.6 kg DM of whole milk (ME 5.37, NEm 3.2, NEg 2.2 Mcal/kg, CP 25.4 %, EE 30.8 %) to a 45 kg
// calf at 20 degrees C.
TEST(YoungCalf, MilkOnlyWorkedByHand) {
    SimulationState s = youngCalf({wholeMilk()});
    s.TotalDMI = 5; // stale: the calf model sums the feeds
    CalcYoungCalf(s);
    EXPECT_FLOAT_EQ(s.TotalDMI, 0.6);
    const ModelResults& r = s.Results;
    expectResults(
        r, {
               RESULT(CalfMilkDMI, 0.6),
               RESULT(CalfStarterDMI, 0),
               RESULT(CalfDietCP, 25.4),
               RESULT(CalfDietDCP, 23.6),
               RESULT(CalfKm, 0.86), // milk feeds only: their own efficiencies
               RESULT(CalfKg, 0.69),
               RESULT(NEmSupply, 0),
               RESULT(NEgSupply, 0),
               RESULT(CalfDietNEm, 3.2),
               RESULT(CalfDietNEg, 2.2),
               RESULT(CalfDietME, 5.37),
               RESULT(CalfColdFactor, 0),
               RESULT(CalfNEm, 1.494196891784668),        // 0.086 x 45^0.75
               RESULT(MEMaint, 1.7374382019042969),       // / 0.86
               RESULT(CalfDMIMaint, 0.46693652868270874), // / 3.2
               RESULT(CalfDMIGain, 0.13306349515914917),  // 0.6 - 0.46693...
               RESULT(CalfNEGain, 0.2927396893501282),    // x 2.2
               RESULT(CalfMEGain, 0.4242604076862335),    // / 0.69
               // (1.19 x 0.29274 / (0.69 x 45^0.355))^0.8333
               RESULT(CalfADGRaw, 0.18348629772663116),
               RESULT(CalfEnergyAllowableGain, 0.18348629772663116),
               RESULT(CalfNPGain, 0.03449542447924614), // x 0.188
               RESULT(CalfEUN, 3.474876642227173),      // 0.2 x 45^0.75
               RESULT(CalfMFN, 1.14),                   // 1.9 x 0.6
               RESULT(CalfBV, 0.8),
               // DP = 0.93 x 0.1524 kg CP x 1000 = 141.732 g; r = 0.93.
               RESULT(CalfADPMaint, 28.92872428894043), // ((1.14 + 3.4749) / 0.8 - 1.14) x 6.25
               RESULT(CalfCPMaint, 31.10615348815918),  // / 0.93
               RESULT(CalfADPGain, 43.11928176879883),  // 0.034495 x 1000 / 0.8
               RESULT(CalfCPGain, 46.36481475830078),   // / 0.93
               RESULT(CalfDPBalance, 69.68400573730469),
               RESULT(CalfCPBalance, 74.92903900146484),             // 152.4 - 31.106 - 46.365
               RESULT(CalfProteinAllowableGain, 480.01397705078125), // (141.732 - 28.929) x 0.8 / 0.188
               RESULT(CalfFatIntake, 0.1848),                        // 0.308 x 0.6
               RESULT(CalfDietFat, 0.308),
           });
}

// Milk with 0.4 kg DM of a starter pellet at -3 degrees C.
TEST(YoungCalf, MilkAndStarterInTheColdWorkedByHand) {
    SimulationState s = youngCalf({wholeMilk(), starterPellet()});
    s.CalfTemperature = -3;
    CalcYoungCalf(s);
    EXPECT_FLOAT_EQ(s.TotalDMI, 1.0);
    expectResults(s.Results,
                  {
                      RESULT(CalfMilkDMI, 0.6),
                      RESULT(CalfStarterDMI, 0.4),
                      RESULT(CalfDietCP, 23.24),          // (0.1524 + 0.08) / 1.0 x 100
                      RESULT(CalfDietDCP, 20.16),         // (0.1416 + 0.06) x 100
                      RESULT(CalfKm, 0.86),               // both are calf feeds
                      RESULT(CalfDietNEm, 2.72),          // 0.6 x 3.2 + 0.4 x 2.0
                      RESULT(CalfDietNEg, 1.84),          // 0.6 x 2.2 + 0.4 x 1.3
                      RESULT(CalfDietME, 4.462),          // 0.6 x 5.37 + 0.4 x 3.1
                      RESULT(CalfColdFactor, 0.54),       // -5 < T <= 0, 2 months or less
                      RESULT(CalfNEm, 2.301063299179077), // 1.54 x 1.4941969
                      RESULT(CalfDMIMaint, 0.8459791541099548),
                      RESULT(CalfNEGain, 0.2833983600139618),
                      RESULT(CalfADGRaw, 0.17859414219856262),
                      RESULT(CalfMFN, 2.46),              // 3.3 x 0.4 + 1.9 x 0.6
                      RESULT(CalfBV, 0.7655766010284424), // 0.8 x 0.1524 / 0.2324 + 0.7 x 0.08 / 0.2324
                      RESULT(CalfADPMaint, 33.07603454589844),
                      RESULT(CalfCPMaint, 38.1043701171875), // r = (141.732 + 60) / 232.4
                      RESULT(CalfDPBalance, 124.79922485351562),
                      RESULT(CalfCPBalance, 143.77163696289062),
                      RESULT(CalfProteinAllowableGain, 686.8035278320312),
                      RESULT(CalfFatIntake, 0.1968), // 0.1848 + 0.012
                      RESULT(CalfDietFat, 0.1968),
                  });
}

// Too little milk of little protein: no energy for gain (the -9999 sentinel, nothing for gain)
// and not enough digestible protein for maintenance.
TEST(YoungCalf, IntakeBelowMaintenance) {
    FeedRecord milk = wholeMilk(0.3f);
    milk.cCP = 5;
    milk.cDigestibleCP = 4;
    SimulationState s = youngCalf({milk});
    CalcYoungCalf(s);
    expectResults(s.Results,
                  {
                      RESULT(CalfDMIGain, -0.16693651676177979), // 0.3 - 0.46694
                      RESULT(CalfNEGain, -0.3672603368759155),
                      RESULT(CalfMEGain, -0.5322613716125488),
                      RESULT(CalfADGRaw, -9999),
                      RESULT(CalfEnergyAllowableGain, 0),
                      RESULT(CalfNPGain, 0),
                      RESULT(CalfADPGain, 0),
                      RESULT(CalfCPGain, 0),
                      RESULT(CalfADPMaint, 28.03809928894043),    // ((0.57 + 3.4749) / 0.8 - 0.57) x 6.25
                      RESULT(CalfDPBalance, -14.088098526000977), // 13.95 - 28.038
                      RESULT(CalfProteinAllowableGain, -59.94935607910156),
                  });
}

// The protein requirements are evaluated in double from the stored MFN, EUN and BV (BV = 0.8 on
// milk only) and rounded once on store; the digestible protein supplied, DP = 0.93 x Cm x 1000,
// and its share of CP, r = DP / (Cm x 1000), are 32-bit values. A reciprocal of BV taken in single
// precision, or DP and r kept in double, moves these results by a unit.
TEST(YoungCalf, ProteinRequirementsRoundWhereStored) {
    struct Case {
        float milk;                 // kg DM/day
        float maintenanceADP;       // ((1.9 x milk + 0.2 x 45^0.75) / 0.8 - 1.9 x milk) x 6.25
        float maintenanceCP;        // / r
        float digestibleBalance;    // DP - maintenance ADP - gain ADP
        float proteinAllowableGain; // (DP - maintenance ADP) x 0.8 / 0.188
    };
    const Case cases[] = {
        {0.5f, 28.631847381591797f, 30.786931991577148f, 75.964706420898438f, 380.75811767578125f},
        {0.6f, 28.92872428894043f, 31.10615348815918f, 69.684005737304688f, 480.01397705078125f},
        {1.0f, 30.116222381591797f, 32.383033752441406f, 69.041458129882812f, 877.037353515625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.milk << " kg milk");
        SimulationState s = youngCalf({wholeMilk(c.milk)});
        CalcYoungCalf(s);
        const ModelResults& r = s.Results;
        EXPECT_EQ(r.CalfADPMaint, c.maintenanceADP);
        EXPECT_EQ(r.CalfCPMaint, c.maintenanceCP);
        EXPECT_EQ(r.CalfDPBalance, c.digestibleBalance);
        EXPECT_EQ(r.CalfProteinAllowableGain, c.proteinAllowableGain);
    }
}

// An ordinary feed counts as starter with CP 75 % digestible, its own CP copied into the calf
// fields, and its ME used at 0.75 for maintenance and 0.57 for gain. Its ME comes from the feed
// energy step of the same run, so the expectations read it afterwards.
TEST(YoungCalf, OrdinaryFeedInACalfRation) {
    FeedRecord hay = makeFeed("Hay", "Grass/Legume Forage", 0.2f);
    hay.CP = 18;
    hay.NDF = 45;
    hay.Fat = 2.5f;
    hay.Ash = 8;
    hay.NDFDigest = 0.5f;
    hay.MEp = 2.1f; // what a model without feed energy values would keep
    hay.cCP = 99;
    hay.cDigestibleCP = 99;
    SimulationState s = youngCalf({wholeMilk(), hay});
    CalcYoungCalf(s);
    const ModelResults& r = s.Results;
    const FeedRecord& after = s.feed(2);
    EXPECT_EQ(after.cCP, 18);
    EXPECT_EQ(after.cDigestibleCP, 13.5f);
    EXPECT_FLOAT_EQ(r.CalfStarterDMI, 0.2);
    EXPECT_FLOAT_EQ(r.CalfDietCP, (0.1524 + 0.036) / 0.8 * 100);
    EXPECT_FLOAT_EQ(r.CalfDietDCP, (0.1416 + 0.027) / 0.8 * 100);
    EXPECT_FLOAT_EQ(r.CalfBV, (0.8 * 0.1524 + 0.7 * 0.036) / 0.1884);

    const double hayME = after.MEp * 0.2;
    const double milkME = 5.37f * 0.6f;
    ASSERT_GT(hayME, 0);
    EXPECT_FLOAT_EQ(r.NEmSupply, hayME * 0.75);
    EXPECT_FLOAT_EQ(r.NEgSupply, hayME * 0.57);
    EXPECT_FLOAT_EQ(r.CalfKm, (hayME * 0.75 + milkME * 0.86) / (hayME + milkME));
    EXPECT_FLOAT_EQ(r.CalfKg, (hayME * 0.57 + milkME * 0.69) / (hayME + milkME));
    EXPECT_FLOAT_EQ(r.CalfDietNEm, (hayME * 0.75 + 3.2 * 0.6) / 0.8);
    EXPECT_FLOAT_EQ(r.CalfDietME, (r.MESupply + milkME) / 0.8);
    EXPECT_FLOAT_EQ(r.CalfFatIntake, r.DietEE / 100.0 * r.DMINonCalf + 0.1848);
}

// Cold factor by temperature and age; each band includes its upper bound.
TEST(YoungCalf, ColdFactorBands) {
    struct Case {
        float temperature;
        float age;
        float factor;
    };
    const Case cases[] = {
        {15.1f, 0, 0},   {15, 0, 0.13f},   {10, 0, 0.27f},     {5, 0, 0.4f},
        {0, 0, 0.54f},   {-5, 0, 0.68f},   {-10, 0, 0.86f},    {-15, 0, 0.94f},
        {-20, 1, 1.08f}, {-25, 2, 1.21f},  {-30, 2, 1.34f},    {-40, 0, 1.34f},
        {15, 2.1f, 0},   {5, 2.1f, 0.13f}, {-29.9f, 3, 0.94f}, {-30, 3, 1.07f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.temperature << " degrees, " << c.age << " months");
        SimulationState s = youngCalf({wholeMilk()});
        s.CalfTemperature = c.temperature;
        s.Age = c.age;
        CalcYoungCalf(s);
        EXPECT_EQ(s.Results.CalfColdFactor, c.factor);
        EXPECT_FLOAT_EQ(s.Results.CalfNEm, (1 + static_cast<double>(c.factor)) * 1.494196891784668);
    }
}

// Feeds without ME carry no weight; with none, both efficiencies and what divides by them are 0.
TEST(YoungCalf, NoMetabolizableEnergy) {
    FeedRecord milk = wholeMilk();
    milk.cME = 0;
    SimulationState s = youngCalf({milk});
    CalcYoungCalf(s);
    expectResults(s.Results, {
                                 RESULT(CalfKm, 0), RESULT(CalfKg, 0), RESULT(MEMaint, 0),
                                 RESULT(CalfMEGain, 0), RESULT(CalfDietME, 0),
                                 RESULT(CalfNEGain, 0.2927396893501282), // the NE densities still apply
                             });
}

// A ration without feeds changes only the five values cleared first; amounts of 0 also reset the
// intake, and stop there.
TEST(YoungCalf, EarlyStops) {
    for (const bool withFeedsOfNoAmount : {false, true}) {
        SCOPED_TRACE(withFeedsOfNoAmount ? "amounts 0" : "no feeds");
        SimulationState s = withFeedsOfNoAmount ? youngCalf({wholeMilk(0), starterPellet(0)}) : youngCalf({});
        s.TotalDMI = 2;
        ModelResults& r = s.Results;
        r.CalfMilkDMI = r.CalfStarterDMI = r.CalfDietNEm = r.CalfDietME = r.CalfDietNEg = 1;
        r.CalfKm = r.CalfADGRaw = r.NEmSupply = 7;
        CalcYoungCalf(s);
        EXPECT_EQ(s.TotalDMI, withFeedsOfNoAmount ? 0 : 2);
        expectResults(r, {
                             RESULT(CalfMilkDMI, 0),
                             RESULT(CalfStarterDMI, 0),
                             RESULT(CalfDietNEm, 0),
                             RESULT(CalfDietME, 0),
                             RESULT(CalfDietNEg, 0),
                             RESULT(CalfKm, 7),
                             RESULT(CalfADGRaw, 7),
                             RESULT(NEmSupply, 7),
                         });
    }
}

// A calf weight of 0 (only a hand-edited file holds one) would divide by zero in the gain
// equation: the run refuses it by name and keeps the previous results and intake.
TEST(YoungCalf, ZeroCalfWeightIsRefused) {
    SimulationState s = youngCalf({wholeMilk()});
    s.CalfBodyWeight = 0;
    s.TotalDMI = 3;
    s.Results.CalfADGRaw = 0.5f;
    const SimulationState before = s;
    EXPECT_EQ(errorOf([&] { RunComputations(s); }), 5);
    EXPECT_EQ(s.Results, before.Results);
    EXPECT_EQ(s.TotalDMI, 3);
}

// A full calf run: the intake is recomputed, and the mineral requirements take the milk-only
// column until anything outside the milk category is eaten, a calf mineral feed included.
TEST(YoungCalf, RunChoosesTheMineralColumnByWhatIsEaten) {
    struct Case {
        const char* name;
        SimulationState state;
        double intake, caPerKg;
    };
    FeedRecord minerals =
        makeCalfFeed("Calf Minerals", "Calf Feed - Vitamin/Mineral", 0.01f, 0, 0, 0, 0, 0, 0);
    const Case cases[] = {
        {"milk only", youngCalf({wholeMilk(0.5f), wholeMilk(0.25f)}), 0.75, 10},
        {"milk and a starter", youngCalf({wholeMilk(), starterPellet()}), 1.0, 7},
        {"milk and a calf mineral", youngCalf({wholeMilk(0.5f), minerals}), 0.51, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = c.state;
        s.TotalDMI = 4; // stale
        RunComputations(s);
        EXPECT_FLOAT_EQ(s.TotalDMI, c.intake);
        EXPECT_FLOAT_EQ(s.Results.MineralTable[1].TotalRequired, c.caPerKg * c.intake);
    }
}

} // namespace
