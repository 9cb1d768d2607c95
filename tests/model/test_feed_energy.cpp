#include "SupplyFixtures.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

// An "Energy Source" concentrate: NFC 100 - 20 - 10 - EE - 5 + 2, NDF 20 of which 2 is protein.
FeedRecord corn(float ee, float amount = 1) {
    FeedRecord f = composedFeed("Corn", "Energy Source", "Concentrate", amount);
    f.NDF = 20;
    f.NDFIP = 2;
    f.CP = 10;
    f.ADFIP = 1;
    f.Fat = ee;
    f.Ash = 5;
    f.NDFDigest = 0.5f;
    return f;
}

struct TdnCase {
    const char* name;
    std::function<FeedRecord()> feed;
    double tdn; // % DM
    double de;  // Mcal/kg DM
};

TEST(CalcFeedEnergyValues, TdnAndDeFollowCategoryAndClass) {
    const TdnCase cases[] = {
        // tdNFC = 63 x 0.98 = 61.74, tdCP = (1 - 0.4 x 1 / 10) x 10 = 9.6, tdFA = 2.25 x 3 = 6.75,
        // tdNDF = 0.5 x 20 = 10. DE = 0.042 x 71.74 + 0.056 x 9.6 + 0.094 x 6.75 / 2.25 - 0.3.
        {"digestible NDF", [] { return corn(4); }, 61.74 + 9.6 + 6.75 + 10 - 7,
         3.01308 + 0.5376 + 0.282 - 0.3},
        // Forage protein: tdCP = 10 x e^(-1.2 x 1 / 10).
        {"forage protein",
         [] {
             FeedRecord f = corn(4);
             f.EnergyEqClass = "Forage";
             return f;
         },
         61.74 + 10 * std::exp(-0.12) + 6.75 + 10 - 7,
         0.042 * 71.74 + 0.056 * 10 * std::exp(-0.12) + 0.282 - 0.3},
        // EE below 1: tdFA = 0 in the main row.
        {"ether extract below 1", [] { return corn(0.5f); }, 0.98 * 66.5 + 9.6 + 0 + 10 - 7,
         0.042 * (0.98 * 66.5 + 10) + 0.5376 - 0.3},
        // No digestible NDF (NDF = NDFIP): the forage class does not change CP, and EE - 1 is not
        // floored. 0.98 x 1.1 x (100 - 10 - 0.5 - 5) + 9.6 + 2.25 x -0.5 - 7.
        {"no digestible NDF, with protein",
         [] {
             FeedRecord f = corn(0.5f);
             f.NDF = 2;
             f.EnergyEqClass = "Forage";
             f.PAF = 1.1f;
             return f;
         },
         1.078 * 84.5 + 9.6 - 1.125 - 7, 0.042 * 1.078 * 84.5 + 0.056 * 9.6 + 0.094 * -0.5 - 0.3},
        // 0.98 x (100 - 2 - 50) + 2.25 x 1 - 7 and 0.042 x 0.98 x 48 + 0.094 x 1 - 0.3.
        {"no digestible NDF, no protein",
         [] {
             FeedRecord f = composedFeed("Limestone", "By-Product/Other", "Concentrate", 1);
             f.Fat = 2;
             f.Ash = 50;
             return f;
         },
         0.98 * 48 + 2.25 - 7, 0.042 * 0.98 * 48 + 0.094 - 0.3},
        // NFC 100 - 80 - 0.5 - 10 = 9.5 digested at 0.98 with no PAF; CP 0.9 x 80 = 72; the TDN fat
        // term 2.25 x (0.5 - 1) is not floored, the DE's tdFA is 0.
        {"animal protein",
         [] {
             FeedRecord f = composedFeed("Fish Meal", "Animal Protein", "Animal", 1);
             f.CP = 80;
             f.CPDigest = 0.9f;
             f.Fat = 0.5f;
             f.Ash = 10;
             f.PAF = 0.5f;
             f.ADFIP = 3;
             return f;
         },
         72 - 1.125 + 9.31 - 7, 0.042 * 9.31 * 0.5 + 0.056 * 72 - 0.3},
        {"fatty acids", [] { return fattyAcids32(1); }, 72, 3.008},
        // 2.25 x (99 - 10) x 0.8 + 10 and 0.094 x 89 x 0.8 + 0.43.
        {"fat of another class",
         [] {
             FeedRecord f = composedFeed("Tallow", "Fat", "Fat", 1);
             f.Fat = 99;
             f.FatDigest = 0.8f;
             return f;
         },
         170.2, 7.1228},
        {"vitamin/mineral", [] { return mineralMix(1); }, 0, 0},
    };
    for (const TdnCase& c : cases) {
        SCOPED_TRACE(c.name);
        FeedRecord feed = c.feed();
        feed.TDN = 55; // typed by the user: replaced
        feed.DE = 2.5f;
        feed.NFCDigest = 0.9f;
        SimulationState s = withFeeds(makeLactatingCow(), {feed});
        CalcFeedEnergyValues(s);
        expectWorked(s.feed(1).TDN, c.tdn, "TDN");
        expectWorked(s.feed(1).DE, c.de, "DE");
        EXPECT_EQ(s.feed(1).NFCDigest, 0.98f);
    }
}

