/*
 * Opens, creates and walks a feed library kept as one table in an encrypted SQLite file, and
 * presents it as a record set with a current position, an edit buffer and AddNew/Edit/Update
 * semantics. openWithKey checks the file and reserves it in a process-wide map of holders. It then
 * takes an advisory flock and connects, first with a cached raw page key and then with the
 * password. After that it reads which known fields the table has and the sorted row ids. Every
 * FeedLibrary method works through Impl, which holds the connection, the row id list, a lazily
 * loaded current record and the pending buffer; engine result codes leave as the program's errors
 * through failEngine.
 */
#include "feedstore/FeedLibrary.h"

#include "common/NumberParse.h"
#include "common/NumberText.h"
#include "feedstore/FeedLibraryFields.h"
#include "feedstore/LibraryKeyCache.h"

// The codec define must precede the header so that sqlite3_key is declared.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrav::feedstore {

namespace {

// Sizes every per-field array in Impl; slot i of those arrays always belongs to
// FEED_LIBRARY_FIELDS[i].
constexpr std::size_t FIELD_COUNT = FEED_LIBRARY_FIELDS.size();

[[noreturn]] void fail(ErrorNumber number, std::string description) {
    throw RuntimeError(number, std::move(description));
}

[[noreturn]] void failNotFound(const std::string& path) {
    fail(ErrorNumber::FeedLibraryNotFound, "Could not find file '" + path + "'.");
}

[[noreturn]] void failInUse() {
    fail(FeedLibraryErrors::InUse, "Could not use the feed library; file already in use.");
}

// Engine results as the program's errors. Descriptions never carry the key or the file name.
[[noreturn]] void failEngine(int rc) {
    // Masking keeps the primary result code, so an extended code maps with its family: 517 & 0xff
    // = 5, SQLITE_BUSY, which reports the file as in use.
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        fail(FeedLibraryErrors::UnrecognizedFormat,
             "Unrecognized database format: the feed library is damaged or its password does not match.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        failInUse();
    case SQLITE_READONLY:
        fail(FeedLibraryErrors::ReadOnly, "Cannot update. Database or object is read-only.");
    // The UNIQUE that createTableSql puts on the first field is what this message describes.
    case SQLITE_CONSTRAINT:
        fail(FeedLibraryErrors::DuplicateName,
             "The changes were not made because they would give two records the same feed name.");
    case SQLITE_FULL:
        fail(ErrorNumber::DiskFull, errorDescription(ErrorNumber::DiskFull));
    case SQLITE_PERM:
    case SQLITE_AUTH:
        fail(ErrorNumber::PermissionDenied, errorDescription(ErrorNumber::PermissionDenied));
    // sqlite3_errstr gives the engine's generic text for the code, so the description holds
    // neither a path nor a key.
    default:
        fail(FeedLibraryErrors::EngineFailure,
             std::string("The feed library cannot be used: ") + sqlite3_errstr(rc));
    }
}

// Wraps a name in double quotes and doubles any inner quote: Feed Name becomes "Feed Name", and
// a"b becomes "a""b".
std::string quotedName(std::string_view name) {
    // The fixed field names hold no double quotes; doubling keeps the quoting sound anyway.
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// The numbered SQL parameter "?n".
std::string parameter(std::size_t number) {
    std::string text(1, '?');
    text += std::to_string(number);
    return text;
}

const std::string& tableName() {
    static const std::string name = quotedName(FEED_LIBRARY_TABLE);
    return name;
}

// Owns one prepared statement and finalizes it on scope exit, including when a bind or step
// throws; copying is deleted so it is finalized once.
class Statement {
  public:
    Statement(sqlite3* db, const std::string& sql) {
        const int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &m_stmt, nullptr);
        if (rc != SQLITE_OK) failEngine(rc);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(m_stmt); }

    sqlite3_stmt* get() const { return m_stmt; }
    // True while a row is available; false when done.
    bool step() {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        failEngine(rc);
    }
    void bindText(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes the engine copy the text, so the string_view need not outlive the
        // bind.
        check(sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    }
    void bindInt(int index, std::int64_t value) { check(sqlite3_bind_int64(m_stmt, index, value)); }

  private:
    static void check(int rc) {
        if (rc != SQLITE_OK) failEngine(rc);
    }
    sqlite3_stmt* m_stmt = nullptr;
};

void execute(sqlite3* db, const std::string& sql) {
    Statement statement(db, sql);
    while (statement.step()) {
    }
}

// A value as the engine holds it, converted to the field's kind only when read.
using StoredValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// The default case covers TEXT and BLOB; the length comes from sqlite3_column_bytes, called after
// the text fetch, so embedded NUL bytes are kept.
StoredValue columnValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(stmt, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, column);
    case SQLITE_NULL:
        return std::monostate{};
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
    }
    }
}

