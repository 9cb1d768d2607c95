/*
 * Turns a named summary item into one line of the results panel. A fixed table holds, for each
 * name, how its line is built, a function reading its metric value from the state, the number
 * pattern, the English-unit scale, both units, the animal types it is computed for and the text
 * shown to the others. GetSummaryItemText finds a row by name and checks the animal type with
 * appliesTo. For number rows it has numberLine join the label, the value scaled by displayFactor
 * and the unit. SUMMARY_ITEM_NAMES is derived from the same table.
 */
#include "ration/SummaryItems.h"

#include "common/NumberText.h"
#include "state/UnitFactors.h"
#include "state/Vocabulary.h"

#include <algorithm>

namespace kestrav::ration {

namespace {

// Consulted only after appliesTo has passed; an animal type an item does not apply to gets the
// item's otherwise text, whatever the kind.
enum class Kind {
    Blank,       // always an empty line
    ModelText,   // the model's own sentence, unchanged
    Number,      // label, value, unit
    IntakeShare, // "CP - RDP": a share of the intake, which needs an intake to divide by
};

// Which display factor a value takes in English units.
enum class Scale {
    None,          // Mcal/day, grams, percent
    PerDay,        // kg/day to lbs/day
    Concentration, // per kg DM to per lb DM
};

// The animal types an item is computed for; the others read its fixed text.
enum class ShownFor { All, LactatingCow, Cow, Calf };

// One table row. Only numberLine uses value, format, scale and both units, so the Blank and
// ModelText rows leave value null: GetSummaryItemText returns before any call for those kinds.
struct SummaryItem {
    std::string_view name;
    Kind kind;
    std::string_view label;
    double (*value)(const SimulationState&); // metric
    std::string_view format;
    Scale scale;
    std::string_view metricUnit;
    std::string_view englishUnit;
    ShownFor shownFor;
    // An empty text here, as for the condition score and the calf's protein gain rows, gives an
    // empty line to the other types.
    std::string_view otherwise; // the whole line for the animal types it is not computed for
};

// Reads one field of the last run's results, widened to double; undefined again right after the
// table.
#define RESULT(field) [](const SimulationState& s) -> double { return s.Results.field; }

// Units start with a space because numberLine appends them straight after the formatted number.
constexpr std::string_view PER_DAY_KG = " (kg/day)";
constexpr std::string_view PER_DAY_LBS = " (lbs/day)";
constexpr std::string_view MCAL_KG_DM = " (Mcal/kg DM)";
constexpr std::string_view MCAL_LBS_DM = " (Mcal/lbs DM)";
constexpr std::string_view MCAL_KG = " (Mcal/kg)";
constexpr std::string_view MCAL_LBS = " (Mcal/lbs)";

// The model gives grams per day.
double calfProteinAllowableGainKg(const SimulationState& s) {
    // Dividing by 1000 lets this row use the kg/day units and PerDay scale of the other gains: 450
    // g gives 0.45.
    return double(s.Results.CalfProteinAllowableGain) / 1000.0;
}

// In the order the inputs window offers the items.
const SummaryItem ITEMS[SUMMARY_ITEM_COUNT] = {
    {"Blank", Kind::Blank, {}, nullptr, {}, Scale::None, {}, {}, ShownFor::All, {}},
    {"Entered Milk Production", Kind::Number,
     "Entered Milk Production :  ", [](const SimulationState& s) -> double { return s.MilkProduction; },
     "0.0", Scale::PerDay, PER_DAY_KG, PER_DAY_LBS, ShownFor::LactatingCow, "Entered Milk Production :  N/A"},
    {"Energy Allowable Milk", Kind::Number, "NEl Allowable Milk :  ", RESULT(NElAllowableMilk), "0.0",
     Scale::PerDay, PER_DAY_KG, PER_DAY_LBS, ShownFor::LactatingCow, "ME Allowable Milk :  N/A"},
    {"MP Allowable Milk", Kind::Number, "MP Allowable Milk :  ", RESULT(MPAllowableMilk), "0.0",
     Scale::PerDay, PER_DAY_KG, PER_DAY_LBS, ShownFor::LactatingCow, "MP Allowable Milk :  N/A"},
    {"NEl Balance", Kind::Number, "NEl Balance :  ", RESULT(NElBalance), "0.0", Scale::None, " (Mcal/day)",
     " (Mcal/day)", ShownFor::Cow, "NEl Balance :  N/A"},
    {"Days To Change 1 Condition Score",
     Kind::ModelText,
     {},
     nullptr,
     {},
     Scale::None,
     {},
     {},
     ShownFor::Cow,
     ""},
    {"RDP Balance", Kind::Number, "RDP Balance :  ", RESULT(RDPBalance), "0", Scale::None, " (g/d)", " (g/d)",
     ShownFor::Cow, "RDP Balance :  N/A"},
    {"MP Balance", Kind::Number, "MP Balance :  ", RESULT(MPBalance), "0", Scale::None, " (g/day)",
     " (g/day)", ShownFor::Cow, "MP Balance :  N/A"},
    {"Diet NEl", Kind::Number, "Diet NEl :  ", RESULT(DietNEl), "0.00", Scale::Concentration, MCAL_KG_DM,
     MCAL_LBS_DM, ShownFor::Cow, "NEl Concentration :  N/A"},
    {"Diet CP", Kind::Number,
     "Diet CP :  ", [](const SimulationState& s) { return s.Results.DietCPFrac * 100.0; }, "0.0", Scale::None,
     " (%DM)", " (%DM)", ShownFor::Cow, "Diet CP :  N/A"},
    {"Predicted Dry Matter Intake", Kind::Number, "DMI - Predicted :  ", RESULT(PredictedDMIOut), "0.00",
     Scale::PerDay, PER_DAY_KG, PER_DAY_LBS, ShownFor::Cow, "DMI - Predicted :  N/A"},
    {"ME Balance", Kind::Number, "ME Balance :  ", RESULT(MEBalance), "0.0", Scale::None, " (Mcal/day)",
     " (Mcal/day)", ShownFor::Cow, "ME Balance :  N/A"},
    {"Diet ME", Kind::Number, "Diet ME :  ", RESULT(DietME), "0.00", Scale::Concentration, MCAL_KG_DM,
     MCAL_LBS_DM, ShownFor::Cow, "ME Concentration :  N/A"},
    {"Diet Protein Degradability", Kind::IntakeShare, "CP - RDP :  ", RESULT(RDPShareOfDM), "0.0",
     Scale::None, " (%DM)", " (%DM)", ShownFor::Cow, "CP - RDP :  N/A"},
    {"Diet NEg", Kind::Number, "Diet NEg :  ", RESULT(DietNEg), "0.00", Scale::Concentration, MCAL_KG_DM,
     MCAL_LBS_DM, ShownFor::Cow, "Diet NEg :  N/A"},
    {"Target ADG w/o Conceptus", Kind::Number, "Target ADG w/o Conceptus :  ", RESULT(TargetADGOut), "0.00",
     Scale::PerDay, PER_DAY_KG, PER_DAY_LBS, ShownFor::Cow, "Target ADG w/o Conceptus :  N/A"},
    {"Target ADG with Conceptus", Kind::Number, "Target ADG with Conceptus :  ", RESULT(TargetADGConc),
     "0.00", Scale::PerDay, PER_DAY_KG, PER_DAY_LBS, ShownFor::Cow, "Target ADG with Conceptus :  N/A"},
    {"Energy Allowable ADG w/o Conceptus", Kind::Number,
     "Energy Allowable ADG w/o Conceptus :  ", RESULT(EnergyAllowableADG), "0.00", Scale::PerDay, PER_DAY_KG,
     PER_DAY_LBS, ShownFor::Cow, "Energy Allowable ADG w/o Conceptus :  N/A"},
    {"Energy Allowable ADG with Conceptus", Kind::Number,
     "Energy Allowable ADG with Conceptus :  ", RESULT(EnergyAllowableADGConc), "0.00", Scale::PerDay,
     PER_DAY_KG, PER_DAY_LBS, ShownFor::Cow, "Energy Allowable ADG with Conceptus :  N/A"},
    {"MP Allowable ADG w/o Conceptus", Kind::Number,
     "MP Allowable ADG w/o Conceptus :  ", RESULT(MPAllowableADG), "0.00", Scale::PerDay, PER_DAY_KG,
     PER_DAY_LBS, ShownFor::Cow, "MP Allowable ADG w/o Conceptus :  N/A"},
    {"MP Allowable ADG with Conceptus", Kind::Number,
     "MP Allowable ADG with Conceptus :  ", RESULT(MPAllowableADGConc), "0.00", Scale::PerDay, PER_DAY_KG,
     PER_DAY_LBS, ShownFor::Cow, "MP Allowable ADG with Conceptus :  N/A"},
    {"(CALF) Dry Matter Intake - Milk", Kind::Number, "Milk Dry Matter Intake :  ", RESULT(CalfMilkDMI),
     "0.00", Scale::PerDay, PER_DAY_KG, PER_DAY_LBS, ShownFor::Calf, "(CALF) Milk Dry Matter Intake :  N/A"},
    {"(CALF) Dry Matter Intake - Starter", Kind::Number,
     "Starter Dry Matter Intake :  ", RESULT(CalfStarterDMI), "0.00", Scale::PerDay, PER_DAY_KG, PER_DAY_LBS,
     ShownFor::Calf, "(CALF) Starter Dry Matter Intake :  N/A"},
    {"(CALF) Energy Allowable Gain", Kind::Number,
     "Energy Allowable Gain :  ", RESULT(CalfEnergyAllowableGain), "0.00", Scale::PerDay, PER_DAY_KG,
     PER_DAY_LBS, ShownFor::Calf, "(CALF) Energy Allowable Gain :  N/A"},
    {"(CALF) Diet ME", Kind::Number, "Diet ME :  ", RESULT(CalfDietME), "0.00", Scale::Concentration, MCAL_KG,
     MCAL_LBS, ShownFor::Calf, "(CALF) Diet ME :  N/A"},
    {"(CALF) Diet NEm", Kind::Number, "Diet NEm :  ", RESULT(CalfDietNEm), "0.00", Scale::Concentration,
     MCAL_KG, MCAL_LBS, ShownFor::Calf, "(CALF) Diet NEm :  N/A"},
    {"(CALF) Diet NEg", Kind::Number, "Diet NEg :  ", RESULT(CalfDietNEg), "0.00", Scale::Concentration,
     MCAL_KG, MCAL_LBS, ShownFor::Calf, "(CALF) Diet NEg :  N/A"},
    {"(CALF) Diet CP", Kind::Number, "Diet CP :  ", RESULT(CalfDietCP), "0.0", Scale::None, "%", "%",
     ShownFor::Calf, "(CALF) Diet CP :  N/A"},
    {"(CALF) Diet DCP", Kind::Number, "Diet DCP :  ", RESULT(CalfDietDCP), "0.0", Scale::None, "%", "%",
     ShownFor::Calf, "(CALF) Diet DCP :  N/A"},
    {"(CALF) Digestible Protein Balance", Kind::Number,
     "Digestible Protein Balance :  ", RESULT(CalfDPBalance), "0", Scale::None, " (g)", " (g)",
     ShownFor::Calf, "(CALF) Digestible Protein Balance :  N/A"},
    {"(CALF) Crude Protein Balance", Kind::Number, "Crude Protein Balance :  ", RESULT(CalfCPBalance), "0",
     Scale::None, " (g)", " (g)", ShownFor::Calf, "(CALF) Crude Protein Balance :  N/A"},
    {"(CALF) Apparently Dig. Protein Allowable Gain", Kind::Number, "ADP Allowable Gain :  ",
     calfProteinAllowableGainKg, "0.00", Scale::PerDay, PER_DAY_KG, PER_DAY_LBS, ShownFor::Calf, ""},
};

#undef RESULT

// Cow means every type except the young calf, so dry cows and heifers get cow items too. A text
// that is no animal type also counts as a cow here.
bool appliesTo(ShownFor shownFor, const std::string& animalType) {
    const bool calf = animalType == AnimalTypes::YoungCalf;
    switch (shownFor) {
    case ShownFor::All:
        return true;
    case ShownFor::LactatingCow:
        return animalType == AnimalTypes::LactatingCow;
    case ShownFor::Cow:
        return !calf;
    case ShownFor::Calf:
        return calf;
    }
    // Reached only for a value outside the enum.
    return false;
}

// Metric units always give 1. In English units, PerDay multiplies by KG_TO_LBS_FLOAT and
// Concentration by LBS_TO_KG_FLOAT, turning a per-kg value into a per-lb one; None stays 1.
float displayFactor(Scale scale, bool metricUnits) {
    if (metricUnits) return 1.0f;
    switch (scale) {
    case Scale::PerDay:
        return KG_TO_LBS_FLOAT;
    case Scale::Concentration:
        return LBS_TO_KG_FLOAT; // per kg to per lb
    case Scale::None:
        break;
    }
    return 1.0f;
}

// The value is computed in double, scaled, then narrowed to float before patternText formats it
// with the row's pattern; the unit follows MetricUnits. For Diet CP, a DietCPFrac of 0.165 becomes
// 16.5, and the line reads the label, 16.5 formatted by "0.0" and " (%DM)" in either unit system.
std::string numberLine(const SummaryItem& item, const SimulationState& s) {
    // The value is a single-precision result, as the panel has always shown it.
    const float value = static_cast<float>(item.value(s) * displayFactor(item.scale, s.MetricUnits));
    std::string line(item.label);
    line += patternText(value, std::string(item.format));
    line += s.MetricUnits ? item.metricUnit : item.englishUnit;
    return line;
}

} // namespace

// Built once at start-up from ITEMS, in its order, so the names offered and the names
// GetSummaryItemText looks up come from the same rows; the views point at the table's string
// literals.
const std::array<std::string_view, SUMMARY_ITEM_COUNT> SUMMARY_ITEM_NAMES = [] {
    std::array<std::string_view, SUMMARY_ITEM_COUNT> names;
    std::transform(std::begin(ITEMS), std::end(ITEMS), names.begin(),
                   [](const SummaryItem& i) { return i.name; });
    return names;
}();

// A linear search over the table by exact name; the first match wins.
std::string GetSummaryItemText(const SimulationState& s, std::string_view itemName) {
    const auto* item = std::find_if(std::begin(ITEMS), std::end(ITEMS),
                                    [&](const SummaryItem& i) { return i.name == itemName; });
    // An unknown name gives an empty line, like a Blank item.
    if (item == std::end(ITEMS)) return {};
    // Checked before the kind, so even an IntakeShare row goes to its N/A text for a young calf.
    if (!appliesTo(item->shownFor, s.AnimalType)) return std::string(item->otherwise);
    switch (item->kind) {
    case Kind::Blank:
        return {};
    case Kind::ModelText:
        // Shown as the model wrote it, with no label, scaling or unit added.
        return s.Results.CSChangeText;
    case Kind::IntakeShare:
        // A share of nothing has no value; the panel only asks with an intake, other callers may not.
        if (s.TotalDMI == 0) return std::string(item->otherwise);
        // RDPShareOfDM takes Scale::None, so it reads the same in both unit systems.
        return numberLine(*item, s);
    case Kind::Number:
        return numberLine(*item, s);
    }
    // Reached only for a kind outside the enum.
    return {};
}

} // namespace kestrav::ration
