#pragma once

#include "inputs/BoxText.h"
#include "numbox/OrvNumTextboxInterface.h"

#include <QString>

#include <string>
#include <string_view>

// Reading and writing the numeric boxes of the inputs window in the program's UTF-8 strings.
namespace kestrav::inputs {

using Box = duvex::OrvNumTextboxInterface;

inline QString q(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string textOf(const Box* box) {
    return box->Text().toStdString();
}
inline void setText(Box* box, const std::string& text) {
    box->SetText(q(text));
}
inline void showNotApplicable(Box* box) {
    box->SetText(QString::fromUtf8(NOT_APPLICABLE.data(), static_cast<int>(NOT_APPLICABLE.size())));
}
// The minimum before the maximum, so the box never sees a minimum above its maximum.
inline void setLimits(Box* box, float minimum, float maximum) {
    box->SetMinValue(minimum);
    box->SetMaxValue(maximum);
}
// A number, a blank and the box's own unit.
inline void showWithBoxUnit(Box* box, double value, std::string_view pattern) {
    setText(box, withUnit(formatted(value, pattern), box->Units().toStdString()));
}

} // namespace kestrav::inputs
