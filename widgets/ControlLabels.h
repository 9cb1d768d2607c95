#pragma once

class QLabel;
class QWidget;

// What a screen reader hears of a window's controls.
namespace kestrav::widgets {

// `label` captions `control`: its mnemonic moves the focus there and assistive technology reads
// the control as labelled by it (the label must stand beside the control, in the same parent).
// The label keeps no fixed accessible name, so it is read as the text it shows, also after that
// text changes.
void labelBy(QLabel* label, QWidget* control);

// Tab into a group of options lands on its checked option, so the arrow keys start from the choice
// in force. Applies to every option button under `root` that exists now.
void tabFocusesCheckedOption(QWidget* root);

} // namespace kestrav::widgets
