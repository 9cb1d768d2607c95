/*
 * Reads the feed library once into one record per stored row, then builds nine sorted lists whose
 * entries point back to those records by position. The selection is rebuilt from row numbers given
 * per list, and the add caption, values table and adding step all work from it. A record's read
 * error or refused value is kept with the record, and only surfaces when that feed is added.
 */
#include "library/FeedSelection.h"

#include "feedstore/FeedLibraryRecords.h"

#include <algorithm>
#include <utility>

namespace kestrav::library {

std::vector<LibraryFeed> readLibraryFeeds(feedstore::FeedLibrary& library) {
    std::vector<LibraryFeed> records;
    // An empty table lists nothing.
    if (!library.eof()) library.moveFirst();
    for (; !library.eof(); library.moveNext()) {
        // The slot is added before the item is read, so every stored row keeps a position here,
        // even an unlisted one, and a ListEntry's record index matches the stored order.
        LibraryFeed& record = records.emplace_back();
        // A damaged record is left out; the others are listed.
        record.item = readCategoryListItem(library);
        if (!record.item) continue;
        record.values = readFeedValueRowOrEmpty(library, [] { return true; });
        // The values row above is kept even when reading the whole feed fails.
        try {
            FeedRecord feed = readFeedLibraryRecord(library);
            refuseWorkedOutValuesNoRunTakes(feed);
            record.feed = std::move(feed);
            rememberFeedLibraryRecord(library, *record.feed);
        } catch (const UnworkableFeedValue& refused) {
            record.unworkable = refused;
        } catch (const RuntimeError& error) {
            record.readError = error;
        }
    }
    return records;
}

FeedSelection::FeedSelection(std::vector<LibraryFeed> records, const CaselessCompare& compare, bool youngCalf)
    : m_records(std::move(records)), m_youngCalf(youngCalf) {
    for (std::size_t r = 0; r < m_records.size(); ++r)
        if (const std::optional<CategoryListItem>& item = m_records[r].item)
            m_lists[static_cast<std::size_t>(item->list)].push_back({item->text, static_cast<int>(r)});
    const auto alphabetical = [&compare](const ListEntry& a, const ListEntry& b) {
        const int order = compare(a.text, b.text);
        // Texts equal whatever their case fall back to a case-sensitive order, e.g. "Corn" before
        // "corn". The stable sort keeps identical texts in stored order.
        return order != 0 ? order < 0 : a.text < b.text;
    };
    for (std::vector<ListEntry>& list : m_lists)
        std::stable_sort(list.begin(), list.end(), alphabetical);
}

void FeedSelection::select(const std::array<std::vector<int>, CATEGORY_LIST_COUNT>& rows) {
    m_selected.clear();
    for (std::size_t list = 0; list < rows.size(); ++list) {
        std::vector<int> inOrder = rows[list];
        // Sorting the rows puts each list's picks in list order, e.g. rows {5, 2} give entry 2,
        // then entry 5. at() throws on a row past the list's end.
        std::sort(inOrder.begin(), inOrder.end());
        for (const int row : inOrder) {
            m_selected.push_back(m_lists[list].at(static_cast<std::size_t>(row)));
        }
    }
}

std::optional<std::string> FeedSelection::addCaption() const {
    if (m_selected.empty()) return std::nullopt;
    return m_selected.size() == 1 ? "&Add Feed" : "&Add Feeds";
}

std::vector<FeedValueRow> FeedSelection::valuesTable() const {
    std::vector<FeedValueRow> table{feedValueHeaderRow()};
    for (const SelectedFeed& feed : m_selected)
        table.push_back(m_records[static_cast<std::size_t>(feed.record)].values);
    return table;
}

bool FeedSelection::addTo(SimulationState& s, FileMessageSink& messages) {
    // Works on a copy of the selection taken before any feed is added.
    const std::vector<SelectedFeed> chosen = m_selected;
    const std::size_t count = chosen.size();
    for (std::size_t i = 0; i < count; ++i) {
        const LibraryFeed& record = m_records[static_cast<std::size_t>(chosen[i].record)];
        // A read error stops the loop at once; feeds already added stay in the ration.
        if (record.readError) throw *record.readError;
        const bool last = i == count - 1;
        if (const std::optional<UnworkableFeedValue>& refused = record.unworkable) {
            messages.show({"Feed Not Added", MessageIcon::Critical,
                           refused->refusal("the feed library's values") + "\r'" + refused->feedName() +
                               "' was not added."});
            continue;
        }
        if (!record.feed) continue;
        FeedRecord feed = *record.feed;
        bool duplicate = false;
        // Feeds are numbered from 1, and names are compared exactly.
        for (int j = 1; j <= s.NumFeeds; ++j)
            if (s.feed(j).FeedName == feed.FeedName) duplicate = true;
        if (duplicate) {
            messages.show({"Feed Already Selected", MessageIcon::Critical,
                           "'" + feed.FeedName + "'  is already in the ration."});
            // If the last feed is a duplicate, the dialog stays open, even when earlier feeds were
            // added.
            if (last) return false;
            continue;
        }
        if (s.NumFeeds >= MAX_FEEDS) {
            messages.show(
                {"Too Many Feeds", MessageIcon::Critical,
                 "The ration already holds " + std::to_string(MAX_FEEDS) +
                     " feeds, the most it can hold.\r'" + feed.FeedName + "'" +
                     (last ? " was not added." : " and the feeds selected after it were not added.")});
            // The first feed that does not fit ends the loop, and no later feed is tried.
            break;
        }
        s.appendFeed(std::move(feed));
        // This ends up as the number of the last feed added.
        s.NewFeedIndex = s.NumFeeds;
        ++m_appended;
    }
    // Also returned when every selected feed was skipped for a refused value.
    return true;
}

} // namespace kestrav::library
