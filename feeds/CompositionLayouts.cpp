#include "feeds/CompositionLayouts.h"

#include "common/NumberParse.h"
#include "common/NumberText.h"
#include "state/Vocabulary.h"

#include <array>

namespace kestrav::feeds {

namespace {

using enum CellFormat;

// Row by row as the grid shows them. The amino acids run in the order users know (Cys has no
// row); TDN and DE come before the dry matter.
const std::array<CompositionRow, ORDINARY_ROW_COUNT> ORDINARY_LAYOUT = {{
    {"Feed Name", &FeedRecord::FeedName, Text},                       // 0
    {"Category", &FeedRecord::Category, Text},                        // 1
    {"International Feed Number", &FeedRecord::IFN, Text},            // 2
    {"Energy Equation Class", &FeedRecord::EnergyEqClass, Text},      // 3
    {"Forage Description", &FeedRecord::ForageDescription, Text},     // 4
    {"Processing Factor (PAF)", &FeedRecord::PAF, TwoDecimals},       // 5
    {"TDN (%DM)", &FeedRecord::TDN, TwoDecimals},                     // 6
    {"DE (Mcal/kg)", &FeedRecord::DE, TwoDecimals},                   // 7
    {"Dry Matter (%As-Fed)", &FeedRecord::DM, TwoDecimals},           // 8
    {"NDF (%DM)", &FeedRecord::NDF, TwoDecimals},                     // 9
    {"ADF (%DM)", &FeedRecord::ADF, TwoDecimals},                     // 10
    {"Lignin (%DM)", &FeedRecord::Lignin, TwoDecimals},               // 11
    {"CP (%DM)", &FeedRecord::CP, TwoDecimals},                       // 12
    {"NDFIP (%DM)", &FeedRecord::NDFIP, TwoDecimals},                 // 13
    {"ADFIP (%DM)", &FeedRecord::ADFIP, TwoDecimals},                 // 14
    {"Protein-A (%CP)", &FeedRecord::PrtA, TwoDecimals},              // 15
    {"Protein-B (%CP)", &FeedRecord::PrtB, TwoDecimals},              // 16
    {"Protein-C (%CP)", &FeedRecord::PrtC, TwoDecimals},              // 17
    {"Protein Digestion Rate (%/hr)", &FeedRecord::Kd, TwoDecimals},  // 18
    {"RUP Digest (%)", &FeedRecord::RUPDigest, TwoDecimals},          // 19
    {"Fat (%DM)", &FeedRecord::Fat, TwoDecimals},                     // 20
    {"Ash (%DM)", &FeedRecord::Ash, TwoDecimals},                     // 21
    {"CP Digestibility", &FeedRecord::CPDigest, TwoDecimals},         // 22
    {"NDF Digestibility", &FeedRecord::NDFDigest, TwoDecimals},       // 23
    {"Fat Digestibility", &FeedRecord::FatDigest, TwoDecimals},       // 24
    {"Calcium (%DM)", &FeedRecord::Ca, TwoDecimals},                  // 25
    {"Phosphorus (%DM)", &FeedRecord::P, TwoDecimals},                // 26
    {"Magnesium (%DM)", &FeedRecord::Mg, TwoDecimals},                // 27
    {"Chlorine (%DM)", &FeedRecord::Cl, TwoDecimals},                 // 28
    {"Potassium (%DM)", &FeedRecord::K, TwoDecimals},                 // 29
    {"Sodium (%DM)", &FeedRecord::Na, TwoDecimals},                   // 30
    {"Sulfur (%DM)", &FeedRecord::S, TwoDecimals},                    // 31
    {"Cobalt (mg/kg)", &FeedRecord::Co, TwoDecimals},                 // 32
    {"Copper (mg/kg)", &FeedRecord::Cu, TwoDecimals},                 // 33
    {"Iodine (mg/kg)", &FeedRecord::I, TwoDecimals},                  // 34
    {"Iron (mg/kg)", &FeedRecord::Fe, TwoDecimals},                   // 35
    {"Manganese (mg/kg)", &FeedRecord::Mn, TwoDecimals},              // 36
    {"Selenium (mg/kg)", &FeedRecord::Se, TwoDecimals},               // 37
    {"Zinc (mg/kg)", &FeedRecord::Zn, TwoDecimals},                   // 38
    {"Vit-A (1000 IU/kg)", &FeedRecord::VitA, TwoDecimals},           // 39
    {"Vit-D (1000 IU/kg)", &FeedRecord::VitD, TwoDecimals},           // 40
    {"Vit-E (IU/kg)", &FeedRecord::VitE, TwoDecimals},                // 41
    {"Arginine (%CP)", &FeedRecord::Arg, TwoDecimals},                // 42
    {"Histidine (%CP)", &FeedRecord::His, TwoDecimals},               // 43
    {"Isoleucine (%CP)", &FeedRecord::Ile, TwoDecimals},              // 44
    {"Leucine (%CP)", &FeedRecord::Leu, TwoDecimals},                 // 45
    {"Lysine (%CP)", &FeedRecord::Lys, TwoDecimals},                  // 46
    {"Methionine (%CP)", &FeedRecord::Met, TwoDecimals},              // 47
    {"Phenylalanine (%CP)", &FeedRecord::Phe, TwoDecimals},           // 48
    {"Threonine (%CP)", &FeedRecord::Thr, TwoDecimals},               // 49
    {"Tryptophan (%CP)", &FeedRecord::Trp, TwoDecimals},              // 50
    {"Valine (%CP)", &FeedRecord::Val, TwoDecimals},                  // 51
    {"Ca - Bioavailability (g/g)", &FeedRecord::CaBio, FourDecimals}, // 52
    {"P - Bioavailability (g/g)", &FeedRecord::PBio, FourDecimals},   // 53
    {"Mg - Bioavailability (g/g)", &FeedRecord::MgBio, FourDecimals}, // 54
    {"Cl - Bioavailability (g/g)", &FeedRecord::ClBio, FourDecimals}, // 55
    {"K - Bioavailability (g/g)", &FeedRecord::KBio, FourDecimals},   // 56
    {"Na - Bioavailability (g/g)", &FeedRecord::NaBio, FourDecimals}, // 57
    {"S - Bioavailability (g/g)", &FeedRecord::SBio, FourDecimals},   // 58
    {"Co - Bioavailability (g/g)", &FeedRecord::CoBio, FourDecimals}, // 59
    {"Cu - Bioavailability (g/g)", &FeedRecord::CuBio, FourDecimals}, // 60
    {"I - Bioavailability (g/g)", &FeedRecord::IBio, FourDecimals},   // 61
    {"Fe - Bioavailability (g/g)", &FeedRecord::FeBio, FourDecimals}, // 62
    {"Mn - Bioavailability (g/g)", &FeedRecord::MnBio, FourDecimals}, // 63
    {"Se - Bioavailability (g/g)", &FeedRecord::SeBio, FourDecimals}, // 64
    {"Zn - Bioavailability (g/g)", &FeedRecord::ZnBio, FourDecimals}, // 65
}};

// A calf feed's energies run DE, NEm, GE, ME, NEg; its ash is in Ash, not cAsh.
const std::array<CompositionRow, CALF_ROW_COUNT> CALF_LAYOUT = {{
    {"Feed Name", &FeedRecord::FeedName, Text},              // 0
    {"Category", &FeedRecord::Category, Text},               // 1
    {"Int-Ref-Num", &FeedRecord::IFN, Text},                 // 2
    {"Dry Matter (%As-Fed)", &FeedRecord::cDM, TwoDecimals}, // 3
    {"DE (Mcal/kg)", &FeedRecord::cDE, TwoDecimals},         // 4
    {"NEm (Mcal/kg)", &FeedRecord::cNEm, TwoDecimals},       // 5
    {"GE (Mcal/kg)", &FeedRecord::cGE, TwoDecimals},         // 6
    {"ME (Mcal/kg)", &FeedRecord::cME, TwoDecimals},         // 7
    {"NEg (Mcal/kg)", &FeedRecord::cNEg, TwoDecimals},       // 8
    {"CP (%DM)", &FeedRecord::cCP, TwoDecimals},             // 9
    {"Fat (%DM)", &FeedRecord::cEE, TwoDecimals},            // 10
    {"Ash (%DM)", &FeedRecord::Ash, TwoDecimals},            // 11
    {"Calcium (%DM)", &FeedRecord::Ca, TwoDecimals},         // 12
    {"Phosphorus (%DM)", &FeedRecord::P, TwoDecimals},       // 13
    {"Magnesium (%DM)", &FeedRecord::Mg, TwoDecimals},       // 14
    {"Chlorine (%DM)", &FeedRecord::Cl, TwoDecimals},        // 15
    {"Potassium (%DM)", &FeedRecord::K, TwoDecimals},        // 16
    {"Sodium (%DM)", &FeedRecord::Na, TwoDecimals},          // 17
    {"Sulfur (%DM)", &FeedRecord::S, TwoDecimals},           // 18
    {"Cobalt (mg/kg)", &FeedRecord::Co, TwoDecimals},        // 19
    {"Copper (mg/kg)", &FeedRecord::Cu, TwoDecimals},        // 20
    {"Iodine (mg/kg)", &FeedRecord::I, TwoDecimals},         // 21
    {"Iron (mg/kg)", &FeedRecord::Fe, TwoDecimals},          // 22
    {"Manganese (mg/kg)", &FeedRecord::Mn, TwoDecimals},     // 23
    {"Selenium (mg/kg)", &FeedRecord::Se, TwoDecimals},      // 24
    {"Zinc (mg/kg)", &FeedRecord::Zn, TwoDecimals},          // 25
    {"Vit-A (1000 IU/kg)", &FeedRecord::VitA, TwoDecimals},  // 26
    {"Vit-D (1000 IU/kg)", &FeedRecord::VitD, TwoDecimals},  // 27
    {"Vit-E (IU/kg)", &FeedRecord::VitE, TwoDecimals},       // 28
}};

const char* patternOf(CellFormat format) {
    return format == FourDecimals ? "0.0000" : "0.00";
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
