#pragma once

#include <cstdint>
#include <string_view>

// Text-to-number conversions. Blanks around the number are allowed; "." is the decimal separator.
// Text that is not a number (NaN and infinity included) raises error 13, a value beyond the target
// type raises error 6 (for a float: a value that rounds to infinity; one that rounds to the largest
// float reads as it).
namespace kestrav {

double parseDouble(std::string_view text);
float parseFloat(std::string_view text);

// Whole numbers take the nearest value, halves to the even neighbour: "12.5" gives 12, "13.5" 14.
int16_t parseInt16(std::string_view text);
uint8_t parseByte(std::string_view text);
int32_t parseInt32(std::string_view text);

// Narrowing of an already converted value, with the same rounding and overflow rules.
int16_t toInt16(double value);
uint8_t toByte(double value);
int32_t toInt32(double value);
float toFloat(double value);

// "True" or "False" (any case); a number also reads, 0 being False and anything else True.
bool parseBoolean(std::string_view text);

// True when the text reads as a number by parseDouble.
bool isNumeric(std::string_view text);

} // namespace kestrav
