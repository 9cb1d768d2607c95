#include "library/FeedValuesTable.h"

#include "common/NumberParse.h"
#include "common/NumberText.h"
#include "state/Vocabulary.h"

#include <variant>

namespace kestrav::library {

namespace {

// Whose value is the library column of the same name for both kinds of feed.
constexpr FeedValueColumn same(std::string_view name) {
    return {name, name, name};
}
// Shown for an ordinary feed only.
constexpr FeedValueColumn ordinaryOnly(std::string_view header, std::string_view column) {
    return {header, column, {}};
}
constexpr FeedValueColumn ordinaryOnly(std::string_view name) {
    return ordinaryOnly(name, name);
}
// Shown for a calf feed only.
constexpr FeedValueColumn calfOnly(std::string_view header, std::string_view column) {
    return {header, {}, column};
}

// The library value as an entry; a value that cannot be read leaves the entry empty.
std::string entryOf(const FeedLibrary& library, std::string_view column) {
    try {
        const FeedLibraryValue value = library.field(column);
        if (const auto* text = std::get_if<std::string>(&value)) return *text;
        if (const auto* number = std::get_if<float>(&value)) return generalText(*number);
        if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    } catch (const RuntimeError&) {
    }
    return {};
}

} // namespace

// clang-format off
const std::array<FeedValueColumn, FEED_VALUE_COLUMN_COUNT> FEED_VALUE_COLUMNS = {{
    same("Feed Name"),
    {"Int-Feed-Num", "IFN", "IFN"},
    same("Category"),
    ordinaryOnly("Energy Equation Class", "Energy Eq Class"),
    ordinaryOnly("Forage Description"),
    ordinaryOnly("PAF"),
    ordinaryOnly("TDN (%DM)"),
    {"DE (Mcal/kg)", "DE (Mcal/kg)", "cDE (Mcal/kg)"},
    {"DM (%As-Fed)", "DM (%AF)", "cDM (%)"},
    ordinaryOnly("NDF (%DM)"), ordinaryOnly("ADF (%DM)"), ordinaryOnly("Lignin (%DM)"),
    {"CP (%DM)", "CP (%DM)", "cCP (%DM)"},
    ordinaryOnly("NDFIP (%DM)"), ordinaryOnly("ADFIP (%DM)"),
    ordinaryOnly("Prt-A (%CP)"), ordinaryOnly("Prt-B (%CP)"), ordinaryOnly("Prt-C (%CP)"),
    ordinaryOnly("Protein Digestion Rate (%/hr)", "Kd (1/hr)"),
    ordinaryOnly("RUP Digestibility (%)", "RUP Digest (%)"),
    {"Fat (%DM)", "Fat (%DM)", "cEE (%DM)"},
    {"Ash (%DM)", "Ash (%DM)", "cAsh (%DM)"},
    ordinaryOnly("CP Digestibility (g/g)", "CP Digest"),
    ordinaryOnly("NDF Digestibility (g/g)", "NDF Digest"),
    ordinaryOnly("Fat Digestibility (g/g)", "Fat Digest"),
    same("Ca (%DM)"), same("P (%DM)"), same("Mg (%DM)"), same("Cl (%DM)"),
    same("K (%DM)"), same("Na (%DM)"), same("S (%DM)"),
    same("Co (mg/kg)"), same("Cu (mg/kg)"), same("I (mg/kg)"), same("Fe (mg/kg)"),
    same("Mn (mg/kg)"), same("Se (mg/kg)"), same("Zn (mg/kg)"),
    same("Vit-A (1000 IU/kg)"), same("Vit-D (1000 IU/kg)"), same("Vit-E (IU/kg)"),
    ordinaryOnly("Ca-Bio (g/g)"), ordinaryOnly("P-Bio (g/g)"), ordinaryOnly("Mg-Bio (g/g)"),
    ordinaryOnly("Cl-Bio (g/g)"), ordinaryOnly("K-Bio (g/g)"), ordinaryOnly("Na-Bio (g/g)"),
    ordinaryOnly("S-Bio (g/g)"), ordinaryOnly("Co-Bio (g/g)"), ordinaryOnly("Cu-Bio (g/g)"),
    ordinaryOnly("I-Bio (g/g)"), ordinaryOnly("Fe-Bio (g/g)"), ordinaryOnly("Mn-Bio (g/g)"),
    ordinaryOnly("Se-Bio (g/g)"), ordinaryOnly("Zn-Bio (g/g)"),
    ordinaryOnly("Arg (%CP)"), ordinaryOnly("His (%CP)"), ordinaryOnly("Ile (%CP)"),
    ordinaryOnly("Leu (%CP)"), ordinaryOnly("Lys (%CP)"), ordinaryOnly("Met (%CP)"),
    ordinaryOnly("Phe (%CP)"), ordinaryOnly("Thr (%CP)"), ordinaryOnly("Trp (%CP)"),
    ordinaryOnly("Val (%CP)"),
    calfOnly("GE (Mcal/kg)", "cGE (Mcal/kg)"),
    calfOnly("ME (Mcal/kg)", "cME (Mcal/kg)"),
    calfOnly("NEm (Mcal/kg)", "cNEm (Mcal/kg)"),
    calfOnly("NEg (Mcal/kg)", "cNEg (Mcal/kg)"),
}};
// clang-format on

FeedValueRow feedValueHeaderRow() {
    FeedValueRow row;
    for (std::size_t c = 0; c < row.size(); ++c)
        row[c] = FEED_VALUE_COLUMNS[c].header;
    return row;
}

FeedValueRow readFeedValueRow(const FeedLibrary& library) {
    // A Null or unreadable category counts as an ordinary feed.
    const bool calf = isCalfFeedCategory(entryOf(library, "Category"));
    FeedValueRow row;
    for (std::size_t c = 0; c < row.size(); ++c) {
        const std::string_view column = calf ? FEED_VALUE_COLUMNS[c].calf : FEED_VALUE_COLUMNS[c].ordinary;
        if (column.empty()) {
            row[c] = NOT_APPLICABLE;
            continue;
        }
        if (c == IFN_COLUMN) {
            // Only a Null (or unreadable) number is "None": an empty text stays empty.
            bool isNull = true;
            try {
                const FeedLibraryValue value = library.field(column);
                isNull = std::holds_alternative<std::monostate>(value);
            } catch (const RuntimeError&) {
            }
            row[c] = isNull ? "None" : entryOf(library, column);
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
