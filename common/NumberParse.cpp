#include "common/NumberParse.h"

#include "common/RuntimeError.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace kestrav {

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Only plain decimal numbers: an optional sign, digits with at most one point, an optional
// exponent. Words such as "nan" or "inf" that the standard parser would take are refused here.
bool isPlainNumber(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(s[i])))
            digits = true;
        else if (s[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        bool expDigits = false;
        for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i)
            expDigits = true;
        if (!expDigits) return false;
    }
    return i == s.size();
}

// For an unsigned plain number: true when its first significant digit stands at or above the
// units place once the exponent is applied. Out of range, that tells overflow from underflow:
// "1" with 400 zeros and "e-5" is far too large, "0.000...1e+5" far too small.
bool beyondOne(std::string_view s) {
    const std::size_t ePos = s.find_first_of("eE");
    const std::string_view mantissa = s.substr(0, ePos);
    long long exponent = 0;
    if (ePos != std::string_view::npos) {
        std::size_t i = ePos + 1;
        const bool negative = s[i] == '-';
        if (s[i] == '+' || s[i] == '-') ++i;
        // Saturates far beyond any double's range.
        for (; i < s.size(); ++i)
            exponent = std::min(exponent * 10 + (s[i] - '0'), 1'000'000'000'000LL);
        if (negative) exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return false;
    const long long place =
        first < point ? static_cast<long long>(point - first - 1) : -static_cast<long long>(first - point);
    return place + exponent >= 0;
}

template <typename Int> Int narrowRounded(double value) {
    if (!std::isfinite(value)) throw RuntimeError(ErrorNumber::Overflow);
    const double rounded = std::nearbyint(value);
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max()))
        throw RuntimeError(ErrorNumber::Overflow);
    return static_cast<Int>(rounded);
}

// Reads a decimal text straight into T, so a float is rounded once, from the text itself: going
// through a double first could round a text just below the float's largest value up to infinity.
template <typename T> T parsePlain(std::string_view text) {
    std::string_view s = trimmed(text);
    if (!isPlainNumber(s)) throw RuntimeError(ErrorNumber::TypeMismatch);
    const bool negative = s.front() == '-';
    if (s.front() == '+' || s.front() == '-') s.remove_prefix(1);
    T value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as 0; anything else out of range is an overflow.
        if (beyondOne(s)) throw RuntimeError(ErrorNumber::Overflow);
        return T(0);
    }
    if (ec != std::errc() || end != s.data() + s.size()) throw RuntimeError(ErrorNumber::TypeMismatch);
    if (!std::isfinite(value)) throw RuntimeError(ErrorNumber::Overflow);
    return negative ? -value : value;
}

} // namespace

double parseDouble(std::string_view text) {
    return parsePlain<double>(text);
}

// Overflow is judged after rounding, as the float itself would judge it: a value a little above the
// largest float still rounds to it (the texts "3.4028235E+38" and "3.40282347E+38" among them), only
// one that rounds to infinity is refused.
float toFloat(double value) {
    if (!std::isfinite(value)) throw RuntimeError(ErrorNumber::Overflow);
    const float rounded = static_cast<float>(value);
    if (std::isinf(rounded)) throw RuntimeError(ErrorNumber::Overflow);
    return rounded;
}

float parseFloat(std::string_view text) {
    return parsePlain<float>(text);
}

int16_t toInt16(double value) {
    return narrowRounded<int16_t>(value);
}
uint8_t toByte(double value) {
    return narrowRounded<uint8_t>(value);
}
int32_t toInt32(double value) {
    return narrowRounded<int32_t>(value);
}

int16_t parseInt16(std::string_view text) {
    return toInt16(parseDouble(text));
}
uint8_t parseByte(std::string_view text) {
    return toByte(parseDouble(text));
}
int32_t parseInt32(std::string_view text) {
    return toInt32(parseDouble(text));
}

bool parseBoolean(std::string_view text) {
    const std::string_view s = trimmed(text);
    if (equalsIgnoringCase(s, "True")) return true;
    if (equalsIgnoringCase(s, "False")) return false;
    return parseDouble(s) != 0.0;
}

bool isNumeric(std::string_view text) {
    try {
        parseDouble(text);
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

} // namespace kestrav
