/*
 * Checks how manifests from several sources merge into one catalogue, how version strings become
 * comparable numbers, and which manifest texts are refused. Entry and Manifest build the inputs,
 * and each merge method is called on one manifest after another against the same catalogue, so the
 * order of the calls decides which entry is there first. Entries are shared pointers, so manifest
 * and catalogue can hold the same object.
 */
#include "services/BundleManifest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::shared_ptr<BundleHash> Entry(std::string name, std::string hash, uint32_t version = 0, bool loaded = false) {
    auto entry = std::make_shared<BundleHash>();
    entry->name = std::move(name);
    entry->hashCode = std::move(hash);
    entry->version = version;
    entry->loaded = loaded;
    return entry;
}

// Stamps one source on all entries, so that after a merge an entry's cache field tells which
// manifest it came from.
BundleManifest Manifest(std::vector<std::shared_ptr<BundleHash>> entries, AssetCacheType cache) {
    BundleManifest manifest;
    manifest.mBundleVersion = "1.0.0";
    manifest.mBuildHash = std::move(entries);
    for (const auto& entry : manifest.mBuildHash)
        entry->cache = cache;
    return manifest;
}

std::vector<std::string> Names(const BundleCatalogue& catalogue) {
    std::vector<std::string> names;
    for (const auto& entry : catalogue.Entries())
        names.push_back(entry->name);
    return names;
}

// Each part after the first fills three digits, and a missing fourth part counts as 0: "1.2.3"
// becomes 1, 002, 003, 000. Fewer than three parts give 0, a fifth is ignored, and a part that is
// not a number counts as 0.
TEST(BundleManifestTest, VersionCodes) {
    const struct {
        const char* version;
        uint64_t code;
    } cases[] = {
        {"1.2.3", 1002003000ull}, {"1.2.3.4", 1002003004ull}, {"1.0.10", 1000010000ull},
        {"1.2.3.4.5", 1002003004ull}, {"1.2", 0}, {"", 0}, {"7", 0}, {"1.x.3", 1000003000ull},
        // A part past 999 takes four digits: codes then no longer compare in order.
        {"1.1000.0", 11000000000ull},
    };
    for (const auto& test : cases)
        EXPECT_EQ(BundleManifest::ToVersionCode(test.version), test.code) << test.version;
}

TEST(BundleManifestTest, ChecksumHashKeepsTheFirstEntryOfTheSameContentAndTheFirstOrder) {
    BundleCatalogue catalogue;
    Manifest({Entry("fonts", "aa"), Entry("tables", "bb")}, AssetCacheType::Built).ChecksumHash(catalogue);
    Manifest({Entry("cards", "cc"), Entry("tables", "b2"), Entry("fonts", "aa")}, AssetCacheType::CDN)
        .ChecksumHash(catalogue);
    // "tables" has a new hash and is replaced in its old position, "fonts" has the same hash and
    // keeps its Built entry, and "cards" is new and goes to the end.
    EXPECT_EQ(Names(catalogue), (std::vector<std::string>{"fonts", "tables", "cards"}));
    EXPECT_EQ(catalogue.Find("fonts")->cache, AssetCacheType::Built);
    EXPECT_EQ(catalogue.Find("tables")->hashCode, "b2");
    EXPECT_EQ(catalogue.Find("tables")->cache, AssetCacheType::CDN);
}

