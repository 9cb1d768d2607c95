/*
 * Tests how the inputs window moves between its four tabs and when it copies boxes to and from
 * state(). Each Retrieve procedure writes a tab's boxes back into state(), and each SetUp
 * procedure fills them. The fixture logs their names in m_procedures, and takeProcedures() returns
 * and clears that log, so a test can assert the exact sequence a tab change caused. Cases cover
 * the tab chosen from CurrentInputTab, the Young Calf's refused tabs, write-back on leaving or on
 * the main window's commit, the ProgramLoading guard, keyboard navigation and saving as a file.
 */
#include "InputsFixture.h"

#include "dialogs/FileDialogs.h"
#include "state/SimulationFile.h"
#include "support/ScriptedFileDialogs.h"

#include <QDir>
#include <QMdiArea>

namespace kestrav::testing {
namespace {

using Procedures = std::vector<std::string>;

TEST_F(InputsTest, OpensOnTheTabFilledLastAndFillsOnlyIt) {
    struct Case {
        const char* name;
        std::string animalType;
        int16_t currentInputTab;
        int16_t shownTab;
        Procedures filled;
    };
    const Case cases[] = {
        {"description", "Lactating Cow", 1, 1, {"SetUpDescription"}},
        {"production", "Lactating Cow", 2, 2, {"SetUpProduction"}},
        // A calf has no production tab: it opens on the first tab and writes nothing back.
        {"calf on production", "Young Calf", 2, 0, {"SetUpProgramSettings"}},
        {"calf on management", "Young Calf", 3, 0, {"SetUpProgramSettings"}},
    };
    openMainWindow("Feeds");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state().AnimalType = c.animalType;
        state().CurrentInputTab = c.currentInputTab;
        // The Feeds button closes the inputs window, so the Inputs click reopens it fresh;
        // clearing the log in between leaves only what the reopening did.
        mainWindow().Toolbar_ButtonClick(shell::FEEDS_KEY);
        m_procedures.clear();
        mainWindow().Toolbar_ButtonClick(shell::INPUTS_KEY);
        EXPECT_EQ(shownTab(), c.shownTab);
        EXPECT_EQ(takeProcedures(), c.filled);
    }
}

TEST_F(InputsTest, AYoungCalfIsRefusedProductionAndManagementWithoutAMessage) {
    state().AnimalType = "Young Calf";
    openInputs(1);
    // A refused change still runs the description write-back twice and fills the tab again,
    // leaving tab 1 shown; a click and a direct setTab give the same three calls.
    const Procedures refused = {"RetrieveDescription", "RetrieveDescription", "SetUpDescription"};

    clickTab(2);
    EXPECT_EQ(shownTab(), 1);
    EXPECT_EQ(takeProcedures(), refused);

    tabs().setTab(3);
    EXPECT_EQ(shownTab(), 1);
    EXPECT_EQ(takeProcedures(), refused);

    // The same through the Go To menu: the window is closed (written back) and opened again first.
    mainWindow().mnuProduction_Click();
    EXPECT_EQ(shownTab(), 1);
    // Closing writes back the description tab once and reopening fills it. The refused production
    // tab then adds the same three calls as a clicked refusal.
    const Procedures reopened = {"RetrieveDescription", "SetUpDescription", "RetrieveDescription",
                                 "RetrieveDescription", "SetUpDescription"};
    EXPECT_EQ(takeProcedures(), reopened);

    // Between the first two tabs a calf moves freely.
    tabs().setTab(0);
    // An allowed change runs one write-back of the tab being left, then the setup of the tab
    // entered.
    EXPECT_EQ(takeProcedures(), (Procedures{"RetrieveDescription", "SetUpProgramSettings"}));
    clickTab(1);
    EXPECT_EQ(shownTab(), 1);
    EXPECT_EQ(takeProcedures(), (Procedures{"RetrieveProgramSettings", "SetUpDescription"}));
    // m_messages records the message boxes shown; no refusal above showed any.
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(InputsTest, ATypeJustChangedToYoungCalfRefusesProduction) {
    openInputs(1);
    choose("cboAnimalType", "Young Calf"); // an empty ration: no question
    // The refusal follows the type just chosen in the box, which has already been stored by the
    // time the refused change ends.
    clickTab(2);
    EXPECT_EQ(shownTab(), 1);
    EXPECT_EQ(state().AnimalType, "Young Calf");
}

TEST_F(InputsTest, ACowLeftOnProductionKeepsItsValuesAndReopensThere) {
    openInputs(2);
    clickTab(1);
    clickTab(2);
    EXPECT_FLOAT_EQ(state().MatureWeight, 650);
    EXPECT_EQ(state().Breed, "Holstein");
    EXPECT_EQ(text("txtMatureWeight"), "650 kg");
    takeProcedures();

    // Leaving for Feeds from production writes back only that tab and keeps CurrentInputTab at 2,
    // so reopening at the stored tab shows production again.
    mainWindow().Toolbar_ButtonClick(shell::FEEDS_KEY);
    EXPECT_EQ(takeProcedures(), (Procedures{"RetrieveProduction"}));
    EXPECT_EQ(state().CurrentInputTab, 2);
    EXPECT_FLOAT_EQ(state().MatureWeight, 650);
    EXPECT_EQ(state().Breed, "Holstein");
    openInputs(state().CurrentInputTab);
    EXPECT_EQ(shownTab(), 2);
}

TEST_F(InputsTest, AnEditReachesTheStateOnlyWhenTheTabIsLeft) {
    openInputs(1);
    typeInto("txtBodyWeight", "700");
    EXPECT_EQ(text("txtBodyWeight"), "700 kg");
    // The stored value is still 650 while the box shows 700; only leaving the tab, or the explicit
    // retrieveShownInputTab call below, copies it.
    EXPECT_FLOAT_EQ(state().BodyWeight, 650);
    clickTab(2);
    EXPECT_FLOAT_EQ(state().BodyWeight, 700);

    // The main window's commit before a save writes the tab on show.
    clickTab(1);
    typeInto("txtBodyWeight", "710");
    EXPECT_FLOAT_EQ(state().BodyWeight, 700);
    window().retrieveShownInputTab();
    EXPECT_FLOAT_EQ(state().BodyWeight, 710);
}

// Leaving the window by the toolbar keeps the focus in the box: the entry is finished as the box's
// validation finishes it before the write-back reads it. An entry it refuses changes nothing, not
// even the digits the box does not show.
TEST_F(InputsTest, AnEntryStillBeingTypedIsFinishedBeforeTheWriteBack) {
    struct Case {
        const char* name;
        const char* keys;
        float stored;
    };
    // 650.0037 has more digits than the box shows ("650 kg"), so writing back the shown text would
    // store 650 and fail. "-" is no number and 5000 is out of range, and both leave the stored
    // value untouched.
    const Case cases[] = {
        {"a number", "700", 700}, {"no number", "-", 650.0037f}, {"out of range", "5000", 650.0037f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state().BodyWeight = 650.0037f;
        openInputs(1);
        QLineEdit* edit = box("txtBodyWeight")->txtValue();
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, c.keys);
        mainWindow().Toolbar_ButtonClick(shell::FEEDS_KEY);
        EXPECT_FLOAT_EQ(state().BodyWeight, c.stored);
        // A refused entry finished by leaving the window shows no range message.
        EXPECT_TRUE(m_rangeMessages.empty());
    }
}

TEST_F(InputsTest, DuringStartUpATabChangeNeitherWritesBackNorFills) {
    openInputs(1);
    takeProcedures();
    state().ProgramLoading = true;
    typeInto("txtBodyWeight", "700");
    // While ProgramLoading is set, a tab change runs no procedures, and a direct
    // RetrieveDescription does not store the typed 700 either.
    tabs().setTab(2);
    EXPECT_TRUE(takeProcedures().empty());
    window().RetrieveDescription();
    EXPECT_FLOAT_EQ(state().BodyWeight, 650);
    state().ProgramLoading = false;
}

TEST_F(InputsTest, FunctionKeysAndCtrlTabReachEveryTab) {
    openInputs(1);
    // F3 to F6 select tabs 0 to 3, and each key press also stores the tab in CurrentInputTab.
    const std::pair<Qt::Key, int16_t> keys[] = {
        {Qt::Key_F3, 0}, {Qt::Key_F5, 2}, {Qt::Key_F6, 3}, {Qt::Key_F4, 1}};
    for (const auto& [key, tab] : keys) {
        SCOPED_TRACE(tab);
        QTest::keyClick(&mainWindow(), key);
        EXPECT_EQ(shownTab(), tab);
        EXPECT_EQ(state().CurrentInputTab, tab);
    }
    box("txtAge")->txtValue()->setFocus(Qt::OtherFocusReason);
    // Ctrl+Tab moves from tab 1 to tab 2 even with the focus inside a box, and Ctrl+Shift+Tab
    // moves back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(shownTab(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(shownTab(), 1);
}

TEST_F(InputsTest, AValueTypedIntoABoxReachesTheFileSavedAs) {
    testing::ScriptedFileDialogs dialogs;
    openInputs(1);
    typeInto("txtAge", "61");
    // The path has no extension: the saved file is read back from path + ".orv". The typed 61 is
    // saved without leaving the tab, through the commit that runs before a save.
    const std::string path = m_folder.path().toStdString() + "/typed";
    dialogs.choose(path);
    m_messages.expect("Save File");
    mainWindow().mnuSaveSimulationAs_Click();

    SimulationState read;
    dialogs::MessageBoxFileSink sink;
    ASSERT_TRUE(LoadSimulationDataFile(read, path + ".orv", sink));
    EXPECT_FLOAT_EQ(read.Age, 61);
}

} // namespace
} // namespace kestrav::testing