TEST(CalcFeedEnergyValues, NfcIntakeCountsOrdinaryFeedsOnly) {
    FeedRecord milk = makeFeed("Whole Milk", "Calf Feed - Milk", 0.5f);
    milk.NDF = 1;
    SimulationState s = withFeeds(makeLactatingCow(), {corn(4, 2), milk});
    CalcFeedEnergyValues(s);
    expectWorked(s.Results.NFCIntake, 63.0 / 100 * 2, "NFCIntake");
    EXPECT_EQ(s.Results.DMINonCalf, 2);
}

struct DiscountCase {
    const char* name;
    float mineralAmount; // beside 4 kg of a 75% TDN feed, for a cow of 81 kg
    double factor;
};

// Intake level 3 / 0.945 = 3.1746032; D = (0.18 x TDN% - 10.3) x 2.1746032.
TEST(CalcFeedEnergyValues, DiscountAroundSixtyPercentTdn) {
    const DiscountCase cases[] = {
        // D = 0.5 x 2.1746032 = 1.0873016.
        {"exactly 60", 1, (60 - 1.0873016) / 60},
        // 60.606 - 1.3245 falls below 60: held at 60.
        {"just above 60", 0.95f, 60 / (300 / 4.95)},
        {"below 60", 1.1f, 1},
        // 66.667 - 1.7 x 2.1746032 stays above 60.
        {"well above 60", 0.5f, (300 / 4.5 - (0.18 * 300 / 4.5 - 10.3) * 2.1746032) / (300 / 4.5)},
    };
    for (const DiscountCase& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = cowOf81Kg({animalProtein75(4), mineralMix(c.mineralAmount)});
        CalcFeedEnergyValues(s);
        const ModelResults& r = s.Results;
        expectWorked(r.IntakeLevel, 3 / 0.945, "IntakeLevel");
        expectWorked(r.DiscountFactor, c.factor, "DiscountFactor");
        expectWorked(s.feed(1).TDNp, 75 * c.factor, "TDNp");
        EXPECT_EQ(s.feed(2).TDNp, 0);
    }
}

TEST(CalcFeedEnergyValues, NoDiscountAtMaintenanceIntake) {
    // 3 kg TDN for a 650 kg cow is below maintenance (0.035 x 650^0.75 = about 4.5 kg): D < 0 becomes 0.
    SimulationState s = withFeeds(makeLactatingCow(), {animalProtein75(4)});
    CalcFeedEnergyValues(s);
    EXPECT_LT(s.Results.IntakeLevel, 1);
    EXPECT_EQ(s.Results.DiscountFactor, 1);
}

// Above 3% ether extract the diet TDN is corrected for its fatty acids:
// EE 0.36 / 5 = 7.2%, FA 32 x 1 / 5 = 6.4% (the protein's EE - 1 adds 0), TDN (0.72 + 3) / 5 = 74.4%;
// corrected (74.4 - 2.25 x 4.2 x 6.4 / 7.2) / 0.958 = 68.89353; D = (0.18 x 68.89353 - 10.3) x (3.72 / 0.945
// - 1).
TEST(CalcFeedEnergyValues, FatCorrectionOfTheDietTdn) {
    SimulationState s = cowOf81Kg({fattyAcids32(1), animalProtein75(4)});
    CalcFeedEnergyValues(s);
    const ModelResults& r = s.Results;
    const double corrected = (74.4 - 2.25 * 4.2 * 6.4 / 7.2) / 0.958;
    const double discount = (0.18 * corrected - 10.3) * (3.72 / 0.945 - 1);
    expectWorked(r.DiscountFactor, (corrected - discount) / corrected, "DiscountFactor", 5e-6);
    expectWorked(r.DietEE, 7.2, "DietEE");
}

struct NetEnergyCase {
    const char* name;
    std::string animalType;
    float ee;
    // MEp from the feed's DE and DEp
    std::function<double(double de, double dep)> me;
    bool fatTermInNEl;
};

