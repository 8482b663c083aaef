#include "services/ResourcesManager.h"

#include <gtest/gtest.h>

#include <memory>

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
    bundles.RegisterBundle("fonts",
                           std::make_unique<AssetFromBundle>(
                               "fonts", AssetBundle::Open(services_test::MakeBundleBytes(
                                            "fonts", {{"assets/datas/fonts/notosans-bold.ttf", "ttf"},
                                                      {"assets/datas/fonts/sub/notosans.ttf", "ttf"}}))));
    for (const char* found : {"fonts/NotoSans-Bold", "fonts/notosans-bold.ttf", "FONTS/sub/NotoSans"})
        EXPECT_TRUE(resources.HasBundleFile(found)) << found;
    for (const char* missing :
         {"fonts/NotoSans", "fonts/NotoSans-Bold.otf", "fonts/notosans-bold.ttf.x", "fonts", ""})
        EXPECT_FALSE(resources.HasBundleFile(missing)) << missing;
    bundles.Release(true);
    EXPECT_TRUE(resources.HasBundleFile("fonts/NotoSans-Bold")) << "the fonts stay open across patching";
}

TEST_F(ResourcesManagerTest, LoadBundleAnswersRegisteredTemplatesOnly) {
    engine::Resources::RegisterTemplate("ui/prefabs/thing.prefab", [](engine::GameObject&) {});
    EXPECT_EQ(ResourcesManager::Instance().LoadBundle("ui/prefabs/thing.prefab", true),
              "ui/prefabs/thing.prefab");
    EXPECT_EQ(ResourcesManager::Instance().LoadBundle("ui/prefabs/other.prefab", true), std::nullopt);
    EXPECT_EQ(ResourcesManager::Instance().LoadBundle("", true), std::nullopt);
}

}  // namespace
