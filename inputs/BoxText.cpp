#include "inputs/BoxText.h"

#include "common/NumberParse.h"
#include "common/NumberText.h"
#include "state/Units.h"

namespace kestrav::inputs {

std::string signPadded(double value) {
    // The whole and one-decimal values the boxes show read the same in single precision.
    return printedText(static_cast<float>(value));
}

std::string formatted(double value, std::string_view pattern) {
    return patternText(value, std::string(pattern));
}

std::string withUnit(const std::string& number, std::string_view unit) {
    return number + " " + std::string(unit);
}

float numberOf(std::string_view text) {
    return parseFloat(RemoveUnits(text));
}

int16_t wholeNumberOf(std::string_view text) {
    return parseInt16(RemoveUnits(text));
}

} // namespace kestrav::inputs
