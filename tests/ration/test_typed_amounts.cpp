// What the user types into the ration window, or a command puts into its cells, is what is stored
// and run, also when it reads as the window was filled; a total intake the window refuses changes
// nothing.
#include "RationWindowFixture.h"

#include "numbox/DuvexHost.h"

#include <QPushButton>

namespace kestrav::testing {
namespace {

// Hay whose amount has more digits than the grid shows (6.000) and corn: 25 kg DM/day in all.
SimulationState cowEatingHayAndCorn(bool metric = true, bool dryMatter = true) {
    SimulationState s =
        withFeeds(makeLactatingCow(), {feedWithDM("Alfalfa Hay", "Grass/Legume Forage", 6.0001234f, 40),
                                       feedWithDM("Corn Silage", "Grain Crop Forage", 19, 35)});
    s.MetricUnits = metric;
    s.DryMatterBasis = dryMatter;
    return s;
}

// The box's own range message is recorded, not shown.
class TypedAmountsTest : public RationWindowTest {
  protected:
    void SetUp() override {
        RationWindowTest::SetUp();
        duvex::DuvexHooks hooks;
        hooks.criticalMessage = [this](QWidget*, const QString& title, const QString& text) {
            m_boxMessages.push_back((title + ": " + text).toStdString());
        };
        hooks.beep = [] {};
        m_duvex.setHooks(&hooks);
    }
    void TearDown() override {
        m_duvex.setHooks(nullptr);
        RationWindowTest::TearDown();
    }

