/*
 * Tests the program-settings tab (tab 0) of the inputs window through the InputsTest fixture. Each
 * test seeds state(), opens the window on a tab and drives widgets by object name. It then checks
 * when each setting reaches state(): most are written back when another tab is clicked and filled
 * again when tab 0 is shown, while units and basis change at the click itself. It covers the ten
 * summary-result lists, the default-results flag, default zoom, comments and the report header and
 * footer boxes.
 */
#include "InputsFixture.h"

#include "ration/SummaryItems.h"

#include <QPlainTextEdit>

namespace kestrav::testing {
namespace {

// Collects every entry of a combo box in index order, so a whole list can be compared in one
// EXPECT_EQ; an empty box gives an empty list.
QStringList itemsOf(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

TEST_F(InputsTest, EachResultsListOffersTheSummaryItemsOnceAfterRepeatedVisits) {
    QStringList expected;
    for (std::string_view name : ration::SUMMARY_ITEM_NAMES)
        expected << QString::fromUtf8(name.data(), static_cast<int>(name.size()));
    // Pins the table at 32 names, so that a shortened or emptied table cannot make the list
    // comparisons below pass on their own.
    ASSERT_EQ(expected.size(), 32);
    openInputs(0);
    // Two round trips through tab 1 and back: if each setup appended the items again instead of
    // refilling, a list would hold 64 or 96 entries, not 32.
    for (int visit = 0; visit < 2; ++visit) {
        clickTab(1);
        clickTab(0);
    }
    // The ten result lines are the boxes cboSumRes(0) through cboSumRes(9).
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const QStringList offered =
            itemsOf(widget<QComboBox>(("cboSumRes(" + std::to_string(i) + ")").c_str()));
        // Every item of the ration once, in the order of its table: the animal's main results first.
        EXPECT_EQ(offered, expected);
        EXPECT_EQ(offered.mid(0, 6),
                  (QStringList{"Blank", "Entered Milk Production", "Energy Allowable Milk",
                               "MP Allowable Milk", "NEl Balance", "Days To Change 1 Condition Score"}));
        EXPECT_EQ(offered.back(), "(CALF) Apparently Dig. Protein Allowable Gain");
    }
}

TEST_F(InputsTest, DefaultResultsReplaceTheLinesAtEverySetUpWhileTicked) {
    state().AnimalType = "Dry Cow";
    state().SumRes.fill("Diet CP");
    state().DefaultSumRes = true;
    openInputs(0);
    EXPECT_EQ(state().SumRes[0], "ME Balance");
    EXPECT_EQ(widget<QComboBox>("cboSumRes(0)")->currentText(), "ME Balance");
    EXPECT_EQ(widget<QComboBox>("cboSumRes(5)")->currentText(), "Blank");
    EXPECT_EQ(widget<QComboBox>("cboSumRes(8)")->currentText(), "Diet CP");

    choose("cboSumRes(0)", "Diet NEg");
    clickTab(1);
    EXPECT_EQ(state().SumRes[0], "Diet NEg");
    clickTab(0);
    EXPECT_EQ(widget<QComboBox>("cboSumRes(0)")->currentText(), "ME Balance");

    // Cleared: the user's own lines are kept.
    click("chkDefaultSumRes");
    choose("cboSumRes(0)", "Diet CP");
    clickTab(1);
    // Clicking the box cleared the flag, and the cleared flag is stored when the tab is left.
    EXPECT_FALSE(state().DefaultSumRes);
    clickTab(0);
    EXPECT_EQ(widget<QComboBox>("cboSumRes(0)")->currentText(), "Diet CP");
    EXPECT_EQ(state().SumRes[0], "Diet CP");
}

TEST_F(InputsTest, AnEmptyResultLineStaysEmpty) {
    state().DefaultSumRes = false;
    state().SumRes[3] = "";
    state().SumRes[4] = "Diet CP";
    openInputs(0);
    // An empty stored line matches no item, so the box shows no selection (index -1), and the
    // write-back stores "" rather than the first item, "Blank".
    EXPECT_EQ(widget<QComboBox>("cboSumRes(3)")->currentIndex(), -1);
    clickTab(1);
    EXPECT_EQ(state().SumRes[3], "");
    EXPECT_EQ(state().SumRes[4], "Diet CP");
}

TEST_F(InputsTest, UnitsAndBasisTakeEffectWhenClicked) {
    state().MetricUnits = true;
    state().DryMatterBasis = true;
    openInputs(0);
    // Unlike the result lines, each radio button updates state() at the click, before the tab is
    // left.
    click("optEnglish");
    EXPECT_FALSE(state().MetricUnits);
    click("optAsFed");
    EXPECT_FALSE(state().DryMatterBasis);
    click("optMetric");
    EXPECT_TRUE(state().MetricUnits);
    click("optEnglish");
    clickTab(1);
    EXPECT_FALSE(state().MetricUnits);
    EXPECT_FALSE(state().DryMatterBasis);
    // The next tab already shows the new units.
    EXPECT_EQ(text("txtBodyWeight"), "1433 lbs");
}

TEST_F(InputsTest, AnEmptyDefaultZoomShowsAndStoresSeventyFivePercent) {
    state().DefaultZoom = "";
    openInputs(0);
    // Setup already stores the shown default, so an empty zoom becomes "75%" in state() before any
    // tab change.
    EXPECT_EQ(state().DefaultZoom, "75%");
    EXPECT_EQ(widget<QComboBox>("cboDefaultZoom")->currentText(), "75%");
    choose("cboDefaultZoom", "Whole Page");
    clickTab(1);
    EXPECT_EQ(state().DefaultZoom, "Whole Page");
}

TEST_F(InputsTest, CommentsAndReportItemsRoundTrip) {
    // Stored comments use CR LF line ends; the editor shows LF only, and the write-back turns each
    // LF back into CR LF, so "One\n\nThree" keeps its blank line as "\r\n\r\n".
    state().Comments = "First line\r\nSecond line";
    state().ReportHeaders = {"Page Number", "", "My farm"};
    state().ReportFooters = {"", "Long Date", ""};
    openInputs(0);
    auto* comments = widget<QPlainTextEdit>("txtComments");
    EXPECT_EQ(comments->toPlainText(), "First line\nSecond line");
    EXPECT_EQ(widget<QComboBox>("cboRightHeader")->currentText(), "My farm");
    EXPECT_EQ(widget<QComboBox>("cboCenterFooter")->currentText(), "Long Date");

    comments->setPlainText("One\nTwo\n\nThree");
    widget<QComboBox>("cboLeftHeader")->setEditText("");
    // A line break typed into a header or footer box is stored as a space ("Barn\nnorth" becomes
    // "Barn north"), and a box cleared to "" stays empty rather than taking another item.
    widget<QComboBox>("cboLeftFooter")->setEditText("Barn\nnorth");
    clickTab(1);
    EXPECT_EQ(state().Comments, "One\r\nTwo\r\n\r\nThree");
    EXPECT_EQ(state().ReportHeaders[0], "");
    EXPECT_EQ(state().ReportHeaders[2], "My farm");
    EXPECT_EQ(state().ReportFooters[0], "Barn north");
    EXPECT_EQ(state().ReportFooters[1], "Long Date");
}

} // namespace
} // namespace kestrav::testing
