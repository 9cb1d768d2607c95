/*
 * Checks GetSummaryItemText against a table holding every summary item name. Each item has its
 * metric text, its English text and the text it gives for animal types it does not apply to. The
 * table must match ration::SUMMARY_ITEM_NAMES in length and in order. Every item is checked for
 * four animal types in both unit systems. Names that match no item exactly give an empty line.
 */
#include "ration/SummaryItems.h"

#include "support/StateBuilders.h"

#include <gtest/gtest.h>

#include <string>

using namespace kestrav;
using kestrav::ration::GetSummaryItemText;

namespace {

// Results with a distinct value for every item, so each line shows which variable it read.
SimulationState withResults(const std::string& animalType, bool metric) {
    SimulationState s = kestrav::testing::makeLactatingCow();
    s.AnimalType = animalType;
    s.MetricUnits = metric;
    // 30 kg/day of milk shows as 66.1 lbs/day in English units (30 × 2.2046 = 66.14).
    s.MilkProduction = 30;
    // A nonzero intake keeps the degradable-protein item available; the last test sets it to zero.
    s.TotalDMI = 20;
    ModelResults& r = s.Results;
    // 28.46 shows as 28.5 kg, or 62.7 lbs (28.46 × 2.2046 = 62.74).
    r.NElAllowableMilk = 28.46f;
    r.MPAllowableMilk = 31.2f;
    // Balances print with no unit conversion. MP 200.4 shows as 200 with no decimals.
    r.NElBalance = 7, r.MEBalance = 39.5, r.MPBalance = 200.4;
    r.CSChangeText = "Days to gain one condition score :  90";
    // -20.5 shows as -21 with no decimals.
    r.RDPBalance = -20.5f;
    // The fraction 0.175 is shown as a percent, 17.5 (%DM), the same in both unit systems.
    r.DietCPFrac = 0.175f;
    r.RDPShareOfDM = 10.5;
    // Per-weight energies are divided by 2.2046 in English units: 1.6 gives 0.73, 2.65 gives 1.20
    // and 1.05 gives 0.48 Mcal/lbs DM.
    r.DietNEl = 1.6f, r.DietME = 2.65f, r.DietNEg = 1.05f;
    // 22.4 kg shows with two decimals, and 49.38 lbs in English units.
    r.PredictedDMIOut = 22.4f;
    r.TargetADGOut = 0.7f, r.TargetADGConc = 0.85f;
    r.EnergyAllowableADG = 0.62f, r.EnergyAllowableADGConc = 0.77f;
    r.MPAllowableADG = 0.9f, r.MPAllowableADGConc = 1.05f;
    r.CalfMilkDMI = 0.6f, r.CalfStarterDMI = 0.45f, r.CalfEnergyAllowableGain = 0.5f;
    // This value is shown divided by 1000: 0.64 kg/day, or 1.41 lbs/day.
    r.CalfProteinAllowableGain = 640;
    r.CalfDietME = 4.2f, r.CalfDietNEm = 2.5f, r.CalfDietNEg = 1.7f;
    r.CalfDietCP = 22.5f, r.CalfDietDCP = 19.3f;
    // Calf balances round to whole grams: 35.6 gives 36 and -12.4 gives -12.
    r.CalfDPBalance = 35.6f, r.CalfCPBalance = -12.4f;
    return s;
}

// One row per summary item: its name, the animal types it applies to, and its expected texts.
struct ItemCase {
    const char* name;
    // Animal types the item is computed for: L lactating cow, D dry cow, H heifer, C young calf.
    const char* shownFor;
    const char* metric;
    const char* english;
    // Text for animal types outside shownFor. It may name the item differently ("Energy Allowable
    // Milk" falls back to "ME Allowable Milk"), and it is empty for the condition-score and
    // ADP-gain items.
    const char* otherwise;
};

// Rows must follow the order of ration::SUMMARY_ITEM_NAMES. Rows whose metric and English texts
// agree hold values with no unit conversion.
const ItemCase ITEM_CASES[] = {
    {"Blank", "LDHC", "", "", ""},
    {"Entered Milk Production", "L", "Entered Milk Production :  30.0 (kg/day)",
     "Entered Milk Production :  66.1 (lbs/day)", "Entered Milk Production :  N/A"},
    {"Energy Allowable Milk", "L", "NEl Allowable Milk :  28.5 (kg/day)",
     "NEl Allowable Milk :  62.7 (lbs/day)", "ME Allowable Milk :  N/A"},
    {"MP Allowable Milk", "L", "MP Allowable Milk :  31.2 (kg/day)", "MP Allowable Milk :  68.8 (lbs/day)",
     "MP Allowable Milk :  N/A"},
    {"NEl Balance", "LDH", "NEl Balance :  7.0 (Mcal/day)", "NEl Balance :  7.0 (Mcal/day)",
     "NEl Balance :  N/A"},
    {"Days To Change 1 Condition Score", "LDH", "Days to gain one condition score :  90",
     "Days to gain one condition score :  90", ""},
    {"RDP Balance", "LDH", "RDP Balance :  -21 (g/d)", "RDP Balance :  -21 (g/d)", "RDP Balance :  N/A"},
    {"MP Balance", "LDH", "MP Balance :  200 (g/day)", "MP Balance :  200 (g/day)", "MP Balance :  N/A"},
    {"Diet NEl", "LDH", "Diet NEl :  1.60 (Mcal/kg DM)", "Diet NEl :  0.73 (Mcal/lbs DM)",
     "NEl Concentration :  N/A"},
    {"Diet CP", "LDH", "Diet CP :  17.5 (%DM)", "Diet CP :  17.5 (%DM)", "Diet CP :  N/A"},
    {"Predicted Dry Matter Intake", "LDH", "DMI - Predicted :  22.40 (kg/day)",
     "DMI - Predicted :  49.38 (lbs/day)", "DMI - Predicted :  N/A"},
    {"ME Balance", "LDH", "ME Balance :  39.5 (Mcal/day)", "ME Balance :  39.5 (Mcal/day)",
     "ME Balance :  N/A"},
    {"Diet ME", "LDH", "Diet ME :  2.65 (Mcal/kg DM)", "Diet ME :  1.20 (Mcal/lbs DM)",
     "ME Concentration :  N/A"},
    {"Diet Protein Degradability", "LDH", "CP - RDP :  10.5 (%DM)", "CP - RDP :  10.5 (%DM)",
     "CP - RDP :  N/A"},
    {"Diet NEg", "LDH", "Diet NEg :  1.05 (Mcal/kg DM)", "Diet NEg :  0.48 (Mcal/lbs DM)", "Diet NEg :  N/A"},
    {"Target ADG w/o Conceptus", "LDH", "Target ADG w/o Conceptus :  0.70 (kg/day)",
     "Target ADG w/o Conceptus :  1.54 (lbs/day)", "Target ADG w/o Conceptus :  N/A"},
    {"Target ADG with Conceptus", "LDH", "Target ADG with Conceptus :  0.85 (kg/day)",
     "Target ADG with Conceptus :  1.87 (lbs/day)", "Target ADG with Conceptus :  N/A"},
    {"Energy Allowable ADG w/o Conceptus", "LDH", "Energy Allowable ADG w/o Conceptus :  0.62 (kg/day)",
     "Energy Allowable ADG w/o Conceptus :  1.37 (lbs/day)", "Energy Allowable ADG w/o Conceptus :  N/A"},
    {"Energy Allowable ADG with Conceptus", "LDH", "Energy Allowable ADG with Conceptus :  0.77 (kg/day)",
     "Energy Allowable ADG with Conceptus :  1.70 (lbs/day)", "Energy Allowable ADG with Conceptus :  N/A"},
    {"MP Allowable ADG w/o Conceptus", "LDH", "MP Allowable ADG w/o Conceptus :  0.90 (kg/day)",
     "MP Allowable ADG w/o Conceptus :  1.98 (lbs/day)", "MP Allowable ADG w/o Conceptus :  N/A"},
    {"MP Allowable ADG with Conceptus", "LDH", "MP Allowable ADG with Conceptus :  1.05 (kg/day)",
     "MP Allowable ADG with Conceptus :  2.31 (lbs/day)", "MP Allowable ADG with Conceptus :  N/A"},
    {"(CALF) Dry Matter Intake - Milk", "C", "Milk Dry Matter Intake :  0.60 (kg/day)",
     "Milk Dry Matter Intake :  1.32 (lbs/day)", "(CALF) Milk Dry Matter Intake :  N/A"},
    {"(CALF) Dry Matter Intake - Starter", "C", "Starter Dry Matter Intake :  0.45 (kg/day)",
     "Starter Dry Matter Intake :  0.99 (lbs/day)", "(CALF) Starter Dry Matter Intake :  N/A"},
    {"(CALF) Energy Allowable Gain", "C", "Energy Allowable Gain :  0.50 (kg/day)",
     "Energy Allowable Gain :  1.10 (lbs/day)", "(CALF) Energy Allowable Gain :  N/A"},
    {"(CALF) Diet ME", "C", "Diet ME :  4.20 (Mcal/kg)", "Diet ME :  1.91 (Mcal/lbs)",
     "(CALF) Diet ME :  N/A"},
    {"(CALF) Diet NEm", "C", "Diet NEm :  2.50 (Mcal/kg)", "Diet NEm :  1.13 (Mcal/lbs)",
     "(CALF) Diet NEm :  N/A"},
    {"(CALF) Diet NEg", "C", "Diet NEg :  1.70 (Mcal/kg)", "Diet NEg :  0.77 (Mcal/lbs)",
     "(CALF) Diet NEg :  N/A"},
    {"(CALF) Diet CP", "C", "Diet CP :  22.5%", "Diet CP :  22.5%", "(CALF) Diet CP :  N/A"},
    {"(CALF) Diet DCP", "C", "Diet DCP :  19.3%", "Diet DCP :  19.3%", "(CALF) Diet DCP :  N/A"},
    {"(CALF) Digestible Protein Balance", "C", "Digestible Protein Balance :  36 (g)",
     "Digestible Protein Balance :  36 (g)", "(CALF) Digestible Protein Balance :  N/A"},
    {"(CALF) Crude Protein Balance", "C", "Crude Protein Balance :  -12 (g)",
     "Crude Protein Balance :  -12 (g)", "(CALF) Crude Protein Balance :  N/A"},
    {"(CALF) Apparently Dig. Protein Allowable Gain", "C", "ADP Allowable Gain :  0.64 (kg/day)",
     "ADP Allowable Gain :  1.41 (lbs/day)", ""},
};

struct AnimalCase {
    char letter;
    const char* type;
};
// These letters are the ones searched for in each row's shownFor string.
const AnimalCase ANIMALS[] = {
    {'L', "Lactating Cow"}, {'D', "Dry Cow"}, {'H', "Replacement Heifer"}, {'C', "Young Calf"}};

} // namespace

