/*
 * Runs the bundle cache on a real temporary folder along the path a download takes: Prepare, a
 * write to the staging path, Commit with the listed size and hash, then Read by name and hash.
 * Each Cache() call builds a new object on the same path, so two of them look at the same files.
 * The zip tests at the end work in memory: the bytes ZipWriter finishes go straight to ZipArchive.
 */
#include "engine/storage/BundleCache.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/codec/Bytes.h"
#include "engine/storage/Files.h"
#include "engine/storage/ZipArchive.h"
#include "engine/storage/ZipWriter.h"
#include "tests/engine/storage/StorageTest.h"

namespace engine::storage::test {
namespace {

constexpr std::string_view kContent = "bundle bytes";

class BundleCacheTest : public StorageTest {
protected:
    BundleCache Cache() const { return BundleCache(Folder() / "caches" / "1.0.0"); }

    // Plays the part of the downloader. Call Prepare first, because WriteAtomically does not make
    // missing parent folders. StagingPath answers empty for a name like "../cards" and the result
    // is dereferenced unchecked, so pass plain names only.
    std::filesystem::path Stage(const BundleCache& cache, std::string_view name, std::string_view content) {
        const std::filesystem::path staged = *cache.StagingPath(name);
        EXPECT_TRUE(Files::WriteAtomically(staged, content));
        return staged;
    }

    static std::string Hash(std::string_view content) { return BundleCache::ContentHash(codec::AsBytes(content)); }
};

TEST_F(BundleCacheTest, ContentHashIsTheFirstHalfOfTheSha256) {
    // SHA-256("abc") = ba7816bf8f01cfea414140de5dae2223 b00361a396177a9cb410ff61f20015ad
    EXPECT_EQ(BundleCache::ContentHash(codec::AsBytes("abc")), "ba7816bf8f01cfea414140de5dae2223");
    // The check takes upper case digits as well, but wants exactly 32 hex digits: the second
    // string has 31. The third has the right length and fails on "../", which matters because the
    // hash becomes a file name inside the cache.
    EXPECT_TRUE(BundleCache::IsContentHash("BA7816bf8f01cfea414140de5dae2223"));
    EXPECT_FALSE(BundleCache::IsContentHash("ba7816bf8f01cfea414140de5dae222"));
    EXPECT_FALSE(BundleCache::IsContentHash("../816bf8f01cfea414140de5dae2223"));
}

TEST_F(BundleCacheTest, AMatchingDownloadEntersTheCacheWhole) {
    const BundleCache cache = Cache();
    ASSERT_TRUE(cache.Prepare());
    const std::filesystem::path staged = Stage(cache, "cards", kContent);
    ASSERT_TRUE(cache.Commit(staged, "cards", Hash(kContent), kContent.size()));
    // A successful Commit takes the staged file away, so the caller has nothing to clean up.
    EXPECT_FALSE(Files::Exists(staged));
    EXPECT_TRUE(cache.IsCached("cards", Hash(kContent)));
    const auto bytes = cache.Read("cards", Hash(kContent));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), kContent);
}

TEST_F(BundleCacheTest, ARefusedDownloadLeavesTheCacheAsItWas) {
    struct Case {
        const char* what;
        std::string name;
        std::string content;
        std::string hash;
        std::uint64_t size;
    };
    const std::string hash = Hash(kContent);
    // Every row breaks one condition against the 12 bytes listed: 5 bytes, 13 bytes, 12 bytes with
    // another hash, and the right bytes under a hash that is really a path.
    const Case cases[] = {
        {"truncated", "cards", std::string(kContent.substr(0, 5)), hash, kContent.size()},
        {"longer than listed", "cards", std::string(kContent) + "!", hash, kContent.size()},
        {"wrong bytes", "cards", "bundle bytez", hash, kContent.size()},
        {"hash not a content hash", "cards", std::string(kContent), "../../escape", kContent.size()},
    };
    for (const Case& test : cases) {
        const BundleCache cache = Cache();
        ASSERT_TRUE(cache.Prepare());
        const std::filesystem::path staged = Stage(cache, test.name, test.content);
        EXPECT_FALSE(cache.Commit(staged, test.name, test.hash, test.size)) << test.what;
        EXPECT_FALSE(Files::Exists(staged)) << test.what;
        // Zero entries means that neither the staged file nor a "cards" subfolder stays behind
        // after the refusal.
        EXPECT_EQ(Files::ListFolder(cache.GetFolder())->size(), 0u) << test.what;
    }
    // A name that climbs out of the folder is refused already at staging, before there is a file
    // to commit.
    EXPECT_FALSE(Cache().StagingPath("../cards"));
}

