// The feed library upkeep commands over a fake store: which questions they ask, what reaches the
// store, and that every way out lets go of it.
#include "feeds/FeedLibraryUpkeep.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kestrav::testing {
namespace {

using feeds::FeedLibraryStore;
using feeds::FeedLibraryUpkeep;
using feeds::UpkeepMessage;
namespace FeedLibraryErrors = feedstore::FeedLibraryErrors;
using feedstore::FeedLibraryOpening;
using Outcome = FeedLibraryUpkeep::SaveOutcome;
using Log = std::vector<std::string>;

// The library as a map of names to "the user's own record", the names that several records read
// as, and a log of what the commands did.
struct FakeLibrary {
    // Maps each name to true for one of the user's own records and false for a default feed.
    // findFeedRecord reports One for any name present here unless the name is also in
    // readBySeveral.
    std::map<std::string, bool> records;
    // Names here make findFeedRecord report Several before records is looked at, so such a name
    // need not appear in records.
    std::set<std::string> readBySeveral;
    // Entries come from opening, add, replace, remove, close and the store's destructor
    // ("released"). Tests compare the whole log, so both order and count matter.
    Log log;
    // Raised by opening, or by the next write.
    std::optional<ErrorNumber> openFails;
    // write checks this before changing anything, so a failing add or replace leaves records,
    // copper and the log as they were. The error stays set for every later write until reset.
    std::optional<ErrorNumber> writeFails;
    // Values of the records written.
    std::map<std::string, float> copper;
};

// Each opening made by the fixture creates one of these over the shared FakeLibrary. isUserRecord
// and removeRecord act on the name stored by the last findFeedRecord, so that call must come
// first.
class FakeStore : public FeedLibraryStore {
  public:
    explicit FakeStore(FakeLibrary& library) : m_library(library) {}
    // Logging on destruction shows that the command let go of the store on every path, including
    // paths with no close and paths where an exception passes through.
    ~FakeStore() override { m_library.log.push_back("released"); }
    // The looked-up name is kept in m_found even when the answer is None, and later calls use it.
    feedstore::FeedRecordMatch findFeedRecord(const FeedRecord& feed) override {
        m_found = feed.FeedName;
        if (m_library.readBySeveral.count(m_found) > 0) return feedstore::FeedRecordMatch::Several;
        return m_library.records.count(m_found) > 0 ? feedstore::FeedRecordMatch::One
                                                    : feedstore::FeedRecordMatch::None;
    }
    // at throws std::out_of_range for a name not in records, so this is only valid after
    // findFeedRecord answered One.
    bool isUserRecord() const override { return m_library.records.at(m_found); }
    void addRecord(FeedRecord& feed) override { write("add", feed); }
    void replaceRecord(FeedRecord& feed) override { write("replace", feed); }
    // Unlike write, removing does not consult writeFails.
    void removeRecord() override {
        m_library.records.erase(m_found);
        m_library.log.push_back("remove " + m_found);
    }
    void close() override { m_library.log.push_back("close"); }

  private:
    // Marks the name as the user's own record, keeps its Cu in copper and clears ReadOnly on the
    // caller's feed. The tests read that cleared flag as proof that the feed written was the
    // caller's own object.
    void write(const std::string& how, FeedRecord& feed) {
        if (m_library.writeFails) throw RuntimeError(*m_library.writeFails);
        m_library.records[feed.FeedName] = true;
        m_library.copper[feed.FeedName] = feed.Cu;
        feed.ReadOnly = false;
        m_library.log.push_back(how + " " + feed.FeedName);
    }
    // A reference, so the FakeLibrary, a fixture member, must outlive every store opened during a
    // test.
    FakeLibrary& m_library;
    // Empty until findFeedRecord has been called.
    std::string m_found;
};

// A row of a command's table: the feed named, the answers given, what the command returns, what
// reached the store and the titles of the boxes shown.
template <class Result> struct UpkeepCase {
    const char* name;
    const char* feedName;
    // Consumed front first, one per question shown; once they run out, every further question is
    // answered no.
    std::deque<bool> answers;
    Result result;
    // Expected exactly, entry by entry, including the final "released".
    Log log;
    // Titles in the order the boxes were shown.
    std::vector<std::string> titles;
};

class UpkeepCommands : public ::testing::Test {
  protected:
    // A default feed, one of the user's own, and a name that two records read as.
    void SetUp() override {
        // Assigning replaces whatever an earlier case added or removed. "Twin Hay" is deliberately
        // left out of records.
        m_library.records = {{"Default Hay", false}, {"My Hay", true}};
        m_library.readBySeveral = {"Twin Hay"};
    }
    // Each call builds a new FeedLibraryUpkeep from an opener and a message box, both bound to
    // this fixture's state.
    FeedLibraryUpkeep upkeep() {
        return FeedLibraryUpkeep(
            [this](FeedLibraryOpening how) -> std::unique_ptr<FeedLibraryStore> {
                // Throwing before logging means a failed opening leaves no log entry and creates
                // no store, so no "released" appears either.
                if (m_library.openFails) throw RuntimeError(*m_library.openFails);
                m_library.log.push_back(how.readOnly ? "open for reading" : "open for writing");
                return std::make_unique<FakeStore>(m_library);
            },
            [this](const UpkeepMessage& m) {
                // Every message is kept whatever its buttons, so boxes with only an Ok button are
                // recorded as well as questions.
                m_shown.push_back(m);
                // With no answers queued the reply is false, so a case listing no answers refuses
                // any question it meets.
                const bool yes = !m_answers.empty() && m_answers.front();
                if (!m_answers.empty()) m_answers.pop_front();
                return yes;
            });
    }
    // A fresh library, feed and log for one case of a table, answering the questions with `next`.
    void startCase(std::deque<bool> next) {
        // Restores the records and the several-records names, but leaves copper, openFails and
        // writeFails as they are.
        SetUp();
        m_library.log.clear();
        m_shown.clear();
        m_feed = FeedRecord{};
        // Counts the calls saveFeed makes to the feed getter within one case.
        m_feedTaken = 0;
        m_answers = std::move(next);
    }
    Outcome save() {
        // The getter returns m_feed by reference, so writes made by the store, such as clearing
        // ReadOnly, land on the test's own feed.
        return upkeep().saveFeed([this]() -> FeedRecord& {
            ++m_feedTaken;
            return m_feed;
        });
    }
    static FeedRecord named(const std::string& name) {
        FeedRecord feed;
        feed.FeedName = name;
        return feed;
    }
    // Only the titles, so table rows need not spell out the icons and full texts.
    std::vector<std::string> titles() const {
        std::vector<std::string> t;
        for (const UpkeepMessage& m : m_shown)
            t.push_back(m.title);
        return t;
    }

