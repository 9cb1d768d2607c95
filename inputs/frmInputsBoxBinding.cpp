// The binding of the inputs window's numeric boxes to the state, shared by every tab: a box shows
// its stored input in display units, remembers the text it was filled with, stores back only what
// the user changed, and takes the limits of the state's field table.
#include "inputs/BoxAccess.h"
#include "inputs/frmInputs.h"

#include "common/NumberParse.h"
#include "numbox/OrvNumTextboxInterface.h"
#include "state/FieldBinder.h"
#include "state/SimulationState.h"
#include "state/Units.h"

#include <optional>
#include <string>
#include <string_view>

namespace kestrav::inputs {

void frmInputs::showStored(Box* box) {
    const SimulationState& s = state();
    const InputField& field = fieldOf(box);
    const std::string unit(displayUnit(s, field));
    const std::string_view pattern = displayPattern(s, field);
    box->SetUnits(q(unit));
    if (!pattern.empty()) box->SetDecFormat(q(std::string(pattern)));
    showValue(box, withUnit(formatted(displayValue(s, field), pattern), unit));
}

void frmInputs::showValue(Box* box, const std::string& text) {
    setText(box, text);
    m_filledTexts[box] = text;
}

void frmInputs::showSignPadded(Box* box, double value) {
    showValue(box, withUnit(signPadded(value), box->Units().toStdString()));
}

bool frmInputs::showsFilledValue(const Box* box) const {
    const auto filled = m_filledTexts.find(box);
    if (filled == m_filledTexts.end()) return false;
    const std::string now = textOf(box);
    if (now == filled->second) return true;
    // Passing through a box rewrites its text (the bare number, then the number formatted again)
    // without changing the number.
    const std::string number = RemoveUnits(now);
    const std::string filledNumber = RemoveUnits(filled->second);
    return isNumeric(number) && isNumeric(filledNumber) && parseFloat(number) == parseFloat(filledNumber);
}

void frmInputs::storeShown(Box* box) {
    // The shown text is rounded: a value the user left as it was keeps every digit it has.
    if (showsFilledValue(box)) return;
    storeDisplayValue(state(), fieldOf(box), numberOf(textOf(box)));
}

void frmInputs::applyLimits(Box* box, LimitsFor when) {
    const SimulationState& s = state();
    const InputField& field = fieldOf(box);
    if (!usesInput(s, field)) return;
    if (const std::optional<Range> range = displayLimits(s, field, when))
        setLimits(box, range->min, range->max);
}

float frmInputs::shownOrStored(const Box* box, float stored) const {
    const std::string number = RemoveUnits(textOf(box));
    if (showsFilledValue(box) || !isNumeric(number)) return stored;
    return parseFloat(number);
}

} // namespace kestrav::inputs
