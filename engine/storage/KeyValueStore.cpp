/*
 * Backs the typed getters and setters with one SQLite table, reached through four statements that
 * are prepared at open and reused. The constructor runs Impl::Open, which checks the file before
 * creating its table; damage leads through MoveAside to a second Open, and any remaining failure
 * to an in-memory database. Getters share Impl::Read, which returns a variant from which they pick
 * the kind asked for. Writes and deletes bind their parameters and share Finish, which runs the
 * statement and logs a failure.
 */
#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <limits>
#include <variant>

#include "engine/core/Debug.h"
#include "engine/storage/Files.h"

namespace engine::storage {
namespace {

namespace fs = std::filesystem;

// The kind column keeps the three value kinds apart (SQLite would store a NaN float as NULL, and a
// whole float as a number indistinguishable from an integer).
enum class Kind : int { Int = 0, Float = 1, String = 2 };

using Value = std::variant<std::int32_t, float, std::string>;

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct DatabaseDeleter {
    // Unlike sqlite3_close, the v2 call accepts a connection that still has unfinalized statements
    // and completes the close once they are gone.
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
using Database = std::unique_ptr<sqlite3, DatabaseDeleter>;

// Resets a statement after each use so the next call (and the commit) is not held up by it.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : mStatement(statement) {}
    ~StatementUse() {
        sqlite3_reset(mStatement);
        sqlite3_clear_bindings(mStatement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* mStatement;
};

// An empty view may hold a null pointer, which SQLite would bind as NULL rather than as empty
// text, hence the "". SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer need not
// outlive the call.
bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                               SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

// Why an open failed: a file that is not a store is moved aside, anything else keeps the file.
enum class OpenFailure { None, NotAStore, Unavailable };

// Codes that speak about the file's content. Others, such as a locked file or a full disk, say
// nothing against it and must not get it moved aside.
bool IsDamage(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

}  // namespace

// Members are destroyed in reverse order, so the statements are finalized before the database they
// belong to. `persistent` stays false until the constructor has opened the real file.
struct KeyValueStore::Impl {
    Database database;
    Statement select;
    Statement upsert;
    Statement remove;
    Statement removeAll;
    bool persistent = false;

    OpenFailure Open(const std::string& target, std::string& error) {
        sqlite3* raw = nullptr;
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        const int opened = sqlite3_open_v2(target.c_str(), &raw, flags, nullptr);
        // SQLite usually hands out a connection even when opening fails; taking ownership before
        // the check gets it closed and lets Fail read its message.
        database.reset(raw);
        if (opened != SQLITE_OK) {
            return Fail(opened, error);
        }
        // Another instance holding the file briefly is waited for, not mistaken for damage.
        sqlite3_busy_timeout(raw, 2000);
        // Checks come before anything that writes, so a file moved aside is kept exactly as it was found.
        const int checked = IntegrityCheck();
        if (checked != SQLITE_OK) {
            return Fail(checked, error);
        }
        // The value column has no declared type, so SQLite keeps what is bound without converting
        // it: the string "42" stays text.
        const int created =
            sqlite3_exec(raw,
                         "CREATE TABLE IF NOT EXISTS prefs ("
                         "  key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
                         nullptr, nullptr, nullptr);
        if (created != SQLITE_OK) {
            return Fail(created, error);
        }
        // IF NOT EXISTS accepts an existing prefs table whatever its columns are. Preparing the
        // statements is what reveals that key, kind or value is missing.
        if (!PrepareStatements()) {
            // The file is a database, but its prefs table is not ours.
            error = sqlite3_errmsg(raw);
            return OpenFailure::NotAStore;
        }
        // WAL with FULL syncs at every commit: each write is on disk when Set returns.
        const int configured =
            sqlite3_exec(raw, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        if (configured != SQLITE_OK) {
            return Fail(configured, error);
        }
        return OpenFailure::None;
    }

    bool PrepareStatements() {
        return Prepare(select, "SELECT kind, value FROM prefs WHERE key = ?1") == SQLITE_OK &&
               Prepare(upsert,
                       "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value") ==
                   SQLITE_OK &&
               Prepare(remove, "DELETE FROM prefs WHERE key = ?1") == SQLITE_OK &&
               Prepare(removeAll, "DELETE FROM prefs") == SQLITE_OK;
    }

    // Releases the statements before the connection, so the file is no longer held when it is
    // renamed. Until another Open, Read, Write and the deletes find null statements and answer
    // empty or false.
    void Close() {
        select.reset();
        upsert.reset();
        remove.reset();
        removeAll.reset();
        database.reset();
    }

    OpenFailure Fail(int code, std::string& error) {
        // The connection's message is more precise, when it is about this failure.
        const bool reported = database && sqlite3_errcode(database.get()) == code;
        // IntegrityCheck can answer SQLITE_CORRUPT from the text of a result row while the
        // connection's own last code is a different one; the generic text for the code is used
        // then.
        error = reported ? sqlite3_errmsg(database.get()) : sqlite3_errstr(code);
        return IsDamage(code) ? OpenFailure::NotAStore : OpenFailure::Unavailable;
    }

    // Any statement held before is finalized by the reset. On failure `raw` is null, so the holder
    // ends up empty. The persistent flag tells SQLite that the statement will be kept and reused.
    int Prepare(Statement& statement, const char* sql) {
        sqlite3_stmt* raw = nullptr;
        const int code =
            sqlite3_prepare_v3(database.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement.reset(raw);
        return code;
    }

    // SQLITE_OK, SQLITE_CORRUPT when the check finds damage, or the error that stopped it. The full check,
    // not the quick one: only it finds keys out of order, which send lookups to other rows. The store is
    // small, so it costs little at open.
    int IntegrityCheck() {
        // sqlite3_open_v2 does not yet read the file's content, so a file that is no database at
        // all typically shows itself here, as an error code from preparing or stepping.
        Statement check;
        const int prepared = Prepare(check, "PRAGMA integrity_check");
        if (prepared != SQLITE_OK) {
            return prepared;
        }
        const int step = sqlite3_step(check.get());
        if (step != SQLITE_ROW) {
            return step;
        }
        const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        // A sound database gives a single row "ok"; otherwise the rows describe problems, so the
        // first row is enough to decide.
        return result != nullptr && std::string_view(result) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    }

    // Empty stands for a missing key, a failed read, an unknown kind and an integer out of range
    // alike. The value is copied out before StatementUse resets the statement, which would
    // invalidate SQLite's pointers.
    std::optional<Value> Read(std::string_view key) const {
        sqlite3_stmt* statement = select.get();
        if (statement == nullptr) {
            return std::nullopt;
        }
        StatementUse use(statement);
        if (!BindText(statement, 1, key)) {
            return std::nullopt;
        }
        const int step = sqlite3_step(statement);
        if (step != SQLITE_ROW) {
            // SQLITE_DONE just means that no row has this key; other codes are real failures and
            // are logged.
            if (step != SQLITE_DONE) {
                Debug::LogWarning(std::string("preferences read failed: ") + sqlite3_errmsg(database.get()));
            }
            return std::nullopt;
        }
        // The number comes from the file and may match no enumerator; it then passes through the
        // switch to the empty answer at the end.
        switch (static_cast<Kind>(sqlite3_column_int(statement, 0))) {
            case Kind::Int: {
                const sqlite3_int64 number = sqlite3_column_int64(statement, 1);
                // SQLite integers have 64 bits. A stored 3000000000 exceeds 2147483647 and reads
                // as missing instead of being cut down to a different number.
                if (number < std::numeric_limits<std::int32_t>::min() ||
                    number > std::numeric_limits<std::int32_t>::max()) {
                    return std::nullopt;
                }
                return Value(static_cast<std::int32_t>(number));
            }
            case Kind::Float:
                // SetFloat with a NaN leaves NULL in the column, and the kind beside it lets the
                // NaN be restored.
                if (sqlite3_column_type(statement, 1) == SQLITE_NULL) {
                    return Value(std::numeric_limits<float>::quiet_NaN());
                }
                return Value(static_cast<float>(sqlite3_column_double(statement, 1)));
            case Kind::String: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
                // Asked for after the text, so it is the byte length of the UTF-8 form. Building
                // the string from this length keeps embedded NUL characters.
                const int size = sqlite3_column_bytes(statement, 1);
                return Value(text == nullptr ? std::string()
                                             : std::string(text, static_cast<std::size_t>(size)));
            }
        }
        return std::nullopt;
    }

    bool Write(std::string_view key, const Value& value) {
        sqlite3_stmt* statement = upsert.get();
        if (statement == nullptr) {
            return false;
        }
        StatementUse use(statement);
        // Once one bind fails, the && chains skip the rest and Finish logs the failure without
        // running the statement.
        bool bound = BindText(statement, 1, key);
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            bound = bound && sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Int)) == SQLITE_OK &&
                    sqlite3_bind_int(statement, 3, *number) == SQLITE_OK;
        } else if (const auto* real = std::get_if<float>(&value)) {
            // A double holds each float value exactly, so the cast back in Read returns the number
            // that was set.
            bound = bound && sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Float)) == SQLITE_OK &&
                    sqlite3_bind_double(statement, 3, static_cast<double>(*real)) == SQLITE_OK;
        } else {
            bound = bound && sqlite3_bind_int(statement, 2, static_cast<int>(Kind::String)) == SQLITE_OK &&
                    BindText(statement, 3, std::get<std::string>(value));
        }
        return Finish(statement, bound, key);
    }

