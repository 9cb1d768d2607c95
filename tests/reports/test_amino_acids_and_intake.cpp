// The Duodenal Amino Acid Supply and Dry Matter Intake sections, on fixture results.
#include "SectionFixture.h"

namespace kestrav::testing {
namespace {

// Sets nine essential amino acid flows and their digestible flows in g/day, with no per-acid
// percent of MP, and a total intake of 20 kg. Each test changes the units or one percentage on top
// of these values.
class AminoAcidTest : public SectionTest {
  protected:
    AminoAcidTest() {
        ModelResults& r = m_state.Results;
        // ArgFlow has a fraction so that the rows show rounding. 123.6 prints as 124 in the metric
        // "0" format and as 0.272 lbs/day in English (0.1236 kg × 2.20462).
        r.ArgFlow = 123.6f, r.HisFlow = 50, r.IleFlow = 100, r.LeuFlow = 200, r.LysFlow = 150;
        r.MetFlow = 50, r.PheFlow = 100, r.ThrFlow = 100, r.ValFlow = 120;
        r.DigArgFlow = 100, r.DigHisFlow = 40, r.DigIleFlow = 80, r.DigLeuFlow = 160, r.DigLysFlow = 120;
        r.DigMetFlow = 40, r.DigPheFlow = 80, r.DigThrFlow = 80, r.DigValFlow = 100;
        r.TEAAFlow = 1000, r.RUPSupply = 1.2f, r.MCP = 1500;
        m_state.TotalDMI = 20;
    }
};

// The Totals row is the sum of the nine rows: 993.6 prints as 994, and the digestible flows sum to
// 800. The essential total line reads TEAAFlow instead, 1000. RUPSupply 1.2 is in kg and prints as
// 1200 g.
TEST_F(AminoAcidTest, MetricFlowsInGramsWithTotalsOfTheNineRows) {
    write(reports::PrintAminoAcidSupply);
    expectHas("Total Dry Matter Intake :  20.0 kg");
    expectHas("Total RUP :  1200 g/day");
    expectHas("Total MCP :  1500 g/day");
    EXPECT_EQ(rowOf("Amino Acid"), (std::vector<std::string>{"Amino Acid", "Flow (g/day)",
                                                             "DIGAA Flow (g/day)", "Percent of MP"}));
    EXPECT_EQ(rowOf("Arginine"), (std::vector<std::string>{"Arginine", "124", "100", "0.00%"}));
    EXPECT_EQ(rowOf("Valine"), (std::vector<std::string>{"Valine", "120", "100", "0.00%"}));
    // Without MP supply the model stores 0 for every percentage.
    EXPECT_EQ(rowOf("Totals"), (std::vector<std::string>{"Totals", "994", "800", "0.00%"}));
    expectHas("Total Essential Amino Acids :  1000 (g/day)");
    // The section leaves its unit text and number format in the shared state, where later writers
    // see them.
    EXPECT_EQ(m_state.UnitLabel, " (g/day)");
    EXPECT_EQ(m_state.NumFormat, "0");
}

// 20 kg × 2.20462 = 44.09 prints as 44.1 lbs, 1.2 kg of RUP as 2.646, and 1500 g of MCP as 3.307.
// ArgPctMP 5.125 rounds to 5.13%, and with the other acids at 0 the Totals percentage equals it.
TEST_F(AminoAcidTest, EnglishFlowsInPoundsWithThreeDecimals) {
    m_state.MetricUnits = false;
    m_state.Results.ArgPctMP = 5.125f;
    write(reports::PrintAminoAcidSupply);
    expectHas("Total Dry Matter Intake :  44.1 lbs");
    expectHas("Total RUP :  2.646 lbs/day");
    expectHas("Total MCP :  3.307 lbs/day");
    EXPECT_EQ(rowOf("Arginine"), (std::vector<std::string>{"Arginine", "0.272", "0.220", "5.13%"}));
    EXPECT_EQ(rowOf("Amino Acid").at(1), "Flow (lbs/day)");
    EXPECT_EQ(rowOf("Totals").at(3), "5.13%");
    expectHas("Total Essential Amino Acids :  2.205 (lbs/day)");
}

class IntakeTest : public SectionTest {};

// PredictedDMI 21.53 prints as 21.5 kg and as 47.5 lbs (21.53 × 2.20462 = 47.47). The two factors
// share one row of two texts. 0.65f lies just below 0.65 as a float, yet it still prints as 0.7.
TEST_F(IntakeTest, FactorsAndIntakeGoThroughTheirDecimalText) {
    m_state.Results.PredictedDMI = 21.53f;
    m_state.Results.DMITempFactor = 0.65f;
    m_state.Results.DMIMudFactor = 1;
    write(reports::PrintDMI);
    EXPECT_EQ(rowOf("Temperature Adjustment Factor (Heifers Only) :  0.7"),
              (std::vector<std::string>{"Temperature Adjustment Factor (Heifers Only) :  0.7",
                                        "Coat Condition Adjustment Factor :  1.0"}));
    expectHas("Dry Matter Intake :  21.5 (kg/day)");
    const std::string unitBefore = m_state.UnitLabel;

    m_state.MetricUnits = false;
    write(reports::PrintDMI);
    expectHas("Dry Matter Intake :  47.5 (lbs/day)");
    expectHas("Coat Condition Adjustment Factor :  1.0");
    EXPECT_EQ(m_state.UnitLabel, unitBefore) << "the shared unit text is left alone";
}

// The list item "Target Weights and ADG" prints under its longer title, so the loop looks for each
// title rather than the list text.
TEST_F(IntakeTest, EverySectionOfTheTableIsDispatchedByItsListText) {
    reports::installSectionWriters(m_frame);
    m_frame.GenerateReport({{"Summary Report", true},
                            {"Duodenal Amino Acid Supply", true},
                            {"Dry Matter Intake", true},
                            {"Target Weights and ADG", true}});
    for (const char* title : {"Summary Report", "Duodenal Amino Acid Supply", "Dry Matter Intake",
                              "Target Weights and Average Daily Gain"}) {
        SCOPED_TRACE(title);
        expectHas(title);
    }
}

} // namespace
} // namespace kestrav::testing
