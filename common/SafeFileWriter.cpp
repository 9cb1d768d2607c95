#include "common/SafeFileWriter.h"

#include "common/CodePage.h"
#include "common/RuntimeError.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kestrav {

// Closes and removes the temporary file unless the rename has taken it over. Its name is short, so
// that it fits the file system's limit on a name whatever the length of the target's name.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::string& target)
        : m_name((std::filesystem::path(target).parent_path() / ".kestrav-XXXXXX").string()) {
        std::vector<char> name(m_name.begin(), m_name.end());
        name.push_back('\0');
        m_fd = ::mkstemp(name.data());
        if (m_fd < 0) throwFileError(errno, FileAccess::Write);
        m_name.assign(name.data());
    }
    ~TemporaryFile() {
        if (m_fd >= 0) ::close(m_fd);
        if (!m_kept) ::unlink(m_name.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void write(const std::string& bytes) {
        append(bytes);
        finish();
    }

    void append(const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                throwFileError(errno, FileAccess::Write);
            }
            done += static_cast<std::size_t>(n);
        }
    }

    // Flushes to disk and closes.
    void finish() {
        if (::fsync(m_fd) != 0 && errno != EINVAL) throwFileError(errno, FileAccess::Write);
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0) throwFileError(errno, FileAccess::Write);
    }

    void renameTo(const std::string& target) {
        // Keep the mode of the file being replaced, or the usual mode of a new file.
        struct stat old {};
        const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
        ::chmod(m_name.c_str(), mode);
        if (::rename(m_name.c_str(), target.c_str()) != 0) throwFileError(errno, FileAccess::Write);
        m_kept = true;
    }

  private:
    std::string m_name;
    int m_fd = -1;
    bool m_kept = false;
};

namespace {

// The rename needs only the folder's permission, so it would replace a file that the user has made
// read-only. Such a file is refused as a direct write to it would be: the system's own answer for
// this user, its mode, a read-only mount and an immutable file included.
void refuseUnwritableTarget(const std::string& path) {
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT) return;
    throwFileError(errno, FileAccess::Write);
}

// A folder, or a file the user may not write, is refused before anything is written.
void refuseTarget(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw RuntimeError(ErrorNumber::PermissionDenied);
    refuseUnwritableTarget(path);
}

} // namespace

void writeFileSafely(const std::string& path, const std::string& bytes) {
    refuseTarget(path);
    TemporaryFile temporary(path);
    temporary.write(bytes);
    temporary.renameTo(path);
}

SafeFileStream::SafeFileStream(std::string path) : m_path(std::move(path)) {
    refuseTarget(m_path);
    m_temporary = std::make_unique<TemporaryFile>(m_path);
}

SafeFileStream::~SafeFileStream() = default;

void SafeFileStream::writeLine(const std::string& line) {
    m_buffer += utf8ToCp1252(line);
    m_buffer += "\r\n";
    if (m_buffer.size() >= BUFFER_BYTES) flush();
}

void SafeFileStream::flush() {
    m_temporary->append(m_buffer);
    m_buffer.clear();
}

void SafeFileStream::commit() {
    flush();
    m_temporary->finish();
    m_temporary->renameTo(m_path);
}

void TextFileWriter::writeLine(const std::string& line) {
    m_bytes += utf8ToCp1252(line);
    m_bytes += "\r\n";
}

void TextFileWriter::commit() {
    writeFileSafely(m_path, m_bytes);
}

} // namespace kestrav
