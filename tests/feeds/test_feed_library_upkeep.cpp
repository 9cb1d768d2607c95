// Saving feeds of the ration in the feed library and removing them from it, on a private copy of
// the library the build ships.
#include "FeedsFixture.h"
#include "StoredLibraryRecords.h"

#include "feedstore/FeedLibrary.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace kestrav::testing {
namespace {

using dialogs::MessageAnswer;
using dialogs::MessageButtons;
using dialogs::MessageRequest;

// A default feed of the shipped library.
constexpr const char* DEFAULT_FEED = "Corn Silage, Normal";

std::string fileBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}

// Fixture that runs every test against a private copy of the shipped feed library, placed where
// the window looks for it, so that saves and removals never touch the shipped file.
class LibraryUpkeepTest : public FeedsWindowTest {
  protected:
    // The base set-up runs first because libraryPath() derives from state().AppPath; copy_file
    // with default options fails if the destination already exists, so each test needs a fresh
    // application path.
    void SetUp() override {
        FeedsWindowTest::SetUp();
        std::filesystem::copy_file(KESTRAV_SHIPPED_FEED_LIBRARY, libraryPath());
    }
    std::string libraryPath() { return feedstore::feedLibraryPath(state().AppPath); }

    // inLibrary relies on this being empty when no record carries the name, so a missing "Feed
    // Name" value means no such record.
    std::optional<feedstore::FeedLibraryValue> recordField(const std::string& name,
                                                           const std::string& field) {
        return storedField(libraryPath(), name, field);
    }
    bool inLibrary(const std::string& name) { return recordField(name, "Feed Name").has_value(); }
    float numberOf(const std::string& name, const std::string& field) {
        return storedNumber(libraryPath(), name, field);
    }

    // Besides the calf columns, Ash is set to 7.5 so the kind-of-feed test can show that a calf
    // feed's ash lands in "cAsh (%DM)" and not in the ordinary ash column.
    static FeedRecord makeCalfStarter(const std::string& name) {
        FeedRecord f = makeFeed(name, "Calf Feed - Starter", 0.5f);
        f.cDM = 90;
        f.cCP = 20;
        f.cEE = 3;
        f.Ash = 7.5f;
        f.Ca = 1;
        return f;
    }
    // The name matches a record of the shipped library and ReadOnly marks it as one of the
    // defaults, which both save and remove refuse to alter.
    static FeedRecord makeDefaultFeed() {
        FeedRecord f = makeHay(DEFAULT_FEED);
        f.ReadOnly = true;
        return f;
    }
    // A user's record, with copper 1.
    static void addUserRecord(feedstore::FeedLibrary& library, const std::string& name) {
        library.addNew();
        library.setField("Feed Name", name);
        library.setField("Category", std::string("Grass/Legume Forage"));
        // userRecords() keeps only records whose "Read Only" equals false, so every record added
        // here counts as a user's record.
        library.setField("Read Only", false);
        library.setField("Cu (mg/kg)", 1.0f);
        library.update();
    }
    // The names of the user's records, as stored.
    std::vector<std::string> userRecords() {
        // Walks every record from first to end-of-file, in stored order; the look-alike test
        // compares this order against its own list, so a record written in the wrong place or
        // added twice shows up.
        feedstore::FeedLibrary library =
            feedstore::FeedLibrary::open(libraryPath(), feedstore::OPEN_FOR_READING);
        std::vector<std::string> names;
        for (library.moveFirst(); !library.eof(); library.moveNext())
            if (library.field("Read Only") == feedstore::FeedLibraryValue(false))
                names.push_back(std::get<std::string>(library.field("Feed Name")));
        return names;
    }
    void save() { window().cmdSaveFeedToLibrary->click(); }
    void removeFromLibrary() { window().cmdRemoveFromLibrary->click(); }
    // at() throws std::out_of_range when fewer boxes were shown than the index asks for.
    const MessageRequest& shown(std::size_t i) { return m_messages.shown().at(i); }
};