// Raises Type mismatch or Overflow when the stored value cannot be read as the field's kind.
FeedLibraryValue asFieldValue(const StoredValue& stored, FeedLibraryFieldKind kind) {
    // NULL stays NULL whatever the kind. number is the integer or double as a double, and it is
    // unused when the value is text; a stored integer 1 read as Boolean gives true.
    if (std::holds_alternative<std::monostate>(stored)) return std::monostate{};
    const auto* text = std::get_if<std::string>(&stored);
    const double number = std::holds_alternative<std::int64_t>(stored)
                              ? static_cast<double>(std::get<std::int64_t>(stored))
                              : (text ? 0.0 : std::get<double>(stored));
    switch (kind) {
    case FeedLibraryFieldKind::Text:
        if (text) return *text;
        return generalText(number);
    case FeedLibraryFieldKind::Boolean:
        if (text) return parseBoolean(*text);
        return number != 0;
    case FeedLibraryFieldKind::Float:
        if (text) return parseFloat(*text);
        return toFloat(number);
    }
    // Reached only for a kind outside the three cases; it yields NULL.
    return std::monostate{};
}

// Does no conversion on write: the value must already be the field kind's alternative, so a float
// for a Text field raises Type mismatch. A Boolean is stored as integer 0 or 1, to match the
// INTEGER column.
StoredValue asStoredValue(const FeedLibraryValue& value, FeedLibraryFieldKind kind) {
    if (std::holds_alternative<std::monostate>(value)) return std::monostate{};
    if (kind == FeedLibraryFieldKind::Text && std::holds_alternative<std::string>(value))
        return std::get<std::string>(value);
    if (kind == FeedLibraryFieldKind::Boolean && std::holds_alternative<bool>(value))
        return std::int64_t{std::get<bool>(value) ? 1 : 0};
    if (kind == FeedLibraryFieldKind::Float && std::holds_alternative<float>(value))
        return static_cast<double>(std::get<float>(value));
    fail(ErrorNumber::TypeMismatch, errorDescription(ErrorNumber::TypeMismatch));
}

