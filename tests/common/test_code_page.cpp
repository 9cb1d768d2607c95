#include "common/CodePage.h"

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

TEST(CodePage, UndefinedBytesReadAsControls) {
    EXPECT_EQ(cp1252ToUtf8("\x81"), "\u0081");
    EXPECT_EQ(utf8ToCp1252("\u0081"), "\x81");
}
