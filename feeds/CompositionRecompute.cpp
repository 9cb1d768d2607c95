/*
 * After an accepted edit of the composition grid, works out again the cells that depend on it.
 * compositionAfterEdit picks the path from the category cell: the ordinary path makes the forage
 * description follow the energy class and recomputes NDF digestibility, TDN and DE; the calf path
 * recomputes the five energy values. Each result goes back as two-decimal text. workedOut turns a
 * RuntimeError from a computation into UnworkableFeedValue, naming the row and the feed.
 * checkWorkableAfterEdit runs the same path on a CellsCopy with messages dropped, so the real grid
 * is untouched while each changed number is checked.
 */
#include "feeds/CompositionRecompute.h"

#include "common/NumberText.h"
#include "common/RuntimeError.h"
#include "feeds/CompositionLayouts.h"
#include "model/FeedEnergyEquations.h"
#include "state/FeedRecordRules.h"
#include "state/Vocabulary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace kestrav::feeds {

namespace {

// Matched against the edited row's label, not its row number; only these three labels start the
// sum check.
constexpr std::array<std::string_view, 3> PROTEIN_FRACTION_LABELS = {"Protein-A (%CP)", "Protein-B (%CP)",
                                                                     "Protein-C (%CP)"};
// Protein fractions whose sum is this close to 100 add up: two decimals each leave rounding behind.
constexpr float PROTEIN_SUM_TOLERANCE = 0.005f;

template <std::size_t N>
bool isOneOf(const std::string& label, const std::array<std::string_view, N>& labels) {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

// Text that cellNumber cannot read, an empty cell included, counts as 0 in every equation below.
float number(const CompositionCells& cells, int row) {
    return cellNumber(cells.value(row)).value_or(0.0f);
}

void writeNumber(CompositionCells& cells, int row, float value) {
    // Every computed value is written in the "0.00" pattern, which is why the protein sum
    // tolerance allows for two-decimal rounding.
    cells.setValue(row, patternText(value, "0.00"));
}

// The value of `row` as `compute` works it out; one that a float cannot hold (an arithmetic fault)
// is named by its row and the feed.
template <typename Compute> auto workedOut(const CompositionCells& cells, int row, Compute compute) {
    try {
        return compute();
    } catch (const RuntimeError&) {
        throw UnworkableFeedValue(cells.label(row), cells.value(OrdinaryRow::FeedName));
    }
}

// The grid's rows as texts, to work the values out on without touching the grid.
class CellsCopy : public CompositionCells {
  public:
    // Each label and value pair is copied once; after that, setValue changes only the copy's value
    // text.
    explicit CellsCopy(const CompositionCells& cells) {
        for (int r = 0; r < cells.rows(); ++r)
            m_rows.emplace_back(cells.label(r), cells.value(r));
    }
    int rows() const override { return static_cast<int>(m_rows.size()); }
    std::string label(int row) const override {
        // A row outside the copy reads as an empty string, and number() turns that into 0; writes
        // to such a row are ignored.
        return inside(row) ? m_rows[index(row)].first : std::string();
    }
    std::string value(int row) const override {
        return inside(row) ? m_rows[index(row)].second : std::string();
    }
    void setValue(int row, const std::string& text) override {
        if (inside(row)) m_rows[index(row)].second = text;
    }

  private:
    bool inside(int row) const { return row >= 0 && row < rows(); }
    static std::size_t index(int row) { return static_cast<std::size_t>(row); }
    std::vector<std::pair<std::string, std::string>> m_rows;
};

// The number field a row of a layout shows; none for a text row.
const FeedField* fieldShownOnRow(bool calfLayout, int row) {
    // The first field placed on the row decides the result: if that field is a text member, the
    // loop returns nullptr without looking at later fields.
    for (const FeedField& field : FEED_FIELDS)
        if ((calfLayout ? field.calfGrid : field.grid).row == row)
            return std::holds_alternative<float FeedRecord::*>(field.member) ? &field : nullptr;
    return nullptr;
}

// Any class other than exactly "Forage" forces "Concentrate". Changing to "Forage" turns a
// "Concentrate" description into "Dry" and keeps any other description, for example "Wet".
void followEnergyClass(CompositionCells& cells) {
    if (cells.value(OrdinaryRow::EnergyEqClass) != "Forage")
        cells.setValue(OrdinaryRow::ForageDescription, "Concentrate");
    else if (cells.value(OrdinaryRow::ForageDescription) == "Concentrate")
        cells.setValue(OrdinaryRow::ForageDescription, "Dry");
}

// Only the cells read here go into the record; every other member keeps its default. NDFDigest is
// set on f before f is passed whole to feedTdnDe.
void recomputeOrdinary(CompositionCells& cells) {
    FeedRecord f;
    f.Category = cells.value(OrdinaryRow::Category);
    f.EnergyEqClass = cells.value(OrdinaryRow::EnergyEqClass);
    f.PAF = number(cells, OrdinaryRow::PAF);
    f.NDF = number(cells, OrdinaryRow::NDF);
    f.Lignin = number(cells, OrdinaryRow::Lignin);
    f.CP = number(cells, OrdinaryRow::CP);
    f.NDFIP = number(cells, OrdinaryRow::NDFIP);
    f.ADFIP = number(cells, OrdinaryRow::ADFIP);
    f.Fat = number(cells, OrdinaryRow::Fat);
    f.Ash = number(cells, OrdinaryRow::Ash);
    f.CPDigest = number(cells, OrdinaryRow::CPDigest);
    f.FatDigest = number(cells, OrdinaryRow::FatDigest);
    // Computed afresh from the fibre, whatever the cell holds.
    f.NDFDigest = workedOut(cells, OrdinaryRow::NDFDigest, [&f] {
        // When NDF does not exceed NDFIP (for example NDF 30 and NDFIP 30), the result is 0 and
        // the equation is not called; an empty optional from the equation also gives 0.
        return f.NDF > f.NDFIP ? ndfDigestibilityFromComposition(f.NDF, f.NDFIP, f.Lignin).value_or(0.0f)
                               : 0.0f;
    });
    const FeedTdnDe values =
        workedOut(cells, OrdinaryRow::TDN, [&f] { return feedTdnDe(f, WithoutDigestibleNdf::GeneralRow); });
    // Nothing is written until both computations have returned, so a fault in either leaves all
    // three cells as they were.
    writeNumber(cells, OrdinaryRow::TDN, values.TDN);
    writeNumber(cells, OrdinaryRow::DE, values.DE);
    writeNumber(cells, OrdinaryRow::NDFDigest, f.NDFDigest);
}

// True when the layout's row exists and an edit of it works the energy values again.
bool recomputes(std::string_view category, int row) {
    // A row beyond the category's layout, or a negative row, never recomputes.
    const std::span<const CompositionRow> layout = compositionLayoutFor(category);
    return row >= 0 && row < static_cast<int>(layout.size()) &&
           layout[static_cast<std::size_t>(row)].recomputesEnergy;
}

// The description is fixed before the recompute, and the note is shown before it. The recompute
// and the protein check exclude each other: a row that recomputes energy never gets the sum
// warning.
void afterOrdinaryEdit(CompositionCells& cells, int row, const ShowEditMessage& show) {
    if (row == OrdinaryRow::EnergyEqClass) followEnergyClass(cells);
    const std::string label = cells.label(row);
    if (label == "NDF Digestibility")
        show({"Please Note", MessageIcon::Information, false,
              "Note:  NDF Digestibility is automatically computed from the feed's NDF, NDFIP and Lignin "
              "values.\r\nTherefore, if you change any of these values, NDF Digestibility will be "
              "re-computed."});
    if (recomputes(cells.value(OrdinaryRow::Category), row)) {
        recomputeOrdinary(cells);
    } else if (isOneOf(label, PROTEIN_FRACTION_LABELS)) {
        // For example, 30 + 50 + 19.99 = 99.99 is 0.01 off and warns, while 33.33 + 33.33 + 33.34
        // passes.
        const float sum = number(cells, OrdinaryRow::PrtB) + number(cells, OrdinaryRow::PrtA) +
                          number(cells, OrdinaryRow::PrtC);
        if (std::fabs(sum - 100.0f) > PROTEIN_SUM_TOLERANCE)
            show({"Warning", MessageIcon::Information, true,
                  "Protein Fractions A, B and C should sum to 100."});
    }
}

void afterCalfEdit(CompositionCells& cells, int row, const ShowEditMessage& show) {
    // A row that does not recompute returns before any warning, so a zero typed there is not
    // reported.
    if (!recomputes(cells.value(CalfRow::Category), row)) return;
    // The energy rows keep the value typed; CP, fat and ash give GE.
    constexpr std::array<std::pair<int, CalfEnergy>, 5> KEPT = {{{CalfRow::DE, CalfEnergy::DE},
                                                                 {CalfRow::NEm, CalfEnergy::NEm},
                                                                 {CalfRow::GE, CalfEnergy::GE},
                                                                 {CalfRow::ME, CalfEnergy::ME},
                                                                 {CalfRow::NEg, CalfEnergy::NEg}}};
    // If one of the five energy rows was edited, the other four follow from its typed number. An
    // edit of any other recomputing row derives all five from CP, Fat and Ash.
    const auto kept = std::find_if(KEPT.begin(), KEPT.end(), [row](const auto& k) { return k.first == row; });
    // GE is the largest of the five: it is the one that could not be held.
    const CalfFeedEnergies e = workedOut(cells, CalfRow::GE, [&] {
        return kept != KEPT.end()
                   ? calfEnergiesKeeping(kept->second, number(cells, row))
                   : calfEnergiesFromComposition(number(cells, CalfRow::CP), number(cells, CalfRow::Fat),
                                                 number(cells, CalfRow::Ash));
    });
    // The values stay computed from a zero; the user is told they will be wrong.
    if (number(cells, row) == 0) {
        // Only CP, Fat and Ash warn about a zero; a zero typed in an energy row is computed from
        // without any message.
        if (row == CalfRow::CP)
            show({"Warning", MessageIcon::None, false,
                  "Setting CP to zero will result in erroneous energy values."});
        else if (row == CalfRow::Fat)
            show({"Warning", MessageIcon::None, false,
                  "Setting Fat to zero will result in erroneous energy values."});
        else if (row == CalfRow::Ash)
            show({"Warning", MessageIcon::None, false,
                  "Setting Ash to zero will result in erroneous energy values.\r\n\r\n"
                  "If you are unsure of an appropriate value, we recommend 7%."});
    }
    // All five values are rewritten, the edited one included, so its text takes the "0.00" form.
    writeNumber(cells, CalfRow::DE, e.DE);
    writeNumber(cells, CalfRow::NEm, e.NEm);
    writeNumber(cells, CalfRow::GE, e.GE);
    writeNumber(cells, CalfRow::ME, e.ME);
    writeNumber(cells, CalfRow::NEg, e.NEg);
}

} // namespace

// The category is read at OrdinaryRow::Category to choose the path; the calf path itself reads
// CalfRow::Category.
void compositionAfterEdit(CompositionCells& cells, int row, const ShowEditMessage& show) {
    if (isCalfFeedCategory(cells.value(OrdinaryRow::Category)))
        afterCalfEdit(cells, row, show);
    else
        afterOrdinaryEdit(cells, row, show);
}

void checkWorkableAfterEdit(const CompositionCells& cells, int row, const std::string& typed) {
    CellsCopy trial(cells);
    trial.setValue(row, typed);
    // The empty handler drops every message, so the check shows no boxes; an UnworkableFeedValue
    // from workedOut passes straight out.
    compositionAfterEdit(trial, row, [](const EditMessage&) {});
    // What the edit wrote must be what a run takes, or every run after it would refuse the feed.
    const std::string category = trial.value(OrdinaryRow::Category);
    const bool calfLayout = isCalfFeedCategory(category);
    for (int r = 0; r < trial.rows(); ++r) {
        // Only rows whose text the edit changed are checked, including the typed row itself.
        if (trial.value(r) == cells.value(r)) continue;
        const FeedField* field = fieldShownOnRow(calfLayout, r);
        const std::optional<float> value = cellNumber(trial.value(r));
        // Text rows, and values that do not read as numbers, are skipped.
        if (field && value)
            refuseUnlessRunTakes(*field, category, trial.label(r), trial.value(OrdinaryRow::FeedName),
                                 *value);
    }
}

// True only for a calf category, and only when the edited row is its Category or CP row.
bool changesCalfDigestibleProtein(const CompositionCells& cells, int row) {
    return isCalfFeedCategory(cells.value(CalfRow::Category)) &&
           (row == CalfRow::Category || row == CalfRow::CP);
}

} // namespace kestrav::feeds
