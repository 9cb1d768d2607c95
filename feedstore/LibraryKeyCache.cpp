/*
 * Caches page keys derived from a password and a file's salt, so that only the first opening pays
 * for the derivation. readLibrarySalt takes the salt from the start of the file. rawKey looks the
 * pair up, derives the key under the lock on a miss, and returns it as x'<hex>' text. refuse
 * records a pair whose key the engine would not take, and later asks for it get none. The map
 * holds only a SHA-256 digest of the password, and every held key is wiped when replaced or when
 * the cache is destroyed.
 */
#include "feedstore/LibraryKeyCache.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cerrno>

#include <unistd.h>

namespace kestrav::feedstore {

namespace {

// How the engine derives a page key from a password: PBKDF2 with HMAC-SHA1 over the file's salt.
// An engine that derives otherwise refuses the raw key, and the opening falls back to the password.
constexpr int KDF_ITERATIONS = 64000;

// Returns none only when PBKDF2 itself reports failure, so nothing is cached and the next ask
// tries again.
std::optional<LibraryPageKey> derive(std::string_view password, const LibrarySalt& salt) {
    LibraryPageKey key{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), KDF_ITERATIONS, EVP_sha1(),
                          static_cast<int>(key.size()), key.data()) != 1)
        return std::nullopt;
    return key;
}

} // namespace

// pread reads at absolute offsets starting at 0, so the descriptor's own file offset is left where
// it was.
std::optional<LibrarySalt> readLibrarySalt(int fd) {
    LibrarySalt salt{};
    std::size_t read = 0;
    // Short reads are continued, for example 10 bytes and then 6 for the 16-byte salt; a read of 0
    // means end of file, so a shorter file gives none.
    while (read < salt.size()) {
        const ssize_t n = ::pread(fd, salt.data() + read, salt.size() - read, static_cast<off_t>(read));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        read += static_cast<std::size_t>(n);
    }
    return salt;
}

// Fills all 67 characters: 'x', a quote, two upper-case hex digits per byte, and the closing quote
// at index 66. The text has no terminating NUL; text() gives its exact size.
RawKeyText::RawKeyText(const LibraryPageKey& key) {
    constexpr char DIGITS[] = "0123456789ABCDEF";
    std::size_t at = 0;
    m_text[at++] = 'x';
    m_text[at++] = '\'';
    for (unsigned char byte : key) {
        // For byte 0xA7, the high nibble gives 'A' and the low nibble gives '7'.
        m_text[at++] = DIGITS[byte >> 4];
        m_text[at++] = DIGITS[byte & 0x0f];
    }
    m_text[at] = '\'';
}

// The source is wiped after the copy, so only the new object still holds the key text.
RawKeyText::RawKeyText(RawKeyText&& other) noexcept : m_text(other.m_text) {
    OPENSSL_cleanse(other.m_text.data(), other.m_text.size());
}

RawKeyText::~RawKeyText() {
    OPENSSL_cleanse(m_text.data(), m_text.size());
}

// Refused entries hold no key and have nothing to wipe.
LibraryKeyCache::~LibraryKeyCache() {
    for (auto& [entry, key] : m_keys)
        if (key) OPENSSL_cleanse(key->data(), key->size());
}

// The digest fills the first half of the pair. std::map orders entries by digest and then by salt.
LibraryKeyCache::Entry LibraryKeyCache::entryOf(std::string_view password, const LibrarySalt& salt) {
    Entry entry{{}, salt};
    unsigned int size = 0;
    EVP_Digest(password.data(), password.size(), entry.first.data(), &size, EVP_sha256(), nullptr);
    return entry;
}

// Deriving while the lock is held makes a second caller for the same pair wait, and it then finds
// the cached key instead of deriving again.
std::optional<RawKeyText> LibraryKeyCache::rawKey(std::string_view password, const LibrarySalt& salt) {
    const Entry entry = entryOf(password, salt);
    std::lock_guard lock(m_mutex);
    auto found = m_keys.find(entry);
    if (found == m_keys.end()) {
        std::optional<LibraryPageKey> key = derive(password, salt);
        if (!key) return std::nullopt;
        ++m_derivations;
        // The map keeps its own copy, so the local one is wiped at once.
        found = m_keys.emplace(entry, *key).first;
        OPENSSL_cleanse(key->data(), key->size());
    }
    // A refused pair stays in the map with no key, so it is never derived again.
    if (!found->second) return std::nullopt;
    return RawKeyText(*found->second);
}

// operator[] inserts an empty entry when the pair is absent, so refusing before any derivation
// also blocks later derivation.
void LibraryKeyCache::refuse(std::string_view password, const LibrarySalt& salt) {
    const Entry entry = entryOf(password, salt);
    std::lock_guard lock(m_mutex);
    std::optional<LibraryPageKey>& key = m_keys[entry];
    if (key) OPENSSL_cleanse(key->data(), key->size());
    key.reset();
}

// Returns a copy of the held optional: none both for an absent pair and for a refused one.
std::optional<LibraryPageKey> LibraryKeyCache::heldKey(std::string_view password,
                                                       const LibrarySalt& salt) const {
    const Entry entry = entryOf(password, salt);
    std::lock_guard lock(m_mutex);
    const auto found = m_keys.find(entry);
    return found == m_keys.end() ? std::nullopt : found->second;
}

// True only for a pair that is present with no key, which tells a refusal apart from a pair never
// asked for.
bool LibraryKeyCache::refused(std::string_view password, const LibrarySalt& salt) const {
    const Entry entry = entryOf(password, salt);
    std::lock_guard lock(m_mutex);
    const auto found = m_keys.find(entry);
    return found != m_keys.end() && !found->second;
}

// Overwrites any entry, including a refusal, and does not add to the derivation count.
void LibraryKeyCache::seed(std::string_view password, const LibrarySalt& salt, const LibraryPageKey& key) {
    const Entry entry = entryOf(password, salt);
    std::lock_guard lock(m_mutex);
    m_keys[entry] = key;
}

std::size_t LibraryKeyCache::derivations() const {
    std::lock_guard lock(m_mutex);
    return m_derivations;
}

// The function-local static is built on the first call, and that initialisation is thread-safe in
// C++11 and later.
LibraryKeyCache& libraryKeyCache() {
    static LibraryKeyCache cache;
    return cache;
}

} // namespace kestrav::feedstore