// Binds by alternative; monostate binds SQL NULL.
void bindStored(Statement& statement, int index, const StoredValue& value) {
    int rc = SQLITE_OK;
    sqlite3_stmt* stmt = statement.get();
    if (const auto* i = std::get_if<std::int64_t>(&value))
        rc = sqlite3_bind_int64(stmt, index, *i);
    else if (const auto* d = std::get_if<double>(&value))
        rc = sqlite3_bind_double(stmt, index, *d);
    else if (const auto* s = std::get_if<std::string>(&value))
        rc = sqlite3_bind_text(stmt, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    else
        rc = sqlite3_bind_null(stmt, index);
    if (rc != SQLITE_OK) failEngine(rc);
}

// Raises FieldNotFound for a name outside FEED_LIBRARY_FIELDS; callers also check that the table
// has the column.
std::size_t fieldIndexOrFail(std::string_view name) {
    const auto index = feedLibraryFieldIndex(name);
    if (!index) fail(FeedLibraryErrors::FieldNotFound, "Item not found in this collection.");
    return *index;
}

// Files held open in this process, by device and inode, so that an exclusive opening is refused
// to every other opening here too (file locks alone do not separate openings of one process
// reliably).
struct FileId {
    dev_t device;
    ino_t inode;
    auto operator<=>(const FileId&) const = default;
};

// Per file: whether one exclusive opening holds it, and how many shared openings do.
struct Holders {
    bool exclusive = false;
    int shared = 0;
};

std::mutex g_holdersMutex;
std::map<FileId, Holders> g_holders;

// Refuses when an exclusive holder exists, or when an exclusive opening is asked for while any
// holder exists. For example, two shared openings leave shared = 2, and a third shared one makes
// it 3, but an exclusive request fails as in use.
void reserve(FileId id, bool exclusive) {
    std::lock_guard lock(g_holdersMutex);
    auto found = g_holders.find(id);
    if (found != g_holders.end() && (found->second.exclusive || exclusive)) failInUse();
    Holders& holders = g_holders[id];
    if (exclusive)
        holders.exclusive = true;
    else
        ++holders.shared;
}

// An unknown id is ignored; the entry is erased once it has neither an exclusive nor a shared
// holder, so the map does not grow.
void release(FileId id, bool exclusive) {
    std::lock_guard lock(g_holdersMutex);
    auto found = g_holders.find(id);
    if (found == g_holders.end()) return;
    if (exclusive)
        found->second.exclusive = false;
    else
        --found->second.shared;
    if (!found->second.exclusive && found->second.shared <= 0) g_holders.erase(found);
}

// Builds CREATE TABLE with the columns in FEED_LIBRARY_FIELDS order: Text becomes TEXT COLLATE
// BINARY, Boolean becomes INTEGER and Float becomes REAL.
std::string createTableSql() {
    std::string sql = "CREATE TABLE " + tableName() + " (";
    for (std::size_t i = 0; i < FIELD_COUNT; ++i) {
        const FeedLibraryField& f = FEED_LIBRARY_FIELDS[i];
        if (i > 0) sql += ", ";
        sql += quotedName(f.name);
        switch (f.kind) {
        case FeedLibraryFieldKind::Text:
            sql += " TEXT COLLATE BINARY";
            break;
        case FeedLibraryFieldKind::Boolean:
            sql += " INTEGER";
            break;
        case FeedLibraryFieldKind::Float:
            sql += " REAL";
            break;
        }
        // The key of the table: one record per name.
        if (i == 0) sql += " UNIQUE";
    }
    return sql + ")";
}

// With an empty key the connection gets no key at all.
void applyKey(sqlite3* db, std::string_view key) {
    if (key.empty()) return;
    const int rc = sqlite3_key(db, key.data(), static_cast<int>(key.size()));
    if (rc != SQLITE_OK) failEngine(rc);
}

// Closes a connection on scope exit, so createWithKey releases the file even when a step throws.
struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close_v2(db); }
};

} // namespace

// Joins with a single slash and does not check whether appPath already ends in one.
std::string feedLibraryPath(const std::string& appPath) {
    return appPath + "/" + std::string(FEED_LIBRARY_FILE_NAME);
}

struct FeedLibrary::Impl {
    sqlite3* db = nullptr;
    // A separate read-only descriptor of the file that carries the flock.
    int lockFd = -1;
    FileId id{};
    // True while a reserve is owed a release.
    bool reserved = false;
    FeedLibraryOpening how;

    // Fields that the table holds (a table may lack some).
    std::array<bool, FIELD_COUNT> present{};
    // The record set: row ids in stored order and the position in them (size() = past the end).
    std::vector<std::int64_t> rows;
    // Index into rows; rows.size() stands for past the end (EOF).
    std::size_t position = 0;
    // Set by remove: rows[position] is then already the next record, which moveNext only makes
    // current.
    bool currentDeleted = false;
    // Mutable so that the const reader field() can load the record on first use.
    mutable bool currentLoaded = false;
    mutable std::array<StoredValue, FIELD_COUNT> current;

    // addNew sets Adding and edit sets Editing; changed marks the fields setField touched, and
    // only those columns are written.
    enum class Pending { None, Adding, Editing } pending = Pending::None;
    std::array<StoredValue, FIELD_COUNT> buffer;
    std::array<bool, FIELD_COUNT> changed{};

    ~Impl() { closeAll(); }

