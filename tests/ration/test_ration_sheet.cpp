// The ration sheet over a fake view of texts: the grid, the total intake box and the panel
// without widgets.
#include "ration/RationSheet.h"

#include "support/StateBuilders.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace kestrav;
using namespace kestrav::testing;
using ration::PERCENT_COLUMN;
using ration::QUANTITY_COLUMN;

namespace {

// FakeRationView stands in for the grid, the total intake box and the panel, and keeps whatever
// the sheet sends: the row count, every cell text keyed by (row, column), the box text, how many
// panels were shown, and each error's title and text in order.
class FakeRationView : public ration::RationView {
  public:
    void setRowCount(int count) override { m_rows = count; }
    // A cell that was never written reads as an empty string, so the blank rows of an expected
    // grid match whether the sheet wrote them empty or skipped them.
    std::string cellText(int row, int col) const override {
        const auto found = m_cells.find({row, col});
        return found == m_cells.end() ? std::string() : found->second;
    }
    void setCellText(int row, int col, const std::string& text) override {
        // Any write at or below the last row count set is flagged, so the sheet must size the grid
        // before it fills it.
        EXPECT_LT(row, m_rows);
        m_cells[{row, col}] = text;
    }
    std::string boxText() const override { return m_box; }
    void setBoxText(const std::string& text) override { m_box = text; }
    // Only the number of panels is counted; their content is not checked here.
    void showPanel(const ration::ResultsPanelContent&) override { ++m_panels; }
    void showError(const std::string& title, const std::string& text) override {
        m_errors.push_back({title, text});
    }

    int m_rows = 0;
    std::map<std::pair<int, int>, std::string> m_cells;
    std::string m_box;
    int m_panels = 0;
    std::vector<std::pair<std::string, std::string>> m_errors;
};

// Builds a feed with makeFeed and then sets its dry matter percent, which the as-fed conversions
// divide by.
FeedRecord feedWithDryMatter(const std::string& name, const std::string& category, float amount, float dm) {
    FeedRecord f = makeFeed(name, category, amount);
    f.DM = dm;
    return f;
}

// A cow eating 9 kg of hay (90 % DM) and 11 kg of corn (88 % DM), dry matter, metric; the model
// run is counted, not made.
class RationSheetTest : public ::testing::Test {
  protected:
    // Every run the sheet asks for only bumps m_runs and records the TotalDMI it was handed, so
    // the totals each run saw can be compared later.
    RationSheetTest() {
        m_sheet.m_runModel = [this](SimulationState& run) {
            ++m_runs;
            m_runTotals.push_back(run.TotalDMI);
        };
    }
    // Ends an edit of a cell as the grid does: the checks, the typed text stored, then AfterEdit.
    bool edit(int row, int col, const std::string& typed) {
        // BeforeEdit is checked first and short-circuits, so ValidateEdit only sees editable
        // cells; a refused edit stores nothing, skips AfterEdit and returns false.
        if (!m_sheet.BeforeEdit(row, col) || !m_sheet.ValidateEdit(row, col, typed)) return false;
        // AfterEdit is given only the row and column, so the text it acts on is the one stored in
        // the view here.
        m_view.setCellText(row, col, typed);
        m_sheet.AfterEdit(row, col);
        return true;
    }