    FakeLibrary m_library;
    std::deque<bool> m_answers;
    std::vector<UpkeepMessage> m_shown;
    FeedRecord m_feed;
    int m_feedTaken = 0;
};

// For each row, the answers, the result, the store log and the boxes shown must all match. For
// example, "user's record, no" asks once, gets false, and logs no close: a refused save releases
// the store without closing it.
TEST_F(UpkeepCommands, SavingAsksByWhatTheLibraryHoldsUnderTheName) {
    using Case = UpkeepCase<Outcome>;
    const Case cases[] = {
        {"new name, yes",
         "Fresh Hay",
         {true},
         Outcome::Added,
         {"open for writing", "add Fresh Hay", "close", "released"},
         {"Create New Feed?"}},
        {"new name, no",
         "Fresh Hay",
         {false},
         Outcome::Unchanged,
         {"open for writing", "close", "released"},
         {"Create New Feed?"}},
        {"user's record, yes",
         "My Hay",
         {true},
         Outcome::Replaced,
         {"open for writing", "replace My Hay", "close", "released"},
         {"Replace Feed Record?"}},
        {"user's record, no",
         "My Hay",
         {false},
         Outcome::Unchanged,
         {"open for writing", "released"},
         {"Replace Feed Record?"}},
        {"default feed",
         "Default Hay",
         {},
         Outcome::Unchanged,
         {"open for writing", "released"},
         {"Feed Already Exists"}},
        {"name read by several records",
         "Twin Hay",
         {true},
         Outcome::Unchanged,
         {"open for writing", "released"},
         {"Feed Name Not Unique"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase(c.answers);
        m_feed.FeedName = c.feedName;
        // Cu and ReadOnly are set so that a write leaves visible traces: copper holds 12.5 and
        // ReadOnly becomes false.
        m_feed.Cu = 12.5f;
        m_feed.ReadOnly = true;
        EXPECT_EQ(save(), c.result);
        EXPECT_EQ(m_library.log, c.log);
        EXPECT_EQ(titles(), c.titles);
        // What is written is the feed as shown after the question; a feed not written stays as it was.
        const bool written = c.result != Outcome::Unchanged;
        // A written feed is taken twice, once to look up its name and again after the answer to be
        // written. A refused feed is taken only once.
        EXPECT_EQ(m_feedTaken, written ? 2 : 1);
        // Only FakeStore::write clears ReadOnly, so it stays true in every row whose result is
        // Unchanged.
        EXPECT_EQ(m_feed.ReadOnly, !written);
        if (written) {
            EXPECT_EQ(m_library.copper.at(c.feedName), 12.5f);
        }
    }
}

// No startCase and no answers, so both questions receive false and the four saves leave the
// library unchanged between them. The boxes are compared whole, in the order the saves ran.
TEST_F(UpkeepCommands, TheSaveMessagesReadAsTheProgramShowsThem) {
    m_feed.FeedName = "Default Hay";
    save();
    m_feed.FeedName = "Fresh Hay";
    save();
    m_feed.FeedName = "My Hay";
    save();
    m_feed.FeedName = "Twin Hay";
    save();
    // The first text separates its two lines with a carriage return.
    EXPECT_EQ(m_shown, (std::vector<UpkeepMessage>{
                           {"Feed Already Exists", MessageIcon::Critical, MessageButtons::Ok,
                            "A feed with this name already exists and cannot be altered.\r"
                            "Please assign it a new name and try again."},
                           {"Create New Feed?", MessageIcon::Question, MessageButtons::YesNo,
                            "You are about to create a new feed in the Feed Library.  Continue?"},
                           {"Replace Feed Record?", MessageIcon::Question, MessageButtons::YesNo,
                            "A feed with this name already exists.  Replace it?"},
                           {"Feed Name Not Unique", MessageIcon::Critical, MessageButtons::Ok,
                            "More than one feed in the Feed Library reads as this name.  "
                            "Nothing was changed."}}));
}

// The first question confirms the delete. After a removal, a second question asks about the
// ration, and removeFeed returns that answer. In "removed, kept in the ration" the second answer
// is false, so the result is false even though the record was removed.
TEST_F(UpkeepCommands, RemovingDeletesOnlyTheUsersOwnRecordAfterConfirmation) {
    using Case = UpkeepCase<bool>;
    const Case cases[] = {
        {"not present", "Nowhere Hay", {}, false, {"open for writing", "released"}, {"Record Not Present"}},
        {"default feed",
         "Default Hay",
         {},
         false,
         {"open for writing", "released"},
         {"Cannot Delete Record"}},
        {"cancelled", "My Hay", {false}, false, {"open for writing", "released"}, {"Confirm Delete"}},
        {"name read by several records",
         "Twin Hay",
         {true, true},
         false,
         {"open for writing", "released"},
         {"Feed Name Not Unique"}},
        {"removed, kept in the ration",
         "My Hay",
         {true, false},
         false,
         {"open for writing", "remove My Hay", "close", "released"},
         {"Confirm Delete", "Record Removed"}},
        {"removed from both",
         "My Hay",
         {true, true},
         true,
         {"open for writing", "remove My Hay", "close", "released"},
         {"Confirm Delete", "Record Removed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase(c.answers);
        // named gives a feed carrying only a name, so removal depends on the name alone.
        EXPECT_EQ(upkeep().removeFeed(named(c.feedName)), c.result);
        EXPECT_EQ(m_library.log, c.log);
        EXPECT_EQ(titles(), c.titles);
        // The default feed survives every row, including the one that names it.
        EXPECT_EQ(m_library.records.count("Default Hay"), 1u);
    }
    // After the loop, m_shown holds only the last row's boxes. back() is its "Record Removed"
    // question and front() is its "Confirm Delete" box.
    EXPECT_EQ(m_shown.back().text, "Feed removed from Library.  Remove it from the ration as well?");
    EXPECT_EQ(m_shown.front().buttons, MessageButtons::OkCancel);
}

// A fault goes on to the window's boundary, which reports it; the store is let go of first and
// nothing more is asked.
TEST_F(UpkeepCommands, AFaultReachesTheCallerAndTheStoreIsLetGo) {
    // From here on, every opening throws before logging or creating a store.
    m_library.openFails = ErrorNumber::FeedLibraryNotFound;
    // errorOf gives the thrown error number, compared here with the expected number as an int.
    EXPECT_EQ(errorOf([&] { upkeep().proveLibraryOpens(); }),
              static_cast<int>(ErrorNumber::FeedLibraryNotFound));
    EXPECT_EQ(errorOf([&] { save(); }), static_cast<int>(ErrorNumber::FeedLibraryNotFound));
    EXPECT_EQ(errorOf([&] { upkeep().removeFeed(named("My Hay")); }),
              static_cast<int>(ErrorNumber::FeedLibraryNotFound));
    // The opening fails before any question, so no box is shown and, without a store, nothing is
    // logged, not even "released".
    EXPECT_TRUE(m_shown.empty());
    EXPECT_TRUE(m_library.log.empty());

    m_library.openFails.reset();
    // The check opens for reading and then closes and releases the store.
    upkeep().proveLibraryOpens();
    EXPECT_EQ(m_library.log, (Log{"open for reading", "close", "released"}));

    m_library.log.clear();
    // The question is asked and answered yes, and only the write throws. The log holds no add and
    // no close, but it does end with "released", because the store is destroyed while the error
    // passes to the caller.
    m_library.writeFails = FeedLibraryErrors::ReadOnly;
    m_feed.FeedName = "Fresh Hay";
    m_answers = {true};
    EXPECT_EQ(errorOf([&] { save(); }), static_cast<int>(FeedLibraryErrors::ReadOnly));
    EXPECT_EQ(m_library.log, (Log{"open for writing", "released"}));
    EXPECT_EQ(titles(), (std::vector<std::string>{"Create New Feed?"}));
}

} // namespace
} // namespace kestrav::testing
