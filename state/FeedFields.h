#pragma once

#include "state/FeedRecord.h"
#include "state/FieldMember.h"
#include "state/Vocabulary.h"

#include <array>
#include <cstddef>
#include <string_view>

// The fields of FeedRecord, described once: the simulation file's feed block, the feed library's
// columns with their read and write rules, the two composition grids with their labels, decimals,
// limits and recomputation, the feed selection dialog's values grid, the model's check of a run's
// feeds and the test fixtures all walk this table. Adding a stored field is one row here plus its
// member in FeedRecord.
namespace kestrav {

// For which feeds the feed library keeps a column: calf feeds (the three calf categories),
// ordinary feeds, all feeds, or none (not a library field).
enum class FeedKinds { None, Ordinary, Calf, All };

// Lowest and highest value the composition grid accepts for a number, both included.
struct FeedEditLimits {
    long low = 0;
    long high = 0;

    bool operator==(const FeedEditLimits&) const = default;
};

namespace FeedLimits {
inline constexpr FeedEditLimits PERCENT{0, 100};
inline constexpr FeedEditLimits FRACTION{0, 1};
inline constexpr FeedEditLimits DRY_MATTER{1, 100};
// 625 is pure nitrogen x 6.25: non-protein nitrogen sources such as urea go far beyond 100.
inline constexpr FeedEditLimits CRUDE_PROTEIN{0, 625};
inline constexpr FeedEditLimits DIGESTION_RATE{0, 500};
inline constexpr FeedEditLimits ENERGY{0, 1000};
inline constexpr FeedEditLimits VITAMIN{0, 500000};
inline constexpr FeedEditLimits UNBOUNDED{0, 1000000};
// What the grid works out for a calf feed's energies, which follow the one typed in fixed ratios:
// ME is at most 1000 / 0.69 (NEg typed at its limit) = 1449.28, NEm then 0.86 ME = 1246.38 (NEg is
// at most what may be typed). An ordinary feed's NDF digestibility has no bound (it grows as
// NDF - NDFIP nears 0 under much lignin): it is held to UNBOUNDED, as PAF is.
inline constexpr FeedEditLimits COMPUTED_CALF_ME{0, 1450};
inline constexpr FeedEditLimits COMPUTED_CALF_NEM{0, 1247};
} // namespace FeedLimits

// Which feeds a model run reads a field of, as it finds the field (a value the run writes before
// it reads it is not read): in a young calf's run and in a grown animal's run. A run checks what
// it reads of each feed, and nothing else: the calf run never reads an ordinary feed's protein
// fractions nor a calf feed's fibre, and the grown run no calf field. The two tests of a calf feed
// part only for a category that mentions "Calf Feed" without being one of the three: the energy
// equations take such a feed for a calf feed, the calf model for an ordinary one.
struct FeedRunReads {
    FeedKinds calfRun = FeedKinds::All;
    FeedKinds grownRun = FeedKinds::All;
    // The reader tells a calf feed by the three calf categories (the calf model), not by a category
    // that mentions "Calf Feed" (the energy equations).
    bool byCalfCategory = false;

