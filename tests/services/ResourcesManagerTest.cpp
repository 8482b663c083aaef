#include "services/ResourcesManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "tests/support/EngineFixture.h"

namespace {

class ResourcesManagerTest : public engine::testing::EngineFixture {};

TEST_F(ResourcesManagerTest, BundleFilesAreFoundByNameWithoutLeavingTheBundleFolder) {
    const ResourcesManager& resources = ResourcesManager::Instance();
    EXPECT_TRUE(resources.HasBundleFile("tables/font"));
    EXPECT_FALSE(resources.HasBundleFile("tables/nothing"));
    for (const char* unsafe : {"../game_conf", "tables/../../data/game_conf", "/etc/passwd", ""})
        EXPECT_FALSE(resources.HasBundleFile(unsafe)) << unsafe;
}

TEST_F(ResourcesManagerTest, LoadBundleAnswersRegisteredTemplatesOnly) {
    engine::Resources::RegisterTemplate("ui/prefabs/thing.prefab", [](engine::GameObject&) {});
    EXPECT_EQ(ResourcesManager::Instance().LoadBundle("ui/prefabs/thing.prefab", true),
              "ui/prefabs/thing.prefab");
    EXPECT_EQ(ResourcesManager::Instance().LoadBundle("ui/prefabs/other.prefab", true), std::nullopt);
    EXPECT_EQ(ResourcesManager::Instance().LoadBundle("", true), std::nullopt);
}

}  // namespace
