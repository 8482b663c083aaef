/*
 * Builds small bundles in memory and on disk and checks how the bundle manager opens, indexes,
 * serves, caches and releases them, and how it judges a cached manifest. Bytes from
 * MakeBundleBytes pass through AssetBundle::Open into an AssetFromBundle, which RegisterBundle
 * hands to the manager; DataResourceLoad and FindBundleName then look assets up by path. The
 * manifest tests write real files below the persistent data path, so there the order counts:
 * bundle and manifest must be in place before the version is set and the manifest is loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/codec/Bytes.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/storage/BundleCache.h"
#include "engine/storage/Files.h"
#include "services/AssetBundleManager.h"
#include "services/ResourcesManager.h"
#include "tests/services/BundleBytes.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::storage::BundleCache;
using engine::storage::Files;
using services_test::MakeBundleBytes;

// EXPECT is used because gtest's ASSERT macros cannot appear in a function that returns a value. A
// bundle that does not open is therefore reported by name, and the null pointer is still wrapped
// and returned.
std::unique_ptr<AssetsObject> OpenBundle(const std::string& name,
                                         const std::vector<std::pair<std::string, std::string>>& assets) {
    std::unique_ptr<AssetBundle> bundle = AssetBundle::Open(MakeBundleBytes(name, assets));
    EXPECT_NE(bundle, nullptr) << name;
    return std::make_unique<AssetFromBundle>(name, std::move(bundle));
}

// The accepted bundle comes first, so the refusals below cannot pass merely because Open turns
// everything down.
TEST(AssetBundleTest, OnlyABundleThatPassesEveryCheckOpens) {
    const std::pair<std::string, std::string> text{"assets/datas/cards/a.txt", "A"};
    EXPECT_NE(AssetBundle::Open(MakeBundleBytes("cards", {text})), nullptr);

    const std::string notAZip = "plain text";
    EXPECT_EQ(AssetBundle::Open(std::vector<uint8_t>(notAZip.begin(), notAZip.end())), nullptr);
    // A well-formed zip with a real asset but no index: being a readable archive is not enough.
    engine::storage::ZipWriter noIndex;
    noIndex.Add(text.first, text.second);
    EXPECT_EQ(AssetBundle::Open(noIndex.Finish()), nullptr) << "no bundle.json";
    engine::storage::ZipWriter otherFormat;
    otherFormat.Add("bundle.json", R"({"format":2,"name":"cards","assets":[]})");
    EXPECT_EQ(AssetBundle::Open(otherFormat.Finish()), nullptr) << "format 2";
    // The index names an asset for which no zip entry is written, so Open has to compare the index
    // with the archive's contents.
    engine::storage::ZipWriter unlisted;
    unlisted.Add("bundle.json", R"({"format":1,"name":"cards","assets":["assets/datas/cards/missing.txt"]})");
    EXPECT_EQ(AssetBundle::Open(unlisted.Finish()), nullptr) << "listed asset missing";

    // Each row spoils either the bundle name or the single asset path and keeps the other
    // acceptable, so a refusal can be put down to that one value.
    const struct {
        const char* what;
        std::string name;
        std::string path;
    } refused[] = {
        {"unsafe name", "../cards", text.first},
        {"upper case path", "cards", "assets/datas/cards/A.txt"},
        {"outside the asset folder", "cards", "assets/other/a.txt"},
        {"climbing path", "cards", "assets/datas/../../a.txt"},
    };
    for (const auto& test : refused)
        EXPECT_EQ(AssetBundle::Open(MakeBundleBytes(test.name, {{test.path, "x"}})), nullptr) << test.what;
    // MakeBundleBytes writes the pair to the index and to the archive each time it is given, so
    // the path is doubled in both.
    EXPECT_EQ(AssetBundle::Open(MakeBundleBytes("cards", {text, text})), nullptr) << "listed twice";
}

class AssetLoadingTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        manager = AssetBundleManager::Instance();
        manager->Initialize();
    }

    // Borrowed from the singleton; the fixture does not own it and must not delete it.
    AssetBundleManager* manager = nullptr;
};

TEST_F(AssetLoadingTest, PathsFindTheirBundleInAnyCaseAndTheFirstBundleListingAPathServesIt) {
    manager->RegisterBundle("cards", OpenBundle("cards", {{"assets/datas/shared/a.txt", "from cards"},
                                                          {"assets/datas/cards/b.txt", "B"}}));
    manager->RegisterBundle("extra", OpenBundle("extra", {{"assets/datas/shared/a.txt", "from extra"}}));
    // The request is relative and in mixed case while the index holds "assets/datas/shared/a.txt",
    // so the load supplies the folder prefix and ignores case.
    const auto first = manager->DataResourceLoad(AssetType::TextAsset, "Shared/A.txt");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Text(), "from cards");
    // Comparing the pointers, not the texts, shows that both spellings end at one cached object.
    EXPECT_EQ(manager->DataResourceLoad(AssetType::TextAsset, "shared/a.txt"), first) << "one cache entry";
    // Unlike DataResourceLoad, this lookup is given the full path with its asset folder.
    EXPECT_EQ(manager->FindBundleName("assets/datas/cards/b.txt"), "cards");
    EXPECT_EQ(manager->DataResourceLoad(AssetType::TextAsset, "cards/missing.txt"), nullptr);
    // The path exists but holds text, so asking for it as a texture gives null and not an asset of
    // the wrong type.
    EXPECT_EQ(manager->DataResourceLoad(AssetType::Texture, "cards/b.txt"), nullptr) << "another type";
}

TEST_F(AssetLoadingTest, TableAssetsAreLoadedThroughTheirBundleEveryTimeAndNeverCached) {
    auto table = OpenBundle("table", {{"assets/datas/table/card.csv", "id"}});
    // The reference is taken before the move. Moving the unique_ptr hands over ownership and
    // leaves the object at its address, so the counters can still be read once the manager owns
    // it.
    AssetFromBundle& tableAssets = static_cast<AssetFromBundle&>(*table);
    manager->RegisterBundle("table", std::move(table));
    manager->RegisterBundle("cards", OpenBundle("cards", {{"assets/datas/cards/b.txt", "B"}}));
    ASSERT_NE(manager->DataResourceLoad(AssetType::TextAsset, "table/card.csv"), nullptr);
    ASSERT_NE(manager->DataResourceLoad(AssetType::TextAsset, "TABLE/card.csv"), nullptr);
    ASSERT_NE(manager->DataResourceLoad(AssetType::TextAsset, "table/card.csv"), nullptr);
    // Two letter cases, two map entries; the repeat is served from the map.
    EXPECT_EQ(tableAssets.mAssetMap.size(), 2u);
    // References follow the map entries and not the loads: three loads with two spellings make two
    // entries and a count of 2.
    EXPECT_EQ(tableAssets.mReferenceCount, 2);
    manager->ClearAssetCache();
    // This asset is first asked for after the clear, so emptying the asset cache must leave the
    // registered bundles usable.
    EXPECT_NE(manager->DataResourceLoad(AssetType::TextAsset, "cards/b.txt"), nullptr);
}

TEST_F(AssetLoadingTest, ReleaseClosesEveryBundleButTheFontsAndKeepsTheirIndex) {
    manager->RegisterBundle("fonts", OpenBundle("fonts", {{"assets/datas/fonts/main.txt", "F"}}));
    manager->RegisterBundle("cards", OpenBundle("cards", {{"assets/datas/cards/b.txt", "B"}}));
    // With false the cards bundle stays open and indexed; only the call with true below closes it.
    manager->Release(false);
    EXPECT_TRUE(manager->IsBundleLoaded("cards"));
    EXPECT_EQ(manager->FindBundleName("assets/datas/cards/b.txt"), "cards");
    manager->Release(true);
    EXPECT_TRUE(manager->IsBundleLoaded("fonts"));
    EXPECT_FALSE(manager->IsBundleLoaded("cards"));
    // A closed bundle's paths leave the index too, and an unknown path gives an empty name.
    EXPECT_EQ(manager->FindBundleName("assets/datas/cards/b.txt"), "");
    manager->ClearAssetCache();
    EXPECT_NE(manager->DataResourceLoad(AssetType::TextAsset, "fonts/main.txt"), nullptr);
}

TEST_F(AssetLoadingTest, BundleTemplatesNameTheirRegisteredBuilder) {
    // The builder does nothing because only its registration matters: LoadBundle returns the
    // template name without the test ever creating an object.
    engine::Resources::RegisterTemplate("cards/hero_model", [](engine::GameObject&) {});
    manager->RegisterBundle("cards", OpenBundle("cards", {{"assets/datas/cards/hero.prefab", R"({"template":"cards/hero_model"})"},
                                                          {"assets/datas/cards/ghost.prefab", R"({"template":"cards/none"})"}}));
    EXPECT_EQ(ResourcesManager::Instance().LoadBundle("cards/hero.prefab", true), "cards/hero_model");
    // The prefab is present in the bundle, but its template has no registered builder, so the
    // result is nullopt and not the unusable name.
    EXPECT_EQ(ResourcesManager::Instance().LoadBundle("cards/ghost.prefab", true), std::nullopt);
    EXPECT_EQ(ResourcesManager::Instance().LoadBundle("", true), std::nullopt);
}

class ManifestCacheTest : public AssetLoadingTest {
protected:
    std::filesystem::path Persistent(std::string_view name) const {
        return engine::Application::GetPersistentDataPath() / std::string(name);
    }

    // Writes a manifest with the single entry "cards". The entry's loaded mark and cache source
    // are not set here, so a test that finds them set knows the load did it. A failed ASSERT ends
    // only this helper, and the calling test goes on.
    void WriteCachedManifest(std::string version, const std::string& heldHash) {
        BundleManifest manifest;
        manifest.mBundleVersion = std::move(version);
        auto entry = std::make_shared<BundleHash>();
        entry->name = "cards";
        entry->hashCode = heldHash;
        manifest.mBuildHash.push_back(entry);
        ASSERT_TRUE(manager->WriteAssetCachedManifest(AssetBundleManager::kCachedAssetManifest, "", &manifest));
    }

    // Puts content into the cache of the given version in two steps: the bytes go to a staging
    // path first, then Commit takes them over together with their hash and size.
    void HoldBundle(std::string_view version, std::string_view content) {
        const BundleCache* cache = manager->AddAssetCache(version, true);
        ASSERT_NE(cache, nullptr);
        const auto staged = *cache->StagingPath("cards");
        ASSERT_TRUE(Files::WriteAtomically(staged, content));
        ASSERT_TRUE(cache->Commit(staged, "cards", BundleCache::ContentHash(engine::codec::AsBytes(content)),
                                  content.size()));
    }
};

TEST_F(ManifestCacheTest, ACachedManifestOfTheSameVersionStaysAndMarksWhatTheCacheHolds) {
    HoldBundle("1.0.3", "held");
    WriteCachedManifest("1.0.3", BundleCache::ContentHash(engine::codec::AsBytes("held")));
    manager->SetCachedAssetsVersion("1.0.3", BundleManifest::ToVersionCode("1.0.3"));
    const auto cached = manager->LoadAssetManifestFromCache(AssetBundleManager::kCachedAssetManifest);
    ASSERT_TRUE(cached);
    // The hash in the manifest is that of "held", the very bytes HoldBundle committed, and this
    // match is what marks the entry as loaded.
    EXPECT_TRUE(cached->mBuildHash[0]->loaded);
    EXPECT_EQ(cached->mBuildHash[0]->cache, AssetCacheType::Caching);
    EXPECT_EQ(manager->GetWriteCache()->GetFolder().filename(), "1.0.3");
}

TEST_F(ManifestCacheTest, AnOlderCachedManifestGoesWithItsCacheFolder) {
    HoldBundle("1.0.2", "old");
    WriteCachedManifest("1.0.2", BundleCache::ContentHash(engine::codec::AsBytes("old")));
    // As version codes, the cached 1.0.2 is 1000002000 and the new 1.0.3 is 1000003000, so the
    // cached manifest counts as older and is removed along with its folder.
    manager->SetCachedAssetsVersion("1.0.3", BundleManifest::ToVersionCode("1.0.3"));
    EXPECT_FALSE(manager->LoadAssetManifestFromCache(AssetBundleManager::kCachedAssetManifest));
    EXPECT_FALSE(Files::Exists(Persistent(AssetBundleManager::kCachedAssetManifest)));
    EXPECT_FALSE(Files::Exists(Persistent("caches") / "1.0.2"));
    EXPECT_EQ(manager->GetWriteCache()->GetFolder().filename(), "1.0.3");
}

TEST_F(ManifestCacheTest, ClearingStaysInsideTheCacheFolder) {
    ASSERT_TRUE(Files::MakeFolders(Persistent("keep")));
    // The version is used as a folder name below "caches", so "../keep" would lead to the
    // neighbouring folder made above and ".." to the persistent data folder itself.
    EXPECT_FALSE(manager->ClearAssetCache("../keep"));
    EXPECT_FALSE(manager->ClearAssetCache(".."));
    EXPECT_TRUE(Files::IsFolder(Persistent("keep")));
    EXPECT_EQ(manager->AddAssetCache("../keep", true), nullptr);
}

}  // namespace
