/*
 * Tests FeedLibrary against real, encrypted library files in temporary folders. The tests cover
 * refusing missing, foreign or damaged files, exclusive openings within a process and across
 * processes, cursor moves in stored (row id) order, exact name look-ups, value round trips, edits
 * and refused operations. Most tests use the FeedLibraryStore fixture, which creates a fresh empty
 * library for each test. The rest build their own files with createWithKey and executeDirectly.
 * Errors are compared as numbers through errorOf, where 0 means nothing was thrown; many checks
 * only require a number that is neither 0 nor the not-found number.
 */
#include "FeedLibraryFixtures.h"

#include "feedstore/FeedLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using namespace kestrav;
using namespace kestrav::feedstore;
using namespace kestrav::testing;

namespace {

constexpr int NOT_FOUND = static_cast<int>(ErrorNumber::FeedLibraryNotFound);

// moveFirst throws on an empty table, and that case returns no names. Otherwise it walks to eof,
// so the library is left at eof. A Null name appears as "<not text>".
std::vector<std::string> namesInStoredOrder(FeedLibrary& library) {
    std::vector<std::string> names;
    if (errorOf([&] { library.moveFirst(); }) != 0) return names; // empty table
    for (; !library.eof(); library.moveNext())
        names.push_back(textOf(library.field("Feed Name")));
    return names;
}

class FeedLibraryStore : public ::testing::Test {
  protected:
    // Each test gets its own folder and an empty library created at m_path.
    void SetUp() override { FeedLibrary::create(m_path); }

    FeedLibrary openForWriting() { return FeedLibrary::open(m_path, OPEN_FOR_WRITING); }

    LibraryFolder m_folder;
    // Initialised from m_folder, so m_folder must stay declared before it.
    std::string m_path = m_folder.path();
};

} // namespace

// Every kind of opening fails with the not-found number, the description names the file, and
// neither the file nor a journal is left behind.
TEST(FeedLibraryOpening, MissingFileIsNotFoundAndNotCreated) {
    LibraryFolder folder;
    const std::string path = folder.path();
    for (FeedLibraryOpening how : {OPEN_FOR_READING, OPEN_FOR_WRITING, FeedLibraryOpening{false, false}}) {
        try {
            FeedLibrary::open(path, how);
            ADD_FAILURE() << "opened a missing file";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), NOT_FOUND);
            EXPECT_NE(e.description().find("Kestrav - Feed Library.db"), std::string::npos);
        }
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
    }
    // A missing folder is a missing file too.
    EXPECT_EQ(errorOf([&] { FeedLibrary::open(folder.path("gone") + "/x.db", OPEN_FOR_READING); }),
              NOT_FOUND);
}

