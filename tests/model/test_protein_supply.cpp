#include "SupplyFixtures.h"

#include <gtest/gtest.h>

#include <string>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

FeedRecord proteinFeed(const std::string& name, const std::string& passage, float amount, float cp,
                       float prtA, float prtB, float kd) {
    FeedRecord f = composedFeed(name, "Plant Protein", "Concentrate", amount);
    f.ForageDescription = passage;
    f.CP = cp;
    f.PrtA = prtA;
    f.PrtB = prtB;
    f.Kd = kd;
    return f;
}

// 20 kg for a 1000 kg cow: intake 2% of body weight, half of it concentrate.
SimulationState mixedRation() {
    FeedRecord corn = proteinFeed("Corn", "Concentrate", 10, 10, 30, 60, 5);
    corn.NDF = 20;
    corn.ADF = 5;
    corn.RUPDigest = 80;
    FeedRecord hay = proteinFeed("Hay", "Dry", 6, 18, 20, 70, 6);
    hay.Category = "Grass/Legume Forage";
    hay.NDF = 50;
    hay.ADF = 35;
    hay.RUPDigest = 60;
    FeedRecord silage = proteinFeed("Silage", "Wet", 4, 8, 50, 40, 4);
    silage.Category = "Grain Crop Forage";
    SimulationState s = withFeeds(makeLactatingCow(), {corn, hay, silage});
    s.BodyWeight = 1000;
    return s;
}

// Kp: concentrate 2.904 + 1.375 x 2 - 0.02 x 50 = 4.654; dry 3.362 + 0.479 x 2 - 0.017 x 50
// + 0.007 x 50 = 3.82; wet 3.054 + 0.614 x 2 = 4.282.
// RDP (kg/day) = CP% / 100 x B% / 100 x A x Kd / (Kp + Kd) + CP% / 100 x A% / 100 x A.
TEST(CalcProteinSupply, PassageRatesAndDegradability) {
    SimulationState s = mixedRation();
    CalcProteinSupply(s);
    const ModelResults& r = s.Results;
    ASSERT_EQ(r.FeedKp.count(), 3);
    expectWorked(r.FeedKp[1], 4.654, "Kp concentrate");
    expectWorked(r.FeedKp[2], 3.82, "Kp dry");
    expectWorked(r.FeedKp[3], 4.282, "Kp wet");

    const double rdp[] = {0.1 * 0.6 * 10 * 5 / 9.654 + 0.1 * 0.3 * 10,
                          0.18 * 0.7 * 6 * 6 / 9.82 + 0.18 * 0.2 * 6,
                          0.08 * 0.4 * 4 * 4 / 8.282 + 0.08 * 0.5 * 4};
    const double cp[] = {1000, 1080, 320}; // g/day
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        expectWorked(r.FeedCPArr[i], cp[i - 1], "CP");
        expectWorked(r.FeedRDPArr[i], rdp[i - 1], "RDP");
        expectWorked(r.FeedRUPArr[i], cp[i - 1] / 1000 - rdp[i - 1], "RUP", 1e-5);
        EXPECT_EQ(r.FeedDMIArr[i], s.feed(i).Amount);
    }
    expectWorked(r.RDPSupply, rdp[0] + rdp[1] + rdp[2], "RDPSupply");
    expectWorked(r.RUPSupply, 2.4 - (rdp[0] + rdp[1] + rdp[2]), "RUPSupply", 1e-5);
    expectWorked(r.CPSupply, 2400, "CPSupply");
    const double digRup = 0.8 * (1 - rdp[0]) + 0.6 * (1.08 - rdp[1]);
    expectWorked(r.DigRUPSupply, digRup, "DigRUPSupply", 1e-5);
    expectWorked(r.RUPDigestibility, digRup / (2.4 - (rdp[0] + rdp[1] + rdp[2])), "RUPDigestibility", 1e-5);
    expectWorked(r.NDFIntake, 2 + 3, "NDFIntake");
    expectWorked(r.ADFIntake, 0.5 + 2.1, "ADFIntake");
    EXPECT_EQ(r.SumFeedDMI, 20);
}

struct RdpCase {
    const char* name;
    FeedRecord feed;
    double rdp; // kg/day
};

// 10 kg of a 20% CP feed: 2000 g of CP.
TEST(CalcProteinSupply, DegradabilityEdges) {
    const RdpCase cases[] = {
        // No passage rate: A and B are degraded entirely, 10 x 0.2 x (30 + 60) / 100.
        {"unknown passage class", proteinFeed("Pasture", "Grazed", 10, 20, 30, 60, 5), 1.8},
        // Neither passage nor digestion: all of the protein passes, the A fraction too.
        {"Kp and Kd zero", proteinFeed("Pasture", "", 10, 20, 30, 60, 0), 0},
        // 0.2 x 1.2 x 10 > 2 kg of CP: held at the CP.
        {"degradable above the CP", proteinFeed("Urea Mix", "", 10, 20, 80, 40, 5), 2},
    };
    for (const RdpCase& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = withFeeds(makeLactatingCow(), {c.feed});
        CalcProteinSupply(s);
        const ModelResults& r = s.Results;
        EXPECT_EQ(r.FeedKp[1], 0);
        expectWorked(r.FeedRDPArr[1], c.rdp, "RDP");
        expectWorked(r.FeedRUPArr[1], 2 - c.rdp, "RUP");
    }
}

