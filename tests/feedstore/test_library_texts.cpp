// Texts of a library that another program edited: line breaks, bytes that are not text and NUL
// bytes, as a feed read from such a record holds them, and the record found again by that feed's name.
#include "FeedLibraryFixtures.h"

#include "feedstore/FeedLibrary.h"
#include "feedstore/FeedLibraryRecords.h"

#include <gtest/gtest.h>

#include <string>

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
    {"valid characters stay", "Caf\u00e9 \u4e2d", "Caf\u00e9 \u4e2d"},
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

// Every text of the feed is one line of well-formed text, whatever the record holds.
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

// The feed's name finds the record it was read from; a record of exactly that name comes first.
TEST_F(LibraryTexts, AFeedsNameFindsTheRecordItWasReadFrom) {
    addNamed(m_library, "Hay");
    for (const StoredText& text : STORED_TEXTS)
        addNamed(m_library, text.stored);
    for (const StoredText& text : STORED_TEXTS) {
        SCOPED_TRACE(text.name);
        ASSERT_TRUE(findFeedRecord(m_library, text.read));
        EXPECT_EQ(textOf(m_library.field("Feed Name")), text.stored);
    }

    addNamed(m_library, "LF Name");
    ASSERT_TRUE(findFeedRecord(m_library, "LF Name"));
    EXPECT_EQ(textOf(m_library.field("Feed Name")), "LF Name");
    m_library.remove();
    ASSERT_TRUE(findFeedRecord(m_library, "LF Name"));
    EXPECT_EQ(textOf(m_library.field("Feed Name")), "LF\nName");

    // A name that no record is read as finds nothing.
    for (const std::string missing : {"LF", "LFName", "Over\xEF\xBF\xBD\xEF\xBF\xBDlong", "Nul", ""}) {
        SCOPED_TRACE(missing);
        EXPECT_FALSE(findFeedRecord(m_library, missing));
        EXPECT_TRUE(m_library.eof());
    }
}

} // namespace
