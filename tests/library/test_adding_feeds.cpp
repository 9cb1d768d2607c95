// The Add command of the feed selection dialog: feeds appended in selection order with their
// library values and defaults, duplicates refused, the ration's limit kept.
#include "FeedSelectionFixture.h"

#include "dialogs/FileDialogs.h"
#include "state/SimulationFile.h"
#include "state/Vocabulary.h"
#include "support/ScriptedFileDialogs.h"

#include <algorithm>
#include <functional>

namespace kestrav::testing {
namespace {

class AddingFeedsTest : public FeedSelectionTest {
  protected:
    // Clicks the items of list `index` in turn and presses Add.
    void addFrom(int index, std::initializer_list<const char*> items) {
        for (const char* item : items)
            click(index, item);
        QTest::mouseClick(dialog().cmdAddFeed, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    std::string alreadyInRation(const std::string& name) {
        return "'" + name + "'  is already in the ration.";
    }
};

// A library edited by another program may hold line breaks in a text: the feed is listed, added
// and saved on one line, and the simulation saved with it loads back with the one feed.
TEST_F(AddingFeedsTest, LineBreaksOfALibraryTextBecomeBlanksAndTheSimulationReadsBack) {
    plant({{"Evil\nFeed", "Grass/Legume Forage", false, {{"IFN", std::string("1-\r\n234")}}}});
    openDialog();
    const std::vector<std::string> items = itemsOf(0);
    EXPECT_EQ(std::count(items.begin(), items.end(), "* Evil Feed"), 1);
    addFrom(0, {"* Evil Feed"});
    EXPECT_EQ(ration(), std::vector<std::string>{"Evil Feed"});
    EXPECT_EQ(state().feed(1).IFN, "1- 234");
    EXPECT_EQ(listed(), std::vector<std::string>{"Evil Feed"});

    testing::ScriptedFileDialogs dialogs;
    const std::string saved = state().AppPath + "/evil.orv";
    shell::frmParent& main = m_session->mainWindow();
    dialogs.choose(saved);
    m_messages.expect("Save File");
    main.mnuSaveSimulationAs->trigger();
    // Read as a whole it takes the one feed; a damaged file would give the factory default.
    SimulationState read;
    dialogs::MessageBoxFileSink sink;
    ASSERT_TRUE(LoadSimulationDataFile(read, saved, sink));
    ASSERT_EQ(read.NumFeeds, 1);
    EXPECT_EQ(read.feed(1).FeedName, "Evil Feed");
    dialogs.choose(saved);
    main.mnuLoadSimulation->trigger();
    EXPECT_EQ(ration(), std::vector<std::string>{"Evil Feed"});
    EXPECT_EQ(state().feed(1).IFN, "1- 234");
    EXPECT_EQ(main.windowTitle(), "Orv Lactorum v. 1.1.9 - evil");
}

TEST_F(AddingFeedsTest, AFeedAddedToAnEmptyRationIsFeedOne) {
    openDialog();
    addFrom(1, {"Oat Hay"});
    EXPECT_EQ(state().NumFeeds, 1);
    EXPECT_EQ(state().NewFeedIndex, 1);
    EXPECT_EQ(state().feed(1).FeedName, "Oat Hay");
    EXPECT_EQ(state().feed(1).Amount, 0.0f);
    EXPECT_FALSE(dialogOpen());
    EXPECT_FALSE(libraryHeld());
    EXPECT_EQ(listed(), std::vector<std::string>{"Oat Hay"});
}

// The dialog is open over the feeds window when a window switch arrives from the menu, a function
// key or the toolbar: the feeds window stays, and Add then completes.
TEST_F(AddingFeedsTest, ASwitchWhileTheDialogIsOpenIsRefused) {
    shell::frmParent& main = m_session->mainWindow();
    openWith({});
    const char* feeds[] = {"Oat Hay", "Barley Silage", "Oat Silage"};
    int n = 0;
    for (const auto& [name, send] : windowSwitches(main)) {
        SCOPED_TRACE(name);
        const feeds::frmFeeds* shown = feeds::frmFeeds::current();
        pressAdd();
        send();
        EXPECT_EQ(feeds::frmFeeds::current(), shown);
        EXPECT_EQ(main.frontWorkWindow()->key(), shell::FEEDS_KEY);
        ASSERT_TRUE(dialogOpen());
        addFrom(1, {feeds[n++]});
        EXPECT_FALSE(dialogOpen());
        EXPECT_EQ(state().NumFeeds, n);
    }
}

TEST_F(AddingFeedsTest, NewFeedsGoToTheEndAndTheFeedsWindowShowsFeedOne) {
    openDialog({makeHay("Hay", 4), makeHay("Straw", 2)});
    addFrom(1, {"Oat Hay", "Barley Silage"});
    EXPECT_EQ(ration(), (std::vector<std::string>{"Hay", "Straw", "Barley Silage", "Oat Hay"}));
    EXPECT_EQ(state().NewFeedIndex, 4);
    EXPECT_EQ(state().TotalDMI, 6.0f);
    EXPECT_EQ(listed(), ration());
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(valueOf("Feed Name"), "Hay");
}

// Two library records whose names differ only in characters a simulation file cannot hold are
// listed by the name the file would hold: the first chosen enters the ration under it, and the
// second is already in the ration.
TEST_F(AddingFeedsTest, RecordsAFileWouldHoldAlikeAreAddedOnce) {
    plant({{"X\u03a3", "Energy Source", false, {{"Cu (mg/kg)", 1.0f}}},
           {"X\u0394", "Energy Source", false, {{"Cu (mg/kg)", 2.0f}}}});
    openDialog({makeHay("Hay")});
    const QList<QListWidgetItem*> lookAlikes = list(2).findItems(QStringLiteral("* X?"), Qt::MatchExactly);
    ASSERT_EQ(lookAlikes.size(), 2);
    for (QListWidgetItem* item : lookAlikes)
        clickItem(2, item);
    m_messages.expect("Feed Already Selected");
    QTest::mouseClick(dialog().cmdAddFeed, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].text, alreadyInRation("X?"));
    EXPECT_EQ(ration(), (std::vector<std::string>{"Hay", "X?"}));
    EXPECT_EQ(state().feed(2).Cu, 1.0f);
    // The last one chosen was refused: the dialog stays.
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(listed(), ration());
}

TEST_F(AddingFeedsTest, ADuplicateInTheMiddleIsSkippedWithOneMessage) {
    openDialog({makeHay("Corn Silage, Normal")});
    m_messages.expect("Feed Already Selected");
    addFrom(1, {"Corn Silage, Immature", "Corn Silage, Normal", "Oat Hay"});
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].text, alreadyInRation("Corn Silage, Normal"));
    EXPECT_EQ(m_messages.shown()[0].icon, MessageIcon::Critical);
    EXPECT_EQ(ration(),
              (std::vector<std::string>{"Corn Silage, Normal", "Corn Silage, Immature", "Oat Hay"}));
    EXPECT_EQ(state().NewFeedIndex, 3);
    // The feed already there is untouched.
    EXPECT_EQ(state().feed(1).CP, 17.5f);
    EXPECT_FALSE(dialogOpen());
    EXPECT_FALSE(libraryHeld());
    EXPECT_EQ(listed(), ration());
}

TEST_F(AddingFeedsTest, ADuplicateAtTheEndKeepsTheDialogAndTheLibrary) {
    openDialog({makeHay("Oat Hay")});
    m_messages.expect("Feed Already Selected");
    addFrom(1, {"Corn Silage, Immature", "Oat Hay"});
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].text, alreadyInRation("Oat Hay"));
    EXPECT_EQ(ration(), (std::vector<std::string>{"Oat Hay", "Corn Silage, Immature"}));
    EXPECT_EQ(state().NewFeedIndex, 2);
    EXPECT_TRUE(dialogOpen());
    EXPECT_TRUE(dialog().DatabaseOpen());
    EXPECT_EQ(selectedTexts(), (std::vector<std::string>{"Corn Silage, Immature", "Oat Hay"}));
    EXPECT_TRUE(libraryHeld());
    // The feeds window already shows what was added.
    EXPECT_EQ(listed(), ration());

    // Adding again refuses both, and the user can still cancel.
    m_messages.expect("Feed Already Selected");
    m_messages.expect("Feed Already Selected");
    dialog().cmdAddFeed->click();
    EXPECT_EQ(m_messages.shown().size(), 3u);
    EXPECT_EQ(state().NumFeeds, 2);
    dialog().cmdCancel->click();
    EXPECT_FALSE(libraryHeld());
    EXPECT_EQ(state().NumFeeds, 2);
}

