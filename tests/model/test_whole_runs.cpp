// Whole model runs from simulation files, one per animal type, checked against values worked by
// hand from the model's formulas. Each run's chain is long, so the worked values were carried in
// double precision with every stored result rounded to a 32-bit float; they are compared within a
// relative 1e-5, which a wrong coefficient, branch or order of steps exceeds by far.
//
// tests/data/model/worksheet.py works these values step by step with the files' numbers put in and
// compares its results with the ones below (python3 runs it; so does ctest).

#include "SampleSimulations.h"
#include "model/Model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace kestrav;

namespace {

// Loads tests/data/model/<name>.orv into a fresh state and runs the model once.
SimulationState runFile(const std::string& name) {
    SimulationState s = kestrav::testing::loadSample(name);
    RunComputations(s);
    return s;
}

void expectWorked(const char* what, double actual, double expected) {
    const double tolerance = 1e-5 * std::fabs(expected) + 1e-9;
    EXPECT_NEAR(actual, expected, tolerance) << what;
}
#define WORKED(actual, expected) expectWorked(#actual, actual, expected)

// 650 kg Holstein, 40 months old, second lactation, day 160, 200 days pregnant, 28 degrees C,
// 40 kg of 3.5 % fat milk; 6 kg alfalfa hay, 10 kg corn silage, 6.5 kg ground corn, 2.5 kg
// soybean meal (25 kg DM).
TEST(WholeRuns, LactatingCow) {
    SimulationState s = runFile("lactating-cow");
    const ModelResults& r = s.Results;

    // Alfalfa hay (forage, NDF 42, CP 19, NDFIP 2.5, ADFIP 1.6, EE 2.4, ash 9.5, NDF digestibility
    // 0.45): tdNFC = 29.6 x 0.98, tdCP = 19 e^(-1.2 x 1.6 / 19), tdFA = 2.25 x 1.4, tdNDF = 18.9;
    // TDN = their sum - 7 replaces the 58 of the file.
    WORKED(s.feed(1).TDN, 61.2318229675293);
    WORKED(s.feed(1).DE, 2.8054702281951904);
    WORKED(s.feed(3).TDN, 90.052001953125); // ground corn, from its composition
    // Diet TDN 73.33 % after the fat correction, intake level 4.074, D = (0.18 x 73.33 - 10.3) x
    // (4.074 - 1) = 8.91: discounted (TDN - D) / TDN.
    WORKED(r.DiscountFactor, 0.8784399032592773);
    WORKED(s.feed(1).MEp, 2.039081335067749); // 1.01 x DEp - 0.45 (EE below 3)
    WORKED(s.feed(3).MEp, 3.019690990447998); // plus 0.0046 x (EE - 3) for EE 4.2
    WORKED(r.MESupply, 61.57102966308594);
    WORKED(r.NElSupply, 38.58148193359375);
    WORKED(r.NEmSupply, 44.042057037353516);
    WORKED(r.NEgSupply, 28.36166000366211);
    WORKED(r.CPSupply, 3878.5); // (6 x 19 + 10 x 8.8 + 6.5 x 9.4 + 2.5 x 49.9) x 10
    WORKED(r.RUPSupply, 1.5124194622039795);
    WORKED(r.MCP, 2011.16845703125); // 0.85 x 1000 x RDP, below 0.13 x discounted TDN (2096)
    WORKED(r.MPBact, 1287.1478271484375);

    // Pregnancy, day 200, calf birth weight 43 (R = 43/45): (18 + 0.665 x 10) x R.
    WORKED(r.ConceptusWeight, 23.554445266723633);
    WORKED(r.MEPreg, 4.100698471069336); // R x (0.00318 x 200 - 0.0352) / 0.14
    WORKED(r.MPPreg, 199.21885681152344);
    // Lactation: FCM = 0.035 x 15 x 40 + 0.4 x 40; NEl 0.0929 x 3.5 + 0.0547 x 3 / 0.93 + 0.0395 x 4.8.
    WORKED(r.FCM, 37);
    WORKED(r.NElLact, 27.6480655670166);
    WORKED(r.MPLact, 1791.0447998046875); // 1.2 kg true protein / 0.67
    // (0.372 x 37 + 0.0968 x 650^0.75 - 0.293) x (1 - e^(-0.192 x (160/7 + 3.67)))
    WORKED(r.PredictedDMI, 25.773035049438477);
    WORKED(r.DMITempFactor, 0.9); // 25 to 35 degrees

    // Maintenance: (650 - 23.554)^0.75 x 0.08, no activity, no cold at 28 degrees.
    WORKED(r.NEmBasal, 10.017341613769531);
    WORKED(r.NEmTotal, 10.017341613769531);
    WORKED(r.DMIPreg, 1.6650276184082031);
    WORKED(r.NEAvailGain, 19.10888671875);
    WORKED(r.MPMaint, 882.1416015625);

    // Between the second and third calving: (650 - 0.92 x 650) / (12 x 30.4), the model's target
    // gain (UseTargetADG); shrunk 0.96 of it.
    WORKED(r.TargetADG, 0.14254385232925415);
    WORKED(r.TargetSWG, 0.13684210181236267);
    WORKED(r.SWGFromRE, 3.0960055623807294);
    WORKED(r.NEGrowth, 0.9646083116531372);
    WORKED(r.NPPerKgGain, 86.53997039794922);
    WORKED(r.MPAllowableADG, -0.8430833220481873);

    // NE: 38.581 supplied - (10.017 + 0.64 x 4.1007 + 27.648 + 0.9646) required.
    EXPECT_EQ(r.BalanceTable[1].Label, "NE Supplied");
    WORKED(r.BalanceTable[2].Total, 41.25446319580078);
    WORKED(r.BalanceTable[3].Total, -2.6729812622070312);
    WORKED(r.BalanceTable[4].Total, 2646.20751953125); // 1000 x dig. RUP + MPBact + 0.4 x 11.8 x 25
    WORKED(r.BalanceTable[6].Total, -285.655517578125);

    // Minerals: past first calving plus one interval in a second lactation, so no growth part.
    // Ca = 650/100 x 3.1 + 650/100 x 0.08 + pregnancy(200) + 40 x 1.22.
    const MineralRecord& ca = r.MineralTable[1];
    EXPECT_EQ(ca.Growth, 0);
    WORKED(ca.Pregnancy, 2.891023287762721);
    WORKED(ca.TotalRequired, 20.15 + 0.52 + 2.891023287762721 + 48.8);
    WORKED(r.MineralTable[2].TotalRequired, 25 + 1.3 + 2.1599012091431007 + 36); // P: DMI x 1.0 + ...
    WORKED(r.MineralTable[5].Sweat, 0.26); // K, 25 to 30 degrees: 650/100 x 0.04
}

// 650 kg dry cow, 285 days pregnant in the file, condition 3.5, grazing hilly land (800 m, 2
// trips) at 5 degrees C; 4 kg alfalfa hay and 7 kg corn silage.
TEST(WholeRuns, DryCow) {
    SimulationState s = runFile("dry-cow");
    const ModelResults& r = s.Results;
    EXPECT_EQ(s.DaysPregnant, 279); // capped by the run

    WORKED(r.DiscountFactor, 0.98713618516922);
    WORKED(s.feed(1).MEp, 2.3470749855041504);
    WORKED(r.NElSupply, 16.68065643310547);
    WORKED(r.MESupply, 26.69196891784668);
    // Day 279: (18 + 0.665 x 89) x 43/45; R x (0.00318 x 279 - 0.0352) / 0.14.
    WORKED(r.ConceptusWeight, 73.75455474853516);
    WORKED(r.MEPreg, 5.815374374389648);
    // (1.97 - 0.75 e^(0.16 x (279 - 280))) / 100 x 650
    WORKED(r.PredictedDMI, 8.650798797607422);
    // 0.8 x 2 x 0.00045 x 650 + 0.0012 x 650 + 0.006 x 650 (hilly)
    WORKED(r.NEmActivity, 5.148);
    WORKED(r.NEmBasal, 14.557045936584473);
    EXPECT_EQ(r.NEAvailGain, 0); // maintenance and pregnancy take more than the ration has
    EXPECT_EQ(r.SWGFromRE, 0);
    EXPECT_EQ(r.NPPerKgGain, 0);
    WORKED(r.MPMaint, 454.69818115234375);
    WORKED(r.BalanceTable[3].Total, -1.5982284545898438);
    WORKED(r.BalanceTable[6].Total, 54.67242431640625);
    WORKED(r.BCS9, 6);

    const auto& t = r.MineralTable;
    WORKED(t[2].Fecal, 11);       // P: DMI x 1.0 (a cow)
    WORKED(t[5].Fecal, 11 * 2.6); // K: DMI x 2.6 (not lactating)
    WORKED(t[6].Fecal, 650 * 0.015);
    WORKED(t[1].Pregnancy, 10.195016147078036);
    WORKED(t[9].Pregnancy, 2.0);      // Cu after day 225
    WORKED(t[18].TotalRequired, 325); // Vit E grazing dry cow: 0.5 x BW
}

// 330 kg heifer, 12 months old, mature weight 680, growing at the model's target gain, grazing
// flat land at -8 degrees C (previous -5) in a 15 km/h wind with some mud; 5 kg alfalfa hay, 2 kg
// corn silage and 1.5 kg ground corn.
TEST(WholeRuns, ReplacementHeifer) {
    SimulationState s = runFile("replacement-heifer");
    const ModelResults& r = s.Results;

    WORKED(r.SBW, 316.8);
    WORKED(r.TgtAgeBreeding, 24 - 280 / 30.4);
    WORKED(r.TgtWtBreeding, 374); // 0.55 x 680
    // (374 - 330) / ((14.789 - 12) x 30.4)
    WORKED(r.TgtADGBreeding, 0.5188679695129395);
    WORKED(r.HeiferADGBreeding, 0.5188679695129395);
    WORKED(r.TargetADG, 0.5188679695129395);
    WORKED(r.TargetSWG, 0.4981132447719574);

    WORKED(s.feed(1).MEp, 2.300485610961914); // 0.82 x DE for a heifer
    WORKED(r.DiscountFactor, 0.9666723608970642);
    WORKED(r.MESupply, 21.109840393066406);
    WORKED(r.NEmSupply, 13.48120403289795);
    // BW^0.75 x (0.2435 x NEm density - 0.0466 x density^2 - 0.1128 (age 12)) / density x 1.07 (cold)
    WORKED(r.HeiferDMIConst, 0.1128);
    WORKED(r.DMITempFactor, 1.07);
    WORKED(r.PredictedDMI, 8.157805442810059);

    WORKED(r.NEmActivity, 0.825);   // 0.0025 x 330, distance not used
    WORKED(r.CompFactor, 1);        // 0.8 + 0.05 x (5 - 1)
    WORKED(r.AcclimFactor, 0.0175); // 0.0007 x (20 - -5)
    WORKED(r.NEmBasal, 8.596936225891113);
    WORKED(r.MudFactor, 0.8);
    WORKED(r.LCT, -7.25312614440918);
    WORKED(r.MEColdStress, 0.248246967792511);
    WORKED(r.NEmTotal, 8.755472183227539);
    WORKED(r.NEAvailGain, 2.925032138824463);
    WORKED(r.SWGFromRE, 0.8933165133912799);
    WORKED(r.NEGrowth, 1.533867597579956);
    WORKED(r.MPGrowth, 155.2069091796875);
    WORKED(r.MPAllowableADG, 1.6017909049987793);

    // Energy rows in ME; growth takes all that is left.
    EXPECT_EQ(r.BalanceTable[1].Label, "ME Supplied");
    WORKED(r.BalanceTable[2].Maintenance, 13.709948539733887); // NEmTotal / NEmToME
    EXPECT_EQ(r.BalanceTable[2].Growth, r.BalanceTable[1].Growth);
    EXPECT_NEAR(r.BalanceTable[3].Total, 0, 1e-5);
    WORKED(r.BalanceTable[6].Total, 308.452392578125);
    EXPECT_EQ(r.DaysToChangeCS, 0);
    EXPECT_EQ(r.CSChangeText, "No changes in condition score for heifers.");

    WORKED(r.MineralTable[16].TotalRequired, 26.4); // Vit A: 0.08 x 330, not pregnant past day 259
    WORKED(r.MineralTable[2].Fecal, 8.5 * 0.8);     // P: DMI x 0.8 (not a cow)
}

// 45 kg calf at 10 degrees C: 0.55 kg DM milk replacer, 0.5 kg of the feed named "Calf Starter"
// and 0.1 kg alfalfa hay, an ordinary feed.
TEST(WholeRuns, YoungCalf) {
    SimulationState s = runFile("young-calf");
    const ModelResults& r = s.Results;

    WORKED(s.TotalDMI, 1.15);
    // The hay: its calf protein fields from its CP; ME 0.82 x DE for a calf (EE 2.4).
    EXPECT_EQ(s.feed(3).cCP, 19);
    WORKED(s.feed(3).cDigestibleCP, 14.25);
    WORKED(s.feed(3).MEp, 2.300485610961914);
    // Its NEm and NEg stay per kg DM, as the feed energy step computes them for any animal.
    WORKED(s.feed(3).NEm, 1.4291714429855347);
    WORKED(s.feed(3).NEg, 0.8443722724914551);
    WORKED(r.MESupply, 0.23004856705665588); // the calf feeds carry no DE of their own
    WORKED(r.CalfMilkDMI, 0.55);
    WORKED(r.CalfStarterDMI, 0.6);
    // CP: (0.55 x 22 + 0.5 x 20 + 0.1 x 19) / 1.15
    WORKED(r.CalfDietCP, 20.869565963745117);
    WORKED(r.CalfDietDCP, 17.7608699798584); // (0.55 x 20 + 0.5 x 16 + 0.1 x 14.25) / 1.15
    // ME-weighted: (0.55 x 4.75 x 0.86 + 0.5 x 3.1 x 0.86 + 0.1 x 2.3005 x 0.75) / ME
    WORKED(r.CalfKm, 0.8542390465736389);
    WORKED(r.CalfKg, 0.683715283870697);
    WORKED(r.NEmSupply, 0.17253641784191132); // hay only: 0.23005 x 0.75
    WORKED(r.CalfDietNEm, 2.310901403427124);
    WORKED(r.CalfDietNEg, 1.5618501901626587);
    WORKED(r.CalfDietME, 3.8196074962615967);
    WORKED(r.CalfColdFactor, 0.27);        // 5 < T <= 10, 2 months or less
    WORKED(r.CalfNEm, 1.8976300954818726); // 1.27 x 0.086 x 45^0.75
    WORKED(r.MEMaint, 2.2214274406433105);
    WORKED(r.CalfDMIMaint, 0.8211644291877747);
    WORKED(r.CalfNEGain, 0.5135918855667114);
    WORKED(r.CalfADGRaw, 0.29311808943748474);
    WORKED(r.CalfMFN, 3.025); // 3.3 x 0.6 + 1.9 x 0.55
    WORKED(r.CalfBV, 0.7504166960716248);
    WORKED(r.CalfADPMaint, 35.229312896728516);
    WORKED(r.CalfCPGain, 87.3436050415039);
    WORKED(r.CalfDPBalance, 93.1165542602539);
    WORKED(r.CalfCPBalance, 110.754150390625);
    WORKED(r.CalfProteinAllowableGain, 664.8001098632812);
    WORKED(r.CalfFatIntake, 0.1274); // 2.4 % of 0.1 + 20 % of 0.55 + 3 % of 0.5
    WORKED(r.CalfDietFat, 0.11078260838985443);

    // Minerals with starter: Ca 7 x 1.15; wanted density (0.5 x 0.7 + 0.55 x 1.0 + 0.1 x 0.6) / 1.15.
    const MineralRecord& ca = r.MineralTable[1];
    WORKED(ca.TotalRequired, 8.05);
    WORKED(ca.DesiredDensity, 0.834782600402832);
    WORKED(ca.DietSupplied, 9.85); // 0.9 % of 0.55 + 0.7 % of 0.5 + 1.4 % of 0.1, in g
    WORKED(ca.AbsorbableSupplied, 9.85);
    WORKED(ca.Balance, 1.8);
    WORKED(r.MineralTable[2].TotalRequired, 4.5 / 0.78 * 1.15);
    WORKED(r.MineralTable[16].TotalRequired, 4.95); // Vit A: 0.11 x 45
    WORKED(r.MineralTable[18].DesiredDensity, 36.95652389526367);
}

// A second run on the state a run left gives the same results and inputs: nothing accumulates
// from one run into the next.
TEST(WholeRuns, RunningTwiceGivesTheSameResults) {
    for (const char* name : {"lactating-cow", "dry-cow", "replacement-heifer", "young-calf"}) {
        SCOPED_TRACE(name);
        SimulationState s = runFile(name);
        const SimulationState once = s;
        RunComputations(s);
        EXPECT_EQ(s.Results, once.Results);
        EXPECT_EQ(s.Feeds, once.Feeds);
        EXPECT_EQ(s.TotalDMI, once.TotalDMI);
        EXPECT_EQ(s.DaysPregnant, once.DaysPregnant);
    }
}

} // namespace
