// The Energy and Protein Supply section: its tables on fixture results and its landscape pages.
#include "SectionFixture.h"

namespace kestrav::testing {
namespace {

using Row = std::vector<std::string>;

// Sets one feed, alfalfa hay at index 1, whose per-feed results equal the ration totals. The feed
// row and the totals row therefore match in every column except MCP.
class SupplyTest : public SectionTest {
  protected:
    SupplyTest() {
        FeedRecord& hay = m_state.feed(1);
        hay.MEp = 2.04f, hay.NElp = 1.24f, hay.NEg = 0.84f;
        ModelResults& r = m_state.Results;
        // Each per-feed array is reset for one feed before its element 1 is written, the same
        // index that feed(1) uses.
        for (PerFeedArray* a : {&r.FeedDMIArr, &r.FeedTDNArr, &r.FeedCPArr, &r.FeedRUPArr, &r.FeedRDPArr,
                                &r.FeedNDFArr, &r.FeedKp})
            a->reset(1);
        // TDN and CP are given in grams, while RUP, RDP and NDF are given in kg. RUP 0.57 prints
        // as 570 g/day and RDP 1.33 as 1330.
        r.FeedDMIArr[1] = 10, r.FeedTDNArr[1] = 5800, r.FeedCPArr[1] = 1900, r.FeedRUPArr[1] = 0.57f;
        r.FeedRDPArr[1] = 1.33f, r.FeedNDFArr[1] = 4.2f, r.FeedKp[1] = 4.74f;
        r.SumFeedDMI = 10, r.TotalTDN = 5800, r.MESupply = 20.4f, r.NElSupply = 12.4f, r.NEgSupply = 8.4f;
        r.CPSupply = 1900, r.RUPSupply = 0.57f, r.RDPSupply = 1.33f, r.NDFIntake = 4.2f, r.MCP = 1500;
        r.IntakeLevel = 3.12f, r.DiscountFactor = 0.96f, r.DietTDN = 0.58f, r.RUPDigestibility = 0.8f;
    }

    // Builds a report list with each given text ticked, in the given order.
    std::vector<reports::ReportListItem> items(std::initializer_list<const char*> ticked) {
        std::vector<reports::ReportListItem> list;
        for (const char* text : ticked)
            list.push_back({text, true});
        return list;
    }
};

// The first "Feed Name" row heads the supply table of eleven columns, and the second heads the
// density table of five. The unit row has ten cells, one for each column after the name. A feed
// row shows " -" for MCP; only the totals row carries MCP 1500.
TEST_F(SupplyTest, OneFeedGivesFiveRowsOfElevenAndThreeRowsOfFive) {
    write(reports::PrintEnergyProteinSupply);
    const std::vector<Row> names = rowsOf("Feed Name");
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0],
              (Row{"Feed Name", "DMI", "TDN", "ME", "NEl", "NEg", "CP", "RUP", "RDP", "NDF", "MCP"}));
    EXPECT_EQ(names[1], (Row{"Feed Name", "ME", "NEl", "NEg", "Kp"}));
    EXPECT_EQ(rowOf("(kg/day)"), (Row{"(kg/day)", "(g/day)", "(Mcal/day)", "(Mcal/day)", "(Mcal/day)",
                                      "(g/day)", "(g/day)", "(g/day)", "(kg/day)", "(g/day)"}));
    const std::vector<Row> feed = rowsOf("Alfalfa Hay");
    ASSERT_EQ(feed.size(), 2u);
    EXPECT_EQ(feed[0], (Row{"Alfalfa Hay", "10.0", "5800", "20.4", "12.4", "8.4", "1900", "570", "1330",
                            "4.2", " -"}));
    EXPECT_EQ(rowOf("Totals :   "), (Row{"Totals :   ", "10.0", "5800", "20.4", "12.4", "8.4", "1900", "570",
                                         "1330", "4.2", "1500"}));
    EXPECT_EQ(rowOf("(Mcal/kg)"), (Row{"(Mcal/kg)", "(Mcal/kg)", "(Mcal/kg)", "(%/hr)"}));
    EXPECT_EQ(feed[1], (Row{"Alfalfa Hay", "2.04", "1.24", "0.84", "4.74"}));
    // The section leaves the density unit text and factor in the shared state.
    EXPECT_EQ(m_state.UnitLabel, "(Mcal/kg)");
    EXPECT_EQ(m_state.UnitFactor, 1.0f);
}