TEST(BundleManifestTest, ChangeCacheHashTakesOnlyLoadedEntriesOfTheSameHash) {
    BundleCatalogue catalogue;
    Manifest({Entry("a", "1"), Entry("b", "2"), Entry("c", "3")}, AssetCacheType::CDN).ChecksumHash(catalogue);
    BundleManifest cached =
        Manifest({Entry("a", "1", 0, true), Entry("b", "2", 0, false), Entry("c", "9", 0, true), Entry("d", "4", 0, true)},
                 AssetCacheType::Caching);
    // Only "a" qualifies: "b" is not loaded, "c" has another hash, and "d" is not in the
    // catalogue, where this merge adds nothing.
    cached.ChangeCacheHash(catalogue);
    EXPECT_EQ(Names(catalogue), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(catalogue.Find("a")->loaded);
    EXPECT_FALSE(catalogue.Find("b")->loaded);
    EXPECT_EQ(catalogue.Find("c")->hashCode, "3");
    // The catalogue holds the manifest's own entry: marking one marks the other.
    catalogue.Find("a")->size = 77;
    EXPECT_EQ(cached.mBuildHash[0]->size, 77u);
}

TEST(BundleManifestTest, ChecksumVersionReplacesOnlyOnAHigherVersion) {
    BundleCatalogue catalogue;
    Manifest({Entry("intro.mp4", "1", 2), Entry("outro.mp4", "1", 2)}, AssetCacheType::Built).ChecksumVersion(catalogue);
    Manifest({Entry("intro.mp4", "x", 2), Entry("outro.mp4", "y", 3), Entry("new.mp4", "z", 0)}, AssetCacheType::CDN)
        .ChecksumVersion(catalogue);
    // Here the version decides and not the hash: 2 against 2 keeps the old entry although the
    // hashes differ, while 3 against 2 replaces it. A name not yet listed is added even with
    // version 0.
    EXPECT_EQ(catalogue.Find("intro.mp4")->hashCode, "1");
    EXPECT_EQ(catalogue.Find("outro.mp4")->hashCode, "y");
    EXPECT_EQ(Names(catalogue), (std::vector<std::string>{"intro.mp4", "outro.mp4", "new.mp4"}));
}

TEST(BundleManifestTest, CopyBundleHashFromNameCopiesTheFirstMatch) {
    BundleManifest manifest = Manifest({Entry("a", "1", 4, true), Entry("a", "2", 9)}, AssetCacheType::Built);
    manifest.mBuildHash[0]->size = 12;
    BundleHash copy;
    // The name is the search key and the other fields are filled in from the match. With two
    // entries called "a", version 4 shows that the first was taken and not the one with 9.
    copy.name = "a";
    ASSERT_TRUE(manifest.CopyBundleHashFromName(copy));
    EXPECT_EQ(copy.version, 4u);
    EXPECT_EQ(copy.size, 12u);
    EXPECT_TRUE(copy.loaded);
    EXPECT_EQ(copy.cache, AssetCacheType::Built);
    copy.name = "b";
    EXPECT_FALSE(manifest.CopyBundleHashFromName(copy));
}

TEST(BundleManifestTest, JsonRoundTripsAndRefusesNamesThatLeaveTheirFolder) {
    BundleManifest manifest = Manifest({Entry("cards", "0123456789abcdef0123456789abcdef", 3, true)}, AssetCacheType::Caching);
    manifest.mBundleCount = 1;
    // Larger than 32 bits can hold (4294967295), so the volume must stay 64 bits wide on the way
    // out and back in.
    manifest.mBundleVolume = 5000000000ull;
    const std::optional<BundleManifest> read = BundleManifest::FromJson(manifest.ToJson());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ToJson(), manifest.ToJson());
    EXPECT_EQ(read->mBundleVolume, 5000000000ull);

    // Version and entry names both become parts of file paths, so separators and ".." are refused
    // in either, as is an empty version. The others fail on shape: no text, an array at the top,
    // an object where the list belongs, a number as an entry.
    const char* refused[] = {
        "",
        "[]",
        R"({"mBundleVersion":"1.0.0","mBuildHash":{}})",
        R"({"mBundleVersion":"../1.0.0","mBuildHash":[]})",
        R"({"mBundleVersion":"","mBuildHash":[]})",
        R"({"mBundleVersion":"1.0.0","mBuildHash":[{"name":"../../etc/passwd"}]})",
        R"({"mBundleVersion":"1.0.0","mBuildHash":[{"name":"a/b"}]})",
        R"({"mBundleVersion":"1.0.0","mBuildHash":[7]})",
    };
    for (const char* text : refused)
        EXPECT_FALSE(BundleManifest::FromJson(text)) << text;
}

}  // namespace