TEST(CalcFeedEnergyValues, ProductionEnergyByAnimalTypeAndFat) {
    const auto cowME = [](double, double dep) { return 1.01 * dep - 0.45; };
    const auto cowMEWithFat = [](double, double dep) { return 1.01 * dep - 0.45 + 0.0046 * (5 - 3); };
    const auto undiscounted = [](double de, double) { return 0.82 * de; };
    const NetEnergyCase cases[] = {
        {"cow, EE below 3", "Lactating Cow", 2, cowME, false},
        {"dry cow, EE 5", "Dry Cow", 5, cowMEWithFat, true},
        {"heifer, EE below 3", "Replacement Heifer", 2, undiscounted, false},
        {"heifer, EE 5", "Replacement Heifer", 5, undiscounted, true},
        {"calf, EE just below 3", "Young Calf", 2.99f, undiscounted, false},
        // Exactly 3 takes the rows for 3 or more: the cow equation, whose fat term is 0.
        {"calf, EE exactly 3", "Young Calf", 3, cowME, true},
    };
    for (const NetEnergyCase& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = withFeeds(makeLactatingCow(), {corn(c.ee, 12)});
        s.AnimalType = c.animalType;
        s.CalfBodyWeight = 60;
        CalcFeedEnergyValues(s);
        const FeedRecord& f = s.feed(1);
        EXPECT_EQ(f.DEp, static_cast<float>(static_cast<double>(s.Results.DiscountFactor) * f.DE));
        const double me = c.me(f.DE, f.DEp);
        expectWorked(f.MEp, me, "MEp");
        const double mep = f.MEp;
        const double nel = 0.703 * mep - 0.19 + (c.fatTermInNEl ? (0.097 * mep + 0.19) / 97 * (c.ee - 3) : 0);
        expectWorked(f.NElp, nel, "NElp");
        const double me1x = 0.82 * f.DE;
        expectWorked(f.ME1x, me1x, "ME1x");
        expectWorked(f.NEg, 1.42 * me1x - 0.174 * me1x * me1x + 0.0122 * me1x * me1x * me1x - 1.65, "NEg");
        expectWorked(f.NEm, 1.37 * me1x - 0.138 * me1x * me1x + 0.0105 * me1x * me1x * me1x - 1.12, "NEm");
    }
}

TEST(CalcFeedEnergyValues, FatsTakeTheirOwnNetEnergies) {
    FeedRecord fat = fattyAcids32(1);
    fat.ME1x = 4.25f; // kept: a fat's ME at maintenance is not recomputed
    SimulationState s = withFeeds(makeLactatingCow(), {fat});
    CalcFeedEnergyValues(s);
    const FeedRecord& f = s.feed(1);
    EXPECT_EQ(f.ME1x, 4.25f);
    EXPECT_EQ(f.MEp, f.DEp);
    expectWorked(f.NElp, 0.8 * f.DEp, "NElp");
    expectWorked(f.NEm, 0.8 * f.DEp, "NEm");
    expectWorked(f.NEg, 0.55 * f.DEp, "NEg");
}

TEST(CalcFeedEnergyValues, MineralsEndWithNoEnergy) {
    SimulationState s = withFeeds(makeLactatingCow(), {mineralMix(0.2f), corn(4, 10)});
    CalcFeedEnergyValues(s);
    const FeedRecord& f = s.feed(1);
    for (const float value : {f.TDN, f.DE, f.TDNp, f.DEp, f.MEp, f.NElp, f.ME1x, f.NEg, f.NEm})
        EXPECT_EQ(value, 0);
}

TEST(CalcFeedEnergyValues, SuppliesSumAmountTimesValue) {
    SimulationState s = withFeeds(makeLactatingCow(), {corn(4, 10), animalProtein75(2), mineralMix(0.2f)});
    CalcFeedEnergyValues(s);
    const ModelResults& r = s.Results;
    double me = 0, nel = 0, nem = 0, neg = 0;
    for (const FeedRecord& f : s.Feeds) {
        me += f.Amount * static_cast<double>(f.MEp);
        nel += f.Amount * static_cast<double>(f.NElp);
        nem += f.Amount * static_cast<double>(f.NEm);
        neg += f.Amount * static_cast<double>(f.NEg);
    }
    expectWorked(r.MESupply, me, "MESupply");
    expectWorked(r.NElSupply, nel, "NElSupply");
    expectWorked(r.NEmSupply, nem, "NEmSupply");
    expectWorked(r.NEgSupply, neg, "NEgSupply");
    expectWorked(r.DietNEDensity, nel / 12.2, "DietNEDensity (NEl)");

    s.AnimalType = "Replacement Heifer";
    CalcFeedEnergyValues(s);
    expectWorked(s.Results.DietNEDensity, s.Results.NEmSupply / 12.2, "DietNEDensity (NEm)");
}

