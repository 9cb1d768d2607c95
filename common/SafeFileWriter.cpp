#include "common/SafeFileWriter.h"

#include "common/CodePage.h"
#include "common/RuntimeError.h"
#include "common/SafeFileWriterInPlace.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrav {

namespace {

// Followed links before a write gives up, as the system does for a path.
constexpr int MAX_LINK_HOPS = 40;
// Tries at a free temporary name before a write gives up.
constexpr int TEMPORARY_NAME_TRIES = 100;

// A short name, so that it fits the file system's limit on a name whatever the length of the
// target's name.
std::string temporaryNameIn(const std::filesystem::path& folder) {
    static constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof(LETTERS) - 2);
    std::string name = ".kestrav-";
    for (int i = 0; i < 6; ++i)
        name += LETTERS[pick(random)];
    return (folder / name).string();
}

} // namespace

// The temporary file beside the target. It is created with the mode a direct write would give a
// new file (0666 less the umask) and, when it replaces a file, takes that file's mode, and its
// owner and group where it may. Closed and removed unless the rename has taken it over.
class TemporaryFile {
  public:
    explicit TemporaryFile(std::string target) : m_target(std::move(target)) {
        const std::filesystem::path folder = std::filesystem::path(m_target).parent_path();
        for (int attempt = 0; attempt < TEMPORARY_NAME_TRIES; ++attempt) {
            m_name = temporaryNameIn(folder);
            m_fd = ::open(m_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
            if (m_fd >= 0) return;
            if (errno != EEXIST) break;
        }
        throwFileError(errno, FileAccess::Write);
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

    // Takes the owner, group and mode of the file being replaced, flushes to disk and closes.
    void finish() {
        struct stat old {};
        if (::stat(m_target.c_str(), &old) == 0) {
            keepOwner(old);
            // After the change of owner, which may clear the set-user and set-group bits.
            ::fchmod(m_fd, keptMode(old));
        }
        if (::fsync(m_fd) != 0 && errno != EINVAL) throwFileError(errno, FileAccess::Write);
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0) throwFileError(errno, FileAccess::Write);
    }

    void rename() {
        if (::rename(m_name.c_str(), m_target.c_str()) != 0) throwFileError(errno, FileAccess::Write);
        m_kept = true;
    }

  private:
    // A save by another user (root, say) leaves the file with its owner and group. Only root may
    // give a file away; any other user may still keep a group they belong to.
    void keepOwner(const struct stat& old) const {
        if (::fchown(m_fd, old.st_uid, old.st_gid) != 0 &&
            ::fchown(m_fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
            // Neither is allowed: the file is the saving user's, as a new file would be.
        }
    }

    // The old file's mode, less a set-user or set-group bit whose owner or group the new file could
    // not keep: another user's program that anyone may write must not become one that runs as
    // whoever saved over it.
    mode_t keptMode(const struct stat& old) const {
        mode_t mode = old.st_mode & 07777;
        struct stat now {};
        if (::fstat(m_fd, &now) != 0) return mode & ~(S_ISUID | S_ISGID);
        if (now.st_uid != old.st_uid) mode &= ~S_ISUID;
        if (now.st_gid != old.st_gid) mode &= ~S_ISGID;
        return mode;
    }

    std::string m_target;
    std::string m_name;
    int m_fd = -1;
    bool m_kept = false;
};

namespace {

// The file a write to `path` lands in. A direct write follows symbolic links, so the write goes to
// the final target, in the target's folder, and the links stay links.
std::string writtenFile(const std::string& path) {
    std::filesystem::path current(path);
    for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current.string();
        std::error_code ec;
        const std::filesystem::path target = std::filesystem::read_symlink(current, ec);
        if (ec) throwFileError(ec.value(), FileAccess::Write);
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    throw RuntimeError(ErrorNumber::PathFileAccess);
}

// The rename needs only the folder's permission, so it would replace a file that the user has made
// read-only. Such a file is refused as a direct write to it would be: the system's own answer for
// this user, its mode, a read-only mount and an immutable file included.
void refuseUnwritableTarget(const std::string& path) {
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT) return;
    throwFileError(errno, FileAccess::Write);
}

// Only a regular file is replaced: a folder, a FIFO or a device node in its place is refused and
// left alone, and so is a file the user may not write, before anything is written.
void refuseTarget(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        throw RuntimeError(ErrorNumber::PathFileAccess);
    refuseUnwritableTarget(path);
}

} // namespace

void writeFileSafely(const std::string& path, const std::string& bytes) {
    const std::string file = writtenFile(path);
    refuseTarget(file);
    if (writesInPlace(file)) {
        writeFileInPlace(file, bytes);
        return;
    }
    TemporaryFile temporary(file);
    temporary.write(bytes);
    temporary.rename();
}

SafeFileStream::SafeFileStream(const std::string& path) : m_file(writtenFile(path)) {
    refuseTarget(m_file);
    // Written in place, the whole content is gathered first, so nothing touches the file before
    // the content is complete.
    if (!writesInPlace(m_file)) m_temporary = std::make_unique<TemporaryFile>(m_file);
}

SafeFileStream::~SafeFileStream() = default;

void SafeFileStream::writeLine(const std::string& line) {
    m_buffer += utf8ToCp1252(line);
    m_buffer += "\r\n";
    if (m_temporary && m_buffer.size() >= BUFFER_BYTES) flush();
}

void SafeFileStream::flush() {
    m_temporary->append(m_buffer);
    m_buffer.clear();
}

void SafeFileStream::commit() {
    if (!m_temporary) {
        writeFileInPlace(m_file, m_buffer);
        return;
    }
    flush();
    m_temporary->finish();
    m_temporary->rename();
}

void TextFileWriter::writeLine(const std::string& line) {
    m_bytes += utf8ToCp1252(line);
    m_bytes += "\r\n";
}

void TextFileWriter::commit() {
    writeFileSafely(m_path, m_bytes);
}

} // namespace kestrav
