#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

// Every opening of the library would otherwise pay for deriving its page key from the password
// (tens of thousands of hash rounds, most of an opening's time). The key is derived here once per
// password and file salt, as the engine derives it, and later openings give it to the engine as a
// raw key. The salt comes from the file itself, so another file gets a key of its own.
namespace kestrav::feedstore {

inline constexpr std::size_t LIBRARY_SALT_SIZE = 16;
inline constexpr std::size_t LIBRARY_PAGE_KEY_SIZE = 32;
using LibrarySalt = std::array<unsigned char, LIBRARY_SALT_SIZE>;
using LibraryPageKey = std::array<unsigned char, LIBRARY_PAGE_KEY_SIZE>;

// The salt an encrypted file keeps in its first bytes, read from the open descriptor `fd`; none for
// a file too short to hold one.
std::optional<LibrarySalt> readLibrarySalt(int fd);

// A page key in the engine's raw key form, x'<hex digits>', wiped when dropped.
class RawKeyText {
  public:
    explicit RawKeyText(const LibraryPageKey& key);
    RawKeyText(RawKeyText&& other) noexcept;
    RawKeyText(const RawKeyText&) = delete;
    RawKeyText& operator=(const RawKeyText&) = delete;
    RawKeyText& operator=(RawKeyText&&) = delete;
    ~RawKeyText();

    std::string_view text() const { return {m_text.data(), m_text.size()}; }

  private:
    std::array<char, 2 * LIBRARY_PAGE_KEY_SIZE + 3> m_text{};
};

class LibraryKeyCache {
  public:
    LibraryKeyCache() = default;
    LibraryKeyCache(const LibraryKeyCache&) = delete;
    LibraryKeyCache& operator=(const LibraryKeyCache&) = delete;
    ~LibraryKeyCache();

    // The raw key of a file with this salt keyed by `password`, derived on the first ask; none once
    // it has been refused.
    std::optional<RawKeyText> rawKey(std::string_view password, const LibrarySalt& salt);
    // The key did not open a file with this salt that the password opens: such files are opened
    // with the password from now on.
    void refuse(std::string_view password, const LibrarySalt& salt);

    // For tests: the key held for this password and salt (none if never derived or refused), a
    // key put in place of the derived one, and how many keys have been derived.
    std::optional<LibraryPageKey> heldKey(std::string_view password, const LibrarySalt& salt) const;
    bool refused(std::string_view password, const LibrarySalt& salt) const;
    void seed(std::string_view password, const LibrarySalt& salt, const LibraryPageKey& key);
    std::size_t derivations() const;

  private:
    // The password is held only as a digest of it.
    using Entry = std::pair<std::array<unsigned char, 32>, LibrarySalt>;
    static Entry entryOf(std::string_view password, const LibrarySalt& salt);

    mutable std::mutex m_mutex;
    // None for a refused key.
    std::map<Entry, std::optional<LibraryPageKey>> m_keys;
    std::size_t m_derivations = 0;
};

// The one cache of the program run.
LibraryKeyCache& libraryKeyCache();

} // namespace kestrav::feedstore
