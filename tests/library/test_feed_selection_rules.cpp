// The feed selection without the dialog: lists, selection order, values rows and adding to the
// ration, over records built by hand.
#include "library/FeedSelection.h"
#include "support/ErrorOf.h"
#include "support/StateBuilders.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace kestrav::testing {
namespace {

using library::FeedSelection;
using library::LibraryFeed;
using Rows = std::array<std::vector<int>, library::CATEGORY_LIST_COUNT>;

// Returns the difference of the first pair of bytes that differ after lowering their case, or else
// the length difference; names that differ only in case compare equal (0), so "B hay" and "b hay"
// rank by FeedSelection's own rule.
int asciiCaseless(const std::string& a, const std::string& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        // Each byte goes through unsigned char first because std::tolower is undefined for
        // negative values other than EOF.
        const int d =
            std::tolower(static_cast<unsigned char>(a[i])) - std::tolower(static_cast<unsigned char>(b[i]));
        if (d != 0) return d;
    }
    // A name that is a prefix of the other sorts first: "B" against "B hay" gives 1 - 5 = -4.
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

// A listed record of list `list` for a feed named `name`; its values row names it too.
LibraryFeed listed(int list, const std::string& name) {
    LibraryFeed record;
    record.item = library::CategoryListItem{list, name};
    record.values[0] = name;
    record.feed = makeFeed(name, "Grass/Legume Forage", 0);
    return record;
}

// A default record has no list item, so it shows in no list; record index 2 below is skipped for
// this reason.
LibraryFeed unlisted() {
    return {};
}

struct Messages : FileMessageSink {
    // Each shown message is kept as "title: text", the form the expected strings in the tests use.
    void show(const FileMessage& m) override { shown.push_back(m.title + ": " + m.text); }
    std::vector<std::string> shown;
};

std::vector<std::string> texts(const std::vector<library::ListEntry>& entries) {
    std::vector<std::string> t;
    for (const auto& e : entries)
        t.push_back(e.text);
    return t;
}

std::vector<std::string> names(const SimulationState& s) {
    std::vector<std::string> n;
    // Ration feeds are numbered from 1 to NumFeeds.
    for (int i = 1; i <= s.NumFeeds; ++i)
        n.push_back(s.feed(i).FeedName);
    return n;
}

TEST(FeedSelectionRules, ListsAreSortedWhateverTheCaseAndTheSelectionRunsInListOrder) {
    // Record indices: 0 corn, 1 b hay, 2 unlisted, 3 A Hay, 4 Barley, 5 B hay; entries hold the
    // index into this vector, so Barley is 4 and corn is 0.
    FeedSelection selection({listed(2, "corn"), listed(0, "b hay"), unlisted(), listed(0, "A Hay"),
                             listed(2, "Barley"), listed(0, "B hay")},
                            asciiCaseless, false);
    EXPECT_EQ(texts(selection.entries(0)), (std::vector<std::string>{"A Hay", "B hay", "b hay"}));
    EXPECT_EQ(texts(selection.entries(2)), (std::vector<std::string>{"Barley", "corn"}));
    EXPECT_EQ(selection.entries(2)[1].record, 0);
    EXPECT_TRUE(selection.entries(1).empty());
    // With nothing selected there is no caption to show.
    EXPECT_FALSE(selection.addCaption());

    // Each list's vector holds row numbers in that list's sorted entries, not record indices.
    Rows rows;
    rows[2] = {1, 0};
    rows[0] = {2};
    // List 2 rows {1, 0} are corn and Barley, and list 0 row 2 is "b hay". The selection comes out
    // as "b hay", "Barley", "corn": lists in order, then rows in order, whatever order the rows
    // were given in.
    selection.select(rows);
    std::vector<std::string> chosen;
    for (const auto& feed : selection.selected())
        chosen.push_back(feed.text);
    EXPECT_EQ(chosen, (std::vector<std::string>{"b hay", "Barley", "corn"}));
    EXPECT_EQ(selection.addCaption(), "&Add Feeds");
    const std::vector<library::FeedValueRow> table = selection.valuesTable();
    // One header row plus one row per selected feed.
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0], library::feedValueHeaderRow());
    EXPECT_EQ(table[1][0], "b hay");
    EXPECT_EQ(table[3][0], "corn");

    // Only list 0 row 0 ("A Hay") is selected, so the caption becomes singular.
    selection.select(Rows{{{0}}});
    EXPECT_EQ(selection.addCaption(), "&Add Feed");
}

