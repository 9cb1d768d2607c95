#pragma once

#include <string>
#include <vector>

namespace kestrav {

// Reads a text file in Windows-1252 line by line, as UTF-8. Lines end with CR LF, LF or a lone CR.
// Opening a missing file raises error 53 (76 when its folder is missing, 70 when it cannot be
// read); reading past the last line raises error 62.
class LineReader {
  public:
    explicit LineReader(const std::string& path);

    std::string readLine();
    bool atEnd() const { return m_next >= m_lines.size(); }

  private:
    std::vector<std::string> m_lines;
    std::size_t m_next = 0;
};

// Splits text into lines at CR LF, LF or a lone CR; a final line break ends the last line.
std::vector<std::string> splitLines(const std::string& text);

} // namespace kestrav
