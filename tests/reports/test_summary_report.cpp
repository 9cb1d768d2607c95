// The Summary Report and its two result tables, on fixture results.
#include "SectionFixture.h"

namespace kestrav::testing {
namespace {

// Hand-set results with a single feed carrying the whole intake, so that every table cell can be
// traced back to a number set here.
class SummaryReportTest : public SectionTest {
  protected:
    SummaryReportTest() {
        ModelResults& r = m_state.Results;
        // ME basis: 10 + 1.5 + 3 = 14.5 required. NEl basis: 8 + 1 + 12 + 2 = 23 required.
        r.MEMaint = 10, r.MEPreg = 1.5f, r.MEGrowth = 3, r.MESupply = 20;
        r.NEmTotal = 8, r.NElPreg = 1, r.NElLact = 12, r.NEGrowth = 2, r.NElSupply = 25;
        // MP required is 600 + 100 + 1200 + 50 = 1950. MP supplied is 1.2 of RUP shown as 1200 g,
        // plus 900 + 80, giving 2180.
        r.MPMaint = 600, r.MPPreg = 100, r.MPLact = 1200, r.MPGrowth = 50;
        r.DigRUPOut = 1.2f, r.MPBact = 900, r.MPEndogenous = 80;
        // What the model stores for these: NEl 25 - 23, ME 20 - 14.5, MP 2180 - 1950.
        r.NElBalance = 2, r.MEBalance = 5.5, r.MPBalance = 230;
        // Mineral row 1 fills the first mineral column (20, 30, 50, 60*, 10). Rows 2 and 5 give
        // only the supplied 40* and 150*.
        MineralRecord& ca = r.MineralTable[1];
        ca.Maintenance = 20, ca.Lactation = 30, ca.TotalRequired = 50, ca.AbsorbableSupplied = 60,
        ca.Balance = 10;
        // Diet-supplied values are twice the absorbable ones; the tables show the absorbable value
        // with a star.
        ca.DietSupplied = 120;
        r.MineralTable[2].AbsorbableSupplied = 40;
        r.MineralTable[2].DietSupplied = 80;
        r.MineralTable[5].AbsorbableSupplied = 150;
        r.DietME = 2.6f, r.DietNEl = 1.6f, r.DietNEg = 1.0f;
        r.EnergyReqPerKgDMI = 2.5f, r.MPReqPerKgDMI = 100, r.CaReqPerKgDMI = 4, r.PReqPerKgDMI = 3;
        // 250 mEq/kg shows as 250 / 2.2046 ≈ 113 per lb in English units.
        r.DCAD = 250;
        m_state.TotalDMI = 20;
        // One feed carries the whole 20 kg intake, so its share is 100.00.
        m_state.feed(1).Amount = 20;
    }

