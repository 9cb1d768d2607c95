#pragma once

#include "common/RuntimeError.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The feed library store: an encrypted database file holding the table "Feed Library", opened as
// one record set over the whole table in stored order. Failures are RuntimeErrors; a missing file
// is FeedLibraryNotFound (3024), every other failure carries another number.
namespace kestrav::feedstore {

// The file name of the library in the program folder.
inline constexpr std::string_view FEED_LIBRARY_FILE_NAME = "Kestrav - Feed Library.db";
std::string feedLibraryPath(const std::string& appPath);

// Error numbers of the store besides FeedLibraryNotFound, in the database engine's own style.
namespace FeedLibraryErrors {
inline constexpr ErrorNumber UpdateWithoutEdit = static_cast<ErrorNumber>(3020);
inline constexpr ErrorNumber NoCurrentRecord = static_cast<ErrorNumber>(3021);
inline constexpr ErrorNumber DuplicateName = static_cast<ErrorNumber>(3022);
inline constexpr ErrorNumber ReadOnly = static_cast<ErrorNumber>(3027);
inline constexpr ErrorNumber InUse = static_cast<ErrorNumber>(3045);
inline constexpr ErrorNumber EngineFailure = static_cast<ErrorNumber>(3049);
inline constexpr ErrorNumber TableNotFound = static_cast<ErrorNumber>(3078);
inline constexpr ErrorNumber RecordDeleted = static_cast<ErrorNumber>(3167);
inline constexpr ErrorNumber AlreadyExists = static_cast<ErrorNumber>(3204);
inline constexpr ErrorNumber FieldNotFound = static_cast<ErrorNumber>(3265);
inline constexpr ErrorNumber UnrecognizedFormat = static_cast<ErrorNumber>(3343);
inline constexpr ErrorNumber Closed = static_cast<ErrorNumber>(3420);
} // namespace FeedLibraryErrors

// A field value: Null, text, Boolean or 32-bit float.
using FeedLibraryValue = std::variant<std::monostate, std::string, bool, float>;

struct FeedLibraryOpening {
    // No other opening, in this process or another, succeeds until this one is closed.
    bool exclusive = true;
    // Records can be read but not added, changed or deleted.
    bool readOnly = true;
};
inline constexpr FeedLibraryOpening OPEN_FOR_READING{true, true};
inline constexpr FeedLibraryOpening OPEN_FOR_WRITING{true, false};

class FeedLibrary {
  public:
    // Opens the library with the program's key and positions on the first record. Never creates
    // a missing file.
    static FeedLibrary open(const std::string& path, FeedLibraryOpening how);
    // The same with another key; an empty key opens an unencrypted file.
    static FeedLibrary openWithKey(const std::string& path, FeedLibraryOpening how, std::string_view key);
    // Creates a new library with an empty table; refuses a path that exists.
    static void create(const std::string& path);
    static void createWithKey(const std::string& path, std::string_view key);

    FeedLibrary(FeedLibrary&&) noexcept;
    FeedLibrary& operator=(FeedLibrary&&) noexcept;
    ~FeedLibrary();

    void moveFirst();
    void moveNext();
    // True once the position has passed the last record (at once for an empty table).
    bool eof() const;

    // Moves to the record at `position` in stored order (0 is the first); the record count moves
    // past the last record.
    void moveToPosition(std::size_t position);

    // The "Feed Name" of every record in stored order, read in one pass over that field alone;
    // none for a Null name.
    std::vector<std::optional<std::string>> feedNames() const;

    // Moves to the first record, in stored order, whose "Feed Name" equals the name exactly
    // (case-sensitive, no trimming) and returns true; without one the position ends past the last
    // record. Like a walk from the first record, it fails on an empty table.
    bool findFeedName(std::string_view feedName);

    // The value of a field of the current record, or of the record being added or edited.
    FeedLibraryValue field(std::string_view name) const;

    // Starts a new record (every field Null) or a change of the current one; setField then
    // changes the pending record and update stores it. A new record goes to the end of the stored
    // order; the position stays where it was.
    void addNew();
    void edit();
    void setField(std::string_view name, FeedLibraryValue value);
    void update();
    // Deletes the current record; the next move goes on to the record after it.
    void remove();

    // Lets go of the file, as the destructor does; closing twice is harmless.
    void close();

  private:
    struct Impl;
    explicit FeedLibrary(std::unique_ptr<Impl> impl);
    // The open library; a closed or moved-from one raises an error.
    Impl& impl() const;
    std::unique_ptr<Impl> m_impl;
};

} // namespace kestrav::feedstore
