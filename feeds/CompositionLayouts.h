#pragma once

#include "state/FeedFields.h"
#include "state/FeedRecord.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// The two row layouts of the feed composition grid: the ordinary layout (66 rows) and the calf
// layout (29 rows), each row a label, the FeedRecord field it shows, the form of its text, its
// limits and whether its edit recomputes the energy values. Both are derived from FEED_FIELDS, so
// the grid's fill, read-back and edit rules walk that one table.
namespace kestrav::feeds {

enum class CellFormat {
    Text,         // as stored
    TwoDecimals,  // "0.00"
    FourDecimals, // "0.0000"
};

// The field a row shows: a text or a 32-bit float member of FeedRecord.
using CompositionField = std::variant<std::string FeedRecord::*, float FeedRecord::*>;

using EditLimits = FeedEditLimits;

struct CompositionRow {
    std::string_view label;
    CompositionField field;
    CellFormat format;
    EditLimits limits;     // of a number; a text row takes any text
    bool recomputesEnergy; // an accepted edit works the energy values again
};

namespace detail {
constexpr std::size_t countRows(FeedGridRow FeedField::*layout) {
    std::size_t n = 0;
    for (const FeedField& field : FEED_FIELDS)
        n += (field.*layout).row >= 0 ? 1 : 0;
    return n;
}
template <typename T> constexpr int rowOf(FeedGridRow FeedField::*layout, T FeedRecord::*member) {
    for (const FeedField& field : FEED_FIELDS)
        if ((field.*layout).row >= 0 && holds(field.member, member)) return (field.*layout).row;
    throw "the layout has no row for the field";
}
} // namespace detail

inline constexpr int ORDINARY_ROW_COUNT = static_cast<int>(detail::countRows(&FeedField::grid));
inline constexpr int CALF_ROW_COUNT = static_cast<int>(detail::countRows(&FeedField::calfGrid));

// Rows the edit rules and the recomputation read or write, by layout.
namespace OrdinaryRow {
template <typename T> constexpr int of(T FeedRecord::*member) {
    return detail::rowOf(&FeedField::grid, member);
}
inline constexpr int FeedName = of(&FeedRecord::FeedName);
inline constexpr int Category = of(&FeedRecord::Category);
inline constexpr int EnergyEqClass = of(&FeedRecord::EnergyEqClass);
inline constexpr int ForageDescription = of(&FeedRecord::ForageDescription);
inline constexpr int PAF = of(&FeedRecord::PAF);
inline constexpr int TDN = of(&FeedRecord::TDN);
inline constexpr int DE = of(&FeedRecord::DE);
inline constexpr int NDF = of(&FeedRecord::NDF);
inline constexpr int ADF = of(&FeedRecord::ADF);
inline constexpr int Lignin = of(&FeedRecord::Lignin);
inline constexpr int CP = of(&FeedRecord::CP);
inline constexpr int NDFIP = of(&FeedRecord::NDFIP);
inline constexpr int ADFIP = of(&FeedRecord::ADFIP);
inline constexpr int PrtA = of(&FeedRecord::PrtA);
inline constexpr int PrtB = of(&FeedRecord::PrtB);
inline constexpr int PrtC = of(&FeedRecord::PrtC);
inline constexpr int Fat = of(&FeedRecord::Fat);
inline constexpr int Ash = of(&FeedRecord::Ash);
inline constexpr int CPDigest = of(&FeedRecord::CPDigest);
inline constexpr int NDFDigest = of(&FeedRecord::NDFDigest);
inline constexpr int FatDigest = of(&FeedRecord::FatDigest);
} // namespace OrdinaryRow

namespace CalfRow {
template <typename T> constexpr int of(T FeedRecord::*member) {
    return detail::rowOf(&FeedField::calfGrid, member);
}
inline constexpr int FeedName = of(&FeedRecord::FeedName);
inline constexpr int Category = of(&FeedRecord::Category);
inline constexpr int DE = of(&FeedRecord::cDE);
inline constexpr int NEm = of(&FeedRecord::cNEm);
inline constexpr int GE = of(&FeedRecord::cGE);
inline constexpr int ME = of(&FeedRecord::cME);
inline constexpr int NEg = of(&FeedRecord::cNEg);
inline constexpr int CP = of(&FeedRecord::cCP);
inline constexpr int Fat = of(&FeedRecord::cEE);
inline constexpr int Ash = of(&FeedRecord::Ash);
} // namespace CalfRow

// The name and category rows are the same in both layouts: the category chooses the layout.
static_assert(OrdinaryRow::FeedName == CalfRow::FeedName && OrdinaryRow::Category == CalfRow::Category);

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
