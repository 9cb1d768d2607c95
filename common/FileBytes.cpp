#include "common/FileBytes.h"

#include "common/RuntimeError.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrav {

namespace {

class OpenFile {
  public:
    explicit OpenFile(int fd) : m_fd(fd) {}
    ~OpenFile() { ::close(m_fd); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return m_fd; }

  private:
    int m_fd;
};

void refuseUnusual(const struct stat& status) {
    if (!S_ISREG(status.st_mode)) throw RuntimeError(ErrorNumber::PermissionDenied);
    if (static_cast<std::uintmax_t>(status.st_size) > MAX_READ_FILE_BYTES)
        throw RuntimeError(ErrorNumber::OutOfMemory);
}

[[noreturn]] void throwOpenError(int error, const std::string& path) {
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (error == ENOENT && !parent.empty() && !std::filesystem::is_directory(parent, ec))
        throw RuntimeError(ErrorNumber::PathNotFound);
    throwFileError(error, FileAccess::Read);
}

} // namespace

std::string readFileBytes(const std::string& path) {
    // The type is checked before opening, so a device is never opened; the opening does not wait
    // for the writer of a FIFO that takes the file's place meanwhile, and the check is repeated on
    // what was opened.
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) refuseUnusual(status);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throwOpenError(errno, path);
    const OpenFile file(fd);
    if (::fstat(file.fd(), &status) != 0) throwFileError(errno, FileAccess::Read);
    refuseUnusual(status);

    // Reads one byte past the bound, for a file that grows while it is read.
    std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (bytes.size() > MAX_READ_FILE_BYTES) throw RuntimeError(ErrorNumber::OutOfMemory);
            bytes.resize(std::min<std::size_t>(bytes.size() * 2, MAX_READ_FILE_BYTES + 1));
        }
        const ssize_t n = ::read(file.fd(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            throwFileError(errno, FileAccess::Read);
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

} // namespace kestrav