// IntakeLevel 3.12 prints as 3.1 X. DiscountFactor 0.96 prints as a 4.0% discount (1 - 0.96).
// DietTDN 0.58 and RUP digestibility 0.8 print as percentages.
TEST_F(SupplyTest, ClosingLinesShowDiscountAsPercentAndIntakeAsMultiple) {
    write(reports::PrintEnergyProteinSupply);
    expectHas("Increment over Maintenance :  3.1 X");
    expectHas("Energy/Protein Discount Factor :  4.0%");
    expectHas("Undiscounted TDN in Diet :  58.0%");
    expectHas("Diet RUP Digestibility :  80.0%");
}

// Masses convert from kg to lbs: TDN 5800 g gives 12.787 and CP 1900 g gives 4.189 in the feed
// row. The totals row keeps TDN at three decimals but shows the protein columns at one (4.2, 1.3,
// 2.9) and MCP 1500 g as 3.3. Energy columns stay in Mcal, and densities divide by 2.20462, so
// 2.04 becomes 0.93.
TEST_F(SupplyTest, EnglishFeedRowsInThreeDecimalsAndProteinTotalsInOne) {
    m_state.MetricUnits = false;
    write(reports::PrintEnergyProteinSupply);
    EXPECT_EQ(rowOf("(lbs/day)").size(), 10u);
    EXPECT_EQ(rowsOf("Alfalfa Hay").at(0), (Row{"Alfalfa Hay", "22.0", "12.787", "20.4", "12.4", "8.4",
                                                "4.189", "1.257", "2.932", "9.3", " -"}));
    EXPECT_EQ(rowOf("Totals :   "), (Row{"Totals :   ", "22.0", "12.787", "20.4", "12.4", "8.4", "4.2", "1.3",
                                         "2.9", "9.3", "3.3"}));
    EXPECT_EQ(rowOf("(Mcal/lb)"), (Row{"(Mcal/lb)", "(Mcal/lb)", "(Mcal/lb)", "(%/hr)"}));
    EXPECT_EQ(rowsOf("Alfalfa Hay").at(1), (Row{"Alfalfa Hay", "0.93", "0.56", "0.38", "4.74"}));
    EXPECT_EQ(m_state.UnitLabel, "(Mcal/lb)");
    EXPECT_EQ(m_state.UnitFactor, static_cast<float>(1 / 2.20462));
}

// A portrait report that opens with this section starts on a landscape page whose first text is
// the title. It then returns to portrait for the next section, giving the pages "LP".
TEST_F(SupplyTest, PortraitReportStartsLandscapeWithoutAnEmptyFirstPage) {
    reports::installSectionWriters(m_frame);
    m_doc.setOrientation(reportengine::ORIENTATION_PORTRAIT);
    m_frame.GenerateReport(items({"Energy and Protein Supply", "Dry Matter Intake"}));
    EXPECT_EQ(orientations(), "LP");
    EXPECT_EQ(m_doc.pages().front().texts.front().text, "Energy and Protein Supply");
    // The user's orientation stays portrait while the section turns its own pages.
    EXPECT_EQ(m_frame.UserOrientation, reportengine::ORIENTATION_PORTRAIT);
    EXPECT_FALSE(m_frame.RestoreOrientation) << "cleared by the section after it";

    // After another section: landscape pages of its own, then back to portrait on a new page.
    m_frame.GenerateReport(
        items({"Dry Matter Intake", "Energy and Protein Supply", "Lactation Requirements"}));
    // Placed between two sections, this section gets landscape pages after the first portrait
    // page, and the section after it returns to portrait: "PLP".
    EXPECT_EQ(orientations(), "PLP");
}

