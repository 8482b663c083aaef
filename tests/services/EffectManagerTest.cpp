#include "services/EffectManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "foundation/AutoKillPooled.h"
#include "services/EffectPool.h"
#include "tests/services/EffectRows.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

constexpr int kTimedEffect = 41;   // lives 1.5 s, not pooled
constexpr int kPooledEffect = 42;  // a pool of 2
constexpr int kMissingTemplate = 43;

class EffectManagerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::RegisterTemplate("fx/spark", [](GameObject&) {});
        ASSERT_TRUE(
            services_test::UseEffectRows("41,fx/spark,1.5,0,0,0,0,0\n"
                                         "42,fx/spark,0,0,0,0,0,2\n"
                                         "43,fx/none,0,0,0,0,0,0\n"));
    }
    void TearDown() override {
        GameTableManager::DestroyInstanceForTests();
        EngineFixture::TearDown();
    }
};

TEST_F(EffectManagerTest, AnUnpooledEffectIsANewCopyAtTheParentsOriginWithItsLifetime) {
    EffectManager& effects = *EffectManager::Instance();
    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetPosition({3, 4, 0});
    GameObject* effect = effects.GetPoolOrInstanceObject(kTimedEffect, &parent);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetParent(), &parent);
    EXPECT_FLOAT_EQ(effect->GetTransform().GetLocalPosition().x, 0);
    ASSERT_NE(effect->GetComponent<AutoKillPooled>(), nullptr);
    EXPECT_FLOAT_EQ(effect->GetComponent<AutoKillPooled>()->time, 1.5f);

    EXPECT_EQ(effects.GetPoolOrInstanceObject(kMissingTemplate, nullptr), nullptr);
    EXPECT_EQ(effects.GetPoolOrInstanceObject(99, nullptr), nullptr) << "no row";
}

TEST_F(EffectManagerTest, APooledEffectComesFromItsPoolAndClearEmptiesEverything) {
    EffectManager& effects = *EffectManager::Instance();
    EXPECT_EQ(effects.AddEffectPool(kTimedEffect), nullptr) << "its row asks for no pool";
    EffectPool* pool = effects.AddEffectPool(kPooledEffect);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(effects.AddEffectPool(kPooledEffect), pool);
    EXPECT_EQ(pool->GetAvailableCount(), 2);
    ASSERT_NE(effects.GetPoolOrInstanceObject(kPooledEffect, nullptr), nullptr);
    EXPECT_EQ(pool->GetAvailableCount(), 1);

    effects.Clear();
    StepFrames(1);
    EXPECT_EQ(effects.FindEffectPool(kPooledEffect), nullptr);
    EXPECT_EQ(effects.GetGameObject().GetChildCount(), 0);
}

}  // namespace
