// The Growth and Reserves Requirements sections.
#include "SectionFixture.h"

#include "model/Model.h"

namespace kestrav::testing {
namespace {

using Row = std::vector<std::string>;

// Sets up a first-lactation cow with growth and energy results. Tests change the lactation, the
// animal type or the units on top of these values.
class GrowthTest : public SectionTest {
  protected:
    GrowthTest() {
        m_state.LactationNumber = 1;
        m_state.Age = 26.5f, m_state.BodyWeight = 650, m_state.MatureWeight = 700;
        ModelResults& r = m_state.Results;
        r.DietME = 2.5f, r.DietNEl = 1.6f, r.DietNEg = 1.05f;
        // SRWScale 0.7113 prints as 0.71 and EQSBW 443.8 as 444, so each line has its own fixed
        // number of decimals.
        r.SBW = 624, r.SRWScale = 0.7113f, r.EQSBW = 443.8f, r.EQEBW = 393.2f;
        r.TargetSWG = 0.14f, r.EBG = 0.13f, r.REGrowth = 0.62f, r.NEGrowth = 0.96f;
        r.NPGrowth = 18.4f, r.EffMPGrowth = 0.3125f, r.MPGrowth = 59.4f, r.MPMaint = 882.4f;
        // Negative allowable gains print with their sign, -0.84 and -0.21 kg.
        r.MPAllowableADG = -0.84f, r.MPAllowableADGConc = -0.21f;
        r.NEmTotal = 7.5f, r.MEMaint = 12.1f, r.DMIMaintTotal = 4.5f, r.MEPreg = 0, r.DMIPreg = 0;
        r.DMIForGrowth = 5.5f, r.NEAvailGain = 5.2f, r.EnergyAllowableADG = 0.85f,
        r.EnergyAllowableADGConc = 0.85f;
    }
};

// Each header row pairs an input with a diet value. The combined MP requirement is MPMaint plus
// MPGrowth, 882.4 + 59.4 = 941.8, printed as 942. The section ends with the two MP allowable
// gains.
TEST_F(GrowthTest, CowBelowTheThirdLactation) {
    write(reports::PrintGrowth);
    EXPECT_EQ(rowOf("Animal Type :  Lactating Cow"),
              (Row{"Animal Type :  Lactating Cow", "Dry Matter Intake :  10.0 (kg)"}));
    EXPECT_EQ(rowOf("Age :   26.5 (months)"), (Row{"Age :   26.5 (months)", "Diet ME :  2.50 (Mcal/kg)"}));
    EXPECT_EQ(rowOf("Body Weight :  650 (kg)").at(1), "Diet NEm :  1.60 (Mcal/kg)");
    EXPECT_EQ(rowOf("Mature Weight :  700 (kg)").at(1), "Diet NEg :  1.05 (Mcal/kg)");
    const std::vector<std::string> lines = {
        "Calculation of Growth Reqiurements",
        "Shrunk Body Weight :  624 (kg)",
        "Ratio of Standard Reference Weight to Mature SBW :  0.71",
        "Equivalent Shrunk Body Weight :  444 (kg)",
        "Equivalent Empty Body Weight :  393 (kg)",
        "Target Weight Gain :  0.14 (kg/day)",
        "Equivalent Empty Body Gain :  0.13 (kg/day)",
        "NE Required For Growth :  0.62 (Mcal/day)",
        "Diet NEl Required for Growth :  0.96 (Mcal/day)",
        "Net Protein Requirement for Growth:  18 (g/day)",
        "Efficiency of use of MP for NPg :  0.31",
        "MP Required for Growth :  59 (g/day)",
        "MP Required for Maintenance :  882 (g)",
        "(Maintenance + Growth) MP Requirement :  942 (g)",
        "MP Allowable ADG (w/o Conceptus) :  -0.84 (kg)",
        "MP Allowable ADG (with Conceptus) :  -0.21 (kg)",
    };
    const std::vector<std::string> all = texts();
    ASSERT_GE(all.size(), lines.size());
    EXPECT_EQ(std::vector<std::string>(all.end() - long(lines.size()), all.end()), lines);
    // The metric number format "0" stays set after the section.
    EXPECT_EQ(m_state.NumFormat, "0");
}

// From the third lactation on, the heading still prints, but one notice replaces the growth lines
// and is the section's last text.
TEST_F(GrowthTest, ThirdLactationPrintsTheNoticeOnly) {
    m_state.LactationNumber = 3;
    write(reports::PrintGrowth);
    EXPECT_EQ(texts().back(), "Growth Requirements Not Computed For Cows In Their 3rd Lactation Or Greater");
    expectHas("Calculation of Growth Reqiurements");
    expectLacks("Shrunk Body Weight :  624 (kg)");
}

// A heifer gets the energy block instead of the target gain line. The check takes ten consecutive
// texts starting at the first energy line.
TEST_F(GrowthTest, HeiferShowsTheGainItsEnergyAllows) {
    m_state.AnimalType = AnimalTypes::ReplacementHeifer;
    m_state.LactationNumber = 0;
    write(reports::PrintGrowth);
    const std::vector<std::string> energyLines = {
        "NE Required for Maintenance :  7.50 (Mcal/day)",
        "ME Required for Maintenance :  12.10 (Mcal/day)",
        "Dry Matter Intake Required for Maintenance :  4.50 (kg/day)",
        "ME Requirement for Pregnancy :  0.00 (Mcal/day)",
        "Dry Matter Intake Required for Pregnancy :  0.00 (kg/day)",
        "Dry Matter Intake Available for Growth :  5.50 (kg/day)",
        "Net Energy Available for Growth :  5.20 (Mcal/day)",
        // Total intake less maintenance intake, at the diet's ME density.
        "ME Available for Growth :  13.75 (Mcal/day)",
        "ME Allowable Gain (without Pregnancy) :  0.85 (kg/day)",
        "ME Allowable Gain (with Pregnancy) :  0.85 (kg/day)",
    };
    const std::vector<std::string> all = texts();
    const auto first = std::find(all.begin(), all.end(), energyLines.front());
    ASSERT_NE(first, all.end()) << dump();
    EXPECT_EQ(std::vector<std::string>(first, first + long(energyLines.size())), energyLines);
    expectLacks("Target Weight Gain :  0.14 (kg/day)");
    // The protein lines print for a heifer as well.
    expectHas("Net Protein Requirement for Growth:  18 (g/day)");
}

// 650 kg prints as 1433 lbs, SBW 624 kg as 1376 lbs, and the 0.14 kg target gain as 0.31 lbs/day.
// MP in grams goes through kg, so 882.4 g gives 1.945 lbs and the total of 941.8 g gives 2.076.
// Energy stays in Mcal, and NumFormat becomes "0.000".
TEST_F(GrowthTest, EnglishCowPatterns) {
    m_state.MetricUnits = false;
    write(reports::PrintGrowth);
    expectHas("Body Weight :  1433 (lbs)");
    expectHas("Dry Matter Intake :  22.0 (lbs)");
    expectHas("Diet ME :  1.13 (Mcal/lbs)");
    expectHas("Shrunk Body Weight :  1376 (lbs)");
    expectHas("Target Weight Gain :  0.31 (lbs/day)");
    expectHas("NE Required For Growth :  0.62 (Mcal/day)");
    expectHas("Net Protein Requirement for Growth:  0.041 (lbs/day)");
    expectHas("MP Required for Maintenance :  1.945 (lbs)");
    expectHas("(Maintenance + Growth) MP Requirement :  2.076 (lbs)");
    expectHas("MP Allowable ADG (w/o Conceptus) :  -1.85 (lbs)");
    EXPECT_EQ(m_state.NumFormat, "0.000");
}

// Sets up a cow at condition score 3, BCS9 5 on the nine-point scale, with SBW 600.
// CalcBodyReserves builds the score table from these values first. The change text and the change
// values are set after it, so they are what prints.
class ReservesTest : public SectionTest {
  protected:
    ReservesTest() {
        m_state.BodyWeight = 625;
        m_state.ConditionScore = 3;
        ModelResults& r = m_state.Results;
        r.SBW = 600, r.BCS9 = 5;
        // Row 3 of the balance table supplies the energy balance line, -2.67 Mcal/day.
        r.BalanceTable[3].Total = -2.67f;
        CalcBodyReserves(m_state);
        r.CSChangeText = "Days to lose one condition score :  149";
        r.BWChange = -0.5f, r.MPForBWGain = 0, r.MPFromBWLoss = 120;
    }
};

TEST_F(ReservesTest, InputsScoreTableAndCalculation) {
    write(reports::PrintReserves);
    expectHas("Body Weight :  625 (kg)");
    expectHas("Condition Score :  3.0");
    expectHas("Energy Balance :  -2.67 (Mcal/day)");
    EXPECT_EQ(rowOf("CS"),
              (Row{"CS", "Weight Factor", "EBW  (kg)", "Fat  (kg)", "Protein  (kg)", "Body Energy (Mcal)"}));
    EXPECT_EQ(rowOf("3.0"), (Row{"3.0", "1.000", "510.6", "96.2", "85.5", "1379.0"}));
    EXPECT_EQ(rowOf("1.0").at(1), "0.726");
    EXPECT_EQ(rowOf("5.0").at(1), "1.274");
    expectHas("Shrunk Body Weight :  600 (kg)");
    expectHas("Empty Body Weight (CS=3) :  510 (kg)");
    expectHas("Days to lose one condition score :  149");
    expectHas("Daily Weight Change due to Reserves :  -0.5 (kg/day)");
    EXPECT_EQ(texts().back(), "MP Provided for Estimated Change in Reserves :  120.0 (g/day)");
}

// BCS9 2 is score 1.5 and BCS9 8 is score 4.5. At each end, one of the two energy lines becomes a
// sentence, so CalcBodyReserves runs again for each case.
TEST_F(ReservesTest, SentinelSentencesReplaceTheImpossibleScores) {
    struct Case {
        const char* name;
        float bcs9;
        bool cannotLose;
        bool cannotGain;
    };
    for (const Case& c : {Case{"score 1.5", 2, true, false}, Case{"score 4.5", 8, false, true}}) {
        SCOPED_TRACE(c.name);
        m_state.Results.BCS9 = c.bcs9;
        CalcBodyReserves(m_state);
        write(reports::PrintReserves);
        EXPECT_EQ(has("Energy Available From Loss of 1 Condition Score :  Animal cannot lose condition."),
                  c.cannotLose);
        EXPECT_EQ(has("Energy Required to Gain 1 Condition Score : Animal cannot gain condition."),
                  c.cannotGain);
        // The other line shows a number, as a whole text: a blank, then the digits.
        const std::vector<std::string> all = texts();
        const std::string other = c.cannotLose ? "Energy Required to Gain 1 Condition Score :  "
                                               : "Energy Available From Loss of 1 Condition Score :  ";
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const std::string& t) {
            // rfind at position 0 checks that the text starts with the other line's label.
            return t.rfind(other, 0) == 0 && t.find(" (Mcal)") != std::string::npos;
        })) << dump();
    }
}

// EBW 510.6 kg prints as 1125.7 lbs, and fat and protein convert the same way, while body energy
// stays at 1379.0 Mcal. An MPForBWGain above zero turns the last line into "MP Required": 120 g
// becomes 0.3 lbs/day.
TEST_F(ReservesTest, EnglishUnitsAndProteinForAGain) {
    m_state.MetricUnits = false;
    m_state.Results.MPForBWGain = 120;
    write(reports::PrintReserves);
    EXPECT_EQ(rowOf("CS").at(2), "EBW  (lbs)");
    EXPECT_EQ(rowOf("3.0"), (Row{"3.0", "1.000", "1125.7", "212.1", "188.6", "1379.0"}));
    expectHas("Empty Body Weight (CS=3) :  1125 (lbs)");
    expectHas("Daily Weight Change due to Reserves :  -1.1 (lbs/day)");
    EXPECT_EQ(texts().back(), "MP Required for Estimated Change in Reserves :  0.3 (lbs/day)");
}

} // namespace
} // namespace kestrav::testing
