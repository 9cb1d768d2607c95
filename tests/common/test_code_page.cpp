#include "common/CodePage.h"
#include "common/LineReader.h"

#include <gtest/gtest.h>

using namespace kestrav;

TEST(CodePage, RoundTripsWindows1252) {
    const std::string utf8 = "Caf\u00e9 \u20ac5 \u2013 \u00bd";
    const std::string bytes = utf8ToCp1252(utf8);
    EXPECT_EQ(bytes, std::string("Caf\xe9 \x80"
                                 "5 \x96 \xbd"));
    EXPECT_EQ(cp1252ToUtf8(bytes), utf8);
}

TEST(CodePage, UnmappableAndInvalidBecomeQuestionMarks) {
    EXPECT_EQ(utf8ToCp1252("\u4e2d x"), "? x");
    EXPECT_EQ(utf8ToCp1252("a\xff"
                           "b"),
              "a?b");
    EXPECT_EQ(utf8ToCp1252("\xe2\x82"), "??");
}

// Each byte that does not belong to a valid character becomes one "?"; the bytes after it are
// read afresh.
TEST(CodePage, InvalidSequencesBecomeQuestionMarks) {
    struct Case {
        const char* name;
        std::string utf8;
        std::string cp1252;
    };
    const Case cases[] = {
        {"overlong NUL", "a\xC0\x80z", "a??z"},
        {"overlong 2-byte A", "\xC1\x81", "??"},
        {"overlong 3-byte NUL", "\xE0\x80\x80", "???"},
        {"overlong 3-byte U+07FF", "\xE0\x9F\xBF", "???"},
        {"overlong 4-byte NUL", "\xF0\x80\x80\x80", "????"},
        {"overlong 4-byte U+FFFF", "\xF0\x8F\xBF\xBF", "????"},
        {"first surrogate U+D800", "\xED\xA0\x80", "???"},
        {"last surrogate U+DFFF", "\xED\xBF\xBF", "???"},
        {"U+110000", "\xF4\x90\x80\x80", "????"},
        {"lead 0xF5", "\xF5\x80\x80\x80", "????"},
        {"lead 0xF7", "\xF7\xBF\xBF\xBF", "????"},
        {"leads 0xF8 to 0xFF", "\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF", "????????"},
        {"truncated 2-byte at the end", "a\xC3", "a?"},
        {"truncated 3-byte before text", "\xE2\x82z", "??z"},
        {"truncated 4-byte before a valid character", "\xF0\x9F\x98\xC3\xA9", "???\xE9"},
        {"stray continuation bytes",
         "\x80"
         "a\xBF",
         "?a?"},
        // Valid characters at the limits: one "?" each, as Windows-1252 holds none of them.
        {"U+0080, U+FFFF, U+10000, U+10FFFF", "\xC2\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", "????"},
        {"U+D7FF and U+E000 beside the surrogates", "\xED\x9F\xBF\xEE\x80\x80", "??"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252);
    }
}

// No file the program writes or reads gives a text a NUL byte.
TEST(CodePage, NulBecomesAQuestionMarkBothWays) {
    const std::string nul = std::string("a\0b", 3);
    EXPECT_EQ(cp1252ToUtf8(nul), "a?b");
    EXPECT_EQ(utf8ToCp1252(nul), "a?b");
}

TEST(CodePage, UndefinedBytesReadAsControls) {
    EXPECT_EQ(cp1252ToUtf8("\x81"), "\u0081");
    EXPECT_EQ(utf8ToCp1252("\u0081"), "\x81");
}

// A text as a file holds it reads back as itself, and every character the code page lacks is one
// "?" in it: so a name held so is the name saved and read again.
TEST(CodePage, ATextAsAFileHoldsItReadsBackAsItself) {
    struct Case {
        const char* name;
        std::string text;
        std::string held;
    };
    const Case cases[] = {
        {"code page characters", "Caf\u00e9 \u20ac \u0081", "Caf\u00e9 \u20ac \u0081"},
        {"characters the code page lacks", "X\u03a3 \u4e2d\U0001F600", "X? ??"},
        {"bytes that are not text and NUL", std::string("a\xff\0b", 4), "a??b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codePageText(c.text), c.held);
        EXPECT_EQ(cp1252ToUtf8(utf8ToCp1252(c.held)), c.held);
    }
    // As one line of a file: each line break a blank.
    EXPECT_EQ(fileLineText("A\r\nX\u03a3\nB"), "A X? B");
}
