/*
 * Checks that the feeds window writes its grid back into the simulation state whenever the main
 * window acts on the simulation: saving, switching to another window, loading a file and running a
 * batch utility. Each test types a value into the open grid, drives one main-window command, and
 * then checks both the state and the window that is shown afterwards. ReplacingBatchRun is the
 * dialog registered as the batch utility. Its exec records whether the feeds window was still open
 * and then replaces the ration.
 */
#include "FeedsFixture.h"

#include "dialogs/FileDialogs.h"
#include "state/SimulationFile.h"
#include "support/ScriptedFileDialogs.h"

#include <QDialog>
#include <QFile>

namespace kestrav::testing {
namespace {

TEST_F(FeedsWindowTest, SaveStoresTheGridWithAnOpenEditorAndShowsTheFirstFeed) {
    state().SimulationFolder = state().AppPath + "/";
    state().SimulationFileName = "saved";
    openWith({makeHay("A"), makeHay("B")});
    // Row 1 shows feed B, so the typed copper belongs to feed 2. After the save, the selection is
    // expected back on row 0, feed A.
    window().lstFeeds->setCurrentRow(1);
    typeInto("Copper (mg/kg)", "21");
    m_session->mainWindow().mnuSaveSimulation_Click();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(state().AppPath + "/saved.orv")));
    // The save closes the open editor and stores its text first, which is why feed 2 holds 21.
    EXPECT_FALSE(grid().isEditing());
    EXPECT_EQ(state().feed(2).Cu, 21.0f);
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(valueOf("Feed Name"), "A");
}

TEST_F(FeedsWindowTest, SwitchingToAnotherWindowStoresTheGrid) {
    openWith({makeHay("A")});
    typeInto("Copper (mg/kg)", "8.5");
    // Switching closes the window, and the value left in the grid still reaches feed 1.
    m_session->mainWindow().Toolbar_ButtonClick(shell::INPUTS_KEY);
    EXPECT_EQ(feeds::frmFeeds::current(), nullptr);
    EXPECT_EQ(state().feed(1).Cu, 8.5f);
}

// A loaded simulation replaces the state only after the window has stored its grid and closed: the
// old grid never lands in the new ration.
TEST_F(FeedsWindowTest, LoadingASimulationKeepsTheOldGridOutOfTheNewRation) {
    FeedRecord loadedFeed = makeHay("Loaded");
    loadedFeed.Cu = 3;
    const std::string file = state().AppPath + "/other.orv";
    // The file is written before the window opens, so the load must swap the shown "Shown" feed
    // for "Loaded".
    SaveSimulationDataFile(withFeeds(makeLactatingCow(), {loadedFeed}), file);

    openWith({makeHay("Shown")});
    typeInto("Copper (mg/kg)", "50");
    testing::ScriptedFileDialogs dialogs;
    dialogs.choose(file);
    m_session->mainWindow().mnuLoadSimulation_Click();

    // One feed with copper 3 proves that the typed 50 never reached the loaded feed.
    ASSERT_EQ(state().NumFeeds, 1);
    EXPECT_EQ(state().feed(1).FeedName, "Loaded");
    EXPECT_EQ(state().feed(1).Cu, 3.0f);
    ASSERT_NE(feeds::frmFeeds::current(), nullptr);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Loaded"}));
    EXPECT_EQ(valueOf("Copper (mg/kg)"), "3.00");
}

// A batch utility whose run replaces the simulation, as a batch run does.
class ReplacingBatchRun : public QDialog {
  public:
    ReplacingBatchRun(QWidget* parent, bool& feedsWindowWasOpen)
        : QDialog(parent), m_open(feedsWindowWasOpen) {}
    int exec() override {
        // m_open refers to the test's openDuringRun, so this records whether the window was still
        // open when the run began.
        m_open = feeds::frmFeeds::current() != nullptr;
        FeedRecord batchFeed = makeHay("From batch");
        batchFeed.Cu = 2;
        state().resetFeeds(0);
        state().appendFeed(batchFeed);
        return Accepted;
    }

  private:
    bool& m_open;
};

TEST_F(FeedsWindowTest, ABatchRunReplacesTheStateOnlyAfterTheWindowClosed) {
    // Starting at true means only exec's own write can make the check at 398 pass.
    bool openDuringRun = true;
    shell::registerBatchUtility(
        [&](QWidget* parent) { return new ReplacingBatchRun(parent, openDuringRun); });
    openWith({makeHay("Shown"), makeHay("Other")});
    typeInto("Copper (mg/kg)", "50");
    m_session->mainWindow().mnuBatchOps_Click();
    // The lambda holds openDuringRun by reference, so it is registered away before that local goes
    // out of scope.
    shell::registerBatchUtility({});

    EXPECT_FALSE(openDuringRun);
    ASSERT_EQ(state().NumFeeds, 1);
    // Copper 2 comes from the batch feed, not the typed 50.
    EXPECT_EQ(state().feed(1).Cu, 2.0f);
    ASSERT_NE(feeds::frmFeeds::current(), nullptr);
    EXPECT_EQ(listed(), (std::vector<std::string>{"From batch"}));
}

} // namespace
} // namespace kestrav::testing
