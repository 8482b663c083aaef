/*
 * Pins down the file helpers on a real folder: atomic writes, reads, listings, removal and the
 * check on file names. Failures come back as false or an empty optional, and the tests keep apart
 * a missing file, an empty file and a path of the wrong kind.
 */
#include "engine/storage/Files.h"

#include <sys/stat.h>

#include "StorageTest.h"

namespace engine::storage::test {
namespace {

using FilesTest = StorageTest;

TEST_F(FilesTest, WritesAtomicallyAndReadsBack) {
    const std::filesystem::path file = Folder() / "cache.bin";
    // Zero bytes at the start and end would be lost if the data were handled as a null-terminated
    // string.
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 0xFF, 0};
    EXPECT_TRUE(Files::WriteAtomically(file, bytes));
    EXPECT_EQ(Files::ReadBytes(file), bytes);
    EXPECT_TRUE(Files::WriteAtomically(file, std::string_view("text")));
    EXPECT_EQ(Files::ReadText(file), "text");
    EXPECT_TRUE(Files::WriteAtomically(file, std::string_view()));
    // An empty file gives an optional that holds an empty vector, while a missing one gives
    // nullopt.
    EXPECT_EQ(Files::ReadBytes(file), std::vector<std::uint8_t>{});
    EXPECT_EQ(Files::ListFolder(Folder()), std::vector<std::string>{"cache.bin"});  // no temporaries left

    struct stat info {};
    EXPECT_TRUE(Files::WriteAtomically(Folder() / "secret", std::string_view("s"), Files::Access::OwnerOnly));
    ASSERT_EQ(::stat((Folder() / "secret").c_str(), &info), 0);
    // The mask 077 covers the group and other bits: 0600 leaves 0, while 0644 would leave 044.
    EXPECT_EQ(info.st_mode & 077, 0u);
}

TEST_F(FilesTest, MissingOrWrongKindsOfPathAnswerEmptyOrFalse) {
    EXPECT_EQ(Files::ReadBytes(Folder() / "missing"), std::nullopt);
    EXPECT_EQ(Files::ReadText(Folder()), std::nullopt);  // a folder is not a file
    EXPECT_EQ(Files::ListFolder(Folder() / "missing"), std::nullopt);
    // WriteAtomically makes no parent folders, so callers need MakeFolders first.
    EXPECT_FALSE(Files::WriteAtomically(Folder() / "no" / "folder", std::string_view("x")));
    EXPECT_FALSE(Files::Exists(Folder() / "missing"));
}

TEST_F(FilesTest, MakesListsAndRemovesFolders) {
    const std::filesystem::path nested = Folder() / "local" / "device" / "deep";
    EXPECT_TRUE(Files::MakeFolders(nested));
    EXPECT_TRUE(Files::MakeFolders(nested));  // already there
    EXPECT_TRUE(Files::IsFolder(nested));
    EXPECT_TRUE(Files::WriteAtomically(Folder() / "local" / "b.txt", std::string_view("b")));
    EXPECT_TRUE(Files::WriteAtomically(Folder() / "local" / "a.txt", std::string_view("a")));
    // The listing holds plain names in sorted order, though b.txt was written first. It includes
    // folders but goes one level down only, so "deep" is absent.
    EXPECT_EQ(Files::ListFolder(Folder() / "local"), (std::vector<std::string>{"a.txt", "b.txt", "device"}));
    EXPECT_TRUE(Files::IsFile(Folder() / "local" / "a.txt"));

    EXPECT_TRUE(Files::RemoveFile(Folder() / "local" / "a.txt"));
    EXPECT_TRUE(Files::RemoveFile(Folder() / "local" / "a.txt"));  // nothing left is success
    EXPECT_FALSE(Files::RemoveFile(Folder() / "local"));           // a folder is not removed as a file
    // Unlike RemoveFile, this takes the contents along: b.txt and device/deep are still inside.
    EXPECT_TRUE(Files::RemoveFolder(Folder() / "local"));
    EXPECT_FALSE(Files::Exists(Folder() / "local"));
}

TEST_F(FilesTest, RefusesFileNamesThatWouldLeaveTheirFolder) {
    // The backslash is refused along with the slash, and control characters are refused too. The
    // explicit length of 3 keeps the null inside the name; without it the literal would end there
    // and be just "a".
    const std::string_view refused[] = {"",
                                        ".",
                                        "..",
                                        "../etc",
                                        "/etc/passwd",
                                        "a/b",
                                        "a\\b",
                                        "..\\x",
                                        "dir/",
                                        std::string_view("a\0b", 3),
                                        "line\nbreak",
                                        "tab\tname",
                                        "bell\x07",
                                        "del\x7F"};
    for (std::string_view name : refused) {
        EXPECT_FALSE(Files::IsSafeFileName(name)) << name;
        // ChildPath applies the same rule, so a refused name never becomes a path.
        EXPECT_EQ(Files::ChildPath(Folder(), name), std::nullopt) << name;
    }
    // Only "." and ".." themselves are special, so other names made of or starting with dots pass.
    // Bytes above 0x7F must pass for UTF-8 names to work; a test for control characters on a
    // signed char would see them as negative and refuse them.
    const std::string_view accepted[] = {"card_100.png", "...", "..a", ".hidden", "\xED\x95\x9C.txt", "a b"};
    for (std::string_view name : accepted) {
        EXPECT_TRUE(Files::IsSafeFileName(name)) << name;
        EXPECT_EQ(Files::ChildPath(Folder(), name), Folder() / std::string(name));
    }
}

}  // namespace
}  // namespace engine::storage::test