// The maintenance TDN scales with the calf's weight for a young calf and the shrunk weight for a
// heifer. 4 kg x 75% = 3 kg TDN.
TEST(CalcFeedEnergyValues, IntakeLevelWeightFollowsAnimalType) {
    struct Case {
        const char* type;
        double weight;
    };
    for (const Case& c : {Case{"Lactating Cow", 81}, Case{"Dry Cow", 81},
                          Case{"Replacement Heifer", 0.96 * 81}, Case{"Young Calf", 16}}) {
        SCOPED_TRACE(c.type);
        SimulationState s = cowOf81Kg({animalProtein75(4)});
        s.AnimalType = c.type;
        s.CalfBodyWeight = 16;
        CalcFeedEnergyValues(s);
        expectWorked(s.Results.IntakeLevel, 3 / (0.035 * std::pow(c.weight, 0.75)), "IntakeLevel");
    }
}

TEST(CalcFeedEnergyValues, ZeroWeightAbandonsTheRun) {
    SimulationState s = cowOf81Kg({animalProtein75(4)});
    s.BodyWeight = 0;
    EXPECT_EQ(errorOf([&] { CalcFeedEnergyValues(s); }), 11);
}

// A young calf on calf feeds only: the supplies and DMINonCalf are reset, the rest is kept and the
// calf feeds are not touched.
TEST(CalcFeedEnergyValues, CalfOnlyRationStopsAfterTheReset) {
    FeedRecord milk = makeFeed("Whole Milk", "Calf Feed - Milk", 0.6f);
    milk.TDN = 120;
    milk.DE = 5.5f;
    SimulationState s = withFeeds(makeLactatingCow(), {milk});
    s.AnimalType = "Young Calf";
    s.CalfBodyWeight = 45;
    s.Results.MESupply = 9;
    s.Results.NEmSupply = 8;
    s.Results.DMINonCalf = 3;
    s.Results.IntakeLevel = 2.5f;
    s.Results.DiscountFactor = 0.95f;
    s.Results.DietEE = 4;
    const FeedRecord before = s.feed(1);
    CalcFeedEnergyValues(s);
    const ModelResults& r = s.Results;
    EXPECT_EQ(r.MESupply, 0);
    EXPECT_EQ(r.NEmSupply, 0);
    EXPECT_EQ(r.NElSupply, 0);
    EXPECT_EQ(r.NEgSupply, 0);
    EXPECT_EQ(r.DMINonCalf, 0);
    EXPECT_EQ(r.IntakeLevel, 2.5f);
    EXPECT_EQ(r.DiscountFactor, 0.95f);
    EXPECT_EQ(r.DietEE, 4);
    EXPECT_EQ(s.feed(1), before);
}

// Beside an ordinary feed, a calf feed keeps its stored TDN and DE and gets its production values
// from them (a calf uses 0.82 x DE below 3% ether extract).
TEST(CalcFeedEnergyValues, CalfFeedBesideOrdinaryFeedsUsesItsStoredValues) {
    FeedRecord starter = makeFeed("Calf Starter", "Calf Feed - Starter", 0.5f);
    starter.TDN = 80;
    starter.DE = 3.5f;
    starter.Fat = 2;
    SimulationState s = withFeeds(makeLactatingCow(), {starter, corn(4, 0.5f)});
    s.AnimalType = "Young Calf";
    s.CalfBodyWeight = 60;
    CalcFeedEnergyValues(s);
    const FeedRecord& f = s.feed(1);
    EXPECT_EQ(f.TDN, 80);
    EXPECT_EQ(f.DE, 3.5f);
    EXPECT_EQ(s.Results.DMINonCalf, 0.5f);
    expectWorked(f.MEp, 0.82 * 3.5, "MEp");
    expectWorked(f.ME1x, 0.82 * 3.5, "ME1x");
}

TEST(CalcFeedEnergyValues, NoFeedsOnlyResetsTheSupplies) {
    SimulationState s = withFeeds(makeLactatingCow(), {});
    s.Results.MESupply = 9;
    s.Results.DMINonCalf = 3;
    CalcFeedEnergyValues(s);
    EXPECT_EQ(s.Results.MESupply, 0);
    EXPECT_EQ(s.Results.DMINonCalf, 3);
}

} // namespace
