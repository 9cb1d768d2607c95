#pragma once

#include <string>
#include <string_view>

// Files are written in Windows-1252; strings in memory are UTF-8.
namespace kestrav {

// Characters that Windows-1252 cannot hold become "?". Invalid UTF-8 bytes become "?" too.
std::string utf8ToCp1252(std::string_view utf8);
std::string cp1252ToUtf8(std::string_view cp1252);

} // namespace kestrav
