#include "common/LineReader.h"

#include "common/CodePage.h"
#include "common/RuntimeError.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kestrav {

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

LineReader::LineReader(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path filePath(path);
    if (fs::is_directory(filePath, ec)) throw RuntimeError(ErrorNumber::PermissionDenied);
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        const int error = errno;
        const fs::path parent = filePath.parent_path();
        if (error == ENOENT && !parent.empty() && !fs::is_directory(parent, ec))
            throw RuntimeError(ErrorNumber::PathNotFound);
        throwFileError(error, FileAccess::Read);
    }
    std::ostringstream content;
    content << in.rdbuf();
    m_lines = splitLines(cp1252ToUtf8(content.str()));
}

std::string LineReader::readLine() {
    if (atEnd()) throw RuntimeError(ErrorNumber::InputPastEndOfFile);
    return m_lines[m_next++];
}

} // namespace kestrav
