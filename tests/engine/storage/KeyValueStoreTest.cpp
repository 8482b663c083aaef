/*
 * Exercises a typed key-value store kept in an SQLite file: values last across reopening and a
 * kill, a value read as another kind counts as missing, and a file the store cannot use is renamed
 * aside so that a fresh one can start. Free functions in the middle produce the broken files,
 * using sqlite3 directly where the result has to pass for a database. Tests open another store on
 * the same path to see what reached the disk, and use the log to tell a replaced file (warning)
 * from a store that lives in memory only (error).
 */
#include "engine/storage/KeyValueStore.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "StorageTest.h"
#include "engine/storage/Files.h"

namespace engine::storage::test {
namespace {

class KeyValueStoreTest : public StorageTest {
protected:
    std::filesystem::path StoreFile() const { return Folder() / "prefs.db"; }
};

TEST_F(KeyValueStoreTest, KeepsTheThreeKindsAcrossReopening) {
    // Pasted into the SQL text, this key would end the string and drop the table. It has to come
    // back as an ordinary key.
    const std::string awkwardKey = "x'); DROP TABLE prefs; --";
    const std::string korean = "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4";
    {
        KeyValueStore store(StoreFile());
        ASSERT_TRUE(store.IsPersistent());
        EXPECT_TRUE(store.SetInt("min", std::numeric_limits<std::int32_t>::min()));
        EXPECT_TRUE(store.SetInt("max", std::numeric_limits<std::int32_t>::max()));
        // 0.1f is not exact in binary, yet widening it to double and narrowing it again loses
        // nothing, so the comparison below can be exact.
        EXPECT_TRUE(store.SetFloat("volume", 0.1f));
        EXPECT_TRUE(store.SetFloat("whole", 2.0f));
        // SQLite turns a NaN bound as a double into NULL, so NaN is a case of its own when the
        // value is read back.
        EXPECT_TRUE(store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
        EXPECT_TRUE(store.SetFloat("inf", -std::numeric_limits<float>::infinity()));
        EXPECT_TRUE(store.SetString("empty", ""));
        EXPECT_TRUE(store.SetString(korean, std::string("a\0b", 3)));
        EXPECT_TRUE(store.SetString(awkwardKey, "value"));
    }
    KeyValueStore store(StoreFile());
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.GetInt("max", 0), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    EXPECT_EQ(store.GetFloat("whole"), 2.0f);
    EXPECT_TRUE(std::isnan(store.GetFloat("nan", 0)));
    EXPECT_EQ(store.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetString("empty"), "");
    EXPECT_EQ(store.GetString(korean), std::string("a\0b", 3));
    EXPECT_EQ(store.GetString(awkwardKey), "value");
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_FALSE(store.HasKey("absent"));
    // With a second argument a getter returns that default for a missing key; without one it
    // returns an empty optional.
    EXPECT_EQ(store.GetInt("absent", 5), 5);
    EXPECT_EQ(store.GetString("absent", "none"), "none");
}

TEST_F(KeyValueStoreTest, AKeyReadAsAnotherKindAnswersAsMissing) {
    KeyValueStore store(StoreFile());
    store.SetInt("key", 1);
    // The kind is stored with the value and nothing is converted: the integer 1 does not read as
    // 1.0, and further down the string "1" does not read as an integer. HasKey looks at the key
    // alone.
    EXPECT_EQ(store.GetFloat("key"), std::nullopt);
    EXPECT_EQ(store.GetString("key", "default"), "default");
    EXPECT_TRUE(store.HasKey("key"));
    // A Set of another kind replaces the value.
    store.SetString("key", "1");
    EXPECT_EQ(store.GetInt("key"), std::nullopt);
    EXPECT_EQ(store.GetString("key"), "1");
    store.SetFloat("key", 1.5f);
    EXPECT_EQ(store.GetString("key"), std::nullopt);
    EXPECT_EQ(store.GetFloat("key"), 1.5f);
}

TEST_F(KeyValueStoreTest, DeletesOneKeyOrAll) {
    KeyValueStore store(StoreFile());
    store.SetInt("a", 1);
    store.SetString("b", "2");
    store.SetFloat("c", 3);
    EXPECT_TRUE(store.DeleteKey("a"));
    EXPECT_TRUE(store.DeleteKey("a"));  // already gone is fine
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    EXPECT_TRUE(store.DeleteAll());
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    store.SetInt("a", 4);
    // The first store is still open here, so the new value must be in the file without waiting for
    // a close.
    EXPECT_EQ(KeyValueStore(StoreFile()).GetInt("a"), 4);
}

TEST_F(KeyValueStoreTest, AWriteSurvivesTheProcessBeingKilled) {
    // The fork comes before a store is opened in this test, because an SQLite connection must not
    // be carried over into a child process.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The store is never closed: the process dies right after the calls return.
        KeyValueStore store(StoreFile());
        // SIGKILL runs no destructors, so both values must be committed by the time the Set calls
        // return.
        const bool written = store.SetInt("coins", 1234) && store.SetString("name", "kept");
        if (written) {
            ::kill(::getpid(), SIGKILL);
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Death by signal proves that both writes reported success. Otherwise the child leaves through
    // _exit(1), which also keeps it from running on into the rest of the test program.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child could not write";
    KeyValueStore store(StoreFile());
    EXPECT_EQ(store.GetInt("coins"), 1234);
    EXPECT_EQ(store.GetString("name"), "kept");
}

// These bytes lack the header that starts every SQLite file, so they are not a database at all.
void WriteGarbage(const std::filesystem::path& file) {
    ASSERT_TRUE(Files::WriteAtomically(file, std::string(5000, '\x5A')));
}

// Creates the file if it is missing. The connection is closed before returning, since callers go
// on to read and patch the raw bytes.
void Execute(const std::filesystem::path& file, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

// A database, but not one of ours.
void WriteForeignDatabase(const std::filesystem::path& file) {
    // The table has the name the store uses but other columns, so looking for the table name alone
    // would not tell them apart.
    Execute(file, "CREATE TABLE prefs (name TEXT, data BLOB)");
}

// One of ours with pages overwritten in the middle, as a failing disk would leave it.
void WriteDamagedStore(const std::filesystem::path& file) {
    Execute(file,
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
            "INSERT INTO prefs SELECT 'key' || i, 2, printf('%.100c', 'x') FROM n;");
    std::optional<std::vector<std::uint8_t>> bytes = Files::ReadBytes(file);
    ASSERT_TRUE(bytes.has_value());
    // 2000 rows with 100 characters each come to at least 200,000 bytes, well above the 32,768
    // needed for the overwrite below to stay inside the file.
    ASSERT_GT(bytes->size(), 8u * 4096);
    // Overwrites bytes 12,288 to 32,767 and leaves the start alone. The header and the schema stay
    // readable, so the damage shows only when the table's own pages are looked at.
    std::fill(bytes->begin() + 3 * 4096, bytes->begin() + 8 * 4096, 0xA5);
    ASSERT_TRUE(Files::WriteAtomically(file, *bytes));
}

// One changed byte in a key: every page is sound, but the keys are no longer in order.
void WriteStoreWithKeysOutOfOrder(const std::filesystem::path& file) {
    Execute(file,
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
            "INSERT INTO prefs VALUES ('key1', 0, 1), ('key2', 0, 2), ('key3', 0, 3);");
    std::optional<std::vector<std::uint8_t>> bytes = Files::ReadBytes(file);
    ASSERT_TRUE(bytes.has_value());
    const std::string key = "key2";
    const auto at = std::search(bytes->begin(), bytes->end(), key.begin(), key.end());
    ASSERT_NE(at, bytes->end());
    // "key2" becomes "key9", so the stored order is key1, key9, key3. Lookups rely on that order
    // and could miss keys that are there.
    at[3] = '9';
    ASSERT_TRUE(Files::WriteAtomically(file, *bytes));
}

TEST_F(KeyValueStoreTest, AnUnreadableFileIsMovedAsideAndAFreshStoreStarts) {
    using Damage = void (*)(const std::filesystem::path&);
    const Damage damages[] = {WriteGarbage, WriteForeignDatabase, WriteDamagedStore,
                              WriteStoreWithKeysOutOfOrder};
    for (int i = 0; i < static_cast<int>(std::size(damages)); ++i) {
        // The side files have to go as well: a write-ahead log left from the previous round does
        // not belong to the next damaged file. The files moved aside stay, which is why their
        // numbers go up.
        for (const char* name : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) {
            ASSERT_TRUE(Files::RemoveFile(Folder() / name));
        }
        damages[i](StoreFile());
        // Taken before the store opens the file, as the reference for the comparison with the one
        // moved aside.
        const std::optional<std::string> damaged = Files::ReadText(StoreFile());
        {
            KeyValueStore store(StoreFile());
            EXPECT_TRUE(store.IsPersistent());
            // The last two damaged files did hold key1, so this shows that nothing is carried over
            // from them.
            EXPECT_FALSE(store.HasKey("key1"));
            EXPECT_TRUE(store.SetInt("fresh", i));
        }
        // Kept under the next free name for whoever wants to look at it, and the fresh store lasts.
        const std::string aside = "prefs.db.corrupt-" + std::to_string(i + 1);
        // Compared inside EXPECT_TRUE, so that a mismatch prints the file name and not the binary
        // contents.
        EXPECT_TRUE(Files::ReadText(Folder() / aside) == damaged) << aside;  // untouched, byte for byte
        EXPECT_TRUE(LogContains(aside));
        EXPECT_EQ(KeyValueStore(StoreFile()).GetInt("fresh"), i);
    }
    // One warning per damaged file, so reopening the fresh store moved nothing aside.
    EXPECT_EQ(CountLog(LogType::Warning), static_cast<int>(std::size(damages)));
}

TEST_F(KeyValueStoreTest, AFolderThatCannotHoldTheFileLeavesTheStoreInMemory) {
    ASSERT_TRUE(Files::WriteAtomically(Folder() / "blocker", "a file, not a folder"));
    KeyValueStore store(Folder() / "blocker" / "prefs.db");
    // The store goes on working without a file; the caller learns from IsPersistent, and from one
    // logged error, that its values will not last.
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(CountLog(LogType::Error), 1);
    EXPECT_TRUE(store.SetInt("volume", 3));
    EXPECT_EQ(store.GetInt("volume"), 3);
    EXPECT_EQ(Files::ReadText(Folder() / "blocker"), "a file, not a folder");
}

}  // namespace
}  // namespace engine::storage::test