// Each of these files exists but cannot serve as a library. Each must fail with a number other
// than not-found, which leaves the not-found number for absent files only.
TEST(FeedLibraryOpening, UnusableFilesGiveOtherErrorsThanNotFound) {
    LibraryFolder folder;
    const std::string otherKey = folder.path("other key.db");
    FeedLibrary::createWithKey(otherKey, "not the program's key");

    const std::string garbage = folder.path("garbage.db");
    std::ofstream(garbage) << std::string(4096, 'x');

    // A good library whose first page has been overwritten.
    const std::string damaged = folder.path("damaged.db");
    FeedLibrary::create(damaged);
    {
        std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
        // Overwrites 300 bytes starting at offset 200, well inside the first page.
        file.seekp(200);
        file << std::string(300, '\0');
    }

    const std::string empty = folder.path("empty.db");
    // Creates a file of zero bytes.
    std::ofstream{empty};

    const std::string noTable = folder.path("no table.db");
    FeedLibrary::createWithKey(noTable, FIXTURE_KEY);
    // Made with FIXTURE_KEY so that executeDirectly can open it. The result is a valid database
    // with no library table.
    executeDirectly(noTable, "DROP TABLE \"Feed Library\"");

    struct Case {
        const char* name;
        std::string path;
        // An empty key means opening with the program's own key through open(). Any other key goes
        // through openWithKey.
        std::string_view key;
    };
    const Case cases[] = {
        {"wrong password", otherKey, ""},    {"not a database", garbage, ""},
        {"damaged first page", damaged, ""}, {"empty file", empty, ""},
        {"no table", noTable, FIXTURE_KEY},  {"a folder", folder.path("."), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int number = errorOf([&] {
            if (c.key.empty())
                FeedLibrary::open(c.path, OPEN_FOR_READING);
            else
                FeedLibrary::openWithKey(c.path, OPEN_FOR_READING, c.key);
        });
        EXPECT_NE(number, 0);
        EXPECT_NE(number, NOT_FOUND);
    }
}

// A file that is not a library is refused by every opening before anything is written to it.
TEST(FeedLibraryOpening, WhatIsNoLibraryIsNeverWritten) {
    // Unlike the test before, this one expects specific numbers: UnrecognizedFormat for the empty
    // file and TableNotFound for the file without the table. The bytes must be the same afterwards
    // and no journal may appear.
    LibraryFolder folder;
    const std::string empty = folder.path("empty.db");
    std::ofstream{empty};
    const std::string noTable = folder.path("no table.db");
    FeedLibrary::createWithKey(noTable, FIXTURE_KEY);
    executeDirectly(noTable, "DROP TABLE \"Feed Library\"");
    const auto bytesOf = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::pair<std::string, int> cases[] = {
        {empty, static_cast<int>(FeedLibraryErrors::UnrecognizedFormat)},
        {noTable, static_cast<int>(FeedLibraryErrors::TableNotFound)},
    };
    for (const auto& [path, error] : cases) {
        SCOPED_TRACE(path);
        const std::string before = bytesOf(path);
        for (FeedLibraryOpening how : {OPEN_FOR_READING, OPEN_FOR_WRITING, FeedLibraryOpening{false, false}})
            EXPECT_EQ(errorOf([&] { FeedLibrary::openWithKey(path, how, FIXTURE_KEY); }), error);
        EXPECT_EQ(bytesOf(path), before);
        EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
    }
}

TEST_F(FeedLibraryStore, ExclusiveOpeningIsRefusedToEveryOtherOpeningInThisProcess) {
    // Both flags false except the second, which the last lines of this test show lets several such
    // openings share the file.
    const FeedLibraryOpening sharedReading{false, true};
    for (FeedLibraryOpening holder : {OPEN_FOR_READING, OPEN_FOR_WRITING}) {
        FeedLibrary held = FeedLibrary::open(m_path, holder);
        for (FeedLibraryOpening other : {OPEN_FOR_READING, OPEN_FOR_WRITING, sharedReading}) {
            // The refused opening is a temporary, so nothing refused stays open.
            const int number = errorOf([&] { FeedLibrary::open(m_path, other); });
            EXPECT_NE(number, 0);
            EXPECT_NE(number, NOT_FOUND);
        }
        // Through another name of the same file as well.
        const std::string link = m_folder.path("link.db");
        // The link is removed again before the next holder, because create_symlink throws if the
        // link already exists.
        std::filesystem::create_symlink(m_path, link);
        EXPECT_NE(errorOf([&] { FeedLibrary::open(link, OPEN_FOR_READING); }), 0);
        std::filesystem::remove(link);
        // The holder is not disturbed by the refusals.
        EXPECT_TRUE(held.eof());
        held.close();
        // The new opening is a temporary destroyed at the end of this statement, which frees the
        // file for the next holder.
        EXPECT_EQ(errorOf([&] { FeedLibrary::open(m_path, OPEN_FOR_WRITING); }), 0);
    }
    // Openings that are not exclusive share the file but keep an exclusive one out.
    FeedLibrary first = FeedLibrary::open(m_path, sharedReading);
    EXPECT_EQ(errorOf([&] { FeedLibrary::open(m_path, sharedReading); }), 0);
    EXPECT_NE(errorOf([&] { FeedLibrary::open(m_path, OPEN_FOR_READING); }), 0);
}

TEST_F(FeedLibraryStore, ExclusiveOpeningIsRefusedToAnotherProcess) {
    FeedLibrary held = FeedLibrary::open(m_path, OPEN_FOR_READING);
    // The child inherits a copy of held, but the lock must still keep the child's own opening out.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int number = errorOf([&] { FeedLibrary::open(m_path, OPEN_FOR_READING); });
        // _exit ends the child without running destructors or test teardown. The exit status
        // reports whether the child was refused with a number other than not-found.
        _exit(number != 0 && number != NOT_FOUND ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(FeedLibraryStore, DestroyingOrMovingAnOpeningReleasesTheFileOnce) {
    {
        FeedLibrary first = FeedLibrary::open(m_path, OPEN_FOR_WRITING);
        FeedLibrary moved = std::move(first);
        first.close(); // a moved-from opening holds nothing
        EXPECT_EQ(errorOf([&] { first.moveFirst(); }), 3420);
        // The moved-to opening still holds the file, until the end of the block.
        EXPECT_NE(errorOf([&] { FeedLibrary::open(m_path, OPEN_FOR_READING); }), 0);
    }
    EXPECT_EQ(errorOf([&] { FeedLibrary::open(m_path, OPEN_FOR_READING); }), 0);
}

// Records come back in the order they were added. A removal leaves that order intact, and a new
// record always goes last.
TEST_F(FeedLibraryStore, RecordsStayInStoredOrderThroughAddsAndDeletes) {
    FeedLibrary library = openForWriting();
    for (const char* name : {"Alfalfa Hay", "Barley Grain", "Corn Silage", "Dried Whey"})
        addNamed(library, name);
    EXPECT_EQ(namesInStoredOrder(library),
              (std::vector<std::string>{"Alfalfa Hay", "Barley Grain", "Corn Silage", "Dried Whey"}));

    ASSERT_TRUE(library.findFeedName("Barley Grain"));
    library.remove();
    // After remove, the cursor is on no record until it moves. moveNext then goes to the record
    // that followed the removed one.
    EXPECT_EQ(errorOf([&] { library.field("Feed Name"); }), 3167);
    library.moveNext();
    EXPECT_EQ(textOf(library.field("Feed Name")), "Corn Silage");
    addNamed(library, "Apple Pomace");
    // Adding keeps the position; the new record comes last.
    EXPECT_EQ(textOf(library.field("Feed Name")), "Corn Silage");
    library.close();

    FeedLibrary reopened = FeedLibrary::open(m_path, OPEN_FOR_READING);
    // A new opening starts on the first stored record.
    EXPECT_EQ(textOf(reopened.field("Feed Name")), "Alfalfa Hay"); // positioned on the first
    EXPECT_EQ(namesInStoredOrder(reopened),
              (std::vector<std::string>{"Alfalfa Hay", "Corn Silage", "Dried Whey", "Apple Pomace"}));
}

// The names are read in one pass, in stored order (not the name order of the table's index), with a
// Null name as none; a position in that order is a record to move to.
TEST_F(FeedLibraryStore, NamesAreReadInStoredOrderAndEachPositionIsItsRecord) {
    FeedLibrary library = openForWriting();
    for (const char* name : {"Wheat", "Barley", "Oats", "Apple Pomace"})
        addNamed(library, name);
    library.addNew();
    library.setField("Category", std::string("Energy Source"));
    library.update();
    ASSERT_TRUE(library.findFeedName("Barley"));
    library.remove();
    addNamed(library, "Corn");
    const std::vector<std::optional<std::string>> expected = {"Wheat", "Oats", "Apple Pomace", std::nullopt,
                                                              "Corn"};
    EXPECT_EQ(library.feedNames(), expected);
    // Walks backwards, so each move goes against the stored order rather than merely to the next
    // record.
    for (std::size_t i = expected.size(); i-- > 0;) {
        SCOPED_TRACE(i);
        library.moveToPosition(i);
        EXPECT_EQ(library.field("Feed Name"),
                  expected[i] ? FeedLibraryValue(*expected[i]) : FeedLibraryValue(std::monostate{}));
    }
    library.moveToPosition(expected.size());
    EXPECT_TRUE(library.eof());
    EXPECT_EQ(errorOf([&] { library.moveToPosition(expected.size() + 1); }), 3021);
}

// A table that another program made without an index of the names, and with row ids out of the
// order they were added in: the store's order is row id order all the same.
TEST(FeedLibraryNames, ATableWithoutANameIndexGivesItsNamesInStoredOrder) {
    LibraryFolder folder;
    const std::string path = folder.path();
    FeedLibrary::createWithKey(path, FIXTURE_KEY);
    // A two-column table with no index, filled in the row id order 30, 10, 20. The expected names
    // follow the row ids 10, 20, 30 rather than the order the rows were inserted.
    executeDirectly(path, "DROP TABLE \"Feed Library\";"
                          "CREATE TABLE \"Feed Library\" (\"Feed Name\" TEXT, \"Category\" TEXT);"
                          "INSERT INTO \"Feed Library\" (rowid, \"Feed Name\") VALUES (30, 'Zinc Mix'), "
                          "(10, 'Oats'), (20, 'Alfalfa');");
    FeedLibrary library = FeedLibrary::openWithKey(path, OPEN_FOR_READING, FIXTURE_KEY);
    EXPECT_EQ(library.feedNames(), (std::vector<std::optional<std::string>>{"Oats", "Alfalfa", "Zinc Mix"}));
    EXPECT_EQ(namesInStoredOrder(library), (std::vector<std::string>{"Oats", "Alfalfa", "Zinc Mix"}));
}

// Names containing quotes, LIKE wildcards (% and _), a double space and an accented letter must be
// stored and found exactly. Near misses must all fail, which rules out trimming, case or accent
// folding, and pattern matching.
TEST_F(FeedLibraryStore, LookUpIsExactAndCaseSensitive) {
    const std::vector<std::string> names = {
        "Corn Silage", "corn silage", "Tom's \"Best\" Hay", "100% Alfalfa",
        "Corn_Silage", "Grass  Hay",  "Café Mix",
    };
    {
        FeedLibrary library = openForWriting();
        for (const std::string& name : names)
            addNamed(library, name);
    }
    FeedLibrary library = FeedLibrary::open(m_path, OPEN_FOR_READING);
    EXPECT_EQ(namesInStoredOrder(library), names); // stored exactly
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(library.findFeedName(name));
        EXPECT_EQ(textOf(library.field("Feed Name")), name);
    }
    for (const char* missing :
         {"CORN SILAGE", "Corn Silage ", " Corn Silage", "Corn%", "Corn_", "100_ Alfalfa", "Corn?Silage",
          "Grass Hay", "Cafe Mix", "Tom's \"Best\" Ha", ""}) {
        SCOPED_TRACE(missing);
        EXPECT_FALSE(library.findFeedName(missing));
        // A failed look-up leaves the cursor at eof.
        EXPECT_TRUE(library.eof());
    }
}

// On an empty table, moving, finding, reading, editing and removing each fail with a number other
// than not-found.
TEST_F(FeedLibraryStore, EmptyTableHasNoFirstRecord) {
    FeedLibrary library = openForWriting();
    EXPECT_TRUE(library.eof());
    for (auto action : std::vector<std::function<void()>>{
             [&] { library.moveFirst(); }, [&] { library.findFeedName("Corn Silage"); },
             [&] { library.field("Feed Name"); }, [&] { library.edit(); }, [&] { library.remove(); }}) {
        const int number = errorOf(action);
        EXPECT_NE(number, 0);
        EXPECT_NE(number, NOT_FOUND);
    }
    // A new record can still be added.
    addNamed(library, "Corn Silage");
    EXPECT_TRUE(library.findFeedName("Corn Silage"));
}

// Values are compared after reopening: 0.1f keeps its exact float, the largest float survives,
// empty text stays text, and a field never set reads as Null.
TEST_F(FeedLibraryStore, ValuesKeepTheirKindAndExactValue) {
    FeedLibrary library = openForWriting();
    library.addNew();
    library.setField("Feed Name", std::string("Test Feed"));
    library.setField("Read Only", true);
    library.setField("CP (%DM)", 0.1f);
    library.setField("Vit-A (1000 IU/kg)", 3.4028235e38f);
    library.setField("NDF (%DM)", -0.0f);
    library.setField("Energy Eq Class", std::string());
    library.update();
    library.close();

    FeedLibrary reopened = FeedLibrary::open(m_path, OPEN_FOR_READING);
    EXPECT_EQ(reopened.field("Read Only"), FeedLibraryValue{true});
    EXPECT_EQ(reopened.field("CP (%DM)"), FeedLibraryValue{0.1f});
    EXPECT_EQ(reopened.field("Vit-A (1000 IU/kg)"), FeedLibraryValue{3.4028235e38f});
    EXPECT_EQ(reopened.field("Energy Eq Class"), FeedLibraryValue{std::string()}); // empty text is not Null
    EXPECT_EQ(reopened.field("IFN"), FeedLibraryValue{});                          // never written: Null
}

// update writes only the fields that were set, and field reads the pending value before update.
TEST_F(FeedLibraryStore, EditChangesOnlyTheFieldsSet) {
    FeedLibrary library = openForWriting();
    library.addNew();
    library.setField("Feed Name", std::string("Oats"));
    library.setField("CP (%DM)", 13.2f);
    library.setField("Fat (%DM)", 5.2f);
    library.update();
    ASSERT_TRUE(library.findFeedName("Oats"));
    library.edit();
    library.setField("CP (%DM)", 12.0f);
    EXPECT_EQ(library.field("CP (%DM)"), FeedLibraryValue{12.0f}); // the pending value
    library.update();
    EXPECT_EQ(library.field("CP (%DM)"), FeedLibraryValue{12.0f});
    EXPECT_EQ(library.field("Fat (%DM)"), FeedLibraryValue{5.2f});

    // A move abandons a pending change.
    library.edit();
    library.setField("Fat (%DM)", 9.0f);
    // Moving before update discards the pending 9.0, so the stored 5.2 remains.
    library.moveFirst();
    EXPECT_EQ(library.field("Fat (%DM)"), FeedLibraryValue{5.2f});
}

// A read-only opening refuses add, edit and remove with one number, and a closed opening refuses
// moves. The writable cases fail one by one and none of them leaves a record behind.
TEST_F(FeedLibraryStore, RefusedOperations) {
    {
        FeedLibrary library = openForWriting();
        addNamed(library, "Oats");
        addNamed(library, "Wheat");
    }
    FeedLibrary reading = FeedLibrary::open(m_path, OPEN_FOR_READING);
    FeedLibrary* readingPtr = &reading;
    struct Case {
        const char* name;
        std::function<void(FeedLibrary&)> action;
        int number;
    };
    const Case onReadOnly[] = {
        {"add to a read-only opening", [](FeedLibrary& l) { l.addNew(); }, 3027},
        {"edit in a read-only opening", [](FeedLibrary& l) { l.edit(); }, 3027},
        {"delete in a read-only opening", [](FeedLibrary& l) { l.remove(); }, 3027},
    };
    for (const Case& c : onReadOnly) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf([&] { c.action(*readingPtr); }), c.number);
    }
    reading.close();
    EXPECT_EQ(errorOf([&] { reading.moveFirst(); }), 3420);

    FeedLibrary library = openForWriting();
    const Case onWritable[] = {
        {"unknown field", [](FeedLibrary& l) { l.field("Feed name"); }, 3265},
        {"set without edit", [](FeedLibrary& l) { l.setField("CP (%DM)", 1.0f); }, 3020},
        {"update without edit", [](FeedLibrary& l) { l.update(); }, 3020},
        {"text into a number field",
         [](FeedLibrary& l) {
             l.edit();
             l.setField("CP (%DM)", std::string("12"));
         },
         static_cast<int>(ErrorNumber::TypeMismatch)},
        {"second record of one name",
         [](FeedLibrary& l) {
             // The duplicate is refused at update. The final name list shows that no third record
             // was left behind.
             l.addNew();
             l.setField("Feed Name", std::string("Oats"));
             l.update();
         },
         3022},
        {"move past the end",
         [](FeedLibrary& l) {
             // The failed find leaves the cursor at eof, and moveNext from there is refused.
             l.findFeedName("nothing");
             l.moveNext();
         },
         3021},
    };
    for (const Case& c : onWritable) {
        SCOPED_TRACE(c.name);
        // Moving first also discards any edit that an earlier case left pending.
        library.moveFirst();
        EXPECT_EQ(errorOf([&] { c.action(library); }), c.number);
    }
    // Neither the refused text value nor the refused duplicate reached the file.
    EXPECT_EQ(namesInStoredOrder(library), (std::vector<std::string>{"Oats", "Wheat"}));
}

// The file create writes does not start with the plain SQLite header. An empty key is refused, the
// program's own key opens the file, and create refuses an existing file with 3204 rather than
// overwriting it.
TEST(FeedLibraryFile, IsEncryptedWithTheProgramsKey) {
    LibraryFolder folder;
    const std::string path = folder.path();
    FeedLibrary::create(path);
    std::ifstream file(path, std::ios::binary);
    std::string header(16, '\0');
    file.read(header.data(), 16);
    EXPECT_NE(header, std::string("SQLite format 3\0", 16));
    EXPECT_NE(errorOf([&] { FeedLibrary::openWithKey(path, OPEN_FOR_READING, ""); }), 0);
    EXPECT_EQ(errorOf([&] { FeedLibrary::open(path, OPEN_FOR_READING); }), 0);
    EXPECT_EQ(errorOf([&] { FeedLibrary::create(path); }), 3204); // never overwritten
}
