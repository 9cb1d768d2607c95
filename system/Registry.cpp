/*
 * Reads a registry export text into an in-memory map of keys and their values, for lookups in the
 * manner of the Windows registry. A key is stored as the root's number, a backslash and the
 * upper-cased path without trailing backslashes; value names are upper-cased too, so both lookups
 * ignore ASCII case. parse skips lines it cannot read instead of failing, and open turns an
 * unreadable file into an empty store.
 */
#include "system/Registry.h"

#include "common/FileBytes.h"
#include "common/RuntimeError.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace kestrav::system {

namespace {

std::string upper(std::string text) {
    // The cast to unsigned char keeps toupper defined for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string keyName(std::uint32_t root, const std::string& keyPath) {
    std::string path = keyPath;
    while (!path.empty() && path.back() == '\\')
        path.pop_back();
    return std::to_string(root) + "\\" + upper(path);
}

std::optional<std::uint32_t> rootOf(const std::string& name) {
    const std::string n = upper(name);
    if (n == "HKEY_CLASSES_ROOT") return REGISTRY_ROOT_CLASSES;
    if (n == "HKEY_CURRENT_USER") return REGISTRY_ROOT_CURRENT_USER;
    if (n == "HKEY_LOCAL_MACHINE") return REGISTRY_ROOT_LOCAL_MACHINE;
    return std::nullopt;
}

// A quoted text at `pos` ("..." with \\ and \" escapes); `pos` moves past it.
std::optional<std::string> quoted(const std::string& line, std::size_t& pos) {
    if (pos >= line.size() || line[pos] != '"') return std::nullopt;
    std::string text;
    for (++pos; pos < line.size(); ++pos) {
        char c = line[pos];
        if (c == '"') {
            ++pos;
            return text;
        }
        // A backslash takes the next character as it stands, so any other escape such as \n just
        // yields n; a backslash that ends the line is kept as a backslash.
        if (c == '\\' && pos + 1 < line.size()) c = line[++pos];
        text += c;
    }
    // No closing quote: not a quoted text.
    return std::nullopt;
}

std::optional<RegistryValue> valueOf(const std::string& data) {
    std::size_t pos = 0;
    if (const std::optional<std::string> text = quoted(data, pos)) {
        // Anything after the closing quote refuses the value.
        if (pos != data.size()) return std::nullopt;
        // The stored bytes end with a NUL, as registry string data is held.
        return RegistryValue{REGISTRY_TYPE_STRING, *text + '\0'};
    }
    const std::string prefix = "dword:";
    // Exactly eight characters must follow "dword:", and all must be hex digits, so stoul below
    // cannot throw or overflow.
    if (data.size() != prefix.size() + 8 || data.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    const std::string digits = data.substr(prefix.size());
    if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isxdigit(c); }))
        return std::nullopt;
    std::uint32_t number = static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16));
    std::string bytes;
    // Low byte first: dword:00000102 gives the bytes 02 01 00 00.
    for (int i = 0; i < 4; ++i, number >>= 8)
        bytes += static_cast<char>(number & 0xFF);
    return RegistryValue{REGISTRY_TYPE_DWORD, bytes};
}

} // namespace

RegistryStore RegistryStore::open(const std::string& path) {
    try {
        return parse(readFileBytes(path));
    } catch (const RuntimeError&) {
        // Only a read failure becomes an empty store; other exception types pass through.
        return {};
    }
}

RegistryStore RegistryStore::parse(const std::string& text) {
    RegistryStore store;
    std::istringstream lines(text);
    std::string line;
    std::map<std::string, RegistryValue>* key = nullptr;
    while (std::getline(lines, line)) {
        // getline splits on LF only, so the CR of a CR LF ending is dropped here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        if (line.front() == '[' && line.back() == ']') {
            const std::string full = line.substr(1, line.size() - 2);
            const std::size_t slash = full.find('\\');
            const std::optional<std::uint32_t> root = rootOf(full.substr(0, slash));
            // A header with an unknown root or no backslash sets key to null, so the values under
            // it are skipped until the next valid header. The map's operator[] creates the key
            // even when no value follows, so hasKey finds it.
            key = root && slash != std::string::npos ? &store.m_keys[keyName(*root, full.substr(slash + 1))]
                                                     : nullptr;
            continue;
        }
        std::size_t pos = 0;
        const std::optional<std::string> name = quoted(line, pos);
        // A value line needs a current key and a quoted name directly followed by '='; a line with
        // an unquoted name such as @ is skipped.
        if (!key || !name || pos >= line.size() || line[pos] != '=') continue;
        if (const std::optional<RegistryValue> value = valueOf(line.substr(pos + 1)))
            (*key)[upper(*name)] = *value;
    }
    return store;
}

bool RegistryStore::hasKey(std::uint32_t root, const std::string& keyPath) const {
    return m_keys.count(keyName(root, keyPath)) != 0;
}

std::optional<RegistryValue> RegistryStore::value(std::uint32_t root, const std::string& keyPath,
                                                  const std::string& valueName) const {
    const auto key = m_keys.find(keyName(root, keyPath));
    if (key == m_keys.end()) return std::nullopt;
    const auto found = key->second.find(upper(valueName));
    if (found == key->second.end()) return std::nullopt;
    return found->second;
}

} // namespace kestrav::system
