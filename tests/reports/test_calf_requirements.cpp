// The Calf Requirements section, on fixture results.
#include "SectionFixture.h"

namespace kestrav::testing {
namespace {

using Row = std::vector<std::string>;

// Sets up a young calf whose intake, NE and ME for gain are negative and whose raw ADG is -9999.
// This is the case where the section shows weight loss and zero growth values.
class CalfTest : public SectionTest {
  protected:
    CalfTest() {
        m_state.AnimalType = AnimalTypes::YoungCalf;
        m_state.CalfBodyWeight = 45, m_state.CalfTemperature = 10;
        ModelResults& r = m_state.Results;
        r.CalfDietME = 4.6f, r.CalfDietNEm = 2.8f, r.CalfDietNEg = 1.9f;
        // CalfColdFactor 0.13 prints as the temperature multiplier 1.13, which is one plus the
        // factor.
        r.CalfMilkDMI = 0.6f, r.CalfStarterDMI = 0, r.CalfColdFactor = 0.13f, r.CalfNEm = 1.85f;
        r.CalfDMIMaint = 0.66f, r.CalfKm = 0.8f, r.MEMaint = 2.31f, r.CalfADPMaint = 27.6f,
        r.CalfCPMaint = 30.4f;
        r.CalfDMIGain = -0.06f, r.CalfNEGain = -0.11f, r.CalfKg = 0.65f, r.CalfMEGain = -0.2f;
        r.CalfADPGain = 0, r.CalfCPGain = 0, r.CalfDPBalance = 110.4f, r.CalfCPBalance = 121,
        r.CalfDietFat = 0.2f;
        // With CalfADGRaw at -9999, both allowable gains read "Weight Loss", even though the
        // protein allowable gain is 350.
        r.CalfADGRaw = -9999, r.CalfEnergyAllowableGain = 0, r.CalfProteinAllowableGain = 350;
    }
};

TEST_F(CalfTest, WeightLossAndNothingLeftForGrowth) {
    write(reports::PrintCalfRequirements);
    EXPECT_EQ(rowOf("Calf Body Weight :  45 (kg)"),
              (Row{"Calf Body Weight :  45 (kg)", "Diet ME :  4.60 (Mcal/kg)"}));
    EXPECT_EQ(rowOf("Temperature :  10.0 deg. C"),
              (Row{"Temperature :  10.0 deg. C", "Diet NEm :  2.80 (Mcal/kg)"}));
    EXPECT_EQ(rowOf("Diet NEg :  1.90 (Mcal/kg)"), (Row{"Diet NEg :  1.90 (Mcal/kg)"}));
    expectHas("Calculation of Young Calf Reqiurements");
    // Both allowable gains read "Weight Loss", the protein one too.
    expectHas("     Energy Allowable ADG :  Weight Loss     ADP Allowable Gain :  Weight Loss");
    const std::vector<std::string> lines = {
        "Maintenance Requirement Calculations",
        "     Total Milk Dry Matter Intake :  0.60 (kg/day)",
        "     Total Starter Dry Matter Intake :  0.00 (kg/day)",
        "     Net Energy Basal Maintenance Requirement :  0.086 (Mcal/day/BW^0.75)",
        "     Temperature Multiplier :  1.13",
        "     Net Energy Required for Maintenance :  1.85 (Mcal/day)",
        "     Dry Matter Intake Required for Maintenance :  0.66 (kg/day)",
        "     Efficiency of use of ME for NEm :  0.80",
        "     Metabolizable Energy Required for Maintenance :  2.31 (Mcal/day)",
        "     Apparently Digested Protein Required for Maintenance :  28 (g/day)",
        "     Crude Protein Required for Maintenance :  30 (g/day)",
        "Growth Requirement Calculations",
        "     Intake Available for Growth :  0.00 (kg/day)",
        "     Net Energy Available for Growth :  0.00 (Mcal/day)",
        "     Efficiency of use of ME for NEg :  0.65",
        "     Metabolizable Energy Available for Growth :  0.00 (Mcal/day)",
        "     Apparently Digested Protein Required for Growth :  0 (g/day)",
        "     Crude Protein Required for Growth :  0 (g/day)",
        "Protein & Fat Values",
        "     Total ADP Required :  28 (g/day)          Total CP Required :  30 (g/day)",
        "     ADP Balance :  110 (g/day)                       CP Balance :  121 (g/day)",
        "     Dietary Fat :  20.0%",
    };
    // The 22 expected lines must be the section's last texts, in this order, so the section ends
    // with the protein and fat block.
    const std::vector<std::string> all = texts();
    ASSERT_GE(all.size(), lines.size());
    EXPECT_EQ(std::vector<std::string>(all.end() - long(lines.size()), all.end()), lines);
}

// 45 kg prints as 99 lbs, 10 °C as 50 °F, and diet ME 4.6 / 2.20462 as 2.09 Mcal/lbs. Gains of
// 0.45 kg and 350 g become 0.99 and 0.77 lbs/day. A positive raw ADG replaces both "Weight Loss"
// texts with numbers.
TEST_F(CalfTest, GainsInEnglishUnits) {
    m_state.MetricUnits = false;
    ModelResults& r = m_state.Results;
    r.CalfADGRaw = 0.45f, r.CalfEnergyAllowableGain = 0.45f;
    r.CalfDMIGain = 0.3f, r.CalfNEGain = 0.4f, r.CalfMEGain = 0.62f, r.CalfStarterDMI = 0.25f;
    write(reports::PrintCalfRequirements);
    expectHas("Calf Body Weight :  99 (lbs)");
    expectHas("Temperature :  50.0 deg. F");
    expectHas("Diet ME :  2.09 (Mcal/lbs)");
    expectHas("     Energy Allowable ADG :  0.99 (lbs/day)     ADP Allowable Gain :  0.77 (lbs/day)");
    expectHas("     Total Starter Dry Matter Intake :  0.55 (lbs/day)");
    // The basal requirement is a fixed text, whatever the calf's weight and units.
    expectHas("     Net Energy Basal Maintenance Requirement :  0.086 (Mcal/day/BW^0.75)");
    // Positive growth values now print: 0.3 kg of intake gives 0.66 lbs/day, while NE and ME stay
    // in Mcal/day.
    expectHas("     Intake Available for Growth :  0.66 (lbs/day)");
    expectHas("     Net Energy Available for Growth :  0.40 (Mcal/day)");
    expectHas("     Metabolizable Energy Available for Growth :  0.62 (Mcal/day)");
    // Protein requirements stay in g/day in English units.
    expectHas("     Apparently Digested Protein Required for Maintenance :  28 (g/day)");
}

} // namespace
} // namespace kestrav::testing
