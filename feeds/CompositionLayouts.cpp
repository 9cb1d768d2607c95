#include "feeds/CompositionLayouts.h"

#include "common/NumberParse.h"
#include "common/NumberText.h"
#include "state/Vocabulary.h"

#include <array>

namespace kestrav::feeds {

namespace {

// The rows of one layout in grid order, from the fields FEED_FIELDS places in it. The ordinary
// layout runs the amino acids in the order users know (Cys has no row) and puts TDN and DE
// before the dry matter; a calf feed's energies run DE, NEm, GE, ME, NEg and its ash is in Ash.
template <std::size_t N> constexpr std::array<CompositionRow, N> layoutOf(FeedGridRow FeedField::*layout) {
    std::array<CompositionRow, N> rows{};
    std::array<bool, N> filled{};
    for (const FeedField& field : FEED_FIELDS) {
        const FeedGridRow& place = field.*layout;
        if (place.row < 0) continue;
        if (place.row >= static_cast<int>(N) || filled[place.row]) throw "two fields on one row of a layout";
        filled[place.row] = true;
        // A calf row without a label of its own takes the ordinary one.
        const std::string_view label = place.label.empty() ? field.grid.label : place.label;
        if (label.empty()) throw "a row without a label";
        CompositionRow& row = rows[place.row];
        row.label = label;
        row.limits = field.editLimits;
        row.recomputesEnergy = field.recomputesEnergy;
        // holds_alternative and get, not get_if: see holds() on building tables at compile time.
        if (std::holds_alternative<std::string FeedRecord::*>(field.member)) {
            row.field = std::get<std::string FeedRecord::*>(field.member);
            row.format = CellFormat::Text;
        } else if (std::holds_alternative<float FeedRecord::*>(field.member)) {
            row.field = std::get<float FeedRecord::*>(field.member);
            if (field.gridDecimals != 2 && field.gridDecimals != 4)
                throw "the grid shows two or four decimals";
            row.format = field.gridDecimals == 4 ? CellFormat::FourDecimals : CellFormat::TwoDecimals;
        } else {
            throw "the grid shows texts and 32-bit floats only";
        }
    }
    for (bool f : filled)
        if (!f) throw "a row of a layout without a field";
    return rows;
}

constexpr auto ORDINARY_LAYOUT = layoutOf<ORDINARY_ROW_COUNT>(&FeedField::grid);
constexpr auto CALF_LAYOUT = layoutOf<CALF_ROW_COUNT>(&FeedField::calfGrid);

const char* patternOf(CellFormat format) {
    return format == CellFormat::FourDecimals ? "0.0000" : "0.00";
}

} // namespace

std::span<const CompositionRow> ordinaryLayout() {
    return ORDINARY_LAYOUT;
}

std::span<const CompositionRow> calfLayout() {
    return CALF_LAYOUT;
}

std::span<const CompositionRow> compositionLayoutFor(std::string_view category) {
    return isCalfFeedCategory(category) ? calfLayout() : ordinaryLayout();
}

std::string compositionCellText(const FeedRecord& feed, const CompositionRow& row) {
    if (const auto* text = std::get_if<std::string FeedRecord::*>(&row.field)) return feed.*(*text);
    return patternText(feed.*std::get<float FeedRecord::*>(row.field), patternOf(row.format));
}

void storeCompositionCellText(FeedRecord& feed, const CompositionRow& row, std::string_view text) {
    if (const auto* member = std::get_if<std::string FeedRecord::*>(&row.field))
        feed.*(*member) = std::string(text);
    else
        feed.*std::get<float FeedRecord::*>(row.field) = parseFloat(text);
}

} // namespace kestrav::feeds
