#pragma once

#include "feedstore/FeedLibrary.h"
#include "support/ErrorOf.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace kestrav::testing {

// A key for fixtures that the tests also write through the engine directly.
inline constexpr std::string_view FIXTURE_KEY = "fixture key";

// A fresh folder for library files.
class LibraryFolder {
  public:
    std::string path(const std::string& name = "Kestrav - Feed Library.db") const {
        return m_dir.filePath(QString::fromStdString(name)).toStdString();
    }

  private:
    QTemporaryDir m_dir;
};

// Runs SQL on a library file keyed with FIXTURE_KEY, bypassing the store (to plant values the
// store itself never writes).
inline void executeDirectly(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_key(db, FIXTURE_KEY.data(), static_cast<int>(FIXTURE_KEY.size()));
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// Adds one record with a name and category, other fields Null.
inline void addNamed(feedstore::FeedLibrary& library, const std::string& name,
                     const std::string& category = "Energy Source") {
    library.addNew();
    library.setField("Feed Name", name);
    library.setField("Category", category);
    library.update();
}

inline std::string textOf(const feedstore::FeedLibraryValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "<not text>";
}

} // namespace kestrav::testing
