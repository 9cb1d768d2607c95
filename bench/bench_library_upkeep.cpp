// The feeds window's library upkeep over a library of 10,000 records (the shipped default feeds and
// the user's own up to that count, every field filled): the whole "Save Feed in Feed Library"
// command answered Yes to "Replace Feed Record?", and "Remove Feed from Feed Library" answered
// Cancel to "Confirm Delete"; then their parts on their own: opening the library (with its page key
// derived from the password at the first opening of the run), the search for the feed's record, and
// the write.
#include "feeds/FeedLibraryUpkeep.h"
#include "feedstore/FeedLibrary.h"
#include "feedstore/FeedLibraryFields.h"
#include "feedstore/FeedLibraryRecords.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace kestrav;
using feedstore::FeedLibrary;

constexpr int RECORDS = 10000;

void execute(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    const std::string text = message ? message : "";
    sqlite3_free(message);
    if (rc != SQLITE_OK) throw std::runtime_error(text);
}

// The user's feeds are copies of the default feeds under names of their own, added in one
// transaction through the engine with the library's key.
void fillWithUserFeeds(const std::string& path, int records) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path);
    const std::string key = KESTRAV_BENCH_LIBRARY_KEY;
    sqlite3_key(db, key.data(), static_cast<int>(key.size()));
    std::string columns, copied;
    for (const feedstore::FeedLibraryField& field : feedstore::FEED_LIBRARY_FIELDS) {
        const std::string name = "\"" + std::string(field.name) + "\"";
        columns += (columns.empty() ? "" : ", ") + name;
        if (field.name == "Feed Name")
            copied += std::string(copied.empty() ? "" : ", ") + "'User Feed ' || n.i";
        else if (field.name == "Read Only")
            copied += std::string(copied.empty() ? "" : ", ") + "0";
        else
            copied += (copied.empty() ? "" : ", ") + std::string("source.") + name;
    }
    execute(db, "BEGIN");
    // A new table numbers its rows from 1.
    execute(db, "CREATE TEMP TABLE defaults AS SELECT * FROM \"Feed Library\"");
    execute(
        db,
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
        "WHERE i < " +
            std::to_string(records) +
            " - (SELECT count(*) FROM defaults)) "
            "INSERT INTO \"Feed Library\" (" +
            columns + ") SELECT " + copied +
            " FROM n JOIN defaults AS source ON source.rowid = 1 + n.i % (SELECT count(*) FROM defaults)");
    execute(db, "COMMIT");
    sqlite3_close(db);
}

// A library of RECORDS records in a folder of its own, removed at the end.
class LargeLibrary {
  public:
    LargeLibrary() {
        char folder[] = "/tmp/kestrav-bench-XXXXXX";
        if (!::mkdtemp(folder)) throw std::runtime_error("no temporary folder");
        m_folder = folder;
        std::filesystem::copy_file(KESTRAV_SHIPPED_FEED_LIBRARY, path());
        fillWithUserFeeds(path(), RECORDS);
    }
    ~LargeLibrary() { std::filesystem::remove_all(m_folder); }
    std::string folder() const { return m_folder; }
    std::string path() const { return feedstore::feedLibraryPath(m_folder); }

  private:
    std::string m_folder;
};

const LargeLibrary& largeLibrary() {
    static const LargeLibrary library;
    return library;
}

// A user's feed from the middle of the library, as the feeds window holds it.
FeedRecord userFeed() {
    FeedLibrary library = FeedLibrary::open(largeLibrary().path(), feedstore::OPEN_FOR_READING);
    library.findFeedName("User Feed 5000");
    FeedRecord feed = feedstore::readFeedLibraryRecord(library);
    feedstore::rememberFeedLibraryRecord(library, feed);
    return feed;
}

// The commands as the window runs them, with every question answered by `answers` (by title).
feeds::FeedLibraryUpkeep upkeep(std::map<std::string, bool> answers, int& unexpected) {
    return feeds::FeedLibraryUpkeep(
        feeds::feedLibraryFileStore(largeLibrary().folder()),
        [answers = std::move(answers), &unexpected](const feeds::UpkeepMessage& m) {
            const auto answer = answers.find(m.title);
            if (answer == answers.end()) ++unexpected;
            return answer != answers.end() && answer->second;
        });
}

void BM_SaveCommand(benchmark::State& bench) {
    FeedRecord feed = userFeed();
    int unexpected = 0;
    feeds::FeedLibraryUpkeep commands = upkeep({{"Replace Feed Record?", true}}, unexpected);
    for (auto _ : bench) {
        feed.Cu += 1;
        if (commands.saveFeed([&feed]() -> FeedRecord& { return feed; }) !=
            feeds::FeedLibraryUpkeep::SaveOutcome::Replaced)
            ++unexpected;
    }
    if (unexpected > 0) bench.SkipWithError("the feed was not replaced");
}
BENCHMARK(BM_SaveCommand)->Unit(benchmark::kMillisecond);

void BM_RemoveCommandCancelled(benchmark::State& bench) {
    const FeedRecord feed = userFeed();
    int unexpected = 0;
    feeds::FeedLibraryUpkeep commands = upkeep({{"Confirm Delete", false}}, unexpected);
    for (auto _ : bench)
        benchmark::DoNotOptimize(commands.removeFeed(feed));
    if (unexpected > 0) bench.SkipWithError("the record was not offered for deletion");
}
BENCHMARK(BM_RemoveCommandCancelled)->Unit(benchmark::kMillisecond);

void BM_OpenForWriting(benchmark::State& bench) {
    const std::string path = largeLibrary().path();
    for (auto _ : bench)
        FeedLibrary::open(path, feedstore::OPEN_FOR_WRITING).close();
}
BENCHMARK(BM_OpenForWriting)->Unit(benchmark::kMillisecond);

void BM_FindFeedRecord(benchmark::State& bench) {
    const FeedRecord feed = userFeed();
    FeedLibrary library = FeedLibrary::open(largeLibrary().path(), feedstore::OPEN_FOR_WRITING);
    bool found = true;
    for (auto _ : bench)
        found = found && feedstore::findFeedRecord(library, feed) == feedstore::FeedRecordMatch::One;
    if (!found) bench.SkipWithError("the record was not found");
}
BENCHMARK(BM_FindFeedRecord)->Unit(benchmark::kMillisecond);

void BM_WriteFoundRecord(benchmark::State& bench) {
    FeedRecord feed = userFeed();
    FeedLibrary library = FeedLibrary::open(largeLibrary().path(), feedstore::OPEN_FOR_WRITING);
    if (!library.findFeedName(feed.FeedName)) {
        bench.SkipWithError("the record was not found");
        return;
    }
    for (auto _ : bench) {
        feed.Cu += 1;
        library.edit();
        feedstore::writeFeedLibraryRecord(library, feed);
    }
}
BENCHMARK(BM_WriteFoundRecord)->Unit(benchmark::kMillisecond);

} // namespace
