#pragma once

#include "common/FileBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// What may stand where a reader expects a file: things that are not regular files, and a file too
// large to be one of the program's. Every reader refuses each at once with its error.
namespace kestrav::testing {

enum class UnusualFileKind { Fifo, Folder, Device, TooLarge };

struct UnusualFile {
    const char* name;
    UnusualFileKind kind;
    int error;              // 70 for what cannot be read as a file, 7 for a file too large to read
    const char* errorLines; // the error as an "Error" box shows it
};

inline constexpr const char* UNREADABLE_LINES = "Error Number :   70\rError Description :  Permission denied";
inline const UnusualFile UNUSUAL_FILES[] = {
    {"FIFO", UnusualFileKind::Fifo, 70, UNREADABLE_LINES},
    {"folder", UnusualFileKind::Folder, 70, UNREADABLE_LINES},
    {"device", UnusualFileKind::Device, 70, UNREADABLE_LINES},
    {"too large", UnusualFileKind::TooLarge, 7, "Error Number :   7\rError Description :  Out of memory"},
};

// Puts the unusual file at `path`; a file too large starts with `start`. The device is /dev/null,
// which a reader that failed to refuse it would read as an empty file; /dev/zero would take it until
// memory ran out.
inline void makeUnusualFile(UnusualFileKind kind, const std::string& path, const std::string& start = "x") {
    namespace fs = std::filesystem;
    switch (kind) {
    case UnusualFileKind::Fifo:
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        break;
    case UnusualFileKind::Folder:
        fs::create_directory(path);
        break;
    case UnusualFileKind::Device:
        fs::create_symlink("/dev/null", path);
        break;
    case UnusualFileKind::TooLarge:
        std::ofstream(path, std::ios::binary) << start;
        fs::resize_file(path, MAX_READ_FILE_BYTES + 1); // sparse: nothing is written to the disk
        break;
    }
}

// Calls `read` (which reads `path`) and returns its result. A reader that waits for the writer of a
// FIFO would hang the suite, so after a second a writer opens the FIFO and closes it again: the
// reader then sees an empty file and returns, and the test fails instead.
template <typename Read> auto readWithoutHanging(const std::string& path, Read read) {
    auto result = std::async(std::launch::async, read);
    if (result.wait_for(std::chrono::seconds(1)) == std::future_status::timeout) {
        ADD_FAILURE() << "reading " << path << " did not return within a second";
        while (result.wait_for(std::chrono::milliseconds(10)) == std::future_status::timeout) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) ::close(fd);
        }
    }
    return result.get();
}

} // namespace kestrav::testing
