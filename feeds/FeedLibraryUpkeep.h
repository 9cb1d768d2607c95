#pragma once

#include "feedstore/FeedLibrary.h"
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
    // Moves to the record a ration feed of this name stands for: the first of exactly this name,
    // or else the one it was read from (see feedstore::findFeedRecord); false without one.
    virtual bool findFeedName(std::string_view feedName) = 0;
    // The record found is the user's own ("Read Only" False exactly); a default feed or an
    // unknown flag protects it.
    virtual bool isUserRecord() const = 0;
    // Writes the feed as a new record, or over the record found, and stores it; the feed becomes
    // the user's own.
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

    enum class SaveOutcome { Unchanged, Added, Replaced };
    // Saves the shown feed under its name, after the questions: a new name makes a new record,
    // the name of the user's own record replaces it, and the name of a default feed is refused.
    // Replaced: the window shows the feed again.
    SaveOutcome saveFeed(const ShownFeed& shownFeed);

    // Removes the user's own record named `feedName` after a confirmation; true when the user
    // wants the feed out of the ration as well.
    bool removeFeed(const std::string& feedName);

  private:
    OpenFeedLibraryStore m_open;
    ShowUpkeepMessage m_show;
};

} // namespace kestrav::feeds
