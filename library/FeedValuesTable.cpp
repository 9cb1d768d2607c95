#include "library/FeedValuesTable.h"

#include "common/NumberParse.h"
#include "common/NumberText.h"
#include "feedstore/FeedLibraryRecords.h"
#include "state/FeedFields.h"
#include "state/Vocabulary.h"

#include <variant>

namespace kestrav::library {

namespace {

// The library value as an entry, a text as the lists show it; a value that cannot be read leaves
// the entry empty.
std::string entryOf(const feedstore::FeedLibrary& library, std::string_view column) {
    try {
        const feedstore::FeedLibraryValue value = library.field(column);
        if (const auto* text = std::get_if<std::string>(&value)) return feedstore::feedLibraryText(*text);
        if (const auto* number = std::get_if<float>(&value)) return generalText(*number);
        if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    } catch (const RuntimeError&) {
    }
    return {};
}

// The columns in the grid's order, from the fields FEED_FIELDS places in it. A column shows one
// library column for an ordinary feed and one for a calf feed: the same for the names and the
// minerals, paired for dry matter, DE, CP, fat and ash, and "N/A" where a kind has none.
constexpr std::array<FeedValueColumn, FEED_VALUE_COLUMN_COUNT> valueColumns() {
    std::array<FeedValueColumn, FEED_VALUE_COLUMN_COUNT> columns{};
    const auto take = [](std::string_view& slot, std::string_view name) {
        if (!slot.empty()) throw "two values on one column of the values grid";
        slot = name;
    };
    for (const FeedField& field : FEED_FIELDS) {
        const int c = field.values.column;
        if (c < 0) continue;
        if (c >= FEED_VALUE_COLUMN_COUNT || field.libraryColumn.empty())
            throw "a values column that is not a library column";
        FeedValueColumn& column = columns[static_cast<std::size_t>(c)];
        const bool forCalf = keptInLibraryFor(field, true) && !field.values.ordinaryOnly;
        if (keptInLibraryFor(field, false)) take(column.ordinary, field.libraryColumn);
        if (forCalf) take(column.calf, field.libraryColumn);
        if (!field.values.header.empty())
            take(column.header, field.values.header);
        else if (field.libraryKinds != FeedKinds::Calf)
            take(column.header, field.libraryColumn);
    }
    for (const FeedValueColumn& column : columns)
        if (column.header.empty() || (column.ordinary.empty() && column.calf.empty()))
            throw "a column of the values grid without a header or a value";
    return columns;
}

// The text a library Null shows in the column: the field's library default (the IFN's "None").
constexpr std::array<std::string_view, FEED_VALUE_COLUMN_COUNT> nullTexts() {
    std::array<std::string_view, FEED_VALUE_COLUMN_COUNT> texts{};
    for (const FeedField& field : FEED_FIELDS)
        if (field.values.column >= 0 && !field.libraryDefault.empty())
            texts[static_cast<std::size_t>(field.values.column)] = field.libraryDefault;
    return texts;
}
constexpr auto NULL_TEXTS = nullTexts();

} // namespace

// Constant-initialised, so a fault in the table fails the build.
constinit const std::array<FeedValueColumn, FEED_VALUE_COLUMN_COUNT> FEED_VALUE_COLUMNS = valueColumns();

FeedValueRow feedValueHeaderRow() {
    FeedValueRow row;
    for (std::size_t c = 0; c < row.size(); ++c)
        row[c] = FEED_VALUE_COLUMNS[c].header;
    return row;
}

FeedValueRow readFeedValueRow(const feedstore::FeedLibrary& library) {
    // A Null or unreadable category counts as an ordinary feed.
    const bool calf = isCalfFeedCategory(entryOf(library, "Category"));
    FeedValueRow row;
    for (std::size_t c = 0; c < row.size(); ++c) {
        const std::string_view column = calf ? FEED_VALUE_COLUMNS[c].calf : FEED_VALUE_COLUMNS[c].ordinary;
        if (column.empty()) {
            row[c] = NOT_APPLICABLE;
            continue;
        }
        if (!NULL_TEXTS[c].empty()) {
            // Only a Null (or unreadable) number is "None": an empty text stays empty.
            bool isNull = true;
            try {
                const feedstore::FeedLibraryValue value = library.field(column);
                isNull = std::holds_alternative<std::monostate>(value);
            } catch (const RuntimeError&) {
            }
            row[c] = isNull ? std::string(NULL_TEXTS[c]) : entryOf(library, column);
            continue;
        }
        row[c] = entryOf(library, column);
    }
    return row;
}

std::string feedValueCellText(std::string_view entry, int column) {
    if (isNumeric(entry)) return fixedText(parseDouble(entry), 2);
    if (!entry.empty()) return std::string(entry);
    // Empty entries show as zero, except in the last two columns (the calf net energies).
    return column >= FEED_VALUE_COLUMN_COUNT - 2 ? "1.00" : "0.00";
}

} // namespace kestrav::library
