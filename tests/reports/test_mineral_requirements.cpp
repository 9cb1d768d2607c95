// The Mineral Requirements section, on fixture results.
#include "SectionFixture.h"

namespace kestrav::testing {
namespace {

using Row = std::vector<std::string>;

// Fills a few entries of the mineral table. Index 1 shows in the first macro column (Ca), 14 in
// the last micro column (Zn), and 16 and 18 in the VitA and VitE columns. Every other cell stays
// 0.
class MineralsTest : public SectionTest {
  protected:
    MineralsTest() {
        m_state.LactationNumber = 1; // still growing
        MineralRecord& ca = m_state.Results.MineralTable[1];
        ca.Fecal = 10, ca.Maintenance = 12.5f, ca.Pregnancy = 2, ca.Lactation = 30, ca.Growth = 1.25f;
        // The Ca values trace to the rows: Growth 1.25 prints as 1.3, TotalRequired 45.75 as 45.8,
        // Balance -5.75 as -5.8, and DietDensity 0.0065 as 0.65 %.
        ca.TotalRequired = 45.75f, ca.DietSupplied = 130, ca.AbsorbableSupplied = 40, ca.Balance = -5.75f;
        ca.DietDensity = 0.0065f;
        MineralRecord& zn = m_state.Results.MineralTable[14];
        zn.Fecal = 21.456f, zn.Maintenance = 29.256f, zn.Growth = 3.5f, zn.DietDensity = 28.321f;
        MineralRecord& vitE = m_state.Results.MineralTable[18];
        vitE.TotalRequired = 520, vitE.DietDensity = 15.2f;
        m_state.Results.MineralTable[16].DietDensity = 12;
    }

