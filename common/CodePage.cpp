#include "common/CodePage.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kestrav {

namespace {

// Code points of bytes 0x80 to 0x9F; 0 marks the five bytes Windows-1252 leaves undefined, which
// read as the C1 control of the same value.
constexpr std::array<char32_t, 32> HIGH_CONTROLS = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char byteFor(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < HIGH_CONTROLS.size(); ++i) {
        const char32_t mapped = HIGH_CONTROLS[i] ? HIGH_CONTROLS[i] : static_cast<char32_t>(0x80 + i);
        if (mapped == cp) return static_cast<char>(0x80 + i);
    }
    return '?';
}

// The character that starts at `i`, which then moves past it; none for a byte that is not part of
// a valid UTF-8 character, which `i` then moves past alone, so the bytes after it are read afresh.
std::optional<char32_t> nextCharacter(std::string_view utf8, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
        ++i;
        return std::nullopt;
    }
    char32_t cp = length == 1 ? lead : lead & (0x3F >> (length - 1));
    bool valid = true;
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) valid = false;
        cp = (cp << 6) | (next & 0x3F);
    }
    // The shortest form only (an overlong "\xC0\x80" would smuggle in a NUL), no UTF-16
    // surrogates and nothing beyond U+10FFFF.
    constexpr std::array<char32_t, 5> SHORTEST{0, 0, 0x80, 0x800, 0x10000};
    if (cp < SHORTEST[static_cast<std::size_t>(length)] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        valid = false;
    if (!valid) {
        ++i;
        return std::nullopt;
    }
    i += static_cast<std::size_t>(length);
    return cp;
}

} // namespace

std::string cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    for (unsigned char c : cp1252) {
        if (c == 0)
            out += '?';
        else if (c >= 0x80 && c < 0xA0 && HIGH_CONTROLS[c - 0x80] != 0)
            appendUtf8(out, HIGH_CONTROLS[c - 0x80]);
        else
            appendUtf8(out, c);
    }
    return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::optional<char32_t> cp = nextCharacter(utf8, i);
        out += cp && *cp != 0 ? byteFor(*cp) : '?';
    }
    return out;
}

std::string codePageText(std::string_view utf8) {
    return cp1252ToUtf8(utf8ToCp1252(utf8));
}

} // namespace kestrav