TEST(FeedSelectionRules, OnlyAYoungCalfMayChooseCalfFeeds) {
    for (bool youngCalf : {false, true}) {
        SCOPED_TRACE(youngCalf);
        const FeedSelection selection({}, asciiCaseless, youngCalf);
        // Only the calf feeds list is refused, and only when the animal is not a young calf.
        EXPECT_EQ(selection.refuses(library::CALF_FEEDS_LIST), !youngCalf);
        EXPECT_FALSE(selection.refuses(0));
    }
}

TEST(FeedSelectionRules, AddingSkipsDuplicatesAndStopsAtAFullRation) {
    struct Case {
        const char* name;
        std::vector<std::string> inRation;
        int rationSize; // feeds in the ration before (the named ones first)
        bool done;
        std::vector<std::string> added;
        std::vector<std::string> messages;
    };
    const std::string duplicate = "Feed Already Selected: 'B'  is already in the ration.";
    // Each case gives the expected return of addTo. A duplicate is skipped with a message. The
    // result is false only when the last selected feed is a duplicate. A full ration stops the
    // add, names the first feed left out, and still returns true.
    const Case cases[] = {
        {"all new", {}, 0, true, {"A", "B", "C"}, {}},
        {"duplicate in the middle", {"B"}, 1, true, {"A", "C"}, {duplicate}},
        {"duplicate at the end",
         {"C"},
         1,
         false,
         {"A", "B"},
         {"Feed Already Selected: 'C'  is already in the ration."}},
        {"full after one",
         {},
         MAX_FEEDS - 1,
         true,
         {"A"},
         {"Too Many Feeds: The ration already holds 255 feeds, the most it can hold.\r'B' and the feeds "
          "selected after it were not added."}},
        {"full at the last",
         {},
         MAX_FEEDS - 2,
         true,
         {"A", "B"},
         {"Too Many Feeds: The ration already holds 255 feeds, the most it can hold.\r'C' was not added."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FeedSelection selection({listed(0, "A"), listed(0, "B"), listed(0, "C")}, asciiCaseless, false);
        selection.select(Rows{{{0, 1, 2}}});
        SimulationState s = makeLactatingCow();
        s.resetFeeds(0);
        // The named feeds go in first, then "Other n" fillers bring the count up to rationSize.
        for (const std::string& name : c.inRation)
            s.appendFeed(makeFeed(name, "Energy Source", 1));
        for (int i = s.NumFeeds; i < c.rationSize; ++i)
            s.appendFeed(makeFeed("Other " + std::to_string(i), "Energy Source", 1));
        // Only the names after this count are compared, so the fillers are ignored.
        const int before = s.NumFeeds;
        Messages messages;

        EXPECT_EQ(selection.addTo(s, messages), c.done);
        const std::vector<std::string> all = names(s);
        EXPECT_EQ(std::vector<std::string>(all.begin() + before, all.end()), c.added);
        EXPECT_EQ(messages.shown, c.messages);
        // appended counts the feeds actually added, without skipped duplicates or feeds refused
        // for a full ration.
        EXPECT_EQ(selection.appended(), static_cast<int>(c.added.size()));
        if (!c.added.empty()) {
            EXPECT_EQ(s.NewFeedIndex, s.NumFeeds);
        }
    }
}

// A record that could not be read fails the add when it is reached, after the feeds before it.
TEST(FeedSelectionRules, ARecordThatCouldNotBeReadFailsTheAdd) {
    LibraryFeed broken = listed(0, "B");
    // With no feed and a read error, the record can only fail when addTo reaches it.
    broken.feed.reset();
    broken.readError = RuntimeError(ErrorNumber::TypeMismatch);
    FeedSelection selection({listed(0, "A"), broken}, asciiCaseless, false);
    selection.select(Rows{{{0, 1}}});
    SimulationState s = makeLactatingCow();
    s.resetFeeds(0);
    Messages messages;
    EXPECT_EQ(errorOf([&] { selection.addTo(s, messages); }), static_cast<int>(ErrorNumber::TypeMismatch));
    // "A", added before the broken record, stays in the ration after the error.
    EXPECT_EQ(names(s), (std::vector<std::string>{"A"}));
    EXPECT_EQ(selection.appended(), 1);
}

} // namespace
} // namespace kestrav::testing