// In a landscape report the section never switches orientation. No portrait page appears, and the
// section shares the first page with Dry Matter Intake.
TEST_F(SupplyTest, LandscapeReportStaysOnItsPages) {
    reports::installSectionWriters(m_frame);
    m_doc.setOrientation(reportengine::ORIENTATION_LANDSCAPE);
    m_frame.GenerateReport(
        items({"Dry Matter Intake", "Energy and Protein Supply", "Lactation Requirements"}));
    EXPECT_EQ(m_frame.UserOrientation, reportengine::ORIENTATION_LANDSCAPE);
    EXPECT_EQ(orientations().find('P'), std::string::npos) << orientations();
    // No page break for the orientation: the section follows the one before on its page.
    const std::vector<reportengine::ReportTextItem>& first = m_doc.pages().front().texts;
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](const reportengine::ReportTextItem& item) {
        return item.text == "Energy and Protein Supply";
    }));
    EXPECT_FALSE(m_frame.RestoreOrientation);
}

// A name of 250 characters forces the font down to MIN_FONT_SIZE. The table is still drawn with
// all eleven header cells, with the MCP header beyond the right margin, and the closing lines
// still follow.
TEST_F(SupplyTest, ALongFeedNameShrinksTheFontToTheFloorAndTheTableIsDrawnWhole) {
    m_state.feed(1).FeedName = std::string(250, 'W');
    write(reports::PrintEnergyProteinSupply);
    EXPECT_EQ(m_doc.FontSize(), reportengine::MIN_FONT_SIZE);
    const Row header = rowsOf("Feed Name").at(0);
    EXPECT_EQ(header.size(), 11u) << "every column, past the right margin";
    double right = 0;
    for (const reportengine::ReportTextItem& item : m_doc.pages().front().texts)
        if (item.text == "MCP") right = item.x;
    EXPECT_GT(right, m_doc.pages().front().width - m_doc.MarginRight());
    expectHas("Diet RUP Digestibility :  80.0%");
}

TEST_F(SupplyTest, FeedNameLengthIsCountedInCharacters) {
    // Two names of equal length: the first in ration order sets the width; the width does not depend
    // on the number of feeds.
    m_state = withFeeds(m_state, {hay(5), hay(5)});
    m_state.feed(1).FeedName = "MMMMMMMMMMMM";
    m_state.feed(2).FeedName = "iiiiiiiiiiii";
    ModelResults& r = m_state.Results;
    // withFeeds replaced the whole state, so the per-feed arrays are reset again, this time for
    // two feeds.
    for (PerFeedArray* a :
         {&r.FeedDMIArr, &r.FeedTDNArr, &r.FeedCPArr, &r.FeedRUPArr, &r.FeedRDPArr, &r.FeedNDFArr, &r.FeedKp})
        a->reset(2);
    write(reports::PrintEnergyProteinSupply);
    // The x of the last "DMI" text on the first page marks where the first column after the names
    // begins.
    double dmiX = 0;
    for (const reportengine::ReportTextItem& item : m_doc.pages().front().texts)
        if (item.text == "DMI") dmiX = item.x;
    m_state.feed(1).FeedName = "iiiiiiiiiiii";
    m_state.feed(2).FeedName = "MMMMMMMMMMMM";
    write(reports::PrintEnergyProteinSupply);
    double narrowX = 0;
    for (const reportengine::ReportTextItem& item : m_doc.pages().front().texts)
        if (item.text == "DMI") narrowX = item.x;
    // Both names have 12 characters, yet the column starts further right when the wide name comes
    // first.
    EXPECT_GT(dmiX, narrowX);
}

} // namespace
} // namespace kestrav::testing
