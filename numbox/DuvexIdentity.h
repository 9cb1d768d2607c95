#pragma once

// The identity of the control library that hosts rely on. There is no registration on this
// platform; hosts create the control by its ProgID through the factory.
namespace duvex {

inline constexpr const char* PROGID = "Duvex.OrvNumTextbox";

// The file the build places in the program folder.
inline constexpr const char* LIBRARY_FILE_NAME = "libduvex.so";

} // namespace duvex