    bool Delete(std::string_view key) {
        sqlite3_stmt* statement = remove.get();
        if (statement == nullptr) {
            return false;
        }
        StatementUse use(statement);
        // Deleting a key that is not there also ends in SQLITE_DONE and counts as success.
        return Finish(statement, BindText(statement, 1, key), key);
    }

    bool DeleteAll() {
        sqlite3_stmt* statement = removeAll.get();
        if (statement == nullptr) {
            return false;
        }
        StatementUse use(statement);
        // There is nothing to bind; "*" is merely the label shown in a failure message.
        return Finish(statement, true, "*");
    }

    // Runs a bound write; each one is its own transaction, committed and synced when it returns.
    bool Finish(sqlite3_stmt* statement, bool bound, std::string_view key) {
        if (bound && sqlite3_step(statement) == SQLITE_DONE) {
            return true;
        }
        Debug::LogWarning("preferences write of \"" + std::string(key) +
                          "\" failed: " + sqlite3_errmsg(database.get()));
        return false;
    }
};

namespace {

// "<file>.corrupt-<n>" with the first free n; SQLite's side files go with it so they are never replayed
// into the fresh store.
bool MoveAside(const fs::path& file, fs::path& movedTo) {
    // Tries the numbers 1 to 999 and gives up when all are taken, so earlier copies are not
    // overwritten.
    for (int n = 1; n < 1000; ++n) {
        fs::path candidate = file;
        candidate += ".corrupt-" + std::to_string(n);
        if (Files::Exists(candidate)) {
            continue;
        }
        std::error_code error;
        fs::rename(file, candidate, error);
        if (error) {
            return false;
        }
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            fs::path side = file;
            side += suffix;
            if (Files::Exists(side)) {
                // The suffix goes after the new name, as in "a.db-wal" to "a.db.corrupt-1-wal",
                // because SQLite looks for side files under the database's name plus the suffix.
                fs::path sideCandidate = candidate;
                sideCandidate += suffix;
                fs::rename(side, sideCandidate, error);
            }
        }
        movedTo = candidate;
        return true;
    }
    return false;
}

}  // namespace

