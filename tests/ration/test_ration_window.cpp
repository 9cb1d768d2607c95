/*
 * Drives the whole ration window through its fixture: it opens the window for a built simulation
 * state, then reads the grid cells, the total intake box and the result lines, and types into
 * cells or the box as a user would. m_runs counts the model runs, and m_messages records each
 * message box, which a test announces first with expect. Cases run in a loop call newSession
 * before opening the next window. The tests cover quantity and percent display in every unit and
 * basis, edit refusals and limits, rescaling from the box, estimates, model faults, layout,
 * context help and keyboard access.
 */
#include "RationWindowFixture.h"

#include "help/HelpContext.h"
#include "help/HelpIdentifiers.h"
#include "state/SimulationFile.h"
#include "state/Units.h"
#include "support/ScriptedFileDialogs.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QPushButton>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace kestrav::testing {
namespace {

using dialogs::MessageAnswer;

// Builds a lactating cow with the given feeds; it defaults to metric units on a dry matter basis.
SimulationState cowWith(std::initializer_list<FeedRecord> feeds, bool metric = true, bool dryMatter = true) {
    SimulationState s = withFeeds(makeLactatingCow(), feeds);
    s.MetricUnits = metric;
    s.DryMatterBasis = dryMatter;
    return s;
}

// Hay is 10 kg of dry matter at 40 % (25 kg as fed) and corn is 15 kg at 88 %, so the two together
// total 25 kg of dry matter.
const FeedRecord HAY = feedWithDM("Grass Hay", "Grass/Legume Forage", 10, 40);
const FeedRecord CORN = feedWithDM("Ground Corn", "Energy Source", 15, 88);

// Worked values: 10 kg × 2.20462 = 22.046 lbs, and 10 kg / 0.40 = 25 kg as fed. The calf milk has
// a DM of 0, but its cDM of 12.5 gives 0.5 / 0.125 = 4 kg. A lactating cow's vitamin/mineral feed
// shows six decimals, while the calf's shows three; the totals always show three.
TEST_F(RationWindowTest, QuantitiesInTheDisplayUnitAndBasis) {
    struct Case {
        const char* name;
        FeedRecord feed;
        const char* animalType;
        bool metric;
        bool dryMatter;
        const char* header;
        const char* quantity;
        const char* total; // three decimals for every feed
    };
    FeedRecord calfMilk = feedWithDM("Whole Milk", "Calf Feed - Milk", 0.5f, 0);
    calfMilk.cDM = 12.5f;
    const Case cases[] = {
        {"pounds", HAY, "Lactating Cow", false, true, "  Qty. (lbs/day)  ", "22.046", "22.046"},
        {"as fed", HAY, "Lactating Cow", true, false, "  Qty. (kg/day)  ", "25.000", "25.000"},
        {"calf milk as fed by cDM", calfMilk, "Young Calf", true, false, "  Qty. (kg/day)  ", "4.000",
         "4.000"},
        {"vitamin/mineral", feedWithDM("Mineral Mix", "Vitamin/Mineral", 0.05f, 98), "Lactating Cow", true,
         true, "  Qty. (kg/day)  ", "0.050000", "0.050"},
        {"calf vitamin/mineral", feedWithDM("Calf Premix", "Calf Feed - Vitamin/Mineral", 0.05f, 98),
         "Young Calf", true, true, "  Qty. (kg/day)  ", "0.050", "0.050"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = cowWith({c.feed}, c.metric, c.dryMatter);
        s.AnimalType = c.animalType;
        if (std::string_view(c.animalType) == "Young Calf") s.CalfBodyWeight = 45;
        open(s);
        EXPECT_EQ(cell(0, 1), c.header);
        EXPECT_EQ(cell(2, 1), c.quantity);
        EXPECT_EQ(cell(2, 2), "100.00 %");
        EXPECT_EQ(cell(4, 1), c.total);
        EXPECT_EQ(cell(4, 2), "100%");
        m_session->mainWindow().mnuFeeds_Click(); // closes the window, which reads the grid back
        // Read back at the precision shown.
        EXPECT_NEAR(state().feed(1).Amount, c.feed.Amount, 1e-4);
        // Each case needs a fresh session, because the menu command closed the window.
        newSession();
    }
}

// A hundred feeds give 104 rows: the header, a blank row, one row per feed, a blank row and the
// totals, so feed i sits on row i + 1. The label padding is checked at one, two and three digits.
TEST_F(RationWindowTest, FeedLabelsNumberTheFeeds) {
    SimulationState s = makeLactatingCow();
    s.resetFeeds(0);
    for (int i = 1; i <= 100; ++i)
        s.appendFeed(makeFeed("Feed" + std::to_string(i), "Energy Source", 0.1f));
    // The total of 100 × 0.1 kg is set to match the feeds.
    s.TotalDMI = 10;
    open(s);
    EXPECT_EQ(grid().Rows(), 104);
    EXPECT_EQ(cell(2, 0), "      1.  Feed1");
    EXPECT_EQ(cell(10, 0), "      9.  Feed9");
    EXPECT_EQ(cell(11, 0), "    10.  Feed10");
    EXPECT_EQ(cell(101, 0), "    100.  Feed100");
    EXPECT_EQ(cell(103, 0), "Totals");
    EXPECT_EQ(cell(0, 0), "  Feed Name  ");
    EXPECT_EQ(cell(0, 2), "  % Total  ");
}

TEST_F(RationWindowTest, NoFeedsShowAnEmptyRationAndTheNoRationPanel) {
    open(makeLactatingCow());
    // With no feeds there are four rows: the header, two blank rows and the totals on row 3.
    EXPECT_EQ(grid().Rows(), 4);
    EXPECT_EQ(cell(3, 0), "Totals");
    EXPECT_EQ(cell(3, 1), "0.000");
    EXPECT_EQ(cell(3, 2), "N/A");
    EXPECT_EQ(box(), "0.000 kg/day");
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const std::string expected = i == 4 ? "No Ration Specified" : i == 5 ? "Cannot Run Computations" : "";
        EXPECT_EQ(line(i), expected);
        // Only the two no-ration lines, 4 and 5, are centred; every other result line is empty.
        EXPECT_EQ(m_window->lblResults(i)->alignment().testFlag(Qt::AlignHCenter), i == 4 || i == 5);
    }
    EXPECT_FALSE(m_window->lblRDPWarning()->isVisible());
    EXPECT_EQ(m_window->lblBasisLabel()->text(), "Ration List (Dry Matter Basis)");
}

// Feeds that all weigh zero give N/A percents and the no-ration panel, just like an empty ration.
TEST_F(RationWindowTest, AmountsOfZeroGiveNoPercentsAndNoRun) {
    open(cowWith({makeFeed("Hay", "Grass/Legume Forage", 0), makeFeed("Corn", "Energy Source", 0)}));
    EXPECT_EQ(cell(2, 2), "N/A");
    EXPECT_EQ(cell(3, 2), "N/A");
    EXPECT_EQ(cell(5, 2), "N/A");
    EXPECT_EQ(line(4), "No Ration Specified");
}

TEST_F(RationWindowTest, TypedQuantityGivesItsPercentOfTheBoxAndRunsTheModelTwice) {
    struct Case {
        const char* name;
        bool metric;
        bool dryMatter;
        float expectedAmount;
    };
    // The expected stored amount is 12.5 kg as typed, 12.5 lbs divided by 2.20462 in pounds, or
    // 12.5 kg as fed times the hay's 0.4 dry matter share.
    for (const Case& c : {Case{"kilograms", true, true, 12.5f}, Case{"pounds", false, true, 12.5f / 2.20462f},
                          Case{"as fed", true, false, 12.5f * 0.4f}}) {
        SCOPED_TRACE(c.name);
        SimulationState s = cowWith({HAY, CORN}, c.metric, c.dryMatter);
        open(s);
        // Both feeds' shown quantities make a grid total that is the box's.
        m_window->txtTotalIntake()->SetText(QStringLiteral("25.000"));
        ASSERT_TRUE(type(2, 1, QStringLiteral("12.5")));
        // The cell keeps the text exactly as typed until the focus leaves it; moveDown then
        // rewrites it as 12.500.
        EXPECT_EQ(cell(2, 1), "12.5");
        // 12.5 of the box's 25 is 50.00 %.
        EXPECT_EQ(cell(2, 2), "50.00 %");
        EXPECT_EQ(m_runs, 2);
        EXPECT_NEAR(state().feed(1).Amount, c.expectedAmount, 1e-5);
        EXPECT_NE(cell(5, 1), "");
        moveDown();
        EXPECT_EQ(cell(2, 1), "12.500");
        newSession();
    }
}

TEST_F(RationWindowTest, TypedPercentGivesItsQuantityOfTheBox) {
    open(cowWith({HAY, CORN}));
    // Hay's 10 plus corn's 15 fills the box with 25 kg.
    ASSERT_EQ(box(), "25.000 kg/day");
    ASSERT_TRUE(type(3, 2, QStringLiteral("40")));
    // 40 % of 25 gives 10 for corn, so the totals row shows 10 + 10 = 20, which is 80.0 % of the
    // box.
    EXPECT_EQ(cell(3, 1), "10.00");
    EXPECT_EQ(cell(3, 2), "40");
    EXPECT_EQ(cell(5, 1), "20.00");
    EXPECT_EQ(cell(5, 2), "80.0%");
    EXPECT_EQ(m_runs, 2);
    EXPECT_FLOAT_EQ(state().feed(2).Amount, 10);
    EXPECT_FLOAT_EQ(state().TotalDMI, 20);
    moveDown();
    // Leaving the cell rewrites the typed 40 as 40 %.
    EXPECT_EQ(cell(3, 2), "40 %");
    // Passing through a percent cell leaves one suffix.
    grid().setCurrentCell(2, 2);
    moveDown();
    EXPECT_EQ(cell(2, 2), "40.00 %");
}

TEST_F(RationWindowTest, RefusedEntriesShowTheirMessageAndNeverReachTheCell) {
    struct Case {
        const char* typed;
        const char* message;
    };
    open(cowWith({HAY, CORN}));
    // Letters, a negative number, 1e39 (beyond the float range), a thousands comma and nan are all
    // refused; only the negative one gets its own message.
    for (const Case& c : {Case{"a", "You can only enter numbers and a decimal point."},
                          Case{"-1", "This value cannot be negative."},
                          Case{"1e39", "You can only enter numbers and a decimal point."},
                          Case{"1,000", "You can only enter numbers and a decimal point."},
                          Case{"nan", "You can only enter numbers and a decimal point."}}) {
        SCOPED_TRACE(c.typed);
        m_messages.expect("Error");
        type(2, 1, QString::fromLatin1(c.typed));
        ASSERT_FALSE(m_messages.shown().empty());
        EXPECT_EQ(m_messages.shown().back().text, c.message);
        EXPECT_EQ(m_messages.shown().back().icon, MessageIcon::Critical);
        // Drops the editor that still holds the refused text, so the cell can be checked against
        // its old value.
        grid().cancelPendingEdit();
        EXPECT_EQ(cell(2, 1), "10.000");
    }
    EXPECT_EQ(m_runs, 0);
    // Zero is a valid amount and gives a 0.00 % share.
    EXPECT_TRUE(type(2, 1, QStringLiteral("0")));
    EXPECT_EQ(cell(2, 2), "0.00 %");
}

// No run takes amounts beyond the total intake's limit (10000 kg DM/day): the grid refuses one that
// takes the ration beyond it as it is typed, with the range that the other feeds (here 15 kg DM/day)
// leave in the window's unit and basis, and the cell keeps its number.
TEST_F(RationWindowTest, AnAmountNoRunTakesIsRefusedWithItsRange) {
    struct Case {
        const char* name;
        bool metric;
        bool dryMatter;
        int col;
        const char* typed;
        const char* message; // nullptr: taken
    };
    // Corn's 15 kg leaves 10000 − 15 = 9985 kg for hay. In pounds that is 9985 × 2.20462 ≈
    // 22013.13, and as fed it is 9985 / 0.40 = 24962.5. As a percent of the box's 25 it is 9985 /
    // 25 × 100 = 39940 %, so 250 % (62.5 kg) is taken.
    const Case cases[] = {
        {"far beyond", true, true, 1, "99999999", "This value must be between 0 and 9985 kg/day."},
        {"just beyond", true, true, 1, "9985.01", "This value must be between 0 and 9985 kg/day."},
        {"the limit itself", true, true, 1, "9985", nullptr},
        {"in pounds", false, true, 1, "22014", "This value must be between 0 and 22013.13 lbs/day."},
        {"the limit in pounds", false, true, 1, "22013", nullptr},
        {"as fed", true, false, 1, "24963", "This value must be between 0 and 24962.5 kg/day."},
        {"a percent of the box", true, true, 2, "39941", "This value must be between 0 and 39940 %."},
        {"a percent above 100", true, true, 2, "250", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(cowWith({HAY, CORN}, c.metric, c.dryMatter));
        const std::string before = cell(2, c.col);
        const std::size_t shown = m_messages.shown().size();
        if (c.message) m_messages.expect("Error");
        // typeByHand is wrapped, so a fatal failure inside the helper also stops this case.
        ASSERT_NO_FATAL_FAILURE(typeByHand(2, c.col, QString::fromLatin1(c.typed)));
        if (c.message) {
            ASSERT_EQ(m_messages.shown().size(), shown + 1);
            EXPECT_EQ(m_messages.shown().back().text, c.message);
            EXPECT_EQ(m_messages.shown().back().icon, MessageIcon::Critical);
            // A percent cell shows its bare number while it is edited.
            EXPECT_EQ(RemoveUnits(cell(2, c.col)), RemoveUnits(before));
            EXPECT_EQ(m_runs, 0);
        } else {
            EXPECT_EQ(m_messages.shown().size(), shown);
            // A taken amount stays in the cell exactly as typed and runs the model twice.
            EXPECT_EQ(cell(2, c.col), c.typed);
            EXPECT_EQ(m_runs, 2);
        }
        newSession();
    }
}

TEST_F(RationWindowTest, OnlyTheFeedsAmountsCanBeEdited) {
    open(cowWith({HAY, CORN}));
    // Rows 1, 4 and 5 are the padding and totals rows; none of them opens for an edit, and the
    // totals keep 25.000.
    EXPECT_FALSE(type(1, 1, QStringLiteral("5"))) << "the empty row under the header";
    EXPECT_FALSE(type(4, 1, QStringLiteral("5"))) << "the empty row above the totals";
    EXPECT_FALSE(type(5, 1, QStringLiteral("5"))) << "the totals";
    EXPECT_EQ(cell(5, 1), "25.000");
    EXPECT_EQ(m_runs, 0);
}

TEST_F(RationWindowTest, ABoxTotalOfZeroRefusesPercentEdits) {
    open(cowWith({HAY, CORN}));
    enterTotal(QStringLiteral("0"));
    // A box total of zero leaves every percent, the totals included, as N/A, while the quantities
    // stay as they were.
    EXPECT_EQ(cell(2, 2), "N/A");
    EXPECT_EQ(cell(5, 2), "N/A");
    EXPECT_EQ(cell(2, 1), "10.000");
    EXPECT_FALSE(type(2, 2, QStringLiteral("50")));
    ASSERT_TRUE(type(2, 1, QStringLiteral("12")));
    EXPECT_EQ(cell(2, 2), "N/A");
    // A new total then only recomputes the percents.
    enterTotal(QStringLiteral("27"));
    // 12 / 27 ≈ 44.4 % and 15 / 27 ≈ 55.6 %; the hay quantity stays exactly as it was typed.
    EXPECT_EQ(cell(2, 2), "44.4%");
    EXPECT_EQ(cell(3, 2), "55.6%");
    EXPECT_EQ(cell(2, 1), "12");
}

TEST_F(RationWindowTest, ANewTotalRescalesTheQuantities) {
    open(cowWith({HAY, CORN}));
    // Doubling the total to 50 doubles each quantity, from 10 to 20 and from 15 to 30, and runs
    // the model twice.
    enterTotal(QStringLiteral("50"));
    EXPECT_EQ(cell(2, 1), "20.000");
    EXPECT_EQ(cell(3, 1), "30.000");
    EXPECT_EQ(cell(5, 1), "50.00");
    EXPECT_FLOAT_EQ(state().TotalDMI, 50);
    EXPECT_EQ(m_runs, 2);
    EXPECT_EQ(box(), "50.00 kg/day");
}

TEST_F(RationWindowTest, TotalsAboveOneHundredShowAndApplyUnchanged) {
    FeedRecord hay = HAY;
    hay.Amount = 30;
    open(cowWith({hay}, false, false));
    // 30 kg of dry matter / 0.40 = 75 kg as fed, and 75 × 2.20462 ≈ 165.346 lbs.
    EXPECT_EQ(box(), "165.346 lbs/day");
    const std::string quantity = cell(2, 1);
    // Leaving the box untouched applies nothing: every digit stays.
    focusBox();
    leaveBox();
    EXPECT_EQ(box(), "165.346 lbs/day");
    EXPECT_EQ(cell(2, 1), quantity);
    EXPECT_EQ(m_runs, 0);
    EXPECT_FLOAT_EQ(state().Feeds[0].Amount, 30);
    // A total typed over is applied as typed.
    focusBox();
    QTest::keyClicks(m_window->txtTotalIntake()->txtValue(), QStringLiteral("200"));
    leaveBox();
    EXPECT_EQ(box(), "200.00 lbs/day");
    // Hay is the only feed, so it takes the whole 200.
    EXPECT_EQ(cell(2, 1), "200.000");
    EXPECT_GT(m_runs, 0);
}

TEST_F(RationWindowTest, LeavingTheProgramWindowIsNoNewTotal) {
    open(cowWith({HAY, CORN}));
    focusBox();
    QLineEdit* e = m_window->txtTotalIntake()->txtValue();
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("50"));
    // Focus lost to another window or to a popup must not apply the typed 50; only leaveBox does.
    for (const Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent focusOut(QEvent::FocusOut, reason);
        QApplication::sendEvent(e, &focusOut);
    }
    EXPECT_EQ(cell(2, 1), "10.000");
    EXPECT_EQ(m_runs, 0);
    leaveBox();
    // 50 over the box's 25 doubles hay from 10 to 20.
    EXPECT_EQ(cell(2, 1), "20.000");
}

TEST_F(RationWindowTest, FocusInAfterAZeroFillTakesTheGridTotal) {
    open(cowWith({makeFeed("Hay", "Grass/Legume Forage", 0), makeFeed("Corn", "Energy Source", 0)}));
    ASSERT_EQ(grid().CellText(2, 2), "N/A");
    ASSERT_TRUE(type(2, 1, QStringLiteral("1")));
    ASSERT_TRUE(type(3, 1, QStringLiteral("2")));
    focusBox();
    // On focus, the box takes the grid's 1 + 2 = 3, and the percents are computed from it.
    EXPECT_EQ(box(), "3.00 kg/day");
    EXPECT_EQ(cell(2, 2), "33.3 %");
    EXPECT_EQ(cell(3, 2), "66.7 %");
    EXPECT_EQ(cell(5, 2), "100%");
    EXPECT_FLOAT_EQ(m_window->sheet().GridTotal(), 3);
    // The shown percents, not the exact shares, are applied.
    leaveBox();
    // The shown percents are applied to 3: 33.3 % gives 0.999 and 66.7 % gives 2.001.
    EXPECT_EQ(cell(2, 1), "0.999");
    EXPECT_EQ(cell(3, 1), "2.001");
}

TEST_F(RationWindowTest, SetTo100PercentTakesTheGridTotal) {
    open(cowWith({HAY, CORN}));
    ASSERT_TRUE(type(2, 1, QStringLiteral("15")));
    // Hay's 15 plus corn's 15 makes 30, which is 120.0 % of the box's 25.
    EXPECT_EQ(cell(5, 2), "120.0%");
    // Only the runs caused by the reset button are counted from here.
    m_runs = 0;
    m_window->cmdResetIntake()->click();
    // The button copies the grid total into the box and recomputes the percents without running
    // the model.
    EXPECT_EQ(box(), "30.000 kg/day");
    EXPECT_EQ(cell(2, 2), "50.00 %");
    EXPECT_EQ(cell(5, 1), "30.000");
    EXPECT_EQ(cell(5, 2), "100%");
    EXPECT_EQ(m_runs, 0);
}

TEST_F(RationWindowTest, EstimateAppliesThePredictedIntake) {
    for (const bool dryMatter : {true, false}) {
        SCOPED_TRACE(dryMatter ? "dry matter" : "as fed");
        open(cowWith({HAY, CORN}, true, dryMatter));
        m_window->cmdEstimateIntake()->click();
        const float predicted = state().Results.PredictedDMI;
        ASSERT_GT(predicted, 0);
        // The applied total may differ from the prediction by the rounding of the shown text.
        EXPECT_NEAR(state().TotalDMI, predicted, 0.002);
        EXPECT_EQ(state().DryMatterBasis, dryMatter);
        // The feeds keep their shares of the dry matter.
        EXPECT_NEAR(state().feed(1).Amount / state().TotalDMI, 0.4, 1e-3);
        // The basis label comes back to the basis the window had before the estimate.
        EXPECT_EQ(m_window->lblBasisLabel()->text().toStdString(),
                  dryMatter ? "Ration List (Dry Matter Basis)" : "Ration List (As-Fed Basis)");
        newSession();
    }
}

TEST_F(RationWindowTest, AFailedEstimateAsFedStaysAsFed) {
    open(cowWith({HAY, CORN}, true, false));
    int calls = 0;
    m_window->sheet().m_runModel = [&calls](SimulationState& s) {
        // The estimate's own run succeeds; the run after the fill on the dry matter basis fails.
        if (++calls == 3) throw RuntimeError(ErrorNumber::Overflow);
        RunComputations(s);
    };
    m_messages.expect("Error");
    m_window->cmdEstimateIntake()->click();
    // After the failed run, the window is back on the as-fed basis.
    EXPECT_FALSE(state().DryMatterBasis);
    EXPECT_GE(calls, 3);
}

TEST_F(RationWindowTest, EstimateIsRefusedWithoutARation) {
    SimulationState s = cowWith({makeFeed("Hay", "Grass/Legume Forage", 0)});
    // This stale prediction must not be applied, because the ration weighs nothing.
    s.Results.PredictedDMI = 22; // a prediction for another ration
    open(s);
    m_messages.expect("No Ration Specified");
    m_window->cmdEstimateIntake()->click();
    EXPECT_EQ(cell(2, 1), "0.000");
    EXPECT_EQ(box(), "0.000 kg/day");
}

TEST_F(RationWindowTest, AFaultInACommandIsReportedAndTheWindowGoesOn) {
    // A fault in the command itself, outside any run.
    SimulationState s = cowWith({makeFeed("Hay", "Grass/Legume Forage", 0)});
    open(s);
    failInBox("No Ration Specified", "no ration");
    QTest::mouseClick(m_window->cmdEstimateIntake(), Qt::LeftButton);
    EXPECT_EQ(m_messages.shown().back().title, "Error");
    // Here the error text ends after its description, with no line about shown results.
    EXPECT_EQ(m_messages.shown().back().text, "Error Number :   5\rError Description :  no ration\r");
    EXPECT_EQ(box(), "0.000 kg/day");

    // A fault of any kind in a run keeps the last results.
    newSession();
    open(cowWith({HAY, CORN}, true, false));
    // A fault that is not a RuntimeError is reported too, as error number 5.
    m_window->sheet().m_runModel = [](SimulationState&) { throw std::runtime_error("run lost"); };
    m_messages.expect("Error");
    QTest::mouseClick(m_window->cmdEstimateIntake(), Qt::LeftButton);
    EXPECT_EQ(m_messages.shown().back().text, "Error Number :   5\rError Description :  run lost\r\r"
                                              "The results shown are those of the last run.");
    // The window stays open after the fault.
    EXPECT_TRUE(m_window->isVisible());
}

// A hand-edited file that the model refuses, loaded and then shown in the ration window with F8: no
// run has finished, so the error box says that no results are shown, and none are.
TEST_F(RationWindowTest, AFirstRunThatFailsSaysNoResultsAreShown) {
    SimulationState edited = cowWith({HAY, CORN});
    // A condition score of 0 is refused by the model on the first run.
    edited.ConditionScore = 0;
    ScriptedFileDialogs files;
    loadThroughFileMenu(edited, files);
    shell::frmParent& main = m_session->mainWindow();
    ASSERT_EQ(state().ConditionScore, 0);

    m_messages.expect("Error");
    QTest::keyClick(&main, Qt::Key_F8);
    // F8 brings the ration window to the front; the cast gives null if the front window is some
    // other kind.
    m_window = qobject_cast<ration::frmRation*>(main.frontWorkWindow());
    ASSERT_NE(m_window, nullptr);
    EXPECT_EQ(m_messages.shown().back().text,
              "Error Number :   5\rError Description :  Condition Score is 0; it must "
              "be between 1 and 5.\r\rNo results are shown.");
    // No line holds results from a run that never finished.
    for (int i = 0; i < ration::RESULT_LINE_COUNT; ++i)
        EXPECT_EQ(line(i), "") << "line " << i;
}

TEST_F(RationWindowTest, EstimateIsDisabledForAYoungCalf) {
    SimulationState s = cowWith({});
    s.AnimalType = "Young Calf";
    open(s);
    EXPECT_FALSE(m_window->cmdEstimateIntake()->isEnabled());
}

TEST_F(RationWindowTest, AFeedWithoutDryMatterShowsNoAsFedAmountAndKeepsIt) {
    // The odd feed has 3 kg of dry matter but no DM percent; hay is 10 kg of dry matter, or 25 kg
    // as fed.
    open(cowWith({feedWithDM("Odd Feed", "Energy Source", 3, 0), HAY}, true, false));
    EXPECT_EQ(cell(2, 1), "N/A");
    EXPECT_EQ(cell(2, 2), "N/A");
    EXPECT_EQ(cell(3, 1), "25.000");
    EXPECT_FALSE(type(2, 1, QStringLiteral("5")));
    enterTotal(QStringLiteral("50"));
    // The as-fed total of 50 goes only to the feeds that are shown: hay rises from 25 to 50 kg as
    // fed, which is 20 kg of dry matter. The odd feed keeps its 3, so the total is 3 + 20 = 23.
    EXPECT_EQ(cell(3, 1), "50.000");
    EXPECT_FLOAT_EQ(state().feed(1).Amount, 3);
    EXPECT_FLOAT_EQ(state().feed(2).Amount, 20);
    EXPECT_FLOAT_EQ(state().TotalDMI, 23);
}

TEST_F(RationWindowTest, MicroIngredientsKeepTheirPrecision) {
    open(cowWith({HAY, feedWithDM("Selenium Premix", "Vitamin/Mineral", 0.004f, 98)}));
    // A vitamin/mineral feed shows six decimals.
    EXPECT_EQ(cell(3, 1), "0.004000");
    ASSERT_TRUE(type(3, 2, QStringLiteral("0.01")));
    // 0.01 % of the box's total of about 10.004 gives about 0.0010004, shown as 0.001000.
    EXPECT_EQ(cell(3, 1), "0.001000");
    EXPECT_GT(state().feed(2).Amount, 0);
    enterTotal(QStringLiteral("20"));
    EXPECT_EQ(cell(3, 1), "0.002000");
    // The rescale uses the shown 0.01 %: 20 × 0.01 % = 0.002.
    EXPECT_FLOAT_EQ(state().feed(2).Amount, 0.002f);
}

TEST_F(RationWindowTest, MainWindowCommandsCommitTheOpenEditor) {
    open(cowWith({HAY, CORN}));
    grid().setCurrentCell(2, 1);
    ASSERT_TRUE(grid().startEdit());
    // The editor's 7 replaces the old 10.000 even though it is still uncommitted.
    QTest::keyClicks(editor(), QStringLiteral("7"));
    state().SimulationFolder = m_folder.path().toStdString() + "/";
    state().SimulationFileName = "ration";
    m_session->mainWindow().mnuSaveSimulation_Click();
    EXPECT_FLOAT_EQ(state().feed(1).Amount, 7);
    SimulationState read;
    dialogs::MessageBoxFileSink sink;
    // The save writes the file name with the .orv extension in the folder set above.
    ASSERT_TRUE(LoadSimulationDataFile(read, m_folder.path().toStdString() + "/ration.orv", sink));
    EXPECT_FLOAT_EQ(read.feed(1).Amount, 7);
    // The saved total is hay's 7 plus corn's 15.
    EXPECT_FLOAT_EQ(read.TotalDMI, 22);
}

TEST_F(RationWindowTest, AModelFaultIsReportedAndThePreviousResultsStay) {
    open(cowWith({HAY, CORN}));
    const std::string before = line(0);
    ASSERT_FALSE(before.empty());
    m_window->sheet().m_runModel = [this](SimulationState&) {
        ++m_runs;
        throw RuntimeError(ErrorNumber::DivisionByZero);
    };
    m_messages.expect("Error");
    ASSERT_TRUE(type(2, 1, QStringLiteral("30")));
    EXPECT_EQ(m_runs, 1) << "no second run after a fault";
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_NE(m_messages.shown()[0].text.find("Division by zero"), std::string::npos);
    // The first result line still shows the text from before the failed run.
    EXPECT_EQ(line(0), before);
}

TEST_F(RationWindowTest, RdpWarningFollowsTheRun) {
    open(cowWith({HAY, CORN}));
    // The warning shows exactly when the RDP balance of the window's own run is below −20.
    const bool shortOfRdp = state().Results.RDPBalance < -20;
    EXPECT_EQ(m_window->lblRDPWarning()->isVisible(), shortOfRdp);
    EXPECT_EQ(m_window->lblRDPWarning()->text(), "RDP Limiting - Energy Estimates May Be Erroneous");
}

TEST_F(RationWindowTest, LongNamesShrinkTheFontAndTheColumnsFillTheGrid) {
    // A 120-character name forces the grid to shrink its font.
    const std::string longName(120, 'W');
    open(cowWith({makeFeed(longName, "Energy Source", 5), CORN}));
    EXPECT_LE(grid().FontSize(), 8.25f);
    EXPECT_GE(grid().ColWidth(0), 0);
    // However long the name, the column widths add up to exactly the grid's inside width, and the
    // name column's width is never negative.
    EXPECT_EQ(columnsWidth(), insideWidth());
    EXPECT_EQ(grid().CellFontSize(0, 1), grid().FontSize());
}

TEST_F(RationWindowTest, ShortRationsFitTheirRowsAndTheGridWidth) {
    open(cowWith({HAY, CORN}));
    EXPECT_EQ(columnsWidth(), insideWidth());
    // The grid's height in twips is its rows times the row height plus 75, and its bottom stays
    // above the predicted intake label.
    EXPECT_EQ(grid().heightTwips(), grid().RowHeight(0) * grid().Rows() + 75);
    EXPECT_LT(grid().y() + grid().height(), m_window->lblPredIntake()->y());
}

TEST_F(RationWindowTest, FiveControlsOfferContextHelp) {
    open(cowWith({HAY}));
    // Each control reports its own help identifier.
    EXPECT_EQ(help::helpIdentifier(m_window->cmdEstimateIntake()), help::id::RATION_ESTIMATE_INTAKE);
    EXPECT_EQ(help::helpIdentifier(m_window->cmdResetIntake()), help::id::RATION_RESET_INTAKE);
    EXPECT_EQ(help::helpIdentifier(m_window->fraSummaryResults()), help::id::RATION_SUMMARY_RESULTS);
    EXPECT_EQ(help::helpIdentifier(m_window->lblBasisLabel()), help::id::RATION_BASIS_LABEL);
    EXPECT_EQ(help::helpIdentifier(m_window->lblPredIntake()), help::id::RATION_PREDICTED_INTAKE);
    EXPECT_EQ(help::helpIdentifier(&grid()), help::id::RATION_GRID);
}

// Shift+F1 shows the topic of the control with the focus, as What's This shows it.
TEST_F(RationWindowTest, TheWhatsThisKeyShowsTheFocusedControlsTopic) {
    open(cowWith({HAY}));
    expectWhatsThisKeyShowsTheirTopics({
        {&grid(), help::id::RATION_GRID},
        {m_window->txtTotalIntake()->txtValue(), help::id::RATION_TOTAL_INTAKE},
        {m_window->cmdEstimateIntake(), help::id::RATION_ESTIMATE_INTAKE},
        {m_window->cmdResetIntake(), help::id::RATION_RESET_INTAKE},
    });
}

} // namespace
} // namespace kestrav::testing

namespace kestrav::testing {
namespace {

// Every control a user can reach is named for screen readers, and Tab walks through all of them.
TEST_F(RationWindowTest, EveryFocusableControlIsNamedAndReachedByTab) {
    open(cowWith({HAY}));
    std::set<QWidget*> focusable;
    for (QWidget* w : m_window->findChildren<QWidget*>()) {
        // Only widgets that are visible, enabled and take Tab focus are counted.
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        SCOPED_TRACE(w->objectName().toStdString());
        // A box's inner edit is named with its box.
        EXPECT_FALSE(w->accessibleName().isEmpty());
        focusable.insert(w);
    }
    ASSERT_FALSE(focusable.empty());
    grid().setFocus();
    std::set<QWidget*> reached;
    // 2n + 2 presses go round a tab chain of n stops more than twice, so no stop can be missed for
    // lack of presses.
    for (std::size_t i = 0; i < 2 * focusable.size() + 2; ++i) {
        reached.insert(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // A box is reached when the focus is in its inner edit.
    for (QWidget* w : focusable) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(std::any_of(reached.begin(), reached.end(),
                                [w](QWidget* f) { return f == w || w->isAncestorOf(f); }));
    }
}

} // namespace
} // namespace kestrav::testing