TEST_F(LibraryUpkeepTest, ADefaultFeedCannotBeReplacedUntilRenamed) {
    openWith({makeDefaultFeed()});
    // Byte-for-byte snapshot: any write to the library, even one that leaves the records equal,
    // makes the later comparison fail.
    const std::string before = fileBytes(libraryPath());
    m_messages.expect("Feed Already Exists");
    save();
    EXPECT_EQ(shown(0).icon, MessageIcon::Critical);
    EXPECT_EQ(shown(0).buttons, MessageButtons::Ok);
    EXPECT_EQ(shown(0).text, "A feed with this name already exists and cannot be altered.\r"
                             "Please assign it a new name and try again.");
    EXPECT_EQ(fileBytes(libraryPath()), before);

    // Renamed, it becomes a new user feed.
    typeInto("Feed Name", "My Silage");
    // The rename is committed before the copper cell is typed, so the save sees the new name and
    // treats the feed as new rather than as the default.
    ASSERT_TRUE(grid().commitPendingEdit());
    typeInto("Copper (mg/kg)", "12.5");
    m_messages.expect("Create New Feed?", MessageAnswer::Yes);
    save();
    EXPECT_EQ(shown(1).icon, MessageIcon::Question);
    EXPECT_EQ(shown(1).buttons, MessageButtons::YesNo);
    EXPECT_EQ(shown(1).text, "You are about to create a new feed in the Feed Library.  Continue?");
    EXPECT_EQ(numberOf("My Silage", "Cu (mg/kg)"), 12.5f);
    EXPECT_EQ(recordField("My Silage", "Read Only"), feedstore::FeedLibraryValue(false));
    // A field the hay never set is stored as 0 rather than left empty.
    EXPECT_EQ(numberOf("My Silage", "Cys (%CP)"), 0.0f);
    EXPECT_FALSE(state().feed(1).ReadOnly);
    // The default feed is as it was, and nothing was refilled: the list still has no selection.
    EXPECT_EQ(recordField(DEFAULT_FEED, "Read Only"), feedstore::FeedLibraryValue(true));
    // -1 means no row is selected: the create path does not refill the list, unlike the replace
    // path, which selects the feed again.
    EXPECT_EQ(selected(), -1);
}

TEST_F(LibraryUpkeepTest, ANewFeedDeclinedLeavesTheLibraryButKeepsTheTypedValues) {
    openWith({makeHay("Fresh Hay")});
    const std::string before = fileBytes(libraryPath());
    typeInto("Copper (mg/kg)", "3.5");
    m_messages.expect("Create New Feed?", MessageAnswer::No);
    save();
    EXPECT_EQ(fileBytes(libraryPath()), before);
    EXPECT_EQ(state().feed(1).Cu, 3.5f);
    // The library was let go of.
    EXPECT_NO_THROW(feedstore::FeedLibrary::open(libraryPath(), feedstore::OPEN_FOR_WRITING));
}

// While the question is open a window switch arrives from the menu, a function key or the toolbar:
// it is refused, and the answer still creates the feed from the window that asked.
TEST_F(LibraryUpkeepTest, ASwitchWhileTheQuestionIsOpenIsRefused) {
    openWith({});
    shell::frmParent& main = m_session->mainWindow();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    int n = 0;
    // Each pass appends one more hay and selects it: pass 1 appends "Fresh Hay 1" to the empty
    // ration and selects row 0, pass 2 selects row 1, and so on.
    for (const auto& [name, send] : windowSwitches(main)) {
        SCOPED_TRACE(name);
        const std::string feed = "Fresh Hay " + std::to_string(++n);
        state().appendFeed(makeHay(feed));
        main.Toolbar_ButtonClick(shell::FEEDS_KEY);
        feeds::frmFeeds& shown = window();
        shown.lstFeeds->setCurrentRow(n - 1);
        // send is copied in through an init-capture because a structured binding cannot be
        // captured by a lambda before C++20; the hook fires the switch while the question box is
        // open.
        m_messages.m_whileOpen = [&, send = send](const MessageRequest&) { send(); };
        m_messages.expect("Create New Feed?", MessageAnswer::Yes);
        save();
        // Cleared so that boxes in later passes or later steps send no switch.
        m_messages.m_whileOpen = nullptr;
        EXPECT_EQ(feeds::frmFeeds::current(), &shown);
        EXPECT_EQ(main.frontWorkWindow()->key(), shell::FEEDS_KEY);
        EXPECT_TRUE(inLibrary(feed));
    }
}