    // Opens the engine's connection keyed with `key` and reads the file's schema, the first read
    // of the file, which shows whether the key fits; returns the result of that read.
    int connect(const std::string& path, std::string_view key) {
        // The connection is opened without the engine's per-connection mutex.
        const int flags = (how.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
        const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
        if (rc != SQLITE_OK) {
            // A failed open is reported as not found only if the file is now missing; otherwise it
            // is the engine's error.
            if (::access(path.c_str(), F_OK) != 0 && errno == ENOENT) failNotFound(path);
            failEngine(rc);
        }
        applyKey(db, key);
        // Programs that only know the engine's own locking are kept out as well: the engine holds
        // its locks until the file is closed.
        if (how.exclusive) execute(db, "PRAGMA locking_mode = EXCLUSIVE");
        // Returns the code instead of throwing so that openWithKey can retry with another key; a
        // key that does not fit shows up here as a result such as SQLITE_NOTADB.
        return sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }

    // Nulls db so that closeAll and impl() treat the library as closed.
    void disconnect() {
        sqlite3_close_v2(db);
        db = nullptr;
    }

    void closeAll() {
        if (db) disconnect();
        // After the engine has let go of the file: closing another descriptor of it earlier would
        // drop the engine's own locks.
        if (lockFd >= 0) {
            ::close(lockFd);
            lockFd = -1;
        }
        // The reservation is released last, after both the connection and the flock descriptor are
        // gone.
        if (reserved) {
            release(id, how.exclusive);
            reserved = false;
        }
    }

    void requireWritable() const {
        if (how.readOnly)
            fail(FeedLibraryErrors::ReadOnly, "Cannot update. Database or object is read-only.");
    }
    bool hasCurrent() const { return !currentDeleted && position < rows.size(); }
    // Tells a deleted current record apart from a position past the end.
    void requireCurrent() const {
        if (currentDeleted) fail(FeedLibraryErrors::RecordDeleted, "Record is deleted.");
        if (position >= rows.size()) fail(FeedLibraryErrors::NoCurrentRecord, "No current record.");
    }

    // Every move discards a pending edit and makes the next read reload the record.
    void moveTo(std::size_t newPosition) {
        pending = Pending::None;
        position = newPosition;
        currentDeleted = false;
        currentLoaded = false;
    }

    // Lists only the columns the table has; with none it yields NULL to keep the SELECT valid.
    std::string selectedColumns() const {
        std::string columns;
        for (std::size_t i = 0; i < FIELD_COUNT; ++i) {
            if (!present[i]) continue;
            if (!columns.empty()) columns += ", ";
            columns += quotedName(FEED_LIBRARY_FIELDS[i].name);
        }
        return columns.empty() ? "NULL" : columns;
    }

    // The result columns follow the present fields in order, so column n is the n-th present
    // field; absent fields are set to NULL. A row gone from the table raises Record is deleted.
    void loadCurrent() const {
        if (currentLoaded) return;
        Statement select(db, "SELECT " + selectedColumns() + " FROM " + tableName() + " WHERE rowid = ?1");
        select.bindInt(1, rows[position]);
        if (!select.step()) fail(FeedLibraryErrors::RecordDeleted, "Record is deleted.");
        int column = 0;
        for (std::size_t i = 0; i < FIELD_COUNT; ++i)
            current[i] = present[i] ? columnValue(select.get(), column++) : StoredValue{};
        currentLoaded = true;
    }

    // Column 1 of table_info is the column name; a missing table gives no rows, hence the any
    // flag. Columns outside FEED_LIBRARY_FIELDS are ignored.
    void openTable() {
        Statement info(db, "PRAGMA table_info(" + tableName() + ")");
        bool any = false;
        while (info.step()) {
            any = true;
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 1));
            if (!name) continue;
            if (const auto index = feedLibraryFieldIndex(name)) present[*index] = true;
        }
        if (!any) fail(FeedLibraryErrors::TableNotFound, "Cannot find the input table 'Feed Library'.");
        // Asked for in no order, the engine reads the row ids from an index of the table where it
        // has one, rather than every page of the table; stored order is row id order.
        Statement ids(db, "SELECT rowid FROM " + tableName());
        while (ids.step())
            rows.push_back(sqlite3_column_int64(ids.get(), 0));
        std::sort(rows.begin(), rows.end());
        moveTo(0);
    }

    // Writes only the changed fields: with changed fields 2 and 5 it builds columns for those two,
    // placeholders ?1, ?2, and binds buffer[2] and buffer[5]. With none changed it uses DEFAULT
    // VALUES.
    void insertPending() {
        std::string columns, placeholders;
        std::vector<std::size_t> fields;
        for (std::size_t i = 0; i < FIELD_COUNT; ++i) {
            if (!changed[i]) continue;
            if (!fields.empty()) {
                columns += ", ";
                placeholders += ", ";
            }
            fields.push_back(i);
            columns += quotedName(FEED_LIBRARY_FIELDS[i].name);
            placeholders += parameter(fields.size());
        }
        const std::string sql = fields.empty() ? "INSERT INTO " + tableName() + " DEFAULT VALUES"
                                               : "INSERT INTO " + tableName() + " (" + columns +
                                                     ") VALUES (" + placeholders + ")";
        Statement insert(db, sql);
        for (std::size_t n = 0; n < fields.size(); ++n)
            bindStored(insert, static_cast<int>(n + 1), buffer[fields[n]]);
        insert.step();
        // A cursor that was at EOF stays at EOF: with size 3 and position 3, the new row id makes
        // the size 4 and the position 4. Otherwise the position is kept.
        const bool wasPastEnd = position >= rows.size();
        rows.push_back(sqlite3_last_insert_rowid(db));
        if (wasPastEnd && !currentDeleted) position = rows.size();
    }

    // With no changed field no statement runs. The row id parameter follows the field parameters:
    // with two fields it is ?3.
    void updatePending() {
        std::string assignments;
        std::vector<std::size_t> fields;
        for (std::size_t i = 0; i < FIELD_COUNT; ++i) {
            if (!changed[i]) continue;
            if (!fields.empty()) assignments += ", ";
            fields.push_back(i);
            assignments += quotedName(FEED_LIBRARY_FIELDS[i].name) + " = " + parameter(fields.size());
        }
        if (fields.empty()) return;
        Statement change(db, "UPDATE " + tableName() + " SET " + assignments +
                                 " WHERE rowid = " + parameter(fields.size() + 1));
        for (std::size_t n = 0; n < fields.size(); ++n)
            bindStored(change, static_cast<int>(n + 1), buffer[fields[n]]);
        change.bindInt(static_cast<int>(fields.size() + 1), rows[position]);
        change.step();
        // Forces the next read to fetch the stored values.
        currentLoaded = false;
    }
};