    // 9 + 11 = 20 kg of dry matter, which gives the 45 % and 55 % shares the fill test expects.
    SimulationState m_state =
        withFeeds(makeLactatingCow(), {feedWithDryMatter("Hay", "Grass/Legume Forage", 9, 90),
                                       feedWithDryMatter("Corn", "Energy Source", 11, 88)});
    FakeRationView m_view;
    // Declared after m_state and m_view, so both exist when the sheet is built from them.
    ration::RationSheet m_sheet{m_state, m_view};
    int m_runs = 0;
    std::vector<float> m_runTotals;
};

// Six rows: the header, a blank row, one row per feed, a blank row and the totals, with 9 / 20 =
// 45 % and 11 / 20 = 55 %.
TEST_F(RationSheetTest, FillingWritesTheGridTheBoxAndRunsTheModelOnce) {
    m_sheet.FillRationInput();
    EXPECT_EQ(m_view.m_rows, 6);
    const std::vector<std::vector<std::string>> expected = {
        {"  Feed Name  ", "  Qty. (kg/day)  ", "  % Total  "},
        {"", "", ""},
        {"      1.  Hay", "9.000", "45.00 %"},
        {"      2.  Corn", "11.000", "55.00 %"},
        {"", "", ""},
        {"Totals", "20.000", "100%"},
    };
    // Every cell is checked, blank ones included, and a failure reports its row and column.
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(m_view.cellText(row, col), expected[std::size_t(row)][std::size_t(col)])
                << row << "," << col;
    EXPECT_EQ(m_view.m_box, "20.000 kg/day");
    EXPECT_EQ(m_runs, 1);
    EXPECT_EQ(m_view.m_panels, 1);
    EXPECT_TRUE(m_view.m_errors.empty());
}

TEST_F(RationSheetTest, AsFedAmountsAndAFeedWithoutDryMatter) {
    m_state.DryMatterBasis = false;
    m_state.MetricUnits = false;
    // Corn becomes a feed with no dry matter, so it has no as-fed amount.
    m_state.feed(2).DM = 0;
    m_sheet.FillRationInput();
    EXPECT_EQ(m_view.cellText(0, QUANTITY_COLUMN), "  Qty. (lbs/day)  ");
    EXPECT_EQ(m_view.cellText(2, QUANTITY_COLUMN), "22.046"); // 9 kg x 2.20462 / 0.90
    EXPECT_EQ(m_view.cellText(3, QUANTITY_COLUMN), "N/A");
    // Hay shows 100.00 % although it is 9 of the 20 kg of dry matter, so the corn, shown as N/A,
    // does not count toward the percent total.
    EXPECT_EQ(m_view.cellText(2, PERCENT_COLUMN), "100.00 %");
    EXPECT_EQ(m_view.cellText(3, PERCENT_COLUMN), "N/A");
    // BeforeEdit refuses a cell that shows N/A, the totals row and the name column, and allows a
    // feed's quantity cell.
    EXPECT_FALSE(m_sheet.BeforeEdit(3, QUANTITY_COLUMN)) << "no as-fed amount to edit";
    EXPECT_TRUE(m_sheet.BeforeEdit(2, QUANTITY_COLUMN));
    EXPECT_FALSE(m_sheet.BeforeEdit(5, QUANTITY_COLUMN)) << "the totals row";
    EXPECT_FALSE(m_sheet.BeforeEdit(2, 0)) << "the feed name";
}

TEST_F(RationSheetTest, AnEditedQuantityIsStoredAndRunTwice) {
    m_sheet.FillRationInput();
    // Only the totals seen by the edit's own runs are compared below.
    m_runTotals.clear();
    ASSERT_TRUE(edit(2, QUANTITY_COLUMN, "5"));
    // The box still holds 20, so 5 / 20 = 25 %; the totals row becomes 5 + 11 = 16, and 16 / 20 is
    // shown as 80.0 %.
    EXPECT_EQ(m_view.cellText(2, PERCENT_COLUMN), "25.00 %"); // of the box's 20
    EXPECT_EQ(m_view.cellText(5, QUANTITY_COLUMN), "16.00");
    EXPECT_EQ(m_view.cellText(5, PERCENT_COLUMN), "80.0%");
    EXPECT_EQ(m_state.feed(1).Amount, 5.0f);
    EXPECT_EQ(m_state.TotalDMI, 16.0f);
    // Both runs after the edit see the new total of 16.
    EXPECT_EQ(m_runTotals, (std::vector<float>{16, 16}));
}

// Amounts finer than the grid shows, in each unit system and basis: a feed whose quantity was left
// alone keeps every digit when another feed's is edited, also once leaving its cell wrote the
// quantity again in the cell's own form; the edited one is stored as typed.
TEST_F(RationSheetTest, AQuantityLeftAloneKeepsEveryDigit) {
    // Premix is feed 3, at 98 % dry matter; its amount is set for each case below.
    m_state.appendFeed(feedWithDryMatter("Premix", "Vitamin/Mineral", 0, 98));
    const struct {
        const char* name;
        bool metric;
        bool dryMatter;
    } cases[] = {{"metric, dry matter", true, true},
                 {"metric, as fed", true, false},
                 {"English, dry matter", false, true},
                 {"English, as fed", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_state.MetricUnits = c.metric;
        m_state.DryMatterBasis = c.dryMatter;
        // The amounts are reset for every case, because the previous case's edit changed feed 2.
        m_state.feed(1).Amount = 9.1234567f;
        m_state.feed(2).Amount = 11.7654321f;
        m_state.feed(3).Amount = 0.0041234567f;
        m_sheet.FillRationInput();
        // Rows 2 and 4 hold feeds 1 and 3, the ones left alone; row 3, edited below, is feed 2.
        m_sheet.LeaveCell(2, QUANTITY_COLUMN);
        m_sheet.LeaveCell(4, QUANTITY_COLUMN);
        ASSERT_TRUE(edit(3, QUANTITY_COLUMN, "5"));
        EXPECT_EQ(m_state.feed(1).Amount, 9.1234567f);
        EXPECT_EQ(m_state.feed(3).Amount, 0.0041234567f);
        // In English units the typed 5 is in pounds, so it is divided by 2.20462 to get kilograms;
        // on the as-fed basis it is then multiplied by the corn's 0.88 dry matter share.
        const float typedKg = c.metric ? 5.0f : 5.0f / 2.20462f;
        EXPECT_NEAR(m_state.feed(2).Amount, c.dryMatter ? typedKg : typedKg * 0.88f, 1e-5);
        // The total must be the exact float sum of the three amounts, so no amount was rounded to
        // the grid's text.
        EXPECT_EQ(m_state.TotalDMI, m_state.feed(1).Amount + m_state.feed(2).Amount + m_state.feed(3).Amount);
    }
}

TEST_F(RationSheetTest, AnEditedPercentGivesTheQuantityOfTheBoxTotal) {
    m_sheet.FillRationInput();
    // 25 % of the box's 20 gives 5 kg for corn, and the total becomes 9 + 5 = 14.
    ASSERT_TRUE(edit(3, PERCENT_COLUMN, "25"));
    EXPECT_EQ(m_view.cellText(3, QUANTITY_COLUMN), "5.00");
    EXPECT_EQ(m_state.feed(2).Amount, 5.0f);
    EXPECT_EQ(m_state.TotalDMI, 14.0f);
}

TEST_F(RationSheetTest, WhatIsNotANonNegativeNumberIsRefusedWithAMessage) {
    m_sheet.FillRationInput();
    const struct {
        const char* typed;
        const char* text;
    } cases[] = {
        {"abc", "You can only enter numbers and a decimal point."},
        {"", "You can only enter numbers and a decimal point."},
        {"-1", "This value cannot be negative."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Errors are cleared for each case, so every case must report exactly one error of its
        // own.
        m_view.m_errors.clear();
        EXPECT_FALSE(edit(2, QUANTITY_COLUMN, c.typed));
        EXPECT_EQ(m_view.m_errors, (std::vector<std::pair<std::string, std::string>>{{"Error", c.text}}));
        // The refused text never reaches the cell, and the stored amount is unchanged.
        EXPECT_EQ(m_view.cellText(2, QUANTITY_COLUMN), "9.000");
        EXPECT_EQ(m_state.feed(1).Amount, 9.0f);
    }
}

TEST_F(RationSheetTest, AModelFaultIsReportedAndThePanelKeptOnce) {
    // Every run throws, so the fill reports error number 11 and shows no panel.
    m_sheet.m_runModel = [](SimulationState&) { throw RuntimeError(ErrorNumber::DivisionByZero); };
    m_sheet.FillRationInput();
    ASSERT_EQ(m_view.m_errors.size(), 1u);
    EXPECT_EQ(m_view.m_errors[0].first, "Error");
    EXPECT_EQ(m_view.m_errors[0].second, "Error Number :   11\rError Description :  Division by zero\r\r"
                                         "No results are shown.");
    EXPECT_EQ(m_view.m_panels, 0);

    // The edit's second run is not tried after a failed first one.
    m_view.m_errors.clear();
    ASSERT_TRUE(edit(2, QUANTITY_COLUMN, "5"));
    // The edit is still stored and returns true, but it reports only the one error from its first
    // run.
    EXPECT_EQ(m_view.m_errors.size(), 1u);
}

// The error box says the results shown are the last run's only while the panel shows a run's
// results; before any has been shown, or while the panel says there is no ration, it says that no
// results are shown.
TEST_F(RationSheetTest, AFaultSaysWhetherTheShownResultsAreTheLastRunsOrNoneAreShown) {
    // These are the last lines the error box can end with.
    constexpr const char* LAST_RUN = "The results shown are those of the last run.";
    constexpr const char* NONE = "No results are shown.";
    struct Case {
        const char* name;
        bool firstRunFails;
        float firstTotal; // 0: the panel says there is no ration, no run
        const char* firstBox;
        const char* afterEdit;
    };
    const Case cases[] = {
        {"the first run fails", true, 20, NONE, NONE},
        {"after a run's results", false, 20, nullptr, LAST_RUN},
        {"after the no-ration texts", false, 0, nullptr, NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fake drops the previous case's rows, cells, panel count and errors.
        m_view = FakeRationView{};
        m_state.TotalDMI = c.firstTotal;
        bool fails = c.firstRunFails;
        // fails is captured by reference, so setting it to true below makes the edit's runs throw.
        m_sheet.m_runModel = [&fails](SimulationState&) {
            if (fails)
                throw RuntimeError(ErrorNumber::InvalidCall,
                                   "Condition Score is 0; it must be between 1 and 5.");
        };
        m_sheet.FillRationInput();
        // Returns the text after the last '\r' of the latest error; if it has no '\r', rfind gives
        // npos, npos + 1 wraps to 0, and the whole text is returned.
        const auto lastLine = [&] {
            return m_view.m_errors.back().second.substr(m_view.m_errors.back().second.rfind('\r') + 1);
        };
        // A null firstBox means the fill itself must report nothing.
        if (c.firstBox) {
            ASSERT_EQ(m_view.m_errors.size(), 1u);
            EXPECT_EQ(lastLine(), c.firstBox);
        } else {
            EXPECT_TRUE(m_view.m_errors.empty());
        }
        fails = true;
        m_view.m_errors.clear();
        ASSERT_TRUE(edit(2, QUANTITY_COLUMN, "5"));
        ASSERT_EQ(m_view.m_errors.size(), 1u);
        EXPECT_EQ(lastLine(), c.afterEdit);
    }
}

TEST_F(RationSheetTest, EstimatingWithoutARationSaysSo) {
    // With no feeds, estimating is refused with its own message and the model is never called.
    m_state = withFeeds(makeLactatingCow(), {});
    m_sheet.FillRationInput();
    m_sheet.EstimateIntake();
    EXPECT_EQ(m_view.m_errors, (std::vector<std::pair<std::string, std::string>>{
                                   {"No Ration Specified",
                                    "Your animal must have a ration before its intake can be estimated."}}));
    EXPECT_EQ(m_runs, 0) << "no intake, no run";
}

TEST_F(RationSheetTest, EstimatingAppliesThePredictionToTheGrid) {
    // The run sets only the prediction, so the test shows that the estimate applies 25 kg to the
    // box and to each feed's share.
    m_sheet.m_runModel = [](SimulationState& run) { run.Results.PredictedDMI = 25; };
    m_sheet.FillRationInput();
    m_sheet.EstimateIntake();
    EXPECT_EQ(m_view.m_box, "25.000 kg/day");
    // Hay's 45 % share of 25 kg is 11.25 kg.
    EXPECT_EQ(m_view.cellText(2, QUANTITY_COLUMN), "11.250"); // 45 % of 25
    EXPECT_EQ(m_state.feed(1).Amount, 11.25f);
    EXPECT_EQ(m_state.TotalDMI, 25.0f);
}

} // namespace
