/*
 * Describes the whole inputs window as one constant table. Each row gives a frame, label, option,
 * check box, numeric box or list on one of four tabs: its name, kind, caption, tab, containing
 * frame, rectangle in twips, help number and bound state field. Small constexpr builders fill the
 * InputControl aggregate for each kind, so a row gives only what differs. Numeric boxes take their
 * limits, unit and decimals from the state's field table at compile time. Other code reads the
 * table through inputControls and looks up a single row by name through findInputControl.
 */
#include "inputs/InputControls.h"

#include "state/BreedTable.h"
#include "state/Vocabulary.h"

#include <array>

namespace kestrav::inputs {

namespace {

using K = InputKind;
using R = widgets::TwipsRect;
namespace f = fields;

// Rows of the layout: a box 315 twips high every 480 twips, its label 30 twips lower.
constexpr float row(int i, float first = 360) {
    // row(0) is 360, row(3) is 1800 and row(10) is 5160. Rectangles inside a frame count from the
    // frame's corner, so row(10) plus a 315 box still ends inside fraDescriptionVariables'
    // 5700-twip height.
    return first + 480.0f * static_cast<float>(i);
}
// One height for numeric boxes, drop-down lists, options and check boxes, so that the controls of
// a row line up.
constexpr float BOX_HEIGHT = 315;
// A label 30 twips below a box's top and 255 high ends 30 twips above the box's bottom (30 + 255 +
// 30 = 315), so it is centred on the box.
constexpr float LABEL_HEIGHT = 255;

// Frames and labels fill only the leading members; the rest of InputControl keeps its defaults.
// The frames with help number 0 (fraAnimal, fraMilk, fraEnvironment) pass rightClick false.
constexpr InputControl frame(const char* name, const char* caption, int16_t tab, const char* in, R rect,
                             int help, bool rightClick = true) {
    return {name, K::Frame, caption, tab, in, rect, help, rightClick};
}
constexpr InputControl label(const char* name, const char* caption, int16_t tab, const char* in, R rect,
                             int help, bool rightClick = true) {
    return {name, K::Label, caption, tab, in, rect, help, rightClick};
}
// An empty view gives `empty`; any other view hands its data() on as a C string. Each view passed
// here must therefore end at a terminating null, as views of string literals do.
constexpr const char* textOf(std::string_view text, const char* empty) {
    return text.empty() ? empty : text.data();
}
// A numeric box's design settings: limits, unit and decimals from the state's field table (the
// metric ones); `unlimited` for an input whose limits depend on the animal type.
struct BoxBehaviour {
    bool natural;
    const char* text;
    // Used only when the field table gives no limits. txtAge passes {0, 286} and txtDesiredADG {0,
    // 1000}; boxes that pass nothing get 0 to 100.
    Range unlimited = {0, 100};
};
// Evaluated for every numeric box while CONTROLS is built at compile time, so the field table's
// entries must be usable in constant expressions.
constexpr NumericBoxDesign designOf(StateField field, BoxBehaviour behaviour) {
    // Read without a check: every field passed to numBox must have an input entry.
    const InputField* input = field.input();
    // The metric pair is used as the box's design range.
    const Range range = input->limits ? input->limits->metric : behaviour.unlimited;
    // A field with a quantity gets no unit text here; other fields get the table's unit, or none.
    // Decimals fall back to the "0" pattern when the table gives none.
    return {range.min,
            range.max,
            behaviour.natural,
            input->quantity ? "" : textOf(input->unit, ""),
            textOf(input->pattern, "0"),
            behaviour.text};
}
// Numeric boxes have no caption and always pass rightClick false. labelledBy names the label read
// with the box; for txtMilkProtein it names the frame fraMilkProtein itself.
constexpr InputControl numBox(const char* name, int16_t tab, const char* in, R rect, int help,
                              const char* labelledBy, StateField field, BoxBehaviour behaviour) {
    // The brace order follows InputControl: name, kind, caption, tab, container, rect, help,
    // rightClick, labelledBy, accessibleName, field, numeric design. Lists add their items after
    // the design.
    return {name, K::NumericBox, "",         tab,     in,    rect,
            help, false,         labelledBy, nullptr, field, designOf(field, behaviour)};
}
// Check boxes choose rightClick row by row; every check box row in the table passes true.
constexpr InputControl check(const char* name, const char* caption, int16_t tab, const char* in, R rect,
                             int help, bool rightClick, StateField field) {
    return {name, K::CheckBox, caption, tab, in, rect, help, rightClick, nullptr, nullptr, field};
}
constexpr InputControl option(const char* name, const char* caption, int16_t tab, const char* in, R rect,
                              int help, StateField field) {
    // Options always pass rightClick false. Options that share a StateField make one choice:
    // optMetric and optEnglish both bind MetricUnits, and all four coat options bind
    // CoatCondition.
    return {name, K::Option, caption, tab, in, rect, help, false, nullptr, nullptr, field};
}
// One builder serves drop-down lists, editable combos and the breed list box, because the kind is
// passed through. The numeric design stays empty and the items are a span over a static array.
constexpr InputControl list(const char* name, InputKind kind, int16_t tab, const char* in, R rect, int help,
                            const char* labelledBy, const char* accessibleName, StateField field,
                            std::span<const std::string_view> items) {
    // accessibleName gives a name to lists without a labelledBy, such as the six header and footer
    // combos.
    return {name, kind, "", tab, in, rect, help, false, labelledBy, accessibleName, field, {}, items};
}

// A label and its box on one row of a column: the label right-aligned, ending 120 twips before
// the box.
constexpr R labelAt(float boxLeft, float top, float width) {
    // Example: boxLeft 2760 and width 2520 give a label from 120 to 2640, ending 120 before the
    // box. labelAt(1560, 510, 1320) in the header frame also starts at 120.
    return {boxLeft - 120 - width, top + 30, width, LABEL_HEIGHT};
}
// With the default width, boxAt(2760, row(1)) gives {2760, 840, 1680, 315}.
constexpr R boxAt(float left, float top, float width = 1680) {
    return {left, top, width, BOX_HEIGHT};
}

// The nine items shared by all six header and footer combos, which bind ReportHeaders or
// ReportFooters.
constexpr std::string_view HEADER_ITEMS[] = {"Page Number", "Simulation File Name", "General Date",
                                             "Long Date",   "Medium Date",          "Short Date",
                                             "Long Time",   "Short Time",           "24 Hr Time (15:27)"};
// The items of cboDefaultZoom, whose label from labelAt(1440, 2940, 1080) starts at 240, the left
// edge of the Units and Basis frames above it.
constexpr std::string_view ZOOM_ITEMS[] = {"Page Width", "Whole Page", "Two Pages", "Thumbnail", "25%", "50%",
                                           "75%",        "100%",       "150%",      "200%",      "400%"};
// Two-item lists for night cooling and topography, one item per choice.
constexpr std::string_view NIGHT_COOLING_ITEMS[] = {"None", "Night Cooling"};
constexpr std::string_view TOPOGRAPHY_ITEMS[] = {"Flat Terrain", "Hilly Terrain"};

// Columns of the header and footer frame and of the results frame.
constexpr float HF_COLUMN[3] = {1560, 3780, 6000};
// Each header and footer column is 2040 wide, and the next starts 2220 further on (1560, 3780,
// 6000), leaving 180 between combos. The third column ends at 8040, inside the frame's 8160 width.
constexpr float HF_WIDTH = 2040;
constexpr float SUMRES_COLUMN[2] = {240, 4200};
// Two columns of five result lines: the left one ends at 240 + 3720 = 3960, 240 short of 4200, and
// the right one ends at 7920, inside the frame's 8160 width.
constexpr float SUMRES_WIDTH = 3720;

// The lists take the ration window's summary item names when the tab is filled.
constexpr InputControl sumRes(int i, const char* name, const char* accessibleName, int help) {
    return list(name, K::DropDownList, 0, "fraSummaryResults",
                boxAt(SUMRES_COLUMN[i / 5], 330 + 375.0f * static_cast<float>(i % 5), SUMRES_WIDTH), help,
                nullptr, accessibleName, f::SumRes, {});
}

// Tab 1 columns: labels end before the boxes at 2760 in the description frame, 2040 in the calf
// frame.
constexpr float DESC_BOX = 2760;
// With labels 1800 wide before 2040, the calf column's labels start at 120, the same left margin
// as the description labels (2760 - 120 - 2520).
constexpr float CALF_BOX = 2040;
// Tabs 2 and 3: boxes at 2640 in the left frames, 2520 in the milk frame.
constexpr float LEFT_BOX = 2640;
// The milk boxes at 2520 are 1800 wide; txtMilkProtein is placed at 2520 - 240 inside
// fraMilkProtein, which itself stands 240 into fraMilk, so its edge lines up with them. The breed
// list box at row(2) = 1320 is 1620 high and ends at 2940, so the next row of fraAnimal is placed
// at 3060 rather than at row(3).
constexpr float MILK_BOX = 2520;

// clang-format off
constexpr InputControl CONTROLS[] = {
    // --- Tab 0, "Program Settings": units, basis, zoom and comments on the left; report items and
    // result lines on the right.
    frame("fraUnits", "Units", 0, nullptr, {240, 180, 2640, 1140}, 10007),
    option("optMetric", "Metric", 0, "fraUnits", {240, 360, 2160, BOX_HEIGHT}, 10009, f::MetricUnits),
    option("optEnglish", "English", 0, "fraUnits", {240, 720, 2160, BOX_HEIGHT}, 10008, f::MetricUnits),
    frame("fraBasis", "Basis", 0, nullptr, {240, 1560, 2640, 1140}, 10010),
    option("optAsFed", "As Fed", 0, "fraBasis", {240, 360, 2160, BOX_HEIGHT}, 10012, f::DryMatterBasis),
    option("optDryMatter", "Dry Matter", 0, "fraBasis", {240, 720, 2160, BOX_HEIGHT}, 10011, f::DryMatterBasis),
    label("lblDefaultZoom", "Default Zoom", 0, nullptr, labelAt(1440, 2940, 1080), 10889),
    list("cboDefaultZoom", K::DropDownList, 0, nullptr, boxAt(1440, 2940, 1440), 10888, "lblDefaultZoom",
         nullptr, f::DefaultZoom, ZOOM_ITEMS),
    {"lblComments", K::LabelAbove, "Comments", 0, nullptr, {240, 3480, 2640, LABEL_HEIGHT}, 10887, true},
    {"txtComments", K::TextBox, "", 0, nullptr, {240, 3780, 2640, 3960}, 10013, false, "lblComments",
     nullptr, f::Comments},
    frame("fraHeadersAndFooters", "Report Headers/Footers", 0, nullptr, {3120, 180, 8160, 1740}, 10015),
    {"lblHeaderLeft", K::ColumnLabel, "Left", 0, "fraHeadersAndFooters", {HF_COLUMN[0], 240, HF_WIDTH, LABEL_HEIGHT}, 10017, false},
    {"lblHeaderCenter", K::ColumnLabel, "Center", 0, "fraHeadersAndFooters", {HF_COLUMN[1], 240, HF_WIDTH, LABEL_HEIGHT}, 10018, false},
    {"lblHeaderRight", K::ColumnLabel, "Right", 0, "fraHeadersAndFooters", {HF_COLUMN[2], 240, HF_WIDTH, LABEL_HEIGHT}, 10019, false},
    label("lblHeader", "Header Text", 0, "fraHeadersAndFooters", labelAt(HF_COLUMN[0], 510, 1320), 10016, false),
    list("cboLeftHeader", K::EditableCombo, 0, "fraHeadersAndFooters", boxAt(HF_COLUMN[0], 510, HF_WIDTH), 10109,
         nullptr, "Header Text Left", f::ReportHeaders, HEADER_ITEMS),
    list("cboCenterHeader", K::EditableCombo, 0, "fraHeadersAndFooters", boxAt(HF_COLUMN[1], 510, HF_WIDTH), 10110,
         nullptr, "Header Text Center", f::ReportHeaders, HEADER_ITEMS),
    list("cboRightHeader", K::EditableCombo, 0, "fraHeadersAndFooters", boxAt(HF_COLUMN[2], 510, HF_WIDTH), 10111,
         nullptr, "Header Text Right", f::ReportHeaders, HEADER_ITEMS),
    {"lblFooterLeft", K::ColumnLabel, "Left", 0, "fraHeadersAndFooters", {HF_COLUMN[0], 930, HF_WIDTH, LABEL_HEIGHT}, 10021, false},
    {"lblFooterCenter", K::ColumnLabel, "Center", 0, "fraHeadersAndFooters", {HF_COLUMN[1], 930, HF_WIDTH, LABEL_HEIGHT}, 10022, false},
    {"lblFooterRight", K::ColumnLabel, "Right", 0, "fraHeadersAndFooters", {HF_COLUMN[2], 930, HF_WIDTH, LABEL_HEIGHT}, 10023, false},
    label("lblFooter", "Footer Text", 0, "fraHeadersAndFooters", labelAt(HF_COLUMN[0], 1200, 1320), 10020, false),
    list("cboLeftFooter", K::EditableCombo, 0, "fraHeadersAndFooters", boxAt(HF_COLUMN[0], 1200, HF_WIDTH), 10112,
         nullptr, "Footer Text Left", f::ReportFooters, HEADER_ITEMS),
    list("cboCenterFooter", K::EditableCombo, 0, "fraHeadersAndFooters", boxAt(HF_COLUMN[1], 1200, HF_WIDTH), 10113,
         nullptr, "Footer Text Center", f::ReportFooters, HEADER_ITEMS),
    list("cboRightFooter", K::EditableCombo, 0, "fraHeadersAndFooters", boxAt(HF_COLUMN[2], 1200, HF_WIDTH), 10114,
         nullptr, "Footer Text Right", f::ReportFooters, HEADER_ITEMS),
    frame("fraSummaryResults", "Ration Results", 0, nullptr, {3120, 2160, 8160, 2340}, 10024),
    sumRes(0, "cboSumRes(0)", "Ration Results line 1", 10025),
    sumRes(1, "cboSumRes(1)", "Ration Results line 2", 10026),
    sumRes(2, "cboSumRes(2)", "Ration Results line 3", 10027),
    sumRes(3, "cboSumRes(3)", "Ration Results line 4", 10028),
    sumRes(4, "cboSumRes(4)", "Ration Results line 5", 10029),
    sumRes(5, "cboSumRes(5)", "Ration Results line 6", 10030),
    sumRes(6, "cboSumRes(6)", "Ration Results line 7", 10031),
    sumRes(7, "cboSumRes(7)", "Ration Results line 8", 10032),
    sumRes(8, "cboSumRes(8)", "Ration Results line 9", 10033),
    sumRes(9, "cboSumRes(9)", "Ration Results line 10", 10103),
    check("chkDefaultSumRes", "Use Default Results Based on Animal Type", 0, nullptr, {3360, 4620, 7920, BOX_HEIGHT},
          10947, true, f::DefaultSumRes),

    // --- Tab 1, "Animal Description": the animal's inputs in one column, the calf's beside them.
    // Without a caption of its own: named after its tab.
    {"fraDescriptionVariables", K::Frame, "", 1, nullptr, {240, 180, 5760, 5700}, 10034, false, nullptr,
     "Animal Description"},
    label("lblAnimalType", "Animal Type", 1, "fraDescriptionVariables", labelAt(DESC_BOX, row(0), 2520), 10035),
    list("cboAnimalType", K::DropDownList, 1, "fraDescriptionVariables", boxAt(DESC_BOX, row(0), 2640), 10036,
         "lblAnimalType", nullptr, f::AnimalType, AnimalTypes::All),
    label("lblAge", "Age", 1, "fraDescriptionVariables", labelAt(DESC_BOX, row(1), 2520), 10037),
    numBox("txtAge", 1, "fraDescriptionVariables", boxAt(DESC_BOX, row(1)), 10990, "lblAge", f::Age,
           {true, "0", {0, 286}}),
    label("lblBodyWeight", "Body Weight", 1, "fraDescriptionVariables", labelAt(DESC_BOX, row(2), 2520), 10039),
    numBox("txtBodyWeight", 1, "fraDescriptionVariables", boxAt(DESC_BOX, row(2)), 10991, "lblBodyWeight",
           f::BodyWeight, {false, "0", {0, 300}}),
    label("lblDaysPregnant", "Days Pregnant", 1, "fraDescriptionVariables", labelAt(DESC_BOX, row(3), 2520), 10041),
    numBox("txtDaysPregnant", 1, "fraDescriptionVariables", boxAt(DESC_BOX, row(3)), 10992, "lblDaysPregnant",
           f::DaysPregnant, {true, "0"}),
    label("lblConditionScore", "Condition Score", 1, "fraDescriptionVariables", labelAt(DESC_BOX, row(4), 2520), 10043),
    numBox("txtConditionScore", 1, "fraDescriptionVariables", boxAt(DESC_BOX, row(4)), 10993, "lblConditionScore",
           f::ConditionScore, {false, "1"}),
    label("lblDaysInMilk", "Days In Milk", 1, "fraDescriptionVariables", labelAt(DESC_BOX, row(5), 2520), 10044),
    numBox("txtDaysInMilk", 1, "fraDescriptionVariables", boxAt(DESC_BOX, row(5)), 10994, "lblDaysInMilk",
           f::DaysInMilk, {true, "0"}),
    label("lblLactationNumber", "Lactation Number", 1, "fraDescriptionVariables", labelAt(DESC_BOX, row(6), 2520), 10046),
    numBox("txtLactationNumber", 1, "fraDescriptionVariables", boxAt(DESC_BOX, row(6)), 10995, "lblLactationNumber",
           f::LactationNumber, {true, "0"}),
    label("lblAgeAtFirstCalving", "Age At First Calving", 1, "fraDescriptionVariables", labelAt(DESC_BOX, row(7), 2520), 10048),
    numBox("txtAgeAtFirstCalving", 1, "fraDescriptionVariables", boxAt(DESC_BOX, row(7)), 10996, "lblAgeAtFirstCalving",
           f::AgeAtFirstCalving, {true, "15"}),
    label("lblCalvingInterval", "Calving Interval", 1, "fraDescriptionVariables", labelAt(DESC_BOX, row(8), 2520), 11012),
    numBox("txtCalvingInterval", 1, "fraDescriptionVariables", boxAt(DESC_BOX, row(8)), 10997, "lblCalvingInterval",
           f::CalvingInterval, {true, "11"}),
    label("lblDesiredADG", "Desired ADG", 1, "fraDescriptionVariables", labelAt(DESC_BOX, row(9), 2520), 11016),
    numBox("txtDesiredADG", 1, "fraDescriptionVariables", boxAt(DESC_BOX, row(9)), 11015, "lblDesiredADG",
           f::DesiredADG, {false, "0", {0, 1000}}),
    check("chkUseTargetADG", "Use Model Computed Target ADG", 1, "fraDescriptionVariables",
          {DESC_BOX, row(10), 2880, BOX_HEIGHT}, 11017, true, f::UseTargetADG),
    frame("fraCalfVariables", "Calf Variables", 1, nullptr, {6240, 180, 3960, 1440}, 10052),
    label("lblCalfBodyWeight", "Body Weight", 1, "fraCalfVariables", labelAt(CALF_BOX, row(0), 1800), 10055),
    numBox("txtCalfBodyWeight", 1, "fraCalfVariables", boxAt(CALF_BOX, row(0)), 11009, "lblCalfBodyWeight",
           f::CalfBodyWeight, {false, "0"}),
    label("lblCalfTemperature", "Temperature", 1, "fraCalfVariables", labelAt(CALF_BOX, row(1), 1800), 10057),
    numBox("txtCalfTemperature", 1, "fraCalfVariables", boxAt(CALF_BOX, row(1)), 11010, "lblCalfTemperature",
           f::CalfTemperature, {false, "0"}),

    // --- Tab 2, "Production": the animal's size and breed on the left, its milk on the right.
    frame("fraAnimal", "Animal", 2, nullptr, {240, 180, 5760, 4140}, 0, false),
    label("lblMatureWeight", "Mature Weight", 2, "fraAnimal", labelAt(LEFT_BOX, row(0), 2400), 10059),
    numBox("txtMatureWeight", 2, "fraAnimal", boxAt(LEFT_BOX, row(0)), 10998, "lblMatureWeight", f::MatureWeight,
           {false, "0"}),
    check("chkMWFromBreed", "Compute Mature Weight from the Breed", 2, "fraAnimal", {240, row(1), 5280, BOX_HEIGHT},
          10999, true, f::MWFromBreed),
    label("lblBreed", "Animal Breed", 2, "fraAnimal", labelAt(LEFT_BOX, row(2), 2400), 10063),
    list("lstBreed", K::ListBox, 2, "fraAnimal", {LEFT_BOX, row(2), 2640, 1620}, 10062, "lblBreed", nullptr,
         f::Breed, BREED_NAMES),
    label("lblCalfBirthWeight", "Calf Birth Weight", 2, "fraAnimal", labelAt(LEFT_BOX, 3060, 2400), 10064),
    numBox("txtCalfBirthWeight", 2, "fraAnimal", boxAt(LEFT_BOX, 3060), 11000, "lblCalfBirthWeight",
           f::CalfBirthWeight, {false, "0"}),
    check("chkCBWFromMW", "Compute Calf Birth Weight from the Mature Weight", 2, "fraAnimal",
          {240, 3540, 5280, BOX_HEIGHT}, 10066, true, f::CBWFromMW),
    frame("fraMilk", "Milk", 2, nullptr, {6240, 180, 5040, 4140}, 0, false),
    label("lblMilkProduction", "Milk Production", 2, "fraMilk", labelAt(MILK_BOX, row(0), 2280), 10067),
    numBox("txtMilkProduction", 2, "fraMilk", boxAt(MILK_BOX, row(0), 1800), 11001, "lblMilkProduction",
           f::MilkProduction, {false, "0"}),
    label("lblMilkFat", "Milk Fat", 2, "fraMilk", labelAt(MILK_BOX, row(1), 2280), 10069),
    numBox("txtMilkFat", 2, "fraMilk", boxAt(MILK_BOX, row(1), 1800), 11002, "lblMilkFat", f::MilkFat,
           {false, "0"}),
    frame("fraMilkProtein", "Milk Protein", 2, "fraMilk", {240, 1320, 4560, 1260}, 10071),
    option("optMilkCrudeProtein", "Crude Protein", 2, "fraMilkProtein", {240, 330, 1920, BOX_HEIGHT}, 10074,
           f::TrueProteinBasis),
    option("optMilkTrueProtein", "True Protein", 2, "fraMilkProtein", {240, 750, 1920, BOX_HEIGHT}, 10073,
           f::TrueProteinBasis),
    numBox("txtMilkProtein", 2, "fraMilkProtein", boxAt(MILK_BOX - 240, 540, 1800), 11003, "fraMilkProtein",
           f::MilkTrueProtein, {false, "0"}),
    label("lblLactose", "Lactose", 2, "fraMilk", labelAt(MILK_BOX, 2880, 2280), 10075),
    numBox("txtLactose", 2, "fraMilk", boxAt(MILK_BOX, 2880, 1800), 11004, "lblLactose", f::MilkLactose,
           {false, "0"}),

    // --- Tab 3, "Management/Environment": weather and coat on the left, coat condition and heat
    // stress on the right, grazing across the bottom.
    frame("fraEnvironment", "Environment", 3, nullptr, {240, 180, 5400, 2880}, 0, false),
    label("lblTemperature", "Temperature", 3, "fraEnvironment", labelAt(LEFT_BOX, row(0), 2400), 10077),
    numBox("txtTemperature", 3, "fraEnvironment", boxAt(LEFT_BOX, row(0), 1800), 11005, "lblTemperature",
           f::Temperature, {false, "0"}),
    label("lblPreviousTemperature", "Previous Temperature", 3, "fraEnvironment", labelAt(LEFT_BOX, row(1), 2400), 10079),
    numBox("txtPreviousTemperature", 3, "fraEnvironment", boxAt(LEFT_BOX, row(1), 1800), 11006,
           "lblPreviousTemperature", f::PreviousTemperature, {false, "0"}),
    label("lblWindSpeed", "Wind Speed", 3, "fraEnvironment", labelAt(LEFT_BOX, row(2), 2400), 10081),
    numBox("txtWindSpeed", 3, "fraEnvironment", boxAt(LEFT_BOX, row(2), 1800), 11007, "lblWindSpeed", f::WindSpeed,
           {false, "0"}),
    label("lblHairDepth", "Hair Depth", 3, "fraEnvironment", labelAt(LEFT_BOX, row(3), 2400), 10107),
    numBox("txtHairDepth", 3, "fraEnvironment", boxAt(LEFT_BOX, row(3), 1800), 11008, "lblHairDepth", f::HairDepth,
           {false, "0"}),
    label("lblNightCooling", "Night Cooling", 3, "fraEnvironment", labelAt(LEFT_BOX, row(4), 2400), 10102),
    list("cboNightCooling", K::DropDownList, 3, "fraEnvironment", boxAt(LEFT_BOX, row(4), 1800), 10101,
         "lblNightCooling", nullptr, f::NightCooling, NIGHT_COOLING_ITEMS),
    frame("fraCoatCondition", "Coat Condition", 3, nullptr, {5880, 180, 5400, 1440}, 10092),
    option("optCleanDry", "Clean / Dry", 3, "fraCoatCondition", {240, 360, 2400, BOX_HEIGHT}, 10093, f::CoatCondition),
    option("optSomeMud", "Some Mud", 3, "fraCoatCondition", {240, 780, 2400, BOX_HEIGHT}, 10094, f::CoatCondition),
    option("optWetMatted", "Wet / Matted", 3, "fraCoatCondition", {2760, 360, 2520, BOX_HEIGHT}, 10095, f::CoatCondition),
    option("optCovered", "Covered with Snow and Mud", 3, "fraCoatCondition", {2760, 780, 2520, BOX_HEIGHT}, 10096,
           f::CoatCondition),
    frame("fraHeatStress", "Heat Stress", 3, nullptr, {5880, 1860, 5400, 1200}, 10097),
    option("optNoHeatStress", "None", 3, "fraHeatStress", {240, 480, 1440, BOX_HEIGHT}, 10098, f::HeatStress),
    option("optRapidShallow", "Rapid / Shallow", 3, "fraHeatStress", {1800, 480, 1800, BOX_HEIGHT}, 10099, f::HeatStress),
    option("optOpenMouth", "Open Mouth", 3, "fraHeatStress", {3720, 480, 1560, BOX_HEIGHT}, 10100, f::HeatStress),
    frame("fraGrazing", "Grazing", 3, nullptr, {240, 3300, 11040, 1440}, 10083),
    option("optNoGrazing", "No Grazing", 3, "fraGrazing", {240, 360, 1680, BOX_HEIGHT}, 10085, f::Grazing),
    option("optGrazing", "Grazing", 3, "fraGrazing", {240, 840, 1680, BOX_HEIGHT}, 10084, f::Grazing),
    label("lblTopography", "Topography", 3, "fraGrazing", labelAt(3480, 360, 1320), 10087),
    list("cboTopography", K::DropDownList, 3, "fraGrazing", boxAt(3480, 360, 1800), 10086, "lblTopography", nullptr,
         f::Topography, TOPOGRAPHY_ITEMS),
    label("lblDistance", "Distance Between Pasture and Milking Center", 3, "fraGrazing", labelAt(9480, 360, 3960), 10088),
    numBox("txtDistance", 3, "fraGrazing", boxAt(9480, 360, 1440), 11013, "lblDistance", f::Distance,
           {false, "0"}),
    label("lblTrips", "One-Way Trips", 3, "fraGrazing", labelAt(9480, 840, 3960), 10090),
    numBox("txtTrips", 3, "fraGrazing", boxAt(9480, 840, 1440), 11014, "lblTrips", f::OneWayTrips,
           {false, "0"}),
};
// clang-format on

} // namespace

// The span covers the whole constant table for the program's lifetime, in table order: tabs 0 to
// 3, each frame before every control that names it as its container, fraMilk before the
// fraMilkProtein frame nested in it.
std::span<const InputControl> inputControls() {
    return CONTROLS;
}

// A linear search on the full name, so a result line is found as "cboSumRes(3)", index included.
// The first row with the name is returned, and an unknown name gives nullptr.
const InputControl* findInputControl(std::string_view name) {
    for (const InputControl& control : CONTROLS)
        if (name == control.name) return &control;
    return nullptr;
}

} // namespace kestrav::inputs
