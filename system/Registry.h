#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// A read-only key and value store that stands in for the system registry: a text file in the
// program folder, read once per lookup and never written. Its form:
//
//   ; a comment
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Some Vendor\Some Key]
//   "Value Name"="text, with \\ and \" escaped"
//   "Number"=dword:0000001f
//
// Key paths and value names compare without regard to case, as the registry's do.
namespace kestrav::system {

inline constexpr std::uint32_t REGISTRY_ROOT_CLASSES = 0x80000000;
inline constexpr std::uint32_t REGISTRY_ROOT_CURRENT_USER = 0x80000001;
inline constexpr std::uint32_t REGISTRY_ROOT_LOCAL_MACHINE = 0x80000002;

inline constexpr std::uint32_t REGISTRY_TYPE_STRING = 1;
inline constexpr std::uint32_t REGISTRY_TYPE_DWORD = 4;

inline constexpr const char* REGISTRY_STORE_FILE_NAME = "Kestrav Registry.txt";

struct RegistryValue {
    std::uint32_t type = REGISTRY_TYPE_STRING;
    // The value's bytes as the registry returns them: a string ends in its NUL, a number is four
    // bytes, least significant first.
    std::string bytes;
};

class RegistryStore {
  public:
    // The store in `path`; a file that readFileBytes refuses (missing, unreadable, not a regular file,
    // too large) is an empty store.
    static RegistryStore open(const std::string& path);
    // A store from the text of a store file. Lines that are not understood are skipped.
    static RegistryStore parse(const std::string& text);

    bool hasKey(std::uint32_t root, const std::string& keyPath) const;
    std::optional<RegistryValue> value(std::uint32_t root, const std::string& keyPath,
                                       const std::string& valueName) const;

  private:
    // "<root>\<KEY PATH>" (upper case) to value names (upper case) and values.
    std::map<std::string, std::map<std::string, RegistryValue>> m_keys;
};

} // namespace kestrav::system
