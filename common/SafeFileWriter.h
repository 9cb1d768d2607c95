#pragma once

#include <memory>
#include <string>

namespace kestrav {

// Writes a whole file at once: the bytes go to a temporary file in the same folder, which is then
// renamed over the old file. A failed write leaves the old file whole and raises its runtime error
// (76 missing folder, 70 access, 61 disk full). An old file that this user may not write is refused
// with 70, as a direct write to it would be. A symbolic link is written through: its final target
// is replaced and the link kept. Anything but a regular file in the target's place (a folder, a
// FIFO, a device node) is refused with 75 and left alone. A new file gets 0666 less the umask; a
// replaced file keeps its mode, and its owner and group where the system allows it.
// Where a rename cannot stand for a direct write (a file with other names, or a folder that lets
// this user write the file but not replace it) the file is written over in place instead (see
// writeFileInPlace): every name sees the new content, and a failure names the file and its state.
void writeFileSafely(const std::string& path, const std::string& bytes);

class TemporaryFile;

// Writes text lines (UTF-8) in Windows-1252, each ended by CR LF, into a temporary file in the
// folder of `path` as they come, so memory stays flat however long the file grows. commit() renames
// it over `path`; destroyed without a commit, it removes the temporary file and leaves the old file
// whole. Raises the runtime errors of writeFileSafely. A file written over in place (as by
// writeFileSafely) is gathered in memory and written at commit(), so an abandoned stream leaves it
// untouched.
class SafeFileStream {
  public:
    explicit SafeFileStream(const std::string& path);
    ~SafeFileStream();
    SafeFileStream(const SafeFileStream&) = delete;
    SafeFileStream& operator=(const SafeFileStream&) = delete;

    void writeLine(const std::string& line);
    void commit();

  private:
    static constexpr std::size_t BUFFER_BYTES = 64 * 1024;
    void flush();

    std::string m_file;
    std::unique_ptr<TemporaryFile> m_temporary; // none when the file is written over in place
    std::string m_buffer;
};

// Collects text lines (UTF-8) and writes them in Windows-1252, each ended by CR LF.
class TextFileWriter {
  public:
    explicit TextFileWriter(std::string path) : m_path(std::move(path)) {}

    void writeLine(const std::string& line);
    void commit();

  private:
    std::string m_path;
    std::string m_bytes;
};

} // namespace kestrav
