/*
 * Formats floats and doubles as text in a few fixed styles. generalWithDigits writes the general
 * form with 7 significant digits for a float or 15 for a double, upper-cased, with fixed words for
 * NaN and the infinities. printedText drops the 0 before a point and gives non-negative values a
 * leading blank. fixedWithDigits rounds to a number of decimals by digit arithmetic on that
 * decimal text. patternText takes its decimals from a pattern such as "0.00".
 */
#include "common/NumberText.h"

#include "common/RuntimeError.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kestrav {

namespace {

constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;

std::string generalWithDigits(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return "0"; // also for -0
    // to_chars, unlike printf, never takes the decimal separator from the C locale (which a Qt
    // program sets from the environment).
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits).ptr;
    std::string text(buffer, end);
    // Upper-cases the exponent mark, so 1.5e20 reads "1.5E+20".
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string printedFromGeneral(std::string text) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    // Drops the units zero: "0.5" becomes " .5" and "-0.25" becomes "-.25". The leading blank
    // keeps a non-negative value aligned where a minus sign would stand.
    if (text.compare(start, 2, "0.") == 0) text.erase(start, 1);
    return negative ? text : " " + text;
}

// Rounds the decimal value of `value` (written with `digits` significant digits) to `decimals`
// places, exact ties away from zero.
std::string fixedWithDigits(double value, int digits, int decimals) {
    if (!std::isfinite(value)) return generalWithDigits(value, digits);
    char buffer[64];
    // Precision digits-1 gives `digits` significant digits. One byte is kept free for the NUL
    // written after the text. The float 2.675f, which is stored a little below 2.675, still reads
    // "2.675000e+00" at 7 digits, so fixedText(2.675f, 2) gives "2.68".
    const auto end = std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value),
                                   std::chars_format::scientific, digits - 1)
                         .ptr;
    *end = '\0';
    // buffer is "d.ddddde[+-]XX": collect the mantissa digits and the exponent.
    std::string mantissa;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') mantissa += *p;
    const int exponent = std::atoi(p + 1);

    // Lay the digits out as integer digits and fraction digits with padding zeros.
    std::string integerPart, fraction;
    if (exponent >= 0) {
        const std::size_t intCount = static_cast<std::size_t>(exponent) + 1;
        if (mantissa.size() < intCount) mantissa.append(intCount - mantissa.size(), '0');
        integerPart = mantissa.substr(0, intCount);
        fraction = mantissa.substr(intCount);
    } else {
        integerPart = "0";
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    }
    // Pads the fraction so that the digit at position `decimals`, which decides the rounding,
    // always exists.
    if (fraction.size() < static_cast<std::size_t>(decimals) + 1)
        fraction.append(static_cast<std::size_t>(decimals) + 1 - fraction.size(), '0');

    std::string kept = integerPart + fraction.substr(0, static_cast<std::size_t>(decimals));
    // The digits are those of the magnitude, so a 5 rounds away from zero. A carry runs through
    // the nines: 9.96 with 1 decimal gives kept "99", which becomes "100" and then "10.0".
    if (fraction[static_cast<std::size_t>(decimals)] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
            kept[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[static_cast<std::size_t>(i)];
    }
    const std::size_t intLength = kept.size() - static_cast<std::size_t>(decimals);
    std::string result = kept.substr(0, intLength);
    if (decimals > 0) result += "." + kept.substr(intLength);

    // A negative value that rounds to zero loses its sign: -0.001 with 2 decimals gives "0.00",
    // not "-0.00".
    const bool allZero = result.find_first_not_of("0.") == std::string::npos;
    if (value < 0 && !allZero) result.insert(result.begin(), '-');
    return result;
}

int decimalsOfPattern(const std::string& pattern) {
    // Only "0" or "0." followed by at least one zero is accepted: "0.000" gives 3 decimals. Any
    // other pattern, "0." among them, raises an invalid-call error.
    if (pattern == "0") return 0;
    if (pattern.size() >= 3 && pattern.compare(0, 2, "0.") == 0 &&
        pattern.find_first_not_of('0', 2) == std::string::npos)
        return static_cast<int>(pattern.size()) - 2;
    throw RuntimeError(ErrorNumber::InvalidCall);
}

} // namespace

std::string generalText(float value) {
    return generalWithDigits(value, FLOAT_DIGITS);
}
std::string generalText(double value) {
    return generalWithDigits(value, DOUBLE_DIGITS);
}

std::string generalTextAsFloat(double value) {
    // Values within the float range are written with 7 digits, as a float. Larger values, such as
    // 1e39, are written with the double's 15 digits.
    return std::fabs(value) <= std::numeric_limits<float>::max() ? generalText(static_cast<float>(value))
                                                                 : generalText(value);
}

RefusedNumberTexts refusedNumberTexts(double value, double low, double high) {
    RefusedNumberTexts texts{generalTextAsFloat(value), generalTextAsFloat(low), generalTextAsFloat(high)};
    const bool below = value < low;
    // The limit the value crossed: low when the value is below it, otherwise high.
    const double limit = below ? low : high;
    std::string& limitText = below ? texts.low : texts.high;
    // A double never needs more than 17 digits to read back as itself.
    for (int digits = FLOAT_DIGITS + 1; texts.value == limitText && value != limit && digits <= 17;
         ++digits) {
        texts.value = generalWithDigits(value, digits);
        limitText = generalWithDigits(limit, digits);
    }
    return texts;
}

std::string printedText(float value) {
    return printedFromGeneral(generalText(value));
}
std::string printedText(double value) {
    return printedFromGeneral(generalText(value));
}

std::string fixedText(float value, int decimals) {
    return fixedWithDigits(value, FLOAT_DIGITS, decimals);
}
std::string fixedText(double value, int decimals) {
    return fixedWithDigits(value, DOUBLE_DIGITS, decimals);
}

std::string patternText(float value, const std::string& pattern) {
    return fixedText(value, decimalsOfPattern(pattern));
}
std::string patternText(double value, const std::string& pattern) {
    return fixedText(value, decimalsOfPattern(pattern));
}

} // namespace kestrav
