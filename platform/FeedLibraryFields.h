/*
 * Describes each column of the feed library table as a name and a value kind, in table order, in a
 * compile-time array. A linear lookup maps an exact name to its position. The first six of the 78
 * entries are five text columns and one Boolean; the remaining 72 are numbers.
 */
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The fields of the feed library's table "Feed Library", by their exact names. Every column name
// the store puts into SQL comes from this list.
namespace kestrav {

// The kind a column's values are stored as. Float covers every numeric column, and Boolean is used
// only by "Read Only".
enum class FeedLibraryFieldKind { Text, Boolean, Float };

// One column: its exact table name and its kind. The name views a string literal, so it stays
// valid for the whole run of the program.
struct FeedLibraryField {
    std::string_view name;
    FeedLibraryFieldKind kind;
};

inline constexpr std::string_view FEED_LIBRARY_TABLE = "Feed Library";

namespace detail {
// Shorthand builders that keep the array below readable. The single Boolean column is written out
// in full.
inline constexpr FeedLibraryField text(std::string_view name) {
    return {name, FeedLibraryFieldKind::Text};
}
inline constexpr FeedLibraryField number(std::string_view name) {
    return {name, FeedLibraryFieldKind::Float};
}
} // namespace detail

// In table order. Numbers are in the units of the FeedRecord field each one holds.
inline constexpr std::array<FeedLibraryField, 78> FEED_LIBRARY_FIELDS = {{
    detail::text("Feed Name"),
    detail::text("IFN"),
    detail::text("Category"),
    {"Read Only", FeedLibraryFieldKind::Boolean},
    detail::text("Energy Eq Class"),
    detail::text("Forage Description"),
    detail::number("PAF"),
    detail::number("TDN (%DM)"),
    detail::number("DE (Mcal/kg)"),
    detail::number("DM (%AF)"),
    detail::number("NDF (%DM)"),
    detail::number("ADF (%DM)"),
    detail::number("Lignin (%DM)"),
    detail::number("CP (%DM)"),
    detail::number("NDFIP (%DM)"),
    detail::number("ADFIP (%DM)"),
    detail::number("Prt-A (%CP)"),
    detail::number("Prt-B (%CP)"),
    detail::number("Prt-C (%CP)"),
    detail::number("Kd (1/hr)"),
    detail::number("RUP Digest (%)"),
    detail::number("Fat (%DM)"),
    detail::number("Ash (%DM)"),
    detail::number("Ca (%DM)"),
    detail::number("P (%DM)"),
    detail::number("Mg (%DM)"),
    detail::number("Cl (%DM)"),
    detail::number("K (%DM)"),
    detail::number("Na (%DM)"),
    detail::number("S (%DM)"),
    detail::number("Co (mg/kg)"),
    detail::number("Cu (mg/kg)"),
    detail::number("I (mg/kg)"),
    detail::number("Fe (mg/kg)"),
    detail::number("Mn (mg/kg)"),
    detail::number("Se (mg/kg)"),
    detail::number("Zn (mg/kg)"),
    detail::number("Vit-A (1000 IU/kg)"),
    detail::number("Vit-D (1000 IU/kg)"),
    detail::number("Vit-E (IU/kg)"),
    detail::number("Arg (%CP)"),
    detail::number("His (%CP)"),
    detail::number("Ile (%CP)"),
    detail::number("Leu (%CP)"),
    detail::number("Lys (%CP)"),
    detail::number("Met (%CP)"),
    detail::number("Cys (%CP)"),
    detail::number("Phe (%CP)"),
    detail::number("Thr (%CP)"),
    detail::number("Trp (%CP)"),
    detail::number("Val (%CP)"),
    detail::number("Ca-Bio (g/g)"),
    detail::number("P-Bio (g/g)"),
    detail::number("Mg-Bio (g/g)"),
    detail::number("Cl-Bio (g/g)"),
    detail::number("K-Bio (g/g)"),
    detail::number("Na-Bio (g/g)"),
    detail::number("S-Bio (g/g)"),
    detail::number("Co-Bio (g/g)"),
    detail::number("Cu-Bio (g/g)"),
    detail::number("I-Bio (g/g)"),
    detail::number("Fe-Bio (g/g)"),
    detail::number("Mn-Bio (g/g)"),
    detail::number("Se-Bio (g/g)"),
    detail::number("Zn-Bio (g/g)"),
    detail::number("NFC Digest"),
    detail::number("CP Digest"),
    detail::number("NDF Digest"),
    detail::number("Fat Digest"),
    detail::number("cDM (%)"),
    detail::number("cGE (Mcal/kg)"),
    detail::number("cDE (Mcal/kg)"),
    detail::number("cME (Mcal/kg)"),
    detail::number("cNEm (Mcal/kg)"),
    detail::number("cNEg (Mcal/kg)"),
    detail::number("cCP (%DM)"),
    detail::number("cEE (%DM)"),
    detail::number("cAsh (%DM)"),
}};

// Position of a field in FEED_LIBRARY_FIELDS; empty for a name that is not a field (exact match).
constexpr std::optional<std::size_t> feedLibraryFieldIndex(std::string_view name) {
    // Scans all 78 entries in order. Being constexpr, it can resolve a literal name at compile
    // time. Example: "IFN" gives 1, while "ifn" gives nothing because the comparison is
    // case-sensitive.
    for (std::size_t i = 0; i < FEED_LIBRARY_FIELDS.size(); ++i)
        if (FEED_LIBRARY_FIELDS[i].name == name) return i;
    return std::nullopt;
}

} // namespace kestrav