TEST_F(BundleCacheTest, ADamagedHeldBundleIsDroppedOnRead) {
    const BundleCache cache = Cache();
    ASSERT_TRUE(cache.Prepare());
    ASSERT_TRUE(cache.Commit(Stage(cache, "cards", kContent), "cards", Hash(kContent), kContent.size()));
    // Goes around Commit and overwrites the held file in place, so this test depends on the layout
    // folder / name / hash.
    ASSERT_TRUE(Files::WriteAtomically(cache.GetFolder() / "cards" / Hash(kContent), "damaged"));
    // The order matters: Read finds that the bytes no longer match the hash and drops the bundle,
    // which is why IsCached answers false afterwards.
    EXPECT_FALSE(cache.Read("cards", Hash(kContent)));
    EXPECT_FALSE(cache.IsCached("cards", Hash(kContent)));
}

TEST_F(BundleCacheTest, ClearRemovesTheVersionFolderOnly) {
    const BundleCache cache = Cache();
    const BundleCache other(Folder() / "caches" / "0.9.0");
    ASSERT_TRUE(cache.Prepare() && other.Prepare());
    ASSERT_TRUE(cache.Commit(Stage(cache, "cards", kContent), "cards", Hash(kContent), kContent.size()));
    EXPECT_TRUE(cache.Clear());
    EXPECT_FALSE(Files::Exists(cache.GetFolder()));
    EXPECT_TRUE(Files::IsFolder(other.GetFolder()));
    // Clear removed the folder itself, not just its contents, so a second call finds nothing to
    // remove and answers false.
    EXPECT_FALSE(cache.Clear());
}

TEST(ZipArchiveTest, WrittenEntriesReadBackInOrderAndTheSameInputGivesTheSameBytes) {
    ZipWriter writer;
    writer.Add("b.txt", "second");
    writer.Add("a/one.txt", "first");
    const std::vector<std::uint8_t> bytes = writer.Finish();
    // Finish leaves the writer's entries in place, so calling it again gives equal bytes.
    EXPECT_EQ(bytes, writer.Finish());
    std::optional<ZipArchive> archive = ZipArchive::Open(bytes);
    ASSERT_TRUE(archive);
    // Names come back in the order they were added, not sorted.
    EXPECT_EQ(archive->GetEntryNames(), (std::vector<std::string>{"b.txt", "a/one.txt"}));
    EXPECT_EQ(archive->ReadText("a/one.txt"), "first");
    EXPECT_FALSE(archive->ReadText("missing"));
}

TEST(ZipArchiveTest, BytesThatAreNotAWholeArchiveDoNotOpen) {
    ZipWriter writer;
    writer.Add("a.txt", std::string(1000, 'x'));
    std::vector<std::uint8_t> bytes = writer.Finish();
    EXPECT_FALSE(ZipArchive::Open({}));
    // A zip keeps its central directory at the end, so the first half alone has lost the index
    // needed to find entries.
    EXPECT_FALSE(ZipArchive::Open(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2)));
    const std::string text = "not a zip";
    EXPECT_FALSE(ZipArchive::Open(std::vector<std::uint8_t>(text.begin(), text.end())));
}

}  // namespace
}  // namespace engine::storage::test