// The constructor, destructor and moves are defined here, where Impl is a complete type.
FeedLibrary::FeedLibrary(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
FeedLibrary::FeedLibrary(FeedLibrary&&) noexcept = default;
FeedLibrary& FeedLibrary::operator=(FeedLibrary&&) noexcept = default;
FeedLibrary::~FeedLibrary() = default;

// Delegates to openWithKey with KESTRAV_FEED_LIBRARY_PASSWORD as the key.
FeedLibrary FeedLibrary::open(const std::string& path, FeedLibraryOpening how) {
    return openWithKey(path, how, KESTRAV_FEED_LIBRARY_PASSWORD);
}

FeedLibrary FeedLibrary::openWithKey(const std::string& path, FeedLibraryOpening how, std::string_view key) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // ENOTDIR covers a path component that is not a directory.
        if (errno == ENOENT || errno == ENOTDIR) failNotFound(path);
        throwFileError(errno, FileAccess::Read);
    }
    if (!S_ISREG(st.st_mode))
        fail(FeedLibraryErrors::UnrecognizedFormat,
             "Unrecognized database format: the feed library is not a file.");
    // The engine takes an empty file for a new database and would write one into it.
    if (st.st_size == 0)
        fail(FeedLibraryErrors::UnrecognizedFormat,
             "Unrecognized database format: the feed library is empty.");

    // From here a throw destroys impl, and ~Impl runs closeAll, which undoes the reservation, the
    // descriptor and the connection in turn.
    auto impl = std::make_unique<Impl>();
    impl->how = how;
    impl->id = FileId{st.st_dev, st.st_ino};
    // Refused before any descriptor of the file is opened, so that a refusal cannot disturb the
    // locks of the opening that holds it.
    reserve(impl->id, how.exclusive);
    impl->reserved = true;

    // Read access is enough for flock; O_CLOEXEC keeps the descriptor out of child processes.
    impl->lockFd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (impl->lockFd < 0) {
        if (errno == ENOENT) failNotFound(path);
        throwFileError(errno, FileAccess::Read);
    }
    // Other processes: an advisory lock on the whole file.
    if (::flock(impl->lockFd, (how.exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) failInUse();

    // The page key, derived from the password once per file salt in this run, goes to the engine
    // as is; where it does not read the file, the password does, as it always has.
    const std::optional<LibrarySalt> salt = key.empty() ? std::nullopt : readLibrarySalt(impl->lockFd);
    std::optional<RawKeyText> rawKey = salt ? libraryKeyCache().rawKey(key, *salt) : std::nullopt;
    const bool withRawKey = rawKey.has_value();
    // SQLITE_ERROR stands in for a failed first attempt when there is no raw key, so the password
    // path runs.
    int rc = withRawKey ? impl->connect(path, rawKey->text()) : SQLITE_ERROR;
    // The raw key text is dropped as soon as the connection has used it.
    rawKey.reset();
    if (rc != SQLITE_OK) {
        // The failed connection is closed first, because connect overwrites db.
        impl->disconnect();
        rc = impl->connect(path, key);
        if (rc != SQLITE_OK) failEngine(rc);
        // The password fits where the cached raw key did not, so the cache is told to refuse that
        // key and salt.
        if (withRawKey) libraryKeyCache().refuse(key, *salt);
    }
    // A file without the table is no library: it is refused before anything could be written.
    impl->openTable();
    // In the exclusive locking mode the engine keeps the write lock taken by this empty
    // transaction until the connection closes.
    if (how.exclusive && !how.readOnly) {
        execute(impl->db, "BEGIN EXCLUSIVE");
        execute(impl->db, "COMMIT");
    }
    return FeedLibrary(std::move(impl));
}

void FeedLibrary::create(const std::string& path) {
    createWithKey(path, KESTRAV_FEED_LIBRARY_PASSWORD);
}

// Any path that stat finds is refused. The new file is created, keyed and given the empty table,
// and Connection closes it at scope end.
void FeedLibrary::createWithKey(const std::string& path, std::string_view key) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) fail(FeedLibraryErrors::AlreadyExists, "Database already exists.");
    Connection connection;
    const int rc =
        sqlite3_open_v2(path.c_str(), &connection.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) failEngine(rc);
    applyKey(connection.db, key);
    execute(connection.db, createTableSql());
}

