#pragma once

#include "state/FeedRecord.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

// The two row layouts of the feed composition grid: the ordinary layout (66 rows) and the calf
// layout (29 rows), each row a label, the FeedRecord field it shows and the form of its text.
// Kept as data, so the grid's fill and read-back walk one table.
namespace kestrav::feeds {

enum class CellFormat {
    Text,         // as stored
    TwoDecimals,  // "0.00"
    FourDecimals, // "0.0000"
};

// The field a row shows: a text or a 32-bit float member of FeedRecord.
using FeedField = std::variant<std::string FeedRecord::*, float FeedRecord::*>;

struct CompositionRow {
    std::string_view label;
    FeedField field;
    CellFormat format;
};

inline constexpr int ORDINARY_ROW_COUNT = 66;
inline constexpr int CALF_ROW_COUNT = 29;

std::span<const CompositionRow> ordinaryLayout();
std::span<const CompositionRow> calfLayout();
// The calf layout for the three calf categories (exact names), the ordinary layout for any other.
std::span<const CompositionRow> compositionLayoutFor(std::string_view category);

// The text of a row's field as the grid shows it.
std::string compositionCellText(const FeedRecord& feed, const CompositionRow& row);
// Stores a cell's text into the row's field: a text as it is, a number read as a 32-bit float
// (a text that is not a number raises error 13, one beyond a float error 6).
void storeCompositionCellText(FeedRecord& feed, const CompositionRow& row, std::string_view text);

} // namespace kestrav::feeds