    // The first row of each of the three tables that begins with `label`.
    std::vector<Row> tableRows(const std::string& label) const { return rowsOf(label); }
};

// Each row label is followed by seven values, one for each macro-mineral, at one decimal. For Ca,
// the urine row is 12.5 - 10 = 2.5.
TEST_F(MineralsTest, AdultMacroTableHasEightColumnsAndFourteenRows) {
    write(reports::PrintMinerals);
    expectHas("Mineral Requirements");
    expectHas("Macro-Minerals");
    EXPECT_EQ(rowOf("Ca"), (Row{"Ca", "P", "Mg", "Cl", "K", "Na", "S"}));
    EXPECT_EQ(rowOf("(g/day)"), (Row{"(g/day)"})) << "one unit cell spans the seven minerals";
    const std::vector<std::pair<std::string, Row>> rows = {
        {"Maintenance (Fecal)", {"10.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}},
        // The misspelt label is the one users know; its value is maintenance less fecal.
        {"Maintenace (Urine, Sweat & Misc.)", {"2.5", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}},
        {"Pregnancy", {"2.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}},
        {"Lactation", {"30.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}},
        {"Growth", {"1.3", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}},
        {"Total Absorbed Required (TAR)", {"45.8", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}},
        {"Total Dietary Supplied", {"130.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}},
        {"Total Absorbable Supplied (TAS)", {"40.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}},
        {"Difference (TAS-TAR)", {"-5.8", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}},
        {"Ration Density", {"0.65 %", "0.00 %", "0.00 %", "0.00 %", "0.00 %", "0.00 %", "0.00 %"}},
    };
    for (const auto& [label, values] : rows) {
        SCOPED_TRACE(label);
        Row expected{label};
        expected.insert(expected.end(), values.begin(), values.end());
        EXPECT_EQ(rowOf(label), expected);
    }
}

// Micro-minerals print at two decimals: Zn fecal 21.456 gives 21.46, urine 29.256 - 21.456 gives
// 7.80, and the density is shown in ppm. The vitamin unit row has two cells, one shared by VitA
// and VitD and one for VitE.
TEST_F(MineralsTest, MicroMineralsInTwoDecimalsAndVitaminsWithTheirUnits) {
    write(reports::PrintMinerals);
    EXPECT_EQ(rowOf("Co"), (Row{"Co", "Cu", "I", "Fe", "Mn", "Se", "Zn"}));
    EXPECT_EQ(tableRows("Maintenance (Fecal)").at(1).back(), "21.46");
    EXPECT_EQ(tableRows("Maintenace (Urine, Sweat & Misc.)").at(1).back(), "7.80");
    EXPECT_EQ(tableRows("Ration Density").at(1).back(), "28.32 ppm");
    EXPECT_EQ(rowOf("VitA"), (Row{"VitA", "VitD", "VitE"}));
    EXPECT_EQ(rowOf("(1000 IU/d)"), (Row{"(1000 IU/d)", "(IU/d)"}));
    EXPECT_EQ(tableRows("Ration Density").at(2),
              (Row{"Ration Density", "12.0 (1000 IU/kg)", "0.0 (1000 IU/kg)", "15.2 (IU/kg)"}));
    EXPECT_EQ(tableRows("Total Absorbed Required (TAR)").at(2).back(), "520.0");
}

// Each case sets the animal, lactation and age, and the Growth row is checked in all three tables.
// Values print unless the cow is past her first lactation and at or above the mature age. Vitamins
// always read N/A.
TEST_F(MineralsTest, GrowthRowReadsNotApplicableForAGrownCowAndAlwaysForVitamins) {
    struct Case {
        const char* name;
        const char* animal;
        uint8_t lactation;
        float age;
        bool notApplicable;
    };
    // Age at first calving 24 months plus a 13-month calving interval: mature at 37 months.
    const Case cases[] = {
        {"second lactation, mature", AnimalTypes::LactatingCow.data(), 2, 37, true},
        {"second lactation, younger", AnimalTypes::LactatingCow.data(), 2, 36.9f, false},
        {"first lactation", AnimalTypes::LactatingCow.data(), 1, 60, false},
        {"dry cow, lactation 0", AnimalTypes::DryCow.data(), 0, 60, false},
        {"heifer", AnimalTypes::ReplacementHeifer.data(), 0, 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_state.AnimalType = c.animal;
        m_state.LactationNumber = c.lactation;
        m_state.Age = c.age;
        m_state.AgeAtFirstCalving = 24;
        m_state.CalvingInterval = 13;
        write(reports::PrintMinerals);
        // The Growth row must appear once in each of the three tables.
        const std::vector<Row> growth = tableRows("Growth");
        ASSERT_EQ(growth.size(), 3u);
        EXPECT_EQ(growth[0].at(1), c.notApplicable ? "N/A" : "1.3");
        EXPECT_EQ(growth[1].back(), c.notApplicable ? "N/A" : "3.50");
        EXPECT_EQ(growth[2], (Row{"Growth", "N/A", "N/A", "N/A"}));
    }
}

// A young calf state, built fresh from one hay feed, shows only desired and actual densities, with
// no requirement rows and no N/A. Ca desired 0.7 and actual 0.007 both print as 0.70.
TEST_F(MineralsTest, YoungCalfTablesShowOnlyTheDensities) {
    m_state = withFeeds(makeLactatingCow(), {hay(1)});
    m_state.AnimalType = AnimalTypes::YoungCalf;
    MineralRecord& ca = m_state.Results.MineralTable[1];
    ca.DesiredDensity = 0.7f, ca.DietDensity = 0.007f;
    m_state.Results.MineralTable[16].DesiredDensity = 4.4f, m_state.Results.MineralTable[16].DietDensity = 11;
    m_state.Results.MineralTable[18].DesiredDensity = 50,
    m_state.Results.MineralTable[18].DietDensity = 22.0462f;
    write(reports::PrintMinerals);
    expectLacks("Maintenance (Fecal)");
    expectLacks("N/A");
    EXPECT_EQ(rowOf("(% of DM)"), (Row{"(% of DM)"}));
    EXPECT_EQ(rowOf("(ppm)"), (Row{"(ppm)"}));
    EXPECT_EQ(rowsOf("Desired Ration Density").at(0).at(1), "0.70");
    EXPECT_EQ(rowsOf("Actual Ration Density").at(0).at(1), "0.70") << "a fraction printed as percent";
    EXPECT_EQ(rowsOf("Desired Ration Density").at(2), (Row{"Desired Ration Density", "4.4", "0.0", "50.0"}));
    EXPECT_EQ(rowOf("(1000 IU/kg)"), (Row{"(1000 IU/kg)", "(IU/kg)"}));

    // Vitamin densities turn per lb by dividing by 2.20462: 4.4 becomes 2.0, 50 becomes 22.7, 11
    // becomes 5.0, and 22.0462 becomes 10.0. Mineral densities are ratios and do not change.
    m_state.MetricUnits = false;
    write(reports::PrintMinerals);
    EXPECT_EQ(rowOf("(1000 IU/lb)"), (Row{"(1000 IU/lb)", "(IU/lb)"}));
    EXPECT_EQ(rowsOf("Desired Ration Density").at(2), (Row{"Desired Ration Density", "2.0", "0.0", "22.7"}));
    EXPECT_EQ(rowsOf("Actual Ration Density").at(2), (Row{"Actual Ration Density", "5.0", "0.0", "10.0"}));
    EXPECT_EQ(rowsOf("Desired Ration Density").at(0).at(1), "0.70") << "minerals read the same";
}

// After another section in a landscape report, the minerals start a new page turned to portrait:
// "LP".
TEST_F(MineralsTest, OwnPortraitPageAfterAnotherSectionEvenInALandscapeReport) {
    reports::installSectionWriters(m_frame);
    m_doc.setOrientation(reportengine::ORIENTATION_LANDSCAPE);
    m_frame.GenerateReport({{"Dry Matter Intake", true}, {"Mineral Requirements", true}});
    EXPECT_EQ(orientations(), "LP");
    EXPECT_FALSE(m_frame.RestoreOrientation);

    // First in the document: no page break and no switch, landscape included.
    m_doc.setOrientation(reportengine::ORIENTATION_LANDSCAPE);
    m_frame.GenerateReport({{"Mineral Requirements", true}});
    EXPECT_EQ(orientations(), "LL") << "three tables take two landscape pages";
    EXPECT_EQ(m_doc.pages().front().texts.front().text, "Mineral Requirements");
    // In a portrait report the three tables fit on one page.
    m_doc.setOrientation(reportengine::ORIENTATION_PORTRAIT);
    m_frame.GenerateReport({{"Mineral Requirements", true}});
    EXPECT_EQ(orientations(), "P");
}

// Called directly after other text on a landscape page, the section moves to page 2 in portrait.
// RestoreOrientation and ColumnSamples keep the values set before the call.
TEST_F(MineralsTest, LeavesTheLandscapeRestoreRequestAndTheWindowSamplesAlone) {
    m_frame.SetUpPrinter();
    m_frame.RestoreOrientation = true;
    m_frame.ColumnSamples = {"kept"};
    m_doc.AppendText("text before");
    m_doc.setOrientation(reportengine::ORIENTATION_LANDSCAPE);
    reports::PrintMinerals(m_frame);
    m_doc.EndDoc();
    EXPECT_TRUE(m_frame.RestoreOrientation);
    EXPECT_EQ(m_frame.ColumnSamples, (std::vector<std::string>{"kept"}));
    EXPECT_EQ(m_doc.Orientation(), reportengine::ORIENTATION_PORTRAIT);
    EXPECT_EQ(m_doc.CurrentPage(), 2);
}

} // namespace
} // namespace kestrav::testing