// A closed or moved-from library raises Object invalid.
FeedLibrary::Impl& FeedLibrary::impl() const {
    if (!m_impl || !m_impl->db) fail(FeedLibraryErrors::Closed, "Object invalid or no longer set.");
    return *m_impl;
}

void FeedLibrary::moveFirst() {
    Impl& d = impl();
    // An empty library has no first record and raises an error.
    if (d.rows.empty()) fail(FeedLibraryErrors::NoCurrentRecord, "No current record.");
    d.moveTo(0);
}

// After remove, the position is already on the following record, so it is only made current. For
// example, deleting the last record leaves position = size with eof() false, and moveNext then
// makes eof() true.
void FeedLibrary::moveNext() {
    Impl& d = impl();
    if (d.currentDeleted) {
        // The records after a deleted one have moved up into its place.
        d.moveTo(d.position);
        return;
    }
    // Stepping from EOF raises No current record.
    if (d.position >= d.rows.size()) fail(FeedLibraryErrors::NoCurrentRecord, "No current record.");
    d.moveTo(d.position + 1);
}

bool FeedLibrary::eof() const {
    const Impl& d = impl();
    return !d.currentDeleted && d.position >= d.rows.size();
}

void FeedLibrary::moveToPosition(std::size_t position) {
    Impl& d = impl();
    // position == rows.size() is accepted and means EOF.
    if (position > d.rows.size()) fail(FeedLibraryErrors::NoCurrentRecord, "No current record.");
    d.moveTo(position);
}