TEST_F(AddingFeedsTest, TheRationsLimitRefusesTheRestWithAMessage) {
    struct Case {
        const char* name;
        int feedsBefore;
        std::vector<const char*> chosen;
        int feedsAfter;
        std::string text;
    };
    const Case cases[] = {
        {"full ration",
         255,
         {"Oat Hay"},
         255,
         "The ration already holds 255 feeds, the most it can hold.\r'Oat Hay' was not added."},
        {"room for one of two",
         254,
         {"Barley Silage", "Oat Hay"},
         255,
         "The ration already holds 255 feeds, the most it can hold.\r'Oat Hay' was not added."},
        {"room for one of three",
         254,
         {"Barley Silage", "Barley Straw", "Oat Hay"},
         255,
         "The ration already holds 255 feeds, the most it can hold.\r'Barley Straw' and the feeds selected "
         "after it were not added."},
    };
    openWith({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state().resetFeeds(0);
        for (int i = 1; i <= c.feedsBefore; ++i)
            state().appendFeed(makeHay("Feed " + std::to_string(i)));
        feeds::SetUpFeeds(1);
        const std::size_t before = m_messages.shown().size();
        m_messages.expect("Too Many Feeds");
        pressAdd();
        for (const char* item : c.chosen)
            click(1, item);
        dialog().cmdAddFeed->click();
        ASSERT_EQ(m_messages.shown().size(), before + 1);
        EXPECT_EQ(m_messages.shown().back().text, c.text);
        EXPECT_EQ(state().NumFeeds, c.feedsAfter);
        EXPECT_EQ(state().feed(c.feedsBefore).FeedName, "Feed " + std::to_string(c.feedsBefore));
        EXPECT_EQ(state().feed(255).FeedName, c.feedsBefore == 255 ? "Feed 255" : "Barley Silage");
        EXPECT_FALSE(dialogOpen());
        EXPECT_FALSE(libraryHeld());
        EXPECT_EQ(static_cast<int>(listed().size()), 255);
    }
}

// An NDF digestibility that a library record's composition works out beyond the float range would
// make an infinity that no simulation file holds: the feed is refused by name, the others added.
TEST_F(AddingFeedsTest, AFeedWhoseWorkedOutValueNoFloatHoldsIsRefusedByName) {
    plant({{"Lignified Straw",
            "Grain Crop Forage",
            true,
            {{"NDF (%DM)", 1e-30f}, {"Lignin (%DM)", 7.5f}, {"NDF Digest", 0.0f}}}});
    const std::string refusal =
        "NDF Digestibility of Lignified Straw cannot be worked out from the feed library's values.\r"
        "'Lignified Straw' was not added.";
    openDialog({makeHay("Hay")});
    m_messages.expect("Feed Not Added");
    addFrom(1, {"Lignified Straw", "Oat Hay"});
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].text, refusal);
    EXPECT_EQ(m_messages.shown()[0].icon, MessageIcon::Critical);
    EXPECT_EQ(ration(), (std::vector<std::string>{"Hay", "Oat Hay"}));
    EXPECT_EQ(state().NewFeedIndex, 2);
    EXPECT_FALSE(dialogOpen());
    EXPECT_FALSE(libraryHeld());

    // Alone it adds nothing.
    pressAdd();
    m_messages.expect("Feed Not Added");
    addFrom(1, {"Lignified Straw"});
    ASSERT_EQ(m_messages.shown().size(), 2u);
    EXPECT_EQ(m_messages.shown()[1].text, refusal);
    EXPECT_EQ(ration(), (std::vector<std::string>{"Hay", "Oat Hay"}));
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(listed(), ration());
}

