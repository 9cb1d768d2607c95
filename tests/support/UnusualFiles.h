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
#include <sys/sysmacros.h>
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

namespace detail {
// Marks the running test skipped, so that a case left out is never counted as passed; the test
// goes on with its other cases, and a failure among them still fails it.
inline void skipLeftOutCase(const char* why) {
    GTEST_SKIP() << why;
}
} // namespace detail

// A null device of the test's own at `path`, so that code which failed to refuse a device, and
// wrote where it should not, replaces this node and never the machine's /dev/null. Root makes the
// node (1, 3) in the test's folder; any other user links to /dev/null, which such a user cannot
// replace. The null device, since a reader that failed to refuse it reads it as an empty file;
// /dev/zero would take it until memory ran out. False when root may not make a device node here
// (in a container without the right to): the test is then reported as skipped.
[[nodiscard]] inline bool makeNullDevice(const std::string& path) {
    if (::geteuid() != 0) {
        std::filesystem::create_symlink("/dev/null", path);
        return true;
    }
    if (::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) return true;
    detail::skipLeftOutCase("Root may make no device node here: the device case is not checked.");
    return false;
}

// Puts the unusual file at `path`; a file too large starts with `start`. False when it cannot be
// made here (a device node where root may make none): the caller leaves that case out, and the
// test is reported as skipped.
[[nodiscard]] inline bool makeUnusualFile(UnusualFileKind kind, const std::string& path,
                                          const std::string& start = "x") {
    namespace fs = std::filesystem;
    switch (kind) {
    case UnusualFileKind::Fifo:
        EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
        return fs::is_fifo(path);
    case UnusualFileKind::Folder:
        fs::create_directory(path);
        return true;
    case UnusualFileKind::Device:
        return makeNullDevice(path);
    case UnusualFileKind::TooLarge:
        std::ofstream(path, std::ios::binary) << start;
        fs::resize_file(path, MAX_READ_FILE_BYTES + 1); // sparse: nothing is written to the disk
        return true;
    }
    return false;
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
