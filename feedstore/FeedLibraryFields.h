#pragma once

#include "state/FeedFields.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The fields of the feed library's table "Feed Library", by their exact names. Every column name
// the store puts into SQL comes from this list, which is the library part of FEED_FIELDS.
namespace kestrav::feedstore {

enum class FeedLibraryFieldKind { Text, Boolean, Float };

struct FeedLibraryField {
    std::string_view name;
    FeedLibraryFieldKind kind;
};

inline constexpr std::string_view FEED_LIBRARY_TABLE = "Feed Library";

// In table order. Numbers are in the units of the FeedRecord field each one holds.
inline constexpr std::array<FeedLibraryField, FEED_LIBRARY_COLUMN_COUNT> FEED_LIBRARY_FIELDS = [] {
    std::array<FeedLibraryField, FEED_LIBRARY_COLUMN_COUNT> columns{};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const FeedField& field = FEED_FIELDS[i];
        if (field.libraryColumn.empty()) throw "the library's columns come first in FEED_FIELDS";
        const FeedLibraryFieldKind kind =
            std::holds_alternative<std::string FeedRecord::*>(field.member) ? FeedLibraryFieldKind::Text
            : std::holds_alternative<bool FeedRecord::*>(field.member)      ? FeedLibraryFieldKind::Boolean
                                                                            : FeedLibraryFieldKind::Float;
        columns[i] = {field.libraryColumn, kind};
    }
    return columns;
}();

// Position of a field in FEED_LIBRARY_FIELDS; empty for a name that is not a field (exact match).
constexpr std::optional<std::size_t> feedLibraryFieldIndex(std::string_view name) {
    for (std::size_t i = 0; i < FEED_LIBRARY_FIELDS.size(); ++i)
        if (FEED_LIBRARY_FIELDS[i].name == name) return i;
    return std::nullopt;
}

} // namespace kestrav::feedstore
