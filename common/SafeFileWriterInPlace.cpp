#include "common/SafeFileWriterInPlace.h"

#include "common/RuntimeError.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace kestrav {

namespace {

// The state a failed write leaves the file in, as its error says it.
constexpr const char* UNCHANGED = "the file is unchanged";
constexpr const char* PUT_BACK = "its old content was put back";
constexpr const char* MAY_BE_INCOMPLETE = "its old content could not be put back, so it may be incomplete";

// The runtime error of `errnoValue`, its standard description followed by what failed and the
// state of the file: Disk full: writing "/data/cow.orv" stopped part way; its old content was put back.
[[noreturn]] void throwNamed(int errnoValue, const std::string& whatFailed, const char* state) {
    try {
        throwFileError(errnoValue, FileAccess::Write);
    } catch (const RuntimeError& error) {
        throw RuntimeError(static_cast<ErrorNumber>(error.number()),
                           error.description() + ": " + whatFailed + "; " + state + ".");
    }
}

class OpenTarget {
  public:
    explicit OpenTarget(int fd) : m_fd(fd) {}
    ~OpenTarget() {
        if (m_fd >= 0) ::close(m_fd);
    }
    OpenTarget(const OpenTarget&) = delete;
    OpenTarget& operator=(const OpenTarget&) = delete;
    int fd() const { return m_fd; }
    // 0, or the errno of a failed close (a network file system may report a failed write only here).
    int close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

  private:
    int m_fd;
};

// The whole file from its start into `bytes`; 0, or the errno of the failed read.
int readAll(int fd, std::string& bytes) {
    char block[64 * 1024];
    for (off_t offset = 0;;) {
        const ssize_t n = ::pread(fd, block, sizeof block, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return 0;
        bytes.append(block, static_cast<std::size_t>(n));
        offset += n;
    }
}

// Makes `bytes` the file's whole content, on disk; 0, or the errno of the step that failed. The
// bytes go over the old ones from the start and the rest is cut off after, so the blocks the old
// content holds are reused rather than freed and taken again.
int replaceContent(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) return errno;
    if (::fsync(fd) != 0 && errno != EINVAL) return errno;
    return 0;
}

// Reserves the blocks `newSize` bytes need, leaving the file's size and content as they are, so a
// full disk or quota shows before anything is written; 0, or the errno that says why not. Where
// the file system cannot reserve, its free room is compared with the growth instead.
int reserveRoom(int fd, off_t oldSize, std::size_t newSize) {
    if (newSize == 0) return 0;
    int result = 0;
    do
        result = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(newSize));
    while (result != 0 && errno == EINTR);
    if (result == 0) return 0;
    if (errno != EOPNOTSUPP && errno != ENOSYS && errno != EINVAL) return errno;
    struct statvfs room {};
    if (::fstatvfs(fd, &room) != 0) return 0; // nothing to compare with: the write itself tells
    const auto growth =
        newSize > static_cast<std::size_t>(oldSize) ? newSize - static_cast<std::size_t>(oldSize) : 0;
    return static_cast<unsigned long long>(room.f_bavail) * room.f_frsize < growth ? ENOSPC : 0;
}

} // namespace

bool writesInPlace(const std::string& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    if (status.st_nlink > 1) return true;
    std::filesystem::path folder = std::filesystem::path(file).parent_path();
    if (folder.empty()) folder = ".";
    struct stat folderStatus {};
    if (::stat(folder.c_str(), &folderStatus) != 0) return false;
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return true;
    // In a sticky folder only the file's owner, the folder's owner and root may replace a file.
    const uid_t user = ::geteuid();
    return (folderStatus.st_mode & S_ISVTX) != 0 && user != 0 && status.st_uid != user &&
           folderStatus.st_uid != user;
}

void writeFileInPlace(const std::string& file, const std::string& bytes) {
    const std::string name = "\"" + file + "\"";
    // A file this user may write but not read is written all the same, without a copy to put back.
    bool keepsCopy = true;
    int fd = ::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) {
        keepsCopy = false;
        fd = ::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    }
    if (fd < 0) throwNamed(errno, name + " could not be opened for writing", UNCHANGED);
    OpenTarget open(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0) throwNamed(errno, name + " could not be examined", UNCHANGED);
    if (!S_ISREG(status.st_mode)) throw RuntimeError(ErrorNumber::PathFileAccess);

    std::string old;
    if (keepsCopy) {
        if (const int error = readAll(fd, old))
            throwNamed(error, name + " could not be read to keep a copy of it", UNCHANGED);
    }
    if (const int error = reserveRoom(fd, status.st_size, bytes.size()))
        throwNamed(error, "there is no room to write " + name, UNCHANGED);

    if (const int error = replaceContent(fd, bytes)) {
        const bool putBack = keepsCopy && replaceContent(fd, old) == 0;
        throwNamed(error, "writing " + name + " stopped part way", putBack ? PUT_BACK : MAY_BE_INCOMPLETE);
    }
    if (const int error = open.close())
        throwNamed(error, "writing " + name + " could not be finished", MAY_BE_INCOMPLETE);
}

} // namespace kestrav
