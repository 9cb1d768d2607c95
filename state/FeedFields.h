#pragma once

#include "state/FeedRecord.h"
#include "state/FieldMember.h"

#include <array>
#include <cstddef>
#include <string_view>

// The fields of FeedRecord, described once: the simulation file's feed block, the feed library's
// columns with their read and write rules, and the test fixtures all walk this table. Adding a
// stored field is one row here plus its member in FeedRecord.
namespace kestrav {

// For which feeds the feed library keeps a column: calf feeds (the three calf categories),
// ordinary feeds, all feeds, or none (not a library field).
enum class FeedKinds { None, Ordinary, Calf, All };

struct FeedField {
    std::string_view name; // the member's name
    FieldMember<FeedRecord> member;
    std::string_view unit = {};          // per kg of dry matter unless said otherwise; empty for texts
    int fileLine = 0;                    // line in a feed block of the simulation file, 1-79; 0: not stored
    std::string_view libraryColumn = {}; // column of the table "Feed Library"; empty: none
    FeedKinds libraryKinds = FeedKinds::None;
    bool readFromLibrary = true;          // false: written to the library, never read back
    std::string_view libraryDefault = {}; // a text column's value when the library holds none
};

inline constexpr std::size_t FEED_LIBRARY_COLUMN_COUNT = 78;
inline constexpr std::size_t FEED_FILE_LINE_COUNT = 79;

// clang-format off
// The library's columns first, in the table's order; then the fields it does not keep. A calf
// feed keeps its ash in Ash, so Ash has two columns: "Ash (%DM)" and, for calf feeds, "cAsh (%DM)".
inline constexpr std::array<FeedField, 88> FEED_FIELDS = [] {
    using F = FeedRecord;
    using enum FeedKinds;
    return std::array<FeedField, 88>{{
        {.name = "FeedName", .member = &F::FeedName, .fileLine = 1, .libraryColumn = "Feed Name", .libraryKinds = All},
        {.name = "IFN", .member = &F::IFN, .fileLine = 4, .libraryColumn = "IFN", .libraryKinds = All, .libraryDefault = "None"},
        {.name = "Category", .member = &F::Category, .fileLine = 3, .libraryColumn = "Category", .libraryKinds = All},
        {.name = "ReadOnly", .member = &F::ReadOnly, .fileLine = 2, .libraryColumn = "Read Only", .libraryKinds = All},
        {.name = "EnergyEqClass", .member = &F::EnergyEqClass, .fileLine = 5, .libraryColumn = "Energy Eq Class", .libraryKinds = Ordinary},
        {.name = "ForageDescription", .member = &F::ForageDescription, .fileLine = 6, .libraryColumn = "Forage Description", .libraryKinds = Ordinary},
        {.name = "PAF", .member = &F::PAF, .unit = "factor", .fileLine = 7, .libraryColumn = "PAF", .libraryKinds = Ordinary},
        {.name = "TDN", .member = &F::TDN, .unit = "% DM", .fileLine = 8, .libraryColumn = "TDN (%DM)", .libraryKinds = Ordinary},
        {.name = "DE", .member = &F::DE, .unit = "Mcal/kg DM", .fileLine = 9, .libraryColumn = "DE (Mcal/kg)", .libraryKinds = Ordinary},
        {.name = "DM", .member = &F::DM, .unit = "% as fed", .fileLine = 10, .libraryColumn = "DM (%AF)", .libraryKinds = Ordinary},
        {.name = "NDF", .member = &F::NDF, .unit = "% DM", .fileLine = 11, .libraryColumn = "NDF (%DM)", .libraryKinds = Ordinary},
        {.name = "ADF", .member = &F::ADF, .unit = "% DM", .fileLine = 12, .libraryColumn = "ADF (%DM)", .libraryKinds = Ordinary},
        {.name = "Lignin", .member = &F::Lignin, .unit = "% DM", .fileLine = 13, .libraryColumn = "Lignin (%DM)", .libraryKinds = Ordinary},
        {.name = "CP", .member = &F::CP, .unit = "% DM", .fileLine = 14, .libraryColumn = "CP (%DM)", .libraryKinds = Ordinary},
        {.name = "NDFIP", .member = &F::NDFIP, .unit = "% DM", .fileLine = 15, .libraryColumn = "NDFIP (%DM)", .libraryKinds = Ordinary},
        {.name = "ADFIP", .member = &F::ADFIP, .unit = "% DM", .fileLine = 16, .libraryColumn = "ADFIP (%DM)", .libraryKinds = Ordinary},
        {.name = "PrtA", .member = &F::PrtA, .unit = "% CP", .fileLine = 17, .libraryColumn = "Prt-A (%CP)", .libraryKinds = Ordinary},
        {.name = "PrtB", .member = &F::PrtB, .unit = "% CP", .fileLine = 18, .libraryColumn = "Prt-B (%CP)", .libraryKinds = Ordinary},
        {.name = "PrtC", .member = &F::PrtC, .unit = "% CP", .fileLine = 19, .libraryColumn = "Prt-C (%CP)", .libraryKinds = Ordinary},
        {.name = "Kd", .member = &F::Kd, .unit = "%/h", .fileLine = 20, .libraryColumn = "Kd (1/hr)", .libraryKinds = Ordinary},
        {.name = "RUPDigest", .member = &F::RUPDigest, .unit = "%", .fileLine = 21, .libraryColumn = "RUP Digest (%)", .libraryKinds = Ordinary},
        {.name = "Fat", .member = &F::Fat, .unit = "% DM", .fileLine = 22, .libraryColumn = "Fat (%DM)", .libraryKinds = Ordinary},
        {.name = "Ash", .member = &F::Ash, .unit = "% DM", .fileLine = 23, .libraryColumn = "Ash (%DM)", .libraryKinds = Ordinary},
        {.name = "Ca", .member = &F::Ca, .unit = "% DM", .fileLine = 24, .libraryColumn = "Ca (%DM)", .libraryKinds = All},
        {.name = "P", .member = &F::P, .unit = "% DM", .fileLine = 26, .libraryColumn = "P (%DM)", .libraryKinds = All},
        {.name = "Mg", .member = &F::Mg, .unit = "% DM", .fileLine = 28, .libraryColumn = "Mg (%DM)", .libraryKinds = All},
        {.name = "Cl", .member = &F::Cl, .unit = "% DM", .fileLine = 30, .libraryColumn = "Cl (%DM)", .libraryKinds = All},
        {.name = "K", .member = &F::K, .unit = "% DM", .fileLine = 32, .libraryColumn = "K (%DM)", .libraryKinds = All},
        {.name = "Na", .member = &F::Na, .unit = "% DM", .fileLine = 34, .libraryColumn = "Na (%DM)", .libraryKinds = All},
        {.name = "S", .member = &F::S, .unit = "% DM", .fileLine = 36, .libraryColumn = "S (%DM)", .libraryKinds = All},
        {.name = "Co", .member = &F::Co, .unit = "mg/kg DM", .fileLine = 38, .libraryColumn = "Co (mg/kg)", .libraryKinds = All},
        {.name = "Cu", .member = &F::Cu, .unit = "mg/kg DM", .fileLine = 40, .libraryColumn = "Cu (mg/kg)", .libraryKinds = All},
        {.name = "I", .member = &F::I, .unit = "mg/kg DM", .fileLine = 42, .libraryColumn = "I (mg/kg)", .libraryKinds = All},
        {.name = "Fe", .member = &F::Fe, .unit = "mg/kg DM", .fileLine = 44, .libraryColumn = "Fe (mg/kg)", .libraryKinds = All},
        {.name = "Mn", .member = &F::Mn, .unit = "mg/kg DM", .fileLine = 46, .libraryColumn = "Mn (mg/kg)", .libraryKinds = All},
        {.name = "Se", .member = &F::Se, .unit = "mg/kg DM", .fileLine = 48, .libraryColumn = "Se (mg/kg)", .libraryKinds = All},
        {.name = "Zn", .member = &F::Zn, .unit = "mg/kg DM", .fileLine = 50, .libraryColumn = "Zn (mg/kg)", .libraryKinds = All},
        {.name = "VitA", .member = &F::VitA, .unit = "1000 IU/kg DM", .fileLine = 52, .libraryColumn = "Vit-A (1000 IU/kg)", .libraryKinds = All},
        {.name = "VitD", .member = &F::VitD, .unit = "1000 IU/kg DM", .fileLine = 53, .libraryColumn = "Vit-D (1000 IU/kg)", .libraryKinds = All},
        {.name = "VitE", .member = &F::VitE, .unit = "IU/kg DM", .fileLine = 54, .libraryColumn = "Vit-E (IU/kg)", .libraryKinds = All},
        {.name = "Arg", .member = &F::Arg, .unit = "% CP", .fileLine = 55, .libraryColumn = "Arg (%CP)", .libraryKinds = Ordinary},
        {.name = "His", .member = &F::His, .unit = "% CP", .fileLine = 56, .libraryColumn = "His (%CP)", .libraryKinds = Ordinary},
        {.name = "Ile", .member = &F::Ile, .unit = "% CP", .fileLine = 57, .libraryColumn = "Ile (%CP)", .libraryKinds = Ordinary},
        {.name = "Leu", .member = &F::Leu, .unit = "% CP", .fileLine = 58, .libraryColumn = "Leu (%CP)", .libraryKinds = Ordinary},
        {.name = "Lys", .member = &F::Lys, .unit = "% CP", .fileLine = 59, .libraryColumn = "Lys (%CP)", .libraryKinds = Ordinary},
        {.name = "Met", .member = &F::Met, .unit = "% CP", .fileLine = 60, .libraryColumn = "Met (%CP)", .libraryKinds = Ordinary},
        {.name = "Cys", .member = &F::Cys, .unit = "% CP", .libraryColumn = "Cys (%CP)", .libraryKinds = Ordinary, .readFromLibrary = false},
        {.name = "Phe", .member = &F::Phe, .unit = "% CP", .fileLine = 61, .libraryColumn = "Phe (%CP)", .libraryKinds = Ordinary},
        {.name = "Thr", .member = &F::Thr, .unit = "% CP", .fileLine = 62, .libraryColumn = "Thr (%CP)", .libraryKinds = Ordinary},
        {.name = "Trp", .member = &F::Trp, .unit = "% CP", .fileLine = 63, .libraryColumn = "Trp (%CP)", .libraryKinds = Ordinary},
        {.name = "Val", .member = &F::Val, .unit = "% CP", .fileLine = 64, .libraryColumn = "Val (%CP)", .libraryKinds = Ordinary},
        {.name = "CaBio", .member = &F::CaBio, .unit = "g/g", .fileLine = 25, .libraryColumn = "Ca-Bio (g/g)", .libraryKinds = All},
        {.name = "PBio", .member = &F::PBio, .unit = "g/g", .fileLine = 27, .libraryColumn = "P-Bio (g/g)", .libraryKinds = All},
        {.name = "MgBio", .member = &F::MgBio, .unit = "g/g", .fileLine = 29, .libraryColumn = "Mg-Bio (g/g)", .libraryKinds = All},
        {.name = "ClBio", .member = &F::ClBio, .unit = "g/g", .fileLine = 31, .libraryColumn = "Cl-Bio (g/g)", .libraryKinds = All},
        {.name = "KBio", .member = &F::KBio, .unit = "g/g", .fileLine = 33, .libraryColumn = "K-Bio (g/g)", .libraryKinds = All},
        {.name = "NaBio", .member = &F::NaBio, .unit = "g/g", .fileLine = 35, .libraryColumn = "Na-Bio (g/g)", .libraryKinds = All},
        {.name = "SBio", .member = &F::SBio, .unit = "g/g", .fileLine = 37, .libraryColumn = "S-Bio (g/g)", .libraryKinds = All},
        {.name = "CoBio", .member = &F::CoBio, .unit = "g/g", .fileLine = 39, .libraryColumn = "Co-Bio (g/g)", .libraryKinds = All},
        {.name = "CuBio", .member = &F::CuBio, .unit = "g/g", .fileLine = 41, .libraryColumn = "Cu-Bio (g/g)", .libraryKinds = All},
        {.name = "IBio", .member = &F::IBio, .unit = "g/g", .fileLine = 43, .libraryColumn = "I-Bio (g/g)", .libraryKinds = All},
        {.name = "FeBio", .member = &F::FeBio, .unit = "g/g", .fileLine = 45, .libraryColumn = "Fe-Bio (g/g)", .libraryKinds = All},
        {.name = "MnBio", .member = &F::MnBio, .unit = "g/g", .fileLine = 47, .libraryColumn = "Mn-Bio (g/g)", .libraryKinds = All},
        {.name = "SeBio", .member = &F::SeBio, .unit = "g/g", .fileLine = 49, .libraryColumn = "Se-Bio (g/g)", .libraryKinds = All},
        {.name = "ZnBio", .member = &F::ZnBio, .unit = "g/g", .fileLine = 51, .libraryColumn = "Zn-Bio (g/g)", .libraryKinds = All},
        {.name = "NFCDigest", .member = &F::NFCDigest, .unit = "fraction", .fileLine = 65, .libraryColumn = "NFC Digest", .libraryKinds = Ordinary},
        {.name = "CPDigest", .member = &F::CPDigest, .unit = "fraction", .fileLine = 66, .libraryColumn = "CP Digest", .libraryKinds = Ordinary},
        {.name = "NDFDigest", .member = &F::NDFDigest, .unit = "fraction", .fileLine = 67, .libraryColumn = "NDF Digest", .libraryKinds = Ordinary},
        {.name = "FatDigest", .member = &F::FatDigest, .unit = "fraction", .fileLine = 68, .libraryColumn = "Fat Digest", .libraryKinds = Ordinary},
        {.name = "cDM", .member = &F::cDM, .unit = "% as fed", .fileLine = 76, .libraryColumn = "cDM (%)", .libraryKinds = Calf},
        {.name = "cGE", .member = &F::cGE, .unit = "Mcal/kg DM", .fileLine = 69, .libraryColumn = "cGE (Mcal/kg)", .libraryKinds = Calf},
        {.name = "cDE", .member = &F::cDE, .unit = "Mcal/kg DM", .fileLine = 70, .libraryColumn = "cDE (Mcal/kg)", .libraryKinds = Calf},
        {.name = "cME", .member = &F::cME, .unit = "Mcal/kg DM", .fileLine = 71, .libraryColumn = "cME (Mcal/kg)", .libraryKinds = Calf},
        {.name = "cNEm", .member = &F::cNEm, .unit = "Mcal/kg DM", .fileLine = 72, .libraryColumn = "cNEm (Mcal/kg)", .libraryKinds = Calf},
        {.name = "cNEg", .member = &F::cNEg, .unit = "Mcal/kg DM", .fileLine = 73, .libraryColumn = "cNEg (Mcal/kg)", .libraryKinds = Calf},
        {.name = "cCP", .member = &F::cCP, .unit = "% DM", .fileLine = 74, .libraryColumn = "cCP (%DM)", .libraryKinds = Calf},
        {.name = "cEE", .member = &F::cEE, .unit = "% DM", .fileLine = 77, .libraryColumn = "cEE (%DM)", .libraryKinds = Calf},
        {.name = "Ash", .member = &F::Ash, .unit = "% DM", .libraryColumn = "cAsh (%DM)", .libraryKinds = Calf},
        {.name = "Amount", .member = &F::Amount, .unit = "kg DM/day", .fileLine = 79},
        {.name = "cDigestibleCP", .member = &F::cDigestibleCP, .unit = "% DM", .fileLine = 75},
        {.name = "cAsh", .member = &F::cAsh, .unit = "% DM", .fileLine = 78},
        {.name = "TDNp", .member = &F::TDNp, .unit = "% DM"},
        {.name = "DEp", .member = &F::DEp, .unit = "Mcal/kg DM"},
        {.name = "ME1x", .member = &F::ME1x, .unit = "Mcal/kg DM"},
        {.name = "MEp", .member = &F::MEp, .unit = "Mcal/kg DM"},
        {.name = "NElp", .member = &F::NElp, .unit = "Mcal/kg DM"},
        {.name = "NEg", .member = &F::NEg, .unit = "Mcal/kg DM"},
        {.name = "NEm", .member = &F::NEm, .unit = "Mcal/kg DM"},
    }};
}();
// clang-format on

// The feed block of the simulation file: the member on each line, in line order.
inline constexpr std::array<FieldMember<FeedRecord>, FEED_FILE_LINE_COUNT> FEED_FILE_LINES = [] {
    std::array<FieldMember<FeedRecord>, FEED_FILE_LINE_COUNT> lines{};
    std::array<bool, FEED_FILE_LINE_COUNT> filled{};
    for (const FeedField& field : FEED_FIELDS) {
        if (field.fileLine == 0) continue;
        if (filled[field.fileLine - 1]) throw "two fields on one line of a feed block";
        filled[field.fileLine - 1] = true;
        lines[field.fileLine - 1] = field.member;
    }
    for (bool f : filled)
        if (!f) throw "a line of a feed block without a field";
    return lines;
}();

// True when the library keeps `field` for a feed of this kind (calf or ordinary).
constexpr bool keptInLibraryFor(const FeedField& field, bool calfFeed) {
    return field.libraryKinds == FeedKinds::All ||
           field.libraryKinds == (calfFeed ? FeedKinds::Calf : FeedKinds::Ordinary);
}

} // namespace kestrav
