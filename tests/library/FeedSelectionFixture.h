#pragma once

#include "feeds/FeedsFixture.h"
#include "feedstore/FeedLibrary.h"
#include "library/FeedSelectionDialog.h"
#include "library/frmAddFeed.h"
#include "support/ErrorOf.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// Cell and caption texts print as text in failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace kestrav::testing {

// A library record to plant: its name, category, "Read Only" and any other fields.
struct LibraryRecord {
    std::string name;
    std::string category;
    bool readOnly = true;
    std::vector<std::pair<std::string, feedstore::FeedLibraryValue>> fields = {};
};

// The real feeds window in the real main window, with the feed selection dialog registered and a
// private copy of the shipped library in the program folder.
class FeedSelectionTest : public FeedsWindowTest {
  protected:
    void SetUp() override {
        FeedsWindowTest::SetUp();
        std::filesystem::copy_file(KESTRAV_SHIPPED_FEED_LIBRARY, libraryPath());
        library::registerFeedSelectionDialog();
    }
    void TearDown() override {
        delete library::frmAddFeed::current();
        FeedsWindowTest::TearDown();
    }

    std::string libraryPath() const { return feedstore::feedLibraryPath(state().AppPath); }

    void plant(const std::vector<LibraryRecord>& records) {
        feedstore::FeedLibrary store =
            feedstore::FeedLibrary::open(libraryPath(), feedstore::OPEN_FOR_WRITING);
        for (const LibraryRecord& record : records) {
            store.addNew();
            store.setField("Feed Name", record.name);
            store.setField("Category", record.category);
            store.setField("Read Only", record.readOnly);
            for (const auto& [column, value] : record.fields)
                store.setField(column, value);
            store.update();
        }
    }

    // SQL run on the program's library through the engine itself.
    void executeOnLibrary(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(libraryPath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        const std::string key = KESTRAV_TEST_LIBRARY_KEY;
        sqlite3_key(db, key.data(), static_cast<int>(key.size()));
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(db);
    }

    // The feeds window over `feeds`, and the dialog its add command opens.
    library::frmAddFeed& openDialog(std::initializer_list<FeedRecord> feeds = {}) {
        openWith(feeds);
        return pressAdd();
    }
    library::frmAddFeed& pressAdd() {
        window().cmdAddFeed->click();
        library::frmAddFeed* opened = library::frmAddFeed::current();
        EXPECT_NE(opened, nullptr) << "no dialog";
        return *opened;
    }
    library::frmAddFeed& dialog() { return *library::frmAddFeed::current(); }
    bool dialogOpen() { return library::frmAddFeed::current() != nullptr && dialog().isVisible(); }

    QListWidget& list(int index) { return *dialog().lstCategory[static_cast<std::size_t>(index)]; }
    std::vector<std::string> itemsOf(int index) {
        std::vector<std::string> texts;
        for (int row = 0; row < list(index).count(); ++row)
            texts.push_back(list(index).item(row)->text().toStdString());
        return texts;
    }
    QListWidgetItem* itemOf(int index, const std::string& text) {
        const auto found = list(index).findItems(QString::fromStdString(text), Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1) << text;
        return found.isEmpty() ? nullptr : found.front();
    }
    // A click on the item, as the user makes it; queued messages are shown before it returns.
    void click(int index, const std::string& text) {
        if (QListWidgetItem* item = itemOf(index, text)) clickItem(index, item);
    }
    void clickItem(int index, QListWidgetItem* item) {
        list(index).scrollToItem(item);
        QTest::mouseClick(list(index).viewport(), Qt::LeftButton, {},
                          list(index).visualItemRect(item).center());
        QCoreApplication::processEvents();
    }
    bool isSelected(int index, const std::string& text) { return itemOf(index, text)->isSelected(); }

    std::vector<std::string> selectedTexts() {
        std::vector<std::string> texts;
        for (const auto& feed : dialog().SelectedFeeds())
            texts.push_back(feed.text);
        return texts;
    }
    // Whether a new exclusive opening of the library is refused (the dialog holds it).
    bool libraryHeld() {
        return errorOf(
                   [this] { feedstore::FeedLibrary::open(libraryPath(), feedstore::OPEN_FOR_READING); }) != 0;
    }

    // The values grid's column `c` of every row.
    widgets::Grid& values() { return *dialog().grdFeedValues; }
};

} // namespace kestrav::testing
