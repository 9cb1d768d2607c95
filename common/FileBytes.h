#pragma once

#include <cstdint>
#include <string>

namespace kestrav {

// The largest file a reader takes in. A simulation of 255 feeds is about 25 KB, so this is far more
// than any file of the program needs and still small enough to hold in memory.
inline constexpr std::uintmax_t MAX_READ_FILE_BYTES = 16 * 1024 * 1024;

// The bytes of the regular file at `path`, read whole. Every file reader of the program reads through
// here. A missing file raises error 53 (76 when its folder is missing), one that cannot be read 70;
// anything but a regular file (a folder, a FIFO, a device) raises 70 at once, without waiting for a
// writer or reading without end; a file larger than MAX_READ_FILE_BYTES raises 7.
std::string readFileBytes(const std::string& path);

} // namespace kestrav