// An NDF digestibility beyond what a run takes, as the library holds it or as a record's
// composition works it out, would have the feed refused at every run: it is refused by name when it
// is added, the others added.
TEST_F(AddingFeedsTest, AFeedWithAValueNoRunTakesIsRefusedByName) {
    plant({{"Odd Straw", "Grain Crop Forage", true, {{"NDF Digest", 1e18f}}},
           {"Lignified Straw",
            "Grain Crop Forage",
            true,
            {{"NDF (%DM)", 0.0001f}, {"Lignin (%DM)", 3.0f}, {"NDFIP (%DM)", 0.0f}, {"NDF Digest", 0.0f}}}});
    openDialog({makeHay("Hay")});
    m_messages.expect("Feed Not Added");
    m_messages.expect("Feed Not Added");
    addFrom(1, {"Lignified Straw", "Oat Hay", "Odd Straw"});
    ASSERT_EQ(m_messages.shown().size(), 2u);
    EXPECT_EQ(m_messages.shown()[0].text,
              "NDF Digestibility of Lignified Straw comes to 2.177506E+07 from the feed library's values; it "
              "must be between 0 and 1000000.\r'Lignified Straw' was not added.");
    EXPECT_EQ(m_messages.shown()[1].text,
              "NDF Digestibility of Odd Straw comes to 1E+18 from the feed library's values; it must be "
              "between 0 and 1000000.\r'Odd Straw' was not added.");
    EXPECT_EQ(m_messages.shown()[1].icon, MessageIcon::Critical);
    EXPECT_EQ(ration(), (std::vector<std::string>{"Hay", "Oat Hay"}));
    EXPECT_FALSE(dialogOpen());
    EXPECT_FALSE(libraryHeld());
}

