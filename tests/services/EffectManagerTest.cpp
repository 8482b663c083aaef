/*
 * Tests how EffectManager turns an effect index into an object: as a new copy, from a pool, at a
 * position or anchor, or after a delay. Rows from UseEffectRows and registered templates form the
 * input, and both are set up before a manager call. EffectPlacementTest builds on the first
 * fixture but swaps in its own table.
 */
#include "services/EffectManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "foundation/AutoKillPooled.h"
#include "services/EffectPool.h"
#include "services/FxFixedPostion.h"
#include "tests/services/EffectRows.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

constexpr int kTimedEffect = 41;   // lives 1.5 s, not pooled
constexpr int kPooledEffect = 42;  // a pool of 2
// Has a row, but its fx/none template is never registered.
constexpr int kMissingTemplate = 43;

class EffectManagerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::RegisterTemplate("fx/spark", [](GameObject&) {});
        // The third column is the lifetime and the last the pool count, so 41 gets 1.5 and 0,
        // while 42 gets 0 and 2.
        ASSERT_TRUE(
            services_test::UseEffectRows("41,fx/spark,1.5,0,0,0,0,0\n"
                                         "42,fx/spark,0,0,0,0,0,2\n"
                                         "43,fx/none,0,0,0,0,0,0\n"));
    }
    void TearDown() override {
        // Drops the table store so that these rows do not outlive the test; EffectPlacementTest
        // inherits this.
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
    // The parent stands at (3, 4, 0), so a local x of 0 means the copy moved with it instead of
    // staying at the world origin.
    EXPECT_FLOAT_EQ(effect->GetTransform().GetLocalPosition().x, 0);
    ASSERT_NE(effect->GetComponent<AutoKillPooled>(), nullptr);
    EXPECT_FLOAT_EQ(effect->GetComponent<AutoKillPooled>()->time, 1.5f);

    // Two separate failures end in null: a row whose template cannot be loaded, and an index
    // without a row.
    EXPECT_EQ(effects.GetPoolOrInstanceObject(kMissingTemplate, nullptr), nullptr);
    EXPECT_EQ(effects.GetPoolOrInstanceObject(99, nullptr), nullptr) << "no row";
}

TEST_F(EffectManagerTest, APooledEffectComesFromItsPoolAndClearEmptiesEverything) {
    EffectManager& effects = *EffectManager::Instance();
    EXPECT_EQ(effects.AddEffectPool(kTimedEffect), nullptr) << "its row asks for no pool";
    EffectPool* pool = effects.AddEffectPool(kPooledEffect);
    ASSERT_NE(pool, nullptr);
    // Asking again returns the existing pool, so the count of 2 below is not doubled.
    EXPECT_EQ(effects.AddEffectPool(kPooledEffect), pool);
    EXPECT_EQ(pool->GetAvailableCount(), 2);
    ASSERT_NE(effects.GetPoolOrInstanceObject(kPooledEffect, nullptr), nullptr);
    EXPECT_EQ(pool->GetAvailableCount(), 1);

    effects.Clear();
    // A frame runs before the children are counted, leaving room for removals that finish during
    // the frame.
    StepFrames(1);
    EXPECT_EQ(effects.FindEffectPool(kPooledEffect), nullptr);
    EXPECT_EQ(effects.GetGameObject().GetChildCount(), 0);
}

}  // namespace

namespace {

class EffectPlacementTest : public EffectManagerTest {
protected:
    // The effects hang under the manager.
    static GameObject* FindShown(std::string_view name) {
        // Searches direct children and returns the first match. Null means no such effect is
        // showing, which the delay test relies on.
        GameObject& manager = EffectManager::Instance()->GetGameObject();
        for (int i = 0; i < manager.GetChildCount(); ++i) {
            if (manager.GetChild(i)->GetName() == name) {
                return manager.GetChild(i);
            }
        }
        return nullptr;
    }