    void asHeifer(int16_t daysPregnant) {
        m_state.AnimalType = std::string(AnimalTypes::ReplacementHeifer);
        m_state.DaysPregnant = daysPregnant;
        // Age 24 appears in the inputs as "Age :   24  months".
        m_state.Age = 24;
    }
};

// Day 259 is still on the ME basis: Lactation shows N/A, and Total Required is 14.5.
TEST_F(SummaryReportTest, HeiferUpToDay259IsOnTheMetabolizableEnergyBasis) {
    asHeifer(259);
    write(reports::PrintSummaryReport);
    expectHas("ME");
    expectLacks("NEl");
    EXPECT_EQ(rowOf("Maintenance"), (std::vector<std::string>{"Maintenance", "10.0", "600", "20", "0", "0"}));
    EXPECT_EQ(rowOf("Lactation"), (std::vector<std::string>{"Lactation", "N/A", "1200", "30", "0", "0"}));
    EXPECT_EQ(rowOf("Total Required"),
              (std::vector<std::string>{"Total Required", "14.5", "1950", "50", "0", "0"}));
    EXPECT_EQ(rowOf("Total Supplied"),
              (std::vector<std::string>{"Total Supplied", "20.0", "2180", "60*", "40*", "150*"}));
    EXPECT_EQ(rowOf("Balance"), (std::vector<std::string>{"Balance", "5.5", "230", "10", "0", "0"}));
    expectHas("ME :  2.50 (Mcal/kg)");
    expectHas("Age :   24  months");
}

// From day 260, on the NEl basis, NElLact 12.0 enters the table, the total is 23.0, and the
// balance is 25 - 23 = 2.0.
TEST_F(SummaryReportTest, HeiferFromDay260IsOnTheNetEnergyBasis) {
    asHeifer(260);
    write(reports::PrintSummaryReport);
    expectHas("NEl");
    EXPECT_EQ(rowOf("Lactation"), (std::vector<std::string>{"Lactation", "12.0", "1200", "30", "0", "0"}));
    EXPECT_EQ(rowOf("Total Required").at(1), "23.0");
    EXPECT_EQ(rowOf("Balance").at(1), "2.0");
    expectHas("NEl :  2.50 (Mcal/kg)");
    expectLacks("ME :  2.50 (Mcal/kg)");
}

TEST_F(SummaryReportTest, InputsTableFollowsTheAnimalType) {
    write(reports::PrintSummaryReport);
    expectHas("Milk Production :  70.0 (kg/day)");
    expectHas("Milk Fat :  3.00%");
    expectHas("Milk True Protein :  3.00%");
    expectHas("Days In Milk :  100");
    expectHas("Days Pregnant :   122");
    expectHas("Body Weight :  650 kg");

    // For a dry cow, milk production becomes N/A and the milk fields disappear.
    m_state.AnimalType = std::string(AnimalTypes::DryCow);
    write(reports::PrintSummaryReport);
    expectHas("Milk Production :  N/A");
    expectLacks("Milk Fat :  3.00%");
    expectLacks("Days In Milk :  100");
}

TEST_F(SummaryReportTest, HeiferDesiredGainInEnglishUnitsOrTheModelTarget) {
    asHeifer(0);
    m_state.MetricUnits = false;
    m_state.DesiredADG = 700;
    write(reports::PrintSummaryReport);
    // 700 g/day / 453.59 = 1.5432 lbs/day, and 650 kg shows as 1433 lbs.
    expectHas("Desired ADG :  1.5432 lbs/day");
    expectHas("Body Weight :  1433 lbs");

    m_state.UseTargetADG = true;
    write(reports::PrintSummaryReport);
    expectHas("Desired ADG :  Using Model Computed Target ADG");
}

TEST_F(SummaryReportTest, EnglishBalanceInPoundsWithTheFootnoteMarks) {
    m_state.MetricUnits = false;
    write(reports::PrintSummaryReport);
    EXPECT_EQ(rowOf("Requirements"), (std::vector<std::string>{"Requirements", "(Mcal/day)", "(lbs/day)",
                                                               "(lbs/day)", "(lbs/day)", "(lbs/day)"}));
    // (1200 + 900 + 80) g/day = 4.806 lbs/day; energy stays in Mcal.
    EXPECT_EQ(rowOf("Total Supplied"),
              (std::vector<std::string>{"Total Supplied", "25.0", "4.806", "0.132*", "0.088*", "0.331*"}));
    expectHas("absorbable");
    expectHas("     *  Note that these mineral supplied values are total ");
}

TEST_F(SummaryReportTest, RationTableOfOneFeedAndAFeedWithoutDryMatter) {
    write(reports::PrintSummaryReport);
    // 22.22 as fed from 20 kg of dry matter means the hay is 90% dry matter: 20 / 0.90.
    EXPECT_EQ(rowOf("Alfalfa Hay"), (std::vector<std::string>{"Alfalfa Hay", "20.00", "22.22", "100.00"}));
    EXPECT_EQ(rowOf("Feed Name"),
              (std::vector<std::string>{"Feed Name", "(Dry Matter)", "(As-Fed)", "(Dry Matter)"}));

    // With a dry matter of 0 there is no as-fed amount, so it shows N/A; in pounds, 20 kg × 2.2046
    // = 44.09.
    m_state.feed(1).DM = 0;
    m_state.MetricUnits = false;
    write(reports::PrintSummaryReport);
    EXPECT_EQ(rowOf("Alfalfa Hay"), (std::vector<std::string>{"Alfalfa Hay", "44.09", "N/A", "100.00"}));
}

TEST_F(SummaryReportTest, FeedColumnIsAsWideAsTheWidestNamePlusItsBlanks) {
    m_state = withFeeds(m_state,
                        {hay(10), makeFeed("A Very Long Name For A Corn Silage", "Grain Crop Forage", 10)});
    m_state.feed(2).DM = 35;
    write(reports::PrintSummaryReport);
    const reportengine::ReportPage& page = m_doc.pages().back();
    const auto itemOf = [&](const std::string& text) {
        return *std::find_if(page.texts.begin(), page.texts.end(), [&](auto& i) { return i.text == text; });
    };
    // Cells are centred in their columns; the column's width comes from the name and 18 blanks.
    m_doc.setFontSize(12);
    const double expected = m_doc.TextWidth("A Very Long Name For A Corn Silage" + std::string(18, ' '));
    const reportengine::ReportTextItem name = itemOf("A Very Long Name For A Corn Silage");
    // Centring puts the name at 720 + (column - width) / 2, so (x - 720) × 2 + width recovers the
    // column width.
    EXPECT_NEAR((name.x - 720) * 2 + name.width, expected, 1);
}

TEST_F(SummaryReportTest, ResultTablesInEnglishUnitsLeaveTheTargetUnitBehind) {
    m_state.MetricUnits = false;
    write(reports::PrintSummaryReport);
    expectHas("MP :  0.1000 (lbs/lbs)");
    expectHas("DCAD :  113 (mEQ/lb)");
    // 120 g of diet calcium in 20 kg of dry matter is 0.6% of DM.
    expectHas("Ca :  0.6 (%DM)");
    expectHas("ME :  1.18 (Mcal/lbs DM)");
    expectHas("MP - RUP :  2.646 (lbs/d)");
    // The write leaves UnitLabel on the state, set to the last unit it used.
    EXPECT_EQ(m_state.UnitLabel, " (lbs/lbs)");

    m_state.MetricUnits = true;
    write(reports::PrintSummaryReport);
    expectHas("MP :  100 (g/kg)");
    expectHas("DCAD :  250 (mEQ/kg)");
    expectHas("MP - RUP :  1200 (g/d)");
    EXPECT_EQ(m_state.UnitLabel, " (g/kg)");
}

TEST_F(SummaryReportTest, PerformanceColumnByAnimalType) {
    ModelResults& r = m_state.Results;
    r.NElAllowableMilk = 35, r.MPAllowableMilk = 33.34f, r.BWChange = -0.25f;
    r.CSChangeText = "Days to lose one condition score :   120";
    r.EnergyAllowableADG = 0.8f, r.TargetADGOut = 0.75f, r.IntakeLevel = 3.125f;
    write(reports::PrintSummaryReport);
    expectHas("NEl Allowable Milk :  35.0 (kg/day)");
    expectHas("MP Allowable Milk :  33.3 (kg/day)");
    expectHas("Days to lose one condition score :   120");
    // -0.25 is shown with one decimal as -0.3.
    expectHas("Daily Weight Change due to Reserves :  -0.3 (kg/day)");

    asHeifer(0);
    write(reports::PrintSummaryReport);
    expectHas("Energy Allowable ADG (w/o Conceptus) :  0.80 (kg)");
    expectHas("Target ADG (w/o Conceptus) :  0.75 (kg)");
    // 3.125 is shown with two decimals as 3.13.
    expectHas("DMI/Maint. DMI :  3.13");
    expectLacks("Days to lose one condition score :   120");

    // The dry cow shows both the target gain and the condition-score line, but not the
    // energy-allowable gain.
    m_state.AnimalType = std::string(AnimalTypes::DryCow);
    write(reports::PrintSummaryReport);
    expectHas("Target ADG (w/o Conceptus) :  0.75 (kg)");
    expectHas("Days to lose one condition score :   120");
    expectLacks("Energy Allowable ADG (w/o Conceptus) :  0.80 (kg)");
}

} // namespace
} // namespace kestrav::testing
