#pragma once

#include <string>
#include <vector>

namespace kestrav {

// Reads a text file in Windows-1252 line by line, as UTF-8. Lines end with CR LF, LF or a lone CR.
// Opening raises the errors of readFileBytes (53 missing, 76 folder missing, 70 unreadable or not a
// regular file, 7 too large); reading past the last line raises error 62.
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

// Splits text at CR LF, LF or a lone CR, keeping empty pieces: "A\r\n" gives "A" and "".
std::vector<std::string> textLines(const std::string& text);

// The text as one line of a file: each line break (CR LF, LF or a lone CR) becomes one blank.
std::string oneLine(const std::string& text);

// The text as a line of a file holds it and reads it back: one line (see oneLine) of the file's
// code page (see codePageText).
std::string fileLineText(const std::string& text);

} // namespace kestrav