    void SetUp() override {
        EffectManagerTest::SetUp();
        engine::Resources::RegisterTemplate("fx/ground", [](GameObject& root) {
            root.AddComponent<FxFixedPostion>().fiexdPostion = {0, -5, 0};
        });
        // UseEffectRows replaces the whole table store, so row 41 is repeated here, and 42 and 43
        // no longer exist in these tests.
        ASSERT_TRUE(
            services_test::UseEffectRows("41,fx/spark,1.5,0,0,0,0,0\n"
                                         "44,fx/ground,0,0,0,0,0,0\n"));
    }
};

// By position: where asked, at the marker's height for a fixed-height effect, at a parent's origin when
// one is given; at an anchor: also its rotation.
TEST_F(EffectPlacementTest, EffectsStandWhereTheyAreAsked) {
    EffectManager& effects = *EffectManager::Instance();
    EXPECT_EQ(effects.ShowEffect(0, engine::Vector3{1, 2, 3}, nullptr), nullptr);
    EXPECT_EQ(effects.ShowEffect(-1, engine::Vector3{1, 2, 3}, nullptr), nullptr);

    GameObject* free = effects.ShowEffect(kTimedEffect, engine::Vector3{1, 2, 3}, nullptr);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->GetTransform().GetPosition(), (engine::Vector3{1, 2, 3}));
    // The marker replaces just the height: asked for (1, 2, 3), the effect stands at (1, -5, 3).
    GameObject* fixed = effects.ShowEffect(44, engine::Vector3{1, 2, 3}, nullptr);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->GetTransform().GetPosition(), (engine::Vector3{1, -5, 3}));

    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetPosition({7, 8, 0});
    // With a parent given, the requested (1, 2, 3) is not used, not even as an offset; the result
    // is the parent's own (7, 8, 0).
    GameObject* attached = effects.ShowEffect(kTimedEffect, engine::Vector3{1, 2, 3}, &parent);
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(attached->GetParent(), &parent);
    EXPECT_EQ(attached->GetTransform().GetPosition(), (engine::Vector3{7, 8, 0}));

    GameObject& anchor = GameObject::Create("anchor");
    anchor.GetTransform().SetPosition({4, 5, 6});
    anchor.GetTransform().SetRotation(engine::Quaternion::Euler({0, 0, 90}));
    GameObject* turned = effects.ShowEffect(kTimedEffect, anchor.GetTransform(), nullptr, false);
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->GetTransform().GetPosition(), (engine::Vector3{4, 5, 6}));
    // A 90 degree turn about z gives a quaternion z of about 0.707, so an effect left unrotated,
    // with 0, would fail.
    EXPECT_NEAR(turned->GetTransform().GetRotation().z, anchor.GetTransform().GetRotation().z, 1e-5);
}

// A delayed effect shows after its scaled delay at where its anchor is then; none once the anchor is gone.
TEST_F(EffectPlacementTest, ADelayedEffectFollowsItsAnchorUntilItShows) {
    EffectManager& effects = *EffectManager::Instance();
    GameObject& anchor = GameObject::Create("anchor");
    effects.DelayShowEffect(0.5f, kTimedEffect, engine::Ref<GameObject>(&anchor), {}, false);
    // Moved after the request, so finding the effect at x = 9 proves the anchor is read when the
    // effect shows.
    anchor.GetTransform().SetPosition({9, 0, 0});
    // The 0.5 s delay must still be running after 28 frames and be over by 31. Frames of 1/60 s
    // fit that: 28 take about 0.47 s and 31 about 0.52 s.
    StepFrames(28);
    EXPECT_EQ(FindShown("spark"), nullptr);
    StepFrames(3);
    GameObject* shown = FindShown("spark");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetTransform().GetPosition(), (engine::Vector3{9, 0, 0}));

    GameObject& gone = GameObject::Create("gone");
    // Uses effect 44 because a "spark" from the first half is already under the manager and would
    // confuse the search.
    effects.DelayShowEffect(0.2f, 44, engine::Ref<GameObject>(&gone), {}, true);
    engine::Destroy(&gone);
    // Runs well past the 0.2 s delay, so a null result is not merely an effect still waiting.
    StepSeconds(0.5);
    EXPECT_EQ(FindShown("ground"), nullptr);
}

}  // namespace
