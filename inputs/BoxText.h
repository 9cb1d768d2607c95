#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Texts the inputs window writes into its boxes and the numbers it reads back from them. The
// boxes hold a number, one blank and a unit, or "N/A".
namespace kestrav::inputs {

inline constexpr std::string_view NOT_APPLICABLE = "N/A";

// The number's shortest text after one blank, or after its minus sign: 54 gives " 54".
std::string signPadded(double value);
// The number with the decimals of `pattern` ("0", "0.0", ... "0.0000"), halves away from zero.
std::string formatted(double value, std::string_view pattern);
// `number`, one blank and `unit`.
std::string withUnit(const std::string& number, std::string_view unit);

// The number part of a box text (the unit removed) as a 32-bit float, or as a whole number with
// halves to the even neighbour. A text that is no number raises error 13.
float numberOf(std::string_view text);
int16_t wholeNumberOf(std::string_view text);

} // namespace kestrav::inputs
