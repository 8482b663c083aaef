/*
 * Checks that credentials last in a file only its owner can read, that a Set replaces this file by
 * rename, and that unreadable contents count as an empty store. Tests reopen the store at the same
 * path to see what reached the disk. The captured log is searched too, because a warning may
 * report a bad file but must not quote a credential.
 */
#include "engine/storage/CredentialStore.h"

#include <sys/stat.h>

#include "StorageTest.h"
#include "engine/storage/Files.h"

namespace engine::storage::test {
namespace {

class CredentialStoreTest : public StorageTest {
protected:
    std::filesystem::path StoreFile() const { return Folder() / "secure" / "credentials"; }

    // Keeps the permission bits and masks off the file type, so a regular file with mode 0100600
    // gives 0600.
    static mode_t ModeOf(const std::filesystem::path& file) {
        struct stat info {};
        EXPECT_EQ(::stat(file.c_str(), &info), 0);
        return info.st_mode & 07777;
    }
};

TEST_F(CredentialStoreTest, KeepsValuesAcrossReopeningInAnOwnerOnlyFile) {
    // The explicit length of 14 keeps the trailing null byte. The newlines and number pairs look
    // like the file's own length lines, so a reader that searched for separators instead of
    // counting bytes would split this value.
    const std::string token = std::string("tok\nen 12 34\n\0", 14);
    {
        CredentialStore store(StoreFile());
        EXPECT_FALSE(store.Has("PREFS_STRING_AUTH_ACCTOKEN"));
        EXPECT_TRUE(store.Set("PREFS_STRING_AUTH_ACCTOKEN", token));
        EXPECT_TRUE(store.Set("other", ""));
        EXPECT_TRUE(store.Set("other", "replaced"));
    }
    EXPECT_EQ(ModeOf(StoreFile()), 0600u);
    CredentialStore store(StoreFile());
    EXPECT_EQ(store.Get("PREFS_STRING_AUTH_ACCTOKEN"), token);
    EXPECT_EQ(store.Get("other"), "replaced");
    EXPECT_TRUE(store.Delete("other"));
    EXPECT_TRUE(store.Delete("never there"));
    EXPECT_EQ(CredentialStore(StoreFile()).Get("other"), std::nullopt);
    // Neither the first opening, with no file there yet, nor deleting an absent key counts as a
    // problem worth a warning.
    EXPECT_EQ(CountLog(LogType::Warning), 0);
}

TEST_F(CredentialStoreTest, ReplacesTheFileAtomicallyAndStaysOwnerOnlyUnderAnOpenUmask) {
    // With a umask of 0 the system strips no permission bits, so the 0600 found below has to come
    // from the store itself.
    const mode_t previous = ::umask(0);
    CredentialStore store(StoreFile());
    ASSERT_TRUE(store.Set("token", "first"));
    struct stat before {};
    ASSERT_EQ(::stat(StoreFile().c_str(), &before), 0);
    ASSERT_TRUE(store.Set("token", "second"));
    ::umask(previous);
    struct stat after {};
    ASSERT_EQ(::stat(StoreFile().c_str(), &after), 0);
    // A new file took the old one's place by rename: no rewrite in place, and no temporary left over.
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_EQ(after.st_mode & 07777, 0600u);
    EXPECT_EQ(Files::ListFolder(StoreFile().parent_path()), std::vector<std::string>{"credentials"});
}

TEST_F(CredentialStoreTest, ACorruptFileReadsAsEmptyWithAWarningThatHoldsNoSecret) {
    ASSERT_TRUE(Files::MakeFolders(StoreFile().parent_path()));
    // A good file has a header line, then a line with key length and value length, then both texts
    // run together. The third row announces 5 + 6 bytes and holds 3. The fourth has its 3 + 6
    // bytes but ends without the terminator.
    const char* corrupt[] = {
        "",                                         // no header
        "something else\n",                         // another format
        "credentials 1\n5 6\nkey",                  // cut short
        "credentials 1\n3 6\nkeysecret",            // missing terminator
        "credentials 1\n99999999999999999999 1\n",  // absurd length
        "credentials 1\n-3 1\nabc",
    };
    for (const char* text : corrupt) {
        ASSERT_TRUE(Files::WriteAtomically(StoreFile(), std::string_view(text)));
        CredentialStore store(StoreFile());
        EXPECT_FALSE(store.Has("key")) << text;
    }
    EXPECT_EQ(CountLog(LogType::Warning), static_cast<int>(std::size(corrupt)));
    // The word stands in the fourth row, so a warning that quoted the file would show it.
    EXPECT_FALSE(LogContains("secret"));
    // The next write replaces the corrupt file with a good one.
    CredentialStore store(StoreFile());
    EXPECT_TRUE(store.Set("key", "value"));
    EXPECT_EQ(CredentialStore(StoreFile()).Get("key"), "value");
}

TEST_F(CredentialStoreTest, AFailedWriteChangesNothing) {
    // A file where the parent folder should be makes the write fail whatever rights the test runs
    // with.
    ASSERT_TRUE(Files::WriteAtomically(Folder() / "blocker", "a file, not a folder"));
    CredentialStore store(Folder() / "blocker" / "credentials");
    EXPECT_FALSE(store.Set("token", "secret-value"));
    // The value must not stay in memory either, or the store would answer with something that is
    // gone after reopening.
    EXPECT_FALSE(store.Has("token"));
    EXPECT_FALSE(LogContains("secret-value"));
}

}  // namespace
}  // namespace engine::storage::test
