// A feed added from a record whose name another program wrote with a line break, or with bytes that
// are not text: the feeds window's library commands act on the record it was added from.
#include "FeedSelectionFixture.h"

#include "feedstore/FeedLibraryRecords.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace kestrav::testing {
namespace {

using dialogs::MessageAnswer;

// A library name and the name the dialog lists it by.
struct OddName {
    const char* name;
    std::string stored;
    std::string listed;
};
void PrintTo(const OddName& name, std::ostream* out) {
    *out << name.name;
}

class UpkeepOfAddedFeedsTest : public FeedSelectionTest, public ::testing::WithParamInterface<OddName> {
  protected:
    // How many records the dialog would list under `listedName`.
    long recordsListedAs(const std::string& listedName) {
        feedstore::FeedLibrary store =
            feedstore::FeedLibrary::open(libraryPath(), feedstore::OPEN_FOR_READING);
        long count = 0;
        for (store.moveFirst(); !store.eof(); store.moveNext()) {
            const feedstore::FeedLibraryValue name = store.field("Feed Name");
            if (feedstore::feedLibraryText(std::get<std::string>(name)) == listedName) ++count;
        }
        return count;
    }
    bool recordStoredAs(const std::string& storedName) {
        feedstore::FeedLibrary store =
            feedstore::FeedLibrary::open(libraryPath(), feedstore::OPEN_FOR_READING);
        return store.findFeedName(storedName);
    }
};

// Energy sources are the third list of the dialog.
constexpr int ENERGY_SOURCES = 2;

TEST_P(UpkeepOfAddedFeedsTest, RemoveAndSaveActOnTheRecordTheFeedWasAddedFrom) {
    const OddName& c = GetParam();
    const LibraryRecord record{c.stored, "Energy Source", false, {{"Cu (mg/kg)", 4.0f}}};
    plant({record});
    openDialog();
    // The one user feed of the list: the shipped feeds are default feeds.
    const std::vector<std::string> items = itemsOf(ENERGY_SOURCES);
    const auto userFeed = std::find_if(items.begin(), items.end(),
                                       [](const std::string& item) { return item.starts_with("* "); });
    ASSERT_NE(userFeed, items.end());
    EXPECT_EQ(*userFeed, "* " + c.listed);
    click(ENERGY_SOURCES, *userFeed);
    QTest::mouseClick(dialog().cmdAddFeed, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(state().NumFeeds, 1);
    EXPECT_EQ(ration(), std::vector<std::string>{c.listed});
    EXPECT_EQ(listed(), std::vector<std::string>{c.listed});

    // Removed from the library, and kept in the ration.
    m_messages.expect("Confirm Delete", MessageAnswer::Ok);
    m_messages.expect("Record Removed", MessageAnswer::No);
    QTest::mouseClick(window().cmdRemoveFromLibrary, Qt::LeftButton);
    EXPECT_EQ(recordsListedAs(c.listed), 0);
    EXPECT_EQ(ration(), std::vector<std::string>{c.listed});

    // Saved over the record, which then holds the name as the ration does: no second record.
    plant({record});
    m_messages.expect("Replace Feed Record?", MessageAnswer::Yes);
    QTest::mouseClick(window().cmdSaveFeedToLibrary, Qt::LeftButton);
    EXPECT_EQ(recordsListedAs(c.listed), 1);
    EXPECT_FALSE(recordStoredAs(c.stored));
    EXPECT_TRUE(recordStoredAs(c.listed));
    EXPECT_EQ(m_messages.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(OddNames, UpkeepOfAddedFeedsTest,
                         ::testing::Values(OddName{"LineBreak", "LF\nName", "LF Name"},
                                           OddName{"OverlongUtf8", "Over\xC0\xAElong", "Over??long"}),
                         [](const ::testing::TestParamInfo<OddName>& param) { return param.param.name; });

} // namespace
} // namespace kestrav::testing