// Covers 32 items × 4 animal types × 2 unit systems, 256 texts in all, each traced by item, type
// and unit.
TEST(SummaryItems, EveryItemForEveryAnimalTypeInBothUnits) {
    // The order test indexes both arrays by the table's length, so the sizes must agree first.
    ASSERT_EQ(std::size(ITEM_CASES), ration::SUMMARY_ITEM_NAMES.size());
    for (const AnimalCase& animal : ANIMALS)
        for (const bool metric : {true, false}) {
            const SimulationState s = withResults(animal.type, metric);
            for (const ItemCase& item : ITEM_CASES) {
                SCOPED_TRACE(std::string(item.name) + " / " + animal.type +
                             (metric ? " / metric" : " / English"));
                // For example, 'D' for a dry cow is found in "LDH" but not in "C", so calf items
                // give their fallback text.
                const bool shown = std::string(item.shownFor).find(animal.letter) != std::string::npos;
                // Items that do not apply take the fallback text whatever the units.
                const char* expected = !shown ? item.otherwise : metric ? item.metric : item.english;
                EXPECT_EQ(GetSummaryItemText(s, item.name), expected);
            }
        }
}

TEST(SummaryItems, NamesAreTheTableInOrder) {
    for (std::size_t i = 0; i < std::size(ITEM_CASES); ++i)
        EXPECT_EQ(ration::SUMMARY_ITEM_NAMES[i], ITEM_CASES[i].name);
}

TEST(SummaryItems, UnknownNamesGiveAnEmptyLine) {
    const SimulationState s = withResults("Lactating Cow", true);
    // Matching is exact: an empty name, a lower-case name or a trailing space all miss.
    for (const char* name : {"", "diet cp", "Diet CP ", "Nonsense"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(GetSummaryItemText(s, name), "");
    }
}

// With zero intake the degradable-protein item is not available, even for a dry cow it applies to.
TEST(SummaryItems, DegradableShareOfNoIntakeIsNotAvailable) {
    SimulationState s = withResults("Dry Cow", true);
    s.TotalDMI = 0;
    EXPECT_EQ(GetSummaryItemText(s, "Diet Protein Degradability"), "CP - RDP :  N/A");
}
