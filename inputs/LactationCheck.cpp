/*
 * Trims blanks from the lactation number box text, parses it as a 16-bit integer and compares it
 * with the lactation count implied by age, age at first calving and calving interval, returning a
 * warning text when they disagree.
 */
#include "inputs/LactationCheck.h"

#include "common/NumberParse.h"

#include <cmath>
#include <limits>

namespace kestrav::inputs {

std::optional<std::string> lactationNumberWarning(std::string_view text, float Age, float AgeAtFirstCalving,
                                                  float CalvingInterval) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!isNumeric(text)) return std::nullopt;
    const double number = parseDouble(text);
    // Out-of-range numbers give no warning, and this check keeps them away from the 16-bit
    // conversion below.
    if (number < std::numeric_limits<int16_t>::min() || number > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    const int16_t LN = toInt16(number);
    // Before the first calving, only a value above 1 warns; 0 or 1 pass.
    if (Age < AgeAtFirstCalving) {
        if (LN <= 1) return std::nullopt;
        return "Note that your value for Lactation Number is greater than what\r\n"
               "would normally be computed from the Age at First Calving "
               "and the Calving Interval.";
    }
    // A zero interval would divide by zero below.
    if (CalvingInterval == 0) return std::nullopt;
    // Completed intervals plus the first lactation, e.g. Age 60, first calving 24, interval 12:
    // floor(36/12)+1 = 4.
    const auto expected =
        static_cast<float>(std::floor((static_cast<double>(Age) - AgeAtFirstCalving) / CalvingInterval) + 1);
    if (LN == expected) return std::nullopt;
    return "Note that your value for Lactation Number is not what would \r\n"
           "normally be computed from the Age at First Calving and "
           "the Calving Interval.";
}

} // namespace kestrav::inputs
