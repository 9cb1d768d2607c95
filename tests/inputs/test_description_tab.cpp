/*
 * Tests how the description tab of the inputs window shows stored values and writes them back. The
 * table test fills the tab from a prepared state, reads a box's text and, once setTab(0) leaves
 * the tab, reads the state field back. Other tests cover a calf's tab and the target gain check
 * box. The rest cover the lactation number check, which warns when the typed number disagrees with
 * the ages shown on the tab and reports a fault in its handler without stopping the window.
 */
#include "InputsFixture.h"

namespace kestrav::testing {
namespace {

TEST_F(InputsTest, DescriptionShowsTheStoredValuesAndKeepsThoseLeftAlone) {
    struct Case {
        const char* name;
        std::string type;
        // Sets the fields the case needs on top of the factory lactating cow.
        void (*prepare)(SimulationState&);
        const char* box;
        std::string shown;
        // Reads the field whose stored value the case checks after the write-back.
        float (*stored)(const SimulationState&);
        float expected;
    };
    const Case cases[] = {
        {"age", "Lactating Cow", [](SimulationState& s) { s.Age = 54; }, "txtAge", " 54 months",
         [](const SimulationState& s) { return s.Age; }, 54},
        {"age beyond the cow's limit", "Lactating Cow", [](SimulationState& s) { s.Age = 200; }, "txtAge",
         "144", [](const SimulationState& s) { return s.Age; }, 144},
        {"fractional age from a file", "Lactating Cow", [](SimulationState& s) { s.Age = 54.6f; }, "txtAge",
         " 55 months", [](const SimulationState& s) { return s.Age; }, 54.6f},
        {"age at first calving beyond the box", "Lactating Cow",
         [](SimulationState& s) { s.AgeAtFirstCalving = 40; }, "txtAgeAtFirstCalving", "36",
         [](const SimulationState& s) { return s.AgeAtFirstCalving; }, 36},
        {"dry cow condition score 0", "Dry Cow", [](SimulationState& s) { s.ConditionScore = 0; },
         "txtConditionScore", "1.0 ", [](const SimulationState& s) { return s.ConditionScore; }, 1},
        {"dry cow days in milk", "Dry Cow", [](SimulationState& s) { s.DaysInMilk = 50; }, "txtDaysInMilk",
         "N/A", [](const SimulationState& s) { return float(s.DaysInMilk); }, 0},
        {"heifer gain in English units", "Replacement Heifer",
         [](SimulationState& s) {
             s.MetricUnits = false;
             // 700 g is 700 / 453.5929 = 1.5432 lbs.
             s.DesiredADG = 700;
         },
         "txtDesiredADG", "1.5432 lbs", [](const SimulationState& s) { return float(s.DesiredADG); }, 700},
        {"heifer with the model's target gain", "Replacement Heifer",
         [](SimulationState& s) {
             s.UseTargetADG = true;
             // With the model's target gain in use the box shows N/A, yet the stored 650 must
             // survive the write-back.
             s.DesiredADG = 650;
         },
         "txtDesiredADG", "N/A", [](const SimulationState& s) { return float(s.DesiredADG); }, 650},
        {"other types store no gain", "Dry Cow", [](SimulationState& s) { s.DesiredADG = 650; },
         "txtBodyWeight", "650 kg", [](const SimulationState& s) { return float(s.DesiredADG); }, 0},
        {"calf weight in English units", "Young Calf",
         [](SimulationState& s) {
             s.MetricUnits = false;
             s.CalfBodyWeight = 60;
         },
         "txtCalfBodyWeight", "132.3 lbs", [](const SimulationState& s) { return s.CalfBodyWeight; }, 60.0f},
        {"calf temperature in English units", "Young Calf",
         [](SimulationState& s) {
             s.MetricUnits = false;
             s.CalfTemperature = 20;
         },
         "txtCalfTemperature", "68.0 deg F", [](const SimulationState& s) { return s.CalfTemperature; }, 20},
        {"calf weight is at least 1 kg", "Young Calf", [](SimulationState& s) { s.CalfBodyWeight = 0; },
         "txtCalfBodyWeight", "1", [](const SimulationState& s) { return s.CalfBodyWeight; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state() = makeLactatingCow();
        state().AppPath = m_folder.path().toStdString();
        state().AnimalType = c.type;
        c.prepare(state());
        openInputs(1);
        // The text shows how the fill formatted or pulled in the value: an age of 200 shows as the
        // box's maximum, 144, and 54.6 is rounded to 55 for display.
        EXPECT_EQ(text(c.box), c.shown);
        // Switching to tab 0 leaves the description tab, which writes its boxes back to the state.
        tabs().setTab(0);
        // A value left as shown keeps its digits; one the box pulled into its limits is stored as
        // shown.
        EXPECT_FLOAT_EQ(c.stored(state()), c.expected);
        newSession();
    }
}

TEST_F(InputsTest, DescriptionOfACalfChangesOnlyTheCalfValues) {
    state().AnimalType = "Young Calf";
    state().CalfBodyWeight = 45;
    state().CalfTemperature = 5;
    // A copy of the state before the fill, to compare the cow fields against.
    const SimulationState before = state();
    openInputs(1);
    for (const char* name : {"txtAge", "txtBodyWeight", "txtConditionScore", "txtCalvingInterval"})
        EXPECT_EQ(text(name), "N/A") << name;
    EXPECT_FALSE(widget<QCheckBox>("chkUseTargetADG")->isVisibleTo(&window()));
    typeInto("txtCalfBodyWeight", "50");
    tabs().setTab(0);
    // Only the typed calf weight changed; the calf temperature and the cow fields keep their
    // values although their boxes showed N/A.
    EXPECT_FLOAT_EQ(state().CalfBodyWeight, 50);
    EXPECT_FLOAT_EQ(state().CalfTemperature, 5);
    EXPECT_FLOAT_EQ(state().Age, before.Age);
    EXPECT_FLOAT_EQ(state().BodyWeight, before.BodyWeight);
    EXPECT_FLOAT_EQ(state().ConditionScore, before.ConditionScore);
}

TEST_F(InputsTest, TheTargetGainSwitchKeepsTheGainWhileItShowsNA) {
    state().AnimalType = "Replacement Heifer";
    state().MetricUnits = false;
    state().DesiredADG = 700;
    state().UseTargetADG = true;
    openInputs(1);
    EXPECT_EQ(text("txtDesiredADG"), "N/A");
    EXPECT_FALSE(enabled("txtDesiredADG"));

    click("chkUseTargetADG"); // cleared
    EXPECT_EQ(text("txtDesiredADG"), "1.5432 lbs");
    EXPECT_TRUE(enabled("txtDesiredADG"));
    click("chkUseTargetADG"); // ticked: the gain left as shown stays as stored
    EXPECT_EQ(state().DesiredADG, 700);
    click("chkUseTargetADG");
    typeInto("txtDesiredADG", "2");
    click("chkUseTargetADG"); // ticked: the typed gain goes to the state, 2 x 453.5929
    // 2 x 453.5929 = 907.19, stored as the whole number 907.
    EXPECT_EQ(state().DesiredADG, 907);
    EXPECT_EQ(text("txtDesiredADG"), "N/A");
    // Calling RetrieveDescription directly while the box shows N/A must keep the switch on and
    // leave the state's gain alone.
    state().DesiredADG = 123;
    window().RetrieveDescription();
    EXPECT_TRUE(state().UseTargetADG);
    EXPECT_EQ(state().DesiredADG, 123);
}

TEST_F(InputsTest, LactationNumberIsCheckedAgainstTheAges) {
    struct Case {
        const char* name;
        float age, firstCalving, interval;
        const char* typed;
        const char* message; // nullptr: none
    };
    // Two different warnings: one when the typed number differs from the computed one, another
    // when a second lactation is typed before the first calving.
    const char* notWhat = "Note that your value for Lactation Number is not what would \r\n"
                          "normally be computed from the Age at First Calving and the Calving Interval.";
    const char* greater =
        "Note that your value for Lactation Number is greater than what\r\n"
        "would normally be computed from the Age at First Calving and the Calving Interval.";
    // The cases fit a computed number of one plus the whole intervals after the first calving: (54
    // - 24) / 12 = 2.5 gives 3, (60 - 24) / 12 = 3 gives 4, and an age of 20, before a calving at
    // 24, gives 1.
    const Case cases[] = {
        {"expected 3", 54, 24, 12, "3", nullptr},
        {"2 where 3 is expected", 54, 24, 12, "2", notWhat},
        {"4 where 3 is expected", 54, 24, 12, "4", notWhat},
        {"a whole number of intervals", 60, 24, 12, "4", nullptr},
        {"before the first calving", 20, 24, 12, "1", nullptr},
        {"a second lactation before the first calving", 20, 24, 12, "2", greater},
        {"no calving interval: the box shows its minimum, 11", 54, 24, 0, "3", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state() = makeLactatingCow();
        state().AppPath = m_folder.path().toStdString();
        state().Age = c.age;
        state().AgeAtFirstCalving = c.firstCalving;
        state().CalvingInterval = c.interval;
        openInputs(1);
        const std::size_t before = m_messages.shown().size();
        // The Warning is queued only when the case expects one; its title is the same for both
        // texts, so the text is compared below.
        if (c.message) m_messages.expect("Warning");
        typeInto("txtLactationNumber", c.typed);
        // The check's message comes after the typing returns, so events are processed until the
        // queued answer is used.
        ASSERT_TRUE(processEventsUntil([&] { return m_messages.pending() == 0; }));
        QApplication::processEvents();
        ASSERT_EQ(m_messages.shown().size(), before + (c.message ? 1 : 0));
        if (c.message) {
            EXPECT_EQ(m_messages.shown().back().text, c.message);
            EXPECT_EQ(m_messages.shown().back().icon, MessageIcon::Information);
        }
        EXPECT_EQ(state().LactationNumber, 4); // the check only informs: the stored number stays
        newSession();
    }
}

TEST_F(InputsTest, AFaultInAHandlerIsReportedAndTheWindowGoesOn) {
    state().Age = 54;
    state().AgeAtFirstCalving = 24;
    state().CalvingInterval = 12;
    openInputs(1);
    failInBox("Warning", "check lost");
    typeInto("txtLactationNumber", "2");
    ASSERT_TRUE(processEventsUntil([&] { return m_messages.pending() == 0; }));
    // The fault comes out as a message titled Error that carries the description given to
    // failInBox.
    EXPECT_EQ(m_messages.shown().back().title, "Error");
    EXPECT_EQ(m_messages.shown().back().text, "Error Number :   5\rError Description :  check lost\r");

    // The window goes on: the next mismatch shows its Warning as usual.
    m_messages.expect("Warning");
    typeInto("txtLactationNumber", "4");
    ASSERT_TRUE(processEventsUntil([&] { return m_messages.pending() == 0; }));
    EXPECT_EQ(state().LactationNumber, 4);
}

TEST_F(InputsTest, TheCheckUsesTheAgesTheTabShowsAndSkipsARejectedEntry) {
    state().Age = 65;
    openInputs(1);
    // The typed age of 40 is shown but not yet stored; the check must use it.
    typeInto("txtAge", "40");
    // 40 months, a first calving at 24 and a 12-month interval give 2; the stored 65 would give 4.
    typeInto("txtLactationNumber", "2");
    // Several rounds of events give any late warning time to appear before checking that none
    // came.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(m_messages.shown().empty());
    m_messages.expect("Warning");
    typeInto("txtLactationNumber", "4");
    ASSERT_TRUE(processEventsUntil([&] { return m_messages.pending() == 0; }));

    // Leaving the box by a click on another tab, which stores the new age.
    QLineEdit* edit = box("txtLactationNumber")->txtValue();
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, "3");
    m_messages.expect("Warning");
    // Clicking tab 0 both leaves the box, which checks the typed 3, and writes the tab back.
    clickTab(0);
    ASSERT_TRUE(processEventsUntil([&] { return m_messages.pending() == 0; }));
    EXPECT_FLOAT_EQ(state().Age, 40);
    clickTab(1);

    // Above the box's maximum: the box's own message, and the focus goes back to the box.
    typeInto("txtLactationNumber", "11");
    ASSERT_TRUE(processEventsUntil([&] { return !m_rangeMessages.empty(); }));
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    // The box's own message comes through the DuvexHooks the fixture sets, not through m_messages.
    EXPECT_EQ(m_rangeMessages.front(), "Invalid Entry: Value must be between 0 and 10.");
    // Still only the two earlier warnings: the rejected 11 is not checked against the ages.
    EXPECT_EQ(m_messages.shown().size(), 2u);
}

} // namespace
} // namespace kestrav::testing
