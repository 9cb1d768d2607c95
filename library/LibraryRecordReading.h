#pragma once

#include "feedstore/FeedLibrary.h"
#include "library/FeedValuesTable.h"

#include <functional>
#include <optional>
#include <string>

// Reading the feed library's records for the selection dialog, one damaged record at a time: a
// record that cannot be read is passed over, so one bad record never keeps the user from the others.
namespace kestrav::library {

// The item of a category list that the current record gives.
struct CategoryListItem {
    int list = 0;
    std::string text;
};

// The current record's list item; nothing for a record of no list or a damaged one (a field that
// does not read as its kind). Other faults go on to the caller.
std::optional<CategoryListItem> readCategoryListItem(const feedstore::FeedLibrary& library);

// The values row of the current record, after `find` moved to it (false: no such record); an empty
// row for a record that cannot be reached or read.
FeedValueRow readFeedValueRowOrEmpty(feedstore::FeedLibrary& library, const std::function<bool()>& find);

} // namespace kestrav::library
