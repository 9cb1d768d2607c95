#pragma once

#include <string>
#include <string_view>

// Files are written in Windows-1252; strings in memory are UTF-8.
namespace kestrav {

// Characters that Windows-1252 cannot hold become "?". Each byte that is not part of a valid UTF-8
// character (a stray or truncated byte, an overlong form, a surrogate, beyond U+10FFFF) becomes "?"
// too, and so does a NUL: no file the program writes holds one.
std::string utf8ToCp1252(std::string_view utf8);
// A NUL byte, which no text holds (it would end the text wherever a C string carries it), reads
// as "?".
std::string cp1252ToUtf8(std::string_view cp1252);

// A text as a file holds it and reads it back: each character Windows-1252 lacks, each byte that
// is not part of a valid UTF-8 character and each NUL becomes "?", as utf8ToCp1252 writes it.
std::string codePageText(std::string_view utf8);

} // namespace kestrav
