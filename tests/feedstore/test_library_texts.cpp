// Texts of a library that another program edited: line breaks, bytes that are not text, NUL bytes
// and characters a simulation file cannot hold, as a feed read from such a record holds them, and
// the record found again for that feed.
#include "FeedLibraryFixtures.h"

#include "feedstore/FeedLibrary.h"
#include "feedstore/FeedLibraryRecords.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace kestrav;
using namespace kestrav::feedstore;
using namespace kestrav::testing;

namespace {

// A text as stored and as a feed read from the record holds it.
struct StoredText {
    const char* name;
    std::string stored;
    std::string read;
};

const StoredText STORED_TEXTS[] = {
    {"line feed", "LF\nName", "LF Name"},
    {"CR LF", "CR LF\r\nName", "CR LF Name"},
    {"lone CR and a final break", "A\rB\n", "A B "},
    {"overlong UTF-8", "Over\xC0\xAElong", "Over??long"},
    {"stray and truncated bytes", "\x80Hay \xE2\x82", "?Hay ??"},
    {"NUL", std::string("Nul\0Name", 8), "Nul?Name"},
    {"characters of the code page stay", "Caf\u00e9 \u20ac", "Caf\u00e9 \u20ac"},
    // A simulation file holds a "?" for each, and the feed holds its name as the file will.
    {"characters the code page lacks", "X\u03a3 \u4e2d", "X? ?"},
};

// A new, empty library in a folder of the test's own, open for writing.
class LibraryTexts : public ::testing::Test {
  protected:
    LibraryFolder m_folder;
    FeedLibrary m_library = [this] {
        FeedLibrary::createWithKey(m_folder.path(), FIXTURE_KEY);
        return FeedLibrary::openWithKey(m_folder.path(), OPEN_FOR_WRITING, FIXTURE_KEY);
    }();
};

// Every text of the feed is one line as a simulation file holds it, whatever the record holds.
TEST_F(LibraryTexts, AFeedReadFromARecordHoldsEachTextOnOneLineOfText) {
    for (const StoredText& text : STORED_TEXTS) {
        SCOPED_TRACE(text.name);
        m_library.addNew();
        m_library.setField("Feed Name", text.stored);
        m_library.setField("Category", std::string("Energy Source"));
        m_library.setField("IFN", "4-" + text.stored);
        m_library.setField("Energy Eq Class", text.stored);
        m_library.setField("Forage Description", text.stored);
        m_library.update();
        ASSERT_TRUE(m_library.findFeedName(text.stored));

        const FeedRecord feed = readFeedLibraryRecord(m_library);
        EXPECT_EQ(feed.FeedName, text.read);
        EXPECT_EQ(feed.IFN, "4-" + text.read);
        EXPECT_EQ(feed.EnergyEqClass, text.read);
        EXPECT_EQ(feed.ForageDescription, text.read);
        EXPECT_EQ(feedLibraryText(text.stored), text.read);
    }
}

// A feed added from a record, or read from a file, by the name and the record it remembers.
FeedRecord feedNamed(const std::string& name, std::optional<std::string> remembered = std::nullopt) {
    FeedRecord feed;
    feed.FeedName = name;
    feed.libraryRecordName = std::move(remembered);
    return feed;
}

// A feed's name finds the one record that reads as it; a record of exactly that name is no better
// than one that only reads as it.
TEST_F(LibraryTexts, AFeedsNameFindsTheOneRecordThatReadsAsIt) {
    addNamed(m_library, "Hay");
    for (const StoredText& text : STORED_TEXTS)
        addNamed(m_library, text.stored);
    for (const StoredText& text : STORED_TEXTS) {
        SCOPED_TRACE(text.name);
        ASSERT_EQ(findFeedRecord(m_library, feedNamed(text.read)), FeedRecordMatch::One);
        EXPECT_EQ(textOf(m_library.field("Feed Name")), text.stored);
    }

    addNamed(m_library, "LF Name");
    EXPECT_EQ(findFeedRecord(m_library, feedNamed("LF Name")), FeedRecordMatch::Several);
    EXPECT_TRUE(m_library.eof());
    ASSERT_TRUE(m_library.findFeedName("LF Name"));
    m_library.remove();
    ASSERT_EQ(findFeedRecord(m_library, feedNamed("LF Name")), FeedRecordMatch::One);
    EXPECT_EQ(textOf(m_library.field("Feed Name")), "LF\nName");

    // A name that no record is read as finds nothing.
    for (const std::string missing : {"LF", "LFName", "Over?long", "Nul", ""}) {
        SCOPED_TRACE(missing);
        EXPECT_EQ(findFeedRecord(m_library, feedNamed(missing)), FeedRecordMatch::None);
        EXPECT_TRUE(m_library.eof());
    }
}

// A feed that keeps the name it was read with finds the record it remembers, and only that one,
// among records that read alike; renamed, or once that record is gone, it finds the records that read
// as its name.
TEST_F(LibraryTexts, AFeedFindsTheRecordItRemembersWhileItKeepsItsName) {
    for (const char* stored : {"A B", "A\nB", "X\xFE", "X\xFF", "X?", "X\u03a9", "C D"})
        addNamed(m_library, stored);
    struct Case {
        const char* name;
        FeedRecord feed;
        FeedRecordMatch match;
        std::string found;
    };
    const Case cases[] = {
        {"line break", feedNamed("A B", "A\nB"), FeedRecordMatch::One, "A\nB"},
        {"plain twin", feedNamed("A B", "A B"), FeedRecordMatch::One, "A B"},
        {"not text", feedNamed("X?", "X\xFE"), FeedRecordMatch::One, "X\xFE"},
        {"other bytes", feedNamed("X?", "X\xFF"), FeedRecordMatch::One, "X\xFF"},
        {"question mark", feedNamed("X?", "X?"), FeedRecordMatch::One, "X?"},
        {"not in the code page", feedNamed("X?", "X\u03a9"), FeedRecordMatch::One, "X\u03a9"},
        {"renamed: by its new name", feedNamed("Hay", "A\nB"), FeedRecordMatch::None, ""},
        {"renamed to a look-alike", feedNamed("X?", "A\nB"), FeedRecordMatch::Several, ""},
        {"remembered record gone, one reads as its name", feedNamed("C D", "C\nD"), FeedRecordMatch::One,
         "C D"},
        {"remembered record gone, several read as its name", feedNamed("A B", "A\r\nB"),
         FeedRecordMatch::Several, ""},
        // A name the program would read otherwise is found by that reading.
        {"a name holding a line break", feedNamed("C\r\nD"), FeedRecordMatch::One, "C D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(findFeedRecord(m_library, c.feed), c.match);
        if (c.match == FeedRecordMatch::One) {
            EXPECT_EQ(textOf(m_library.field("Feed Name")), c.found);
        } else {
            EXPECT_TRUE(m_library.eof());
        }
    }
}

// Each save finds the record the one before it wrote, as a new record or in place of the one found:
// a record that reads as the feed's name keeps its own name, any other takes the feed's.
TEST_F(LibraryTexts, ASecondSaveFindsTheRecordTheFirstOneWrote) {
    struct Case {
        const char* name;
        std::vector<std::string> records;
        // Removed after the feed was read from it, as "Remove Feed from Feed Library" does.
        std::optional<std::string> removed;
        FeedRecord feed;
        FeedRecordMatch first;
        std::string written;
    };
    const Case cases[] = {
        {"a new name", {}, {}, feedNamed("Fresh Hay"), FeedRecordMatch::None, "Fresh Hay"},
        {"the name stored exactly",
         {"Fresh Hay"},
         {},
         feedNamed("Fresh Hay"),
         FeedRecordMatch::One,
         "Fresh Hay"},
        {"one look-alike", {"LF\nName"}, {}, feedNamed("LF Name"), FeedRecordMatch::One, "LF\nName"},
        {"the remembered of two look-alikes",
         {"A B", "A\nB"},
         {},
         feedNamed("A B", "A\nB"),
         FeedRecordMatch::One,
         "A\nB"},
        {"the look-alike left after a remove",
         {"A B", "A\nB"},
         "A\nB",
         feedNamed("A B", "A\nB"),
         FeedRecordMatch::One,
         "A B"},
        {"a name holding a line break", {}, {}, feedNamed("P\nQ"), FeedRecordMatch::None, "P\nQ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LibraryFolder folder;
        FeedLibrary::createWithKey(folder.path(), FIXTURE_KEY);
        FeedLibrary library = FeedLibrary::openWithKey(folder.path(), OPEN_FOR_WRITING, FIXTURE_KEY);
        addNamed(library, "Hay");
        for (const std::string& record : c.records)
            addNamed(library, record);
        if (c.removed) {
            ASSERT_TRUE(library.findFeedName(*c.removed));
            library.remove();
        }
        const std::size_t before = library.feedNames().size();
        FeedRecord feed = c.feed;
        for (int save = 1; save <= 2; ++save) {
            SCOPED_TRACE(save);
            const FeedRecordMatch match = findFeedRecord(library, feed);
            ASSERT_EQ(match, save == 1 ? c.first : FeedRecordMatch::One);
            if (match == FeedRecordMatch::One)
                library.edit();
            else
                library.addNew();
            feed.Cu = static_cast<float>(save);
            writeFeedLibraryRecord(library, feed);
            EXPECT_EQ(feed.libraryRecordName, c.written);
        }
        ASSERT_TRUE(library.findFeedName(c.written));
        EXPECT_EQ(library.field("Cu (mg/kg)"), FeedLibraryValue(2.0f));
        // Only a first save that found nothing added a record.
        EXPECT_EQ(library.feedNames().size(), before + (c.first == FeedRecordMatch::None ? 1 : 0));
    }
}

} // namespace
