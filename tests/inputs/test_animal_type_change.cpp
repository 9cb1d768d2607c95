/*
 * Tests what the inputs window does when the animal type drop-down changes: which confirmation it
 * asks, what Ok and Cancel do to the state and the boxes, and which limits the boxes get. Each
 * case builds a state and opens the window on tab 1 through the InputsTest fixture. It then queues
 * the expected answer in m_messages and picks the new type with choose. Looping tests call
 * newSession so each case starts from a fresh main window. The last test runs the model after
 * every change between two types to show the written values stay usable.
 */
#include "InputsFixture.h"

#include "model/Model.h"
#include "state/Vocabulary.h"

namespace kestrav::testing {
namespace {

using dialogs::MessageAnswer;

// The description boxes only cows use; a Young Calf shows each of them as N/A and disabled.
const char* const COW_BOXES[] = {
    "txtAge",        "txtBodyWeight",      "txtDaysPregnant",      "txtConditionScore",
    "txtDaysInMilk", "txtLactationNumber", "txtAgeAtFirstCalving", "txtCalvingInterval"};

class AnimalTypeChangeTest : public InputsTest {
  protected:
    // Replaces the ration with three feeds, so the questions about clearing the feed list are
    // asked.
    void withThreeFeeds() {
        state() =
            withFeeds(state(), {makeFeed("Hay", "Grass/Legume Forage", 10),
                                makeFeed("Corn", "Energy Source", 5), makeFeed("Meal", "Plant Protein", 2)});
    }
};

TEST_F(AnimalTypeChangeTest, AsksTheQuestionThatFitsTheChange) {
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        bool feeds;
        const char* title; // nullptr: nothing is asked
        MessageIcon icon;
        const char* text;
    };
    const Case cases[] = {
        {"between cows", "Lactating Cow", "Dry Cow", true, "Confirm Animal Type Change",
         MessageIcon::Critical,
         "Warning :  Changing Animal Types will replace your current settings with default values.\r\n"
         "Do yo wish to continue?"},
        {"to a calf with feeds", "Lactating Cow", "Young Calf", true,
         "Confirm Setting Animal Type = 'Young Calf'", MessageIcon::Question,
         "Switching to a Young Calf animal type will automatically clear your feed list.\r\n\r\n"
         "Do you wish to continue?"},
        {"from a calf with feeds", "Young Calf", "Dry Cow", true,
         "Confirm Setting Animal Type to = 'Dry Cow'", MessageIcon::Question,
         "Switching to a non-calf animal type will automatically clear your feed list.\r\n\r\n"
         "Do you wish to continue?"},
        {"to a calf without feeds", "Lactating Cow", "Young Calf", false, nullptr, MessageIcon::None, ""},
        {"from a calf without feeds", "Young Calf", "Replacement Heifer", false, nullptr, MessageIcon::None,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state() = makeLactatingCow();
        state().AppPath = m_folder.path().toStdString();
        state().AnimalType = c.from;
        if (c.feeds) withThreeFeeds();
        openInputs(1);
        // Messages from earlier cases stay in shown(), so the count is taken before the change and
        // compared by difference.
        const std::size_t before = m_messages.shown().size();
        // Queuing Ok lets the change go ahead; with nothing queued, any question asked would make
        // the count check below fail.
        if (c.title) m_messages.expect(c.title, MessageAnswer::Ok);
        choose("cboAnimalType", c.to);
        EXPECT_EQ(state().AnimalType, c.to);
        // ASSERT stops the case here so shown().back() below is never read when no message came.
        ASSERT_EQ(m_messages.shown().size(), before + (c.title ? 1 : 0));
        if (c.title) {
            const dialogs::MessageRequest& asked = m_messages.shown().back();
            EXPECT_EQ(asked.text, c.text);
            EXPECT_EQ(asked.icon, c.icon);
            EXPECT_EQ(asked.buttons, dialogs::MessageButtons::OkCancel);
        }
        // A fresh session closes the window, so the next case's state is filled in from scratch.
        newSession();
    }
}

TEST_F(AnimalTypeChangeTest, LactatingToDryCowKeepsTheFeedsAndWritesTheDryCowDefaults) {
    withThreeFeeds();
    openInputs(1);
    m_messages.expect("Confirm Animal Type Change", MessageAnswer::Ok);
    choose("cboAnimalType", "Dry Cow");

    // A change between cows keeps the ration: all three feeds remain.
    EXPECT_EQ(state().NumFeeds, 3);
    EXPECT_FLOAT_EQ(state().Age, 58);
    EXPECT_EQ(state().DaysPregnant, 220);
    EXPECT_FLOAT_EQ(state().MilkProduction, 0);
    EXPECT_EQ(text("txtAge"), " 58 months");
    EXPECT_EQ(text("txtConditionScore"), " 3"); // as a type change writes it, until the next fill
    for (const char* name : {"txtDaysInMilk", "txtLactationNumber"}) {
        EXPECT_EQ(text(name), "N/A") << name;
        EXPECT_FALSE(enabled(name)) << name;
    }
    // The age box takes the Dry Cow limits, 26 to 144 months.
    EXPECT_EQ(box("txtAge")->MinValue(), 26);
    EXPECT_EQ(box("txtAge")->MaxValue(), 144);
    EXPECT_FALSE(widget<QLabel>("lblDesiredADG")->isVisibleTo(&window()));
}

TEST_F(AnimalTypeChangeTest, ToYoungCalfEmptiesTheRationOrCancelKeepsEverything) {
    for (const bool metric : {true, false}) {
        SCOPED_TRACE(metric ? "metric" : "English");
        state() = makeLactatingCow();
        state().AppPath = m_folder.path().toStdString();
        state().MetricUnits = metric;
        withThreeFeeds();
        // The total intake before the change, to check that Cancel leaves it unchanged.
        const float totalIntake = state().TotalDMI;
        openInputs(1);

        m_messages.expect("Confirm Setting Animal Type = 'Young Calf'", MessageAnswer::Cancel);
        choose("cboAnimalType", "Young Calf");
        // Cancel puts the drop-down back on the old type as well as keeping the state.
        EXPECT_EQ(widget<QComboBox>("cboAnimalType")->currentText(), "Lactating Cow");
        EXPECT_EQ(state().AnimalType, "Lactating Cow");
        EXPECT_EQ(state().NumFeeds, 3);
        EXPECT_FLOAT_EQ(state().TotalDMI, totalIntake);
        EXPECT_EQ(state().Age, 65);
        EXPECT_EQ(text("txtAge"), " 65 months");

        m_messages.expect("Confirm Setting Animal Type = 'Young Calf'", MessageAnswer::Ok);
        choose("cboAnimalType", "Young Calf");
        EXPECT_EQ(state().NumFeeds, 0);
        EXPECT_TRUE(state().Feeds.empty());
        // The total intake is the sum of the amounts: an emptied ration has none.
        EXPECT_EQ(state().TotalDMI, 0);
        for (const char* name : COW_BOXES) {
            EXPECT_EQ(text(name), "N/A") << name;
            EXPECT_FALSE(enabled(name)) << name;
        }
        // The calf weight box shows 60 kg, which in English units is 60 x 2.2046 = 132.3 lbs; 20
        // deg C shows as 68.0 deg F.
        EXPECT_EQ(text("txtCalfBodyWeight"), metric ? "60.0 kg" : "132.3 lbs");
        EXPECT_EQ(text("txtCalfTemperature"), metric ? "20.0 deg C" : "68.0 deg F");
        EXPECT_TRUE(enabled("txtCalfBodyWeight"));
        // The other tabs' values are replaced too.
        EXPECT_FLOAT_EQ(state().MatureWeight, 0);
        EXPECT_FLOAT_EQ(state().Temperature, 0);
        newSession();
    }
}

TEST_F(AnimalTypeChangeTest, AHeiferGetsTheGainBoxWithTheTypeChangeLimitUntilTheNextFill) {
    struct Case {
        const char* name;
        bool metric;
        const char* gainText;
        float gainMaximum;
        float refilledMaximum;
        float bodyMinimum;
        float bodyMaximum;
    };
    // A metric gain maximum of 1000 g shows as 2.2 lbs, and the refilled 1500 g as 3.306 lbs; the
    // body weight limits of 46 to 726 kg match 100 to 1600 lbs.
    const Case cases[] = {
        {"metric", true, "0 grams", 1000, 1500, 46, 726},
        {"English", false, "0.0000 lbs", 2.2f, 3.306f, 100, 1600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state() = makeLactatingCow();
        state().AppPath = m_folder.path().toStdString();
        state().AnimalType = "Dry Cow";
        state().MetricUnits = c.metric;
        // A Dry Cow carrying an 800 g gain shows that the heifer starts from 0 rather than the old
        // value.
        state().DesiredADG = 800;
        openInputs(1);
        m_messages.expect("Confirm Animal Type Change", MessageAnswer::Ok);
        choose("cboAnimalType", "Replacement Heifer");

        EXPECT_EQ(text("txtDesiredADG"), c.gainText);
        EXPECT_EQ(widget<QCheckBox>("chkUseTargetADG")->isChecked(), false);
        EXPECT_TRUE(box("txtDesiredADG")->widget()->isVisibleTo(&window()));
        EXPECT_FLOAT_EQ(box("txtDesiredADG")->MaxValue(), c.gainMaximum);
        EXPECT_FLOAT_EQ(box("txtBodyWeight")->MinValue(), c.bodyMinimum);
        EXPECT_FLOAT_EQ(box("txtBodyWeight")->MaxValue(), c.bodyMaximum);
        EXPECT_EQ(state().DesiredADG, 0);

        // Leaving tab 1 and coming back fills the tab again, which replaces the type change's gain
        // limit with the fill's.
        clickTab(2);
        clickTab(1);
        EXPECT_FLOAT_EQ(box("txtDesiredADG")->MaxValue(), c.refilledMaximum);
        EXPECT_EQ(state().AnimalType, "Replacement Heifer");
        newSession();
    }
}

// Whatever a change of animal type writes, and whatever it carries over from the type before (a
// heifer's gain at its maximum), a model run takes: before the tab is written back and after.
TEST_F(AnimalTypeChangeTest, EveryChangeLeavesInputsThatARunTakes) {
    // Runs the model on a copy of the state with two feeds added, since a change to Young Calf
    // empties the ration; RunComputations must not throw.
    const auto runs = [this](const char* when) {
        SCOPED_TRACE(when);
        SimulationState s = withFeeds(
            state(), {makeFeed("Hay", "Grass/Legume Forage", 10), makeFeed("Corn", "Energy Source", 5)});
        EXPECT_NO_THROW(RunComputations(s));
    };
    // Every ordered pair of different types is tried, so each type is both a start and a target.
    for (const std::string_view from : AnimalTypes::All) {
        for (const std::string_view to : AnimalTypes::All) {
            if (from == to) continue;
            SCOPED_TRACE(std::string(from) + " to " + std::string(to));
            useFactoryAnimal(std::string(from).c_str(), true);
            // 1500 is the metric gain maximum after a fill, the value a heifer can carry into the
            // next type.
            state().DesiredADG = 1500;
            openInputs(1);
            // Only changes that do not cross Young Calf get the Critical question queued; a
            // crossing gets no queued answer.
            if (!inputs::crossesYoungCalf(from, to))
                m_messages.expect("Confirm Animal Type Change", MessageAnswer::Ok);
            choose("cboAnimalType", std::string(to).c_str());
            ASSERT_EQ(state().AnimalType, to);
            runs("as the change left them");
            // Clicking tab 0 leaves the description tab, which writes its boxes back to the state
            // before the second run.
            clickTab(0);
            runs("written back");
            newSession();
        }
    }
}

} // namespace
} // namespace kestrav::testing
