// The binding of the inputs window's numeric boxes to the state, shared by every tab: a box shows
// its stored input in display units, stores back whatever the user typed into it or a rule put
// there since it was filled, and takes the limits of the state's field table.
#include "inputs/BoxAccess.h"
#include "inputs/frmInputs.h"

#include "common/NumberParse.h"
#include "numbox/OrvNumTextboxInterface.h"
#include "shell/CommandBoundary.h"
#include "state/FieldBinder.h"
#include "state/SimulationState.h"
#include "state/Units.h"

#include <QLineEdit>

#include <optional>
#include <string>
#include <string_view>

namespace kestrav::inputs {

namespace {

// The number a box shows, with or without its unit; none for "N/A" or a half-typed entry.
std::optional<float> numberShown(const Box* box) {
    const std::string number = RemoveUnits(box->Text().toStdString());
    if (!isNumeric(number)) return std::nullopt;
    return parseFloat(number);
}

} // namespace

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
    // A text beyond the box's limits is cut to the limit: the box then shows another value, which
    // the write-back stores.
    if (textOf(box) == text)
        m_leftAsFilled.insert(box);
    else
        m_leftAsFilled.erase(box);
}

void frmInputs::showSignPadded(Box* box, double value) {
    showValue(box, withUnit(signPadded(value), box->Units().toStdString()));
}

bool frmInputs::showsFilledValue(const Box* box) const {
    return m_leftAsFilled.contains(box);
}

void frmInputs::storeShown(Box* box) {
    // The shown text is rounded: a value the user left as it was keeps every digit it has.
    if (showsFilledValue(box)) return;
    storeDisplayValue(state(), fieldOf(box), numberOf(textOf(box)));
}

void frmInputs::followEntries() {
    for (const auto& named : m_boxes) {
        Box* const box = named.second;
        box->events().GotFocus = shell::guarded([this, box] { entryStarted(box); });
        box->events().LostFocus = shell::guarded([this, box] { entryEnded(box); });
        // Typing, deleting and pasting; never a text the box or this window writes.
        connect(box->txtValue(), &QLineEdit::textEdited, this, [this, box] { m_entries[box].typed = true; });
    }
}

void frmInputs::entryStarted(const Box* box) {
    m_entries[box] = {numberShown(box), false};
}

void frmInputs::entryEnded(const Box* box) {
    const auto entry = m_entries.find(box);
    if (entry == m_entries.end()) return;
    const Entry ended = entry->second;
    m_entries.erase(entry);
    if (!ended.typed) return;
    // The box refuses an entry by putting back the number it had when the user came in, wholly
    // selected: nothing the user typed stays, and the box is as it was before.
    const bool wholeTextSelected =
        box->SelStart() == 0 && box->SelLength() == static_cast<int32_t>(box->Text().size());
    const std::optional<float> number = numberShown(box);
    if (wholeTextSelected && number && number == ended.numberOnEntry) return;
    forgetFilledValue(box);
}

void frmInputs::applyLimits(Box* box, LimitsFor when) {
    const SimulationState& s = state();
    const InputField& field = fieldOf(box);
    if (!usesInput(s, field)) return;
    const std::optional<Range> range = displayLimits(s, field, when);
    if (!range) return;
    const std::string before = textOf(box);
    setLimits(box, range->min, range->max);
    // The box cut a value beyond its new limits to the limit: that is the value to store.
    if (textOf(box) != before) forgetFilledValue(box);
}

float frmInputs::shownOrStored(const Box* box, float stored) const {
    const std::optional<float> number = numberShown(box);
    if (showsFilledValue(box) || !number) return stored;
    return *number;
}

} // namespace kestrav::inputs