TEST_F(LibraryUpkeepTest, AUserFeedIsReplacedOnlyAfterYes) {
    openWith({makeHay("Fresh Hay")});
    m_messages.expect("Create New Feed?", MessageAnswer::Yes);
    save();

    typeInto("Copper (mg/kg)", "20");
    m_messages.expect("Replace Feed Record?", MessageAnswer::No);
    save();
    EXPECT_EQ(shown(1).text, "A feed with this name already exists.  Replace it?");
    EXPECT_EQ(shown(1).icon, MessageIcon::Question);
    // 9 is the copper the first save stored from the hay, so the "No" left the record untouched.
    EXPECT_EQ(numberOf("Fresh Hay", "Cu (mg/kg)"), 9.0f);

    m_messages.expect("Replace Feed Record?", MessageAnswer::Yes);
    save();
    EXPECT_EQ(numberOf("Fresh Hay", "Cu (mg/kg)"), 20.0f);
    EXPECT_EQ(numberOf("Fresh Hay", "Cys (%CP)"), 0.0f);
    // Shown again, and selected.
    EXPECT_EQ(selected(), 0);
    // The grid shows the stored copper with two decimals.
    EXPECT_EQ(valueOf("Copper (mg/kg)"), "20.00");
}

// User records whose names read as "A B", besides the one the feed was added from.
struct LookAlikes {
    // Used as the test-name suffix and as the printed parameter.
    const char* name;
    // Names of user records added before "A\nB"; after each save the user's records must equal
    // this list exactly.
    std::vector<std::string> others;
    // The box that a save shows, and the record it writes (none: nothing is written).
    const char* saveAsks;
    const char* savedIn;
};
// GoogleTest calls PrintTo to print the parameter in failure messages; only the case name is
// printed.
void PrintTo(const LookAlikes& lookAlikes, std::ostream* out) {
    *out << lookAlikes.name;
}

class LookAlikeAfterRemoveTest : public LibraryUpkeepTest,
                                 public ::testing::WithParamInterface<LookAlikes> {};

// The feed added from a user's record, which the user then removes from the library but keeps in
// the ration: saving the feed says that a record reads as its name, and the save after it finds the
// record that one wrote.
TEST_P(LookAlikeAfterRemoveTest, TheFeedIsSavedOverTheRecordThatReadsAsItsName) {
    const LookAlikes& c = GetParam();
    {
        feedstore::FeedLibrary library =
            feedstore::FeedLibrary::open(libraryPath(), feedstore::OPEN_FOR_WRITING);
        for (const std::string& name : c.others)
            addUserRecord(library, name);
        // Added last, so it follows every look-alike in stored order.
        addUserRecord(library, "A\nB");
    }
    FeedRecord added = makeHay("A B");
    // The feed is linked to the "A\nB" record although its own name is "A B", as for a feed added
    // from that record.
    added.libraryRecordName = "A\nB";
    openWith({added});
    m_messages.expect("Confirm Delete", MessageAnswer::Ok);
    m_messages.expect("Record Removed", MessageAnswer::No);
    // The "No" removes the record but keeps the feed in the ration, so the saves below have no
    // record under the linked name.
    QTest::mouseClick(window().cmdRemoveFromLibrary, Qt::LeftButton);
    ASSERT_FALSE(inLibrary("A\nB"));
    const std::string before = fileBytes(libraryPath());

    // Two saves with different copper: the second must land in the record the first wrote (8.5
    // replacing 7.5), and no extra record may appear.
    for (const char* copper : {"7.5", "8.5"}) {
        SCOPED_TRACE(copper);
        typeInto("Copper (mg/kg)", copper);
        m_messages.expect(c.saveAsks, MessageAnswer::Yes);
        QTest::mouseClick(window().cmdSaveFeedToLibrary, Qt::LeftButton);
        EXPECT_EQ(m_messages.shown().back().title, c.saveAsks);
        if (c.savedIn) {
            EXPECT_EQ(numberOf(c.savedIn, "Cu (mg/kg)"), std::stof(copper));
            // Equality with c.others shows that no new record was added and that "A\nB" did not
            // come back.
            EXPECT_EQ(userRecords(), c.others);
        } else {
            EXPECT_EQ(fileBytes(libraryPath()), before);
        }
    }
    EXPECT_TRUE(m_messages.unexpected().empty());
    EXPECT_EQ(m_messages.pending(), 0u);
    EXPECT_EQ(ration(), std::vector<std::string>{"A B"});
}

INSTANTIATE_TEST_SUITE_P(
    Records, LookAlikeAfterRemoveTest,
    ::testing::Values(LookAlikes{"OneStoredAsTheName", {"A B"}, "Replace Feed Record?", "A B"},
                      LookAlikes{"OneWithALineBreak", {"A\r\nB"}, "Replace Feed Record?", "A\r\nB"},
                      LookAlikes{"Several", {"A B", "A\r\nB"}, "Feed Name Not Unique", nullptr}),
    [](const ::testing::TestParamInfo<LookAlikes>& param) { return param.param.name; });