KeyValueStore::KeyValueStore(fs::path file) : mFile(std::move(file)), mImpl(std::make_unique<Impl>()) {
    const fs::path folder = mFile.parent_path();
    if (!folder.empty()) {
        Files::MakeFolders(folder);
    }
    std::string error;
    OpenFailure failure = mImpl->Open(mFile.string(), error);
    if (failure == OpenFailure::NotAStore) {
        // The connection must let go of the file before it is renamed; otherwise it would stay
        // attached to the moved file and its side files.
        mImpl->Close();
        fs::path movedTo;
        if (MoveAside(mFile, movedTo)) {
            Debug::LogWarning("preferences file " + mFile.string() + " was unreadable (" + error +
                              "); moved to " + movedTo.string() + " and started afresh");
            // Tried just once more: whatever the second failure is, the block below falls back to
            // memory.
            failure = mImpl->Open(mFile.string(), error);
        } else {
            error = "could not move the unreadable file aside";
            failure = OpenFailure::Unavailable;
        }
    }
    if (failure != OpenFailure::None) {
        Debug::LogError("preferences file " + mFile.string() + " cannot be used (" + error +
                        "); settings last only for this run");
        // Open may have stopped halfway, with a connection and some statements in place; they are
        // dropped before the in-memory database takes over.
        mImpl->Close();
        std::string memoryError;
        mImpl->Open(":memory:", memoryError);
        return;
    }
    mImpl->persistent = true;
}

KeyValueStore::~KeyValueStore() = default;

bool KeyValueStore::IsPersistent() const {
    return mImpl->persistent;
}

// Reads the complete value, so a row that Read cannot turn into one of the three kinds is reported
// as absent.
bool KeyValueStore::HasKey(std::string_view key) const {
    return mImpl->Read(key).has_value();
}

std::optional<std::int32_t> KeyValueStore::GetInt(std::string_view key) const {
    const std::optional<Value> value = mImpl->Read(key);
    // get_if gives null when the variant holds another kind, and nothing is converted: after
    // SetFloat("a", 1.0f), GetInt("a", 5) returns 5.
    const auto* number = value ? std::get_if<std::int32_t>(&*value) : nullptr;
    return number ? std::optional(*number) : std::nullopt;
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return GetInt(key).value_or(defaultValue);
}

std::optional<float> KeyValueStore::GetFloat(std::string_view key) const {
    const std::optional<Value> value = mImpl->Read(key);
    const auto* real = value ? std::get_if<float>(&*value) : nullptr;
    return real ? std::optional(*real) : std::nullopt;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    return GetFloat(key).value_or(defaultValue);
}

std::optional<std::string> KeyValueStore::GetString(std::string_view key) const {
    // Not const, unlike in the numeric getters, so the string can be moved out instead of copied.
    std::optional<Value> value = mImpl->Read(key);
    auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? std::optional(std::move(*text)) : std::nullopt;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::optional<std::string> value = GetString(key);
    return value ? std::move(*value) : std::string(defaultValue);
}

bool KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    return mImpl->Write(key, value);
}
bool KeyValueStore::SetFloat(std::string_view key, float value) {
    return mImpl->Write(key, value);
}
bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    // The view is turned into a std::string explicitly because Value has no implicit conversion
    // from string_view.
    return mImpl->Write(key, std::string(value));
}

bool KeyValueStore::DeleteKey(std::string_view key) {
    return mImpl->Delete(key);
}
bool KeyValueStore::DeleteAll() {
    return mImpl->DeleteAll();
}

}  // namespace engine::storage