    bool operator==(const FeedRunReads&) const = default;
};

namespace FeedReads {
inline constexpr FeedRunReads NONE{FeedKinds::None, FeedKinds::None};
inline constexpr FeedRunReads EVERY_RUN{FeedKinds::All, FeedKinds::All};
// The energy equations of the feeds they work out, in either run.
inline constexpr FeedRunReads ORDINARY_ENERGY{FeedKinds::Ordinary, FeedKinds::Ordinary};
// The same, and the rest of a grown animal's run of every feed: NDF (passage, fibre eaten) and the
// energy class (forage fibre).
inline constexpr FeedRunReads ORDINARY_ENERGY_AND_GROWN_RUN{FeedKinds::Ordinary, FeedKinds::All};
// CP: the same, and the calf model of every feed it does not take as a calf feed (of a calf feed
// it reads cCP).
inline constexpr FeedRunReads NON_CALF_FEEDS_AND_GROWN_RUN{FeedKinds::Ordinary, FeedKinds::All, true};
// Protein degradation, amino acids and bioavailabilities: the grown run only.
inline constexpr FeedRunReads GROWN_RUN{FeedKinds::None, FeedKinds::All};
// The calf feeds' own values, which only the calf model reads.
inline constexpr FeedRunReads CALF_MODEL{FeedKinds::Calf, FeedKinds::None, true};
// TDN and TDNp: the run works them out for ordinary feeds; the grown run reads a calf feed's.
inline constexpr FeedRunReads CALF_FEED_IN_GROWN_RUN{FeedKinds::None, FeedKinds::Calf};
// DE: worked out for ordinary feeds; both runs take a calf feed's energy from it.
inline constexpr FeedRunReads CALF_FEED{FeedKinds::Calf, FeedKinds::Calf};
} // namespace FeedReads

// A row of a composition grid (the ordinary or the calf layout): its position from the top and
// its label. Row -1: the layout has no row for the field.
struct FeedGridRow {
    int row = -1;
    std::string_view label = {};
};

// A column of the feed selection dialog's values grid. The header is the library column's name
// unless given; the calf half of a shared column leaves it to its ordinary half.
struct FeedValuesColumn {
    int column = -1; // -1: not shown
    std::string_view header = {};
    bool ordinaryOnly = false; // a calf feed shows "N/A" here though the library keeps its value
};

struct FeedField {
    std::string_view name; // the member's name
    FieldMember<FeedRecord> member;
    std::string_view unit = {};          // per kg of dry matter unless said otherwise; empty for texts
    int fileLine = 0;                    // line in a feed block of the simulation file, 1-79; 0: not stored
    std::string_view libraryColumn = {}; // column of the table "Feed Library"; empty: none
    FeedKinds libraryKinds = FeedKinds::None;
    bool readFromLibrary = true;                    // false: written to the library, never read back
    std::string_view libraryDefault = {};           // a text column's value when the library holds none
    bool modelWrites = false;                       // a model run writes it (and restores it when it faults)
    FeedRunReads modelReads = FeedReads::EVERY_RUN; // what a run reads, and so checks first
    FeedGridRow grid = {};                          // its row in the ordinary composition grid
    FeedGridRow calfGrid = {};                      // its row in the calf grid; no label: the ordinary one
    int gridDecimals = 2;                           // a number's decimals in the composition grid
    FeedEditLimits editLimits = {};                 // what the composition grid accepts for a number
    FeedEditLimits computedLimits = {};             // for a number the grid works out: see runLimits
    bool recomputesEnergy = false; // editing its grid row works the feed's energy values again
    bool bioavailability = false;  // a mineral's bioavailability: 0 in the library means 1
    FeedValuesColumn values = {};  // its column in the feed selection dialog's values grid
};

// clang-format off
// The library's columns first, in the table's order; then the fields it does not keep. A calf
// feed keeps its ash in Ash, so Ash has two columns: "Ash (%DM)" and, for calf feeds, "cAsh (%DM)";
// the second row also holds the calf grid's ash row and the calf half of the values grid's ash.
inline constexpr auto FEED_FIELDS = [] {
    using F = FeedRecord;
    using enum FeedKinds;
    using namespace FeedLimits;
    using namespace FeedReads;
    return std::to_array<FeedField>({
        {.name = "FeedName", .member = &F::FeedName, .fileLine = 1, .libraryColumn = "Feed Name", .libraryKinds = All, .grid = {0, "Feed Name"}, .calfGrid = {0}, .values = {0}},
        {.name = "IFN", .member = &F::IFN, .fileLine = 4, .libraryColumn = "IFN", .libraryKinds = All, .libraryDefault = "None", .modelReads = NONE, .grid = {2, "International Feed Number"}, .calfGrid = {2, "Int-Ref-Num"}, .values = {1, "Int-Feed-Num"}},
        {.name = "Category", .member = &F::Category, .fileLine = 3, .libraryColumn = "Category", .libraryKinds = All, .grid = {1, "Category"}, .calfGrid = {1}, .values = {2}},
        {.name = "ReadOnly", .member = &F::ReadOnly, .fileLine = 2, .libraryColumn = "Read Only", .libraryKinds = All, .modelReads = NONE},
        {.name = "EnergyEqClass", .member = &F::EnergyEqClass, .fileLine = 5, .libraryColumn = "Energy Eq Class", .libraryKinds = Ordinary, .modelReads = ORDINARY_ENERGY_AND_GROWN_RUN, .grid = {3, "Energy Equation Class"}, .recomputesEnergy = true, .values = {3, "Energy Equation Class"}},
        {.name = "ForageDescription", .member = &F::ForageDescription, .fileLine = 6, .libraryColumn = "Forage Description", .libraryKinds = Ordinary, .modelReads = GROWN_RUN, .grid = {4, "Forage Description"}, .values = {4}},
        {.name = "PAF", .member = &F::PAF, .unit = "factor", .fileLine = 7, .libraryColumn = "PAF", .libraryKinds = Ordinary, .modelReads = ORDINARY_ENERGY, .grid = {5, "Processing Factor (PAF)"}, .editLimits = UNBOUNDED, .recomputesEnergy = true, .values = {5}},
        {.name = "TDN", .member = &F::TDN, .unit = "% DM", .fileLine = 8, .libraryColumn = "TDN (%DM)", .libraryKinds = Ordinary, .modelWrites = true, .modelReads = CALF_FEED_IN_GROWN_RUN, .grid = {6, "TDN (%DM)"}, .editLimits = PERCENT, .values = {6}},
        {.name = "DE", .member = &F::DE, .unit = "Mcal/kg DM", .fileLine = 9, .libraryColumn = "DE (Mcal/kg)", .libraryKinds = Ordinary, .modelWrites = true, .modelReads = CALF_FEED, .grid = {7, "DE (Mcal/kg)"}, .editLimits = ENERGY, .values = {7}},
        {.name = "DM", .member = &F::DM, .unit = "% as fed", .fileLine = 10, .libraryColumn = "DM (%AF)", .libraryKinds = Ordinary, .modelReads = NONE, .grid = {8, "Dry Matter (%As-Fed)"}, .editLimits = DRY_MATTER, .values = {8, "DM (%As-Fed)"}},
        {.name = "NDF", .member = &F::NDF, .unit = "% DM", .fileLine = 11, .libraryColumn = "NDF (%DM)", .libraryKinds = Ordinary, .modelReads = ORDINARY_ENERGY_AND_GROWN_RUN, .grid = {9, "NDF (%DM)"}, .editLimits = PERCENT, .recomputesEnergy = true, .values = {9}},
        {.name = "ADF", .member = &F::ADF, .unit = "% DM", .fileLine = 12, .libraryColumn = "ADF (%DM)", .libraryKinds = Ordinary, .modelReads = GROWN_RUN, .grid = {10, "ADF (%DM)"}, .editLimits = PERCENT, .recomputesEnergy = true, .values = {10}},
        {.name = "Lignin", .member = &F::Lignin, .unit = "% DM", .fileLine = 13, .libraryColumn = "Lignin (%DM)", .libraryKinds = Ordinary, .modelReads = NONE, .grid = {11, "Lignin (%DM)"}, .editLimits = PERCENT, .recomputesEnergy = true, .values = {11}},
        {.name = "CP", .member = &F::CP, .unit = "% DM", .fileLine = 14, .libraryColumn = "CP (%DM)", .libraryKinds = Ordinary, .modelReads = NON_CALF_FEEDS_AND_GROWN_RUN, .grid = {12, "CP (%DM)"}, .editLimits = CRUDE_PROTEIN, .recomputesEnergy = true, .values = {12}},
        {.name = "NDFIP", .member = &F::NDFIP, .unit = "% DM", .fileLine = 15, .libraryColumn = "NDFIP (%DM)", .libraryKinds = Ordinary, .modelReads = ORDINARY_ENERGY, .grid = {13, "NDFIP (%DM)"}, .editLimits = PERCENT, .recomputesEnergy = true, .values = {13}},
        {.name = "ADFIP", .member = &F::ADFIP, .unit = "% DM", .fileLine = 16, .libraryColumn = "ADFIP (%DM)", .libraryKinds = Ordinary, .modelReads = ORDINARY_ENERGY, .grid = {14, "ADFIP (%DM)"}, .editLimits = PERCENT, .recomputesEnergy = true, .values = {14}},
        {.name = "PrtA", .member = &F::PrtA, .unit = "% CP", .fileLine = 17, .libraryColumn = "Prt-A (%CP)", .libraryKinds = Ordinary, .modelReads = GROWN_RUN, .grid = {15, "Protein-A (%CP)"}, .editLimits = PERCENT, .values = {15}},
        {.name = "PrtB", .member = &F::PrtB, .unit = "% CP", .fileLine = 18, .libraryColumn = "Prt-B (%CP)", .libraryKinds = Ordinary, .modelReads = GROWN_RUN, .grid = {16, "Protein-B (%CP)"}, .editLimits = PERCENT, .values = {16}},
        {.name = "PrtC", .member = &F::PrtC, .unit = "% CP", .fileLine = 19, .libraryColumn = "Prt-C (%CP)", .libraryKinds = Ordinary, .modelReads = NONE, .grid = {17, "Protein-C (%CP)"}, .editLimits = PERCENT, .values = {17}},
        {.name = "Kd", .member = &F::Kd, .unit = "%/h", .fileLine = 20, .libraryColumn = "Kd (1/hr)", .libraryKinds = Ordinary, .modelReads = GROWN_RUN, .grid = {18, "Protein Digestion Rate (%/hr)"}, .editLimits = DIGESTION_RATE, .values = {18, "Protein Digestion Rate (%/hr)"}},
        {.name = "RUPDigest", .member = &F::RUPDigest, .unit = "%", .fileLine = 21, .libraryColumn = "RUP Digest (%)", .libraryKinds = Ordinary, .modelReads = GROWN_RUN, .grid = {19, "RUP Digest (%)"}, .editLimits = PERCENT, .values = {19, "RUP Digestibility (%)"}},
        {.name = "Fat", .member = &F::Fat, .unit = "% DM", .fileLine = 22, .libraryColumn = "Fat (%DM)", .libraryKinds = Ordinary, .grid = {20, "Fat (%DM)"}, .editLimits = PERCENT, .recomputesEnergy = true, .values = {20}},
        {.name = "Ash", .member = &F::Ash, .unit = "% DM", .fileLine = 23, .libraryColumn = "Ash (%DM)", .libraryKinds = Ordinary, .modelReads = ORDINARY_ENERGY, .grid = {21, "Ash (%DM)"}, .editLimits = PERCENT, .recomputesEnergy = true, .values = {21}},
        {.name = "Ca", .member = &F::Ca, .unit = "% DM", .fileLine = 24, .libraryColumn = "Ca (%DM)", .libraryKinds = All, .grid = {25, "Calcium (%DM)"}, .calfGrid = {12}, .editLimits = PERCENT, .values = {25}},
        {.name = "P", .member = &F::P, .unit = "% DM", .fileLine = 26, .libraryColumn = "P (%DM)", .libraryKinds = All, .grid = {26, "Phosphorus (%DM)"}, .calfGrid = {13}, .editLimits = PERCENT, .values = {26}},
        {.name = "Mg", .member = &F::Mg, .unit = "% DM", .fileLine = 28, .libraryColumn = "Mg (%DM)", .libraryKinds = All, .grid = {27, "Magnesium (%DM)"}, .calfGrid = {14}, .editLimits = PERCENT, .values = {27}},
        {.name = "Cl", .member = &F::Cl, .unit = "% DM", .fileLine = 30, .libraryColumn = "Cl (%DM)", .libraryKinds = All, .grid = {28, "Chlorine (%DM)"}, .calfGrid = {15}, .editLimits = PERCENT, .values = {28}},
        {.name = "K", .member = &F::K, .unit = "% DM", .fileLine = 32, .libraryColumn = "K (%DM)", .libraryKinds = All, .grid = {29, "Potassium (%DM)"}, .calfGrid = {16}, .editLimits = PERCENT, .values = {29}},
        {.name = "Na", .member = &F::Na, .unit = "% DM", .fileLine = 34, .libraryColumn = "Na (%DM)", .libraryKinds = All, .grid = {30, "Sodium (%DM)"}, .calfGrid = {17}, .editLimits = PERCENT, .values = {30}},
        {.name = "S", .member = &F::S, .unit = "% DM", .fileLine = 36, .libraryColumn = "S (%DM)", .libraryKinds = All, .grid = {31, "Sulfur (%DM)"}, .calfGrid = {18}, .editLimits = PERCENT, .values = {31}},
        {.name = "Co", .member = &F::Co, .unit = "mg/kg DM", .fileLine = 38, .libraryColumn = "Co (mg/kg)", .libraryKinds = All, .grid = {32, "Cobalt (mg/kg)"}, .calfGrid = {19}, .editLimits = UNBOUNDED, .values = {32}},
        {.name = "Cu", .member = &F::Cu, .unit = "mg/kg DM", .fileLine = 40, .libraryColumn = "Cu (mg/kg)", .libraryKinds = All, .grid = {33, "Copper (mg/kg)"}, .calfGrid = {20}, .editLimits = UNBOUNDED, .values = {33}},
        {.name = "I", .member = &F::I, .unit = "mg/kg DM", .fileLine = 42, .libraryColumn = "I (mg/kg)", .libraryKinds = All, .grid = {34, "Iodine (mg/kg)"}, .calfGrid = {21}, .editLimits = UNBOUNDED, .values = {34}},
        {.name = "Fe", .member = &F::Fe, .unit = "mg/kg DM", .fileLine = 44, .libraryColumn = "Fe (mg/kg)", .libraryKinds = All, .grid = {35, "Iron (mg/kg)"}, .calfGrid = {22}, .editLimits = UNBOUNDED, .values = {35}},
        {.name = "Mn", .member = &F::Mn, .unit = "mg/kg DM", .fileLine = 46, .libraryColumn = "Mn (mg/kg)", .libraryKinds = All, .grid = {36, "Manganese (mg/kg)"}, .calfGrid = {23}, .editLimits = UNBOUNDED, .values = {36}},
        {.name = "Se", .member = &F::Se, .unit = "mg/kg DM", .fileLine = 48, .libraryColumn = "Se (mg/kg)", .libraryKinds = All, .grid = {37, "Selenium (mg/kg)"}, .calfGrid = {24}, .editLimits = UNBOUNDED, .values = {37}},
        {.name = "Zn", .member = &F::Zn, .unit = "mg/kg DM", .fileLine = 50, .libraryColumn = "Zn (mg/kg)", .libraryKinds = All, .grid = {38, "Zinc (mg/kg)"}, .calfGrid = {25}, .editLimits = UNBOUNDED, .values = {38}},
        {.name = "VitA", .member = &F::VitA, .unit = "1000 IU/kg DM", .fileLine = 52, .libraryColumn = "Vit-A (1000 IU/kg)", .libraryKinds = All, .grid = {39, "Vit-A (1000 IU/kg)"}, .calfGrid = {26}, .editLimits = VITAMIN, .values = {39}},
        {.name = "VitD", .member = &F::VitD, .unit = "1000 IU/kg DM", .fileLine = 53, .libraryColumn = "Vit-D (1000 IU/kg)", .libraryKinds = All, .grid = {40, "Vit-D (1000 IU/kg)"}, .calfGrid = {27}, .editLimits = VITAMIN, .values = {40}},
        {.name = "VitE", .member = &F::VitE, .unit = "IU/kg DM", .fileLine = 54, .libraryColumn = "Vit-E (IU/kg)", .libraryKinds = All, .grid = {41, "Vit-E (IU/kg)"}, .calfGrid = {28}, .editLimits = VITAMIN, .values = {41}},
        {.name = "Arg", .member = &F::Arg, .unit = "% CP", .fileLine = 55, .libraryColumn = "Arg (%CP)", .libraryKinds = Ordinary, .modelReads = GROWN_RUN, .grid = {42, "Arginine (%CP)"}, .editLimits = PERCENT, .values = {56}},
        {.name = "His", .member = &F::His, .unit = "% CP", .fileLine = 56, .libraryColumn = "His (%CP)", .libraryKinds = Ordinary, .modelReads = GROWN_RUN, .grid = {43, "Histidine (%CP)"}, .editLimits = PERCENT, .values = {57}},
        {.name = "Ile", .member = &F::Ile, .unit = "% CP", .fileLine = 57, .libraryColumn = "Ile (%CP)", .libraryKinds = Ordinary, .modelReads = GROWN_RUN, .grid = {44, "Isoleucine (%CP)"}, .editLimits = PERCENT, .values = {58}},
        {.name = "Leu", .member = &F::Leu, .unit = "% CP", .fileLine = 58, .libraryColumn = "Leu (%CP)", .libraryKinds = Ordinary, .modelReads = GROWN_RUN, .grid = {45, "Leucine (%CP)"}, .editLimits = PERCENT, .values = {59}},
        {.name = "Lys", .member = &F::Lys, .unit = "% CP", .fileLine = 59, .libraryColumn = "Lys (%CP)", .libraryKinds = Ordinary, .modelReads = GROWN_RUN, .grid = {46, "Lysine (%CP)"}, .editLimits = PERCENT, .values = {60}},
        {.name = "Met", .member = &F::Met, .unit = "% CP", .fileLine = 60, .libraryColumn = "Met (%CP)", .libraryKinds = Ordinary, .modelReads = GROWN_RUN, .grid = {47, "Methionine (%CP)"}, .editLimits = PERCENT, .values = {61}},
        {.name = "Cys", .member = &F::Cys, .unit = "% CP", .libraryColumn = "Cys (%CP)", .libraryKinds = Ordinary, .readFromLibrary = false, .modelReads = NONE},
        {.name = "Phe", .member = &F::Phe, .unit = "% CP", .fileLine = 61, .libraryColumn = "Phe (%CP)", .libraryKinds = Ordinary, .modelReads = GROWN_RUN, .grid = {48, "Phenylalanine (%CP)"}, .editLimits = PERCENT, .values = {62}},
        {.name = "Thr", .member = &F::Thr, .unit = "% CP", .fileLine = 62, .libraryColumn = "Thr (%CP)", .libraryKinds = Ordinary, .modelReads = GROWN_RUN, .grid = {49, "Threonine (%CP)"}, .editLimits = PERCENT, .values = {63}},
        {.name = "Trp", .member = &F::Trp, .unit = "% CP", .fileLine = 63, .libraryColumn = "Trp (%CP)", .libraryKinds = Ordinary, .modelReads = GROWN_RUN, .grid = {50, "Tryptophan (%CP)"}, .editLimits = PERCENT, .values = {64}},
        {.name = "Val", .member = &F::Val, .unit = "% CP", .fileLine = 64, .libraryColumn = "Val (%CP)", .libraryKinds = Ordinary, .modelReads = GROWN_RUN, .grid = {51, "Valine (%CP)"}, .editLimits = PERCENT, .values = {65}},
        {.name = "CaBio", .member = &F::CaBio, .unit = "g/g", .fileLine = 25, .libraryColumn = "Ca-Bio (g/g)", .libraryKinds = All, .modelReads = GROWN_RUN, .grid = {52, "Ca - Bioavailability (g/g)"}, .gridDecimals = 4, .editLimits = FRACTION, .bioavailability = true, .values = {.column = 42, .ordinaryOnly = true}},
        {.name = "PBio", .member = &F::PBio, .unit = "g/g", .fileLine = 27, .libraryColumn = "P-Bio (g/g)", .libraryKinds = All, .modelReads = GROWN_RUN, .grid = {53, "P - Bioavailability (g/g)"}, .gridDecimals = 4, .editLimits = FRACTION, .bioavailability = true, .values = {.column = 43, .ordinaryOnly = true}},
        {.name = "MgBio", .member = &F::MgBio, .unit = "g/g", .fileLine = 29, .libraryColumn = "Mg-Bio (g/g)", .libraryKinds = All, .modelReads = GROWN_RUN, .grid = {54, "Mg - Bioavailability (g/g)"}, .gridDecimals = 4, .editLimits = FRACTION, .bioavailability = true, .values = {.column = 44, .ordinaryOnly = true}},
        {.name = "ClBio", .member = &F::ClBio, .unit = "g/g", .fileLine = 31, .libraryColumn = "Cl-Bio (g/g)", .libraryKinds = All, .modelReads = GROWN_RUN, .grid = {55, "Cl - Bioavailability (g/g)"}, .gridDecimals = 4, .editLimits = FRACTION, .bioavailability = true, .values = {.column = 45, .ordinaryOnly = true}},
        {.name = "KBio", .member = &F::KBio, .unit = "g/g", .fileLine = 33, .libraryColumn = "K-Bio (g/g)", .libraryKinds = All, .modelReads = GROWN_RUN, .grid = {56, "K - Bioavailability (g/g)"}, .gridDecimals = 4, .editLimits = FRACTION, .bioavailability = true, .values = {.column = 46, .ordinaryOnly = true}},
        {.name = "NaBio", .member = &F::NaBio, .unit = "g/g", .fileLine = 35, .libraryColumn = "Na-Bio (g/g)", .libraryKinds = All, .modelReads = GROWN_RUN, .grid = {57, "Na - Bioavailability (g/g)"}, .gridDecimals = 4, .editLimits = FRACTION, .bioavailability = true, .values = {.column = 47, .ordinaryOnly = true}},
        {.name = "SBio", .member = &F::SBio, .unit = "g/g", .fileLine = 37, .libraryColumn = "S-Bio (g/g)", .libraryKinds = All, .modelReads = GROWN_RUN, .grid = {58, "S - Bioavailability (g/g)"}, .gridDecimals = 4, .editLimits = FRACTION, .bioavailability = true, .values = {.column = 48, .ordinaryOnly = true}},
        {.name = "CoBio", .member = &F::CoBio, .unit = "g/g", .fileLine = 39, .libraryColumn = "Co-Bio (g/g)", .libraryKinds = All, .modelReads = GROWN_RUN, .grid = {59, "Co - Bioavailability (g/g)"}, .gridDecimals = 4, .editLimits = FRACTION, .bioavailability = true, .values = {.column = 49, .ordinaryOnly = true}},
        {.name = "CuBio", .member = &F::CuBio, .unit = "g/g", .fileLine = 41, .libraryColumn = "Cu-Bio (g/g)", .libraryKinds = All, .modelReads = GROWN_RUN, .grid = {60, "Cu - Bioavailability (g/g)"}, .gridDecimals = 4, .editLimits = FRACTION, .bioavailability = true, .values = {.column = 50, .ordinaryOnly = true}},
        {.name = "IBio", .member = &F::IBio, .unit = "g/g", .fileLine = 43, .libraryColumn = "I-Bio (g/g)", .libraryKinds = All, .modelReads = GROWN_RUN, .grid = {61, "I - Bioavailability (g/g)"}, .gridDecimals = 4, .editLimits = FRACTION, .bioavailability = true, .values = {.column = 51, .ordinaryOnly = true}},
        {.name = "FeBio", .member = &F::FeBio, .unit = "g/g", .fileLine = 45, .libraryColumn = "Fe-Bio (g/g)", .libraryKinds = All, .modelReads = GROWN_RUN, .grid = {62, "Fe - Bioavailability (g/g)"}, .gridDecimals = 4, .editLimits = FRACTION, .bioavailability = true, .values = {.column = 52, .ordinaryOnly = true}},
        {.name = "MnBio", .member = &F::MnBio, .unit = "g/g", .fileLine = 47, .libraryColumn = "Mn-Bio (g/g)", .libraryKinds = All, .modelReads = GROWN_RUN, .grid = {63, "Mn - Bioavailability (g/g)"}, .gridDecimals = 4, .editLimits = FRACTION, .bioavailability = true, .values = {.column = 53, .ordinaryOnly = true}},
        {.name = "SeBio", .member = &F::SeBio, .unit = "g/g", .fileLine = 49, .libraryColumn = "Se-Bio (g/g)", .libraryKinds = All, .modelReads = GROWN_RUN, .grid = {64, "Se - Bioavailability (g/g)"}, .gridDecimals = 4, .editLimits = FRACTION, .bioavailability = true, .values = {.column = 54, .ordinaryOnly = true}},
        {.name = "ZnBio", .member = &F::ZnBio, .unit = "g/g", .fileLine = 51, .libraryColumn = "Zn-Bio (g/g)", .libraryKinds = All, .modelReads = GROWN_RUN, .grid = {65, "Zn - Bioavailability (g/g)"}, .gridDecimals = 4, .editLimits = FRACTION, .bioavailability = true, .values = {.column = 55, .ordinaryOnly = true}},
        {.name = "NFCDigest", .member = &F::NFCDigest, .unit = "fraction", .fileLine = 65, .libraryColumn = "NFC Digest", .libraryKinds = Ordinary, .modelWrites = true, .modelReads = NONE},
        {.name = "CPDigest", .member = &F::CPDigest, .unit = "fraction", .fileLine = 66, .libraryColumn = "CP Digest", .libraryKinds = Ordinary, .modelReads = ORDINARY_ENERGY, .grid = {22, "CP Digestibility"}, .editLimits = FRACTION, .recomputesEnergy = true, .values = {22, "CP Digestibility (g/g)"}},
        {.name = "NDFDigest", .member = &F::NDFDigest, .unit = "fraction", .fileLine = 67, .libraryColumn = "NDF Digest", .libraryKinds = Ordinary, .modelReads = ORDINARY_ENERGY, .grid = {23, "NDF Digestibility"}, .editLimits = FRACTION, .computedLimits = UNBOUNDED, .values = {23, "NDF Digestibility (g/g)"}},
        {.name = "FatDigest", .member = &F::FatDigest, .unit = "fraction", .fileLine = 68, .libraryColumn = "Fat Digest", .libraryKinds = Ordinary, .modelReads = ORDINARY_ENERGY, .grid = {24, "Fat Digestibility"}, .editLimits = FRACTION, .recomputesEnergy = true, .values = {24, "Fat Digestibility (g/g)"}},
        {.name = "cDM", .member = &F::cDM, .unit = "% as fed", .fileLine = 76, .libraryColumn = "cDM (%)", .libraryKinds = Calf, .modelReads = NONE, .calfGrid = {3, "Dry Matter (%As-Fed)"}, .editLimits = DRY_MATTER, .values = {8}},
        {.name = "cGE", .member = &F::cGE, .unit = "Mcal/kg DM", .fileLine = 69, .libraryColumn = "cGE (Mcal/kg)", .libraryKinds = Calf, .modelReads = NONE, .calfGrid = {6, "GE (Mcal/kg)"}, .editLimits = ENERGY, .recomputesEnergy = true, .values = {66, "GE (Mcal/kg)"}},
        {.name = "cDE", .member = &F::cDE, .unit = "Mcal/kg DM", .fileLine = 70, .libraryColumn = "cDE (Mcal/kg)", .libraryKinds = Calf, .modelReads = NONE, .calfGrid = {4, "DE (Mcal/kg)"}, .editLimits = ENERGY, .recomputesEnergy = true, .values = {7}},
        {.name = "cME", .member = &F::cME, .unit = "Mcal/kg DM", .fileLine = 71, .libraryColumn = "cME (Mcal/kg)", .libraryKinds = Calf, .modelReads = CALF_MODEL, .calfGrid = {7, "ME (Mcal/kg)"}, .editLimits = ENERGY, .computedLimits = COMPUTED_CALF_ME, .recomputesEnergy = true, .values = {67, "ME (Mcal/kg)"}},
        {.name = "cNEm", .member = &F::cNEm, .unit = "Mcal/kg DM", .fileLine = 72, .libraryColumn = "cNEm (Mcal/kg)", .libraryKinds = Calf, .modelReads = CALF_MODEL, .calfGrid = {5, "NEm (Mcal/kg)"}, .editLimits = ENERGY, .computedLimits = COMPUTED_CALF_NEM, .recomputesEnergy = true, .values = {68, "NEm (Mcal/kg)"}},
        {.name = "cNEg", .member = &F::cNEg, .unit = "Mcal/kg DM", .fileLine = 73, .libraryColumn = "cNEg (Mcal/kg)", .libraryKinds = Calf, .modelReads = CALF_MODEL, .calfGrid = {8, "NEg (Mcal/kg)"}, .editLimits = ENERGY, .computedLimits = ENERGY, .recomputesEnergy = true, .values = {69, "NEg (Mcal/kg)"}},
        {.name = "cCP", .member = &F::cCP, .unit = "% DM", .fileLine = 74, .libraryColumn = "cCP (%DM)", .libraryKinds = Calf, .modelWrites = true, .modelReads = CALF_MODEL, .calfGrid = {9, "CP (%DM)"}, .editLimits = CRUDE_PROTEIN, .recomputesEnergy = true, .values = {12}},
        {.name = "cEE", .member = &F::cEE, .unit = "% DM", .fileLine = 77, .libraryColumn = "cEE (%DM)", .libraryKinds = Calf, .modelReads = CALF_MODEL, .calfGrid = {10, "Fat (%DM)"}, .editLimits = PERCENT, .recomputesEnergy = true, .values = {20}},
        {.name = "Ash", .member = &F::Ash, .unit = "% DM", .libraryColumn = "cAsh (%DM)", .libraryKinds = Calf, .modelReads = ORDINARY_ENERGY, .calfGrid = {11, "Ash (%DM)"}, .editLimits = PERCENT, .recomputesEnergy = true, .values = {21}},
        {.name = "Amount", .member = &F::Amount, .unit = "kg DM/day", .fileLine = 79},
        {.name = "cDigestibleCP", .member = &F::cDigestibleCP, .unit = "% DM", .fileLine = 75, .modelWrites = true, .modelReads = CALF_MODEL},
        {.name = "cAsh", .member = &F::cAsh, .unit = "% DM", .fileLine = 78, .modelReads = NONE},
        {.name = "TDNp", .member = &F::TDNp, .unit = "% DM", .modelWrites = true, .modelReads = CALF_FEED_IN_GROWN_RUN},
        {.name = "DEp", .member = &F::DEp, .unit = "Mcal/kg DM", .modelWrites = true, .modelReads = NONE},
        {.name = "ME1x", .member = &F::ME1x, .unit = "Mcal/kg DM", .modelWrites = true, .modelReads = NONE},
        {.name = "MEp", .member = &F::MEp, .unit = "Mcal/kg DM", .modelWrites = true, .modelReads = NONE},
        {.name = "NElp", .member = &F::NElp, .unit = "Mcal/kg DM", .modelWrites = true, .modelReads = NONE},
        {.name = "NEg", .member = &F::NEg, .unit = "Mcal/kg DM", .modelWrites = true, .modelReads = NONE},
        {.name = "NEm", .member = &F::NEm, .unit = "Mcal/kg DM", .modelWrites = true, .modelReads = NONE},
    });
}();
// clang-format on

namespace detail {
template <typename Counted> constexpr std::size_t countFeedFields(Counted counted) {
    std::size_t n = 0;
    for (const FeedField& field : FEED_FIELDS)
        n += counted(field) ? 1 : 0;
    return n;
}
} // namespace detail

inline constexpr std::size_t FEED_LIBRARY_COLUMN_COUNT =
    detail::countFeedFields([](const FeedField& f) { return !f.libraryColumn.empty(); });
inline constexpr std::size_t FEED_FILE_LINE_COUNT =
    detail::countFeedFields([](const FeedField& f) { return f.fileLine > 0; });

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

// Every number a composition grid shows has limits to check, and a bioavailability is a number.
static_assert([] {
    for (const FeedField& field : FEED_FIELDS) {
        const bool number = std::holds_alternative<float FeedRecord::*>(field.member);
        const bool shown = field.grid.row >= 0 || field.calfGrid.row >= 0;
        if (shown && number && field.editLimits.high <= field.editLimits.low) return false;
        if (field.bioavailability && !number) return false;
    }
    return true;
}());

// The label of the row that shows `field`'s member in one composition grid layout, the calf one
// (calfLayout) or the ordinary one; empty where that layout has no row for it. A calf row without a
// label of its own takes the ordinary one.
inline std::string_view feedLayoutLabel(const FeedField& field, bool calfLayout) {
    for (const FeedField& shown : FEED_FIELDS) {
        const FeedGridRow& row = calfLayout ? shown.calfGrid : shown.grid;
        if (row.row >= 0 && shown.member == field.member)
            return row.label.empty() ? shown.grid.label : row.label;
    }
    return {};
}

// The grid row label that names a feed field in a message: the calf grid's for a calf feed where
// it has one, else the ordinary grid's, else the calf grid's (empty where neither grid shows it).
inline std::string_view feedGridLabel(const FeedField& field, bool calfFeed) {
    const std::string_view own = feedLayoutLabel(field, calfFeed);
    return own.empty() ? feedLayoutLabel(field, !calfFeed) : own;
}

// What a run holds a number to. A number the composition grid works out from other rows (its
// computedLimits) is held to the widest range the grid's computation gives from values within
// their limits, or, where that has no bound, to a wide one under which a run stays finite: no
// value the grid wrote is refused. Any other number is held to what the grid accepts.
constexpr FeedEditLimits runLimits(const FeedField& field) {
    const FeedEditLimits& computed = field.computedLimits;
    return computed.high > computed.low ? computed : field.editLimits;
}

// What a run's readers take a feed of this category for: the energy equations a calf feed when the
// category mentions "Calf Feed", the calf model when it is one of the three calf categories.
struct FeedReadKinds {
    bool mentionsCalfFeed = false;
    bool calfCategory = false;
};

inline FeedReadKinds readKindsOf(std::string_view category) {
    return {categoryMentionsCalfFeed(category), isCalfFeedCategory(category)};
}

// True when a run (a young calf's or a grown animal's) reads `field` of a feed read as `kinds`, as
// it finds it.
constexpr bool runReadsFeedField(const FeedField& field, FeedReadKinds kinds, bool calfRun) {
    const FeedKinds reads = calfRun ? field.modelReads.calfRun : field.modelReads.grownRun;
    const bool calf = field.modelReads.byCalfCategory ? kinds.calfCategory : kinds.mentionsCalfFeed;
    return reads == FeedKinds::All || (reads == FeedKinds::Calf && calf) ||
           (reads == FeedKinds::Ordinary && !calf);
}

inline bool runReadsFeedField(const FeedField& field, std::string_view category, bool calfRun) {
    return runReadsFeedField(field, readKindsOf(category), calfRun);
}

// True when the library keeps `field` for a feed of this kind (calf or ordinary).
constexpr bool keptInLibraryFor(const FeedField& field, bool calfFeed) {
    return field.libraryKinds == FeedKinds::All ||
           field.libraryKinds == (calfFeed ? FeedKinds::Calf : FeedKinds::Ordinary);
}

} // namespace kestrav