TEST_F(AddingFeedsTest, FeedsEnterWithTheirLibraryValuesAndDefaults) {
    plant({{"Test Starter",
            "Calf Feed - Starter",
            true,
            {{"cCP (%DM)", 20.0f}, {"cAsh (%DM)", 7.0f}, {"Ash (%DM)", 3.0f}, {"CP (%DM)", 18.0f}}},
           {"Test Milk", "Calf Feed - Milk", true, {{"cCP (%DM)", 25.0f}, {"IFN", std::string("5-01-168")}}},
           {"Test Salt",
            "Vitamin/Mineral",
            true,
            {{"Forage Description", std::string("Dry")}, {"NDF (%DM)", 4.0f}, {"NDFIP (%DM)", 4.0f}}}});
    state().AnimalType = std::string(AnimalTypes::YoungCalf);
    openDialog();
    click(7, "Test Salt");
    addFrom(8, {"Test Starter", "Test Milk"});
    ASSERT_EQ(ration(), (std::vector<std::string>{"Test Salt", "Test Milk", "Test Starter"}));

    const FeedRecord& salt = state().feed(1);
    EXPECT_EQ(salt.ForageDescription, "Concentrate");
    EXPECT_EQ(salt.IFN, "None");
    EXPECT_EQ(salt.NDFDigest, 0.0f);
    EXPECT_EQ(salt.CaBio, 1.0f);

    const FeedRecord& milk = state().feed(2);
    EXPECT_EQ(milk.IFN, "5-01-168");
    EXPECT_EQ(milk.cCP, 25.0f);
    EXPECT_EQ(milk.cDigestibleCP, 23.25f);

    const FeedRecord& starter = state().feed(3);
    EXPECT_EQ(starter.cCP, 20.0f);
    EXPECT_EQ(starter.cDigestibleCP, 15.0f);
    EXPECT_EQ(starter.Ash, 7.0f);
    EXPECT_EQ(starter.cAsh, 0.0f);
    EXPECT_EQ(starter.CP, 0.0f);
    EXPECT_EQ(starter.EnergyEqClass, "");
    EXPECT_EQ(state().NewFeedIndex, 3);
}

} // namespace
} // namespace kestrav::testing
