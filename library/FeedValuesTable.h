#pragma once

#include "feedstore/FeedLibrary.h"

#include <array>
#include <string>
#include <string_view>

// The values grid of the feed selection dialog as a table of texts: 70 columns (placed by
// FEED_FIELDS), a header row and one row per selected library feed, shown in the library's own
// units whatever the unit settings.
namespace kestrav::library {

inline constexpr int FEED_VALUE_COLUMN_COUNT = 70;
inline constexpr std::string_view NOT_APPLICABLE = "N/A";

struct FeedValueColumn {
    std::string_view header;
    // The library column shown for an ordinary feed and for a calf feed; empty: "N/A".
    std::string_view ordinary;
    std::string_view calf;
};

extern const std::array<FeedValueColumn, FEED_VALUE_COLUMN_COUNT> FEED_VALUE_COLUMNS;

// One row of entries before formatting: a text value as the category lists show a name (one line
// of well-formed text, see feedstore::feedLibraryText), a number as its decimal text, and
// an empty entry for a Null value or one that cannot be read.
using FeedValueRow = std::array<std::string, FEED_VALUE_COLUMN_COUNT>;

FeedValueRow feedValueHeaderRow();

// The entries of the library's current record. A calf feed takes the calf columns and shows
// "N/A" where it has no value; an ordinary feed shows "N/A" in the four calf energy columns.
FeedValueRow readFeedValueRow(const feedstore::FeedLibrary& library);

// The cell text of an entry: a number in the form "0.00", any other text as it is; an empty entry
// shows "0.00", or "1.00" in the last two columns (the calf net energies).
std::string feedValueCellText(std::string_view entry, int column);

} // namespace kestrav::library