TEST_F(LibraryUpkeepTest, EachKindOfFeedWritesItsOwnFieldsOnly) {
    // Built before the window opens and swapped into the ration after the calf feed has been
    // saved.
    FeedRecord hay = makeHay("Shared Name");
    hay.Ash = 9;
    openWith({makeCalfStarter("Shared Name")});
    m_messages.expect("Create New Feed?", MessageAnswer::Yes);
    save();
    // The calf feed's ash goes to the calf column; no ordinary column is written.
    EXPECT_EQ(numberOf("Shared Name", "cAsh (%DM)"), 7.5f);
    EXPECT_EQ(numberOf("Shared Name", "cCP (%DM)"), 20.0f);
    EXPECT_EQ(recordField("Shared Name", "Ash (%DM)"), feedstore::FeedLibraryValue());
    EXPECT_EQ(recordField("Shared Name", "Read Only"), feedstore::FeedLibraryValue(false));

    // An ordinary feed of the same name replaces the record and keeps its calf fields.
    window().Form_Unload();
    state().feed(1) = hay;
    window().SetUpFeeds(1);
    m_messages.expect("Replace Feed Record?", MessageAnswer::Yes);
    save();
    EXPECT_EQ(numberOf("Shared Name", "Ash (%DM)"), 9.0f);
    // 17.5 is the hay's crude protein; the test sets none, so it comes from makeHay.
    EXPECT_EQ(numberOf("Shared Name", "CP (%DM)"), 17.5f);
    EXPECT_EQ(numberOf("Shared Name", "Cys (%CP)"), 0.0f);
    // The calf columns written by the first save survive the ordinary feed's replace.
    EXPECT_EQ(numberOf("Shared Name", "cAsh (%DM)"), 7.5f);
    EXPECT_EQ(numberOf("Shared Name", "cCP (%DM)"), 20.0f);
    EXPECT_EQ(numberOf("Shared Name", "cDM (%)"), 90.0f);
}

TEST_F(LibraryUpkeepTest, ADefaultFeedCannotBeRemoved) {
    openWith({makeDefaultFeed()});
    const std::string before = fileBytes(libraryPath());
    m_messages.expect("Cannot Delete Record");
    removeFromLibrary();
    EXPECT_EQ(shown(0).text, "This feed is one of the Feed Library default feeds and cannot be deleted.");
    EXPECT_EQ(shown(0).icon, MessageIcon::None);
    EXPECT_EQ(shown(0).buttons, MessageButtons::Ok);
    EXPECT_EQ(fileBytes(libraryPath()), before);
}

TEST_F(LibraryUpkeepTest, AFeedNotInTheLibraryIsNotPresent) {
    openWith({makeHay("Nowhere Hay")});
    m_messages.expect("Record Not Present");
    removeFromLibrary();
    EXPECT_EQ(shown(0).text, "This feed does not exist in the Feed Library.");
    EXPECT_EQ(shown(0).icon, MessageIcon::None);
    EXPECT_EQ(state().NumFeeds, 1);
}

TEST_F(LibraryUpkeepTest, AUserFeedIsRemovedAfterConfirmation) {
    openWith({makeHay("Mine"), makeHay("Other")});
    m_messages.expect("Create New Feed?", MessageAnswer::Yes);
    save();

    m_messages.expect("Confirm Delete", MessageAnswer::Cancel);
    removeFromLibrary();
    // shown(0) was the create question, so the delete confirmation is the second box shown.
    EXPECT_EQ(shown(1).text, "Are you sure you wish to delete this feed from Feed Library?");
    EXPECT_EQ(shown(1).icon, MessageIcon::None);
    EXPECT_EQ(shown(1).buttons, MessageButtons::OkCancel);
    EXPECT_TRUE(inLibrary("Mine"));

    m_messages.expect("Confirm Delete", MessageAnswer::Ok);
    m_messages.expect("Record Removed", MessageAnswer::No);
    removeFromLibrary();
    // Boxes so far: 0 create, 1 cancelled confirm, 2 accepted confirm, 3 the removal notice.
    EXPECT_EQ(shown(3).text, "Feed removed from Library.  Remove it from the ration as well?");
    EXPECT_EQ(shown(3).icon, MessageIcon::Question);
    EXPECT_EQ(shown(3).buttons, MessageButtons::YesNo);
    EXPECT_FALSE(inLibrary("Mine"));
    // Answering "No" keeps the feed, and the ration's order is unchanged.
    EXPECT_EQ(ration(), (std::vector<std::string>{"Mine", "Other"}));
}

