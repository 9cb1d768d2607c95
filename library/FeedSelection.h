#pragma once

#include "common/RuntimeError.h"
#include "library/FeedCategoryLists.h"
#include "library/FeedValuesTable.h"
#include "library/LibraryRecordReading.h"
#include "state/FeedRecord.h"
#include "state/FeedRecordRules.h"
#include "state/FileMessages.h"
#include "state/SimulationState.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the feed selection dialog offers and what the user has chosen, without the dialog: the
// library read once into records, the nine sorted category lists, the selection in list order, its
// values table, and adding the chosen feeds to the ration.
namespace kestrav::library {

// One library record as the dialog uses it.
struct LibraryFeed {
    // Its item and list; none for a record listed nowhere (no list's category, or damaged).
    std::optional<CategoryListItem> item;
    // Its row of the values grid; empty entries where it cannot be read.
    FeedValueRow values;
    // The ration feed it adds, or the error of a record that cannot be read, raised when it is added.
    std::optional<FeedRecord> feed;
    std::optional<RuntimeError> readError;
    // A value the feed would work out that no float holds or no run takes: adding it is refused
    // with a message.
    std::optional<UnworkableFeedValue> unworkable;
};

// Every record of the library in stored order; a listed record is read whole, the others only as
// far as their list item. A fault other than a damaged record's goes on to the caller.
std::vector<LibraryFeed> readLibraryFeeds(feedstore::FeedLibrary& library);

// An item of a category list, with the position of its record in the stored order.
struct ListEntry {
    std::string text;
    int record = 0;
};

// One selected item: its list entry.
using SelectedFeed = ListEntry;

// Compares two texts whatever their letter case: negative, 0 or positive.
using CaselessCompare = std::function<int(const std::string&, const std::string&)>;

class FeedSelection {
  public:
    // Sorts each list alphabetically by `compare`; names that differ only in case keep a fixed
    // order. A young calf may choose calf feeds; every other animal is refused them.
    FeedSelection(std::vector<LibraryFeed> records, const CaselessCompare& compare, bool youngCalf);

    const std::vector<ListEntry>& entries(int list) const {
        return m_lists.at(static_cast<std::size_t>(list));
    }
    // A selection made in `list` is undone at once.
    bool refuses(int list) const { return !m_youngCalf && list == CALF_FEEDS_LIST; }

    // The rows selected in each list; the selection runs from list 0 to list 8, each list in its
    // own order, whatever the order of the clicks.
    void select(const std::array<std::vector<int>, CATEGORY_LIST_COUNT>& rows);
    const std::vector<SelectedFeed>& selected() const { return m_selected; }
    // The add button's caption for the selection; none while nothing is selected (it stays).
    std::optional<std::string> addCaption() const;
    // The header row and one row per selected feed.
    std::vector<FeedValueRow> valuesTable() const;

    // Appends the selected feeds to the ration in selection order. A feed of a name already in the
    // ration is skipped with a message; when it is the last one, the dialog stays open (false). A
    // feed with a value that cannot be worked out is skipped with a message naming it. A full ration
    // takes no more, with a message. True: the dialog is done.
    bool addTo(SimulationState& s, FileMessageSink& messages);
    // Feeds appended by this dialog so far.
    int appended() const { return m_appended; }

  private:
    std::vector<LibraryFeed> m_records;
    std::array<std::vector<ListEntry>, CATEGORY_LIST_COUNT> m_lists;
    std::vector<SelectedFeed> m_selected;
    bool m_youngCalf;
    int m_appended = 0;
};

} // namespace kestrav::library
