/*
 * Reads the current library record into a category list item or a values row. Runtime errors from
 * the record become no item or an empty row, but readCategoryListItem lets every error other than
 * a type mismatch through.
 */
#include "library/LibraryRecordReading.h"

#include "library/FeedCategoryLists.h"

#include <variant>

namespace kestrav::library {

namespace {

// A library value read as text; Null reads as empty.
std::string textField(const feedstore::FeedLibrary& library, std::string_view column) {
    const feedstore::FeedLibraryValue value = library.field(column);
    const auto* text = std::get_if<std::string>(&value);
    // Numbers and flags read as empty too.
    return text ? *text : std::string();
}

} // namespace

std::optional<CategoryListItem> readCategoryListItem(const feedstore::FeedLibrary& library) {
    try {
        const std::optional<int> list = categoryListOf(textField(library, "Category"));
        if (!list) return std::nullopt;
        const feedstore::FeedLibraryValue readOnly = library.field("Read Only");
        // Only a bool false marks a user feed; Null does not.
        const bool userFeed = std::holds_alternative<bool>(readOnly) && !std::get<bool>(readOnly);
        return CategoryListItem{*list, feedListItemText(textField(library, "Feed Name"), userFeed)};
    } catch (const RuntimeError& error) {
        if (error.number() != static_cast<int>(ErrorNumber::TypeMismatch)) throw;
        return std::nullopt;
    }
}

FeedValueRow readFeedValueRowOrEmpty(feedstore::FeedLibrary& library, const std::function<bool()>& find) {
    try {
        if (find()) return readFeedValueRow(library);
    } catch (const RuntimeError&) {
        // A record that cannot be reached shows an empty row.
    }
    // A false find also gives the empty row.
    return {};
}

} // namespace kestrav::library