// Returns one entry per record-set row in record-set order: a non-text value comes back converted
// to text, and SQL NULL, or a row not in the read, gives nullopt. The read is sorted by row id so
// that each row can be found by binary search.
std::vector<std::optional<std::string>> FeedLibrary::feedNames() const {
    const Impl& d = impl();
    const std::size_t index = fieldIndexOrFail("Feed Name");
    if (!d.present[index]) fail(FeedLibraryErrors::FieldNotFound, "Item not found in this collection.");
    // Asked for in no order, the engine reads the names from the table's index of them where it has
    // one, a small part of the table; the record set's order is put back here.
    Statement select(d.db,
                     "SELECT rowid, " + quotedName(FEED_LIBRARY_FIELDS[index].name) + " FROM " + tableName());
    std::vector<std::pair<std::int64_t, std::optional<std::string>>> read;
    read.reserve(d.rows.size());
    while (select.step()) {
        FeedLibraryValue name = asFieldValue(columnValue(select.get(), 1), FeedLibraryFieldKind::Text);
        std::optional<std::string> text;
        if (auto* t = std::get_if<std::string>(&name)) text = std::move(*t);
        read.emplace_back(sqlite3_column_int64(select.get(), 0), std::move(text));
    }
    std::sort(read.begin(), read.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::optional<std::string>> names(d.rows.size());
    for (std::size_t i = 0; i < d.rows.size(); ++i) {
        const auto found =
            std::lower_bound(read.begin(), read.end(), d.rows[i],
                             [](const auto& entry, std::int64_t rowid) { return entry.first < rowid; });
        if (found != read.end() && found->first == d.rows[i]) names[i] = std::move(found->second);
    }
    return names;
}

// Starts with moveFirst, so an empty library raises an error. Names compare byte for byte, and
// among duplicates the lowest row id wins. With no match the cursor goes to EOF.
bool FeedLibrary::findFeedName(std::string_view feedName) {
    moveFirst();
    Impl& d = impl();
    Statement find(d.db, "SELECT rowid FROM " + tableName() + " WHERE " + quotedName("Feed Name") +
                             " = ?1 COLLATE BINARY ORDER BY rowid LIMIT 1");
    find.bindText(1, feedName);
    if (!find.step()) {
        d.moveTo(d.rows.size());
        return false;
    }
    const std::int64_t rowid = sqlite3_column_int64(find.get(), 0);
    const auto found = std::find(d.rows.begin(), d.rows.end(), rowid);
    d.moveTo(static_cast<std::size_t>(found - d.rows.begin()));
    // A row inserted outside this record set is absent from rows; the find then lands on EOF and
    // this returns false.
    return found != d.rows.end();
}

FeedLibraryValue FeedLibrary::field(std::string_view name) const {
    const Impl& d = impl();
    const std::size_t index = fieldIndexOrFail(name);
    if (!d.present[index]) fail(FeedLibraryErrors::FieldNotFound, "Item not found in this collection.");
    const FeedLibraryFieldKind kind = FEED_LIBRARY_FIELDS[index].kind;
    // While an edit is pending the buffer is read, so after addNew an unset field reads as NULL.
    if (d.pending != Impl::Pending::None) return asFieldValue(d.buffer[index], kind);
    d.requireCurrent();
    d.loadCurrent();
    return asFieldValue(d.current[index], kind);
}

void FeedLibrary::addNew() {
    Impl& d = impl();
    d.requireWritable();
    // Clears every value and change mark, so only fields set afterwards are inserted.
    d.buffer.fill(StoredValue{});
    d.changed.fill(false);
    d.pending = Impl::Pending::Adding;
}

void FeedLibrary::edit() {
    Impl& d = impl();
    d.requireWritable();
    d.requireCurrent();
    d.loadCurrent();
    // The buffer starts as a copy of the record, so field() returns the unchanged values during
    // the edit.
    d.buffer = d.current;
    d.changed.fill(false);
    d.pending = Impl::Pending::Editing;
}

void FeedLibrary::setField(std::string_view name, FeedLibraryValue value) {
    Impl& d = impl();
    const std::size_t index = fieldIndexOrFail(name);
    if (!d.present[index]) fail(FeedLibraryErrors::FieldNotFound, "Item not found in this collection.");
    if (d.pending == Impl::Pending::None)
        fail(FeedLibraryErrors::UpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit.");
    // Conversion happens here, so a value of the wrong kind is refused before update.
    d.buffer[index] = asStoredValue(value, FEED_LIBRARY_FIELDS[index].kind);
    d.changed[index] = true;
}

void FeedLibrary::update() {
    Impl& d = impl();
    d.requireWritable();
    const Impl::Pending pending = d.pending;
    if (pending == Impl::Pending::None)
        fail(FeedLibraryErrors::UpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit.");
    // A refused record leaves the record set as it was, with nothing pending.
    d.pending = Impl::Pending::None;
    if (pending == Impl::Pending::Adding)
        d.insertPending();
    else
        d.updatePending();
}

// Deletes the row, drops its id from rows and marks the position deleted; a pending edit is
// discarded.
void FeedLibrary::remove() {
    Impl& d = impl();
    d.requireWritable();
    d.requireCurrent();
    d.pending = Impl::Pending::None;
    Statement erase(d.db, "DELETE FROM " + tableName() + " WHERE rowid = ?1");
    erase.bindInt(1, d.rows[d.position]);
    erase.step();
    d.rows.erase(d.rows.begin() + static_cast<std::ptrdiff_t>(d.position));
    d.currentDeleted = true;
    d.currentLoaded = false;
}

// closeAll resets every handle, so a second close does nothing more; later calls through impl()
// raise Object invalid.
void FeedLibrary::close() {
    if (m_impl) m_impl->closeAll();
}

} // namespace kestrav::feedstore