    // Types `text` over the total intake box and leaves it; the box's range check waits for the
    // focus change to end.
    void typeTotal(const QString& text) {
        enterTotal(text);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    duvex::DuvexLibrary m_duvex{QStringLiteral(DUVEX_PROGRAM_DIR)};
    std::vector<std::string> m_boxMessages;
};

// A quantity or a percent typed away and typed back to what the window was filled with is stored
// as typed back: the state, the total and the model's results hold 6, not the 7 typed between nor
// the digits the fill kept.
TEST_F(TypedAmountsTest, AnAmountTypedBackIsStored) {
    struct Case {
        const char* name;
        int col;
        const char* away;
        const char* back;
        const char* quantity; // as the grid shows it once the cell is left
    };
    for (const Case& c : {Case{"quantity", 1, "7", "6", "6.000"}, Case{"percent", 2, "28", "24", "6.00"}}) {
        SCOPED_TRACE(c.name);
        open(cowEatingHayAndCorn());
        ASSERT_EQ(cell(2, 1), "6.000");
        ASSERT_EQ(cell(2, 2), "24.00 %");
        ASSERT_NO_FATAL_FAILURE(typeByHand(2, c.col, QString::fromLatin1(c.away)));
        EXPECT_EQ(state().feed(1).Amount, 7);
        ASSERT_NO_FATAL_FAILURE(typeByHand(2, c.col, QString::fromLatin1(c.back)));
        moveDown();
        EXPECT_EQ(cell(2, 1), c.quantity);
        EXPECT_EQ(state().feed(1).Amount, 6);
        EXPECT_EQ(state().TotalDMI, 25);
        EXPECT_EQ(state().Results.ActualDMIOut, 25);
        // The next edit's range is what the other feeds leave.
        m_messages.expect("Error");
        ASSERT_NO_FATAL_FAILURE(typeByHand(3, 1, QStringLiteral("99999")));
        EXPECT_EQ(m_messages.shown().back().text, "This value must be between 0 and 9994 kg/day.");
        grid().cancelPendingEdit();
        newSession();
    }
}

// A feed of a new ration typed to an amount and back to 0 has no amount left.
TEST_F(TypedAmountsTest, AFeedTypedBackToZeroHasNoAmount) {
    open(withFeeds(makeLactatingCow(), {feedWithDM("Alfalfa Hay", "Grass/Legume Forage", 0, 40),
                                        feedWithDM("Corn Silage", "Grain Crop Forage", 0, 35)}));
    ASSERT_EQ(cell(2, 1), "0.000");
    ASSERT_NO_FATAL_FAILURE(typeByHand(2, 1, QStringLiteral("5")));
    ASSERT_EQ(state().feed(1).Amount, 5);
    ASSERT_NO_FATAL_FAILURE(typeByHand(2, 1, QStringLiteral("0")));
    EXPECT_EQ(state().feed(1).Amount, 0);
    EXPECT_EQ(state().TotalDMI, 0);
}

// Commands that put the filled quantities back into the cells store them: a total of 50 doubles
// the ration, Set to 100% takes the new total, and a total of 25 gives back the quantities the
// window was filled with, which are stored as shown.
TEST_F(TypedAmountsTest, TotalsThatGiveBackTheFilledQuantitiesAreStored) {
    open(cowEatingHayAndCorn());
    typeTotal(QStringLiteral("50"));
    ASSERT_EQ(cell(2, 1), "12.000");
    ASSERT_EQ(state().feed(1).Amount, 12);
    QTest::mouseClick(m_window->cmdResetIntake(), Qt::LeftButton);
    ASSERT_EQ(box(), "50.000 kg/day");
    typeTotal(QStringLiteral("25"));
    EXPECT_EQ(cell(2, 1), "6.000");
    EXPECT_EQ(cell(3, 1), "19.000");
    EXPECT_EQ(state().feed(1).Amount, 6);
    EXPECT_EQ(state().feed(2).Amount, 19);
    EXPECT_EQ(state().TotalDMI, 25);
    EXPECT_TRUE(m_boxMessages.empty());
}

// A total the box refuses changes nothing, in pounds as fed too, where applying the total it puts
// back would move every quantity a little; its message names the unit the window shows.
TEST_F(TypedAmountsTest, ARefusedTotalChangesNothingAndNamesItsUnit) {
    for (const bool metric : {true, false}) {
        SCOPED_TRACE(metric ? "kilograms" : "pounds");
        SimulationState s =
            withFeeds(makeLactatingCow(), {feedWithDM("Alfalfa Hay", "Grass/Legume Forage", 9.1234567f, 40),
                                           feedWithDM("Ground Corn", "Energy Source", 11.7654321f, 88)});
        s.MetricUnits = metric;
        s.DryMatterBasis = false;
        open(s);
        const SimulationState before = state();
        const std::string hay = cell(2, 1);
        const std::string corn = cell(3, 1);
        const std::string total = box();
        typeTotal(QStringLiteral("99999"));
        ASSERT_EQ(m_boxMessages.size(), 1u);
        EXPECT_EQ(m_boxMessages[0], metric ? "Invalid Entry: Value must be between 0 and 10000 kg/day."
                                           : "Invalid Entry: Value must be between 0 and 10000 lbs/day.");
        leaveBox();
        EXPECT_EQ(box(), total);
        EXPECT_EQ(cell(2, 1), hay);
        EXPECT_EQ(cell(3, 1), corn);
        EXPECT_EQ(state().feed(1).Amount, before.feed(1).Amount);
        EXPECT_EQ(state().feed(2).Amount, before.feed(2).Amount);
        EXPECT_EQ(state().TotalDMI, before.TotalDMI);
        EXPECT_EQ(m_runs, 0);
        m_boxMessages.clear();
        newSession();
    }
}

// Percents typed above 100 may make a total give a ration beyond what a run takes: that total is
// refused by name with the most it may be, and changes nothing.
TEST_F(TypedAmountsTest, ATotalWhosePercentsGiveARationNoRunTakesIsRefused) {
    open(cowEatingHayAndCorn());
    ASSERT_NO_FATAL_FAILURE(typeByHand(2, 2, QStringLiteral("30000")));
    ASSERT_EQ(state().feed(1).Amount, 7500);
    const SimulationState before = state();
    m_messages.expect("Invalid Entry");
    m_runs = 0;
    typeTotal(QStringLiteral("50"));
    ASSERT_FALSE(m_messages.shown().empty());
    // 50 at 30000 % and 76 % would make 15038 kg/day.
    EXPECT_EQ(m_messages.shown().back().text, "Value must be between 0 and 33.2491 kg/day.");
    EXPECT_EQ(box(), "25.000 kg/day");
    EXPECT_EQ(cell(2, 1), "7500.00");
    EXPECT_EQ(state().feed(1).Amount, before.feed(1).Amount);
    EXPECT_EQ(state().feed(2).Amount, before.feed(2).Amount);
    EXPECT_EQ(m_runs, 0);
    EXPECT_TRUE(m_boxMessages.empty());
}

} // namespace
} // namespace kestrav::testing
