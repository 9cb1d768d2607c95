#pragma once

#include <string>
#include <string_view>

// How the control reads and writes numbers. The decimal point is always ".".
namespace duvex {

// The leading number of a text: blanks, tabs and line feeds anywhere are skipped, then an optional
// sign, digits, at most one "." and an optional exponent are read up to the first other character.
// A text without a leading number gives 0; a number too large for a double gives an infinity.
double leadingNumber(std::string_view text);

// Rounds to 32-bit float precision; magnitudes beyond the float range become infinities, so an
// oversized entry compares as out of range instead of overflowing.
float toSingle(double value);
bool fitsSingle(double value);

// The text form of a value: up to 7 significant digits ("650", "12.5", "1E-05").
std::string textForm(float value);

// The part of a box text before its first blank, blanks (only code 32) trimmed on both sides.
std::string clearUnits(std::string_view text);

// The number test of a leaving entry: optional sign, digits with at most one "." and at least one
// digit, optional exponent; nothing else (an empty text is not a number).
bool isNumberText(std::string_view text);

// The five decimal formats. Any other text is replaced by "0.00".
std::string acceptedDecFormat(const std::string& format);
// Decimals of a decimal format; a format outside the five (loaded unchecked) counts as "0.00".
int decimalsOfDecFormat(const std::string& format);

// A number text (one that passes isNumberText) written with the given decimals, exact decimal ties
// rounded away from zero.
std::string formatNumberText(std::string_view numberText, int decimals);

} // namespace duvex
