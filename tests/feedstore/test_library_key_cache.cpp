#include "FeedLibraryFixtures.h"

#include "feedstore/FeedLibrary.h"
#include "feedstore/LibraryKeyCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace kestrav;
using namespace kestrav::feedstore;
using namespace kestrav::testing;

namespace {

LibrarySalt saltOf(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const std::optional<LibrarySalt> salt = fd >= 0 ? readLibrarySalt(fd) : std::nullopt;
    if (fd >= 0) ::close(fd);
    EXPECT_TRUE(salt.has_value()) << path;
    return salt.value_or(LibrarySalt{});
}

// A new library keyed with the fixture key holding records of these names.
void createLibrary(const std::string& path, const std::vector<std::string>& names) {
    FeedLibrary::createWithKey(path, FIXTURE_KEY);
    FeedLibrary library = FeedLibrary::openWithKey(path, OPEN_FOR_WRITING, FIXTURE_KEY);
    for (const std::string& name : names)
        addNamed(library, name);
}

std::vector<std::optional<std::string>> namesOf(const std::string& path,
                                                FeedLibraryOpening how = OPEN_FOR_READING) {
    return FeedLibrary::openWithKey(path, how, FIXTURE_KEY).feedNames();
}

// The records of a file read by the engine alone, keyed with `key` in its raw form.
int recordsReadWithRawKey(const std::string& path, const LibraryPageKey& key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    const RawKeyText raw(key);
    sqlite3_key(db, raw.text().data(), static_cast<int>(raw.text().size()));
    int count = -1;
    sqlite3_exec(
        db, "SELECT count(*) FROM \"Feed Library\"",
        [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = std::stoi(values[0]);
            return 0;
        },
        &count, nullptr);
    sqlite3_close(db);
    return count;
}

// Runs SQL through a connection of the engine's own, keyed with the password; returns its result.
int writeDirectly(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_key(db, FIXTURE_KEY.data(), static_cast<int>(FIXTURE_KEY.size()));
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc;
}

using Names = std::vector<std::optional<std::string>>;

} // namespace

TEST(LibraryKeyCache, ALibraryOpenedAgainIsKeyedWithTheKeyDerivedAtItsFirstOpening) {
    LibraryFolder folder;
    const std::string path = folder.path();
    const std::size_t before = libraryKeyCache().derivations();
    createLibrary(path, {"Oats", "Wheat"});
    EXPECT_EQ(libraryKeyCache().derivations(), before + 1);

    const LibrarySalt salt = saltOf(path);
    const std::optional<LibraryPageKey> key = libraryKeyCache().heldKey(FIXTURE_KEY, salt);
    ASSERT_TRUE(key.has_value());
    // The key is the engine's own: it reads the file without the password.
    EXPECT_EQ(recordsReadWithRawKey(path, *key), 2);

    for (FeedLibraryOpening how : {OPEN_FOR_READING, OPEN_FOR_WRITING, FeedLibraryOpening{false, true}})
        EXPECT_EQ(namesOf(path, how), (Names{"Oats", "Wheat"}));
    EXPECT_EQ(libraryKeyCache().derivations(), before + 1);
    EXPECT_FALSE(libraryKeyCache().refused(FIXTURE_KEY, salt));
}

TEST(LibraryKeyCache, EachFileIsKeyedByItsOwnSalt) {
    LibraryFolder folder;
    const std::string first = folder.path("first.db");
    const std::string second = folder.path("second.db");
    const std::size_t before = libraryKeyCache().derivations();
    createLibrary(first, {"Oats"});
    createLibrary(second, {"Wheat", "Barley"});
    EXPECT_EQ(libraryKeyCache().derivations(), before + 2);
    EXPECT_NE(libraryKeyCache().heldKey(FIXTURE_KEY, saltOf(first)),
              libraryKeyCache().heldKey(FIXTURE_KEY, saltOf(second)));
    EXPECT_EQ(namesOf(first), (Names{"Oats"}));
    EXPECT_EQ(namesOf(second), (Names{"Wheat", "Barley"}));

    // A file replaced under the same name is read with the key of the file now there.
    std::filesystem::copy_file(second, first, std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(namesOf(first), (Names{"Wheat", "Barley"}));
    std::filesystem::remove(first);
    createLibrary(first, {"Rye"});
    EXPECT_EQ(namesOf(first), (Names{"Rye"}));
    EXPECT_EQ(libraryKeyCache().derivations(), before + 3);
    EXPECT_FALSE(libraryKeyCache().refused(FIXTURE_KEY, saltOf(first)));
    EXPECT_FALSE(libraryKeyCache().refused(FIXTURE_KEY, saltOf(second)));
}

// As with an engine that derives its keys otherwise: the password still opens the file, with the
// locks of the opening, and later openings use the password without deriving again.
TEST(LibraryKeyCache, AKeyThatDoesNotReadTheFileGivesWayToThePassword) {
    LibraryFolder folder;
    const std::string path = folder.path();
    createLibrary(path, {"Oats", "Wheat"});
    const LibrarySalt salt = saltOf(path);
    LibraryPageKey wrong{};
    wrong.fill(0x5a);
    const FeedLibraryOpening sharedReading{false, true};
    Names stored{"Oats", "Wheat"};
    for (FeedLibraryOpening how : {OPEN_FOR_READING, OPEN_FOR_WRITING, sharedReading}) {
        libraryKeyCache().seed(FIXTURE_KEY, salt, wrong);
        FeedLibrary library = FeedLibrary::openWithKey(path, how, FIXTURE_KEY);
        EXPECT_TRUE(libraryKeyCache().refused(FIXTURE_KEY, salt));
        EXPECT_EQ(library.feedNames(), stored);
        if (!how.readOnly) {
            addNamed(library, "Barley");
            stored.emplace_back("Barley");
        }
        // The engine's own locks keep out a program that knows no others.
        if (how.exclusive) {
            EXPECT_EQ(writeDirectly(path, "DELETE FROM \"Feed Library\""), SQLITE_BUSY);
        }
    }
    const std::size_t before = libraryKeyCache().derivations();
    EXPECT_EQ(namesOf(path), stored);
    EXPECT_EQ(libraryKeyCache().derivations(), before);
    EXPECT_TRUE(libraryKeyCache().refused(FIXTURE_KEY, salt));
}
