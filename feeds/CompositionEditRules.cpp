/*
 * Applies the composition grid's edit rules. compositionBeforeEdit gives a cell its choice list
 * and refuses rows the user may not type, and compositionValidateEdit judges the typed text when
 * the edit ends. Both read the category cell to choose the calf or ordinary rules. A feed name is
 * first turned into the text a file holds, then checked for emptiness, duplicates and length, and
 * written into the current feed at once. A number is parsed and checked against its row's limits
 * and, for ordinary feeds, the fibre and protein relations. Each refusal is reported through the
 * show callback before the verdict returns.
 */
#include "feeds/CompositionEditRules.h"

#include "common/LineReader.h"
#include "common/NumberParse.h"
#include "common/RuntimeError.h"
#include "feeds/CompositionLayouts.h"
#include "feeds/CompositionRecompute.h"
#include "state/FeedRecordRules.h"
#include "state/Vocabulary.h"

#include <array>
#include <span>

namespace kestrav::feeds {

namespace {

// Categories the ordinary layout offers, in the order of its list; a calf feed may only become
// a milk feed.
constexpr std::string_view ORDINARY_CATEGORY_LIST =
    "Grass/Legume Forage|Grain Crop Forage|Energy Source|Fat|"
    "Plant Protein|Animal Protein|By-Product/Other|Vitamin/Mineral";
constexpr std::string_view CALF_CATEGORY_LIST = FeedCategories::CalfMilk;

// Characters, not bytes, of a UTF-8 text.
std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each ASCII byte and
    // each lead byte count once: the two bytes C3 A9 of "é" count 1.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// The lists follow the category and energy class cells as they stand. For example, a Fat feed's
// energy class row offers "Fat|Fatty Acid", and its forage description offers only "Concentrate"
// unless its class cell says Forage. Rows without a list get "" for free text.
std::string ordinaryComboList(const CompositionCells& cells, int row) {
    const std::string category = cells.value(OrdinaryRow::Category);
    if (row == OrdinaryRow::Category) return std::string(ORDINARY_CATEGORY_LIST);
    if (row == OrdinaryRow::EnergyEqClass) {
        if (category == FeedCategories::Fat) return "Fat|Fatty Acid";
        if (category == FeedCategories::VitaminMineral) return "Vitamin/Mineral";
        return "Forage|Concentrate|Animal";
    }
    if (row == OrdinaryRow::ForageDescription) {
        if (cells.value(OrdinaryRow::EnergyEqClass) == "Forage" && category != FeedCategories::VitaminMineral)
            return "Dry|Wet";
        return "Concentrate";
    }
    return {};
}

// Every refusal in compositionBeforeEdit shares this title and icon, with OK only.
EditMessage cannotEdit(const std::string& text) {
    return {"Cannot Edit Value", MessageIcon::Information, false, text};
}

// A verdict with no rename and no replacement cell text, accepted or not as given.
EditVerdict acceptedIf(bool accepted) {
    EditVerdict verdict;
    verdict.accepted = accepted;
    return verdict;
}

// The feed whose name the grid shows, or nullptr.
FeedRecord* currentFeed(SimulationState& s) {
    // CurrentFeed is one-based; any number outside 1..NumFeeds gives nullptr.
    return s.CurrentFeed >= 1 && s.CurrentFeed <= s.NumFeeds ? &s.feed(s.CurrentFeed) : nullptr;
}

// The name rules; true when the typed name may be taken as `held`, the name a file holds.
bool acceptsName(const std::string& typed, const std::string& held, SimulationState& s,
                 const ShowEditMessage& show) {
    // The held name, not the typed one, is tested, so each rule judges what the file would keep.
    if (held.empty()) {
        show({"Feed Name Missing", MessageIcon::Critical, false, "The feed name cannot be empty."});
        return false;
    }
    const FeedRecord* current = currentFeed(s);
    // When the held name equals the current feed's own name the duplicate search is skipped, so
    // keeping a name never clashes with itself; otherwise the first feed in s.Feeds holding that
    // name refuses it.
    if (!current || held != current->FeedName) {
        for (const FeedRecord& other : s.Feeds) {
            if (other.FeedName != held) continue;
            // A name that differs from another only in characters a file cannot hold would be that
            // name once saved: the two feeds could not be told apart after a reload.
            show({"Duplicate Feed Name Assigned", MessageIcon::Critical, false,
                  typed == held ? "The name you have given to this feed has already been assigned to "
                                  "another in the Feeds List.\rPlease rename it"
                                : "A simulation file holds this name as '" + held +
                                      "' (it cannot hold some of its characters), and that name has "
                                      "already been assigned to another in the Feeds List.\rPlease "
                                      "rename it"});
            return false;
        }
    }
    // Counted in characters, so a 30-letter name with accents passes although it takes more than
    // 30 bytes.
    if (characterCount(held) > MAX_FEED_NAME_LENGTH) {
        show({"Feed Name Too Long", MessageIcon::Critical, false,
              "The feed name cannot exceed 30 characters."});
        return false;
    }
    return true;
}

// The fibre and protein relations of an ordinary feed; true when `value` keeps them.
bool keepsRelations(const CompositionCells& cells, int row, float value, const ShowEditMessage& show) {
    // A related cell that is empty or not a number counts as 0, so an ADF of 5 against an empty
    // NDF cell is refused.
    const auto cell = [&cells](int r) { return cellNumber(cells.value(r)).value_or(0.0f); };
    switch (row) {
    case OrdinaryRow::ADF:
        if (value > cell(OrdinaryRow::NDF)) {
            show({"ADF Too High", MessageIcon::Information, false, "ADF cannot exceed NDF"});
            return false;
        }
        return true;
    case OrdinaryRow::Lignin:
        if (value > cell(OrdinaryRow::NDF)) {
            show({"Lignin Too High", MessageIcon::Information, false, "Lignin cannot exceed NDF"});
            return false;
        }
        return true;
    case OrdinaryRow::NDFIP:
    case OrdinaryRow::ADFIP: {
        const bool ndfip = row == OrdinaryRow::NDFIP;
        // The edited value stands in for its own cell and is added to the other insoluble protein
        // cell: NDFIP 4 with ADFIP 3 against CP 6 gives 7, which exceeds 6 and is refused.
        const float insoluble = value + cell(ndfip ? OrdinaryRow::ADFIP : OrdinaryRow::NDFIP);
        if (insoluble > cell(OrdinaryRow::CP)) {
            show({ndfip ? "NDFIP Too High" : "ADFIP Too High", MessageIcon::Information, false,
                  "NDFIP + ADFIP cannot exceed CP"});
            return false;
        }
        return true;
    }
    default:
        return true;
    }
}

// True when every value the edit works out again can be held; otherwise the value is named.
bool keepsWorkable(const CompositionCells& cells, int row, const std::string& typed,
                   const ShowEditMessage& show) {
    try {
        // A refusal carries a description naming the value that could not be worked out; it
        // becomes the box text.
        checkWorkableAfterEdit(cells, row, typed);
        return true;
    } catch (const UnworkableFeedValue& refused) {
        show({"Value Cannot Be Worked Out", MessageIcon::Information, false, refused.description()});
        return false;
    }
}

} // namespace

std::optional<float> cellNumber(std::string_view text) {
    try {
        // parseFloat reports bad text by throwing RuntimeError, which becomes an empty result so
        // callers test rather than catch.
        return parseFloat(text);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

EditStart compositionBeforeEdit(const CompositionCells& cells, int row, const ShowEditMessage& show) {
    const std::string category = cells.value(OrdinaryRow::Category);
    // A calf feed refuses no row, and only its category row has a list; every other calf row is
    // free text.
    if (isCalfFeedCategory(category))
        return {row == CalfRow::Category ? std::string(CALF_CATEGORY_LIST) : std::string(), false};

    EditStart start{ordinaryComboList(cells, row), false};
    const std::string label = cells.label(row);
    // These refusals match the label in column 0, not a row number; a refused start still carries
    // the row's combo list.
    if (label == "CP Digestibility" && category != FeedCategories::AnimalProtein) {
        show(cannotEdit("CP Digestibility is only alterable for Animal Protein feeds."));
        start.refused = true;
    } else if (label == "TDN (%DM)") {
        show(cannotEdit("TDN cannot be directly edited by the user ."));
        start.refused = true;
    } else if (label == "DE (Mcal/kg)") {
        show(cannotEdit("DE cannot be directly edited by the user ."));
        start.refused = true;
    }
    return start;
}

EditVerdict compositionValidateEdit(const CompositionCells& cells, int row, const std::string& typed,
                                    SimulationState& s, const ShowEditMessage& show) {
    const std::string category = cells.value(OrdinaryRow::Category);
    const std::span<const CompositionRow> layout = compositionLayoutFor(category);
    // A row outside the chosen layout gets a default verdict: accepted, with no rename and no
    // replacement text.
    if (row < 0 || row >= static_cast<int>(layout.size())) return {};

    if (row == OrdinaryRow::FeedName) {
        // What the user sees is what is saved and read back.
        const std::string held = fileLineText(typed);
        EditVerdict verdict;
        verdict.cellText = held;
        // An unchanged held name is accepted with the held text, skipping every name rule.
        if (held == cells.value(row)) return verdict;
        if (!acceptsName(typed, held, s, show)) return acceptedIf(false);
        FeedRecord* feed = currentFeed(s);
        // With no current feed the name is accepted into the cell but stored nowhere, and renamed
        // stays false.
        if (!feed) return verdict;
        feed->FeedName = held;
        verdict.renamed = true;
        return verdict;
    }

    // Only the rows that hold numbers have limits; a text row takes any text.
    const CompositionRow& shown = layout[static_cast<std::size_t>(row)];
    // Text rows skip limits and relations but must still leave the recomputed values workable.
    if (shown.format == CellFormat::Text) return acceptedIf(keepsWorkable(cells, row, typed, show));
    const std::optional<float> value = cellNumber(typed);
    // A typed text that is not a number is refused without a message.
    if (!value) return acceptedIf(false);
    EditVerdict verdict;
    const EditLimits& limits = shown.limits;
    // Both limit tests run, each with its own box; a value equal to a limit passes.
    if (*value < limits.low) {
        show({"Minimum Value Required", MessageIcon::Information, false,
              "This value must be greater than " + std::to_string(limits.low) + "."});
        verdict.accepted = false;
    }
    if (*value > limits.high) {
        show({"Maximum Value Exceeded", MessageIcon::Information, false,
              "This value must be less than " + std::to_string(limits.high) + "."});
        verdict.accepted = false;
    }
    // Checked even after a limit refused the value.
    if (!categoryMentionsCalfFeed(category) && !keepsRelations(cells, row, *value, show))
        verdict.accepted = false;
    // The workable check runs last and only on a value nothing else refused, so it adds a box only
    // when every other rule passed.
    if (verdict.accepted) verdict.accepted = keepsWorkable(cells, row, typed, show);
    return verdict;
}

} // namespace kestrav::feeds
