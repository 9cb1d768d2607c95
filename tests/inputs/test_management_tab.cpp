/*
 * Tests of the management tab, tab 3, of the inputs window. Each test sets fields of the shared
 * state(), opens the window on a tab with openInputs, then types, clicks or chooses, and reads the
 * box texts and options. Typed and clicked values reach state() only when the tab is left, so each
 * check of a stored value follows clickTab(1), and clickTab(3) fills the tab again from state().
 */
#include "InputsFixture.h"

namespace kestrav::testing {
namespace {

TEST_F(InputsTest, TemperaturesShowInTheDisplayUnitsAndStoreBack) {
    struct Case {
        const char* name;
        bool metric;
        float stored;
        const char* shown;
    };
    // The two cases between the first and the last check the conversion F = C x 9/5 + 32 at the
    // stored values 50 and -35: 50 gives 122.0 and -35 gives -31.0. Reading the text back must
    // return the stored Celsius within 1e-4.
    const Case cases[] = {
        {"20 C in English", false, 20, "68.0 deg F"},
        {"metric maximum", false, 50, "122.0 deg F"},
        {"metric minimum", false, -35, "-31.0 deg F"},
        {"metric", true, 20, "20.0 deg C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state().MetricUnits = c.metric;
        state().Temperature = c.stored;
        openInputs(3);
        EXPECT_EQ(text("txtTemperature"), c.shown);
        clickTab(1);
        EXPECT_NEAR(state().Temperature, c.stored, 1e-4);
    }
}

TEST_F(InputsTest, AGrazingLactatingCowsTripsComeInPairs) {
    state().Grazing = true;
    state().OneWayTrips = 2;
    openInputs(3);
    EXPECT_EQ(text("txtTrips"), "2 / day");
    EXPECT_EQ(widget<QLabel>("lblDistance")->text(), "Distance Between Pasture and Milking Center");
    // A typed odd count is stored as the next even one, so 3 becomes 4, while a typed 0 stays 0.
    typeInto("txtTrips", "3");
    clickTab(1);
    EXPECT_EQ(state().OneWayTrips, 4);
    clickTab(3);
    typeInto("txtTrips", "0");
    clickTab(1);
    EXPECT_EQ(state().OneWayTrips, 0);
}

TEST_F(InputsTest, AnEnglishDistanceIsStoredInWholeMetres) {
    state().MetricUnits = false;
    state().Grazing = true;
    openInputs(3);
    typeInto("txtDistance", "1000");
    // 1000 ft x 0.3048 = 304.8 m, which is stored rounded to 305; shown again, 305 m reads as 1000
    // ft.
    clickTab(1);
    EXPECT_EQ(state().Distance, 305);
    clickTab(3);
    EXPECT_EQ(text("txtDistance"), "1000 ft");
    // The largest metric distance fits the English box.
    state().Distance = 10000;
    // Leaving the tab stores the box's 1000 ft back as 305 over the 10000 just set, so 10000 is
    // set again before the tab is filled.
    clickTab(1);
    state().Distance = 10000;
    clickTab(3);
    EXPECT_EQ(text("txtDistance"), "32800 ft");
    // Converting 32800 ft back in whole metres would give 9997, so the stored 10000 must come
    // through untouched while the text is not typed over.
    clickTab(1);
    EXPECT_EQ(state().Distance, 10000);
}

TEST_F(InputsTest, NoGrazingClearsDistanceAndTripsButKeepsTopography) {
    state().Grazing = true;
    state().Distance = 500;
    state().OneWayTrips = 4;
    state().Topography = "Hilly";
    openInputs(3);
    // No grazing changes only the display: Distance stays 500 in state() until the tab is left,
    // and a click back on Grazing shows 500 m and 4 / day again.
    click("optNoGrazing");
    EXPECT_EQ(text("txtDistance"), "N/A");
    EXPECT_FALSE(enabled("txtTrips"));
    EXPECT_EQ(state().Distance, 500);
    click("optGrazing");
    EXPECT_EQ(text("txtDistance"), "500 m");
    EXPECT_EQ(text("txtTrips"), "4 / day");
    click("optNoGrazing");
    // Only leaving the tab with no grazing clears Distance and OneWayTrips to 0, and Topography is
    // kept.
    clickTab(1);
    EXPECT_FALSE(state().Grazing);
    EXPECT_EQ(state().Distance, 0);
    EXPECT_EQ(state().OneWayTrips, 0);
    EXPECT_EQ(state().Topography, "Hilly");
}

TEST_F(InputsTest, AGrazingHeiferHasNoDistanceAndKeepsItsTrips) {
    state().AnimalType = "Replacement Heifer";
    state().Grazing = true;
    state().Distance = 500;
    state().OneWayTrips = 6;
    openInputs(3);
    EXPECT_EQ(text("txtDistance"), "N/A");
    EXPECT_EQ(text("txtTrips"), "N/A");
    EXPECT_EQ(widget<QLabel>("lblDistance")->text(), "Average Distance Traveled Each Day");
    // Both boxes show N/A for a heifer, yet leaving the tab clears the distance to 0 and keeps the
    // 6 trips.
    clickTab(1);
    EXPECT_EQ(state().Distance, 0);
    EXPECT_EQ(state().OneWayTrips, 6);
}

TEST_F(InputsTest, AHeifersEnvironmentShowsAndStoresItsOwnTexts) {
    state().AnimalType = "Replacement Heifer";
    state().MetricUnits = false;
    state().HairDepth = 0.5f;
    state().CoatCondition = "Wet/Matted";
    state().HeatStress = "Rapid/Shallow";
    state().NightCooling = false;
    openInputs(3);
    // HairDepth is stored in centimetres: 0.5 / 2.54 shows as 0.2 in.
    EXPECT_EQ(text("txtHairDepth"), "0.2 in");
    EXPECT_TRUE(widget<QRadioButton>("optWetMatted")->isChecked());
    EXPECT_TRUE(widget<QRadioButton>("optRapidShallow")->isChecked());
    EXPECT_EQ(widget<QComboBox>("cboNightCooling")->currentText(), "None");
    click("optCovered");
    click("optOpenMouth");
    choose("cboNightCooling", "Night Cooling");
    clickTab(1);
    // The hair depth text was not typed over, so the exact 0.5 comes back rather than a value
    // converted from 0.2 in.
    EXPECT_EQ(state().HairDepth, 0.5f);
    clickTab(3);
    typeInto("txtHairDepth", "0.3");
    clickTab(1);
    // 0.3 x 2.540005
    EXPECT_NEAR(state().HairDepth, 0.7620015f, 1e-6);
    // Each option stores its own text: optCovered as "Covered with Snow/Mud" and optOpenMouth as
    // "Open Mouth".
    EXPECT_EQ(state().CoatCondition, "Covered with Snow/Mud");
    EXPECT_EQ(state().HeatStress, "Open Mouth");
    EXPECT_TRUE(state().NightCooling);
}

TEST_F(InputsTest, AnUnknownStoredCoatOrHeatStressShowsTheMildest) {
    state().AnimalType = "Replacement Heifer";
    state().CoatCondition = "Dusty";
    state().HeatStress = "Panting";
    openInputs(3);
    // Stored texts that no option names fall back to optCleanDry and optNoHeatStress.
    EXPECT_TRUE(widget<QRadioButton>("optCleanDry")->isChecked());
    EXPECT_TRUE(widget<QRadioButton>("optNoHeatStress")->isChecked());
}

TEST_F(InputsTest, ACowLeavingTheTabChangesNoneOfTheHeifersVariables) {
    for (const char* type : {"Dry Cow", "Lactating Cow"}) {
        SCOPED_TRACE(type);
        state().AnimalType = type;
        state().PreviousTemperature = 12.5f;
        state().WindSpeed = 7;
        state().CoatCondition = "Some Mud";
        state().HeatStress = "Open Mouth";
        state().HairDepth = 1.5f;
        state().NightCooling = true;
        // A copy taken before the tab is filled, to show that leaving the tab writes none of the
        // heifer-only fields for a cow.
        const SimulationState before = state();
        openInputs(3);
        EXPECT_EQ(text("txtWindSpeed"), "N/A");
        EXPECT_FALSE(widget<QComboBox>("cboNightCooling")->isEnabled());
        // For a cow the coat options show clean and dry whatever CoatCondition holds, yet the
        // stored "Some Mud" is kept.
        EXPECT_TRUE(widget<QRadioButton>("optCleanDry")->isChecked());
        clickTab(1);
        EXPECT_EQ(state().PreviousTemperature, before.PreviousTemperature);
        EXPECT_EQ(state().WindSpeed, before.WindSpeed);
        EXPECT_EQ(state().CoatCondition, before.CoatCondition);
        EXPECT_EQ(state().HeatStress, before.HeatStress);
        EXPECT_EQ(state().HairDepth, before.HairDepth);
        EXPECT_EQ(state().NightCooling, before.NightCooling);
    }
}

} // namespace
} // namespace kestrav::testing
