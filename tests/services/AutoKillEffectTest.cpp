/*
 * Steps simulated frames to check when self-ending objects leave the scene: a pooled effect
 * returns to its pool, a loose object is hidden and destroyed. The pooled case depends on the
 * fixture, which registers the template and an effect row that names it before a pool is asked
 * for.
 */
#include "services/AutoKillEffect.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "services/EffectManager.h"
#include "services/EffectPool.h"
#include "tests/services/EffectRows.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

// Must equal the first column of the row given to UseEffectRows.
constexpr int kPooledEffect = 61;

// A pooled effect whose template ends itself after half a second, and a loose object with the default
// lifetime.
class AutoKillEffectTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::RegisterTemplate(
            "fx/flash", [](GameObject& root) { root.AddComponent<AutoKillEffect>().mLifeTime = 0.5f; });
        ASSERT_TRUE(services_test::UseEffectRows("61,fx/flash,0,0,0,0,0,1\n"));
    }
    void TearDown() override {
        // The table manager is a singleton, so without this the effect row would still be there
        // for the next test.
        GameTableManager::DestroyInstanceForTests();
        EngineFixture::TearDown();
    }
};

TEST_F(AutoKillEffectTest, APooledEffectGoesBackAtItsLifetimeAndCountsAfreshWhenShownAgain) {
    EffectManager& effects = *EffectManager::Instance();
    EffectPool* pool = effects.AddEffectPool(kPooledEffect);
    ASSERT_NE(pool, nullptr);
    for (int showing = 0; showing < 2; ++showing) {
        GameObject* effect = effects.GetPoolOrInstanceObject(kPooledEffect, nullptr);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(pool->GetAvailableCount(), 0);
        // 29 frames make about 0.483 s, just short of the 0.5 s lifetime; the thirtieth reaches
        // it. The second showing needs the full 30 again, so its time starts from zero.
        StepFrames(29);  // 29 / 60 s
        EXPECT_TRUE(effect->IsActiveSelf()) << "showing " << showing;
        StepFrames(1);
        EXPECT_FALSE(effect->IsActiveSelf()) << "showing " << showing;
        EXPECT_EQ(pool->GetAvailableCount(), 1);
    }
}

TEST_F(AutoKillEffectTest, ALooseObjectIsTakenAwayAfterTwoGameSecondsAndWaitsWhileTheGameIsPaused) {
    GameObject& loose = GameObject::Create("skill");
    loose.AddComponent<AutoKillSkillObject>();
    // A Ref can be tested after the object is destroyed, when the plain reference may no longer be
    // used.
    const engine::Ref<GameObject> alive(&loose);
    StepSeconds(1);
    engine::Time::SetTimeScale(0);
    StepSeconds(5);
    EXPECT_TRUE(loose.IsActiveSelf());
    engine::Time::SetTimeScale(1);
    // The five paused seconds do not count: 1 + 0.95 = 1.95 s is below the limit of 2, and the
    // next 0.1 passes it.
    StepSeconds(0.95);
    EXPECT_TRUE(loose.IsActiveSelf());
    StepSeconds(0.1);
    EXPECT_FALSE(alive && alive->IsActiveSelf()) << "hidden, then destroyed";
    StepSeconds(5);
    EXPECT_FALSE(alive);
}

}  // namespace
