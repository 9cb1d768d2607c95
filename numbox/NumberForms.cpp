/*
 * Reads and writes the control's numbers with "." as the decimal point, whatever the process
 * locale. numberPrefixLength is the one scanner: leadingNumber runs it on text with blanks, tabs
 * and line feeds removed, and isNumberText requires it to use up the whole text. Parsing goes
 * through strtod_l in a C locale, and formatting is done by kestrav's generalText and fixedText.
 * The decimal formats are five fixed strings whose index is their number of decimals.
 */
#include "numbox/NumberForms.h"

#include "common/NumberText.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <limits>

#include <locale.h>

namespace duvex {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the longest number at the start of `text`: [sign] digits [. digits] [exponent]. Returns the
// length read (0 when there is no digit in the mantissa).
std::size_t numberPrefixLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false;
    while (i < text.size() && isDigit(text[i]))
        ++i, digits = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i, digits = true;
    }
    // A sign or "." with no digit is not a number: "-." and "+" give 0.
    if (!digits) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        // The exponent counts only when a digit follows it, so "12e" and "12e+" read 2 characters
        // and "1e5" reads 3.
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

// strtod in the C locale: Qt sets the process locale from the environment, whose decimal separator
// may not be ".".
double parseNumber(const std::string& number) {
    // Created on the first call and kept for the life of the process.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtod_l(number.c_str(), nullptr, cLocale);
}

std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // find_last_not_of cannot return npos here, because a non-blank was found above.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The index is the number of decimals: "0.000" is at index 3.
constexpr std::array<const char*, 5> DEC_FORMATS = {"0", "0.0", "0.00", "0.000", "0.0000"};
constexpr int DEFAULT_DECIMALS = 2;

} // namespace

double leadingNumber(std::string_view text) {
    std::string compact;
    // Blanks between digits are dropped too, so "1 2.5" reads as 12.5.
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') compact += c;
    const std::size_t length = numberPrefixLength(compact);
    return length == 0 ? 0.0 : parseNumber(compact.substr(0, length));
}

bool fitsSingle(double value) {
    // Written as a negation so that NaN, which compares false, counts as fitting.
    return !(std::fabs(value) > FLT_MAX);
}

float toSingle(double value) {
    constexpr float INFINITE = std::numeric_limits<float>::infinity();
    // 1e40 gives +infinity; NaN passes on to the cast.
    if (!fitsSingle(value)) return value > 0 ? INFINITE : -INFINITE;
    return static_cast<float>(value);
}

std::string textForm(float value) {
    return kestrav::generalText(value);
}

std::string clearUnits(std::string_view text) {
    const std::string_view trimmed = trimBlanks(text);
    // "  12.5 kg" gives "12.5"; with no blank, find returns npos and the whole trimmed text is
    // kept.
    return std::string(trimBlanks(trimmed.substr(0, trimmed.find(' '))));
}

bool isNumberText(std::string_view text) {
    const std::size_t length = numberPrefixLength(text);
    // "" reads length 0 and fails; "12a" reads 2 of 3 characters and fails.
    return length != 0 && length == text.size();
}

std::string acceptedDecFormat(const std::string& format) {
    for (const char* accepted : DEC_FORMATS)
        if (format == accepted) return format;
    // An unknown format is replaced by the entry at index 2, "0.00".
    return DEC_FORMATS[DEFAULT_DECIMALS];
}

int decimalsOfDecFormat(const std::string& format) {
    for (std::size_t decimals = 0; decimals < DEC_FORMATS.size(); ++decimals)
        if (format == DEC_FORMATS[decimals]) return static_cast<int>(decimals);
    return DEFAULT_DECIMALS;
}

std::string formatNumberText(std::string_view numberText, int decimals) {
    return kestrav::fixedText(parseNumber(std::string(numberText)), decimals);
}

} // namespace duvex