TEST(CalcProteinSupply, MineralsAddProteinButNoTdn) {
    FeedRecord mineral = mineralMix(1);
    mineral.ForageDescription = "";
    SimulationState s = withFeeds(makeLactatingCow(), {mineral, animalProtein75(4)});
    CalcProteinSupply(s);
    const ModelResults& r = s.Results;
    EXPECT_EQ(r.FeedTDNArr[1], 0);
    EXPECT_EQ(r.FeedTDNDiscArr[1], 0);
    EXPECT_EQ(r.FeedCPArr[1], 50);
    EXPECT_EQ(r.FeedRUPArr[1], 0.05f); // no passage or digestion rate: all undegraded
    EXPECT_EQ(r.TotalTDN, 3000);       // 75% of 4 kg, in g
    expectWorked(r.DietTDN, 3.0 / 5, "DietTDN");
    expectWorked(r.CPSupply, 50 + 3280, "CPSupply");
}

TEST(CalcProteinSupply, RupDigestibilityWithoutRupIsZero) {
    // Everything degraded: no passage class, Kd > 0, A + B = 100%.
    SimulationState s = withFeeds(makeLactatingCow(), {proteinFeed("Soy", "", 5, 40, 40, 60, 6)});
    s.feed(1).RUPDigest = 90;
    CalcProteinSupply(s);
    EXPECT_EQ(s.Results.RUPSupply, 0);
    EXPECT_EQ(s.Results.RUPDigestibility, 0);
}

// MCP is 13% of the discounted TDN unless 85% of the RDP is less.
TEST(CalcProteinSupply, MicrobialProteinTakesTheSmallerLimit) {
    // 3000 g TDN (no discount for a 650 kg cow at this intake); RDP all of 4 kg x 82% CP.
    FeedRecord protein = animalProtein75(4);
    protein.ForageDescription = "";
    protein.Kd = 5;
    protein.PrtA = 100;
    SimulationState energyLimited = withFeeds(makeLactatingCow(), {protein});
    CalcProteinSupply(energyLimited);
    EXPECT_EQ(energyLimited.Results.DiscountFactor, 1);
    expectWorked(energyLimited.Results.MCP, 0.13 * 3000, "MCP from energy");

    protein.PrtA = 10; // RDP 4 x 0.82 x 0.1 = 0.328 kg; 0.85 x 328 = 278.8 g < 390 g
    protein.PrtB = 0;
    SimulationState rdpLimited = withFeeds(makeLactatingCow(), {protein});
    CalcProteinSupply(rdpLimited);
    expectWorked(rdpLimited.Results.MCP, 0.85 * 328, "MCP from RDP");
}

TEST(CalcProteinSupply, EnergyRatiosAndEndogenousProtein) {
    SimulationState s = mixedRation();
    CalcProteinSupply(s);
    const ModelResults& r = s.Results;
    ASSERT_GT(r.MESupply, 0);
    expectWorked(r.NElToME, static_cast<double>(r.NElSupply) / r.MESupply, "NElToME");
    expectWorked(r.NEmToME, static_cast<double>(r.NEmSupply) / r.MESupply, "NEmToME");
    expectWorked(r.NEgToME, static_cast<double>(r.NEgSupply) / r.MESupply, "NEgToME");
    expectWorked(r.EndogenousCP, 11.8 * 20, "EndogenousCP");
    expectWorked(r.MPEndogenous, 0.4 * 236, "MPEndogenous");
    expectWorked(r.MPEndogenousReq, 94.4 / 0.67, "MPEndogenousReq");

    // Minerals only: no ME, so no ratios.
    SimulationState minerals = withFeeds(makeLactatingCow(), {mineralMix(1)});
    minerals.Results.NElToME = 0.6f;
    CalcProteinSupply(minerals);
    EXPECT_EQ(minerals.Results.MESupply, 0);
    EXPECT_EQ(minerals.Results.NElToME, 0);
}

TEST(CalcProteinSupply, ArraysFollowTheRation) {
    SimulationState s = mixedRation();
    CalcProteinSupply(s);
    s.removeFeed(3);
    s.TotalDMI = 16;
    CalcProteinSupply(s);
    EXPECT_EQ(s.Results.FeedKp.count(), 2);
    EXPECT_EQ(s.Results.FeedADFArr.count(), 2);
}

} // namespace
