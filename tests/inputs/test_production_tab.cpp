/*
 * Tests of the production tab, tab 2, of the inputs window. They cover the breed list, the check
 * boxes that derive the mature weight from the breed and the calf birth weight from the mature
 * weight, the milk boxes and the protein basis options. They also cover a breed the list lacks,
 * which survives a file load, tab changes and a save. Derived weights reach state() as soon as a
 * rule runs, while typed texts and breed-filled milk texts reach it only when the tab is left.
 * Weights are stored in kilograms and milk protein on the true-protein basis; the display converts
 * for English units and for crude protein.
 */
#include "InputsFixture.h"

#include "dialogs/FileDialogs.h"
#include "state/SimulationFile.h"
#include "support/ScriptedFileDialogs.h"

#include <QFile>

namespace kestrav::testing {
namespace {

TEST_F(InputsTest, MatureWeightFollowsTheBreedAndCalfBirthWeightTheMatureWeight) {
    struct Case {
        const char* name;
        bool metric;
        const char* breed;
        bool birthWeightToo;
        const char* matureText;
        float mature;
        const char* calfText; // nullptr: not derived
        float calf;
    };
    const Case cases[] = {
        {"Jersey", true, "Jersey", false, "454 kg", 454, nullptr, 0},
        {"Holstein, both", true, "Holstein", true, "682 kg", 682, "43 kg", 42.7955f},
        {"Holstein, both, English", false, "Holstein", true, "1504 lbs", 682, "94 lbs", 42.7955f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state() = makeLactatingCow();
        state().AppPath = m_folder.path().toStdString();
        state().MetricUnits = c.metric;
        openInputs(2);
        // Ticking the birth-weight box before the breed is chosen makes the breed's mature weight
        // also set the calf weight: 682 x 0.06275 = 42.7955 kg, shown as 43 kg, or as 94 lbs in
        // English units.
        if (c.birthWeightToo) click("chkCBWFromMW");
        choose("lstBreed", c.breed);
        click("chkMWFromBreed");
        // Holstein gives 682 kg, shown in English units as 1504 lbs, and the box is disabled while
        // the mature weight follows the breed.
        EXPECT_EQ(text("txtMatureWeight"), c.matureText);
        EXPECT_FALSE(enabled("txtMatureWeight"));
        EXPECT_FLOAT_EQ(state().MatureWeight, c.mature);
        if (c.calfText) {
            EXPECT_EQ(text("txtCalfBirthWeight"), c.calfText);
            EXPECT_NEAR(state().CalfBirthWeight, c.calf, 1e-3);
        }
        // Unticking only gives the box back.
        click("chkMWFromBreed");
        EXPECT_TRUE(enabled("txtMatureWeight"));
        EXPECT_EQ(text("txtMatureWeight"), c.matureText);
        EXPECT_FLOAT_EQ(state().MatureWeight, c.mature);
        newSession();
    }
}

TEST_F(InputsTest, TickingCalfBirthWeightTakesTheTypedMatureWeightAtOnce) {
    openInputs(2);
    typeInto("txtMatureWeight", "700");
    // The typed 700 is still only text, and state() keeps the 650 the tab was filled with.
    EXPECT_FLOAT_EQ(state().MatureWeight, 650);
    // Ticking first takes the typed mature weight into state(), then derives 700 x 0.06275 =
    // 43.925 kg, shown as 44 kg.
    click("chkCBWFromMW");
    EXPECT_FLOAT_EQ(state().MatureWeight, 700);
    EXPECT_NEAR(state().CalfBirthWeight, 43.925f, 1e-3);
    EXPECT_EQ(text("txtCalfBirthWeight"), "44 kg");
    EXPECT_FALSE(enabled("txtCalfBirthWeight"));
}

TEST_F(InputsTest, ABreedFillsTheMilkBoxesOfALactatingCowOnly) {
    openInputs(2);
    const SimulationState before = state();
    // The crude option is clicked first, to show that choosing a breed also switches the options
    // back to true protein.
    click("optMilkCrudeProtein");
    choose("lstBreed", "Guernsey");
    EXPECT_EQ(text("txtMilkFat"), "4.2 (%)");
    EXPECT_TRUE(widget<QRadioButton>("optMilkTrueProtein")->isChecked());
    EXPECT_EQ(text("txtMilkProtein"), "3.6 (%)");
    EXPECT_EQ(text("txtLactose"), "4.85 (%)");
    // The breed values fill only the texts; state() gets 4.2, 3.6 and 4.85 when the tab is left.
    EXPECT_FLOAT_EQ(state().MilkFat, before.MilkFat);
    clickTab(1);
    EXPECT_FLOAT_EQ(state().MilkFat, 4.2f);
    EXPECT_FLOAT_EQ(state().MilkTrueProtein, 3.6f);
    EXPECT_FLOAT_EQ(state().MilkLactose, 4.85f);
    EXPECT_EQ(state().Breed, "Guernsey");

    newSession();
    // A dry cow has no milk inputs, so the breed fills none of the milk boxes.
    state().AnimalType = "Dry Cow";
    openInputs(2);
    choose("lstBreed", "Jersey");
    for (const char* name : {"txtMilkProduction", "txtMilkFat", "txtMilkProtein", "txtLactose"})
        EXPECT_EQ(text(name), "N/A") << name;
    click("optMilkCrudeProtein"); // nothing to convert
    EXPECT_EQ(text("txtMilkProtein"), "N/A");
}

// The fill sets the check boxes and the breed in its own order, and their rules run as it goes: the
// mature weight ends as the breed's and the birth weight follows it.
TEST_F(InputsTest, TheProductionFillRunsTheRulesInItsOrder) {
    // Both derivations are on and the stored weights disagree with Jersey, so the fill that opens
    // the tab must compute them again.
    state().MWFromBreed = true;
    state().CBWFromMW = true;
    state().Breed = "Jersey";
    state().MatureWeight = 600;
    state().CalfBirthWeight = 40;
    state().MilkFat = 3.65f;
    openInputs(2);
    EXPECT_FLOAT_EQ(state().MatureWeight, 454);
    // 454 x 0.06275 = 28.49 kg, shown as 28 kg; both boxes are disabled because their rules are
    // on.
    EXPECT_NEAR(state().CalfBirthWeight, 454 * 0.06275f, 1e-3);
    EXPECT_EQ(text("txtMatureWeight"), "454 kg");
    EXPECT_EQ(text("txtCalfBirthWeight"), "28 kg");
    EXPECT_FALSE(enabled("txtMatureWeight"));
    EXPECT_FALSE(enabled("txtCalfBirthWeight"));
    // The milk texts of the fill come after those of the breed.
    EXPECT_EQ(text("txtMilkFat"), "3.65 (%)");
}

TEST_F(InputsTest, EnglishProductionTextsLeftAloneKeepTheStoredValues) {
    state().MetricUnits = false;
    state().MilkProduction = 100;
    openInputs(2);
    // The stored 650 kg shows as 1433 lbs.
    EXPECT_EQ(text("txtMatureWeight"), "1433 lbs");
    // 220.5 lbs/day is beyond the English maximum: the box cuts it.
    EXPECT_EQ(text("txtMilkProduction"), "220");
    clickTab(1);
    // The mature weight text was not typed over, so the exact 650 is kept, where 1433 lbs
    // converted back would give about 649.99.
    EXPECT_EQ(state().MatureWeight, 650);
    // The cut text is what the box holds: 220 x 0.4535929.
    EXPECT_NEAR(state().MilkProduction, 99.79f, 1e-2);
}

TEST_F(InputsTest, ACowJustCalvedGivesNoMilkYet) {
    state().DaysInMilk = 0;
    openInputs(2);
    // With DaysInMilk at 0 the production box shows 0.0 and is disabled, and leaving the tab
    // stores 0.
    EXPECT_EQ(text("txtMilkProduction"), "0.0 kg/day");
    EXPECT_FALSE(enabled("txtMilkProduction"));
    clickTab(1);
    EXPECT_EQ(state().MilkProduction, 0);
}

TEST_F(InputsTest, TheProteinOptionsOnlyChangeHowTheProteinIsShown) {
    state().TrueProteinBasis = false;
    state().MilkTrueProtein = 3.0f;
    openInputs(2);
    // On the crude basis the stored 3.0 of true protein shows as 3.0 / 0.93 = 3.23.
    EXPECT_EQ(text("txtMilkProtein"), "3.23 (%)");
    EXPECT_TRUE(widget<QRadioButton>("optMilkCrudeProtein")->isChecked());
    clickTab(1);
    EXPECT_EQ(state().MilkTrueProtein, 3.0f);
    clickTab(2);
    typeInto("txtMilkProtein", "3.5");
    clickTab(1);
    // Typed as crude protein: 3.5 x 0.93.
    EXPECT_NEAR(state().MilkTrueProtein, 3.255f, 1e-5);

    // state() is changed while tab 1 is shown, so clickTab(2) fills the tab again from the new
    // values.
    state().TrueProteinBasis = true;
    state().MilkTrueProtein = 3.2f;
    clickTab(2);
    EXPECT_EQ(text("txtMilkProtein"), "3.20 (%)");
    click("optMilkCrudeProtein");
    // 3.2 / 0.93 = 3.44; switching the options converts only the text and leaves MilkTrueProtein
    // at 3.2.
    EXPECT_EQ(text("txtMilkProtein"), "3.44 (%)");
    click("optMilkTrueProtein");
    EXPECT_EQ(text("txtMilkProtein"), "3.20 (%)");
    EXPECT_FLOAT_EQ(state().MilkTrueProtein, 3.2f);
}

// A hand-made file may name a breed the list does not hold: no item is chosen, and the file's breed
// stays through leaving the tab and a save until the user chooses one of the list.
TEST_F(InputsTest, ABreedTheListDoesNotHoldStaysUntilTheUserChoosesOne) {
    // The test writes a saved file, swaps its Holstein line, bounded by CRLF, for Zebu, and loads
    // it back; asserting a count of one makes sure only the breed line is replaced.
    const QString path = m_folder.filePath("Zebu.orv");
    SaveSimulationDataFile(state(), path.toStdString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    const QByteArray holstein("\r\nHolstein\r\n");
    ASSERT_EQ(bytes.count(holstein), 1);
    bytes.replace(holstein, "\r\nZebu\r\n");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    dialogs::MessageBoxFileSink sink;
    ASSERT_TRUE(LoadSimulationDataFile(state(), path.toStdString(), sink));
    state().AppPath = m_folder.path().toStdString();
    ASSERT_EQ(state().Breed, "Zebu");

    openInputs(2);
    const auto breeds = [this] { return widget<QListWidget>("lstBreed"); };
    EXPECT_EQ(breeds()->currentItem(), nullptr);
    // F4 shows tab 1 and F5 shows tab 2, so here the tab is left and filled again by keys.
    QTest::keyClick(&mainWindow(), Qt::Key_F4);
    ASSERT_EQ(shownTab(), 1);
    EXPECT_EQ(state().Breed, "Zebu");
    QTest::keyClick(&mainWindow(), Qt::Key_F5);
    ASSERT_EQ(shownTab(), 2);
    EXPECT_EQ(breeds()->currentItem(), nullptr);

    testing::ScriptedFileDialogs dialogs;
    const std::string saved = m_folder.filePath("saved").toStdString();
    // The scripted dialog answers the save-as with this path, and the file is read back from it
    // with ".orv" added.
    dialogs.choose(saved);
    m_messages.expect("Save File");
    mainWindow().mnuSaveSimulationAs_Click();
    SimulationState read;
    ASSERT_TRUE(LoadSimulationDataFile(read, saved + ".orv", sink));
    EXPECT_EQ(read.Breed, "Zebu");

    // Chosen by keys: the first breed of the list.
    breeds()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(breeds(), Qt::Key_Home);
    ASSERT_NE(breeds()->currentItem(), nullptr);
    EXPECT_EQ(breeds()->currentItem()->text(), "Ayrshire");
    // Leaving the tab stores the breed chosen by keys.
    QTest::keyClick(&mainWindow(), Qt::Key_F4);
    EXPECT_EQ(state().Breed, "Ayrshire");
}

} // namespace
} // namespace kestrav::testing
