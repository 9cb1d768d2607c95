// The Pregnancy and Lactation Requirements sections, on fixture results.
#include "SectionFixture.h"

#include "model/Model.h"

namespace kestrav::testing {
namespace {

using Row = std::vector<std::string>;

// Fixture for a cow near term: it writes the pregnancy inputs and model results straight into the
// state, so the section prints these values without running the model.
class PregnancyTest : public SectionTest {
  protected:
    PregnancyTest() {
        m_state.DaysPregnant = 279;
        m_state.CalfBirthWeight = 50;
        m_state.Breed = "Holstein";
        ModelResults& r = m_state.Results;
        // The values test rounding: 5.125 is a tie that the two-decimal pattern rounds up to 5.13,
        // 345.6 rounds to 346 and 80.4 to 80 under whole-number patterns.
        r.ADGPreg = 300, r.ConceptusWeight = 80.4f, r.MEPreg = 5.125f, r.NElPreg = 3.29f, r.MPPreg = 345.6f;
    }
};

TEST_F(PregnancyTest, MetricInputsAndCalculation) {
    write(reports::PrintPregnancy);
    const std::vector<std::string> expected = {
        "Pregnancy Requirements",
        "Major Inputs Used to Compute Pregnancy Requirements",
        "Days Pregnant :  279 days",
        "Expected Calf Birth Weight :  50 (kg)",
        "Breed :  Holstein",
        "Calculation of Pregnancy Requirements",
        "Average Daily Gain for Pregnancy :  300 (g/day)",
        "Conceptus and Tissue Weight :  80 (kg)",
        "ME Requirement for Pregnancy :  5.13 (Mcal/day)",
        "NE Requirement for Pregnancy :  3.29 (Mcal/day)",
        "MP Requirement for Pregnancy :  346 (g/day)",
    };
    // texts() is the section's whole output, so this also checks the line order and that no extra
    // lines are written.
    EXPECT_EQ(texts(), expected);
    // The section leaves its last unit label, factor and number format in the state; metric output
    // leaves kilograms, factor 1 and a whole-number format.
    EXPECT_EQ(m_state.UnitLabel, " (kg)");
    EXPECT_EQ(m_state.UnitFactor, 1.0f);
    EXPECT_EQ(m_state.NumFormat, "0");
}

TEST_F(PregnancyTest, EnglishUnitsAndTheScratchLeftBehind) {
    // English units multiply weights by 2.20462, so 50 kg gives 110.2, printed as "110", and 80.4
    // kg gives 177.25, printed as "177". Gram values become pounds: 300 g/day gives 0.661 and
    // 345.6 g/day gives 0.762. ME stays in Mcal.
    m_state.MetricUnits = false;
    write(reports::PrintPregnancy);
    expectHas("Expected Calf Birth Weight :  110 (lbs)");
    expectHas("Average Daily Gain for Pregnancy :  0.661 (lbs/day)");
    expectHas("Conceptus and Tissue Weight :  177 (lbs)");
    expectHas("ME Requirement for Pregnancy :  5.13 (Mcal/day)");
    expectHas("MP Requirement for Pregnancy :  0.762 (lbs/day)");
    // After an English run the state keeps the pound label, the factor rounded to float and a
    // three-decimal format.
    EXPECT_EQ(m_state.UnitLabel, " (lbs)");
    EXPECT_EQ(m_state.UnitFactor, static_cast<float>(2.20462));
    EXPECT_EQ(m_state.NumFormat, "0.000");
}

TEST_F(PregnancyTest, DaysBeyondTheTermAreCappedByTheRunBeforeTheReport) {
    // The 300 days are capped to 279 by RunComputations, not by the report, which prints whatever
    // the state holds.
    m_state.DaysPregnant = 300;
    RunComputations(m_state);
    write(reports::PrintPregnancy);
    expectHas("Days Pregnant :  279 days");
}

TEST_F(PregnancyTest, NotPregnantShowsTheModelsZeros) {
    // A cow that is not pregnant gets zero results and an empty breed, which leaves a trailing
    // blank after the label.
    m_state.DaysPregnant = 0;
    m_state.Breed = "";
    m_state.Results.ADGPreg = 0, m_state.Results.ConceptusWeight = 0, m_state.Results.MEPreg = 0,
    m_state.Results.NElPreg = 0;
    m_state.Results.MPPreg = 0;
    // Both unit systems run in one test. Zero gram values print as "0 (g/day)" in metric and as
    // "0.000 (lbs/day)" in English, while NE keeps two decimals.
    for (bool metric : {true, false}) {
        SCOPED_TRACE(metric ? "metric" : "English");
        m_state.MetricUnits = metric;
        write(reports::PrintPregnancy);
        const std::string protein = metric ? "0 (g/day)" : "0.000 (lbs/day)";
        expectHas("Days Pregnant :  0 days");
        expectHas("Breed :  ");
        expectHas("Average Daily Gain for Pregnancy :  " + protein);
        expectHas(std::string("Conceptus and Tissue Weight :  0") + (metric ? " (kg)" : " (lbs)"));
        expectHas("NE Requirement for Pregnancy :  0.00 (Mcal/day)");
        expectHas("MP Requirement for Pregnancy :  " + protein);
    }
}

class LactationTest : public SectionTest {
  protected:
    // The lactation fixture also sets its inputs and results directly. MilkProduction of 40 kg/day
    // is the value the English test converts.
    LactationTest() {
        m_state.MilkProduction = 40, m_state.MilkFat = 3.5f, m_state.MilkTrueProtein = 3,
        m_state.MilkLactose = 4.8f;
        ModelResults& r = m_state.Results;
        r.MilkFatYield = 1.4f, r.MilkProteinYield = 1.2f, r.NElPerKgMilk = 0.69f, r.NElLact = 27.6f;
        r.FCM = 37, r.MPLact = 1791.4f, r.NElAllowableMilk = 36.1f, r.MPAllowableMilk = 33.6f;
    }
};

TEST_F(LactationTest, MetricInputsAndTwoColumnTable) {
    write(reports::PrintLactation);
    expectHas("Milk Production :  40.0 (kg/day)");
    expectHas("Milk Fat :  3.50 (%)");
    expectHas("True Milk Protein :  3.00 (%)");
    expectHas("Lactose :  4.80 (%)");
    // rowOf returns all cells of the table row that holds the given text, so each check pins both
    // the left and the right cell of one row.
    EXPECT_EQ(rowOf("Daily Milk Fat Yield :  1.40 (kg/day)"),
              (Row{"Daily Milk Fat Yield :  1.40 (kg/day)", "Daily Milk Protein Yield :  1.20 (kg/day)"}));
    EXPECT_EQ(rowOf("Energy Content of Milk :  0.69 (Mcal NEl/kg)"),
              (Row{"Energy Content of Milk :  0.69 (Mcal NEl/kg)",
                   "NE Requirement for Lactation :  27.6 (Mcal/day)"}));
    EXPECT_EQ(rowOf("Fat Corrected Milk Production :  37.0 (kg/day)"),
              (Row{"Fat Corrected Milk Production :  37.0 (kg/day)",
                   "MP Requirement for Lactation :  1791 (g/day)"}));
    EXPECT_EQ(rowOf("Energy Allowable Milk :  36.1 (kg/day)"),
              (Row{"Energy Allowable Milk :  36.1 (kg/day)", "Protein Allowable Milk :  33.6 (kg/day)"}));
    // The per-column sample texts the section passes to the frame are compared exactly, trailing
    // blanks included.
    EXPECT_EQ(
        m_frame.ColumnSamples,
        (std::vector<std::string>{"Fat Corrected Milk Production :  37.0 (kg/day)" + std::string(7, ' '),
                                  "MP Requirement for Lactation :  1791.4  (kg/day)" + std::string(8, ' ')}));
}

TEST_F(LactationTest, EnglishMilkInPoundsWithProteinStillInGrams) {
    // Milk quantities are converted by 2.20462: 40 gives 88.18, printed as "88.2"; 1.4 gives
    // "3.09"; 1.2 gives "2.65"; 37 gives "81.6". Energy per kilogram and MP in grams keep their
    // metric units.
    m_state.MetricUnits = false;
    write(reports::PrintLactation);
    expectHas("Milk Production :  88.2 (lbs/day)");
    EXPECT_EQ(rowOf("Daily Milk Fat Yield :  3.09 (lbs/day)").at(1),
              "Daily Milk Protein Yield :  2.65 (lbs/day)");
    expectHas("Energy Content of Milk :  0.69 (Mcal NEl/kg)");
    expectHas("MP Requirement for Lactation :  1791 (g/day)");
    expectHas("Fat Corrected Milk Production :  81.6 (lbs/day)");
}

TEST_F(LactationTest, DryCowShowsTheModelsZeros) {
    m_state.AnimalType = AnimalTypes::DryCow;
    m_state.MilkProduction = 0;
    // Default-constructed results zero every computed cell, and each cell keeps its own decimal
    // pattern. The milk fat input is not reset, so it still prints 3.50.
    m_state.Results = ModelResults{};
    write(reports::PrintLactation);
    expectHas("Milk Production :  0.0 (kg/day)");
    expectHas("Milk Fat :  3.50 (%)");
    for (const char* cell :
         {"Daily Milk Fat Yield :  0.00 (kg/day)", "Daily Milk Protein Yield :  0.00 (kg/day)",
          "Energy Content of Milk :  0.00 (Mcal NEl/kg)", "NE Requirement for Lactation :  0.0 (Mcal/day)",
          "Fat Corrected Milk Production :  0.0 (kg/day)", "MP Requirement for Lactation :  0 (g/day)",
          "Energy Allowable Milk :  0.0 (kg/day)", "Protein Allowable Milk :  0.0 (kg/day)"})
        expectHas(cell);
}

} // namespace
} // namespace kestrav::testing
