#pragma once

#include "feedstore/FeedLibrary.h"
#include "feedstore/FeedLibraryRecords.h"
#include "state/FeedRecord.h"
#include "state/FileMessages.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The feeds window's upkeep of the feed library: proving that it opens before feeds are chosen,
// saving the shown feed in it (a new record, or in place of the user's own record of its name) and
// removing the user's record of a feed. The commands work over a store, so that tests pass a fake;
// the store's faults (RuntimeErrors) go on to the caller, whose every way out closes the store.
namespace kestrav::feeds {

// The records of the library as the commands see them: one record set, positioned by name.
class FeedLibraryStore {
  public:
    virtual ~FeedLibraryStore() = default;
    // Moves to the record the ration feed stands for, when it stands for exactly one (see
    // feedstore::findFeedRecord).
    virtual feedstore::FeedRecordMatch findFeedRecord(const FeedRecord& feed) = 0;
    // The record found is the user's own ("Read Only" False exactly); a default feed or an
    // unknown flag protects it.
    virtual bool isUserRecord() const = 0;
    // Writes the feed as a new record, or over the record found, and stores it; the feed becomes
    // the user's own and remembers the record.
    virtual void addRecord(FeedRecord& feed) = 0;
    virtual void replaceRecord(FeedRecord& feed) = 0;
    // Deletes the record found.
    virtual void removeRecord() = 0;
    virtual void close() = 0;
};

// Opens the store for reading or for writing; a missing library is FeedLibraryNotFound.
using OpenFeedLibraryStore =
    std::function<std::unique_ptr<FeedLibraryStore>(feedstore::FeedLibraryOpening how)>;

// The feed library file in `appPath`.
OpenFeedLibraryStore feedLibraryFileStore(const std::string& appPath);

// A box the commands show: title, icon, buttons and text (lines separated by CR).
struct UpkeepMessage {
    std::string title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    std::string text;

    bool operator==(const UpkeepMessage&) const = default;
};
// Shows a box; true when the answer is Yes or OK.
using ShowUpkeepMessage = std::function<bool(const UpkeepMessage&)>;

// The shown feed with what the window holds of it stored into it, taken each time the command
// reads it.
using ShownFeed = std::function<FeedRecord&()>;

class FeedLibraryUpkeep {
  public:
    FeedLibraryUpkeep(OpenFeedLibraryStore open, ShowUpkeepMessage show);

    // Opens the library for reading and closes it again: raises the error of one that does not.
    void proveLibraryOpens();

    // Both commands act on exactly the record the feed stands for: the one it came from while it
    // keeps its name and the record is there, else the one record that reads as its name. Where
    // several do, they say so and change nothing.

    enum class SaveOutcome { Unchanged, Added, Replaced };
    // Saves the shown feed after the questions: a feed that stands for no record makes a new one,
    // the user's own record is replaced, and a default feed is refused. Replaced: the window shows
    // the feed again.
    SaveOutcome saveFeed(const ShownFeed& shownFeed);

    // Removes the user's own record that the feed stands for after a confirmation; true when the
    // user wants the feed out of the ration as well.
    bool removeFeed(const FeedRecord& feed);

  private:
    OpenFeedLibraryStore m_open;
    ShowUpkeepMessage m_show;
};

} // namespace kestrav::feeds
