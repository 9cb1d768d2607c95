#pragma once

#include <string>

namespace kestrav {

// Writes a whole file at once: the bytes go to a temporary file in the same folder, which is then
// renamed over the old file. A failed write leaves the old file whole and raises its runtime error
// (76 missing folder, 70 access, 61 disk full). An old file that this user may not write is refused
// with 70, as a direct write to it would be.
void writeFileSafely(const std::string& path, const std::string& bytes);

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
