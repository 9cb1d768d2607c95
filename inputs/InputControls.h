#pragma once

#include "inputs/StateField.h"
#include "widgets/TwipsGeometry.h"

#include <optional>
#include <span>
#include <string_view>

// The design of the inputs window: one row per control, in the order of the window's control
// collection (tab by tab, each tab top to bottom and then left to right, which is also the tab
// order). The builder creates the widgets from it, the proportional resizing scales it and the help
// code reads its identifiers.
namespace kestrav::inputs {

enum class InputKind {
    Frame,       // group box; its caption may be empty
    Label,       // right-aligned caption of the box on its right
    ColumnLabel, // centred caption over a column of boxes
    LabelAbove,  // left-aligned caption over its box
    NumericBox,  // the Duvex numeric entry box
    CheckBox,
    Option,        // option button of its frame
    ListBox,       // single-selection list
    DropDownList,  // drop-down list that takes only its items
    EditableCombo, // drop-down list that also takes typed text
    TextBox,       // multi-line text box
};

// Design settings of a numeric box.
struct NumericBoxDesign {
    float MinValue = 0;
    float MaxValue = 100;
    bool Natural = true;
    const char* Units = "";
    const char* DecFormat = "0";
    const char* Text = "0";
};

struct InputControl {
    const char* name;
    InputKind kind;
    const char* caption;     // frames, labels, check boxes and options; empty for the others
    int16_t tab;             // index of the tab page that holds it
    const char* container;   // name of its frame; nullptr on the tab page itself
    widgets::TwipsRect rect; // twips, relative to its container
    int helpId;
    bool rightClickHelp; // offers the "What's This?" pop-up on a right click
    // What names the control for assistive technology: the caption of this label control, or, when
    // there is none, `accessibleName` (a control with a caption of its own is named by it).
    const char* labelledBy = nullptr;
    const char* accessibleName = nullptr;
    std::optional<StateField> field = std::nullopt;
    NumericBoxDesign box = {};
    std::span<const std::string_view> items = {};
};

// Every control of the window, tab by tab.
std::span<const InputControl> inputControls();
// The row of the control named `name`; nullptr for none.
const InputControl* findInputControl(std::string_view name);

inline constexpr int INPUT_TAB_COUNT = 4;
// Tab captions; "&" marks the Alt shortcut.
inline constexpr const char* INPUT_TAB_CAPTIONS[INPUT_TAB_COUNT] = {
    "Program &Settings", "Animal &Description", "&Production", "&Management/Environment"};

// The tab control's design place on the window. Its height is taken against the resizing's design
// height of a tab control (7380 twips), of which it fills the same share of the window's height.
inline constexpr widgets::TwipsRect INPUT_TABS_RECT{120, 120, 11760, 7160};

} // namespace kestrav::inputs
