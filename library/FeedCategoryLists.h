#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The nine category lists of the feed selection dialog: which library categories each one shows,
// and how a library record appears in it.
namespace kestrav::library {

inline constexpr int CATEGORY_LIST_COUNT = 9;
// The list of the three calf feed categories, which only a young calf may choose from.
inline constexpr int CALF_FEEDS_LIST = 8;

struct CategoryList {
    std::string_view caption;
    // The categories listed; unused entries are empty.
    std::array<std::string_view, 3> categories;
    int helpId;
};

extern const std::array<CategoryList, CATEGORY_LIST_COUNT> CATEGORY_LISTS;

// The list that shows a record of `category` (exact, case-sensitive); none for any other text.
std::optional<int> categoryListOf(std::string_view category);

// A user's feed ("Read Only" False) is marked with "* " before its name; a default feed ("Read
// Only" True or unknown) shows its name alone. A name is shown as the feed added from it holds it
// (see feedstore::feedLibraryText).
std::string feedListItemText(const std::string& feedName, bool userFeed);

} // namespace kestrav::library
