/*
 * Cuts text into lines and serves them in order. LineReader reads the whole file at construction:
 * readFileBytes gets the bytes, cp1252ToUtf8 turns them into UTF-8 and splitLines cuts them. After
 * that, readLine hands out the lines one by one, using the index m_next. textLines, oneLine and
 * fileLineText build on splitLines to turn free text into the single line a file holds.
 */
#include "common/LineReader.h"

#include "common/CodePage.h"
#include "common/FileBytes.h"
#include "common/RuntimeError.h"

namespace kestrav {

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            // A CR followed by an LF is one break. So "A\r\nB" gives "A" and "B", while "A\r\rB"
            // gives "A", "" and "B".
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    // A last piece is kept only if it holds text, so "A\n" gives just "A".
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines = splitLines(text);
    // Adds the empty piece after a final break: "" gives one empty line, and "A\n" gives "A" and
    // "".
    if (text.empty() || text.back() == '\r' || text.back() == '\n') lines.emplace_back();
    return lines;
}

std::string oneLine(const std::string& text) {
    if (text.find_first_of("\r\n") == std::string::npos) return text;
    const std::vector<std::string> pieces = textLines(text);
    // pieces is never empty here, since the text holds a break. For example, "A\r\nB" becomes "A
    // B" and "A\n" becomes "A ".
    std::string line = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i)
        line += " " + pieces[i];
    return line;
}

std::string fileLineText(const std::string& text) {
    return codePageText(oneLine(text));
}

LineReader::LineReader(const std::string& path) : m_lines(splitLines(cp1252ToUtf8(readFileBytes(path)))) {}

std::string LineReader::readLine() {
    // Reading past the last line raises error 62 instead of returning an empty line.
    if (atEnd()) throw RuntimeError(ErrorNumber::InputPastEndOfFile);
    return m_lines[m_next++];
}

} // namespace kestrav