TEST_F(LibraryUpkeepTest, ARemovedFeedCanLeaveTheRationToo) {
    openWith({makeHay("Mine")});
    // Marks the only feed as just added, which makes removing it from the ration ask the "last
    // feed" warning.
    state().NewFeedIndex = 1;
    m_messages.expect("Create New Feed?", MessageAnswer::Yes);
    save();
    m_messages.expect("Confirm Delete", MessageAnswer::Ok);
    m_messages.expect("Record Removed", MessageAnswer::Yes);
    // The ration's own question for its last feed.
    m_messages.expect("Warning", MessageAnswer::Ok);
    removeFromLibrary();
    // Box order: 0 create, 1 confirm, 2 removal notice, 3 the ration's warning.
    EXPECT_EQ(shown(3).text, "You are about to remove your last feed.  Continue?");
    EXPECT_EQ(state().NumFeeds, 0);
    EXPECT_FALSE(inLibrary("Mine"));
}

TEST_F(LibraryUpkeepTest, AnEmptyRationLeavesTheLibraryAlone) {
    openWith({});
    const std::string before = fileBytes(libraryPath());
    save();
    removeFromLibrary();
    // With no feed neither command opens the library or shows a box.
    EXPECT_TRUE(m_messages.shown().empty());
    EXPECT_EQ(fileBytes(libraryPath()), before);
}

TEST_F(LibraryUpkeepTest, AMissingLibraryIsReportedByBothCommands) {
    openWith({makeHay("Hay")});
    std::filesystem::remove(libraryPath());
    m_messages.expect("Cannot Find Feed Library");
    m_messages.expect("Cannot Find Feed Library");
    save();
    removeFromLibrary();
    // The save and the remove report a missing library with the same text.
    EXPECT_EQ(shown(0).text, shown(1).text);
}

// The save command titles the general message with the error's own description.
TEST_F(LibraryUpkeepTest, ADamagedLibraryIsReportedUnderTheErrorsDescription) {
    openWith({makeHay("Hay")});
    QFile damaged(QString::fromStdString(libraryPath()));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("not a database at all, not even close to one");
    damaged.close();
    // The save's box is titled with the error's description, which the test cannot know in
    // advance, so any unexpected box is accepted instead of failing the test.
    m_messages.m_onUnexpected = [](const MessageRequest&) {};
    save();
    m_messages.expect("Error");
    removeFromLibrary();
    ASSERT_EQ(m_messages.shown().size(), 2u);
    EXPECT_NE(shown(0).title, "Error");
    // rfind with position 0 returns 0 only when the text starts with the prefix.
    EXPECT_EQ(shown(0).text.rfind("Error Number :  ", 0), 0u);
    // The description inside the text equals the save box's title.
    EXPECT_NE(shown(0).text.find("\rError Description :  " + shown(0).title), std::string::npos);
    EXPECT_EQ(shown(1).text, shown(0).text);
}

// An empty file in the library's place is no library: both commands report it as damaged and it
// stays empty (the engine would otherwise write a new, empty database into it).
TEST_F(LibraryUpkeepTest, AnEmptyLibraryFileIsReportedAsDamagedAndStaysEmpty) {
    openWith({makeHay("Hay")});
    QFile empty(QString::fromStdString(libraryPath()));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
    empty.close();
    const std::string damaged = "Unrecognized database format: the feed library is empty.";
    m_messages.expect(damaged);
    m_messages.expect("Error");
    save();
    removeFromLibrary();
    // Three spaces follow "Error Number :" before the number, and a carriage return separates the
    // two lines.
    EXPECT_EQ(shown(0).text, "Error Number :   3343\rError Description :  " + damaged);
    EXPECT_EQ(shown(1).text, shown(0).text);
    EXPECT_EQ(std::filesystem::file_size(libraryPath()), 0u);
    // Neither command leaves a "-journal" side file next to the library.
    EXPECT_FALSE(std::filesystem::exists(libraryPath() + "-journal"));
}

} // namespace
} // namespace kestrav::testing
