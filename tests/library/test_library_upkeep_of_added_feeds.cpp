// A feed added from a record whose name another program wrote with a line break, or with bytes that
// are not text: the feeds window's library commands act on the record it was added from.
#include "FeedSelectionFixture.h"

#include "feeds/StoredLibraryRecords.h"
#include "feedstore/FeedLibraryFields.h"
#include "feedstore/FeedLibraryRecords.h"
#include "support/FileTestSupport.h"

#include <algorithm>
#include <optional>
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

class AddedFeedsTest : public FeedSelectionTest {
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

class UpkeepOfAddedFeedsTest : public AddedFeedsTest, public ::testing::WithParamInterface<OddName> {};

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

    // Saved over the record, which keeps the name it has, read as the ration's: no second record.
    plant({record});
    m_messages.expect("Replace Feed Record?", MessageAnswer::Yes);
    QTest::mouseClick(window().cmdSaveFeedToLibrary, Qt::LeftButton);
    EXPECT_EQ(recordsListedAs(c.listed), 1);
    EXPECT_TRUE(recordStoredAs(c.stored));
    EXPECT_FALSE(recordStoredAs(c.listed));
    EXPECT_EQ(m_messages.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(OddNames, UpkeepOfAddedFeedsTest,
                         ::testing::Values(OddName{"LineBreak", "LF\nName", "LF Name"},
                                           OddName{"OverlongUtf8", "Over\xC0\xAElong", "Over??long"}),
                         [](const ::testing::TestParamInfo<OddName>& param) { return param.param.name; });

// Two user records that the dialog lists alike; the feed is added from the one listed second.
struct LookAlikes {
    const char* name;
    std::string other;
    std::string chosen;
    std::string listed;
};
void PrintTo(const LookAlikes& pair, std::ostream* out) {
    *out << pair.name;
}

class LookAlikeRecordsTest : public AddedFeedsTest, public ::testing::WithParamInterface<LookAlikes> {
  protected:
    // Every field of the record stored exactly as `storedName`; none without one.
    std::optional<std::vector<feedstore::FeedLibraryValue>> record(const std::string& storedName) {
        feedstore::FeedLibrary store =
            feedstore::FeedLibrary::open(libraryPath(), feedstore::OPEN_FOR_READING);
        if (!store.findFeedName(storedName)) return std::nullopt;
        std::vector<feedstore::FeedLibraryValue> fields;
        for (const feedstore::FeedLibraryField& field : feedstore::FEED_LIBRARY_FIELDS)
            fields.push_back(store.field(field.name));
        return fields;
    }
    // Clicks the second item of the list that shows `text`, as the user does.
    void clickSecond(int index, const std::string& text) {
        const auto found = list(index).findItems(QString::fromStdString(text), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 2) << text;
        clickItem(index, list(index).row(found[0]) < list(index).row(found[1]) ? found[1] : found[0]);
    }
};

// Save and remove change the record the feed was added from, and leave the one that lists alike
// as it was, field for field.
TEST_P(LookAlikeRecordsTest, SaveAndRemoveChangeOnlyTheRecordTheFeedCameFrom) {
    const LookAlikes& c = GetParam();
    plant({{c.other, "Energy Source", false, {{"Cu (mg/kg)", 1.0f}}},
           {c.chosen, "Energy Source", false, {{"Cu (mg/kg)", 2.0f}}}});
    const auto other = record(c.other);
    ASSERT_TRUE(other.has_value());
    openDialog();
    ASSERT_NO_FATAL_FAILURE(clickSecond(ENERGY_SOURCES, "* " + c.listed));
    QTest::mouseClick(dialog().cmdAddFeed, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(ration(), std::vector<std::string>{c.listed});
    ASSERT_EQ(state().feed(1).Cu, 2.0f) << "the feed of the other record was added";

    typeInto("Copper (mg/kg)", "7.5");
    m_messages.expect("Replace Feed Record?", MessageAnswer::Yes);
    QTest::mouseClick(window().cmdSaveFeedToLibrary, Qt::LeftButton);
    // The record keeps the name it has: the other reads as the feed's name too.
    EXPECT_EQ(storedNumber(libraryPath(), c.chosen, "Cu (mg/kg)"), 7.5f);
    EXPECT_EQ(record(c.other), other);

    m_messages.expect("Confirm Delete", MessageAnswer::Ok);
    m_messages.expect("Record Removed", MessageAnswer::No);
    QTest::mouseClick(window().cmdRemoveFromLibrary, Qt::LeftButton);
    EXPECT_FALSE(record(c.chosen).has_value());
    EXPECT_EQ(record(c.other), other);
    EXPECT_EQ(m_messages.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Pairs, LookAlikeRecordsTest,
                         ::testing::Values(LookAlikes{"LineBreak", "A B", "A\nB", "A B"},
                                           LookAlikes{"NotTextAndQuestionMark", "X?", "X\xFF", "X?"},
                                           LookAlikes{"TwoBytesNotText", "X\xFF", "X\xFE", "X?"},
                                           LookAlikes{"NotInTheCodePage", "X?", "X\u03a9", "X?"}),
                         [](const ::testing::TestParamInfo<LookAlikes>& param) { return param.param.name; });

// A feed that stands for no record of its own (loaded from a file, or renamed) and whose name more
// than one record reads as (through a line break, or a character a simulation file holds as "?"):
// both commands say so and leave the library as it was.
TEST_F(AddedFeedsTest, AFeedThatSeveralRecordsReadAsChangesNothing) {
    plant({{"A B", "Energy Source", false},
           {"A\nB", "Energy Source", false},
           {"X?", "Energy Source", false},
           {"X\u03a9", "Energy Source", false}});
    openWith({makeHay("A B"), makeHay("X?")});
    const std::string before = fileBytes(libraryPath());
    for (int position : {0, 1}) {
        QListWidget* feeds = window().lstFeeds;
        QTest::mouseClick(feeds->viewport(), Qt::LeftButton, {},
                          feeds->visualItemRect(feeds->item(position)).center());
        for (QPushButton* command : {window().cmdSaveFeedToLibrary, window().cmdRemoveFromLibrary}) {
            SCOPED_TRACE(listed()[static_cast<std::size_t>(position)] + " " +
                         command->objectName().toStdString());
            m_messages.expect("Feed Name Not Unique");
            QTest::mouseClick(command, Qt::LeftButton);
            const dialogs::MessageRequest& shown = m_messages.shown().back();
            EXPECT_EQ(shown.icon, MessageIcon::Critical);
            EXPECT_EQ(shown.text,
                      "More than one feed in the Feed Library reads as this name.  Nothing was changed.");
            EXPECT_EQ(fileBytes(libraryPath()), before);
            EXPECT_EQ(ration(), (std::vector<std::string>{"A B", "X?"}));
        }
    }
    // The library was let go of.
    EXPECT_FALSE(libraryHeld());
}

} // namespace
} // namespace kestrav::testing
