/*
 * Looks up bundle files, templates and audio clips by name through the ResourcesManager singleton.
 * A bundle lookup finds nothing until AssetBundleManager has the bundle, so the tests ask once
 * before it is opened and again afterwards. The two fixtures differ in their resources folder: the
 * clip tests need the built data with its real sound files, while the others make do with a bundle
 * assembled in memory or a registered template.
 */
#include "services/ResourcesManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "services/AssetBundleManager.h"
#include "tests/services/BundleBytes.h"
#include "tests/support/EngineFixture.h"

namespace {

class ResourcesManagerTest : public engine::testing::EngineFixture {};

TEST_F(ResourcesManagerTest, BundleFilesAreTheOpenBundlesAssetsWithAnyExtension) {
    const ResourcesManager& resources = ResourcesManager::Instance();
    AssetBundleManager& bundles = *AssetBundleManager::Instance();
    EXPECT_FALSE(resources.HasBundleFile("fonts/NotoSans-Bold")) << "no bundle open";
    // The stored asset paths are lower case and begin with "assets/datas/", but callers leave that
    // prefix off and may use any case: "FONTS/sub/NotoSans" has to reach
    // "assets/datas/fonts/sub/notosans.ttf".
    bundles.RegisterBundle("fonts",
                           std::make_unique<AssetFromBundle>(
                               "fonts", AssetBundle::Open(services_test::MakeBundleBytes(
                                            "fonts", {{"assets/datas/fonts/notosans-bold.ttf", "ttf"},
                                                      {"assets/datas/fonts/sub/notosans.ttf", "ttf"}}))));
    for (const char* found : {"fonts/NotoSans-Bold", "fonts/notosans-bold.ttf", "FONTS/sub/NotoSans"})
        EXPECT_TRUE(resources.HasBundleFile(found)) << found;
    // The whole path must match, give or take one extension. "fonts/NotoSans" is just the start of
    // one asset and the file name of another in "sub", and "fonts/notosans-bold.ttf.x" must not
    // match by having its ".x" cut off.
    for (const char* missing :
         {"fonts/NotoSans", "fonts/NotoSans-Bold.otf", "fonts/notosans-bold.ttf.x", "fonts", ""})
        EXPECT_FALSE(resources.HasBundleFile(missing)) << missing;
    bundles.Release(true);
    EXPECT_TRUE(resources.HasBundleFile("fonts/NotoSans-Bold")) << "the fonts stay open across patching";
}

TEST_F(ResourcesManagerTest, LoadBundleAnswersRegisteredTemplatesOnly) {
    // The callback is empty because the prefab is never built here: LoadBundle answers with the
    // registered name itself, or with no value for an unknown or empty name.
    engine::Resources::RegisterTemplate("ui/prefabs/thing.prefab", [](engine::GameObject&) {});
    EXPECT_EQ(ResourcesManager::Instance().LoadBundle("ui/prefabs/thing.prefab", true),
              "ui/prefabs/thing.prefab");
    EXPECT_EQ(ResourcesManager::Instance().LoadBundle("ui/prefabs/other.prefab", true), std::nullopt);
    EXPECT_EQ(ResourcesManager::Instance().LoadBundle("", true), std::nullopt);
}

// The build's data folder: its built-in sounds and the packaged sounds bundle.
class ResourceClipTest : public engine::testing::EngineFixture {
protected:
    std::filesystem::path ResourcesDir() const override { return BuiltDataDir(); }
};

TEST_F(ResourceClipTest, BuiltInClipsAreKeptByPathInAnyCaseAndMissingOnesAreAskedForAgain) {
    ResourcesManager& resources = ResourcesManager::Instance();
    const std::optional<engine::AudioClip> click = resources.LoadCacheClip("sounds/ui/ui_click", false);
    ASSERT_TRUE(click);
    EXPECT_EQ(click->GetBytes(), nullptr) << "a built-in file";
    EXPECT_EQ(resources.LoadCacheClip("Sounds/UI/UI_Click", false), click) << "one cache entry";

    // The warning count is cumulative, so it reads 1 and then 2. If the first miss were cached,
    // the second round would still read 1.
    for (int request = 1; request <= 2; ++request) {
        EXPECT_FALSE(resources.LoadCacheClip("sounds/ui/missing", false));
        EXPECT_EQ(Log().Count(engine::LogType::Warning), static_cast<std::size_t>(request))
            << "logged each time";
    }
    // This path climbs out of the resources folder and comes back in by the folder's own name, so
    // it leads to a clip that exists. The refusal therefore comes from the form of the path and
    // not from a missing file.
    const std::string outside = "../" + BuiltDataDir().filename().string() + "/sounds/ui/ui_click";
    EXPECT_FALSE(resources.LoadCacheClip(outside, false)) << "a table's name stays inside the resources";
    EXPECT_FALSE(resources.LoadCacheClip("", false));
}

TEST_F(ResourceClipTest, BundleClipsComeFromTheOpenBundlesOnly) {
    ResourcesManager& resources = ResourcesManager::Instance();
    EXPECT_FALSE(resources.LoadCacheClip("sounds/play/fx_launch", true)) << "no bundle open";
    ASSERT_TRUE(AssetBundleManager::Instance()->LoadFileAssetBundle("sounds"));
    const std::optional<engine::AudioClip> launch = resources.LoadCacheClip("sounds/play/fx_launch", true);
    ASSERT_TRUE(launch);
    // Non-null bytes mark a clip held in memory from a bundle; the built-in clip in the test above
    // has none.
    EXPECT_NE(launch->GetBytes(), nullptr);
    EXPECT_FLOAT_EQ(launch->GetLength(), 0.5f);
    // The same name loads when the flag is false, so this shows that a bundle request does not
    // fall back to the built-in files.
    EXPECT_FALSE(resources.LoadCacheClip("sounds/ui/ui_click", true)) << "built in, not in the bundle";
}

}  // namespace
