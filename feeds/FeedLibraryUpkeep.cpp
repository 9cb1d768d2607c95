/*
 * Carries out the feeds window's save and remove commands on the feed library. Each command opens
 * a store for writing through m_open and positions it with findFeedRecord. It then branches on
 * whether there are no matches, one or several, and on whether the record found is the user's own.
 * Questions go through m_show before anything is written. FeedLibraryFileStore is the store over a
 * FeedLibrary record set, and feedLibraryFileStore returns an opener that builds a new one on
 * every call.
 */
#include "feeds/FeedLibraryUpkeep.h"

#include "feedstore/FeedLibraryRecords.h"

#include <utility>
#include <variant>

namespace kestrav::feeds {

using feedstore::FeedLibrary;
using feedstore::FeedLibraryOpening;
using feedstore::feedLibraryPath;
using feedstore::FeedLibraryValue;
using feedstore::FeedRecordMatch;
using feedstore::OPEN_FOR_READING;
using feedstore::OPEN_FOR_WRITING;

namespace {

class FeedLibraryFileStore : public FeedLibraryStore {
  public:
    explicit FeedLibraryFileStore(FeedLibrary library) : m_library(std::move(library)) {}
    FeedRecordMatch findFeedRecord(const FeedRecord& feed) override {
        return feedstore::findFeedRecord(m_library, feed);
    }
    bool isUserRecord() const override {
        // Only a stored bool false counts as the user's record; true, a non-bool value or an empty
        // value protects the record.
        const FeedLibraryValue readOnly = m_library.field("Read Only");
        const bool* flag = std::get_if<bool>(&readOnly);
        return flag && !*flag;
    }
    void addRecord(FeedRecord& feed) override {
        // addNew, or edit for a replacement, puts the record set into the right state before
        // writeFeedLibraryRecord fills it.
        m_library.addNew();
        feedstore::writeFeedLibraryRecord(m_library, feed);
    }
    void replaceRecord(FeedRecord& feed) override {
        m_library.edit();
        feedstore::writeFeedLibraryRecord(m_library, feed);
    }
    void removeRecord() override { m_library.remove(); }
    void close() override { m_library.close(); }

  private:
    FeedLibrary m_library;
};

// The feed stands for more than one record: which one the user means cannot be told.
const UpkeepMessage NAME_NOT_UNIQUE{"Feed Name Not Unique", MessageIcon::Critical, MessageButtons::Ok,
                                    "More than one feed in the Feed Library reads as this name.  "
                                    "Nothing was changed."};

} // namespace

OpenFeedLibraryStore feedLibraryFileStore(const std::string& appPath) {
    // The library path is worked out once, when the opener is made, and reused on every open.
    return [path = feedLibraryPath(appPath)](FeedLibraryOpening how) -> std::unique_ptr<FeedLibraryStore> {
        return std::make_unique<FeedLibraryFileStore>(FeedLibrary::open(path, how));
    };
}

FeedLibraryUpkeep::FeedLibraryUpkeep(OpenFeedLibraryStore open, ShowUpkeepMessage show)
    : m_open(std::move(open)), m_show(std::move(show)) {}

void FeedLibraryUpkeep::proveLibraryOpens() {
    // If the open fails, its error goes to the caller and nothing is closed.
    m_open(OPEN_FOR_READING)->close();
}

// The library stays open, exclusively, while the questions wait; every way out closes it.
FeedLibraryUpkeep::SaveOutcome FeedLibraryUpkeep::saveFeed(const ShownFeed& shownFeed) {
    // What the window holds is stored into the feed before the library opens.
    const FeedRecord& feed = shownFeed();
    const std::unique_ptr<FeedLibraryStore> store = m_open(OPEN_FOR_WRITING);
    const FeedRecordMatch match = store->findFeedRecord(feed);
    if (match == FeedRecordMatch::Several) {
        m_show(NAME_NOT_UNIQUE);
        return SaveOutcome::Unchanged;
    }
    if (match == FeedRecordMatch::None) {
        // The outcome stays Unchanged if the answer is No; the store is closed after either
        // answer.
        SaveOutcome outcome = SaveOutcome::Unchanged;
        if (m_show({"Create New Feed?", MessageIcon::Question, MessageButtons::YesNo,
                    "You are about to create a new feed in the Feed Library.  Continue?"})) {
            store->addRecord(shownFeed());
            outcome = SaveOutcome::Added;
        }
        store->close();
        return outcome;
    }
    // Exactly one record matched, so the store is positioned on it.
    if (store->isUserRecord()) {
        if (!m_show({"Replace Feed Record?", MessageIcon::Question, MessageButtons::YesNo,
                     "A feed with this name already exists.  Replace it?"}))
            return SaveOutcome::Unchanged;
        store->replaceRecord(shownFeed());
        store->close();
        return SaveOutcome::Replaced;
    }
    // A default record is refused without any question being asked.
    m_show({"Feed Already Exists", MessageIcon::Critical, MessageButtons::Ok,
            "A feed with this name already exists and cannot be altered.\r"
            "Please assign it a new name and try again."});
    return SaveOutcome::Unchanged;
}

bool FeedLibraryUpkeep::removeFeed(const FeedRecord& feed) {
    const std::unique_ptr<FeedLibraryStore> store = m_open(OPEN_FOR_WRITING);
    const FeedRecordMatch match = store->findFeedRecord(feed);
    if (match == FeedRecordMatch::Several) {
        m_show(NAME_NOT_UNIQUE);
        return false;
    }
    if (match == FeedRecordMatch::None) {
        m_show({"Record Not Present", MessageIcon::None, MessageButtons::Ok,
                "This feed does not exist in the Feed Library."});
        return false;
    }
    if (!store->isUserRecord()) {
        m_show({"Cannot Delete Record", MessageIcon::None, MessageButtons::Ok,
                "This feed is one of the Feed Library default feeds and cannot be deleted."});
        return false;
    }
    // With OK and Cancel buttons, m_show returns true only for OK.
    if (!m_show({"Confirm Delete", MessageIcon::None, MessageButtons::OkCancel,
                 "Are you sure you wish to delete this feed from Feed Library?"}))
        return false;
    store->removeRecord();
    store->close();
    // The record has already been removed whatever the answer; the answer only decides whether the
    // feed also leaves the ration.
    return m_show({"Record Removed", MessageIcon::Question, MessageButtons::YesNo,
                   "Feed removed from Library.  Remove it from the ration as well?"});
}

} // namespace kestrav::feeds
